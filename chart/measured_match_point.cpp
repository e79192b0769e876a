// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/measured_match_point.h"

#include <algorithm>
#include <cmath>

#include "arith/number_text.h"
#include "calc/entry_boxes.h"
#include "chart/chart_numbers.h"

namespace morvane {

std::size_t DefaultMatchPoint(const MeasuredLoad& measured, const FormState& calculated) {
    const BoxReading f = ReadBox(calculated, BoxOf("f"));
    if (f.problem) {
        return 0;
    }
    const auto distance = [&f](const ImpedancePoint& point) {
        return std::fabs(point.frequency - f.value);
    };
    // The points rise in frequency: of two as near, the first found is the lower.
    const auto nearest =
        std::min_element(measured.points.begin(), measured.points.end(),
                         [&distance](const ImpedancePoint& a, const ImpedancePoint& b) {
                             return distance(a) < distance(b);
                         });
    return static_cast<std::size_t>(nearest - measured.points.begin());
}

std::string MeasuredPointText(const MeasuredLoad& measured, std::size_t index, bool chosen,
                              std::string_view decimalMark) {
    std::string text = measured.impedance == Impedance::Z1 ? "Z1" : "Z2";
    text += " misurata: punto ";
    text += WholeNumberText(index + 1);
    text += " di ";
    text += WholeNumberText(measured.points.size());
    text += " del file «";
    text += measured.fileName;
    text += "», a ";
    text += FrequencyText(measured.points.at(index).frequency, decimalMark);
    if (!chosen) {
        text += "\nPer adattare un altro punto, sceglilo sul grafico o sulla carta di Smith.";
    }
    return text;
}

}  // namespace morvane
