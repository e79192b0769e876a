// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/matching_solution.h"

#include "arith/engineering_notation.h"
#include "arith/result_format.h"
#include "chart/chart_numbers.h"

namespace morvane {

std::string BandLine(const SwrBand& band, double f, std::string_view decimalMark) {
    const std::string_view mark = decimalMark;
    std::string line = "ROS fino a 2 ";
    line += band.from ? "da " + FrequencyText(*band.from, mark)
                      : "da sotto " + FrequencyText(f / kBandReach, mark);
    line += band.to ? " a " + FrequencyText(*band.to, mark)
                    : " a oltre " + FrequencyText(f * kBandReach, mark);
    return line;
}

std::string ComponentValueText(Element component, double value, std::string_view decimalMark) {
    return component == Element::Coil
               ? EngineeringNotation(FormatResult(value * 1E-6, decimalMark), decimalMark, "H")
               : EngineeringNotation(FormatResult(value * 1E-12, decimalMark), decimalMark, "F");
}

}  // namespace morvane
