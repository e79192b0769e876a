// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct Tick {
    double at = 0.0;    // along the axis: 0 at its low end, 1 at its high end
    std::string label;  // empty for a tick drawn without one
};

// One axis of a plot: its title, the range it shows, how values are spread along it, and its
// ticks from low to high.
struct Axis {
    std::string title;
    double low = 0.0;
    double high = 1.0;
    bool logarithmic = false;
    std::vector<Tick> ticks;
};

// Where a value lies along the axis, 0 at its low end and 1 at its high end.
double AxisPosition(const Axis& axis, double value);

// Even steps of 1, 2 or 5 times a power of ten, at most ten ticks, each labelled. The labels
// are written in a unit 10^labelExponent times the values' (3 for GHz on an axis of MHz),
// exactly, by moving the decimal point.
Axis LinearAxis(std::string title, double low, double high, std::string_view decimalMark,
                int labelExponent = 0);

// Steps of 30, 45 or 90 degrees, at most ten ticks, each labelled.
Axis AngleAxis(std::string title, double low, double high, std::string_view decimalMark);

// Labels at 1, 2 and 5 in each decade where that gives three to ten of them; beyond, at every
// decade (every second or more when over eight would be labelled), the rest of the decade
// ticked without labels; and where even 1, 2 and 5 give fewer than three labels, the even
// steps of a linear axis, at most six. `low` must be above zero. The labels' unit as a linear
// axis's.
Axis LogarithmicAxis(std::string title, double low, double high, std::string_view decimalMark,
                     int labelExponent = 0);

}  // namespace morvane
