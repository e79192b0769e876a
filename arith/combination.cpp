// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/combination.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

double Square(double value) {
    return value * value;
}

double GuardedDivisor(double divisor) {
    return divisor == 0.0 ? GUARD_VALUE : divisor;
}

}  // namespace

double PhaseDegrees(double imaginary, double real) {
    constexpr double kDegreesPerRadian = 180 / PI_VALUE;
    if (real < 0.0) {
        // A negative resistance (an active device) puts the point in the left half-plane,
        // where the arctangent of the quotient would be 180 degrees off: take its angle.
        // atan2 gives -pi for a negative zero imaginary part; the half-open range wants +180,
        // and PI_VALUE's shortfall would put a true pi a hair beyond 180 on either side: the
        // angle is held inside (-180, 180].
        if (imaginary == 0.0) {
            return 180.0;
        }
        return std::clamp(std::atan2(imaginary, real) * kDegreesPerRadian,
                          std::nextafter(-180.0, 0.0), 180.0);
    }
    // In the right half-plane the one-argument arctangent of the quotient, with the guard
    // for a zero real part, as the calculator has always shown it.
    return std::atan(imaginary / GuardedDivisor(real)) * kDegreesPerRadian;
}

// Where float is IEEE 754, its infinities are values of the type: a finite double beyond
// FLT_MAX lies between FLT_MAX and infinity, and the conversion is defined, rounding as the
// floating-point environment does (to nearest, ties to even; infinity from half a unit in the
// last place above FLT_MAX). GCC and Clang convert so, on x86-64 and in WebAssembly alike.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "single precision is rounded by the IEEE 754 conversion");

float RoundToSingle(double value) {
    return static_cast<float>(value);
}

CombinationResult CombineImpedances(double R1, float X1, double R2, float X2) {
    CombinationResult result;
    const float S = X1 + X2;
    const double D = GuardedDivisor(Square(R1 + R2) + Square(S));
    const double Z2SquaredModulus = Square(R2) + Square(X2);
    const double Z1SquaredModulus = Square(R1) + Square(X1);
    result.Rp = (Z2SquaredModulus * R1 + Z1SquaredModulus * R2) / D;
    result.Xp = (Z2SquaredModulus * X1 + Z1SquaredModulus * X2) / D;
    result.Mp = std::sqrt(Square(result.Rp) + Square(result.Xp));
    result.Pp = PhaseDegrees(result.Xp, result.Rp);

    result.Rs = R1 + R2;
    result.Xs = X1 + X2;
    result.Ms = std::sqrt(Square(result.Rs) + Square(result.Xs));
    result.Ps = PhaseDegrees(result.Xs, result.Rs);
    return result;
}

}  // namespace morvane
