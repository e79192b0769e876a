// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calc/impedance_parts.h"
#include "calc/ladder_network.h"
#include "calc/match_load.h"
#include "calc/swr_band.h"

namespace morvane {

// One component of a matching network.
struct MatchElement {
    ElementConnection connection = ElementConnection::Series;
    Element component = Element::Coil;
    double value = 0.0;      // uH for a coil, pF for a capacitor
    double reactance = 0.0;  // ohm at the design frequency: above zero for a coil
    double e12 = 0.0;        // the nearest standard values, in the unit of `value`
    double e24 = 0.0;
};

// A network's components in order from the source towards the load.
using MatchNetwork = std::vector<MatchElement>;

// Which values a network is built with.
enum class ValueSet { Exact, E12, E24 };

// The components of a ladder designed at f (MHz), with their standard values.
MatchNetwork ComponentsOf(const Ladder& ladder, double f);

// What the source sees at f (MHz) through the network, built with those values and ended by
// the load at f.
ComplexImpedance InputImpedance(std::span<const MatchElement> network, ValueSet values,
                                const LoadModel& load, double f);

// |Gamma|^2 with Gamma = (Zin - conj(Zs)) / (Zin + Zs): Zin is what the source Zs sees at f
// through the network, built with those values and ended by the load at f.
double SquaredReflection(std::span<const MatchElement> network, ValueSet values,
                         const LoadModel& load, ComplexImpedance source, double f);

// (1 + |Gamma|) / (1 - |Gamma|); infinite for a total reflection.
double StandingWaveRatio(double squaredReflection);

// The frequencies (MHz) around f where the SWR with the exact values stays at most 2: each
// edge found in steps of a thousandth of a decade, then halved down to neighbouring doubles,
// the one within SWR 2 taken. An edge beyond f / 100 or 100 f is none, and so is one beyond
// the ends of the file that a measured load follows.
SwrBand BandOfSwrTwo(std::span<const MatchElement> network, const LoadModel& load,
                     ComplexImpedance source, double f);

// Low-pass: coils in series and capacitors in shunt only, the network passes DC. High-pass:
// capacitors in series and coils in shunt only. Anything else blocks DC and high frequencies.
enum class FilterShape { LowPass, HighPass, BandPass };
FilterShape ShapeOf(std::span<const MatchElement> network);

}  // namespace morvane
