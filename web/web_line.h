// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "chart/smith_view.h"
#include "session/chart_session.h"

namespace morvane {

// "Linea" of the chart session for the page: the script's events passed on, the session's
// chart, readout, rows and files handed back as plain values, which the script only draws.
class WebLine {
  public:
    explicit WebLine(ChartSession* session) : session_(session) {}

    // Applica: the load (0 parallelo … 3 Z2), the cable's name or "altro", Zc, VF, the loss in
    // dB per 100 m and its frequency, the length and the direction (0 towards the transmitter,
    // 1 towards the antenna). The message that stopped it, or an empty text.
    std::string Apply(int load, const std::string& cable, const std::string& zc,
                      const std::string& vf, const std::string& loss,
                      const std::string& lossFrequency, const std::string& length, int direction);
    // The boxes as applied: {load, cable, zc, vf, loss, lossFrequency, length, direction}.
    emscripten::val Applied() const;
    // A line was applied that the rules took: a list changed moves it at once.
    bool HasLine() const { return session_->Line().line.has_value(); }
    // The note in place of the chart and the rows, or an empty text.
    std::string Note() const { return session_->LineNote().value_or(std::string()); }
    // The chart for a square whose half side holds `scale` pixels, its labels in a font of
    // `fontPixels`, with what a screen reader is told of it.
    emscripten::val SmithViewValue(double scale, double fontPixels, double markPixels);
    // The pointer or a finger at (x, y) of the chart last described, within `distance`.
    void PointAt(double x, double y, double distance);
    std::string Readout() const { return session_->LineReadoutText(); }
    std::string Description() const;
    emscripten::val TableHeader() const;
    // Every cell, row after row: cells apart by U+001F, rows by U+001E.
    std::string TableText() const;
    bool TableColumnIsNumber(int column) const;
    std::string Csv() const { return session_->LineCsv(); }
    std::string Touchstone() const { return session_->LineTouchstone(); }
    // The SWR at each point at both ends: {frequency, antenna, transmitter}, NaN for none.
    emscripten::val Swr() const;

    // The cables' list, the directions, the files' names and the Touchstone file's kind.
    static emscripten::val Texts();

  private:
    ChartSession* session_;
    std::optional<SmithView> smith_;
};

}  // namespace morvane
