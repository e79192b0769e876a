// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/match_design.h"

namespace morvane {

// A load and a matching network across the frequencies of a sweep or of a measured file: how
// much of the wave comes back at each, as the standing wave ratio and the return loss show it.

// |Gamma|^2 of an impedance against a real reference z0 (ohm), Gamma = (Z - z0) / (Z + z0);
// not a number where Z is not one.
double SquaredReflectionAgainst(ComplexImpedance z, double z0);

// The return loss in dB, -10 log10 |Gamma|^2: 0 for a total reflection, infinite for none.
double ReturnLoss(double squaredReflection);

// |Gamma|^2 against the design's source Z0 + jX0 at each frequency (MHz), through the
// solution's network built with `values` and ended by the design's load at that frequency:
// not a number where the load is not known (beyond the file it follows).
std::vector<double> SolutionReflections(const MatchDesign& design, const MatchSolution& solution,
                                        ValueSet values, const std::vector<double>& frequencies);

// The Touchstone 1.1 file of S11 against z0 of the design's load behind the solution's network
// built with `values`: `description` as its comments, then every frequency (MHz) whose S11 is
// finite.
std::string SolutionTouchstone(const MatchDesign& design, const MatchSolution& solution,
                               ValueSet values, const std::vector<double>& frequencies, double z0,
                               std::string_view description);

}  // namespace morvane
