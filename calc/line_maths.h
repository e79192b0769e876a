// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace morvane {

// The functions a feed line is worked out with, made of additions, products, quotients and
// square roots alone (and arith/'s EvenPower), so that they give the same double in every
// build: the C libraries' sin, cos, log10 and hypot differ in the last bit here and there
// (the web build's from the native one), and a line's rows are written with every digit.
// Each is within a few units in the last place of the exact value.

struct SineCosine {
    double sine = 0.0;
    double cosine = 0.0;
};

// sin x and cos x, x in radians. The argument is reduced by pi/2 in three parts, exactly for
// |x| below 2^20 pi/2; beyond that (a line of many wavelengths: a million radians is 25 km of
// line at 1 GHz) the C library's are taken.
SineCosine SinCos(double x);

// log10 x for x above zero and finite.
double Log10(double x);

// The modulus of re + j im, scaled so that no square overflows or underflows.
double Modulus(double re, double im);

}  // namespace morvane
