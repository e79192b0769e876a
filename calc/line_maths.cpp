// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/line_maths.h"

#include <algorithm>
#include <cmath>

#include "arith/even_power.h"

namespace morvane {

namespace {

// pi/2 in three parts of 33 bits each and the rest (fdlibm's): n times each of the three is
// exact for n below 2^20, and the rest keeps the digits of an argument near a multiple of pi/2.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
constexpr double kHalfPiRest = 8.47842766036889956997e-32;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kLargestReduced = 0x1p20;

// The series of sin r and cos r for |r| at most pi/4: their first neglected terms,
// r^19 / 19! and r^20 / 20!, are below 2^-62 of the sum.
double SineSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 121645100408832000.0;  // 1/19!
    for (const double coefficient :
         {-1.0 / 355687428096000.0, 1.0 / 1307674368000.0, -1.0 / 6227020800.0, 1.0 / 39916800.0,
          -1.0 / 362880.0, 1.0 / 5040.0, -1.0 / 120.0, 1.0 / 6.0}) {
        sum = coefficient + r2 * sum;
    }
    // r - r^3/3! + …, the leading r added last.
    return r - r * r2 * sum;
}

double CosineSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 2432902008176640000.0;  // 1/20!
    for (const double coefficient :
         {-1.0 / 6402373705728000.0, 1.0 / 20922789888000.0, -1.0 / 87178291200.0,
          1.0 / 479001600.0, -1.0 / 3628800.0, 1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0}) {
        sum = coefficient + r2 * sum;
    }
    // 1 - r^2/2 + r^4 sum, the half of r^2 taken apart to keep its digits near pi/4.
    const double half = 0.5 * r2;
    return (1.0 - half) + r2 * r2 * sum;
}

}  // namespace

SineCosine SinCos(double x) {
    const double turns = std::nearbyint(x * kTwoOverPi);
    if (!(std::fabs(turns) < kLargestReduced)) {
        return {std::sin(x), std::cos(x)};
    }
    const double r =
        (((x - turns * kHalfPi1) - turns * kHalfPi2) - turns * kHalfPi3) - turns * kHalfPiRest;
    const double s = SineSeries(r);
    const double c = CosineSeries(r);
    switch (static_cast<long long>(turns) & 3) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            break;
    }
    return {-c, s};
}

double Log10(double x) {
    // x = m 2^e with m from sqrt(1/2) to sqrt(2): ln m = 2 atanh s, s = (m - 1) / (m + 1),
    // |s| at most 0.1716, whose series to s^25 leaves less than 2^-60 of it.
    int exponent = 0;
    double m = std::frexp(x, &exponent);
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        exponent -= 1;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double sum = 1.0 / 25.0;
    for (int odd = 23; odd >= 3; odd -= 2) {
        sum = 1.0 / odd + s2 * sum;
    }
    const double lnM = 2.0 * s + 2.0 * s * s2 * sum;
    // ln 2 in two parts: e times the first is exact.
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    const double e = exponent;
    const double ln = (e * kLn2High + (lnM + e * kLn2Low));
    constexpr double kLog10E = 4.34294481903251827651e-01;
    const double first = ln * kLog10E;
    if (!(std::fabs(first) >= 1.0)) {
        return first;
    }
    // One step of Newton's on 10^y = x, with 10^y rounded once: its error stays below a
    // quarter of the last place where |y| is 1 or more.
    return first + (x / EvenPower(10.0, first) - 1.0) * kLog10E;
}

double Modulus(double re, double im) {
    const double a = std::fabs(re);
    const double b = std::fabs(im);
    const double larger = std::max(a, b);
    if (larger == 0.0 || !std::isfinite(larger)) {
        return larger;
    }
    const double smaller = std::min(a, b) / larger;
    return larger * std::sqrt(1.0 + smaller * smaller);
}

}  // namespace morvane
