// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/result_values.h"

namespace morvane {

std::optional<double> ResultValue(const CalculationOutcome& point, const ResultRule& result) {
    // Calcola returns its numbers exactly where it stops with no message.
    if (point.message) {
        return std::nullopt;
    }
    return result.value(point.values.value());
}

std::string ResultText(const CalculationOutcome& point, const ResultRule& result,
                       std::string_view decimalMark) {
    const std::optional<double> value = ResultValue(point, result);
    return value ? ResultText(result, *value, decimalMark) : std::string();
}

}  // namespace morvane
