// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "arith/combination.h"
#include "calc/given_quantities.h"
#include "calc/results.h"

namespace morvane {

// The number behind one result of a calculation, as Calcola computed it; nothing where a
// message stopped it. Geometry is drawn from these, never from the rounded texts.
std::optional<double> ResultValue(const CalculationOutcome& point, const ResultRule& result);

// The text of that result, made from its number; empty where a message stopped it.
std::string ResultText(const CalculationOutcome& point, const ResultRule& result,
                       std::string_view decimalMark);

}  // namespace morvane
