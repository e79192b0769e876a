// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_values.h"

#include <algorithm>
#include <vector>

namespace morvane::cli {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An option, not a value: "-h", "--csv"; but "-20" and "-.5" are numbers.
bool LooksLikeOption(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') {
        return false;
    }
    return !(IsDigit(argument[1]) || argument[1] == '.');
}

std::optional<std::string> ValueProblem(std::string_view option, std::string_view value) {
    if (value.find('=') != std::string_view::npos) {
        return std::string(option) + " vuole un valore, non la grandezza «" + std::string(value) +
               "».";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OptionValueProblem(std::span<char* const> arguments,
                                              std::span<const std::string_view> valueOptions) {
    std::vector<std::string_view> seen;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            break;
        }
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto option = std::find(valueOptions.begin(), valueOptions.end(), name);
        if (option == valueOptions.end()) {
            continue;
        }
        if (std::find(seen.begin(), seen.end(), *option) != seen.end()) {
            return "l'opzione " + std::string(*option) + " è data due volte.";
        }
        seen.push_back(*option);
        std::string_view value;
        if (name.size() < argument.size()) {
            value = argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size() && !LooksLikeOption(arguments[i + 1])) {
            value = arguments[++i];
        } else {
            return "manca il valore di " + std::string(*option) + ".";
        }
        if (std::optional<std::string> problem = ValueProblem(*option, value)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace morvane::cli
