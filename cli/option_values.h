// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane::cli {

// Why the options that take a value cannot be read as given, in Italian and naming the option:
// one given no value (the last argument, or another option in its place: "--q --csv"), one
// given a quantity in its place ("--q f=7.1", a NAME=VALUE that no option's value looks like),
// or one given twice. Options are written "--q VALUE" or "--q=VALUE"; nothing after "--" is an
// option. A negative number is a value ("--x0 -20").
std::optional<std::string> OptionValueProblem(std::span<char* const> arguments,
                                              std::span<const std::string_view> valueOptions);

}  // namespace morvane::cli
