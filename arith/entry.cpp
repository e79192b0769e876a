// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/entry.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace morvane {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsPermittedNonDigit(char c) {
    return c == '.' || c == 'e' || c == 'E' || c == '-';
}

std::size_t DigitsFrom(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// Length of the longest leading part of the text that reads as a number: optional "-",
// digits with at most one ".", then an exponent only if digits follow its mark and sign.
// 0 when no digit comes before the exponent.
std::size_t LeadingNumberLength(std::string_view text) {
    std::size_t pos = text.empty() || text.front() != '-' ? 0 : 1;
    const std::size_t integerDigits = DigitsFrom(text, pos);
    pos += integerDigits;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        fractionDigits = DigitsFrom(text, pos + 1);
        pos += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0) {
        return 0;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsStart = pos + 1;
        if (digitsStart < text.size() && text[digitsStart] == '-') {
            ++digitsStart;
        }
        const std::size_t exponentDigits = DigitsFrom(text, digitsStart);
        if (exponentDigits > 0) {
            pos = digitsStart + exponentDigits;
        }
    }
    return pos;
}

// For a number beyond the range of a double: whether it is too large rather than too small,
// from the decimal position of its first significant digit plus its exponent.
bool IsTooLarge(std::string_view number) {
    if (number.front() == '-') {
        number.remove_prefix(1);
    }
    const std::size_t exponentMark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentMark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;  // all zeros never overflow
    }
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : -static_cast<long long>(first - point);
    long long exponent = 0;
    bool negative = false;
    if (exponentMark != std::string_view::npos) {
        // Saturated: only its sign and rough size matter here.
        for (char c : number.substr(exponentMark + 1)) {
            if (c == '-') {
                negative = true;
            } else if (exponent < 1'000'000'000LL) {
                exponent = exponent * 10 + (c - '0');
            }
        }
    }
    return position + (negative ? -exponent : exponent) > 0;
}

}  // namespace

EntryVerdict CheckEntry(std::string_view text) {
    if (text.empty()) {
        return EntryVerdict::Empty;
    }
    for (char c : text) {
        if (!IsDigit(c) && !IsPermittedNonDigit(c)) {
            return EntryVerdict::BadCharacters;
        }
    }
    return EntryVerdict::Accepted;
}

double ReadNumber(std::string_view text) {
    const std::string_view number = text.substr(0, LeadingNumberLength(text));
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; a user expects what IEEE rounding gives.
        value = IsTooLarge(number) ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -value : value;
    }
    return value;
}

}  // namespace morvane
