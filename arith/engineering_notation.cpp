// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/engineering_notation.h"

#include <array>

namespace morvane {

namespace {

// From 1E-24 to 1E+24, one prefix every three powers of ten.
constexpr std::array<std::string_view, 17> kPrefixes = {
    "y", "z", "a", "f", "p", "n", "\u00B5", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};
constexpr int kLowestPrefixExponent = -24;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct ResultParts {
    bool negative = false;
    std::string digits;  // the five significant digits, "62832"
    int exponent = 0;    // of the first digit: 6.2832 x 10^exponent
};

// Reads "[-]DDD<mark>DDE(+|-)D+"; false when the text is not of that pattern.
bool ReadResult(std::string_view text, std::string_view mark, ResultParts& parts) {
    parts.negative = !text.empty() && text.front() == '-';
    if (parts.negative) {
        text.remove_prefix(1);
    }
    if (text.size() < 3 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2])) {
        return false;
    }
    parts.digits.assign(text.substr(0, 3));
    text.remove_prefix(3);
    if (mark.empty() || text.substr(0, mark.size()) != mark) {
        return false;
    }
    text.remove_prefix(mark.size());
    if (text.size() < 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != 'E' ||
        (text[3] != '+' && text[3] != '-')) {
        return false;
    }
    parts.digits.append(text.substr(0, 2));
    const bool negativeExponent = text[3] == '-';
    text.remove_prefix(4);
    int exponent = 0;
    for (char c : text) {
        if (!IsDigit(c) || exponent > 100000) {
            return false;
        }
        exponent = exponent * 10 + (c - '0');
    }
    // DDD.DD x 10^e is D.DDDD x 10^(e + 2).
    parts.exponent = (negativeExponent ? -exponent : exponent) + 2;
    return true;
}

// Rounds towards minus infinity, for negative exponents too.
int FloorToMultipleOfThree(int value) {
    const int remainder = ((value % 3) + 3) % 3;
    return value - remainder;
}

}  // namespace

std::string EngineeringNotation(std::string_view result, std::string_view decimalMark,
                                std::string_view unit) {
    const std::string asShown = std::string(result) + " " + std::string(unit);
    ResultParts parts;
    if (!ReadResult(result, decimalMark, parts)) {
        return asShown;
    }
    if (parts.digits == "00000") {
        return "0 " + std::string(unit);
    }
    const int prefixExponent = FloorToMultipleOfThree(parts.exponent);
    const int prefixIndex = (prefixExponent - kLowestPrefixExponent) / 3;
    if (prefixExponent < kLowestPrefixExponent ||
        prefixIndex >= static_cast<int>(kPrefixes.size())) {
        return asShown;
    }
    const auto integerDigits = static_cast<std::size_t>(parts.exponent - prefixExponent + 1);
    std::string text = parts.negative ? "-" : "";
    text += parts.digits.substr(0, integerDigits);
    text += decimalMark;
    text += parts.digits.substr(integerDigits);
    text += ' ';
    text += kPrefixes[static_cast<std::size_t>(prefixIndex)];
    text += unit;
    return text;
}

}  // namespace morvane
