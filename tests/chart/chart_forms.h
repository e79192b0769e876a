// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "calc/form_state.h"
#include "calc/frequency_response.h"

namespace morvane::testing_support {

// Forms as a Calcola that succeeded leaves them, for the charts' tests.

// R1 = 10 ohm, L1 = 1 uH, R2 = 20 ohm, L2 = 2 uH at 1 MHz, results in the given mark.
FormState TwoCoils(const char* mark);

// L1 = 1 uH and C2 = 100 pF with no resistance at 15 MHz: both resonate at 15.915 MHz.
FormState Trap();

// The same coils with C1 = 0 pF in place of L1: Calcola stops at every frequency.
FormState ZeroCapacitance();

// Reactances typed directly, in ohm.
FormState Direct(const char* r1, const char* x1, const char* r2, const char* x2);

// Calcola run on a form; a message it shows fails the test.
FormState Calculated(FormState form);
// The numbers behind the results of a form that Calcola has run on, as it computes them.
CombinationResult NumbersOf(FormState calculated);

// The two coils' form with Z1 or Z2 measured in "antenna.s1p" at these points.
FrequencyResponse MeasuredCoils(const char* mark, Impedance measured,
                                std::vector<ImpedancePoint> points);

}  // namespace morvane::testing_support
