// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/given_quantities.h"
#include "calc/match_load.h"
#include "calc/match_network.h"
#include "calc/stub_match.h"

namespace morvane {

// The line of the stubs, as typed: Zc is the source's resistance Z0 when not given.
struct StubRequest {
    std::optional<std::string> characteristicImpedance;  // Zc, ohm
    std::string velocityFactor = "1";
};

// What a matching network is asked for, as typed; every text is read by the entry rules.
struct MatchRequest {
    MatchedLoad load = MatchedLoad::Parallel;
    std::string sourceResistance = "50";  // Z0, ohm
    std::string sourceReactance = "0";    // X0, ohm
    std::optional<std::string> loadedQ;   // pi and T networks are designed only for a Q
};

enum class NetworkKind { L, Pi, T };

struct MatchSolution {
    NetworkKind network = NetworkKind::L;
    MatchNetwork elements;  // from the source towards the load
    double swrE12 = 0.0;    // at f, built with the E12 values
    double swrE24 = 0.0;
    SwrBand band;  // with the exact values, the load at each frequency
    FilterShape shape = FilterShape::LowPass;
};

enum class MatchOutcome {
    Designed,         // solutions and no message
    NoNetworkNeeded,  // a message and no solutions
    Stopped,          // a message and no solutions
    QBelowLeast,      // a message for the networks that the Q rules out, solutions for the rest
};

// How a measured impedance enters a design made at one point of its file: the file says nothing
// between its points, so the band is reckoned with the measured impedance held at that point.
enum class MeasuredHeld {
    No,                // no measured impedance in the load
    Alone,             // the load is the same at every frequency: the band follows the network
    BesideComponents,  // the band follows the network and the other impedance's components
};

struct MatchDesign {
    MatchOutcome outcome = MatchOutcome::Stopped;
    std::optional<std::string> message;
    // What the design was made for, once it got that far.
    double frequency = 0.0;  // MHz
    MatchedLoad matchedLoad = MatchedLoad::Parallel;
    ComplexImpedance load;          // at f
    ComplexImpedance source;        // Z0 + jX0
    bool loadHeldConstant = false;  // reactances typed directly
    MeasuredHeld measuredHeldConstant = MeasuredHeld::No;
    // The Q asked for, and the least that each network's resistances allow.
    std::optional<double> loadedQ;
    double leastQPi = 0.0;
    double leastQT = 0.0;
    std::vector<MatchSolution> solutions;  // the L networks, then pi, then T
    // With stubs asked for, their line as read and every solution, open stubs first.
    std::optional<StubLine> stubLine;
    std::vector<StubSolution> stubs;
    // The band's edges are sought within the file that the load follows, where it follows one:
    // an edge that the file does not reach is none.
    std::optional<FrequencyRange> bandWithinFile;
    // The load designed for, at every frequency, for the solutions' reflection across a sweep
    // or a file. A measured file's is the file given to the design, which must outlive it.
    LoadModel model;
    // Where the load comes from when it is a measured file's: "dipolo.s1p, riga 62" or
    // "dipolo.s1p, interpolata fra le righe 61 e 62".
    std::string measuredPlace;
};

// Runs Calcola on the given quantities (as RunCalculation does), then designs for its load at
// its f every L network whose input impedance is the conjugate of the source, Z0 - jX0, and
// with a loaded Q every pi and T network of that Q: each network once, an element that would
// vanish left out. With reactances typed directly, f is read from `given` as well, though
// Calcola does not read it; `elements` as for RunCalculation. The first problem stops the
// design with a message, in the order: Calcola's own, f, Z0, X0, Q, the stubs' Zc and VF,
// the load. With stubs asked for (`stubs`), every stub solution (StubSolutions) once a
// network is needed, in the design beside the others.
//
// A pi network is two L networks, their shunt elements at the ends, met through a virtual
// resistance Rv = Rmax / (Q^2 + 1) in its series arm; a T network is two with their series
// elements at the ends, met through Rv = Rmin (Q^2 + 1) across its shunt arm. The resistances are
// those that the end elements see: for a shunt one the parallel resistance |Z|^2 / R of the
// source or the load, whose parallel susceptance it takes up; for a series one the series
// resistance, whose reactance it takes up. The loaded Q is that of the end with the higher Q,
// R / |X| or |X| / R with X the reactance of the end element and what it takes up; the least Q
// is sqrt(Rmax / Rmin - 1).
MatchDesign DesignMatch(const GivenTexts& given, const MatchRequest& request,
                        std::string_view decimalMark, const ElementChoice& elements = {},
                        const std::optional<StubRequest>& stubs = std::nullopt);

// DesignMatch for the load of a Calcola that succeeded, read from its boxes as Calcola read
// them, with f in direct mode too, where the design still needs it.
MatchDesign DesignMatchFor(const FormState& calculated, const MatchRequest& request,
                           const std::optional<StubRequest>& stubs = std::nullopt);

// The design for a point of a measured response (SweepMeasured's), as the matching views make
// it when a point of the file is chosen: Calcola's outcome at that point stops it with its
// message; then f is the point's frequency, and the load is made of the measured impedance as
// the file gives it, in double, and of the other impedance as Calcola read it there (its
// components at each frequency, or its typed reactance). Then Z0, X0, Q and the load as for
// DesignMatch.
MatchDesign DesignMatchAtPoint(const FrequencyResponse& measuredResponse, std::size_t index,
                               const MatchRequest& request,
                               const std::optional<StubRequest>& stubs = std::nullopt);

// The steps every design above takes, for a design of a load of its own (DesignMatchInFile's):
// Z0, X0 and Q as the request gives them (and the stubs' line, where stubs are asked for), into
// the design, with a stopped design for the first problem...
std::optional<MatchDesign> ReadSource(MatchDesign& design, const MatchRequest& request,
                                      const std::optional<StubRequest>& stubs = std::nullopt);
// ...then the networks for the model's load at f (MHz), the source and Q already read.
MatchDesign DesignFor(MatchDesign design, const LoadModel& model, double f,
                      std::string_view decimalMark);

}  // namespace morvane
