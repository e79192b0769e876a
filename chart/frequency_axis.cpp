// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/frequency_axis.h"

#include <cmath>
#include <string>

namespace morvane {

FrequencyUnit FrequencyUnitFor(double megahertz) {
    // Compared with the powers of ten themselves, so that 1000 MHz is 1 GHz.
    if (megahertz >= 1E3) {
        return {"GHz", 3};
    }
    if (megahertz >= 1.0) {
        return {"MHz", 0};
    }
    if (megahertz >= 1E-3) {
        return {"kHz", -3};
    }
    return {"Hz", -6};
}

Axis FrequencyAxis(double low, double high, bool logarithmic, std::string_view decimalMark) {
    const FrequencyUnit unit =
        FrequencyUnitFor(logarithmic ? std::sqrt(low * high) : (low + high) / 2);
    std::string title = "f [" + std::string(unit.name) + "]";
    return logarithmic ? LogarithmicAxis(std::move(title), low, high, decimalMark, unit.exponent)
                       : LinearAxis(std::move(title), low, high, decimalMark, unit.exponent);
}

}  // namespace morvane
