// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "chart/ticks.h"

namespace morvane {

// The unit a frequency axis is labelled in, and its power of ten against MHz: Hz -6, kHz -3,
// MHz 0, GHz 3.
struct FrequencyUnit {
    std::string_view name;
    int exponent = 0;
    bool operator==(const FrequencyUnit&) const = default;
};

// The unit in which a frequency (MHz) reads from 1 to below 1000, as a resonance's frequency is
// written: kHz below 1 MHz, MHz from 1 MHz, GHz from 1000 MHz; Hz below 1 kHz, and GHz for all
// above.
FrequencyUnit FrequencyUnitFor(double megahertz);

// The frequency axis of a plot from `low` to `high` MHz, its values kept in MHz and its ticks
// labelled in the unit of the range's middle (halfway along the axis, the geometric mean on a
// logarithmic one), which its title names: "f [GHz]". The calculated f, in the middle of the
// range that follows it, is then labelled in the unit its readouts and resonances are written
// in: from 10 MHz to 1 GHz around 100 MHz the ticks read 10 to 1000 MHz.
Axis FrequencyAxis(double low, double high, bool logarithmic, std::string_view decimalMark);

}  // namespace morvane
