// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>

#include "calc/match_network.h"
#include "chart/smith_view.h"

namespace morvane {

// A network's path on the Smith chart of `reference`, from the load to the match: an arc of
// constant resistance for each series element, of constant conductance for each shunt one.
MatchPath DescribeMatchPath(const MatchNetwork& elements, std::complex<double> load,
                            double reference);

}  // namespace morvane
