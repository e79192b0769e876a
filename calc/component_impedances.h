// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "calc/given_quantities.h"
#include "calc/impedance_parts.h"

namespace morvane {

// Z1 and Z2 of component mode, each a resistance in series with a coil or a capacitor.
struct ComponentImpedances {
    ImpedanceParts z1;
    ImpedanceParts z2;
};

// Z1 and Z2 as Calcola reads them from the given quantities of component mode, where a C box
// given chooses the capacitor; the frequency is left out. Nothing when a box fails its check,
// where Calcola stops at every frequency; direct reactances come without the boxes of the
// elements.
std::optional<ComponentImpedances> ReadComponentImpedances(const GivenTexts& given);

}  // namespace morvane
