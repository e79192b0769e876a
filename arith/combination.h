// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace morvane {

// The value used for pi everywhere; deliberately the fifteen-digit decimal, not M_PI.
inline constexpr double PI_VALUE = 3.14159265358979;

// Replaces a divisor that is exactly zero.
inline constexpr double GUARD_VALUE = 1E-12;

// Parallel (p) and series (s) connection of two impedances: real part, imaginary part and
// modulus in ohm, phase in degrees. Xs is single precision, as the series reactance is.
struct CombinationResult {
    double Rp = 0.0;
    double Xp = 0.0;
    double Mp = 0.0;
    double Pp = 0.0;
    double Rs = 0.0;
    float Xs = 0.0F;
    double Ms = 0.0;
    double Ps = 0.0;
};

// The phase in degrees of real + j imaginary, in (-180, 180]. For a real part of zero or more
// it is the arctangent of the quotient, with GUARD_VALUE in place of a zero real part; for a
// negative one the angle of the point.
double PhaseDegrees(double imaginary, double real);

// Z1 = R1 + jX1 and Z2 = R2 + jX2 in parallel and in series. Reactances are single precision.
CombinationResult CombineImpedances(double R1, float X1, double R2, float X2);

// Rounds a double to single precision as IEEE conversion does (to nearest, ties to even,
// +-infinity from half a unit in the last place beyond FLT_MAX).
float RoundToSingle(double value);

}  // namespace morvane
