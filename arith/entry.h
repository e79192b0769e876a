// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace morvane {

// The verdict on one entry text, before its number is read.
enum class EntryVerdict { Empty, BadCharacters, Accepted };

// Accepts a non-empty text made only of the digits 0-9, ".", "e", "E" and "-".
// Looks at single characters: "1e5e3" and "--" are accepted too. No trimming.
EntryVerdict CheckEntry(std::string_view text);

// The value of the longest leading part of the text that reads as a decimal number
// (optional "-", digits with at most one ".", optional exponent "e"/"E", "-", digits);
// 0 when it begins with no such number. The point is the decimal mark whatever the
// locale. Beyond the range of a double it gives +-infinity, below it a signed zero.
double ReadNumber(std::string_view text);

}  // namespace morvane
