// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "calc/impedance_parts.h"

namespace morvane {

// "Calcola ": checks the boxes of the current entry mode in their fixed order and, when all
// pass, writes the reactances (component mode) and the eight results. Stops at the first
// problem with one message, leaving every text that was not yet written as it was. Returns
// the numbers behind the results it wrote, nothing when it stopped.
std::optional<CombinationResult> Calculate(FormState& state, const ShowMessage& showMessage);

// Calcola with one impedance given by its resistance and reactance boxes, read as the direct
// mode reads them, and the other by its resistance and the element chosen at f, as the
// component mode reads them: a measured impedance beside a coil or a capacitor. The checks
// keep the component mode's order (f, R1, R2, then Z1's part, then Z2's), the typed
// impedance's part being its reactance box.
std::optional<CombinationResult> CalculateWithReactanceOf(FormState& state, Impedance typed,
                                                          const ShowMessage& showMessage);

// "Azzera": empties the nine entry boxes and the eight results; nothing else changes.
void Reset(FormState& state);

// "Esci": ends the program at once; there is nothing to save.
void Exit(const std::function<void()>& endProgram);

}  // namespace morvane
