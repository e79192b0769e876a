// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/match_design.h"
#include "calc/measured_load.h"
#include "chart/frequency_view.h"
#include "chart/matching_view.h"

namespace morvane {

// The chart window's state for the page: the last Calcola that succeeded, the range and Z0
// read by the window's own rules, the sweep and the descriptions of its views, handed to the
// script as plain values. The script only draws them.
class WebChart {
  public:
    // After a Calcola that succeeded: the range follows its f until the user chooses one.
    void Follow(const FormState& calculated);

    // The note a view shows in place of curves and rows, or an empty text.
    std::string Note() const;
    // The range's boxes; with a measured impedance, the file's first and last frequency.
    std::string RangeFrom() const;
    std::string RangeTo() const;
    bool Logarithmic() const;
    // Counts every redraw, so that the page draws only what changed.
    int Serial() const { return serial_; }

    // The boxes "Da", "A", "Scala logaritmica" and "Z0": the message that stopped them, or an
    // empty text.
    std::string ApplyRange(const std::string& from, const std::string& to, bool logarithmic);
    std::string ApplyReference(const std::string& text);

    // "Carico misurato…": the bytes of a Touchstone one-port file, as Z1 (0) or Z2 (1), read by
    // the window's reader, or `readable` false when the browser could not read the file. The
    // views then sweep the file's points. Returns the reader's message, and nothing changes;
    // or an empty text.
    std::string OpenMeasured(int impedance, const std::string& fileName, const std::string& bytes,
                             bool readable);
    // "Rimuovi misura": back to the form's parts and the range.
    void RemoveMeasured();
    bool Measured() const { return measured_ != nullptr; }
    // "Salva Touchstone…": S11 of the parallel (0) or the series (1) against Z0, as
    // morvane-calc --touchstone writes it; an empty text without a sweep.
    std::string Touchstone(int connection) const;

    emscripten::val FrequencyViewValue() const;
    // The Smith chart for a square whose half side holds `scale` pixels, its labels in a font
    // of `fontPixels`.
    emscripten::val SmithViewValue(double scale, double fontPixels, double markPixels) const;

    // The sweep point nearest a place across the plots (0 to 1), or -1.
    int NearestPointAt(double x) const;
    // What lies under a place of the Smith chart: {mark, point, readout}.
    emscripten::val SmithHitValue(double x, double y, double distance, double scale,
                                  double fontPixels, double markPixels) const;
    std::string FrequencyReadoutAt(int index) const;
    std::string SmithReadoutAt(int index) const;
    int Points() const;

    emscripten::val TableHeader() const;
    // Every cell, row after row: cells apart by U+001F, rows by U+001E, so that the table
    // crosses into the script as one text.
    std::string TableText() const;
    // The sweep as morvane-calc --csv writes it for the same quantities and range.
    std::string Csv() const;
    bool TableColumnIsNumber(int column) const;
    // The lines under an exported picture of a view: "frequency" adds the resonances,
    // "smith" Z0 and its notes, any other view nothing of its own.
    emscripten::val Caption(const std::string& view) const;

    // The point the readouts show, chosen on the plots or on the Smith chart; -1 for none.
    // With a measured impedance "Adattamento" designs for that point of the file, or until one
    // is chosen for the point nearest the calculated f. True when "Adattamento" changed: the
    // point it names, or its design, made anew with no solution chosen.
    bool ChoosePoint(int index);

    // "Adattamento"'s Applica: the load (0 parallelo, 1 serie, 2 Z1, 3 Z2), Z0, X0, the kinds
    // of network and Q, read by the design's rules. Returns the message that stopped the
    // design, and what was shown stays; or an empty text.
    std::string ApplyMatching(int load, const std::string& z0, const std::string& x0, bool l,
                              bool pi, bool t, const std::string& q);
    // {point, note, header, solutions: [{title, spoken, description, copied, lines, parts}]};
    // `point` names the point of the measured file designed for, where there is one.
    emscripten::val MatchingViewValue() const;
    // The solution chosen in the list, whose path the Smith chart draws; -1 for none.
    void ChooseSolution(int index);
    int ChosenSolution() const { return chosen_; }
    void ShowAdmittanceGrid(bool shown) { admittanceGrid_ = shown; }
    void ShowSwrCircles(bool shown) { swrCircles_ = shown; }

  private:
    void Redraw();
    const FrequencyResponse* Response() const;
    // The description of "Modulo e fase", made when first asked for after a redraw.
    const FrequencyView* Frequency() const;
    void Redesign();
    // The design for the request: at the point of the measured file, or for the form's load.
    MatchDesign DesignFor(const MatchRequest& request) const;
    // The point of the measured file designed for; only with a measured impedance and a Calcola.
    std::size_t MatchPoint() const;
    SmithView Smith(double scale, double fontPixels, double markPixels) const;

    std::optional<FormState> calculated_;
    std::optional<Sweep> range_;
    std::shared_ptr<const MeasuredLoad> measured_;
    bool rangeChosen_ = false;
    std::string from_;
    std::string to_;
    bool logarithmic_ = true;
    double reference_ = 50.0;
    std::string referenceText_ = "50";
    mutable std::optional<FrequencyResponse> response_;
    mutable std::optional<FrequencyView> frequency_;
    int serial_ = 0;
    MatchRequest matchRequest_;
    NetworkKinds kinds_;
    std::optional<MatchDesign> design_;
    MatchingView matching_;
    int chosen_ = -1;
    std::optional<std::size_t> chosenPoint_;  // of the sweep, as the readouts show it
    bool admittanceGrid_ = false;
    bool swrCircles_ = false;
};

}  // namespace morvane
