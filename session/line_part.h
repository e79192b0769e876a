// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/frequency_response.h"
#include "calc/line_rows.h"
#include "calc/match_load.h"

namespace morvane {

// The cable list's last choice, after the table's cables: a line given by Zc, VF and loss.
inline constexpr std::string_view kOtherCable = "altro";

// The boxes of "Linea" as typed when Applica is pressed.
struct LineBoxes {
    MatchedLoad load = MatchedLoad::Parallel;  // which impedance goes through the line
    std::string cable;                         // a cable of the table by its name, or "altro"
    std::string characteristicImpedance;       // Zc, ohm, with "altro"
    std::string velocityFactor;                // VF, with "altro"
    std::string loss;                          // dB per 100 m, with "altro"; empty: lossless
    std::string lossFrequency;                 // MHz, the frequency of that loss
    std::string length;                        // m
    LineDirection direction = LineDirection::TowardTransmitter;

    bool operator==(const LineBoxes&) const = default;
};

// The boxes as the controls' table starts them.
LineBoxes InitialLineBoxes();

// The cable list's choices: the table's cables, then "altro".
std::vector<std::string> LineCableChoices();

// The boxes read by their rules: the first problem as its message, or the line.
struct LineBoxesReading {
    std::optional<std::string> problem;
    LineSection line;
};
LineBoxesReading ReadLineBoxes(const LineBoxes& boxes);

// "Linea" as applied: its boxes, and the line they give (none before a first Applica that
// the rules took).
struct LineState {
    LineBoxes applied;
    std::optional<LineSection> line;
};

// What the line does, for a caption: "Zs all'antenna, portata al trasmettitore da 20 m di
// RG58 (Zc 50 Ω, VF 0,66, perdita 4,6 dB/100 m a 10 MHz)".
std::string LineSummary(const LineState& state, std::string_view decimalMark);

// The line's row at each point of a response: its calculation, or its measured file's point,
// through the line towards the other end, the SWR against `z0`.
std::vector<LineRow> LineRowsOf(const FrequencyResponse& response, const LineState& state,
                                double z0);

// The SWR at each point of a response at both ends of the line, as plain series for a plot
// of SWR over frequency: f in MHz, and none where |Γ| ≥ 1 or the row stopped.
struct LineSwrSeries {
    std::vector<double> frequency;
    std::vector<std::optional<double>> antenna;
    std::vector<std::optional<double>> transmitter;
};
LineSwrSeries SwrSeriesOf(const std::vector<LineRow>& rows, LineDirection direction);

// The rows as morvane-calc --linea --csv writes them for the same quantities, range or file.
std::string LineCsvOf(const FrequencyResponse& response, const LineState& state, double z0);

// S11 against `z0` of the line's other end at every point whose row did not stop: a
// Touchstone 1.1 file as morvane-calc --touchstone writes one.
std::string LineTouchstoneOf(const FrequencyResponse& response, const LineState& state, double z0);

}  // namespace morvane
