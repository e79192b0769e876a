// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arith/result_format.h"

namespace morvane::testing_support {

std::string ReferenceResult(double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.4e", std::fabs(value));
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1) - 2;
    char text[64];
    std::snprintf(text, sizeof text, "%s%c%c%c.%c%cE%c%02d", value < 0 ? "-" : "", digits[0],
                  digits[2], digits[3], digits[4], digits[5], exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return text;
}

std::uint64_t CountFloatMismatches(std::uint64_t first, std::uint64_t last, std::uint64_t stride,
                                   std::string* firstMismatch) {
    std::uint64_t mismatches = 0;
    for (std::uint64_t bits = first; bits < last; bits += stride) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = FormatResult(value);
        const std::string expected = ReferenceResult(value);
        if (text != expected) {
            if (mismatches == 0 && firstMismatch != nullptr) {
                *firstMismatch = text + " instead of " + expected;
            }
            ++mismatches;
        }
    }
    return mismatches;
}

}  // namespace morvane::testing_support
