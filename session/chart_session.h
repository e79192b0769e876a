// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/match_design.h"
#include "calc/measured_load.h"
#include "calc/measured_response.h"
#include "calc/sweep.h"
#include "chart/extra_columns.h"
#include "chart/frequency_view.h"
#include "chart/matching_picture.h"
#include "chart/matching_view.h"
#include "chart/measured_match_point.h"
#include "chart/smith_view.h"
#include "chart/swr_view.h"
#include "session/chart_texts.h"
#include "session/line_part.h"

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
    // "Stub", with the line's Zc (empty, Z0) and VF (empty, 1).
    bool stub = false;
    std::string stubImpedance{};
    std::string stubVelocityFactor{};

    bool operator==(const MatchingBoxes&) const = default;
};

// The views' counts of changes: a front end draws a view again only when its count moved.
struct ChartRevisions {
    unsigned sweep = 0;     // the sweep, the curves, the table, the notes and the range boxes
    unsigned point = 0;     // the chosen point and the readouts
    unsigned smith = 0;     // anything the Smith chart draws
    unsigned design = 0;    // the matching design, its view and the point it is made at
    unsigned solution = 0;  // the solution chosen in the design
    unsigned line = 0;      // the feed line of "Linea" and the load it moves
};

// The chart window's whole state, for every front end: the last Calcola that succeeded, the
// range and Z0, the measured file, the one chosen point, the matching request with its design
// and its chosen solution. Input arrives as events; what each view shows leaves as chart/'s
// descriptions and as texts. No front end keeps a rule of its own.
class ChartSession {
  public:
    ChartSession();

    // ---- Events ----

    // After a Calcola that succeeded, with the numbers behind its results (ClickOutcome's).
    // The range follows its f until one is applied.
    void Follow(const FormState& calculated, const CombinationResult& numbers);
    // Whether any view shows; they do from the start. While none does (the page's chart
    // window before its first opening), a Calcola is taken at once, the range with it, but its
    // sweep and design, most of what a Calcola costs, wait until the views show again. The
    // front end shows them before it passes them any other event or reads what they describe.
    void ShowViews(bool shown);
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

    // The hints and notes as a touch screen has them (taps, not a pointer and keys), or not.
    void UseTouchTexts(bool touch);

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
    // "Applica" of "Linea": the message that stopped it, and the line shown stays; or nothing.
    std::optional<std::string> ApplyLine(const LineBoxes& boxes);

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
    // The same as a table, one item a line; before a point is chosen, only the hint.
    ReadoutTable FrequencyReadoutTable() const;
    // What a screen reader is told of the plots: the chosen point's readout, or the curves'.
    std::string PlotsDescription() const;
    // The Smith chart for labels of `fontSize` and marks of `markRadius`, in the units of a
    // square whose half side is 1.
    SmithView Smith(double fontSize, double markRadius) const;
    // Under the Smith chart: the impedance pointed at, the chosen point's readout, or how to
    // choose one.
    std::string SmithReadoutText() const;
    // The same as a table, one item a line.
    ReadoutTable SmithReadoutTable() const;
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
    // The chosen solution as designed, its elements from the source towards the load; none
    // where a stub is chosen.
    const MatchSolution* ChosenSolutionDesign() const;
    // The chosen stub solution as designed; none where a network is chosen.
    const StubSolution* ChosenStubDesign() const;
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
    // source Z0 + jX0, with the exact values and with the E24 ones. With a line applied in
    // "Linea", its other end against Z0 comes before the solution's. A view that draws more
    // adds its traces here.
    std::vector<SwrTrace> SwrTraces() const;
    // The view of those traces, with the design frequency marked; none without a sweep. It
    // changes with the Smith chart's count of changes and the line's.
    const SwrView* Swr() const;
    // Under the plots of "ROS": the chosen point's readout, or how to choose one; and what a
    // screen reader is told of them.
    std::string SwrReadoutText() const;
    // The same as a small table, or the hint as its note.
    ReadoutTable SwrReadoutTable() const;
    std::string SwrPlotsDescription() const;
    // The columns of "Tabella" and of "Salva dati…" after the calculation's own: a measured
    // impedance's, then the chosen solution's SWR with the exact and the E24 values.
    const std::vector<ExtraColumn>& ExtraColumns() const;
    // "Salva Touchstone…" of the chosen solution: the S11 against Z0 of the load behind its
    // network, at every point of the sweep; empty without a solution chosen.
    std::string SolutionTouchstone(ValueSet values) const;

    // The lines under an exported picture of a view.
    std::vector<std::string> Caption(ChartTab tab) const;
    // What a saved "Adattamento" shows: the design as the view draws it, without its
    // controls, and of the measured point only the line naming it.
    MatchingPicture MatchingPictureOf() const;
    // The sweep as morvane-calc --csv writes it for the same quantities and range; the file
    // of S11 of a connection against Z0 as morvane-calc --touchstone writes it. Empty
    // without a sweep.
    std::string Csv() const;
    std::string Touchstone(Connection connection) const;

    // ---- "Linea" (chart_session_line.cpp) ----

    // Its boxes as last applied (or as a file's opening turned the load), and their line.
    const LineState& Line() const { return line_; }
    // The pointer on the chart of "Linea" as `shown` (LineSmith's), at `place`, within
    // `distance`: a point of the sweep chosen on the paths of both ends; the path along the
    // line and the ends' dots choose none.
    void PointAtLineSmith(const SmithView& shown, Place place, double distance);
    // The point whose path along the line is drawn: the chosen point, or the start point.
    std::optional<std::size_t> LinePoint() const;
    // The line's row at each point of the sweep; none without a sweep or a line.
    std::vector<LineRow> LineRows() const;
    // The SWR at the antenna's and the transmitter's end at each point, against Z0.
    LineSwrSeries LineSwr() const;
    // The note "Linea" shows in place of its chart and rows, or nothing.
    std::optional<std::string> LineNote() const;
    SmithView LineSmith(double fontSize, double markRadius) const;
    // Under the chart: the readout at the line's point, or the note.
    std::string LineReadoutText() const;
    // What a screen reader is told of the chart, `shown` as drawn (or none, to describe it).
    std::string LineDescription(const SmithView* shown = nullptr) const;
    // As morvane-calc --linea --csv writes the rows; the other end's S11 against Z0. Empty
    // without rows.
    std::string LineCsv() const;
    std::string LineTouchstone() const;

  private:
    // Under a saved Smith chart, while a solution's path is drawn on it: which solution it is
    // and where it was designed, "Percorso di adattamento: Soluzione 1: rete a L, passa-basso,
    // progettata a f = 7,1000 MHz", then with a file the line naming its point.
    std::vector<std::string> SmithSolutionLines() const;
    // Under a saved "Adattamento": the frequency designed at, "Progetto a f = 7,1000 MHz", and
    // the chosen solution's title.
    std::vector<std::string> MatchingCaptionLines() const;

    void Resweep();
    void ShowRangeOf(const std::optional<Sweep>& range);
    void Redesign(bool keepSolution);
    void DescribeMatching();
    MatchDesign DesignFor(const MatchRequest& request,
                          const std::optional<StubRequest>& stubs) const;
    // The design at a point of a measured file, or between two: through calc/'s design in a
    // file, at the frequency as the file wrote it.
    MatchDesign DesignInFile(const MatchRequest& request, const std::optional<StubRequest>& stubs,
                             const std::string& frequency) const;
    void SetPoint(std::size_t index);
    // "ROS" and the extra columns, made again when the sweep or the Smith chart changed.
    void DescribeSwr() const;
    std::vector<double> SweptFrequencies() const;

    std::optional<FormState> calculated_;
    std::optional<CombinationResult> calculatedNumbers_;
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
    // An impedance under the pointer: its readout as text and as a table.
    struct PointedMark {
        std::string readout;
        ReadoutTable table;
    };
    std::optional<PointedMark> pointedReadout_;
    bool touch_ = false;  // the hints and notes speak of taps
    bool admittanceGrid_ = false;
    bool swrCircles_ = false;
    MatchRequest request_;
    std::optional<StubRequest> stubRequest_;  // with "Stub" chosen
    MatchingBoxes appliedBoxes_;
    std::optional<double> designFrequency_;  // MHz, of the box "f" as applied
    NetworkKinds kinds_;
    std::optional<MatchDesign> design_;
    MatchingView matching_;
    std::optional<std::size_t> chosenSolution_;
    LineState line_;
    ChartRevisions revisions_;
    bool viewsShown_ = true;
    bool sweepWaiting_ = false;  // a Calcola taken while no view showed
    struct SwrShown {
        std::optional<unsigned> smith;  // the Smith chart's count it was made at
        std::optional<unsigned> line;   // and the line's
        std::optional<SwrView> view;
        std::vector<ExtraColumn> columns;
    };
    mutable SwrShown swr_;
};

}  // namespace morvane
