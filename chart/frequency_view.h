// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/frequency_response.h"
#include "chart/readout_table.h"
#include "chart/ticks.h"
#include "chart/trace.h"

namespace morvane {

// A place in a plot's area: x from 0 at its left edge to 1 at its right, y from 0 at its
// bottom to 1 at its top.
struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PlotPoint&) const = default;
};

// Points of a curve without a gap between them; `first` is the sweep index of the first.
struct CurveRun {
    std::size_t first = 0;
    std::vector<PlotPoint> points;
};

// One result over the sweep, split where a point shows no number.
struct Curve {
    std::string name;  // as the legend names it: "|Zp| parallelo"
    Trace trace;
    std::vector<CurveRun> runs;
};

// A curve of values over the sweep, one for each point at `pointX` across the plot, split
// where a point has none; y along the axis given.
Curve CurveOfValues(std::string name, Trace trace, const std::vector<std::optional<double>>& values,
                    const std::vector<double>& pointX, const Axis& y);

// Where sweep point `index` lies on the curve, if it has a number there.
std::optional<PlotPoint> CurvePointAt(const Curve& curve, std::size_t index);

enum class MarkerKind { CalculatedFrequency, Resonance };

// A vertical line across the plot: the calculated f, or a resonance with a dot where it
// meets the curve of its connection.
struct Marker {
    MarkerKind kind;
    Trace trace;  // a resonance's connection; the calculated f has none of its own
    double x = 0.0;
    std::optional<PlotPoint> dot;
};

struct LegendEntry {
    std::string text;
    enum class Kind { Curve, CalculatedFrequency, Resonance } kind;
    Trace trace;
};

struct Plot {
    std::string name;  // the plot's spoken name
    Axis x;
    Axis y;
    std::vector<Curve> curves;  // parallel, then series, then a measured impedance
    std::vector<Marker> markers;
    std::vector<LegendEntry> legend;
};

// "Modulo e fase": the moduli on a logarithmic axis and the phases of the parallel and the
// series over the sweep's range (and of a measured impedance over its file's), with the calculated
// f (when it lies in the range) and every resonance marked on both plots.
struct FrequencyView {
    Plot modulus;
    Plot phase;
    std::vector<double> pointX;                  // where each sweep point lies across both plots
    std::optional<std::size_t> calculatedPoint;  // the point nearest the calculated f
    std::string resonances;                      // named one a line, shown under the plots
    std::string description;                     // what a screen reader is told of both plots
};

// `calculatedFrequency` in MHz: the f of the Calcola the sweep was made from, if it has one.
FrequencyView DescribeFrequencyView(const FrequencyResponse& response,
                                    std::optional<double> calculatedFrequency,
                                    std::string_view decimalMark);

// The sweep point nearest a place across the plots (0 to 1); nothing without points.
std::optional<std::size_t> NearestPoint(const FrequencyView& view, double x);

// The readout at a sweep point: "f = 1,0000 MHz: |Zp| = 7,8734 Ω, φp = 32,1°; |Zs| = 35,430
// Ω, φs = 32,1°", then a measured impedance's "; |Z1| misurata = 50,000 Ω, φ1 = −53,1°"; or
// the message that stopped it.
std::string FrequencyReadout(const FrequencyResponse& response, std::size_t index,
                             std::string_view decimalMark);

// The same as a table: the heading f, a column for the parallel and one for the series.
ReadoutTable FrequencyReadoutTable(const FrequencyResponse& response, std::size_t index,
                                   std::string_view decimalMark);

}  // namespace morvane
