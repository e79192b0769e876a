// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/frequency_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "arith/result_format.h"
#include "calc/result_values.h"
#include "chart/chart_numbers.h"
#include "chart/frequency_axis.h"

namespace morvane {

namespace {

constexpr const ResultRule& kParallelModulus = ResultShownBy("Label20");
constexpr const ResultRule& kParallelPhase = ResultShownBy("Label21");
constexpr const ResultRule& kSeriesModulus = ResultShownBy("Label31");
constexpr const ResultRule& kSeriesPhase = ResultShownBy("Label30");

// Room above and below the moduli, as a factor on the logarithmic axis, and around the
// phases, as a share of their span: no curve runs along the frame.
constexpr double kModulusRoom = 1.25;
constexpr double kPhaseRoom = 0.06;

// The values of one result over the sweep, as Calcola computed them: nothing where a point
// shows no number (a message, or a modulus of zero, which a logarithmic axis cannot show).
std::vector<std::optional<double>> Values(const FrequencyResponse& response,
                                          const ResultRule& result, bool positiveOnly) {
    std::vector<std::optional<double>> values;
    values.reserve(response.points.size());
    for (const CalculationOutcome& point : response.points) {
        std::optional<double> value = ResultValue(point, result);
        if (value && positiveOnly && !(*value > 0.0)) {
            value.reset();
        }
        values.push_back(value);
    }
    return values;
}

// A measured impedance's modulus or phase (the angle of the point, -180 to 180 degrees) at
// each point of its file; nothing where it is infinite, or of no modulus on a logarithmic axis.
std::vector<std::optional<double>> MeasuredValues(const MeasuredLoad& measured, bool modulus) {
    std::vector<std::optional<double>> values;
    values.reserve(measured.points.size());
    for (const ImpedancePoint& point : measured.points) {
        const double value = modulus ? std::hypot(point.resistance, point.reactance)
                                     : std::atan2(point.reactance, point.resistance) * 180.0 /
                                           3.14159265358979323846;
        const bool shown = std::isfinite(value) && std::isfinite(point.resistance) &&
                           std::isfinite(point.reactance) && (!modulus || value > 0.0);
        values.push_back(shown ? std::optional<double>(value) : std::nullopt);
    }
    return values;
}

// The smallest and the largest of some results' values, if any has one.
std::optional<std::pair<double, double>> Span(const std::vector<std::optional<double>>& a,
                                              const std::vector<std::optional<double>>& b,
                                              const std::vector<std::optional<double>>& c = {}) {
    std::optional<std::pair<double, double>> span;
    for (const auto* values : {&a, &b, &c}) {
        for (const std::optional<double>& value : *values) {
            if (value) {
                span = span ? std::make_pair(std::min(span->first, *value),
                                             std::max(span->second, *value))
                            : std::make_pair(*value, *value);
            }
        }
    }
    return span;
}

// Where a curve passes a place across the plot, between the two points either side of it;
// nothing where it has a gap.
std::optional<PlotPoint> CurveAt(const Curve& curve, double x) {
    for (const CurveRun& run : curve.runs) {
        for (std::size_t i = 0; i + 1 < run.points.size(); ++i) {
            const PlotPoint& a = run.points[i];
            const PlotPoint& b = run.points[i + 1];
            if (std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x)) {
                const double share = a.x == b.x ? 0.0 : (x - a.x) / (b.x - a.x);
                return PlotPoint{x, a.y + share * (b.y - a.y)};
            }
        }
        if (run.points.size() == 1 && run.points.front().x == x) {
            return run.points.front();
        }
    }
    return std::nullopt;
}

bool Inside(const Axis& axis, double value) {
    return std::min(axis.low, axis.high) <= value && value <= std::max(axis.low, axis.high);
}

// The markers and the legend of a plot whose curves are drawn: the calculated f, then each
// resonance, each named once in the legend after the curves.
void Mark(Plot& plot, const FrequencyResponse& response, std::optional<double> calculated) {
    for (const Curve& curve : plot.curves) {
        plot.legend.push_back({curve.name, LegendEntry::Kind::Curve, curve.trace});
    }
    if (calculated && Inside(plot.x, *calculated)) {
        plot.markers.push_back({MarkerKind::CalculatedFrequency, Trace::Parallel,
                                AxisPosition(plot.x, *calculated), std::nullopt});
        plot.legend.push_back(
            {"f calcolata", LegendEntry::Kind::CalculatedFrequency, Trace::Parallel});
    }
    bool resonates[2] = {false, false};  // parallel, series
    for (const Resonance& resonance : response.resonances.resonances) {
        if (!Inside(plot.x, resonance.frequency)) {
            continue;
        }
        const Trace trace = TraceOf(resonance.connection);
        const double x = AxisPosition(plot.x, resonance.frequency);
        std::optional<PlotPoint> dot;
        for (const Curve& curve : plot.curves) {
            if (curve.trace == trace) {
                dot = CurveAt(curve, x);
            }
        }
        plot.markers.push_back({MarkerKind::Resonance, trace, x, dot});
        resonates[trace == Trace::Parallel ? 0 : 1] = true;
    }
    // Named once each, in the order of the curves.
    if (resonates[0]) {
        plot.legend.push_back(
            {"risonanza parallelo", LegendEntry::Kind::Resonance, Trace::Parallel});
    }
    if (resonates[1]) {
        plot.legend.push_back({"risonanza serie", LegendEntry::Kind::Resonance, Trace::Series});
    }
}

}  // namespace

Curve CurveOfValues(std::string name, Trace trace, const std::vector<std::optional<double>>& values,
                    const std::vector<double>& pointX, const Axis& y) {
    Curve curve{std::move(name), trace, {}};
    bool inRun = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            curve.runs.push_back({i, {}});
            inRun = true;
        }
        curve.runs.back().points.push_back({pointX[i], AxisPosition(y, *values[i])});
    }
    return curve;
}

std::optional<PlotPoint> CurvePointAt(const Curve& curve, std::size_t index) {
    for (const CurveRun& run : curve.runs) {
        if (run.first <= index && index < run.first + run.points.size()) {
            return run.points[index - run.first];
        }
    }
    return std::nullopt;
}

FrequencyView DescribeFrequencyView(const FrequencyResponse& response,
                                    std::optional<double> calculatedFrequency,
                                    std::string_view decimalMark) {
    const Sweep& sweep = response.sweep;
    const double low = std::min(sweep.start, sweep.end);
    const double high = std::max(sweep.start, sweep.end);
    FrequencyView view;
    const Axis x = FrequencyAxis(low, high, sweep.logarithmic, decimalMark);
    view.pointX.reserve(response.points.size());
    for (std::size_t i = 0; i < response.points.size(); ++i) {
        view.pointX.push_back(AxisPosition(x, PointFrequency(response, i)));
    }

    const auto parallelModulus = Values(response, kParallelModulus, true);
    const auto seriesModulus = Values(response, kSeriesModulus, true);
    const MeasuredLoad* measured = response.measured.get();
    const std::vector<std::optional<double>> measuredModulus =
        measured != nullptr ? MeasuredValues(*measured, true)
                            : std::vector<std::optional<double>>{};
    const auto moduli =
        Span(parallelModulus, seriesModulus, measuredModulus).value_or(std::make_pair(1.0, 10.0));
    view.modulus = {"Modulo del parallelo e della serie in frequenza",
                    x,
                    LogarithmicAxis("|Z| [\u03A9]", moduli.first / kModulusRoom,
                                    moduli.second * kModulusRoom, decimalMark),
                    {},
                    {},
                    {}};
    view.modulus.curves = {
        CurveOfValues("|Zp| parallelo", Trace::Parallel, parallelModulus, view.pointX,
                      view.modulus.y),
        CurveOfValues("|Zs| serie", Trace::Series, seriesModulus, view.pointX, view.modulus.y)};

    // The phases' span is at least -90 to 90 degrees.
    const auto parallelPhase = Values(response, kParallelPhase, false);
    const auto seriesPhase = Values(response, kSeriesPhase, false);
    const std::vector<std::optional<double>> measuredPhase =
        measured != nullptr ? MeasuredValues(*measured, false)
                            : std::vector<std::optional<double>>{};
    auto phases =
        Span(parallelPhase, seriesPhase, measuredPhase).value_or(std::make_pair(-90.0, 90.0));
    phases = {std::min(phases.first, -90.0), std::max(phases.second, 90.0)};
    const double room = (phases.second - phases.first) * kPhaseRoom;
    view.phase = {
        "Fase del parallelo e della serie in frequenza",
        x,
        AngleAxis("fase [\u00B0]", phases.first - room, phases.second + room, decimalMark),
        {},
        {},
        {}};
    view.phase.curves = {
        CurveOfValues("\u03C6p parallelo", Trace::Parallel, parallelPhase, view.pointX,
                      view.phase.y),
        CurveOfValues("\u03C6s serie", Trace::Series, seriesPhase, view.pointX, view.phase.y)};
    // The load itself, as its file holds it.
    if (measured != nullptr) {
        const bool z1 = measured->impedance == Impedance::Z1;
        const Trace trace = z1 ? Trace::Z1 : Trace::Z2;
        view.modulus.curves.push_back(CurveOfValues(z1 ? "|Z1| misurata" : "|Z2| misurata", trace,
                                                    measuredModulus, view.pointX, view.modulus.y));
        view.phase.curves.push_back(CurveOfValues(z1 ? "\u03C61 misurata" : "\u03C62 misurata",
                                                  trace, measuredPhase, view.pointX, view.phase.y));
    }

    Mark(view.modulus, response, calculatedFrequency);
    Mark(view.phase, response, calculatedFrequency);
    if (calculatedFrequency && Inside(x, *calculatedFrequency)) {
        view.calculatedPoint = NearestPoint(view, AxisPosition(x, *calculatedFrequency));
    }
    view.resonances = ResonanceLines(response, decimalMark);
    view.description = DescribeResponse(response, decimalMark);
    return view;
}

std::optional<std::size_t> NearestPoint(const FrequencyView& view, double x) {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < view.pointX.size(); ++i) {
        if (!nearest || std::fabs(view.pointX[i] - x) < std::fabs(view.pointX[*nearest] - x)) {
            nearest = i;
        }
    }
    return nearest;
}

namespace {

// The measured impedance's modulus and phase at a point, as its file holds it; an open circuit
// has the modulus "infinita" and no phase.
std::pair<std::string, std::string> MeasuredModulusAndPhase(const ImpedancePoint& measured,
                                                            std::string_view decimalMark) {
    if (!std::isfinite(measured.resistance) || !std::isfinite(measured.reactance)) {
        return {"infinita", ""};
    }
    return {OhmText(FormatResult(std::hypot(measured.resistance, measured.reactance), decimalMark),
                    decimalMark),
            DegreeText(FormatPhase(std::atan2(measured.reactance, measured.resistance) * 180.0 /
                                       3.14159265358979323846,
                                   decimalMark),
                       decimalMark)};
}

}  // namespace

std::string FrequencyReadout(const FrequencyResponse& response, std::size_t index,
                             std::string_view decimalMark) {
    const CalculationOutcome& point = response.points.at(index);
    std::string text = "f = " + FrequencyText(PointFrequency(response, index), decimalMark) + ": ";
    if (point.message) {
        return text + *point.message;
    }
    const auto part = [&point, decimalMark](const ResultRule& modulus, const ResultRule& phase) {
        return std::string(modulus.symbol) + " = " +
               OhmText(ResultText(point, modulus, decimalMark), decimalMark) + ", " +
               std::string(phase.symbol) + " = " +
               DegreeText(ResultText(point, phase, decimalMark), decimalMark);
    };
    text += part(kParallelModulus, kParallelPhase) + "; " + part(kSeriesModulus, kSeriesPhase);
    // The load itself, as its file holds it at the point.
    if (response.measured) {
        const ImpedancePoint& measured = response.measured->points.at(index);
        const bool z1 = response.measured->impedance == Impedance::Z1;
        text += z1 ? "; |Z1| misurata = " : "; |Z2| misurata = ";
        const auto [modulus, phase] = MeasuredModulusAndPhase(measured, decimalMark);
        text += modulus;
        if (phase.empty()) {
            return text;
        }
        text += z1 ? ", \u03C61 = " : ", \u03C62 = ";
        text += phase;
    }
    return text;
}

}  // namespace morvane

namespace morvane {

ReadoutTable FrequencyReadoutTable(const FrequencyResponse& response, std::size_t index,
                                   std::string_view decimalMark) {
    const CalculationOutcome& point = response.points.at(index);
    ReadoutTable table;
    table.heading = "f = " + FrequencyText(PointFrequency(response, index), decimalMark);
    if (point.message) {
        table.note = *point.message;
        return table;
    }
    table.columns = {"Zp", "Zs"};
    const auto row = [&point, decimalMark](std::string name, const ResultRule& parallel,
                                           const ResultRule& series, bool phase) {
        const auto text = [&point, decimalMark, phase](const ResultRule& rule) {
            return phase ? DegreeText(point.form.*rule.text, decimalMark)
                         : OhmText(point.form.*rule.text, decimalMark);
        };
        return ReadoutRow{std::move(name), {text(parallel), text(series)}};
    };
    table.rows = {row("|Z|", kParallelModulus, kSeriesModulus, false),
                  row("\u03C6", kParallelPhase, kSeriesPhase, true)};
    // The load itself, as its file holds it at the point, in a column of its own.
    if (response.measured) {
        const auto [modulus, phase] =
            MeasuredModulusAndPhase(response.measured->points.at(index), decimalMark);
        table.columns.push_back(response.measured->impedance == Impedance::Z1 ? "Z1 misurata"
                                                                              : "Z2 misurata");
        table.rows[0].values.push_back(modulus);
        table.rows[1].values.push_back(phase);
    }
    return table;
}

}  // namespace morvane
