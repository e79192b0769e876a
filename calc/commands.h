// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "calc/form_state.h"

namespace morvane {

// "Calcola ": checks the boxes of the current entry mode in their fixed order and, when all
// pass, writes the reactances (component mode) and the eight results. Stops at the first
// problem with one message, leaving every text that was not yet written as it was.
void Calculate(FormState& state, const ShowMessage& showMessage);

// "Azzera": empties the nine entry boxes and the eight results; nothing else changes.
void Reset(FormState& state);

// "Esci": ends the program at once; there is nothing to save.
void Exit(const std::function<void()>& endProgram);

}  // namespace morvane
