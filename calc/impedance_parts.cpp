// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/impedance_parts.h"

#include "arith/reactance.h"

namespace morvane {

double ReactanceAt(const ImpedanceParts& parts, double f) {
    if (!parts.element) {
        return parts.value;
    }
    return *parts.element == Element::Capacitor ? CapacitiveReactanceInDouble(parts.value, f)
                                                : InductiveReactanceInDouble(parts.value, f);
}

ImpedanceParts PartsOf(const ImpedancePoint& point) {
    return {point.resistance, std::nullopt, point.reactance};
}

Element ElementChosen(const FormState& form, Impedance impedance) {
    const bool capacitor = impedance == Impedance::Z1 ? form.Check2 : form.Check4;
    return capacitor ? Element::Capacitor : Element::Coil;
}

}  // namespace morvane
