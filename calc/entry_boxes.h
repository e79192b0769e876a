// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"

namespace morvane {

// The nine entry boxes, by their window names.
enum class EntryBox { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9 };

// What a box may hold: the reactance boxes feed single-precision values.
enum class NumberRange { Double, Single };

struct EntryBoxRule {
    EntryBox box;
    std::string FormState::*text;
    std::string_view quantity;  // as the window names it: f, R1, L1 ...
    std::string_view emptyMessage;
    std::string_view badCharactersLeadIn;
    NumberRange range;
};

const EntryBoxRule& RuleOf(EntryBox box);

// A box's text checked before use: the message owed for it, or its number.
struct BoxReading {
    // Empty text, bad characters, then a number beyond the range its quantity is computed in.
    std::optional<std::string> problem;
    double value = 0.0;  // meaningful only without a problem
};

BoxReading ReadBox(const FormState& state, EntryBox box);

}  // namespace morvane
