// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "calc/selection.h"

namespace morvane {

// The form's clickable controls and what each drives in the FormState, for every front end.

struct CheckBoxBinding {
    std::string_view control;
    ElementBox box;
    bool FormState::*checked;
};

inline constexpr std::array<CheckBoxBinding, 4> kCheckBoxBindings = {{
    {"Check1", ElementBox::Check1, &FormState::Check1},
    {"Check2", ElementBox::Check2, &FormState::Check2},
    {"Check3", ElementBox::Check3, &FormState::Check3},
    {"Check4", ElementBox::Check4, &FormState::Check4},
}};

struct OptionBinding {
    std::string_view control;
    EntryMode mode;
};

inline constexpr std::array<OptionBinding, 2> kOptionBindings = {{
    {"Option1", EntryMode::DirectReactances},
    {"Option2", EntryMode::ComponentValues},
}};

// What a click did, so that no front end has to infer it.
enum class ClickEffect {
    None,                // a control that does nothing when clicked, or the option already chosen
    ElementChosen,       // an element box turned over
    ModeChosen,          // the other entry mode chosen
    Calculated,          // Calcola succeeded: its results are shown
    CalculationStopped,  // Calcola stopped with a message
    Reset,               // "Azzera"
    Ended,               // "Esci"
};
struct ClickOutcome {
    ClickEffect effect = ClickEffect::None;
    std::optional<CombinationResult> result;  // the numbers behind the results Calcola showed
};

// What a click on the named control does: an element box or option as the user's click,
// "Calcola ", "Azzera" or "Esci". A control that does nothing when clicked changes nothing.
ClickOutcome ClickControl(FormState& state, std::string_view control,
                          const ShowMessage& showMessage, const std::function<void()>& endProgram);

}  // namespace morvane
