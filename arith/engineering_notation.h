// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace morvane {

// A result as FormatResult writes it ("628.32E-02", with the given decimal mark), read out in
// engineering notation with its unit: the same five significant digits, the exponent moved
// to a multiple of three and written as an SI prefix from y (1E-24) to Y (1E+24), µ for
// micro: "6.2832 Ω", "41.334 kΩ", "500.12 mΩ", zero "0 Ω". Beyond the prefixes, and for a
// text not of that pattern, the result itself with its unit.
std::string EngineeringNotation(std::string_view result, std::string_view decimalMark,
                                std::string_view unit);

}  // namespace morvane
