// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "calc/match_load.h"
#include "calc/match_network.h"

namespace morvane {

// How the stub's far end is left.
enum class StubEnd { Open, Short };

// The lossless line that both the series section and the stub are cut from.
struct StubLine {
    double characteristicImpedance = 50.0;  // ohm
    double velocityFactor = 1.0;
};

// From the load: a series section of length d, then at the source's side a shunt stub of
// length l, both of the same line.
struct StubSolution {
    StubEnd end = StubEnd::Open;
    double lineLength = 0.0;       // d in m, in [0, lambda/2)
    double stubLength = 0.0;       // l in m, in (0, lambda/2)
    double lineWavelengths = 0.0;  // d / lambda
    double stubWavelengths = 0.0;  // l / lambda
    double stubReactance = 0.0;    // ohm, the stub's input reactance at f
    SwrBand band;                  // the lengths fixed, the load at each frequency
};

// Every solution at f MHz whose input impedance is the conjugate of the source: the open
// stubs, then the short ones, each kind by rising d; none where the line cannot reach it.
// The load's resistance is above zero.
std::vector<StubSolution> StubSolutions(ComplexImpedance load, ComplexImpedance source,
                                        const StubLine& line, double f);

// What the source sees at f MHz through the solution ended by `load`.
ComplexImpedance StubNetworkInput(const StubSolution& solution, const StubLine& line,
                                  ComplexImpedance load, double f);

// The solutions for the model's load at f, each with its band of SWR 2.
std::vector<StubSolution> DesignStubs(const LoadModel& model, ComplexImpedance source,
                                      const StubLine& line, double f);

}  // namespace morvane
