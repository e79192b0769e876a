// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/frequency_axis.h"

#include <string>

namespace morvane {

FrequencyUnit FrequencyUnitFor(double highMegahertz) {
    // Compared with the exact powers of ten, so that 1000 MHz is 1 GHz and not 1000 MHz.
    if (highMegahertz >= 1E3) {
        return {"GHz", 3};
    }
    if (highMegahertz >= 1.0) {
        return {"MHz", 0};
    }
    if (highMegahertz >= 1E-3) {
        return {"kHz", -3};
    }
    return {"Hz", -6};
}

Axis FrequencyAxis(double low, double high, bool logarithmic, std::string_view decimalMark) {
    const FrequencyUnit unit = FrequencyUnitFor(high);
    std::string title = "f [" + std::string(unit.name) + "]";
    return logarithmic ? LogarithmicAxis(std::move(title), low, high, decimalMark, unit.exponent)
                       : LinearAxis(std::move(title), low, high, decimalMark, unit.exponent);
}

}  // namespace morvane
