// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "arith/combination.h"
#include "calc/entry_boxes.h"
#include "calc/form_state.h"
#include "calc/impedance_parts.h"

namespace morvane {

// What a user gave for each quantity, by the box that takes it; an empty text is a quantity
// not given.
using GivenTexts = std::array<std::string, kEntryBoxCount>;

inline std::string& TextOf(GivenTexts& texts, EntryBox box) {
    return texts[static_cast<std::size_t>(box)];
}
inline const std::string& TextOf(const GivenTexts& texts, EntryBox box) {
    return texts[static_cast<std::size_t>(box)];
}

// The quantities' names in column order, for messages: "f, R1, L1, C1, R2, L2, C2, X1, X2".
std::string QuantityNames();

// The quantities that Calcola reads in this form, as typed: the boxes of its entry mode and
// of the elements chosen. Nothing else, so that a text left in a hidden box stays out.
GivenTexts QuantitiesReadBy(const FormState& form);

struct CalculationOutcome {
    FormState form;                           // as the window would show it afterwards
    std::optional<std::string> message;       // the message that stopped the calculation
    std::optional<CombinationResult> values;  // the numbers behind the results, without one
};

// The element each impedance takes in component mode, where the caller knows it apart from
// the texts (a batch whose header names only C2 means the capacitor, even in a row whose C2
// is empty). Nothing: the capacitor if its text is given, the coil otherwise.
struct ElementChoice {
    std::optional<Element> z1;
    std::optional<Element> z2;
};

// A form filled as a user fills the window: the entry mode chosen, the element box clicked
// for a capacitor, the given texts typed into their boxes.
FormState FilledForm(const GivenTexts& texts, std::string_view decimalMark,
                     const ElementChoice& elements = {});

// Fills a form (FilledForm), then runs Calcola. Reactances given with a frequency, or a coil
// and a capacitor for one impedance, are not one calculation of the window: the caller
// refuses them first.
CalculationOutcome RunCalculation(const GivenTexts& texts, std::string_view decimalMark,
                                  const ElementChoice& elements = {});

}  // namespace morvane
