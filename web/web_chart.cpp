// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_chart.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/csv_writer.h"
#include "calc/entry_boxes.h"
#include "calc/measured_impedance.h"
#include "calc/measured_response.h"
#include "calc/sweep.h"
#include "chart/captions.h"
#include "chart/measured_match_point.h"
#include "chart/smith_view.h"
#include "chart/sweep_table_text.h"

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

val TicksValue(const Axis& axis) {
    val ticks = val::array();
    for (const Tick& tick : axis.ticks) {
        val item = val::object();
        item.set("at", tick.at);
        item.set("label", tick.label);
        ticks.call<void>("push", item);
    }
    val value = val::object();
    value.set("title", axis.title);
    value.set("ticks", ticks);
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
    val markers = val::array();
    for (const Marker& marker : plot.markers) {
        val item = val::object();
        item.set("kind", std::string(MarkerKindName(marker.kind)));
        item.set("trace", std::string(TraceName(marker.trace)));
        item.set("x", marker.x);
        if (marker.dot) {
            item.set("dotX", marker.dot->x);
            item.set("dotY", marker.dot->y);
        }
        markers.call<void>("push", item);
    }
    val legend = val::array();
    for (const LegendEntry& entry : plot.legend) {
        val item = val::object();
        item.set("text", entry.text);
        item.set("kind", std::string(LegendKindName(entry.kind)));
        item.set("trace", std::string(TraceName(entry.trace)));
        legend.call<void>("push", item);
    }
    val value = val::object();
    value.set("name", plot.name);
    value.set("x", TicksValue(plot.x));
    value.set("y", TicksValue(plot.y));
    value.set("curves", curves);
    value.set("markers", markers);
    value.set("legend", legend);
    return value;
}

val LabelValue(const TextLabel& label) {
    val value = val::object();
    value.set("text", label.text);
    value.set("x", label.centre.x);
    value.set("y", label.centre.y);
    value.set("width", label.width);
    value.set("height", label.height);
    return value;
}

val ArcValue(const GridArc& arc) {
    val item = val::object();
    item.set("x", arc.centre.x);
    item.set("y", arc.centre.y);
    item.set("radius", arc.radius);
    item.set("start", arc.startDegrees);
    item.set("span", arc.spanDegrees);
    return item;
}

val ArcsValue(const std::vector<GridArc>& arcs) {
    val array = val::array();
    for (const GridArc& arc : arcs) {
        array.call<void>("push", ArcValue(arc));
    }
    return array;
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

val SolutionValue(const MatchingSolutionView& solution) {
    val parts = val::array();
    for (const SchematicPart& part : solution.parts) {
        val item = val::object();
        item.set("kind", std::string(PartKindName(part.kind)));
        item.set("value", part.value);
        item.set("x", part.at.x);
        item.set("y", part.at.y);
        item.set("labelX", part.label.x);
        item.set("labelY", part.label.y);
        item.set("labelLeftAligned", part.labelLeftAligned);
        parts.call<void>("push", item);
    }
    val value = val::object();
    value.set("title", solution.title);
    value.set("spoken", solution.spoken);
    value.set("description", solution.description);
    value.set("copied", solution.copied);
    value.set("lines", TextArray(solution.lines));
    value.set("parts", parts);
    return value;
}

}  // namespace

void WebChart::Follow(const FormState& calculated) {
    calculated_ = calculated;
    if (calculated.entryMode == EntryMode::ComponentValues && !rangeChosen_) {
        const BoxReading f = ReadBox(calculated, BoxOf("f"));
        range_ = f.problem ? std::nullopt : DefaultRange(f.value);
        from_ = range_ ? EntryText(range_->start) : std::string();
        to_ = range_ ? EntryText(range_->end) : std::string();
        logarithmic_ = true;
    }
    Redraw();
    Redesign();
}

std::string WebChart::Note() const {
    if (!calculated_) {
        return std::string(kNoCalculationNote);
    }
    if (measured_) {
        return {};
    }
    if (calculated_->entryMode == EntryMode::DirectReactances) {
        return std::string(kDirectModeNote);
    }
    if (!range_) {
        return std::string(kNoRangeNote);
    }
    return {};
}

std::string WebChart::RangeFrom() const {
    return measured_ && !measured_->points.empty() ? EntryText(measured_->points.front().frequency)
                                                   : from_;
}

std::string WebChart::RangeTo() const {
    return measured_ && !measured_->points.empty() ? EntryText(measured_->points.back().frequency)
                                                   : to_;
}

bool WebChart::Logarithmic() const {
    return measured_ && !measured_->points.empty() ? measured_->points.front().frequency > 0.0
                                                   : logarithmic_;
}

std::string WebChart::OpenMeasured(int impedance, const std::string& fileName,
                                   const std::string& bytes, bool readable) {
    if (!readable) {
        return UnreadableFileMessage(fileName);
    }
    std::size_t offset = 0;
    MeasuredLoadReading reading = ReadMeasuredLoad(
        impedance == 1 ? Impedance::Z2 : Impedance::Z1, fileName,
        [&bytes, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = bytes.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
    if (reading.problem) {
        return *reading.problem;
    }
    measured_ = std::make_shared<const MeasuredLoad>(std::move(reading.load));
    Redraw();
    Redesign();
    return {};
}

void WebChart::RemoveMeasured() {
    if (measured_) {
        measured_.reset();
        Redraw();
        Redesign();
    }
}

std::string WebChart::Touchstone(int connection) const {
    if (Response() == nullptr) {
        return {};
    }
    return ResponseTouchstone(
        *Response(), connection == 1 ? Connection::Series : Connection::Parallel, reference_);
}

std::string WebChart::ApplyRange(const std::string& from, const std::string& to, bool logarithmic) {
    from_ = from;
    to_ = to;
    logarithmic_ = logarithmic;
    const RangeReading reading = ReadRange(from, to, logarithmic);
    if (reading.problem) {
        return *reading.problem;
    }
    range_ = reading.sweep;
    rangeChosen_ = true;
    Redraw();
    return {};
}

std::string WebChart::ApplyReference(const std::string& text) {
    const BoxReading reading = ReadReferenceImpedance(text);
    if (reading.problem) {
        return *reading.problem;
    }
    reference_ = reading.value;
    referenceText_ = text;
    ++serial_;
    return {};
}

// A new sweep: no point of it is chosen yet.
void WebChart::Redraw() {
    ++serial_;
    response_.reset();
    frequency_.reset();
    chosenPoint_.reset();
}

// Swept when a view first asks: a Calcola with the views closed costs no sweep.
const FrequencyResponse* WebChart::Response() const {
    if (!response_ && Note().empty()) {
        response_ = measured_ ? SweepMeasured(*calculated_, measured_)
                              : SweepFrequency(*calculated_, *range_);
    }
    return response_ ? &*response_ : nullptr;
}

const FrequencyView* WebChart::Frequency() const {
    if (!frequency_ && Response() != nullptr) {
        // The calculated f is marked where Calcola read one; the form's f is not one of a
        // measured file's, and nothing is marked for it.
        const BoxReading f = ReadBox(*calculated_, BoxOf("f"));
        frequency_ = DescribeFrequencyView(
            *Response(), f.problem || measured_ ? std::nullopt : std::optional<double>(f.value),
            calculated_->decimalMark);
    }
    return frequency_ ? &*frequency_ : nullptr;
}

val WebChart::FrequencyViewValue() const {
    if (Frequency() == nullptr) {
        return val::null();
    }
    val value = val::object();
    value.set("modulus", PlotValue(frequency_->modulus));
    value.set("phase", PlotValue(frequency_->phase));
    value.set("points", static_cast<double>(frequency_->pointX.size()));
    value.set("pointX", NumberArray(frequency_->pointX));
    value.set("calculatedPoint", frequency_->calculatedPoint
                                     ? static_cast<double>(*frequency_->calculatedPoint)
                                     : -1.0);
    value.set("resonances", frequency_->resonances);
    value.set("description", frequency_->description);
    return value;
}

SmithView WebChart::Smith(double scale, double fontPixels, double markPixels) const {
    SmithInput input;
    input.calculated = calculated_ ? &*calculated_ : nullptr;
    input.response = Response();
    input.reference = reference_;
    input.referenceText = referenceText_;
    input.fontSize = fontPixels / scale;
    input.markRadius = markPixels / scale;
    input.admittanceGrid = admittanceGrid_;
    input.swrCircles = swrCircles_;
    std::optional<MatchPath> path;
    if (design_ && chosen_ >= 0) {
        path = DescribeMatchPath(
            design_->solutions[matching_.shown[static_cast<std::size_t>(chosen_)]].elements,
            design_->load, reference_);
        input.matchPath = &*path;
    }
    return DescribeSmithView(input);
}

val WebChart::SmithViewValue(double scale, double fontPixels, double markPixels) const {
    const SmithView view = Smith(scale, fontPixels, markPixels);
    val swrCircles = val::array();
    for (const SwrCircle& circle : view.swrCircles) {
        val item = ArcValue(circle.circle);
        item.set("label", LabelValue(circle.label));
        swrCircles.call<void>("push", item);
    }
    std::vector<double> matchPoints;
    for (const Place& point : view.matchPath.points) {
        matchPoints.push_back(point.x);
        matchPoints.push_back(point.y);
    }
    val labels = val::array();
    for (const TextLabel& label : view.gridLabels) {
        labels.call<void>("push", LabelValue(label));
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
    val marks = val::array();
    for (const SmithMark& mark : view.marks) {
        val item = val::object();
        item.set("name", mark.name);
        item.set("trace", std::string(TraceName(mark.trace)));
        item.set("x", mark.at.x);
        item.set("y", mark.at.y);
        item.set("onEdge", mark.onEdge);
        item.set("label", LabelValue(mark.label));
        item.set("value", mark.value);
        item.set("readout", mark.readout);
        marks.call<void>("push", item);
    }
    val value = val::object();
    value.set("radius", view.radius);
    value.set("arcs", ArcsValue(view.arcs));
    value.set("admittanceArcs", ArcsValue(view.admittanceArcs));
    value.set("swrCircles", swrCircles);
    value.set("matchArcs", ArcsValue(view.matchPath.arcs));
    value.set("matchPoints", NumberArray(matchPoints));
    value.set("axis",
              NumberArray({view.axisFrom.x, view.axisFrom.y, view.axisTo.x, view.axisTo.y}));
    value.set("gridLabels", labels);
    value.set("reference", LabelValue(view.reference));
    value.set("paths", paths);
    value.set("marks", marks);
    value.set("notes", TextArray(view.notes));
    value.set("description", calculated_ ? view.description : std::string(kNoCalculationNote));
    return value;
}

int WebChart::NearestPointAt(double x) const {
    if (Frequency() == nullptr) {
        return -1;
    }
    const std::optional<std::size_t> nearest = NearestPoint(*frequency_, x);
    return nearest ? static_cast<int>(*nearest) : -1;
}

val WebChart::SmithHitValue(double x, double y, double distance, double scale, double fontPixels,
                            double markPixels) const {
    const SmithView view = Smith(scale, fontPixels, markPixels);
    const SmithHit hit = SmithHitAt(view, Place{x, y}, distance);
    val value = val::object();
    value.set("mark", hit.mark ? static_cast<int>(*hit.mark) : -1);
    value.set("point", hit.sweepPoint ? static_cast<int>(*hit.sweepPoint) : -1);
    value.set("readout", hit.mark ? view.marks[*hit.mark].readout : std::string());
    return value;
}

std::string WebChart::FrequencyReadoutAt(int index) const {
    if (Response() == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= Response()->points.size()) {
        return {};
    }
    return FrequencyReadout(*Response(), static_cast<std::size_t>(index), calculated_->decimalMark);
}

std::string WebChart::SmithReadoutAt(int index) const {
    if (Response() == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= Response()->points.size()) {
        return {};
    }
    return SmithReadout(*Response(), static_cast<std::size_t>(index), reference_,
                        calculated_->decimalMark);
}

int WebChart::Points() const {
    return Response() != nullptr ? static_cast<int>(Response()->points.size()) : 0;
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
    if (Response() != nullptr) {
        for (const CalculationOutcome& point : Response()->points) {
            if (!text.empty()) {
                text += '\x1e';
            }
            for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
                if (column > 0) {
                    text += '\x1f';
                }
                text += SweepTableCell(point, column, calculated_->decimalMark);
            }
        }
    }
    return text;
}

std::string WebChart::Csv() const {
    if (Response() == nullptr) {
        return {};
    }
    std::string csv = CsvHeader();
    if (measured_) {
        for (const ImpedancePoint& point : measured_->points) {
            AppendCsvRow(csv,
                         RunMeasuredPoint(Response()->given, measured_->impedance, point, "."));
        }
        return csv;
    }
    RunSweep(Response()->given, BoxOf("f"), Response()->sweep, ".",
             [&csv](std::size_t /*index*/, const CalculationOutcome& outcome) {
                 AppendCsvRow(csv, outcome);
             });
    return csv;
}

bool WebChart::TableColumnIsNumber(int column) const {
    return column >= 0 && SweepTableColumnIsNumber(static_cast<std::size_t>(column));
}

val WebChart::Caption(const std::string& view) const {
    CaptionInput input;
    input.calculated = calculated_ ? &*calculated_ : nullptr;
    input.response = Response();
    if (view == "frequency" && Frequency() != nullptr) {
        std::string_view lines = frequency_->resonances;
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            input.more.emplace_back(lines.substr(0, end));
            lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        }
    } else if (view == "smith") {
        input.referenceText = referenceText_;
        input.more = Smith(1.0, 0.05, 0.02).notes;
    }
    return TextArray(ExportCaption(input));
}

// A new Calcola, file or point designs again, with the boxes as last applied, and leaves no
// solution chosen.
void WebChart::Redesign() {
    if (!calculated_) {
        return;
    }
    design_ = DesignFor(matchRequest_);
    matching_ = DescribeMatchingView(*design_, kinds_, calculated_->decimalMark);
    chosen_ = -1;
}

MatchDesign WebChart::DesignFor(const MatchRequest& request) const {
    if (measured_) {
        return DesignMatchAtPoint(*Response(), MatchPoint(), request);
    }
    return DesignMatchFor(*calculated_, request);
}

std::size_t WebChart::MatchPoint() const {
    return MatchPointOf(*measured_, *calculated_, chosenPoint_).index;
}

bool WebChart::ChoosePoint(int index) {
    std::optional<std::size_t> point;
    if (index >= 0 && index < Points()) {
        point = static_cast<std::size_t>(index);
    }
    if (point == chosenPoint_) {
        return false;
    }
    if (!measured_ || !calculated_) {
        chosenPoint_ = point;
        return false;
    }
    const std::size_t designed = MatchPoint();
    chosenPoint_ = point;
    if (MatchPoint() != designed) {
        Redesign();
    }
    // The point named changed, or only whether it was chosen.
    return true;
}

std::string WebChart::ApplyMatching(int load, const std::string& z0, const std::string& x0, bool l,
                                    bool pi, bool t, const std::string& q) {
    MatchRequest request;
    request.load = static_cast<MatchedLoad>(load);
    request.sourceResistance = z0;
    request.sourceReactance = x0;
    if (pi || t) {
        request.loadedQ = q;
    }
    if (calculated_) {
        MatchDesign design = DesignFor(request);
        if (design.outcome == MatchOutcome::Stopped && design.message) {
            return *design.message;
        }
        design_ = std::move(design);
    }
    matchRequest_ = request;
    kinds_ = {l, pi, t};
    if (design_) {
        matching_ = DescribeMatchingView(*design_, kinds_, calculated_->decimalMark);
    }
    chosen_ = -1;
    return {};
}

val WebChart::MatchingViewValue() const {
    val value = val::object();
    value.set("rails", NumberArray({kTopRail, kBottomRail}));
    if (!design_) {
        value.set("note", std::string(kNoCalculationNote));
        return value;
    }
    if (measured_) {
        std::string point;
        for (const std::string& line :
             MeasuredPointLines(*measured_, MatchPointOf(*measured_, *calculated_, chosenPoint_),
                                calculated_->decimalMark)) {
            point += (point.empty() ? "" : "\n") + line;
        }
        value.set("point", point);
    }
    if (matching_.note) {
        value.set("note", *matching_.note);
    }
    value.set("header", TextArray(matching_.header));
    val solutions = val::array();
    for (const MatchingSolutionView& solution : matching_.solutions) {
        solutions.call<void>("push", SolutionValue(solution));
    }
    value.set("solutions", solutions);
    return value;
}

void WebChart::ChooseSolution(int index) {
    chosen_ =
        index >= 0 && static_cast<std::size_t>(index) < matching_.solutions.size() ? index : -1;
}

}  // namespace morvane
