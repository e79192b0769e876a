// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace morvane {

// base^exponent for a base above zero, worked out to about a hundred bits in pairs of doubles
// and rounded once: the nearest double in every build. The C libraries' pow differ in the
// last bit here and there (the web build's from the native one), and a sweep's frequencies are
// written with every digit.
// Computed the fast way and checked against a bound on that way's error: only a power
// within that bound of a halfway point between two doubles takes the slow path.
double EvenPower(double base, double exponent);

// The fast way alone: the power where its error bound proves it the nearest double, nothing
// where the power lies too near a halfway point (or near the ends of the doubles).
std::optional<double> FastEvenPower(double base, double exponent);

// The same power always by the slow path, in pairs of doubles throughout: what EvenPower
// must agree with, bit for bit.
double SlowEvenPower(double base, double exponent);

}  // namespace morvane
