// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "calc/given_quantities.h"
#include "calc/match_design.h"
#include "calc/measured_load.h"

namespace morvane {

// A matching network designed at a frequency of one's choosing for a load measured in a file,
// as morvane-calc --adatta Z1 f=7.1 Z1=FILE asks and the matching views will: f is read from
// `given` by its box's rules, and must lie within the file's range. The measured impedance at f
// is the file's point there, or the straight line in R and X between the two points around f;
// the other impedance is read from `given` as Calcola reads it beside the measured one. Then Z0,
// X0, Q and the load as for DesignMatch.
//
// Each solution's band of SWR 2 is reckoned with the measured impedance at each frequency
// (interpolated likewise) and the network's elements following the frequency, within the file's
// range: an edge beyond it is none.
//
// A load of the measured impedance alone needs nothing of the other impedance: where none of
// its quantities is given, the calculation is made beside a copy of the measured one, which the
// design never reads.
MatchDesign DesignMatchInFile(const MeasuredLoad& load, const GivenTexts& given,
                              const MatchRequest& request, std::string_view decimalMark,
                              const ElementChoice& elements = {},
                              const std::optional<StubRequest>& stubs = std::nullopt);

// The given quantities of a design for Z1 or Z2 alone (DesignMatch's), with the other
// impedance, where none of its quantities is given, a copy of this one: Calcola reads both, and
// the design only this one. Any other load, or some of the other's quantities given, leaves them
// as given, for the rules to read.
GivenTexts WithTheOtherImpedanceUnused(const GivenTexts& given, MatchedLoad load);

}  // namespace morvane
