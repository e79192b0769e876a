// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/network_parameters.h"

#include <cmath>
#include <limits>

#include "arith/combination.h"

namespace morvane {

Complex Divide(Complex a, Complex b) {
    if (b.re == 0.0 && b.im == 0.0) {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        return {infinity, infinity};
    }
    // An undefined part would pass both tests below and end divided by a zero one.
    if (std::isnan(b.re) || std::isnan(b.im)) {
        constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
        return {undefined, undefined};
    }
    // The larger part of the divisor divides: the ratio stays within 1, and the divisor
    // below is never zero (it is at least the larger part).
    if (std::fabs(b.im) <= std::fabs(b.re)) {
        const double ratio = b.im / b.re;
        const double divisor = b.re + b.im * ratio;
        return {(a.re + a.im * ratio) / divisor, (a.im - a.re * ratio) / divisor};
    }
    const double ratio = b.re / b.im;
    const double divisor = b.re * ratio + b.im;
    return {(a.re * ratio + a.im) / divisor, (a.im * ratio - a.re) / divisor};
}

namespace {

// Degrees to radians, with the program's own pi.
constexpr double kRadiansPerDegree = PI_VALUE / 180;

}  // namespace

Complex FromMagnitudeAngle(double magnitude, double degrees) {
    // degrees = quarterTurns x 90 + rest, with |rest| <= 45; remquo's remainder is exact.
    int quotient = 0;
    const double rest = std::remquo(degrees, 90.0, &quotient);
    const double radians = rest * kRadiansPerDegree;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // The low bits of the quotient are exact: they say the quarter turn.
    switch (((quotient % 4) + 4) % 4) {
        case 0:
            return {magnitude * c, magnitude * s};
        case 1:
            return {magnitude * -s, magnitude * c};
        case 2:
            return {magnitude * -c, magnitude * -s};
        default:
            return {magnitude * s, magnitude * -c};
    }
}

Complex FromDecibelAngle(double decibels, double degrees) {
    return FromMagnitudeAngle(std::pow(10.0, decibels / 20), degrees);
}

Complex ImpedanceOfReflection(Complex s, double z0) {
    const Complex ratio = Divide({1.0 + s.re, s.im}, {1.0 - s.re, -s.im});
    return {z0 * ratio.re, z0 * ratio.im};
}

Complex ImpedanceOfAdmittance(Complex y) {
    return Divide({1.0, 0.0}, y);
}

Complex ReflectionOfImpedance(Complex z, double z0) {
    return Divide({z.re - z0, z.im}, {z.re + z0, z.im});
}

}  // namespace morvane
