// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/frequency_text.h"

#include <cstdint>
#include <string>
#include <utility>

#include "arith/number_text.h"

namespace morvane {

namespace {

// The longest plain text written in place of a scientific one.
constexpr std::int64_t kLongestPlainText = 24;

// An exponent this large in magnitude leaves every double's range many times over; held there,
// it cannot overflow while the point moves.
constexpr std::int64_t kExponentBound = 100000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits without leading or trailing zeros, and the power of ten that their last digit stands
// for: digits × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

Decimal DecimalOf(std::string_view number) {
    Decimal d;
    std::size_t i = 0;
    if (number.starts_with('+') || number.starts_with('-')) {
        d.negative = number.front() == '-';
        ++i;
    }
    std::int64_t afterPoint = 0;
    bool point = false;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            point = true;
            continue;
        }
        if (point) {
            ++afterPoint;
        }
        if (!(d.digits.empty() && number[i] == '0')) {
            d.digits += number[i];
        }
    }
    std::int64_t written = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        const std::string_view sign = number.substr(i);
        if (sign.starts_with('+') || sign.starts_with('-')) {
            negativeExponent = sign.front() == '-';
            ++i;
        }
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            if (written < kExponentBound) {
                written = written * 10 + (number[i] - '0');
            }
        }
        if (negativeExponent) {
            written = -written;
        }
    }
    d.exponent = written - afterPoint;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

std::string PlainText(const Decimal& d) {
    const auto count = static_cast<std::int64_t>(d.digits.size());
    if (d.exponent >= 0) {
        return d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    }
    if (count > -d.exponent) {
        const auto whole = static_cast<std::size_t>(count + d.exponent);
        return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - count), '0') + d.digits;
}

std::string ScientificText(const Decimal& d) {
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    const std::int64_t exponent = d.exponent + static_cast<std::int64_t>(d.digits.size()) - 1;
    text += exponent < 0 ? "e-" : "e";
    const auto magnitude = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
    if (magnitude < 10) {
        text += '0';  // two digits at least, as the shortest form of a double writes them
    }
    text += WholeNumberText(magnitude);
    return text;
}

}  // namespace

std::string MegahertzText(std::string_view number, int powerOfTen) {
    Decimal d = DecimalOf(number);
    if (d.digits.empty()) {
        return "0";
    }
    d.exponent += powerOfTen;
    // Compared as the shortest form of a double chooses, whose exponent has its plus sign: so
    // 10000 is "10000", as EntryText writes it, and 1e5 "1e05". The plain form is measured
    // before it is made: its zeros may be many.
    const auto count = static_cast<std::int64_t>(d.digits.size());
    const std::int64_t plainLength = d.exponent >= 0       ? count + d.exponent
                                     : count > -d.exponent ? count + 1
                                                           : 2 - d.exponent;
    std::string scientific = ScientificText(d);
    const bool plusSign = d.exponent + count - 1 >= 0;
    const std::string text =
        plainLength <= static_cast<std::int64_t>(scientific.size()) + (plusSign ? 1 : 0)
            ? PlainText(d)
            : std::move(scientific);
    return d.negative ? "-" + text : text;
}

std::string PlainNumberText(std::string_view text) {
    const Decimal d = DecimalOf(text);
    if (d.digits.empty()) {
        return "0";
    }
    // Made before it is measured: the exponent is held near 100000, and so are its zeros.
    std::string plain = PlainText(d);
    if (static_cast<std::int64_t>(plain.size()) > kLongestPlainText) {
        return std::string(text);
    }
    return d.negative ? "-" + plain : plain;
}

std::string WithDecimalMark(std::string_view text, std::string_view decimalMark) {
    std::string shown(text);
    if (const std::size_t point = shown.find('.'); point != std::string::npos) {
        shown.replace(point, 1, decimalMark);
    }
    return shown;
}

}  // namespace morvane
