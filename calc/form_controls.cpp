// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/form_controls.h"

#include "calc/commands.h"

namespace morvane {

ClickOutcome ClickControl(FormState& state, std::string_view control,
                          const ShowMessage& showMessage, const std::function<void()>& endProgram) {
    for (const CheckBoxBinding& binding : kCheckBoxBindings) {
        if (binding.control == control) {
            ToggleElementBox(state, binding.box);
            return {ClickEffect::ElementChosen, std::nullopt};
        }
    }
    for (const OptionBinding& binding : kOptionBindings) {
        // Clicking the option that is already selected changes nothing, so it does not turn
        // the impedances back to inductors either.
        if (binding.control == control && state.entryMode != binding.mode) {
            SelectEntryMode(state, binding.mode);
            return {ClickEffect::ModeChosen, std::nullopt};
        }
    }
    if (control == "Command1") {
        std::optional<CombinationResult> result = Calculate(state, showMessage);
        return {result ? ClickEffect::Calculated : ClickEffect::CalculationStopped, result};
    }
    if (control == "Command2") {
        Reset(state);
        return {ClickEffect::Reset, std::nullopt};
    }
    if (control == "Command3") {
        Exit(endProgram);
        return {ClickEffect::Ended, std::nullopt};
    }
    return {};
}

}  // namespace morvane
