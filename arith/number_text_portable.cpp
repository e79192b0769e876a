// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/number_text_portable.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvane::portable {

char* WriteScientific(char* out, double value, int precision) {
    return fmt::format_to(out, "{:.{}e}", value, precision);
}

char* WriteFixed(char* out, double value, int precision) {
    return fmt::format_to(out, "{:.{}f}", value, precision);
}

namespace {

// The shortest digits that read back as `value`, as significand digits and the power of ten
// of the last one: 0.00125 is 3 digits and -5.
struct ShortestDigits {
    int count = 0;
    int lastPower = 0;
};

ShortestDigits DigitsOf(double magnitude) {
    // {fmt}'s default form holds the shortest digits (Dragonbox), in either notation.
    char buffer[kLongestNumberText];
    const char* end = fmt::format_to(buffer, "{}", magnitude);
    const char* exponent = std::find(static_cast<const char*>(buffer), end, 'e');
    int power = 0;
    if (exponent != end) {
        // "e-05" or "e+22"; integer from_chars takes a minus sign but no plus.
        const char* digitsFrom = exponent[1] == '+' ? exponent + 2 : exponent + 1;
        std::from_chars(digitsFrom, end, power);
    }
    ShortestDigits digits;
    bool leading = true;
    int afterPoint = -1;
    int trailingZeros = 0;
    for (const char* c = buffer; c != exponent; ++c) {
        if (*c == '.') {
            afterPoint = 0;
            continue;
        }
        if (afterPoint >= 0) {
            afterPoint += 1;
        }
        if (leading && *c == '0') {
            continue;
        }
        leading = false;
        digits.count += 1;
        trailingZeros = *c == '0' ? trailingZeros + 1 : 0;
    }
    digits.count -= trailingZeros;
    digits.lastPower = power - std::max(afterPoint, 0) + trailingZeros;
    return digits;
}

}  // namespace

char* WriteShortest(char* out, double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return fmt::format_to(out, "{}", value);  // "inf", "-inf", "nan", "0", "-0"
    }
    const ShortestDigits digits = DigitsOf(std::fabs(value));
    // The same digits either way; a fixed form of a whole number writes it exactly, as the
    // closest of the texts of its length.
    char fixed[kLongestNumberText];
    const char* fixedEnd = WriteFixed(fixed, value, std::max(0, -digits.lastPower));
    char* scientificEnd = WriteScientific(out, value, digits.count - 1);
    if (fixedEnd - fixed <= scientificEnd - out) {
        return std::copy(static_cast<const char*>(fixed), fixedEnd, out);
    }
    return scientificEnd;
}

}  // namespace morvane::portable
