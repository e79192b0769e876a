// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "calc/commands.h"
#include "calc/touchstone_reader.h"

namespace morvane {

// An impedance measured at the points of a Touchstone one-port file, in place of Z1's or
// Z2's parts.
struct MeasuredLoad {
    Impedance impedance = Impedance::Z1;
    std::string fileName;                // as the user gave it, for messages and the saved files
    std::vector<ImpedancePoint> points;  // in rising frequency, as the file holds them
    std::string note;                    // the reader's Note(), or empty
};

}  // namespace morvane
