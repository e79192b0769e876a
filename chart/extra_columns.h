// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/frequency_response.h"
#include "chart/swr_view.h"

namespace morvane {

// A column of "Tabella" and of "Salva dati…" beyond the calculation's own: a measured
// impedance's, or a matching network's SWR across the sweep. One cell a point of the sweep.
struct ExtraColumn {
    std::string header;                 // "Tabella"'s: "|Z1| misurata [Ω]"
    std::vector<std::string> cells;     // in the user's decimal mark; empty where none
    std::string csvName;                // the CSV's, or empty for a column it leaves out
    std::vector<std::string> csvCells;  // every digit, with the point; empty where none
};

// A measured impedance's R, X, |Z| and phase at each point of its file, as Calcola writes
// results; in the CSV, which holds R and X already as the measured impedance's boxes, its
// modulus and phase ("M1", "P1") as the shortest texts that read back as their values.
std::vector<ExtraColumn> MeasuredColumns(const MeasuredLoad& measured,
                                         std::string_view decimalMark);

// A trace's SWR at each point: three decimals in the table ("ROS rete"), the shortest exact
// text in the CSV; nothing where the trace has no value, an infinite SWR "infinito" and "inf".
ExtraColumn SwrColumn(const SwrTrace& trace, std::string header, std::string csvName,
                      std::string_view decimalMark);

// A CSV of one row a point, its header and its rows, each ended by CRLF, with the columns that
// have a CSV name added at the right; without any, the CSV as it was.
std::string WithExtraCsvColumns(std::string_view header, std::string_view rows,
                                const std::vector<ExtraColumn>& columns);

}  // namespace morvane
