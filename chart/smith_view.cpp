// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/smith_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arith/combination.h"
#include "arith/entry.h"
#include "arith/result_format.h"
#include "calc/entry_boxes.h"
#include "calc/result_values.h"
#include "chart/chart_numbers.h"
#include "chart/smith_overlays.h"
#include "chart/trace_clearance.h"

namespace morvane {

namespace {

// The normalised resistances and reactances of the grid, each labelled, held exactly for
// their labels: 0.2, 0.5, 1, 2, 5.
struct GridValue {
    double value;
    long long mantissa;
    int exponent;
};
constexpr GridValue kGridValues[] = {{0.2, 2, -1}, {0.5, 5, -1}, {1, 1, 0}, {2, 2, 0}, {5, 5, 0}};

constexpr double kDegrees = 180.0 / PI_VALUE;

std::complex<double> Reflection(std::complex<double> impedance, double reference) {
    const std::complex<double> z = impedance / reference;
    return (z - 1.0) / (z + 1.0);
}

// Where the arc of a normalised reactance meets the rim.
std::complex<double> RimPoint(double reactance) {
    return Reflection({0.0, reactance}, 1.0);
}

Place Scaled(std::complex<double> reflection, double radius) {
    return {reflection.real() * radius, reflection.imag() * radius};
}

// The arc of constant reactance x > 0 inside the circle: from the open-circuit point, which
// lies straight below its centre (1, 1/x), clockwise to where it meets the rim.
double ReactanceArcSpan(double x) {
    const std::complex<double> rim = RimPoint(x);
    double span = std::atan2(rim.imag() - 1.0 / x, rim.real() - 1.0) * kDegrees + 90.0;
    while (span > 0.0) {
        span -= 360.0;
    }
    return span;
}

// How far a label's box reaches from its centre in direction u (a unit vector).
double Reach(const TextLabel& label, std::complex<double> u) {
    return std::fabs(u.real()) * label.width / 2 + std::fabs(u.imag()) * label.height / 2;
}

struct Shown {
    std::string name;
    Trace trace;
    std::complex<double> impedance;
    std::string value;
};

constexpr const ResultRule& kParallelResistance = ResultShownBy("Label14");
constexpr const ResultRule& kParallelReactance = ResultShownBy("Label17");
constexpr const ResultRule& kSeriesResistance = ResultShownBy("Label37");
constexpr const ResultRule& kSeriesReactance = ResultShownBy("Label34");

// A connection's impedance from the numbers Calcola computed, with its text as Calcola wrote it.
Shown Combined(Connection connection, const CombinationResult& numbers, const std::string& mark) {
    const bool parallel = connection == Connection::Parallel;
    const ResultRule& resistance = parallel ? kParallelResistance : kSeriesResistance;
    const ResultRule& reactance = parallel ? kParallelReactance : kSeriesReactance;
    const double r = resistance.value(numbers);
    const double x = reactance.value(numbers);
    const char* name = parallel ? "Zp" : "Zs";
    return {
        name,
        parallel ? Trace::Parallel : Trace::Series,
        {r, x},
        ImpedanceText(name, ResultText(resistance, r, mark), ResultText(reactance, x, mark), mark)};
}

// Z1 and Z2 as they were calculated with, Zp and Zs as Calcola computed them, if it did.
std::vector<Shown> CalculatedImpedances(const FormState& form,
                                        const std::optional<CombinationResult>& numbers) {
    const std::string& mark = form.decimalMark;
    const double r1 = ReadNumber(form.Text1);
    const double r2 = ReadNumber(form.Text3);
    std::vector<Shown> shown = {
        {"Z1",
         Trace::Z1,
         {r1, form.X1},
         ImpedanceText("Z1", FormatResult(r1, mark), FormatResult(form.X1, mark), mark)},
        {"Z2",
         Trace::Z2,
         {r2, form.X2},
         ImpedanceText("Z2", FormatResult(r2, mark), FormatResult(form.X2, mark), mark)},
    };
    if (numbers) {
        shown.push_back(Combined(Connection::Parallel, *numbers, mark));
        shown.push_back(Combined(Connection::Series, *numbers, mark));
    }
    return shown;
}

// A connection's impedance at one sweep point, as Calcola computed it; nothing where a message
// stopped it.
std::optional<std::complex<double>> PointImpedance(const CalculationOutcome& point,
                                                   Connection connection) {
    if (point.message) {
        return std::nullopt;
    }
    const bool parallel = connection == Connection::Parallel;
    const CombinationResult& numbers = point.values.value();
    return std::complex<double>((parallel ? kParallelResistance : kSeriesResistance).value(numbers),
                                (parallel ? kParallelReactance : kSeriesReactance).value(numbers));
}

// Where an impedance is drawn: its reflection, or for a negative resistance (outside the
// chart) the rim in its direction.
struct Drawn {
    std::complex<double> reflection;
    bool outside;
};
Drawn Draw(std::complex<double> impedance, double reference) {
    std::complex<double> reflection = Reflection(impedance, reference);
    const bool outside = impedance.real() < 0.0;
    if (!std::isfinite(reflection.real()) || !std::isfinite(reflection.imag())) {
        return {1.0, outside};
    }
    // A resistance of zero lies on the rim; rounding may put it a hair beyond.
    if (std::abs(reflection) > 1.0) {
        reflection /= std::abs(reflection);
    }
    return {reflection, outside};
}

void AddGrid(SmithView& view, const SmithInput& input) {
    const double gap = input.fontSize / 4;
    view.reference = MakeLabel("Z0 = " + input.referenceText + " \u03A9", input.fontSize);
    view.reference.centre = {-1.0 + view.reference.width / 2, 1.0 - view.reference.height / 2};
    const std::string& mark = input.calculated ? input.calculated->decimalMark : ".";

    // The reactance labels sit just outside the rim; the circle is as large as lets them all
    // fit in the square below the row of Z0.
    std::vector<std::pair<TextLabel, std::complex<double>>> rimLabels;
    double radius = 1.0 - gap;
    for (const GridValue& grid : kGridValues) {
        for (double x : {grid.value, -grid.value}) {
            TextLabel label =
                MakeLabel((x > 0 ? "+j" : "\u2212j") + TickText(grid.mantissa, grid.exponent, mark),
                          input.fontSize);
            const std::complex<double> u = RimPoint(x);
            const double reach = gap + Reach(label, u);
            if (std::fabs(u.real()) > 0.0) {
                radius = std::min(radius, (1.0 - label.width / 2) / std::fabs(u.real()) - reach);
            }
            if (std::fabs(u.imag()) > 0.0) {
                radius = std::min(
                    radius,
                    (1.0 - view.reference.height - label.height / 2) / std::fabs(u.imag()) - reach);
            }
            rimLabels.emplace_back(std::move(label), u);
        }
    }
    view.radius = radius = std::max(radius, 0.1);

    view.arcs.push_back({{0.0, 0.0}, radius, 0.0, 360.0});
    for (const GridValue& grid : kGridValues) {
        // Constant resistance r: centre r/(1+r) on the axis, radius 1/(1+r).
        view.arcs.push_back(
            {{radius * grid.value / (1 + grid.value), 0.0}, radius / (1 + grid.value), 0, 360});
    }
    for (const GridValue& grid : kGridValues) {
        // Constant reactance x: centre (1, 1/x), radius 1/|x|; -x is its mirror image.
        const double span = ReactanceArcSpan(grid.value);
        view.arcs.push_back({{radius, radius / grid.value}, radius / grid.value, -90.0, span});
        view.arcs.push_back({{radius, -radius / grid.value}, radius / grid.value, 90.0, -span});
    }
    view.axisFrom = {-radius, 0.0};
    view.axisTo = {radius, 0.0};

    // Resistances just above the axis, right of where their circles cross it; "0" at the
    // short circuit, "∞" left of the open one.
    const auto aboveAxis = [&view, gap, &input](std::string text, double left) {
        TextLabel label = MakeLabel(std::move(text), input.fontSize);
        label.centre = {left + label.width / 2, gap + label.height / 2};
        view.gridLabels.push_back(std::move(label));
    };
    aboveAxis("0", -radius + gap);
    for (const GridValue& grid : kGridValues) {
        aboveAxis(TickText(grid.mantissa, grid.exponent, mark),
                  radius * (grid.value - 1) / (grid.value + 1) + gap);
    }
    TextLabel open = MakeLabel("\u221E", input.fontSize);
    aboveAxis(open.text, radius - gap - open.width);
    for (auto& [label, u] : rimLabels) {
        const double distance = radius + gap + Reach(label, u);
        label.centre = {u.real() * distance, u.imag() * distance};
        view.gridLabels.push_back(std::move(label));
    }
}

// Beside a dot, in order: above right, above left, below right, below left, right, left,
// above, below; then the same further out.
std::vector<Place> PlacesBeside(Place at, const TextLabel& label, double markRadius, double gap) {
    std::vector<Place> places;
    for (int ring = 0; ring < 3; ++ring) {
        const double g = markRadius + gap + ring * label.height;
        const double dx = g + label.width / 2;
        const double dy = g / 2 + label.height / 2;
        const double up = g + label.height / 2;
        for (Place offset : {Place{dx, dy}, Place{-dx, dy}, Place{dx, -dy}, Place{-dx, -dy},
                             Place{dx, 0}, Place{-dx, 0}, Place{0, up}, Place{0, -up}}) {
            places.push_back({at.x + offset.x, at.y + offset.y});
        }
    }
    return places;
}

// "Z1 misurata"
std::string MeasuredName(const MeasuredLoad& load) {
    return load.impedance == Impedance::Z1 ? "Z1 misurata" : "Z2 misurata";
}

std::complex<double> MeasuredImpedance(const ImpedancePoint& point) {
    return {point.resistance, point.reactance};
}

// The measured impedance as the form shows it after Calcola at its point.
std::string MeasuredValue(const MeasuredLoad& load, std::size_t index,
                          std::string_view decimalMark) {
    const ImpedancePoint& point = load.points.at(index);
    return ImpedanceText(MeasuredName(load), FormatResult(point.resistance, decimalMark),
                         FormatResult(RoundToSingle(point.reactance), decimalMark), decimalMark);
}

// The impedances marked: those of the Calcola shown, or with a measured impedance, those at
// the chosen point of its file (Zp and Zs where Calcola finished there).
std::vector<Shown> MarkedImpedances(const SmithInput& input) {
    const FrequencyResponse* response = input.response;
    if (response == nullptr || !response->measured ||
        input.measuredPoint >= response->points.size()) {
        return CalculatedImpedances(*input.calculated, input.numbers);
    }
    const MeasuredLoad& load = *response->measured;
    const CalculationOutcome& point = response->points[input.measuredPoint];
    std::vector<Shown> shown =
        CalculatedImpedances(point.form, point.message ? std::nullopt : point.values);
    const bool z1 = load.impedance == Impedance::Z1;
    Shown& measured = shown[z1 ? 0 : 1];
    measured.name = z1 ? "Z1" : "Z2";
    measured.impedance = MeasuredImpedance(load.points[input.measuredPoint]);
    measured.value = MeasuredValue(load, input.measuredPoint, point.form.decimalMark);
    return shown;
}

// The frequency the marked impedances are at: the measured file's point, or the calculated
// f; none with the reactances typed directly.
std::optional<double> MarkedFrequency(const SmithInput& input) {
    const FrequencyResponse* response = input.response;
    if (response != nullptr && response->measured &&
        input.measuredPoint < response->points.size()) {
        return PointFrequency(*response, input.measuredPoint);
    }
    if (input.calculated->entryMode == EntryMode::DirectReactances) {
        return std::nullopt;
    }
    const BoxReading f = ReadBox(*input.calculated, BoxOf("f"));
    return f.problem ? std::nullopt : std::optional<double>(f.value);
}

// "Z1 = 10,000 Ω + j6,2832 Ω" without its name, as ImpedanceText writes it.
std::string ValueOnly(const std::string& value) {
    return value.substr(value.find(" = ") + 3);
}

// Every path and the chosen network's, as the lines a label must keep off.
std::vector<Polyline> TraceLines(const SmithView& view) {
    std::vector<Polyline> lines;
    for (const SmithPath& path : view.paths) {
        for (const SmithRun& run : path.runs) {
            lines.push_back(run.points);
        }
    }
    for (const GridArc& arc : view.matchPath.arcs) {
        lines.push_back(ArcPolyline(arc, 24));
    }
    return lines;
}

void AddMarks(SmithView& view, const SmithInput& input) {
    const std::string& mark = input.calculated->decimalMark;
    const std::optional<double> frequency = MarkedFrequency(input);
    for (Shown& shown : MarkedImpedances(input)) {
        const Drawn drawn = Draw(shown.impedance, input.reference);
        SmithMark smithMark{
            shown.name,
            shown.trace,
            Scaled(drawn.reflection, view.radius),
            drawn.outside,
            MakeLabel(shown.name, input.fontSize),
            shown.value,
            shown.value + ": " + ReflectionText(shown.impedance, input.reference, mark),
            {},
            {}};
        smithMark.table.heading =
            frequency ? shown.name + " a f = " + FrequencyText(*frequency, mark) : shown.name;
        smithMark.table.columns = {shown.name};
        smithMark.table.rows = ReflectionRows(
            {ValueOnly(shown.value)}, {ReflectionOf(shown.impedance, input.reference, mark)});
        smithMark.tooltip = ReadoutTableText(smithMark.table);
        if (drawn.outside) {
            view.notes.push_back(shown.name +
                                 " ha resistenza negativa (|\u0393| > 1): è segnata sul bordo "
                                 "della carta.");
        }
        view.marks.push_back(std::move(smithMark));
    }
    std::vector<Box> taken;
    for (const TextLabel& label : view.gridLabels) {
        taken.push_back(label.Bounds());
    }
    taken.push_back(view.reference.Bounds());
    for (const SmithMark& smithMark : view.marks) {
        const double r = input.markRadius;
        taken.push_back(
            {smithMark.at.x - r, smithMark.at.y - r, smithMark.at.x + r, smithMark.at.y + r});
    }
    const std::vector<Polyline> lines = TraceLines(view);
    for (SmithMark& smithMark : view.marks) {
        smithMark.label.centre = PlaceOffTraces(
            smithMark.label,
            PlacesBeside(smithMark.at, smithMark.label, input.markRadius, input.fontSize / 4),
            taken, lines, {-1.0, -1.0, 1.0, 1.0});
        taken.push_back(smithMark.label.Bounds());
    }
}

void AddPaths(SmithView& view, const SmithInput& input) {
    for (Connection connection : {Connection::Parallel, Connection::Series}) {
        SmithPath path{TraceOf(connection), {}, connection == Connection::Parallel ? "Zp" : "Zs"};
        bool inRun = false;
        bool outside = false;
        for (std::size_t i = 0; i < input.response->points.size(); ++i) {
            const std::optional<std::complex<double>> impedance =
                PointImpedance(input.response->points[i], connection);
            const bool negative = impedance && impedance->real() < 0.0;
            outside = outside || negative;
            if (!impedance || negative) {
                inRun = false;
                continue;
            }
            if (!inRun) {
                path.runs.push_back({i, {}});
                inRun = true;
            }
            path.runs.back().points.push_back(
                Scaled(Draw(*impedance, input.reference).reflection, view.radius));
        }
        if (outside) {
            view.notes.push_back(
                std::string("Dove la resistenza ") +
                (connection == Connection::Parallel ? "del parallelo" : "della serie") +
                " è negativa (|\u0393| > 1) il suo percorso esce dalla carta e non è disegnato.");
        }
        view.paths.push_back(std::move(path));
    }
    if (!input.response->measured) {
        return;
    }
    const MeasuredLoad& load = *input.response->measured;
    SmithPath path{
        load.impedance == Impedance::Z1 ? Trace::Z1 : Trace::Z2, {}, MeasuredName(load), true};
    bool inRun = false;
    bool outside = false;
    for (std::size_t i = 0; i < load.points.size(); ++i) {
        const std::complex<double> impedance = MeasuredImpedance(load.points[i]);
        const bool drawable = impedance.real() >= 0.0 && std::isfinite(impedance.real()) &&
                              std::isfinite(impedance.imag());
        outside = outside || impedance.real() < 0.0;
        if (!drawable) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            path.runs.push_back({i, {}});
            inRun = true;
        }
        path.runs.back().points.push_back(
            Scaled(Draw(impedance, input.reference).reflection, view.radius));
    }
    if (outside) {
        view.notes.push_back("Dove la resistenza di " + path.name +
                             " è negativa (|\u0393| > 1) il suo percorso esce dalla carta e non "
                             "è disegnato.");
    }
    view.paths.push_back(std::move(path));
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : std::string(separator)) + text;
    }
    return joined;
}

// A matching network's path, scaled to the chart.
void AddMatchPath(SmithView& view, const SmithInput& input) {
    if (input.matchPath != nullptr) {
        for (const Place& point : input.matchPath->points) {
            view.matchPath.points.push_back({point.x * view.radius, point.y * view.radius});
        }
        for (const GridArc& arc : input.matchPath->arcs) {
            view.matchPath.arcs.push_back({{arc.centre.x * view.radius, arc.centre.y * view.radius},
                                           arc.radius * view.radius,
                                           arc.startDegrees,
                                           arc.spanDegrees});
        }
    }
}

// The SWR circles, their labels apart from every other label and off the traces.
void AddOverlays(SmithView& view, const SmithInput& input) {
    if (input.swrCircles) {
        std::vector<Box> taken;
        for (const TextLabel& label : view.gridLabels) {
            taken.push_back(label.Bounds());
        }
        taken.push_back(view.reference.Bounds());
        for (const SmithMark& smithMark : view.marks) {
            taken.push_back(smithMark.label.Bounds());
        }
        const double r = input.markRadius;
        for (const SmithMark& smithMark : view.marks) {
            taken.push_back(
                {smithMark.at.x - r, smithMark.at.y - r, smithMark.at.x + r, smithMark.at.y + r});
        }
        view.swrCircles = DescribeSwrCircles(
            view.radius, input.fontSize, std::move(taken),
            input.calculated ? input.calculated->decimalMark : std::string("."), TraceLines(view));
    }
}

// Each path's lowest-frequency end, and the legend that names the paths and that end.
void AddLegend(SmithView& view, const SmithInput& input) {
    const FrequencyResponse& response = *input.response;
    const std::string& mark = input.calculated->decimalMark;
    std::vector<double> endFrequencies;
    for (const SmithPath& path : view.paths) {
        std::optional<std::size_t> lowest;
        for (const SmithRun& run : path.runs) {
            for (std::size_t index = run.first; [[maybe_unused]] const Place& point : run.points) {
                if (!lowest ||
                    PointFrequency(response, index) < PointFrequency(response, *lowest)) {
                    lowest = index;
                }
                ++index;
            }
        }
        if (!lowest) {
            continue;
        }
        view.pathEnds.push_back({path.trace, *SmithPathPointAt(path, *lowest)});
        endFrequencies.push_back(PointFrequency(response, *lowest));
        std::string text = path.name;
        if (path.measured) {
            // The file by its name alone, as above the design.
            const std::string& file = response.measured->fileName;
            text += ", " + file.substr(file.rfind('/') + 1);
        } else {
            text += path.trace == Trace::Parallel ? ", parallelo" : ", serie";
        }
        view.legend.push_back(
            {path.measured ? SmithLegendEntry::Kind::MeasuredPath : SmithLegendEntry::Kind::Path,
             path.trace, std::move(text)});
    }
    if (!view.matchPath.arcs.empty()) {
        view.legend.push_back({SmithLegendEntry::Kind::MatchPath, Trace::Z1,
                               "rete scelta, dal carico alla sorgente"});
    }
    if (!endFrequencies.empty()) {
        // One frequency where every path starts at it; else each its own, unnamed.
        const bool same = std::all_of(endFrequencies.begin(), endFrequencies.end(),
                                      [&](double f) { return f == endFrequencies.front(); });
        view.legend.push_back({SmithLegendEntry::Kind::LowestFrequency, Trace::Z1,
                               same ? "inizio, a f = " + FrequencyText(endFrequencies.front(), mark)
                                    : std::string("inizio, alla frequenza più bassa")});
    }
}

}  // namespace

std::optional<Place> SmithPathPointAt(const SmithPath& path, std::size_t index) {
    for (const SmithRun& run : path.runs) {
        if (run.first <= index && index < run.first + run.points.size()) {
            return run.points[index - run.first];
        }
    }
    return std::nullopt;
}

SmithView DescribeSmithView(const SmithInput& input) {
    SmithView view;
    AddGrid(view, input);
    if (input.admittanceGrid) {
        view.admittanceArcs = AdmittanceGrid(view.arcs);
    }
    AddMatchPath(view, input);
    if (input.calculated == nullptr) {
        AddOverlays(view, input);
        return view;
    }
    // The paths first, so that the labels keep off them; the marks' notes before theirs.
    if (input.response != nullptr) {
        AddPaths(view, input);
    }
    std::vector<std::string> pathNotes = std::exchange(view.notes, {});
    AddMarks(view, input);
    view.notes.insert(view.notes.end(), pathNotes.begin(), pathNotes.end());
    AddOverlays(view, input);
    if (input.response != nullptr) {
        AddLegend(view, input);
    }
    std::vector<std::string> values;
    for (const SmithMark& smithMark : view.marks) {
        values.push_back(smithMark.value);
    }
    // Appended piece by piece, as GCC 12 at -O3 wants.
    view.description = "Z0 = ";
    view.description += input.referenceText;
    view.description += " \u03A9. ";
    view.description += Joined(values, "; ");
    view.description += '.';
    if (!view.notes.empty()) {
        view.description += ' ';
        view.description += Joined(view.notes, " ");
    }
    return view;
}

std::string ReflectionText(std::complex<double> impedance, double reference,
                           std::string_view decimalMark) {
    const ReflectionValues values = ReflectionOf(impedance, reference, decimalMark);
    std::string text = "|\u0393| = " + values.modulus;
    if (values.angle == kUndefined) {
        return text + ", ROS non definito";
    }
    text += ", \u2220\u0393 = " + values.angle + ", ";
    text += values.ratio == kUndefined ? "ROS non definito" : "ROS = " + values.ratio;
    return text + ", perdita di ritorno = " + values.returnLoss;
}

std::string SmithReadout(const FrequencyResponse& response, std::size_t index, double reference,
                         std::string_view decimalMark) {
    const CalculationOutcome& point = response.points.at(index);
    const std::string f = "f = " + FrequencyText(PointFrequency(response, index), decimalMark);
    if (point.message) {
        return f + ": " + *point.message;
    }
    std::string text = f + ".";
    for (Connection connection : {Connection::Parallel, Connection::Series}) {
        const bool parallel = connection == Connection::Parallel;
        const std::string r =
            ResultText(point, parallel ? kParallelResistance : kSeriesResistance, decimalMark);
        const std::string x =
            ResultText(point, parallel ? kParallelReactance : kSeriesReactance, decimalMark);
        const std::optional<std::complex<double>> impedance = PointImpedance(point, connection);
        text += ' ';
        text += ImpedanceText(parallel ? "Zp" : "Zs", r, x, decimalMark);
        if (impedance) {
            text += ": ";
            text += ReflectionText(*impedance, reference, decimalMark);
        }
        text += '.';
    }
    if (response.measured) {
        text += ' ';
        text += MeasuredValue(*response.measured, index, decimalMark);
        text += ": ";
        text += ReflectionText(MeasuredImpedance(response.measured->points.at(index)), reference,
                               decimalMark);
        text += '.';
    }
    return text;
}

ReadoutTable SmithReadoutTable(const FrequencyResponse& response, std::size_t index,
                               double reference, std::string_view decimalMark) {
    const CalculationOutcome& point = response.points.at(index);
    ReadoutTable table;
    table.heading = "f = " + FrequencyText(PointFrequency(response, index), decimalMark);
    if (point.message) {
        table.note = *point.message;
        return table;
    }
    std::vector<std::string> impedances;
    std::vector<ReflectionValues> reflections;
    const std::string undefined(kUndefined);
    for (Connection connection : {Connection::Parallel, Connection::Series}) {
        const bool parallel = connection == Connection::Parallel;
        table.columns.emplace_back(parallel ? "Zp" : "Zs");
        const std::string r =
            ResultText(point, parallel ? kParallelResistance : kSeriesResistance, decimalMark);
        const std::string x =
            ResultText(point, parallel ? kParallelReactance : kSeriesReactance, decimalMark);
        impedances.push_back(ValueOnly(ImpedanceText("", r, x, decimalMark)));
        const std::optional<std::complex<double>> impedance = PointImpedance(point, connection);
        reflections.push_back(impedance
                                  ? ReflectionOf(*impedance, reference, decimalMark)
                                  : ReflectionValues{undefined, undefined, undefined, undefined});
    }
    if (response.measured) {
        table.columns.push_back(MeasuredName(*response.measured));
        impedances.push_back(ValueOnly(MeasuredValue(*response.measured, index, decimalMark)));
        reflections.push_back(ReflectionOf(MeasuredImpedance(response.measured->points.at(index)),
                                           reference, decimalMark));
    }
    table.rows = ReflectionRows(impedances, reflections);
    return table;
}

SmithHit SmithHitAt(const SmithView& view, Place place, double distance) {
    const auto away = [place](Place at) { return std::hypot(at.x - place.x, at.y - place.y); };
    SmithHit hit;
    double best = distance;
    for (std::size_t i = 0; i < view.marks.size(); ++i) {
        if (away(view.marks[i].at) <= best) {
            best = away(view.marks[i].at);
            hit.mark = i;
        }
    }
    if (hit.mark) {
        return hit;
    }
    for (const SmithPath& path : view.paths) {
        for (const SmithRun& run : path.runs) {
            for (std::size_t k = 0; k < run.points.size(); ++k) {
                if (away(run.points[k]) <= best) {
                    best = away(run.points[k]);
                    hit.sweepPoint = run.first + k;
                }
            }
        }
    }
    return hit;
}

}  // namespace morvane
