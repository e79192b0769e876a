// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/matching_solution.h"

#include "arith/engineering_notation.h"
#include "arith/result_format.h"
#include "chart/chart_numbers.h"

namespace morvane {

// Puts a match's bandwidth and its component values into words for the reader. BandLine settles
// each edge by itself: the band's own limit if it has one, else the file's end when that lies
// strictly inside the reach of f / kBandReach to f * kBandReach, else the reach itself as "da
// sotto" or "a oltre".
std::string BandLine(const SwrBand& band, const MatchDesign& design, std::string_view mark) {
    const double f = design.frequency;
    const std::optional<FrequencyRange>& file = design.bandWithinFile;
    std::string line = "ROS fino a 2 ";
    if (band.from) {
        line += "da " + FrequencyText(*band.from, mark);
    } else if (file && file->lowest > f / kBandReach) {
        line += "dall'inizio del file, " + FrequencyText(file->lowest, mark) + ",";
    } else {
        line += "da sotto " + FrequencyText(f / kBandReach, mark);
    }
    if (band.to) {
        line += " a " + FrequencyText(*band.to, mark);
    } else if (file && file->highest < f * kBandReach) {
        line += " alla fine del file, " + FrequencyText(file->highest, mark);
    } else {
        line += " a oltre " + FrequencyText(f * kBandReach, mark);
    }
    return line;
}

// Coil values come in microhenries and all others in picofarads; scaling to the base unit first
// lets the notation choose the prefix, so a coil of 0.5 is passed on as 5E-7 H.
std::string ComponentValueText(Element component, double value, std::string_view decimalMark) {
    return component == Element::Coil
               ? EngineeringNotation(FormatResult(value * 1E-6, decimalMark), decimalMark, "H")
               : EngineeringNotation(FormatResult(value * 1E-12, decimalMark), decimalMark, "F");
}

}  // namespace morvane
