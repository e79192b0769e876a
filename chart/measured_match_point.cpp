// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/measured_match_point.h"

#include <cmath>

#include "arith/number_text.h"
#include "calc/entry_boxes.h"
#include "chart/chart_numbers.h"

namespace morvane {

MeasuredMatchPoint MatchPointOf(const MeasuredLoad& measured, const FormState& calculated,
                                std::optional<std::size_t> chosen) {
    if (chosen && *chosen < measured.points.size()) {
        return {*chosen, true, std::nullopt};
    }
    const BoxReading f = ReadBox(calculated, BoxOf("f"));
    if (f.problem || !(f.value > 0.0)) {
        return {};
    }
    MeasuredMatchPoint nearest{0, false, f.value};
    for (std::size_t i = 1; i < measured.points.size(); ++i) {
        if (std::fabs(measured.points[i].frequency - f.value) <
            std::fabs(measured.points[nearest.index].frequency - f.value)) {
            nearest.index = i;
        }
    }
    return nearest;
}

std::vector<std::string> MeasuredPointLines(const MeasuredLoad& measured,
                                            const MeasuredMatchPoint& point,
                                            std::string_view decimalMark, bool touch) {
    // The file by its name alone: its folder says nothing of the load, and would crowd the tab.
    // Without a slash, npos + 1 is 0: the whole name.
    const std::string name = measured.fileName.substr(measured.fileName.rfind('/') + 1);
    std::string line = "Misura: " + name + " come " +
                       (measured.impedance == Impedance::Z1 ? "Z1" : "Z2") + ", punto " +
                       WholeNumberText(point.index + 1) + " di " +
                       WholeNumberText(measured.points.size()) + ", a " +
                       FrequencyText(measured.points.at(point.index).frequency, decimalMark);
    if (point.chosen) {
        line += ", scelto sui grafici.";
    } else if (point.nearestTo) {
        line += ": il più vicino a f = " + FrequencyText(*point.nearestTo, decimalMark) +
                " del calcolo.";
    } else {
        line += ": il primo del file.";
    }
    return {line, touch ? "Per progettare a un altro punto del file, toccalo in «Modulo e fase» o "
                          "nella «Carta di Smith»."
                        : "Per progettare a un altro punto del file, sceglilo in «Modulo e fase» o "
                          "nella «Carta di Smith», con il puntatore o con le frecce."};
}

}  // namespace morvane
