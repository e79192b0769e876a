// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"

namespace morvane::cli {

// The nine quantities as the window names them, in the order of the CSV columns.
enum class Quantity { f, R1, L1, C1, R2, L2, C2, X1, X2 };

inline constexpr std::array<std::string_view, 9> kQuantityNames = {"f",  "R1", "L1", "C1", "R2",
                                                                   "L2", "C2", "X1", "X2"};

std::optional<Quantity> QuantityNamed(std::string_view name);

// What the user gave for each quantity, by Quantity; an empty text is a quantity not given.
using GivenTexts = std::array<std::string, 9>;

inline std::string& TextOf(GivenTexts& texts, Quantity q) {
    return texts[static_cast<std::size_t>(q)];
}
inline const std::string& TextOf(const GivenTexts& texts, Quantity q) {
    return texts[static_cast<std::size_t>(q)];
}

// Why the given quantities cannot be one calculation of the window: both modes at once, or a
// coil and a capacitor for the same impedance. Nothing when they can.
std::optional<std::string> CombinationProblem(const GivenTexts& texts);

struct CalculationOutcome {
    FormState form;                      // as the window would show it afterwards
    std::optional<std::string> message;  // the message that stopped the calculation
};

// Fills a form as a user fills the window (the entry mode chosen, the element box clicked
// for a capacitor, the given texts typed into their boxes), then runs Calcola.
CalculationOutcome RunCalculation(const GivenTexts& texts, std::string_view decimalMark);

}  // namespace morvane::cli
