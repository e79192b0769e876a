// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as text, every description of the chart window's views for each form read from
// standard input: the frequency plots with their axes, curves, markers and readouts, the
// Smith chart with its grid, marks, labels and circles, the matching view with its
// schematics, and the exported captions, every number with all its digits. Two builds that
// print the same bytes for a set of forms describe the same views of them; the mutation
// tool compares a fault's build with the unmutated one through it.
//
// A line of input is one form, in words parted by spaces: the quantities as morvane-calc names
// them (f=1 R1=10 L1=1 ...), and optionally mark=, (the decimal comma), from=FROM to=TO and
// log (the range of the plots; the default range of f without them), z0=TEXT (the Smith
// chart's reference, and the matching source's resistance), x0=TEXT, q=TEXT and
// load=parallelo|serie|Z1|Z2 (what the matching view adapts).
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/frequency_response.h"
#include "calc/given_quantities.h"
#include "calc/match_design.h"
#include "chart/captions.h"
#include "chart/frequency_view.h"
#include "chart/matching_view.h"
#include "chart/smith_view.h"

namespace morvane {
namespace {

// Turns each input line into a calculated form, has the chart code describe its views and writes
// every field of them as labelled text. DescribeForm leads: it parses the words, runs the
// calculation, sweeps the frequency where there is a range, then hands each description to the
// Print function for its type. Those functions only flatten data, and their output goes through
// Print, with plot, Smith and matching coordinates through Number. Later steps depend on earlier
// ones: a stopped calculation leaves no sweep and no matching view, and an unreadable reference
// leaves no Smith view.
std::string Number(double value) {
    // The longest text has 24 characters (sign, 17 digits, point, and an exponent such as e-308),
    // so 40 leave room for it and the terminator.
    char text[40];
    // 17 significant digits tell any two different doubles apart, so a change in the last bit
    // shows in the output.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string PlaceText(const Place& place) {
    return "(" + Number(place.x) + ", " + Number(place.y) + ")";
}

// A text may hold line breaks of its own, as the resonances do with one line for each; the lines
// after the first then carry no label.
void Print(const std::string& what, const std::string& text) {
    std::cout << what << ": " << text << "\n";
}

void PrintAxis(const std::string& what, const Axis& axis) {
    Print(what, axis.title + " " + Number(axis.low) + " " + Number(axis.high) +
                    (axis.logarithmic ? " log" : " lin"));
    // Ticks with an empty label are printed too, by their position alone.
    for (const Tick& tick : axis.ticks) {
        Print(what + " tick", Number(tick.at) + " " + tick.label);
    }
}

void PrintLabel(const std::string& what, const TextLabel& label) {
    Print(what, label.text + " at " + PlaceText(label.centre) + " " + Number(label.width) + " x " +
                    Number(label.height));
}

void PrintArc(const std::string& what, const GridArc& arc) {
    Print(what, PlaceText(arc.centre) + " r " + Number(arc.radius) + " from " +
                    Number(arc.startDegrees) + " by " + Number(arc.spanDegrees));
}

void PrintPlot(const std::string& what, const Plot& plot) {
    Print(what, plot.name);
    PrintAxis(what + " x", plot.x);
    PrintAxis(what + " y", plot.y);
    for (const Curve& curve : plot.curves) {
        // Enumerators are printed as their numbers: renaming one leaves the output alone,
        // reordering them changes it.
        Print(what + " curve", curve.name + " trace " + std::to_string(int(curve.trace)));
        for (const CurveRun& run : curve.runs) {
            // The index of the run's first point in the response makes gaps visible: 500 points
            // from 0 followed by a run from 501 mean that point 500 is missing.
            std::string points = "from " + std::to_string(run.first) + ":";
            for (const PlotPoint& point : run.points) {
                points += " " + Number(point.x) + "," + Number(point.y);
            }
            Print(what + " run", points);
        }
    }
    for (const Marker& marker : plot.markers) {
        // A marker without a dot says so, which keeps it apart from one whose dot lies at 0,0.
        Print(what + " marker",
              std::to_string(int(marker.kind)) + " trace " + std::to_string(int(marker.trace)) +
                  " x " + Number(marker.x) +
                  (marker.dot ? " dot " + Number(marker.dot->x) + "," + Number(marker.dot->y)
                              : std::string(" no dot")));
    }
    for (const LegendEntry& entry : plot.legend) {
        Print(what + " legend", entry.text + " " + std::to_string(int(entry.kind)) + " " +
                                    std::to_string(int(entry.trace)));
    }
}

// Besides the view's own data, this samples the functions that answer the pointer or the keyboard:
// the readout at a few points and the nearest point at a few places.
void PrintFrequencyView(const FrequencyResponse& response, const FrequencyView& view,
                        const std::string& mark) {
    PrintPlot("modulus", view.modulus);
    PrintPlot("phase", view.phase);
    std::string xs;
    for (double x : view.pointX) {
        xs += " " + Number(x);
    }
    Print("point x", xs);
    Print("calculated point",
          view.calculatedPoint ? std::to_string(*view.calculatedPoint) : std::string("none"));
    Print("resonances", view.resonances);
    Print("description", view.description);
    const std::size_t count = response.points.size();
    // For 1001 points these are 0, 333, 500 and 1000. With no points count - 1 wraps to the
    // largest value, and the check below drops every index. A short sweep repeats some: two points
    // give 0, 0, 1, 1.
    for (std::size_t index : {std::size_t{0}, count / 3, count / 2, count - 1}) {
        if (index < count) {
            Print("readout " + std::to_string(index), FrequencyReadout(response, index, mark));
        }
    }
    // Places across the plot, from 0 at its left edge to 1 at its right.
    for (double x : {0.0, 0.25, 0.5, 1.0}) {
        const std::optional<std::size_t> nearest = NearestPoint(view, x);
        Print("nearest " + Number(x), nearest ? std::to_string(*nearest) : std::string("none"));
    }
}

// The caller's prefix keeps apart the two descriptions that DescribeForm prints for the same form.
void PrintSmithView(const std::string& what, const SmithView& view) {
    Print(what + " radius", Number(view.radius));
    for (const GridArc& arc : view.arcs) {
        PrintArc(what + " arc", arc);
    }
    Print(what + " axis", PlaceText(view.axisFrom) + " to " + PlaceText(view.axisTo));
    for (const TextLabel& label : view.gridLabels) {
        PrintLabel(what + " grid label", label);
    }
    PrintLabel(what + " reference", view.reference);
    for (const SmithPath& path : view.paths) {
        Print(what + " path", path.name + " trace " + std::to_string(int(path.trace)));
        for (const SmithRun& run : path.runs) {
            std::string points = "from " + std::to_string(run.first) + ":";
            for (const Place& place : run.points) {
                points += " " + PlaceText(place);
            }
            Print(what + " run", points);
        }
    }
    for (const SmithMark& mark : view.marks) {
        Print(what + " mark", mark.name + " trace " + std::to_string(int(mark.trace)) + " at " +
                                  PlaceText(mark.at) + (mark.onEdge ? " on edge" : ""));
        PrintLabel(what + " mark label", mark.label);
        Print(what + " mark value", mark.value);
        Print(what + " mark readout", mark.readout);
    }
    for (const std::string& note : view.notes) {
        Print(what + " note", note);
    }
    Print(what + " description", view.description);
    // DescribeForm sets the switches for the admittance grid and the SWR circles only before its
    // second call.
    for (const GridArc& arc : view.admittanceArcs) {
        PrintArc(what + " admittance arc", arc);
    }
    for (const SwrCircle& circle : view.swrCircles) {
        PrintArc(what + " swr " + Number(circle.ratio), circle.circle);
        PrintLabel(what + " swr label", circle.label);
    }
    for (const Place& place : view.matchPath.points) {
        Print(what + " match point", PlaceText(place));
    }
    for (const GridArc& arc : view.matchPath.arcs) {
        PrintArc(what + " match arc", arc);
    }
}

void PrintMatchingView(const MatchingView& view) {
    Print("matching note", view.note ? *view.note : std::string("none"));
    for (const std::string& line : view.header) {
        Print("matching header", line);
    }
    for (const MatchingSolutionView& solution : view.solutions) {
        Print("solution", solution.title);
        for (const SchematicPart& part : solution.parts) {
            Print("part", std::to_string(int(part.kind)) + " " + part.value + " at " +
                              PlaceText(part.at) + " label " + PlaceText(part.label) +
                              (part.labelLeftAligned ? " left" : ""));
        }
        for (const std::string& line : solution.lines) {
            Print("solution line", line);
        }
        Print("spoken", solution.spoken);
        Print("schematic", solution.description);
        Print("copied", solution.copied);
    }
    // The indices go on one line in the order given, so a change of order shows as well as a
    // change of choice.
    std::string shown;
    for (std::size_t index : view.shown) {
        shown += " " + std::to_string(index);
    }
    Print("shown", shown);
}

// The match is exact, capitals included. Any other name gives nothing, and DescribeForm then takes
// the parallel.
std::optional<MatchedLoad> LoadNamed(const std::string& name) {
    if (name == "parallelo") {
        return MatchedLoad::Parallel;
    }
    if (name == "serie") {
        return MatchedLoad::Series;
    }
    if (name == "Z1") {
        return MatchedLoad::Z1;
    }
    if (name == "Z2") {
        return MatchedLoad::Z2;
    }
    return std::nullopt;
}

void DescribeForm(const std::string& line) {
    // Every text starts empty, so a quantity the line leaves out reaches the calculation as an
    // empty box.
    GivenTexts given{};
    std::string mark = ".";
    std::optional<std::string> from;
    std::optional<std::string> to;
    bool logarithmic = false;
    MatchRequest request;
    // Used for the Smith chart and the caption when z0 is absent; the request then keeps its own
    // default resistance.
    std::string referenceText = "50";
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // Split at the first equals sign: R1=10 gives R1 and 10. Without one, find returns npos
        // and substr takes the whole word as the name, with an empty value.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        // Compares the whole word, so log=1 does not switch the scale.
        if (word == "log") {
            logarithmic = true;
        } else if (name == "mark") {
            mark = value;
        } else if (name == "from") {
            from = value;
        } else if (name == "to") {
            to = value;
        } else if (name == "z0") {
            referenceText = value;
            request.sourceResistance = value;
        } else if (name == "x0") {
            request.sourceReactance = value;
        } else if (name == "q") {
            request.loadedQ = value;
        } else if (name == "load") {
            request.load = LoadNamed(value).value_or(MatchedLoad::Parallel);
        } else if (const std::optional<EntryBox> box = BoxOfQuantity(name)) {
            // A repeated quantity overwrites the earlier one, and a name that matches no box is
            // passed over in silence.
            TextOf(given, *box) = value;
        }
    }
    // Runs after all the words are read, so mark= may stand anywhere in the line.
    const CalculationOutcome outcome = RunCalculation(given, mark);
    if (outcome.message) {
        Print("calcola stopped", *outcome.message);
    }
    const FormState& form = outcome.form;
    // Printed for a stopped calculation too, so what the form shows beside the message is compared
    // as well.
    Print("results", form.Label14 + " | " + form.Label17 + " | " + form.Label20 + " | " +
                         form.Label21 + " | " + form.Label37 + " | " + form.Label34 + " | " +
                         form.Label31 + " | " + form.Label30);
    // Null after a message. The sweep, the Smith chart, the caption and the matching view all take
    // this as their sign that there are no results.
    const FormState* calculated = outcome.message ? nullptr : &form;
    std::optional<FrequencyResponse> response;
    // Reactances typed directly belong to no frequency, so there is nothing to sweep.
    if (calculated != nullptr && form.entryMode != EntryMode::DirectReactances) {
        std::optional<Sweep> range;
        // Both ends are needed. With only one of them the default range is used, and log then has
        // no effect.
        if (from && to) {
            const RangeReading reading = ReadRange(*from, *to, logarithmic);
            if (reading.problem) {
                Print("range stopped", *reading.problem);
            } else {
                range = reading.sweep;
            }
        } else {
            const BoxReading f = ReadBox(form, EntryBox::Text5);
            // The default range is built around f, so an unreadable f gives no range and the
            // frequency view is left out.
            range = f.problem ? std::nullopt : DefaultRange(f.value);
        }
        if (range) {
            response = SweepFrequency(form, *range);
            // f is read here for both kinds of range, to mark the calculated frequency on the
            // plots; an unreadable one is passed as none.
            const BoxReading f = ReadBox(form, EntryBox::Text5);
            PrintFrequencyView(
                *response,
                DescribeFrequencyView(*response, f.problem ? std::nullopt : std::optional(f.value),
                                      mark),
                mark);
            Print("response", DescribeResponse(*response, mark));
            Print("resonance lines", ResonanceLines(*response, mark));
        }
    }
    // Points into the optional above, which must not be assigned again while this is in use. Null
    // means no sweep.
    const FrequencyResponse* swept = response ? &*response : nullptr;
    const BoxReading reference = ReadReferenceImpedance(referenceText);
    if (reference.problem) {
        Print("reference stopped", *reference.problem);
    } else {
        SmithInput input;
        input.calculated = calculated;
        input.numbers = outcome.values;
        input.response = swept;
        input.reference = reference.value;
        input.referenceText = referenceText;
        PrintSmithView("smith", DescribeSmithView(input));
        // The same input with only these two switches changed, so differences between the two
        // descriptions come from the grids.
        input.admittanceGrid = true;
        input.swrCircles = true;
        PrintSmithView("smith with grids", DescribeSmithView(input));
        if (swept != nullptr) {
            const std::size_t count = swept->points.size();
            for (std::size_t index : {std::size_t{0}, count / 2, count - 1}) {
                Print("smith readout " + std::to_string(index),
                      SmithReadout(*swept, index, reference.value, mark));
            }
        }
    }
    CaptionInput caption;
    caption.calculated = calculated;
    caption.response = swept;
    // The caption gets the reference as it was typed, not the number read from it.
    caption.referenceText = referenceText;
    for (const std::string& text : ExportCaption(caption)) {
        Print("caption", text);
    }
    if (calculated != nullptr) {
        const MatchDesign design = DesignMatchFor(form, request);
        // One design described under two sets of switches, which shows how they change the view
        // while the solutions stay the same.
        PrintMatchingView(DescribeMatchingView(design, {true, true, true}, mark));
        PrintMatchingView(DescribeMatchingView(design, {true, false, false}, mark));
        // Goes through every solution of the design, whatever the switches above let the view
        // show.
        for (const MatchSolution& solution : design.solutions) {
            const MatchPath path =
                DescribeMatchPath(solution.elements, design.load, reference.value);
            for (const Place& place : path.points) {
                Print("match path point", PlaceText(place));
            }
            for (const GridArc& arc : path.arcs) {
                PrintArc("match path arc", arc);
            }
        }
    }
}

}  // namespace
}  // namespace morvane

int main() {
    // An empty line counts as a form too, with every box empty.
    for (std::string line; std::getline(std::cin, line);) {
        // Repeats the input as a heading, so a difference in the output can be traced to its form.
        // Nothing carries over between lines, as DescribeForm keeps its state in local variables.
        std::cout << "== " << line << "\n";
        morvane::DescribeForm(line);
    }
    return 0;
}
