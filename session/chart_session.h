// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/match_design.h"
#include "calc/measured_load.h"
#include "calc/measured_response.h"
#include "calc/sweep.h"
#include "chart/extra_columns.h"
#include "chart/frequency_view.h"
#include "chart/matching_view.h"
#include "chart/measured_match_point.h"
#include "chart/smith_view.h"
#include "chart/swr_view.h"
#include "session/chart_texts.h"

namespace morvane {

// How a key moves the chosen point along the sweep: Right and Left one point, Page Up and
// Page Down a twentieth of the points, Home and End to the ends.
enum class PointStep { Next, Previous, PageUp, PageDown, First, Last };

// The boxes "Da" and "A" and "Scala logaritmica" as they stand: what was typed, or the range
// that followed a Calcola; with a measured file open, its first and last frequency, and they
// take nothing.
struct RangeBoxes {
    std::string from;
    std::string to;
    bool logarithmic = true;
    bool editable = true;
};

// The boxes of "Adattamento" as typed when Applica is pressed.
struct MatchingBoxes {
    MatchedLoad load = MatchedLoad::Parallel;
    std::string sourceResistance;
    std::string sourceReactance;
    bool l = true;
    bool pi = false;
    bool t = false;
    std::string loadedQ;
    // "f", the design frequency in MHz; empty, the form's f or the file's chosen point.
    std::string frequency;

    bool operator==(const MatchingBoxes&) const = default;
};

// The views' counts of changes: a front end draws a view again only when its count moved.
struct ChartRevisions {
    unsigned sweep = 0;     // the sweep, the curves, the table, the notes and the range boxes
    unsigned point = 0;     // the chosen point and the readouts
    unsigned smith = 0;     // anything the Smith chart draws
    unsigned design = 0;    // the matching design, its view and the point it is made at
    unsigned solution = 0;  // the solution chosen in the design
};

// The chart window's whole state, for every front end: the last Calcola that succeeded, the
// range and Z0, the measured file, the one chosen point, the matching request with its design
// and its chosen solution. Input arrives as events; what each view shows leaves as chart/'s
// descriptions and as texts. No front end keeps a rule of its own.
class ChartSession {
  public:
    ChartSession();

    // ---- Events ----

    // After a Calcola that succeeded. The range follows its f until one is applied.
    void Follow(const FormState& calculated);
    // "Applica" of the range: the message that stopped it, and the sweep stays; or nothing.
    // With a measured file open the boxes take nothing.
    std::optional<std::string> ApplyRange(const std::string& from, const std::string& to,
                                          bool logarithmic);
    // "Applica" of Z0: the message that stopped it, and Z0 stays; or nothing.
    std::optional<std::string> ApplyReference(const std::string& text);
    // "Carico misurato…" once its file is read (ReadMeasuredLoad): the reader's message, and
    // nothing changes; or nothing, and the views sweep the file's points at once, with no
    // Calcola needed. The measured impedance is combined with the other one as `form` stands
    // now (its boxes read by the form's rules), then as each Calcola leaves it; without a form,
    // as the last Calcola left it. "Adattamento" turns to the measured impedance.
    std::optional<std::string> OpenMeasured(MeasuredLoadReading reading,
                                            const FormState* form = nullptr);
    // "Rimuovi misura": the views sweep the form's parts again.
    void RemoveMeasured();

    // The pointer or a finger on a plot, at `x` across it (0 to 1): chooses the nearest point.
    void PointAtPlot(double x);
    // The pointer or a finger on the Smith chart as `shown` (Smith()'s, at the size drawn), at
    // `place`, within `distance` of what it meets: an impedance is read out, a path's point
    // chosen.
    void PointAtSmith(const SmithView& shown, Place place, double distance);
    // A key on a focused plot or on the Smith chart. The first step starts from the point of
    // the calculated f, or of a measured file the point nearest to it.
    void StepPoint(PointStep step);
    // A point of the sweep chosen by its index; one beyond the sweep chooses nothing.
    void ChoosePoint(std::size_t index);

    void ShowAdmittanceGrid(bool shown);
    void ShowSwrCircles(bool shown);
    // "Applica" of "Adattamento": the message that stopped the design, and what was shown
    // stays; or nothing, with no solution chosen.
    std::optional<std::string> ApplyMatching(const MatchingBoxes& boxes);
    // A box, the load or a kind of network of "Adattamento" changed, not yet applied: boxes that
    // the rules take design anew at once; else the list is cleared, with the rule's message as
    // its note, until they are applied.
    void EditMatching(const MatchingBoxes& boxes);
    // A row of the list of solutions chosen, or none.
    void ChooseSolution(std::optional<std::size_t> row);

    // ---- State ----

    const FormState* Calculated() const { return calculated_ ? &*calculated_ : nullptr; }
    // What the views show: with a measured file open the form it is combined with, else the
    // last Calcola; none before either.
    const FormState* Subject() const;
    // "Adattamento"'s boxes as last applied (or as a file's opening turned the load).
    const MatchingBoxes& AppliedMatching() const { return appliedBoxes_; }
    // The sweep shown, if there is one; shared with a view that keeps it while it shows it.
    const std::shared_ptr<const FrequencyResponse>& Response() const { return response_; }
    const std::shared_ptr<const MeasuredLoad>& Measured() const { return measured_; }
    // The one chosen point of the sweep, or none.
    std::optional<std::size_t> ChosenPoint() const { return chosenPoint_; }
    // Where the keys' first step starts: the calculated f's point, or a measured file's point
    // nearest to it.
    std::optional<std::size_t> StartPoint() const;
    // A measured file's point whose impedances the Smith chart marks and "Adattamento" designs
    // for: the chosen point, or until one is chosen the start point.
    std::optional<MeasuredMatchPoint> MeasuredPoint() const;
    const RangeBoxes& Range() const { return rangeBoxes_; }
    double Reference() const { return reference_; }
    const std::string& ReferenceText() const { return referenceText_; }
    const ChartRevisions& Revisions() const { return revisions_; }
    // The decimal mark the Calcola shown was written in; only with a Calcola.
    const std::string& DecimalMark() const;

    // ---- Descriptions ----

    // The note every sweeping view shows in place of curves and rows, or nothing.
    std::optional<std::string> Note() const;
    // "Salva dati…" and "Salva Touchstone…" have a sweep to write.
    bool CanSave() const { return response_ != nullptr; }
    const FrequencyView* Frequency() const { return frequency_ ? &*frequency_ : nullptr; }
    // Under the plots: the chosen point's readout, or how to choose one.
    std::string FrequencyReadoutText() const;
    // What a screen reader is told of the plots: the chosen point's readout, or the curves'.
    std::string PlotsDescription() const;
    // The Smith chart for labels of `fontSize` and marks of `markRadius`, in the units of a
    // square whose half side is 1.
    SmithView Smith(double fontSize, double markRadius) const;
    // Under the Smith chart: the impedance pointed at, the chosen point's readout, or how to
    // choose one.
    std::string SmithReadoutText() const;
    // What a screen reader is told of the Smith chart, `shown` the chart as drawn (or none,
    // to describe it here).
    std::string SmithDescription(const SmithView* shown = nullptr) const;
    // The notes under the Smith chart, for impedances outside it.
    std::vector<std::string> SmithNotes() const;

    const MatchingView& Matching() const { return matching_; }
    // Above the design: which point of which measured file it is made at; none without a file.
    std::vector<std::string> MatchingPointLines() const;
    std::optional<std::size_t> ChosenSolution() const { return chosenSolution_; }
    // Under the list: how to choose a solution, while there are some and none is chosen.
    std::string MatchingHint() const;
    // The chosen solution's path on the Smith chart, against Z0.
    std::optional<MatchPath> ChosenMatchPath() const;
    // The chosen solution as designed, its elements from the source towards the load.
    const MatchSolution* ChosenSolutionDesign() const;
    const MatchDesign* Design() const { return design_ ? &*design_ : nullptr; }
    // What the box "f" of "Adattamento" shows: as applied, or the frequency of the file's
    // point last chosen.
    const std::string& DesignFrequencyText() const { return appliedBoxes_.frequency; }
    // What "Copia soluzione" puts on the clipboard for the chosen solution (empty without
    // one): the frequency designed at, the load (the measured file and its point, or the
    // calculated form's quantities), then Z0 + jX0, the elements, their E12 and E24 values
    // with their SWRs, the band and the shape.
    std::string SolutionCopy() const;

    // "ROS": the curves it draws, each |Gamma|^2 at every point of the sweep. Without a file,
    // the parallel and the series against Z0; with one, the measured impedance against Z0;
    // then, with a solution chosen in "Adattamento", the load behind its network against the
    // source Z0 + jX0, with the exact values and with the E24 ones. A view that draws more
    // (a line's other end) adds its traces here.
    std::vector<SwrTrace> SwrTraces() const;
    // The view of those traces, with the design frequency marked; none without a sweep. It
    // changes with the Smith chart's count of changes.
    const SwrView* Swr() const;
    // Under the plots of "ROS": the chosen point's readout, or how to choose one; and what a
    // screen reader is told of them.
    std::string SwrReadoutText() const;
    std::string SwrPlotsDescription() const;
    // The columns of "Tabella" and of "Salva dati…" after the calculation's own: a measured
    // impedance's, then the chosen solution's SWR with the exact and the E24 values.
    const std::vector<ExtraColumn>& ExtraColumns() const;
    // "Salva Touchstone…" of the chosen solution: the S11 against Z0 of the load behind its
    // network, at every point of the sweep; empty without a solution chosen.
    std::string SolutionTouchstone(ValueSet values) const;

    // The lines under an exported picture of a view.
    std::vector<std::string> Caption(ChartTab tab) const;
    // The sweep as morvane-calc --csv writes it for the same quantities and range; the file
    // of S11 of a connection against Z0 as morvane-calc --touchstone writes it. Empty
    // without a sweep.
    std::string Csv() const;
    std::string Touchstone(Connection connection) const;

  private:
    void Resweep();
    void ShowRangeOf(const std::optional<Sweep>& range);
    void Redesign(bool keepSolution);
    void DescribeMatching();
    MatchDesign DesignFor(const MatchRequest& request) const;
    void SetPoint(std::size_t index);
    // The design at a point of a measured file, or between two: through calc/'s design in a
    // file, at the frequency as the file wrote it.
    MatchDesign DesignInFile(const MatchRequest& request, const std::string& frequency) const;
    // "ROS" and the extra columns, made again when the sweep or the Smith chart changed.
    void DescribeSwr() const;
    std::vector<double> SweptFrequencies() const;

    std::optional<FormState> calculated_;
    // The form a measured impedance is combined with: as it stood when its file was opened,
    // then at each Calcola.
    std::optional<FormState> beside_;
    std::optional<Sweep> range_;
    bool rangeChosen_ = false;
    RangeBoxes rangeBoxes_;
    double reference_;  // Z0, ohm
    std::string referenceText_;
    std::shared_ptr<const MeasuredLoad> measured_;
    std::shared_ptr<const FrequencyResponse> response_;
    std::optional<FrequencyView> frequency_;
    std::optional<std::size_t> chosenPoint_;
    std::optional<std::string> pointedReadout_;  // an impedance under the pointer
    bool admittanceGrid_ = false;
    bool swrCircles_ = false;
    MatchRequest request_;
    MatchingBoxes appliedBoxes_;
    std::optional<double> designFrequency_;  // MHz, of the box "f" as applied
    NetworkKinds kinds_;
    std::optional<MatchDesign> design_;
    MatchingView matching_;
    std::optional<std::size_t> chosenSolution_;
    ChartRevisions revisions_;
    struct SwrShown {
        std::optional<unsigned> smith;  // the Smith chart's count it was made at
        std::optional<SwrView> view;
        std::vector<ExtraColumn> columns;
    };
    mutable SwrShown swr_;
};

}  // namespace morvane
