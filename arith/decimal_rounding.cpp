// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/decimal_rounding.h"

#include <array>
#include <cmath>

#include "arith/double_pair.h"

namespace morvane {

namespace {

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Far beyond the error of the pair (some 2^-100 of values up to 2^52), and still so near a
// halfway point that hardly a value in a billion is handed to the exact way.
constexpr double kTieMargin = 1e-6;

using Pair = DoublePair;

}  // namespace

std::optional<std::uint64_t> RoundedTimesPowerOfTen(double magnitude, int power) {
    if (power < -22 || power > 22) {
        return std::nullopt;
    }
    const double ten = kPowersOfTen[static_cast<std::size_t>(power < 0 ? -power : power)];
    // Below 2^32 the product or quotient rounded once is off by at most 2^-21: clear of the
    // margin by that much, its whole number is the pair's, without the pair.
    const double once = power >= 0 ? magnitude * ten : magnitude / ten;
    if (once < 0x1p32) {
        const double nearest = std::nearbyint(once);
        if (std::fabs(once - nearest) < 0.5 - kTieMargin - 0x1p-20) {
            return static_cast<std::uint64_t>(nearest);
        }
    }
    Pair scaled{};
    if (power >= 0) {
        // From 2^996 up the splitting overflows; such a product is refused below all the same.
        scaled = TwoProduct(magnitude, ten);
    } else {
        // The quotient, and the quotient of what it leaves: the remainder is exact up to its
        // last rounding, some 2^-106 of the whole.
        const double first = magnitude / ten;
        const Pair back = TwoProduct(first, ten);
        const double rest = (magnitude - back.high) - back.low;
        scaled = {first, rest / ten};
    }
    if (!(scaled.high < 0x1p52)) {
        return std::nullopt;
    }
    double whole = std::nearbyint(scaled.high);
    // Exact: whole is a multiple of scaled.high's last place, at most half a unit away.
    double fraction = (scaled.high - whole) + scaled.low;
    // Where the high part lies halfway, the low part tells the side.
    if (fraction > 0.5) {
        whole += 1;
        fraction -= 1;
    } else if (fraction < -0.5) {
        whole -= 1;
        fraction += 1;
    }
    if (!(std::fabs(fraction) < 0.5 - kTieMargin)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(whole);
}

}  // namespace morvane
