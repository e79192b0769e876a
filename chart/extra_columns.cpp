// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/extra_columns.h"

#include <cmath>

#include "arith/result_format.h"
#include "calc/csv_writer.h"
#include "calc/match_network.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Every digit of a value, or nothing where it has none.
std::string CsvText(double value) {
    return std::isfinite(value) ? EntryText(value) : std::string();
}

}  // namespace

std::vector<ExtraColumn> MeasuredColumns(const MeasuredLoad& measured,
                                         std::string_view decimalMark) {
    const std::string n = measured.impedance == Impedance::Z1 ? "1" : "2";
    std::vector<ExtraColumn> columns = {
        {"R" + n + " misurata [\u03A9]", {}, {}, {}},
        {"X" + n + " misurata [\u03A9]", {}, {}, {}},
        {"|Z" + n + "| misurata [\u03A9]", {}, "M" + n, {}},
        {"\u03C6" + n + " misurata [\u00B0]", {}, "P" + n, {}},
    };
    for (const ImpedancePoint& point : measured.points) {
        const double r = point.resistance;
        const double x = point.reactance;
        const bool finite = std::isfinite(r) && std::isfinite(x);
        const double modulus = std::hypot(r, x);
        const double phase = std::atan2(x, r) * kDegreesPerRadian;
        columns[0].cells.push_back(finite ? FormatResult(r, decimalMark) : std::string());
        columns[1].cells.push_back(finite ? FormatResult(x, decimalMark) : std::string());
        columns[2].cells.push_back(finite ? FormatResult(modulus, decimalMark) : std::string());
        columns[3].cells.push_back(finite ? FormatPhase(phase, decimalMark) : std::string());
        columns[2].csvCells.push_back(finite ? CsvText(modulus) : std::string());
        columns[3].csvCells.push_back(finite ? CsvText(phase) : std::string());
    }
    return columns;
}

ExtraColumn SwrColumn(const SwrTrace& trace, std::string header, std::string csvName,
                      std::string_view decimalMark) {
    ExtraColumn column{std::move(header), {}, std::move(csvName), {}};
    for (const double squared : trace.squaredReflection) {
        if (std::isnan(squared)) {
            column.cells.emplace_back();
            column.csvCells.emplace_back();
            continue;
        }
        const double swr = StandingWaveRatio(squared);
        column.cells.push_back(SwrValueText(squared, decimalMark));
        column.csvCells.push_back(std::isfinite(swr) ? EntryText(swr) : std::string("inf"));
    }
    return column;
}

std::string WithExtraCsvColumns(std::string_view header, std::string_view rows,
                                const std::vector<ExtraColumn>& columns) {
    constexpr std::string_view kEnd = "\r\n";
    std::string csv(header.substr(0, header.size() - kEnd.size()));
    for (const ExtraColumn& column : columns) {
        if (!column.csvName.empty()) {
            csv += ',';
            AppendCsvField(csv, column.csvName);
        }
    }
    csv += kEnd;
    // A message is one line: a row ends at the first CRLF, and every row has one.
    std::size_t row = 0;
    for (std::size_t end = rows.find(kEnd); end != std::string_view::npos; end = rows.find(kEnd)) {
        csv += rows.substr(0, end);
        for (const ExtraColumn& column : columns) {
            if (!column.csvName.empty()) {
                csv += ',';
                if (row < column.csvCells.size()) {
                    AppendCsvField(csv, column.csvCells[row]);
                }
            }
        }
        csv += kEnd;
        rows.remove_prefix(end + kEnd.size());
        ++row;
    }
    return csv;
}

}  // namespace morvane
