// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_chart.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/measured_response.h"
#include "calc/touchstone_reader.h"
#include "chart/sweep_table_text.h"
#include "session/chart_controls.h"
#include "session/chart_texts.h"

namespace morvane {

namespace {

using emscripten::val;

// The class the page's styles colour a trace by, as the window's TraceColour.
const char* TraceName(Trace trace) {
    switch (trace) {
        case Trace::Z1:
            return "z1";
        case Trace::Z2:
            return "z2";
        case Trace::Parallel:
            return "parallel";
        case Trace::Series:
            break;
    }
    return "series";
}

// Numbers as one flat typed array, copied out of the engine's memory in one go.
val NumberArray(const std::vector<double>& numbers) {
    return val::global("Float64Array")
        .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

val TextArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) {
        array.call<void>("push", text);
    }
    return array;
}

// A list of descriptions that embind knows (value_objects) as a plain array.
template <typename Item>
val ArrayOf(const std::vector<Item>& items) {
    val array = val::array();
    for (const Item& item : items) {
        array.call<void>("push", item);
    }
    return array;
}

val TicksValue(const Axis& axis) {
    val value = val::object();
    value.set("title", axis.title);
    value.set("ticks", ArrayOf(axis.ticks));
    return value;
}

const char* MarkerKindName(MarkerKind kind) {
    return kind == MarkerKind::CalculatedFrequency ? "calculated" : "resonance";
}

const char* LegendKindName(LegendEntry::Kind kind) {
    switch (kind) {
        case LegendEntry::Kind::Curve:
            return "curve";
        case LegendEntry::Kind::CalculatedFrequency:
            return "calculated";
        case LegendEntry::Kind::Resonance:
            break;
    }
    return "resonance";
}

val PlotValue(const Plot& plot) {
    val curves = val::array();
    for (const Curve& curve : plot.curves) {
        val runs = val::array();
        for (const CurveRun& run : curve.runs) {
            std::vector<double> xy;
            xy.reserve(2 * run.points.size());
            for (const PlotPoint& point : run.points) {
                xy.push_back(point.x);
                xy.push_back(point.y);
            }
            val item = val::object();
            item.set("first", static_cast<double>(run.first));
            item.set("xy", NumberArray(xy));
            runs.call<void>("push", item);
        }
        val item = val::object();
        item.set("name", curve.name);
        item.set("trace", std::string(TraceName(curve.trace)));
        item.set("runs", runs);
        curves.call<void>("push", item);
    }
    val value = val::object();
    value.set("name", plot.name);
    value.set("x", TicksValue(plot.x));
    value.set("y", TicksValue(plot.y));
    value.set("curves", curves);
    value.set("markers", ArrayOf(plot.markers));
    value.set("legend", ArrayOf(plot.legend));
    return value;
}

const char* PartKindName(SchematicPart::Kind kind) {
    switch (kind) {
        case SchematicPart::Kind::Source:
            return "source";
        case SchematicPart::Kind::SeriesCoil:
            return "seriesCoil";
        case SchematicPart::Kind::SeriesCapacitor:
            return "seriesCapacitor";
        case SchematicPart::Kind::ShuntCoil:
            return "shuntCoil";
        case SchematicPart::Kind::ShuntCapacitor:
            return "shuntCapacitor";
        case SchematicPart::Kind::Load:
            break;
    }
    return "load";
}

// The names of the enumerators the page knows them by, read out and taken back.
template <typename Enum, std::size_t N>
void TakeName(Enum& into, const std::string& name, const std::array<Enum, N>& all,
              const char* (*nameOf)(Enum)) {
    for (const Enum each : all) {
        if (name == nameOf(each)) {
            into = each;
        }
    }
}

constexpr std::array kTraces = {Trace::Z1, Trace::Z2, Trace::Parallel, Trace::Series};
constexpr std::array kMarkerKinds = {MarkerKind::CalculatedFrequency, MarkerKind::Resonance};
constexpr std::array kLegendKinds = {
    LegendEntry::Kind::Curve, LegendEntry::Kind::CalculatedFrequency, LegendEntry::Kind::Resonance};

std::string MarkerKindOf(const Marker& marker) {
    return MarkerKindName(marker.kind);
}
void SetMarkerKind(Marker& marker, std::string name) {
    TakeName(marker.kind, name, kMarkerKinds, &MarkerKindName);
}
std::string MarkerTraceOf(const Marker& marker) {
    return TraceName(marker.trace);
}
void SetMarkerTrace(Marker& marker, std::string name) {
    TakeName(marker.trace, name, kTraces, &TraceName);
}
// A resonance's dot where it has one, or undefined.
val MarkerDotOf(const Marker& marker) {
    return marker.dot ? val(Place{marker.dot->x, marker.dot->y}) : val::undefined();
}
void SetMarkerDot(Marker& marker, val dot) {
    marker.dot.reset();
    if (!dot.isUndefined()) {
        marker.dot = PlotPoint{dot["x"].as<double>(), dot["y"].as<double>()};
    }
}
std::string LegendKindOf(const LegendEntry& entry) {
    return LegendKindName(entry.kind);
}
void SetLegendKind(LegendEntry& entry, std::string name) {
    TakeName(entry.kind, name, kLegendKinds, &LegendKindName);
}
std::string LegendTraceOf(const LegendEntry& entry) {
    return TraceName(entry.trace);
}
void SetLegendTrace(LegendEntry& entry, std::string name) {
    TakeName(entry.trace, name, kTraces, &TraceName);
}

// The trace of a mark by the name the page colours it by, both ways.
std::string MarkTraceOf(const SmithMark& mark) {
    return TraceName(mark.trace);
}

void SetMarkTrace(SmithMark& mark, std::string name) {
    TakeName(mark.trace, name, kTraces, &TraceName);
}

// The kind of a schematic's part by the name the page draws it by, both ways.
std::string PartKindOf(const SchematicPart& part) {
    return PartKindName(part.kind);
}

void SetPartKind(SchematicPart& part, std::string name) {
    for (const SchematicPart::Kind kind :
         {SchematicPart::Kind::Source, SchematicPart::Kind::SeriesCoil,
          SchematicPart::Kind::SeriesCapacitor, SchematicPart::Kind::ShuntCoil,
          SchematicPart::Kind::ShuntCapacitor, SchematicPart::Kind::Load}) {
        if (name == PartKindName(kind)) {
            part.kind = kind;
        }
    }
}

val SolutionValue(const MatchingSolutionView& solution) {
    val value = val::object();
    value.set("title", solution.title);
    value.set("spoken", solution.spoken);
    value.set("description", solution.description);
    value.set("copied", solution.copied);
    value.set("lines", TextArray(solution.lines));
    value.set("parts", ArrayOf(solution.parts));
    return value;
}

}  // namespace

std::string WebChart::Note() const {
    return session_.Note().value_or(std::string());
}

std::string WebChart::OpenMeasured(int impedance, const std::string& fileName,
                                   const std::string& bytes, bool readable) {
    MeasuredLoadReading reading;
    if (!readable) {
        reading.problem = UnreadableFileMessage(fileName);
    } else {
        std::size_t offset = 0;
        reading = ReadMeasuredLoad(
            impedance == 1 ? Impedance::Z2 : Impedance::Z1, fileName,
            [&bytes, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
                const std::size_t n = bytes.copy(buffer, capacity, offset);
                offset += n;
                return n;
            });
    }
    return session_.OpenMeasured(std::move(reading), form_).value_or(std::string());
}

std::string WebChart::Touchstone(int connection) const {
    return session_.Touchstone(connection == 1 ? Connection::Series : Connection::Parallel);
}

std::string WebChart::ApplyRange(const std::string& from, const std::string& to, bool logarithmic) {
    return session_.ApplyRange(from, to, logarithmic).value_or(std::string());
}

std::string WebChart::ApplyReference(const std::string& text) {
    return session_.ApplyReference(text).value_or(std::string());
}

val WebChart::FrequencyViewValue() const {
    const FrequencyView* frequency = session_.Frequency();
    if (frequency == nullptr) {
        return val::null();
    }
    val value = val::object();
    value.set("modulus", PlotValue(frequency->modulus));
    value.set("phase", PlotValue(frequency->phase));
    value.set("points", static_cast<double>(frequency->pointX.size()));
    value.set("pointX", NumberArray(frequency->pointX));
    value.set("resonances", frequency->resonances);
    value.set("description", frequency->description);
    return value;
}

val WebChart::SmithViewValue(double scale, double fontPixels, double markPixels) {
    smith_ = session_.Smith(fontPixels / scale, markPixels / scale);
    const SmithView& view = *smith_;
    val swrCircles = val::array();
    for (const SwrCircle& circle : view.swrCircles) {
        val item(circle.circle);
        item.set("label", circle.label);
        swrCircles.call<void>("push", item);
    }
    std::vector<double> matchPoints;
    for (const Place& point : view.matchPath.points) {
        matchPoints.push_back(point.x);
        matchPoints.push_back(point.y);
    }
    val labels = val::array();
    for (const TextLabel& label : view.gridLabels) {
        labels.call<void>("push", label);
    }
    val paths = val::array();
    for (const SmithPath& path : view.paths) {
        val runs = val::array();
        for (const SmithRun& run : path.runs) {
            std::vector<double> xy;
            xy.reserve(2 * run.points.size());
            for (const Place& point : run.points) {
                xy.push_back(point.x);
                xy.push_back(point.y);
            }
            val item = val::object();
            item.set("first", static_cast<double>(run.first));
            item.set("xy", NumberArray(xy));
            runs.call<void>("push", item);
        }
        val item = val::object();
        item.set("trace", std::string(TraceName(path.trace)));
        item.set("runs", runs);
        paths.call<void>("push", item);
    }
    val value = val::object();
    value.set("radius", view.radius);
    value.set("arcs", ArrayOf(view.arcs));
    value.set("admittanceArcs", ArrayOf(view.admittanceArcs));
    value.set("swrCircles", swrCircles);
    value.set("matchArcs", ArrayOf(view.matchPath.arcs));
    value.set("matchPoints", NumberArray(matchPoints));
    value.set("axis",
              NumberArray({view.axisFrom.x, view.axisFrom.y, view.axisTo.x, view.axisTo.y}));
    value.set("gridLabels", labels);
    value.set("reference", view.reference);
    value.set("paths", paths);
    value.set("marks", ArrayOf(view.marks));
    value.set("notes", TextArray(view.notes));
    value.set("description", session_.SmithDescription(&view));
    return value;
}

void WebChart::PointAtSmith(double x, double y, double distance) {
    if (smith_) {
        session_.PointAtSmith(*smith_, Place{x, y}, distance);
    }
}

bool WebChart::StepPoint(const std::string& key) {
    static constexpr std::pair<std::string_view, PointStep> kKeys[] = {
        {"ArrowRight", PointStep::Next}, {"ArrowLeft", PointStep::Previous},
        {"PageUp", PointStep::PageUp},   {"PageDown", PointStep::PageDown},
        {"Home", PointStep::First},      {"End", PointStep::Last},
    };
    for (const auto& [name, step] : kKeys) {
        if (key == name) {
            session_.StepPoint(step);
            return true;
        }
    }
    return false;
}

int WebChart::ChosenPoint() const {
    const std::optional<std::size_t> chosen = session_.ChosenPoint();
    return chosen ? static_cast<int>(*chosen) : -1;
}

std::string WebChart::SmithDescription() const {
    return session_.SmithDescription(smith_ ? &*smith_ : nullptr);
}

int WebChart::Points() const {
    return session_.Response() != nullptr ? static_cast<int>(session_.Response()->points.size())
                                          : 0;
}

val WebChart::TableHeader() const {
    std::vector<std::string> header;
    for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
        header.push_back(SweepTableHeader(column));
    }
    return TextArray(header);
}

std::string WebChart::TableText() const {
    std::string text;
    if (session_.Response() != nullptr) {
        const std::string mark = session_.DecimalMark();
        for (const CalculationOutcome& point : session_.Response()->points) {
            if (!text.empty()) {
                text += '\x1e';
            }
            for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
                if (column > 0) {
                    text += '\x1f';
                }
                text += SweepTableCell(point, column, mark);
            }
        }
    }
    return text;
}

bool WebChart::TableColumnIsNumber(int column) const {
    return column >= 0 && SweepTableColumnIsNumber(static_cast<std::size_t>(column));
}

val WebChart::Caption(const std::string& view) const {
    ChartTab tab = ChartTab::Matching;
    if (view == "frequency") {
        tab = ChartTab::Frequency;
    } else if (view == "smith") {
        tab = ChartTab::Smith;
    } else if (view == "table") {
        tab = ChartTab::Table;
    }
    return TextArray(session_.Caption(tab));
}

std::string WebChart::ApplyMatching(int load, const std::string& z0, const std::string& x0, bool l,
                                    bool pi, bool t, const std::string& q, const std::string& f) {
    return session_.ApplyMatching({static_cast<MatchedLoad>(load), z0, x0, l, pi, t, q, f})
        .value_or(std::string());
}

val WebChart::MatchingViewValue() const {
    const MatchingView& matching = session_.Matching();
    val value = val::object();
    value.set("rails", NumberArray({kTopRail, kBottomRail}));
    const std::vector<std::string> point = session_.MatchingPointLines();
    if (!point.empty()) {
        std::string joined;
        for (const std::string& line : point) {
            joined += (joined.empty() ? "" : "\n") + line;
        }
        value.set("point", joined);
    }
    if (matching.note) {
        value.set("note", *matching.note);
    }
    value.set("header", TextArray(matching.header));
    val solutions = val::array();
    for (const MatchingSolutionView& solution : matching.solutions) {
        solutions.call<void>("push", SolutionValue(solution));
    }
    value.set("solutions", solutions);
    return value;
}

void WebChart::ChooseSolution(int index) {
    session_.ChooseSolution(index < 0 ? std::nullopt
                                      : std::make_optional(static_cast<std::size_t>(index)));
}

val WebChart::Controls() {
    val controls = val::object();
    for (const ChartControl& control : kChartControls) {
        std::string caption(control.caption);
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        val item = val::object();
        item.set("caption", caption);
        item.set("spoken", std::string(control.spoken));
        item.set("unit", std::string(control.unit));
        item.set("initial", std::string(control.initial));
        item.set("checked", control.checked);
        controls.set(std::string(control.id), item);
    }
    return controls;
}

val WebChart::Texts() {
    val texts = val::object();
    val tabs = val::array();
    for (std::string_view caption : kChartTabCaptions) {
        tabs.call<void>("push", std::string(caption));
    }
    val loads = val::array();
    for (std::string_view caption : kMatchedLoadCaptions) {
        loads.call<void>("push", std::string(caption));
    }
    texts.set("tabs", tabs);
    texts.set("loads", loads);
    texts.set("networks", std::string(kNetworksCaption));
    texts.set("solutionCopied", std::string(kSolutionCopiedNotice));
    texts.set("dataName", std::string(kSaveDataName));
    texts.set("touchstoneName", std::string(kSaveTouchstoneName));
    return texts;
}

int WebChart::ChosenSolution() const {
    const std::optional<std::size_t> chosen = session_.ChosenSolution();
    return chosen ? static_cast<int>(*chosen) : -1;
}

}  // namespace morvane

// The descriptions that cross to the script as they stand in chart/: each field named once, here,
// so that a field the script reads under another name is a field the engine has not got.
EMSCRIPTEN_BINDINGS(morvane_chart_descriptions) {
    emscripten::value_object<morvane::Place>("Place")
        .field("x", &morvane::Place::x)
        .field("y", &morvane::Place::y);
    emscripten::value_object<morvane::Tick>("Tick")
        .field("at", &morvane::Tick::at)
        .field("label", &morvane::Tick::label);
    emscripten::value_object<morvane::Marker>("Marker")
        .field("kind", &morvane::MarkerKindOf, &morvane::SetMarkerKind)
        .field("trace", &morvane::MarkerTraceOf, &morvane::SetMarkerTrace)
        .field("x", &morvane::Marker::x)
        .field("dot", &morvane::MarkerDotOf, &morvane::SetMarkerDot);
    emscripten::value_object<morvane::LegendEntry>("LegendEntry")
        .field("text", &morvane::LegendEntry::text)
        .field("kind", &morvane::LegendKindOf, &morvane::SetLegendKind)
        .field("trace", &morvane::LegendTraceOf, &morvane::SetLegendTrace);
    emscripten::value_object<morvane::GridArc>("GridArc")
        .field("centre", &morvane::GridArc::centre)
        .field("radius", &morvane::GridArc::radius)
        .field("startDegrees", &morvane::GridArc::startDegrees)
        .field("spanDegrees", &morvane::GridArc::spanDegrees);
    emscripten::value_object<morvane::TextLabel>("TextLabel")
        .field("text", &morvane::TextLabel::text)
        .field("centre", &morvane::TextLabel::centre)
        .field("width", &morvane::TextLabel::width)
        .field("height", &morvane::TextLabel::height);
    emscripten::value_object<morvane::SmithMark>("SmithMark")
        .field("name", &morvane::SmithMark::name)
        .field("trace", &morvane::MarkTraceOf, &morvane::SetMarkTrace)
        .field("at", &morvane::SmithMark::at)
        .field("onEdge", &morvane::SmithMark::onEdge)
        .field("label", &morvane::SmithMark::label)
        .field("value", &morvane::SmithMark::value)
        .field("readout", &morvane::SmithMark::readout);
    emscripten::value_object<morvane::SchematicPart>("SchematicPart")
        .field("kind", &morvane::PartKindOf, &morvane::SetPartKind)
        .field("value", &morvane::SchematicPart::value)
        .field("at", &morvane::SchematicPart::at)
        .field("label", &morvane::SchematicPart::label)
        .field("labelLeftAligned", &morvane::SchematicPart::labelLeftAligned);
}
