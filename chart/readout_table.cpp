// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/readout_table.h"

#include <cmath>

#include "chart/chart_numbers.h"

namespace morvane {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

}  // namespace

ReadoutTable NoteReadout(std::string note) {
    ReadoutTable table;
    table.note = std::move(note);
    return table;
}

std::string ReadoutTableText(const ReadoutTable& table) {
    std::string text = table.heading;
    const auto line = [&text](const std::string& more) {
        if (!text.empty()) {
            text += '\n';
        }
        text += more;
    };
    if (!table.note.empty()) {
        line(table.note);
    }
    for (const ReadoutRow& row : table.rows) {
        std::string values;
        // A row has a value for each column.
        for (std::size_t column = 0; const std::string& value : row.values) {
            values += values.empty() ? "" : "; ";
            if (table.columns.size() > 1) {
                values += table.columns.at(column) + " ";
            }
            values += value;
            ++column;
        }
        line(row.name + ": " + values);
    }
    return text;
}

ReflectionValues ReflectionOf(std::complex<double> impedance, double reference,
                              std::string_view decimalMark) {
    // Γ = (z - 1) / (z + 1); its modulus, the standing wave ratio and the return loss are
    // taken from |z + 1| and |z - 1| in forms that keep their digits where |Γ| is near 1.
    const std::complex<double> z = impedance / reference;
    const double plus = std::abs(z + 1.0);
    const double minus = std::abs(z - 1.0);
    const std::string undefined(kUndefined);
    // |z + 1| is 0 at z = -1 alone.
    if (z == -1.0) {
        return {"\u221E", undefined, undefined, undefined};
    }
    ReflectionValues values;
    // A resistance of zero reflects everything, whatever the rounding says.
    values.modulus = FixedText(z.real() == 0.0 ? 1.0 : minus / plus, 4, decimalMark);
    values.angle =
        FixedText(std::arg((z - 1.0) * std::conj(z + 1.0)) * kDegrees, 1, decimalMark) + "\u00B0";
    if (z.real() > 0.0) {
        values.ratio =
            SignificantText((plus + minus) * (plus + minus) / (4 * z.real()), 3, decimalMark);
    } else if (z.real() == 0.0) {
        values.ratio = "\u221E";
    } else {
        values.ratio = undefined;
    }
    if (z == 1.0) {
        values.returnLoss = "\u221E dB";
    } else {
        // 20 log10(|z + 1| / |z - 1|), where |z + 1| - |z - 1| = 4 Re z / (|z + 1| + |z - 1|).
        const double loss =
            20 * std::log1p(4 * z.real() / ((plus + minus) * minus)) / std::log(10.0);
        values.returnLoss = FixedText(loss, 2, decimalMark) + " dB";
    }
    return values;
}

std::vector<ReadoutRow> ReflectionRows(const std::vector<std::string>& impedances,
                                       const std::vector<ReflectionValues>& reflections) {
    std::vector<ReadoutRow> rows{{"R + jX", impedances},
                                 {"|\u0393|", {}},
                                 {"\u2220\u0393", {}},
                                 {"ROS", {}},
                                 {"perdita di ritorno", {}}};
    for (const ReflectionValues& values : reflections) {
        rows[1].values.push_back(values.modulus);
        rows[2].values.push_back(values.angle);
        rows[3].values.push_back(values.ratio);
        rows[4].values.push_back(values.returnLoss);
    }
    return rows;
}

}  // namespace morvane
