// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "arith/number_text_portable.h"

namespace morvane {

// Locale-free number conversions, the same in every build: the native one and the web one,
// whose C++ library has no floating-point to_chars or from_chars. Each does exactly what
// std::from_chars and std::to_chars specify.

// Reads a decimal number (no leading plus sign) from the start of `text`, rounded to the
// nearest double; an exponent beyond double's range gives infinity or zero, as IEEE rounding
// does. Returns how many characters were read: 0 when `text` does not start with a number.
std::size_t ReadDouble(std::string_view text, double& value);

// A whole number in decimal digits ("1001").
std::string WholeNumberText(std::size_t value);

// Writes `value` into `out` (at least kLongestNumberText characters) and returns the end:
// with `precision` digits after the point in scientific form ("1.2346e+03")...
char* WriteScientific(char* out, double value, int precision);
// ...with `precision` digits after the point in fixed form ("1234.6")...
char* WriteFixed(char* out, double value, int precision);
// ...or in the shortest form that reads back exactly, fixed or scientific, fixed on a tie
// ("0.001", "1e+20").
char* WriteShortest(char* out, double value);

}  // namespace morvane
