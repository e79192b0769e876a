// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "calc/form_state.h"
#include "calc/touchstone_reader.h"

namespace morvane {

enum class Impedance { Z1, Z2 };

// The element of an impedance in component mode, and of a part of a matching network.
enum class Element { Coil, Capacitor };

// One impedance given by its parts: a resistance in series with a coil or a capacitor or,
// typed directly, a reactance that is the same at every frequency.
struct ImpedanceParts {
    double resistance = 0.0;                         // ohm
    std::optional<Element> element = Element::Coil;  // nothing: a reactance typed directly
    double value = 0.0;  // uH for a coil, pF for a capacitor, ohm for a typed reactance

    bool operator==(const ImpedanceParts&) const = default;
};

// Its reactance in ohm at f MHz in double precision: what Calcola rounds to single. A
// capacitor's is infinite at 0 Hz, and at every frequency for 0 pF (where Calcola stops).
double ReactanceAt(const ImpedanceParts& parts, double f);

// A measured point's impedance as parts: its resistance and its reactance, as typed.
ImpedanceParts PartsOf(const ImpedancePoint& point);

// The element that the form's check boxes choose for Z1 (L1 or C1) or Z2 (L2 or C2): the
// capacitor where its box is checked, as Calcola reads the pair.
Element ElementChosen(const FormState& form, Impedance impedance);

}  // namespace morvane
