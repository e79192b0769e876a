// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/result_format.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "arith/decimal_rounding.h"
#include "arith/number_text.h"

namespace morvane {

namespace {

// Room for the longest fixed-point double with one decimal (309 digits) and more.
using DigitBuffer = std::array<char, kLongestNumberText>;
using ScientificBuffer = DigitBuffer;

// The longest decimal mark written in place; a longer one is swapped in afterwards.
constexpr std::size_t kLongestMark = 16;

// Builds a text in a buffer on the stack, so that a result costs one string construction
// (and, at the sizes of results, no allocation).
class TextBuilder {
  public:
    void Add(char c) { text_[size_++] = c; }
    void Add(std::string_view part) {
        for (char c : part) {
            Add(c);
        }
    }
    std::string Text() const { return std::string(text_.data(), size_); }

  private:
    std::array<char, 400 + kLongestMark> text_;
    std::size_t size_ = 0;
};

std::string WithMark(std::string text, std::string_view decimalMark) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, decimalMark);
    }
    return text;
}

std::string NotFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-INF" : "+INF";
}

// "E", the sign always, and at least two digits.
void AddExponent(TextBuilder& text, int exponent) {
    text.Add('E');
    text.Add(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) {
        text.Add(static_cast<char>('0' + magnitude / 100));
    }
    text.Add(static_cast<char>('0' + magnitude / 10 % 10));
    text.Add(static_cast<char>('0' + magnitude % 10));
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Five significant digits and the power of ten of the first: 1.2346 x 10^3 is "12346", 3.
struct FiveDigits {
    std::array<char, 5> text{};
    int exponent = 0;
};

void WriteDigits(std::array<char, 5>& text, std::uint64_t whole) {
    for (std::size_t i = text.size(); i-- > 0;) {
        text[i] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
}

// The exact way: the C++ library's (or {fmt}'s) scientific form, rounded from the exact binary
// value, ties to even, which also carries 999.996 over to 1.0000e+03 by itself.
FiveDigits FiveDigitsWritten(double magnitude) {
    ScientificBuffer buffer;
    const char* end = WriteScientific(buffer.data(), magnitude, 4);
    // buffer: d . d d d d e sign digits...
    FiveDigits digits;
    for (const char* digit = buffer.data() + 8; digit < end; ++digit) {
        digits.exponent = digits.exponent * 10 + (*digit - '0');
    }
    if (buffer[7] == '-') {
        digits.exponent = -digits.exponent;
    }
    digits.text = {buffer[0], buffer[2], buffer[3], buffer[4], buffer[5]};
    return digits;
}

// A finite magnitude above zero to five significant digits: the scaled value rounded in
// pairs of doubles where that is proven to give the exact way's digits, else the exact way.
FiveDigits FiveSignificantDigits(double magnitude) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // magnitude lies from 2^(e-1) up to 2^e: its power of ten is this one, never above it, or
    // the next. A guess below is mended after the first rounding, at the cost of a second one.
    constexpr double kLog10Of2 = 0.30102999566398120;
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * kLog10Of2));
    // The next where a double holds it exactly. Below 1, a product rounded up to 1 takes the
    // next for a magnitude within a unit of its last place below it, and then rightly so: it
    // rounds to 1.0000 times that power.
    const int next = exponent + 1;
    const int distance = next < 0 ? -next : next;
    if (distance < static_cast<int>(kExactPowersOfTen.size())) {
        const double ten = kExactPowersOfTen[static_cast<std::size_t>(distance)];
        if (next >= 0 ? magnitude >= ten : magnitude * ten >= 1.0) {
            exponent = next;
        }
    }
    std::optional<std::uint64_t> whole = RoundedTimesPowerOfTen(magnitude, 4 - exponent);
    if (whole && *whole >= 100000) {
        // The next power of ten, or rounded up to it: 99999.7 is 1.0000 x 10^5.
        exponent += 1;
        whole = RoundedTimesPowerOfTen(magnitude, 4 - exponent);
    }
    if (!whole || *whole < 10000 || *whole >= 100000) {
        return FiveDigitsWritten(magnitude);
    }
    FiveDigits digits;
    WriteDigits(digits.text, *whole);
    digits.exponent = exponent;
    return digits;
}

// A magnitude in fixed form with one decimal, "12.3": its tenths rounded in pairs of doubles
// where that is proven to give the exact way's digits, else the exact way.
char* WriteTenths(char* out, double magnitude) {
    const std::optional<std::uint64_t> tenths = RoundedTimesPowerOfTen(magnitude, 1);
    if (!tenths) {
        return WriteFixed(out, magnitude, 1);
    }
    char reversed[24];
    std::size_t count = 0;
    std::uint64_t whole = *tenths / 10;
    do {
        reversed[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (count > 0) {
        *out++ = reversed[--count];
    }
    *out++ = '.';
    *out++ = static_cast<char>('0' + *tenths % 10);
    return out;
}

}  // namespace

std::string FormatResult(double value, std::string_view decimalMark) {
    if (decimalMark.size() > kLongestMark) {
        return WithMark(FormatResult(value), decimalMark);
    }
    if (!std::isfinite(value)) {
        return NotFiniteText(value);
    }
    TextBuilder text;
    if (value == 0.0) {
        text.Add("000");
        text.Add(decimalMark);
        text.Add("00E+00");
        return text.Text();
    }
    FiveDigits digits = FiveSignificantDigits(std::fabs(value));
    if (value < 0) {
        text.Add('-');
    }
    text.Add(digits.text[0]);
    text.Add(digits.text[1]);
    text.Add(digits.text[2]);
    text.Add(decimalMark);
    text.Add(digits.text[3]);
    text.Add(digits.text[4]);
    // Three digits before the mark instead of one: the exponent drops by two.
    AddExponent(text, digits.exponent - 2);
    return text.Text();
}

std::string FormatPhase(double value, std::string_view decimalMark) {
    if (decimalMark.size() > kLongestMark) {
        return WithMark(FormatPhase(value), decimalMark);
    }
    if (!std::isfinite(value)) {
        return NotFiniteText(value);
    }
    DigitBuffer buffer;
    const char* end = WriteTenths(buffer.data(), std::fabs(value));
    // buffer: integer digits, ".", one decimal.
    const std::string_view fixed(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::string_view integerDigits = fixed.substr(0, fixed.size() - 2);

    TextBuilder text;
    if (value < 0 && fixed != "0.0") {
        text.Add('-');
    }
    if (integerDigits.size() < 2) {
        text.Add('0');
    }
    text.Add(integerDigits);
    text.Add(decimalMark);
    text.Add(fixed.back());
    return text.Text();
}

std::optional<ResultParts> ParseResult(std::string_view text, std::string_view decimalMark) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    ResultParts parts;
    parts.negative = !text.empty() && text.front() == '-';
    if (parts.negative) {
        text.remove_prefix(1);
    }
    if (text.size() < 3 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2])) {
        return std::nullopt;
    }
    parts.digits.assign(text.substr(0, 3));
    text.remove_prefix(3);
    if (decimalMark.empty() || text.substr(0, decimalMark.size()) != decimalMark) {
        return std::nullopt;
    }
    text.remove_prefix(decimalMark.size());
    if (text.size() < 5 || !isDigit(text[0]) || !isDigit(text[1]) || text[2] != 'E' ||
        (text[3] != '+' && text[3] != '-')) {
        return std::nullopt;
    }
    parts.digits.append(text.substr(0, 2));
    const bool negativeExponent = text[3] == '-';
    text.remove_prefix(4);
    // Six digits are far beyond any double's exponent, and keep the sum from overflowing.
    constexpr std::size_t kMostExponentDigits = 6;
    if (text.size() > kMostExponentDigits) {
        return std::nullopt;
    }
    int exponent = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        exponent = exponent * 10 + (c - '0');
    }
    parts.exponent = negativeExponent ? -exponent : exponent;
    parts.exponentDigits = text.size();
    return parts;
}

std::optional<double> ReadResult(std::string_view text, std::string_view decimalMark) {
    const std::size_t mark = decimalMark.empty() ? std::string_view::npos : text.find(decimalMark);
    // The text with its mark written as a point must fit.
    std::array<char, 32> plain{};
    if (mark == std::string_view::npos || text.size() - decimalMark.size() + 1 > plain.size()) {
        return std::nullopt;
    }
    std::size_t size = 0;
    for (std::size_t i = 0; i < text.size(); i = i == mark ? i + decimalMark.size() : i + 1) {
        plain[size++] = i == mark ? '.' : text[i];
    }
    double value = 0.0;
    if (ReadDouble({plain.data(), size}, value) != size || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace morvane
