// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/frequency_response.h"
#include "calc/line_rows.h"
#include "chart/smith_view.h"

namespace morvane {

// "Linea": the load moved through its feed line, on a Smith chart of its own, in a readout and
// in a table.

struct LineViewInput {
    const std::vector<LineRow>* rows = nullptr;  // the line's row at each of its points
    LineRequest request;                         // its z0 the chart's Z0
    std::string referenceText = "50";            // Z0 as the user typed it
    std::optional<std::size_t> point;            // whose path along the line is drawn
    double fontSize = 0.05;    // the labels' em, in the square's units (its half side is 1)
    double markRadius = 0.02;  // of an end's dot
    bool swrCircles = false;
    std::string decimalMark = ".";
};

// The chart's grid; the impedance given over the sweep, and the one at the line's other end;
// at the point, the path along the line from the end given to the other (a circle of constant
// |Γ| about the line's Zc when lossless, a spiral inwards when lossy) with a dot at each end.
SmithView DescribeLineSmith(const LineViewInput& input);

// The impedance at every `steps`-th part of the line at f MHz, from the antenna's end
// (`antenna`) to the transmitter's, as points of a Smith chart of radius 1 against z0.
std::vector<Place> PathAlongLine(const LineSection& line, ComplexImpedance antenna, double f,
                                 double z0);

// The readout of a row: "f = 7,1000 MHz. All'antenna: Zs = 36,000 Ω − j40,000 Ω, ROS
// 2,290. Al trasmettitore: …, ROS …. Perdita della linea 0,563 dB, totale 0,760 dB.", or its
// f and the message that stopped it.
std::string LineReadout(const LineRow& row, const LineRequest& request,
                        std::string_view decimalMark);

// The table: f, R, X and ROS at the end given, then at the other end, the matched and the total
// loss, and the message of a row that stopped.
inline constexpr std::size_t kLineTableColumns = 10;
// "f [MHz]", "R antenna [Ω]" … "Perdita totale [dB]", "Messaggio".
std::string LineTableHeader(std::size_t column, LineDirection direction);
// f with every digit, R and X in the results' format, ROS and losses to three decimals, "—"
// where there is none; a stopped row shows its f and its message alone.
std::string LineTableCell(const LineRow& row, std::size_t column, std::string_view decimalMark);

}  // namespace morvane
