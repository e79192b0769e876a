// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/reactance.h"

#include <cmath>
#include <limits>

#include "arith/combination.h"

namespace morvane {

namespace {

// Angular frequency factor, grouped exactly as f x (pi x 2).
double Omega(double f) {
    return f * (PI_VALUE * 2);
}

}  // namespace

float InductiveReactance(double L, double f) {
    return RoundToSingle(L * Omega(f));
}

float CapacitiveReactance(double C, double f) {
    const double denominator = C * Omega(f);
    if (denominator == 0.0) {
        // What the IEEE division would give, without trapping on a zero divisor.
        const float infinity = std::numeric_limits<float>::infinity();
        return std::signbit(denominator) ? infinity : -infinity;
    }
    return RoundToSingle(-1000000 / denominator);
}

}  // namespace morvane
