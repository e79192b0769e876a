// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "chart/readout_table.h"
#include "chart/smith_shapes.h"
#include "chart/text_boxes.h"
#include "chart/trace.h"

namespace morvane {

// The Smith chart is drawn in a square from (-1, -1) to (1, 1), y upwards; its circle is
// centred on (0, 0).

// One of the calculated impedances Z1, Z2, Zp and Zs.
struct SmithMark {
    std::string name;  // "Z1"
    Trace trace;
    Place at;
    bool onEdge = false;  // outside the chart (a negative resistance), drawn on its rim
    TextLabel label;      // its name, where it overlaps no other label
    std::string value;    // "Z1 = 10,000 Ω + j6,2832 Ω"
    std::string readout;  // the value with its reflection against Z0
    ReadoutTable table;   // the same as a table, its heading naming the frequency
    std::string tooltip;  // the table's lines, as the pointer resting on the mark shows them
};

struct SmithRun {
    std::size_t first = 0;  // the sweep index of the first point
    std::vector<Place> points;
};

// The parallel's or the series' impedance over the sweep, or a measured impedance over its
// file's points, with gaps where a point shows no number or lies outside the chart.
struct SmithPath {
    Trace trace;
    std::vector<SmithRun> runs;
    std::string name;       // "Zp", "Zs", "Z1 misurata"
    bool measured = false;  // a measured impedance's: drawn dashed, apart from the connections'
};

// Where a path starts, at the lowest frequency it has a point for: every front end marks it
// with a small square, which the legend explains.
struct SmithPathEnd {
    Trace trace;
    Place at;
};

// What the legend under the Smith chart names: each path, the chosen network's path, and the
// square at a path's lowest-frequency end.
struct SmithLegendEntry {
    enum class Kind { Path, MeasuredPath, MatchPath, LowestFrequency } kind;
    Trace trace;
    std::string text;  // "Zp, parallelo", "Z1 misurata, dal file", "inizio a 1,5000 MHz"
};

std::optional<Place> SmithPathPointAt(const SmithPath& path, std::size_t index);

// The impedance the network shows after each element, from the load to the source, as a
// path on a Smith chart of radius 1: each element one arc, of constant resistance for a
// series element, of constant conductance for a shunt one.
struct MatchPath {
    std::vector<Place> points;  // the load first, then after each element towards the source
    std::vector<GridArc> arcs;  // one for each element, from the load towards the source
};

struct SmithView {
    double radius = 1.0;        // of the chart's circle
    std::vector<GridArc> arcs;  // the rim, then the circles of constant resistance and the
                                // arcs of constant reactance
    Place axisFrom;             // the real axis, from a short circuit to an open one
    Place axisTo;
    std::vector<TextLabel> gridLabels;
    TextLabel reference;  // "Z0 = 50 Ω", in the top left corner
    std::vector<SmithPath> paths;
    std::vector<SmithMark> marks;
    std::vector<std::string> notes;       // for impedances outside the chart
    std::string description;              // what a screen reader is told
    std::vector<GridArc> admittanceArcs;  // when asked for: the grid of constant g and b
    std::vector<SwrCircle> swrCircles;    // when asked for: SWR 1.5, 2 and 3
    MatchPath matchPath;                  // a matching network's, scaled to the chart
    std::vector<SmithPathEnd> pathEnds;   // one for each path with a point
    std::vector<SmithLegendEntry> legend;
};

struct SmithInput {
    const FormState* calculated = nullptr;        // the Calcola shown, if any
    std::optional<CombinationResult> numbers;     // the numbers behind its results
    const FrequencyResponse* response = nullptr;  // its sweep, if it has one
    // With a measured impedance: the point whose impedances are marked (the one chosen).
    std::size_t measuredPoint = 0;
    double reference = 50.0;           // Z0 in ohm
    std::string referenceText = "50";  // as the user typed it
    double fontSize = 0.05;            // the labels' em, in the square's units (its half side is 1)
    double markRadius = 0.02;          // of a calculated impedance's dot
    bool admittanceGrid = false;
    bool swrCircles = false;
    const MatchPath* matchPath = nullptr;  // on a chart of radius 1
};

SmithView DescribeSmithView(const SmithInput& input);

// The reflection of an impedance against Z0: "|Γ| = 0,6739, ∠Γ = 165,3°, ROS = 5,13, perdita
// di ritorno = 3,43 dB".
std::string ReflectionText(std::complex<double> impedance, double reference,
                           std::string_view decimalMark);

// The readout at a sweep point: its f, then Zp and Zs with their reflections, and a measured
// impedance with its own.
std::string SmithReadout(const FrequencyResponse& response, std::size_t index, double reference,
                         std::string_view decimalMark);

// The same as a table: the heading f, a column for each of Zp, Zs and a measured impedance.
ReadoutTable SmithReadoutTable(const FrequencyResponse& response, std::size_t index,
                               double reference, std::string_view decimalMark);

// What lies under a place within `distance`: a calculated impedance before a sweep point.
struct SmithHit {
    std::optional<std::size_t> mark;
    std::optional<std::size_t> sweepPoint;
};
SmithHit SmithHitAt(const SmithView& view, Place place, double distance);

}  // namespace morvane
