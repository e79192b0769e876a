// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "ROS", the table's and the CSV's columns beyond the calculation's, and the Touchstone file of
// the chosen solution: the reflection of the load (and of the load behind the chosen network)
// across the sweep.

#include <cmath>
#include <limits>

#include "calc/match_network.h"
#include "calc/matched_sweep.h"
#include "calc/sweep.h"
#include "session/chart_session.h"
#include "session/line_swr_trace.h"

namespace morvane {

namespace {

// Marks a point that has no reflection. It keeps one entry per sweep point, so a trace's indexes
// still match the chosen point's. NaN is unequal even to itself, so it can be recognised only with
// a test such as std::isnan.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// One frequency per point, in the sweep's order, so the reflections computed from them keep the
// same indexes as the other traces. Empty without a sweep.
std::vector<double> ChartSession::SweptFrequencies() const {
    std::vector<double> frequencies;
    if (response_) {
        frequencies.reserve(response_->points.size());
        for (std::size_t i = 0; i < response_->points.size(); ++i) {
            frequencies.push_back(PointFrequency(*response_, i));
        }
    }
    return frequencies;
}

// The order of the traces is a contract: DescribeSwr takes the last two as the chosen solution's.
// A form's sweep with a line and a solution gives 2 + 1 + 2 = 5 traces; a measured file with
// neither gives one.
std::vector<SwrTrace> ChartSession::SwrTraces() const {
    std::vector<SwrTrace> traces;
    if (!response_) {
        return traces;
    }
    if (measured_) {
        const bool z1 = measured_->impedance == Impedance::Z1;
        SwrTrace trace{z1 ? "Z1 misurata" : "Z2 misurata", z1 ? Trace::Z1 : Trace::Z2, {}};
        for (const ImpedancePoint& point : measured_->points) {
            // The value is |Gamma|^2, not the SWR. For 100 + j0 ohm against a Z0 of 50 it is (50 /
            // 150)^2, about 0.111, which corresponds to an SWR of 2.
            trace.squaredReflection.push_back(SquaredReflectionAgainst(
                ComplexImpedance(point.resistance, point.reactance), reference_));
        }
        traces.push_back(std::move(trace));
    } else {
        SwrTrace parallel{"Zp parallelo", Trace::Parallel, {}};
        SwrTrace series{"Zs serie", Trace::Series, {}};
        // A point that Calcola finished has its numbers; one that a message stopped, none.
        for (const CalculationOutcome& point : response_->points) {
            // Parallel and series share this one test, so a stopped point leaves a gap in both
            // curves at the same index.
            const bool shown = point.values.has_value();
            parallel.squaredReflection.push_back(
                shown ? SquaredReflectionAgainst(
                            ComplexImpedance(point.values->Rp, point.values->Xp), reference_)
                      : kNoValue);
            series.squaredReflection.push_back(
                shown
                    ? SquaredReflectionAgainst(
                          ComplexImpedance(point.values->Rs, static_cast<double>(point.values->Xs)),
                          reference_)
                    : kNoValue);
        }
        traces.push_back(std::move(parallel));
        traces.push_back(std::move(series));
    }
    // A line applied in "Linea": its other end beside the load's own.
    if (line_.line) {
        // This trace has to be added before the solution's pair, or the last two places would no
        // longer hold that pair.
        traces.push_back(LineEndSwrTrace(LineRows(), line_.applied.direction, reference_));
    }
    // ChosenSolutionDesign() gives nothing for a stub, so choosing one adds no trace here and no
    // column in DescribeSwr.
    if (const MatchSolution* solution = ChosenSolutionDesign()) {
        const std::vector<double> frequencies = SweptFrequencies();
        traces.push_back({"rete, valori esatti", Trace::Match,
                          SolutionReflections(*design_, *solution, ValueSet::Exact, frequencies)});
        traces.push_back({"rete, valori E24", Trace::MatchE24,
                          SolutionReflections(*design_, *solution, ValueSet::E24, frequencies)});
    }
    return traces;
}

// A new sweep moves the Smith chart's count too: that count and the line's tell when to make
// them again.
void ChartSession::DescribeSwr() const {
    // The stored counts start empty, and an empty optional differs even from a count of 0, so the
    // first call always builds.
    if (swr_.smith == revisions_.smith && swr_.line == revisions_.line) {
        return;
    }
    // The counts are stored before the early return below, so having no view is remembered too,
    // and later calls return at once until a count moves.
    swr_.smith = revisions_.smith;
    swr_.line = revisions_.line;
    swr_.view.reset();
    swr_.columns.clear();
    if (!frequency_) {
        return;
    }
    const std::vector<SwrTrace> traces = SwrTraces();
    std::optional<double> designFrequency;
    // A stopped design has no frequency to mark, so the view is then described without one.
    if (design_ && design_->outcome != MatchOutcome::Stopped) {
        designFrequency = design_->frequency;
    }
    swr_.view = DescribeSwrView(traces, *frequency_, designFrequency,
                                "Z0 = " + referenceText_ + " \u03A9", DecimalMark());
    if (measured_) {
        swr_.columns = MeasuredColumns(*measured_, DecimalMark());
    }
    // This is the same condition under which SwrTraces() added the solution's pair, so size() - 2
    // stays in range. With a file, a line and a solution there are four traces: index 2 holds the
    // exact values and index 3 the E24 ones.
    if (ChosenSolutionDesign() != nullptr) {
        // The solution's two traces are the last.
        swr_.columns.push_back(
            SwrColumn(traces[traces.size() - 2], "ROS rete", "ros_rete", DecimalMark()));
        swr_.columns.push_back(
            SwrColumn(traces.back(), "ROS rete E24", "ros_rete_e24", DecimalMark()));
    }
}

// The pointer leads into the cached view, which the next call rebuilds once the Smith chart's or
// the line's count has moved. Ask again after an event instead of keeping it; the same goes for
// the columns of ExtraColumns().
const SwrView* ChartSession::Swr() const {
    DescribeSwr();
    return swr_.view ? &*swr_.view : nullptr;
}

const std::vector<ExtraColumn>& ChartSession::ExtraColumns() const {
    DescribeSwr();
    return swr_.columns;
}

std::string ChartSession::SwrReadoutText() const {
    if (!chosenPoint_) {
        return std::string(kSwrReadoutHint);
    }
    // The sweep is dereferenced without a test: a chosen point must exist only while there is a
    // sweep, and must lie within it.
    return SwrReadout(SwrTraces(), *chosenPoint_, PointFrequency(*response_, *chosenPoint_),
                      DecimalMark());
}

ReadoutTable ChartSession::SwrReadoutTable() const {
    if (!chosenPoint_) {
        // With no point chosen, SwrReadoutText() returns just the hint, which becomes the table's
        // note.
        return NoteReadout(SwrReadoutText());
    }
    // The qualifier is needed because the member of the same name hides the free function.
    return morvane::SwrReadoutTable(SwrTraces(), *chosenPoint_,
                                    PointFrequency(*response_, *chosenPoint_), DecimalMark());
}

std::string ChartSession::SwrPlotsDescription() const {
    if (chosenPoint_) {
        return SwrReadoutText();
    }
    const SwrView* view = Swr();
    return view != nullptr ? view->description : std::string();
}

// The text is built only for a chosen network: a stub, or no sweep, gives an empty string. The
// feed line plays no part in it.
std::string ChartSession::SolutionTouchstone(ValueSet values) const {
    const MatchSolution* solution = ChosenSolutionDesign();
    if (solution == nullptr || !response_) {
        return {};
    }
    std::string description = "Morvane: S11 di ";
    description += MatchedLoadSymbol(design_->matchedLoad);
    description += " con la rete scelta, ";
    description += values == ValueSet::E24 ? "valori E24" : "valori esatti";
    description += ", progettata a f = " + EntryText(design_->frequency) + " MHz, riferito a " +
                   EntryText(reference_) + " ohm\n";
    // The chosen row indexes the view's list as well, so matching_.solutions has to keep the
    // design's order or the title would name another network.
    description += matching_.solutions[*chosenSolution_].title;
    if (measured_) {
        description += std::string("\n") + (measured_->impedance == Impedance::Z1 ? "Z1=" : "Z2=") +
                       measured_->fileName;
    }
    return morvane::SolutionTouchstone(*design_, *solution, values, SweptFrequencies(), reference_,
                                       description);
}

}  // namespace morvane
