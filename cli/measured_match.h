// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "calc/given_quantities.h"
#include "calc/match_design.h"
#include "calc/measured_load.h"

namespace morvane::cli {

// Why the given quantities cannot go with --adatta and a measured impedance: f is the design
// frequency here, and is needed; the rest as for a calculation on the file (MeasuredProblem).
std::optional<std::string> MeasuredMatchProblem(const GivenTexts& texts, Impedance measured,
                                                const std::string& fileName);

// The file read whole into a measured load, given empty; the problem (missing, unreadable,
// malformed) as its message. The reader's note, if any, goes to `note`.
std::optional<std::string> ReadMeasuredLoadFile(const std::string& fileName, Impedance impedance,
                                                MeasuredLoad& load, std::string& note);

}  // namespace morvane::cli
