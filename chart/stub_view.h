// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <cstddef>
#include <string_view>

#include "calc/match_design.h"
#include "calc/stub_match.h"
#include "chart/matching_solution.h"
#include "chart/smith_view.h"

namespace morvane {

// A stub solution as "Adattamento" lists it, numbered `number`: its title ("Soluzione 3: stub
// aperto (Zc 50 Ω, VF 0,66)"), its schematic (the source, the stub in shunt at the source's
// side, the series line, the load, each length in m and in wavelengths), its lines, what a
// screen reader is told and what "Copia soluzione" copies; numbers in the user's decimal mark.
MatchingSolutionView DescribeStubSolution(std::size_t number, const StubSolution& stub,
                                          const MatchDesign& design, std::string_view decimalMark);

// The stub solution's path on the Smith chart of `reference`, from the load at f MHz: along the
// series line on a circle of constant |Γ| against the line's Zc (about the chart's centre when
// Zc is the reference), then along the stub on a circle of constant conductance, to the match.
// Without a series section, the stub's arc alone.
MatchPath DescribeStubPath(const StubSolution& stub, const StubLine& line,
                           std::complex<double> load, double reference, double f);

}  // namespace morvane
