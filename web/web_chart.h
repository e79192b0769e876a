// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "chart/schematic_shapes.h"
#include "chart/smith_view.h"
#include "session/chart_session.h"
#include "web/web_line.h"

namespace morvane {

// The chart session for the page: every event of the script passed on to the one ChartSession,
// and what it describes handed back as plain values, which the script only draws.
class WebChart {
  public:
    // After a Calcola that succeeded.
    void Follow(const FormState& calculated, const CombinationResult& numbers) {
        session_.Follow(calculated, numbers);
    }
    // The views shown (the chart window's script runs) or not yet: until then a Calcola is not
    // swept, so that the form's first result waits for no chart.
    void ShowViews(bool shown) { session_.ShowViews(shown); }

    // The note a view shows in place of curves and rows, or an empty text.
    std::string Note() const;
    // The range's boxes: {from, to, logarithmic, editable}.
    RangeBoxes Range() const { return session_.Range(); }
    // The views' counts of changes: {sweep, point, smith, design, solution}.
    ChartRevisions Revisions() const { return session_.Revisions(); }

    // The boxes "Da", "A", "Scala logaritmica" and "Z0": the message that stopped them, or an
    // empty text.
    std::string ApplyRange(const std::string& from, const std::string& to, bool logarithmic);
    std::string ApplyReference(const std::string& text);

    // "Carico misurato…": the bytes of a Touchstone one-port file, as Z1 (0) or Z2 (1), or
    // `readable` false when the browser could not read the file. Returns the reader's message,
    // and nothing changes; or an empty text.
    std::string OpenMeasured(int impedance, const std::string& fileName, const std::string& bytes,
                             bool readable);
    // The form whose boxes a measured file is combined with, as it stands when it is opened.
    void ReadFormFrom(const FormState* form) { form_ = form; }
    void RemoveMeasured() { session_.RemoveMeasured(); }
    bool Measured() const { return session_.Measured() != nullptr; }
    // "Salva Touchstone…": S11 of the parallel (0) or the series (1) against Z0; an empty text
    // without a sweep.
    std::string Touchstone(int connection) const;

    // "Salva Touchstone…" of the chosen solution: the load behind its network, with the exact
    // values (0) or the E24 ones (1); an empty text without a solution chosen.
    std::string SolutionTouchstone(int values) const;

    emscripten::val FrequencyViewValue() const;
    // "ROS": {swr, returnLoss, description}, or null without a sweep; its readout and what a
    // screen reader is told of its plots.
    emscripten::val SwrViewValue() const;
    std::string SwrReadoutText() const { return session_.SwrReadoutText(); }
    emscripten::val SwrReadoutTable() const { return emscripten::val(session_.SwrReadoutTable()); }
    std::string SwrPlotsDescription() const { return session_.SwrPlotsDescription(); }
    // The Smith chart for a square whose half side holds `scale` pixels, its labels in a font
    // of `fontPixels`.
    emscripten::val SmithViewValue(double scale, double fontPixels, double markPixels);

    // The pointer or a finger across the plots (0 to 1), and on the Smith chart at (x, y) of
    // the chart last described, within `distance`.
    void PointAtPlot(double x) { session_.PointAtPlot(x); }
    void PointAtSmith(double x, double y, double distance);
    // A key on a focused plot or on the Smith chart: "ArrowRight", "ArrowLeft", "PageUp",
    // "PageDown", "Home" or "End"; false for any other key, which moves nothing.
    bool StepPoint(const std::string& key);
    // The chosen point, -1 for none.
    int ChosenPoint() const;
    std::string FrequencyReadoutText() const { return session_.FrequencyReadoutText(); }
    std::string PlotsDescription() const { return session_.PlotsDescription(); }
    std::string SmithReadoutText() const { return session_.SmithReadoutText(); }
    // The readouts as tables: {heading, note, columns, rows: [{name, values}]}.
    emscripten::val FrequencyReadoutTable() const {
        return emscripten::val(session_.FrequencyReadoutTable());
    }
    emscripten::val SmithReadoutTable() const {
        return emscripten::val(session_.SmithReadoutTable());
    }
    // A touch screen's hints and notes, which speak of taps.
    void UseTouchTexts(bool touch) { session_.UseTouchTexts(touch); }
    std::string SmithDescription() const;
    int Points() const;

    emscripten::val TableHeader() const;
    // Every cell, row after row: cells apart by U+001F, rows by U+001E, so that the table
    // crosses into the script as one text.
    std::string TableText() const;
    std::string Csv() const { return session_.Csv(); }
    bool TableColumnIsNumber(int column) const;
    // The lines under an exported picture of a view ("frequency", "smith", "table",
    // "matching", "swr").
    emscripten::val Caption(const std::string& view) const;

    // "Adattamento"'s Applica: the load (0 parallelo, 1 serie, 2 Z1, 3 Z2), Z0, X0, the kinds
    // of network, Q, the design frequency f, then "Stub" with the line's Zc and VF. Returns
    // the message that stopped the design, and what was shown stays; or an empty text.
    std::string ApplyMatching(int load, const std::string& z0, const std::string& x0, bool l,
                              bool pi, bool t, const std::string& q, const std::string& f,
                              bool stub, const std::string& zc, const std::string& vf);
    // {point, note, header, solutions: [{title, spoken, description, copied, lines,
    // parts}]}; `point` names the point of the measured file designed for, where there is one.
    // A box, the load or a kind of network of "Adattamento" changed, not yet applied: a new
    // design at once, or the list cleared until it is applied.
    void EditMatching(int load, const std::string& z0, const std::string& x0, bool l, bool pi,
                      bool t, const std::string& q, const std::string& f, bool stub,
                      const std::string& zc, const std::string& vf) {
        session_.EditMatching(
            {static_cast<MatchedLoad>(load), z0, x0, l, pi, t, q, f, stub, zc, vf});
    }
    // What the box "f" of "Adattamento" shows: as applied, or a chosen point's frequency.
    std::string DesignFrequency() const { return session_.DesignFrequencyText(); }
    // The load designed for, as the list "Carico" shows it (0 parallelo … 3 Z2).
    int AppliedLoad() const { return static_cast<int>(session_.AppliedMatching().load); }
    // What "Copia soluzione" copies for the chosen solution; an empty text without one.
    std::string SolutionCopy() const { return session_.SolutionCopy(); }
    emscripten::val MatchingViewValue() const;
    // Under the list: how to choose a solution, while there are some and none is chosen.
    std::string MatchingHint() const { return session_.MatchingHint(); }
    // The solution chosen in the list, whose path the Smith chart draws; -1 for none.
    void ChooseSolution(int index);
    int ChosenSolution() const;
    void ShowAdmittanceGrid(bool shown) { session_.ShowAdmittanceGrid(shown); }
    void ShowSwrCircles(bool shown) { session_.ShowSwrCircles(shown); }

    // The chart window's controls by id, as the session's table has them: {caption, spoken,
    // unit, initial, checked}; the captions without the window's access keys. Then its tabs,
    // the loads "Adattamento" matches and the caption before the kinds of network.
    static emscripten::val Controls();
    static emscripten::val Texts();
    // A coil's half turns along a schematic's element, as the window draws them.
    static emscripten::val CoilLoops();
    // A capacitor's plates along a schematic's element, as the window draws them.
    static CapacitorPlates CapacitorShape();
    // A length of line's strokes along a schematic's part, as the window draws them: {through,
    // open, short}, a series line's along its length and a stub's along an element's.
    static emscripten::val LineSections();

    // "Linea", on the same session.
    WebLine* Line() { return &line_; }

  private:
    ChartSession session_;
    WebLine line_{&session_};
    const FormState* form_ = nullptr;
    // The Smith chart as last described for the page, which the pointer meets.
    std::optional<SmithView> smith_;
};

}  // namespace morvane
