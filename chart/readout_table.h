// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// A readout as a small table, one item a line: a heading (the frequency, or the impedance
// pointed at), a column for each impedance it reads, a row for each quantity. Front ends show
// it in an area of kReadoutLines lines whatever it holds, so that nothing moves as it changes.
struct ReadoutRow {
    std::string name;                 // "|Γ|"
    std::vector<std::string> values;  // one for each column: "0,6739"
    bool operator==(const ReadoutRow&) const = default;
};

struct ReadoutTable {
    std::string heading;               // "f = 1,0000 MHz", "Z1 a f = 1,0000 MHz"
    std::string note;                  // a hint, or the message that stopped the point
    std::vector<std::string> columns;  // "Zp", "Zs", "Z1 misurata"
    std::vector<ReadoutRow> rows;
    bool operator==(const ReadoutTable&) const = default;
};

// The lines a readout's area holds: the heading, the column names and the Smith chart's five
// quantities; under the plots, their two.
inline constexpr std::size_t kReadoutLines = 7;
inline constexpr std::size_t kFrequencyReadoutLines = 4;

// A table that only says something: a hint before a point is chosen.
ReadoutTable NoteReadout(std::string note);

// The table as lines of text, as a tooltip shows it: the heading, the note, then "name: value"
// (with several columns, "name: Zp value; Zs value").
std::string ReadoutTableText(const ReadoutTable& table);

// The reflection of an impedance against Z0, each part as it is written: |Γ| "0,6739",
// ∠Γ "165,3°", ROS "5,13", the return loss "3,43 dB"; a part that has no value is
// "non definito".
struct ReflectionValues {
    std::string modulus;
    std::string angle;
    std::string ratio;
    std::string returnLoss;
};
inline constexpr std::string_view kUndefined = "non definito";
ReflectionValues ReflectionOf(std::complex<double> impedance, double reference,
                              std::string_view decimalMark);

// The rows of reflections, one for each quantity, beside a row "R + jX" of the impedances.
std::vector<ReadoutRow> ReflectionRows(const std::vector<std::string>& impedances,
                                       const std::vector<ReflectionValues>& reflections);

}  // namespace morvane
