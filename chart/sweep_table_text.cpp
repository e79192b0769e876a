// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/sweep_table_text.h"

#include "calc/frequency_text.h"
#include "calc/results.h"

namespace morvane {

namespace {

constexpr std::size_t kFrequencyColumn = 0;
constexpr std::size_t kMessageColumn = 1 + kResults.size();
static_assert(kMessageColumn + 1 == kSweepTableColumns);

}  // namespace

std::string SweepTableHeader(std::size_t column) {
    if (column == kFrequencyColumn) {
        return "f [MHz]";
    }
    if (column == kMessageColumn) {
        return "Messaggio";
    }
    const ResultRule& result = kResults.at(column - 1);
    return std::string(result.symbol) + (result.phase ? " [\u00B0]" : " [\u03A9]");
}

std::string SweepTableCell(const CalculationOutcome& point, std::size_t column,
                           std::string_view decimalMark) {
    if (column == kFrequencyColumn) {
        // Typed in by the sweep, or as a measured file wrote it, with the point of the entry
        // rules; a column of MHz shows it plain: 500 GHz is "500000", not "5e05".
        return WithDecimalMark(PlainNumberText(point.form.*RuleOf(BoxOf("f")).text), decimalMark);
    }
    if (column == kMessageColumn) {
        return point.message.value_or("");
    }
    return point.message ? std::string() : point.form.*kResults.at(column - 1).text;
}

bool SweepTableColumnIsNumber(std::size_t column) {
    return column != kMessageColumn;
}

}  // namespace morvane
