// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact sums and products of doubles as pairs, for the arithmetic that must round once: the
// even ratio's power and the result format's digits. Exact only as written: the build never
// contracts a multiply and an add into one (-ffp-contract=off).

namespace morvane {

// A number as the unevaluated sum of two doubles, |low| within half an ulp of `high`.
struct DoublePair {
    double high;
    double low;
};

// Knuth's sum, exact for any two doubles.
inline DoublePair TwoSum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same where |a| >= |b| (or a is zero), in fewer steps.
inline DoublePair QuickTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// Dekker's product, exact without a fused multiply-add.
inline DoublePair TwoProduct(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double product = a * b;
    const double ca = kSplitter * a;
    const double a_high = ca - (ca - a);
    const double a_low = a - a_high;
    const double cb = kSplitter * b;
    const double b_high = cb - (cb - b);
    const double b_low = b - b_high;
    return {product,
            ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low};
}

}  // namespace morvane
