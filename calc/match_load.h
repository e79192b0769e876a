// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "calc/form_state.h"
#include "calc/impedance_parts.h"
#include "calc/ladder_network.h"
#include "calc/measured_load.h"

namespace morvane {

// What a matching network is designed for: the parallel or the series combination, or one of
// the two impedances alone.
enum class MatchedLoad { Parallel, Series, Z1, Z2 };

// The load's symbol as the results name it: "Zp", "Zs", "Z1", "Z2".
std::string_view MatchedLoadSymbol(MatchedLoad load);

struct LoadModel {
    MatchedLoad load = MatchedLoad::Parallel;
    ImpedanceParts z1;
    ImpedanceParts z2;
    // A measured impedance in place of its parts (z1's or z2's, as the file is), at each
    // frequency as MeasuredImpedanceAt gives it: not a number outside the file's range.
    const MeasuredLoad* measured = nullptr;
};

// The load of a form that Calcola has just calculated, read again from its boxes in double
// precision: the reactances that Calcola wrote are single precision.
LoadModel LoadOfCalculatedForm(const FormState& calculated, MatchedLoad load);

// The load at a frequency in MHz, in double precision.
ComplexImpedance LoadImpedanceAt(const LoadModel& model, double f);

// Whether the load is the same at every frequency: reactances typed directly.
bool HeldConstant(const LoadModel& model);

// Whether the matched load holds the measured impedance: it alone, or a connection with it.
bool HoldsMeasured(MatchedLoad load, Impedance measured);

// The frequencies (MHz) of the first and last point of the file that the load follows, where
// it follows one: beyond them it is not known.
struct FrequencyRange {
    double lowest = 0.0;
    double highest = 0.0;
};
std::optional<FrequencyRange> MeasuredRangeOf(const LoadModel& model);

// The measured impedance at f (MHz): a point's own where the file has a point at f, else on
// the straight line in R and X between the two points around f; nothing outside the file's
// range. Infinite or not a number where a point it is made from is infinite.
std::optional<ComplexImpedance> MeasuredImpedanceAt(const MeasuredLoad& load, double f);

}  // namespace morvane
