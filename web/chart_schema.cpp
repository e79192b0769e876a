// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The descriptions that cross to the script as they stand in chart/, each an embind
// value_object: every field the script reads is named once, here, beside the member it comes
// from, so that a field misspelt on this side does not build and one misspelt by the script is
// a field the engine has not got.

#include "web/chart_schema.h"

#include <emscripten/bind.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "chart/frequency_view.h"
#include "chart/schematic_shapes.h"
#include "chart/smith_view.h"
#include "chart/swr_view.h"
#include "web/js_values.h"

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
        case Trace::LineEnd:
            return "line-end";
        case Trace::AlongLine:
            return "along-line";
        case Trace::Series:
            return "series";
        case Trace::Match:
            return "match";
        case Trace::MatchE24:
            break;
    }
    return "matchE24";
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

const char* SmithLegendKindName(SmithLegendEntry::Kind kind) {
    switch (kind) {
        case SmithLegendEntry::Kind::Path:
            return "path";
        case SmithLegendEntry::Kind::MeasuredPath:
            return "measuredPath";
        case SmithLegendEntry::Kind::MatchPath:
            return "matchPath";
        case SmithLegendEntry::Kind::LowestFrequency:
            break;
    }
    return "lowestFrequency";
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
        case SchematicPart::Kind::SeriesLine:
            return "seriesLine";
        case SchematicPart::Kind::OpenStub:
            return "openStub";
        case SchematicPart::Kind::ShortStub:
            return "shortStub";
        case SchematicPart::Kind::Load:
            break;
    }
    return "load";
}

constexpr std::array kTraces = {Trace::Z1,      Trace::Z2,        Trace::Parallel, Trace::Series,
                                Trace::LineEnd, Trace::AlongLine, Trace::Match,    Trace::MatchE24};
constexpr std::array kMarkerKinds = {MarkerKind::CalculatedFrequency, MarkerKind::Resonance};
constexpr std::array kLegendKinds = {
    LegendEntry::Kind::Curve, LegendEntry::Kind::CalculatedFrequency, LegendEntry::Kind::Resonance};
constexpr std::array kSmithLegendKinds = {
    SmithLegendEntry::Kind::Path, SmithLegendEntry::Kind::MeasuredPath,
    SmithLegendEntry::Kind::MatchPath, SmithLegendEntry::Kind::LowestFrequency};
constexpr std::array kPartKinds = {
    SchematicPart::Kind::Source,          SchematicPart::Kind::SeriesCoil,
    SchematicPart::Kind::SeriesCapacitor, SchematicPart::Kind::ShuntCoil,
    SchematicPart::Kind::ShuntCapacitor,  SchematicPart::Kind::Load,
    SchematicPart::Kind::SeriesLine,      SchematicPart::Kind::OpenStub,
    SchematicPart::Kind::ShortStub};

// The structure a member belongs to and the member's own type, read off a pointer to it.
template <typename>
struct MemberOf;
template <typename Owner_, typename Field_>
struct MemberOf<Field_ Owner_::*> {
    using Owner = Owner_;
    using Field = Field_;
};
template <auto member>
using OwnerOf = typename MemberOf<decltype(member)>::Owner;
template <auto member>
using FieldOf = typename MemberOf<decltype(member)>::Field;

// A list as a plain array, numbers as a typed one, and taken back from either.
template <auto member>
val ListOf(const OwnerOf<member>& object) {
    if constexpr (std::is_same_v<FieldOf<member>, std::vector<double>>) {
        return NumberArray(object.*member);
    } else {
        return ArrayOf(object.*member);
    }
}
template <auto member>
void TakeList(OwnerOf<member>& object, val list) {
    object.*member = emscripten::vecFromJSArray<typename FieldOf<member>::value_type>(list);
}

// A run of points as one flat typed array x0, y0, x1, y1, …, which the script maps into a
// path without building an object for each point.
template <auto member>
val FlatPoints(const OwnerOf<member>& object) {
    std::vector<double> xy;
    xy.reserve(2 * (object.*member).size());
    for (const auto& point : object.*member) {
        xy.push_back(point.x);
        xy.push_back(point.y);
    }
    return NumberArray(xy);
}
template <auto member>
void TakeFlatPoints(OwnerOf<member>& object, val list) {
    const std::vector<double> xy = emscripten::vecFromJSArray<double>(list);
    (object.*member).clear();
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        (object.*member).push_back({xy[i], xy[i + 1]});
    }
}

// An enumerator by the name the page knows it by, read out and taken back.
template <auto member, auto nameOf, const auto& all>
std::string NameOf(const OwnerOf<member>& object) {
    return nameOf(object.*member);
}
template <auto member, auto nameOf, const auto& all>
void TakeNamed(OwnerOf<member>& object, std::string name) {
    for (const auto each : all) {
        if (name == nameOf(each)) {
            object.*member = each;
        }
    }
}

// A text that may be missing, as undefined when it is.
template <auto member>
val OptionalText(const OwnerOf<member>& object) {
    return object.*member ? val(*(object.*member)) : val::undefined();
}
template <auto member>
void TakeOptionalText(OwnerOf<member>& object, val text) {
    (object.*member).reset();
    if (!text.isUndefined()) {
        object.*member = text.as<std::string>();
    }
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

// The schematic's rails are chart/'s constants: the same for every view, nothing to take back.
val RailsOf(const MatchingShown&) {
    return NumberArray({kTopRail, kBottomRail});
}
void KeepRails(MatchingShown&, val) {}

}  // namespace

}  // namespace morvane

EMSCRIPTEN_BINDINGS(morvane_chart_descriptions) {
    using namespace morvane;
    using emscripten::value_object;

    value_object<Place>("Place").field("x", &Place::x).field("y", &Place::y);
    value_object<Tick>("Tick").field("at", &Tick::at).field("label", &Tick::label);
    value_object<Axis>("Axis")
        .field("title", &Axis::title)
        .field("ticks", &ListOf<&Axis::ticks>, &TakeList<&Axis::ticks>);

    // The frequency plots.
    value_object<CurveRun>("CurveRun")
        .field("first", &CurveRun::first)
        .field("xy", &FlatPoints<&CurveRun::points>, &TakeFlatPoints<&CurveRun::points>);
    value_object<Curve>("Curve")
        .field("name", &Curve::name)
        .field("trace", &NameOf<&Curve::trace, &TraceName, kTraces>,
               &TakeNamed<&Curve::trace, &TraceName, kTraces>)
        .field("runs", &ListOf<&Curve::runs>, &TakeList<&Curve::runs>);
    value_object<Marker>("Marker")
        .field("kind", &NameOf<&Marker::kind, &MarkerKindName, kMarkerKinds>,
               &TakeNamed<&Marker::kind, &MarkerKindName, kMarkerKinds>)
        .field("trace", &NameOf<&Marker::trace, &TraceName, kTraces>,
               &TakeNamed<&Marker::trace, &TraceName, kTraces>)
        .field("x", &Marker::x)
        .field("dot", &MarkerDotOf, &SetMarkerDot);
    value_object<LegendEntry>("LegendEntry")
        .field("text", &LegendEntry::text)
        .field("kind", &NameOf<&LegendEntry::kind, &LegendKindName, kLegendKinds>,
               &TakeNamed<&LegendEntry::kind, &LegendKindName, kLegendKinds>)
        .field("trace", &NameOf<&LegendEntry::trace, &TraceName, kTraces>,
               &TakeNamed<&LegendEntry::trace, &TraceName, kTraces>);
    value_object<Plot>("Plot")
        .field("name", &Plot::name)
        .field("x", &Plot::x)
        .field("y", &Plot::y)
        .field("curves", &ListOf<&Plot::curves>, &TakeList<&Plot::curves>)
        .field("markers", &ListOf<&Plot::markers>, &TakeList<&Plot::markers>)
        .field("legend", &ListOf<&Plot::legend>, &TakeList<&Plot::legend>);
    value_object<SwrView>("SwrView")
        .field("swr", &SwrView::swr)
        .field("returnLoss", &SwrView::returnLoss)
        .field("description", &SwrView::description);
    value_object<FrequencyView>("FrequencyView")
        .field("modulus", &FrequencyView::modulus)
        .field("phase", &FrequencyView::phase)
        .field("pointX", &ListOf<&FrequencyView::pointX>, &TakeList<&FrequencyView::pointX>)
        .field("resonances", &FrequencyView::resonances)
        .field("description", &FrequencyView::description);

    // The readouts.
    value_object<ReadoutRow>("ReadoutRow")
        .field("name", &ReadoutRow::name)
        .field("values", &ListOf<&ReadoutRow::values>, &TakeList<&ReadoutRow::values>);
    value_object<ReadoutTable>("ReadoutTable")
        .field("heading", &ReadoutTable::heading)
        .field("note", &ReadoutTable::note)
        .field("columns", &ListOf<&ReadoutTable::columns>, &TakeList<&ReadoutTable::columns>)
        .field("rows", &ListOf<&ReadoutTable::rows>, &TakeList<&ReadoutTable::rows>);

    // The Smith chart.
    value_object<GridArc>("GridArc")
        .field("centre", &GridArc::centre)
        .field("radius", &GridArc::radius)
        .field("startDegrees", &GridArc::startDegrees)
        .field("spanDegrees", &GridArc::spanDegrees);
    value_object<TextLabel>("TextLabel")
        .field("text", &TextLabel::text)
        .field("centre", &TextLabel::centre)
        .field("width", &TextLabel::width)
        .field("height", &TextLabel::height);
    value_object<SwrCircle>("SwrCircle")
        .field("ratio", &SwrCircle::ratio)
        .field("circle", &SwrCircle::circle)
        .field("label", &SwrCircle::label);
    value_object<SmithMark>("SmithMark")
        .field("name", &SmithMark::name)
        .field("trace", &NameOf<&SmithMark::trace, &TraceName, kTraces>,
               &TakeNamed<&SmithMark::trace, &TraceName, kTraces>)
        .field("at", &SmithMark::at)
        .field("onEdge", &SmithMark::onEdge)
        .field("label", &SmithMark::label)
        .field("value", &SmithMark::value)
        .field("readout", &SmithMark::readout)
        .field("tooltip", &SmithMark::tooltip);
    value_object<SmithRun>("SmithRun")
        .field("first", &SmithRun::first)
        .field("xy", &FlatPoints<&SmithRun::points>, &TakeFlatPoints<&SmithRun::points>);
    value_object<SmithPath>("SmithPath")
        .field("trace", &NameOf<&SmithPath::trace, &TraceName, kTraces>,
               &TakeNamed<&SmithPath::trace, &TraceName, kTraces>)
        .field("runs", &ListOf<&SmithPath::runs>, &TakeList<&SmithPath::runs>)
        .field("name", &SmithPath::name)
        .field("measured", &SmithPath::measured);
    value_object<SmithPathEnd>("SmithPathEnd")
        .field("trace", &NameOf<&SmithPathEnd::trace, &TraceName, kTraces>,
               &TakeNamed<&SmithPathEnd::trace, &TraceName, kTraces>)
        .field("at", &SmithPathEnd::at);
    value_object<SmithLegendEntry>("SmithLegendEntry")
        .field("kind", &NameOf<&SmithLegendEntry::kind, &SmithLegendKindName, kSmithLegendKinds>,
               &TakeNamed<&SmithLegendEntry::kind, &SmithLegendKindName, kSmithLegendKinds>)
        .field("trace", &NameOf<&SmithLegendEntry::trace, &TraceName, kTraces>,
               &TakeNamed<&SmithLegendEntry::trace, &TraceName, kTraces>)
        .field("text", &SmithLegendEntry::text);
    value_object<MatchPath>("MatchPath")
        .field("xy", &FlatPoints<&MatchPath::points>, &TakeFlatPoints<&MatchPath::points>)
        .field("arcs", &ListOf<&MatchPath::arcs>, &TakeList<&MatchPath::arcs>);
    value_object<SmithView>("SmithView")
        .field("radius", &SmithView::radius)
        .field("arcs", &ListOf<&SmithView::arcs>, &TakeList<&SmithView::arcs>)
        .field("axisFrom", &SmithView::axisFrom)
        .field("axisTo", &SmithView::axisTo)
        .field("gridLabels", &ListOf<&SmithView::gridLabels>, &TakeList<&SmithView::gridLabels>)
        .field("reference", &SmithView::reference)
        .field("paths", &ListOf<&SmithView::paths>, &TakeList<&SmithView::paths>)
        .field("marks", &ListOf<&SmithView::marks>, &TakeList<&SmithView::marks>)
        .field("notes", &ListOf<&SmithView::notes>, &TakeList<&SmithView::notes>)
        .field("description", &SmithView::description)
        .field("admittanceArcs", &ListOf<&SmithView::admittanceArcs>,
               &TakeList<&SmithView::admittanceArcs>)
        .field("swrCircles", &ListOf<&SmithView::swrCircles>, &TakeList<&SmithView::swrCircles>)
        .field("matchPath", &SmithView::matchPath)
        .field("pathEnds", &ListOf<&SmithView::pathEnds>, &TakeList<&SmithView::pathEnds>)
        .field("legend", &ListOf<&SmithView::legend>, &TakeList<&SmithView::legend>);

    // The matching view.
    value_object<SchematicPart>("SchematicPart")
        .field("kind", &NameOf<&SchematicPart::kind, &PartKindName, kPartKinds>,
               &TakeNamed<&SchematicPart::kind, &PartKindName, kPartKinds>)
        .field("value", &SchematicPart::value)
        .field("at", &SchematicPart::at)
        .field("label", &SchematicPart::label)
        .field("labelLeftAligned", &SchematicPart::labelLeftAligned);
    value_object<ShapeSegment>("ShapeSegment")
        .field("fromX", &ShapeSegment::fromX)
        .field("fromY", &ShapeSegment::fromY)
        .field("toX", &ShapeSegment::toX)
        .field("toY", &ShapeSegment::toY);
    value_object<CoilLoop>("CoilLoop")
        .field("from", &CoilLoop::from)
        .field("to", &CoilLoop::to)
        .field("radiusAlong", &CoilLoop::radiusAlong)
        .field("radiusAcross", &CoilLoop::radiusAcross);
    value_object<CapacitorPlates>("CapacitorPlates")
        .field("firstPlate", &CapacitorPlates::firstPlate)
        .field("secondPlate", &CapacitorPlates::secondPlate)
        .field("plateHalfHeight", &CapacitorPlates::plateHalfHeight)
        .field("plateStroke", &CapacitorPlates::plateStroke);
    value_object<MatchingSolutionView>("MatchingSolutionView")
        .field("title", &MatchingSolutionView::title)
        .field("parts", &ListOf<&MatchingSolutionView::parts>,
               &TakeList<&MatchingSolutionView::parts>)
        .field("lines", &ListOf<&MatchingSolutionView::lines>,
               &TakeList<&MatchingSolutionView::lines>)
        .field("spoken", &MatchingSolutionView::spoken)
        .field("description", &MatchingSolutionView::description)
        .field("copied", &MatchingSolutionView::copied);
    value_object<MatchingShown>("MatchingShown")
        .field("rails", &RailsOf, &KeepRails)
        .field("point", &OptionalText<&MatchingShown::point>,
               &TakeOptionalText<&MatchingShown::point>)
        .field("note", &OptionalText<&MatchingShown::note>, &TakeOptionalText<&MatchingShown::note>)
        .field("header", &ListOf<&MatchingShown::header>, &TakeList<&MatchingShown::header>)
        .field("solutions", &ListOf<&MatchingShown::solutions>,
               &TakeList<&MatchingShown::solutions>);
}
