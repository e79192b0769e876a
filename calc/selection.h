// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "calc/form_state.h"

namespace morvane {

// The controls that are shown or hidden together.
enum class ControlGroup { Frequency, L1, C1, L2, C2, Selection };

struct SwitchableControl {
    std::string_view name;
    ControlGroup group;
    bool Visibility::*shown;
};

inline constexpr std::array<SwitchableControl, 24> kSwitchableControls = {{
    {"Label4", ControlGroup::Frequency, &Visibility::Label4},
    {"Text5", ControlGroup::Frequency, &Visibility::Text5},
    {"Label9", ControlGroup::Frequency, &Visibility::Label9},
    {"Label10", ControlGroup::L1, &Visibility::Label10},
    {"Text2", ControlGroup::L1, &Visibility::Text2},
    {"Label13", ControlGroup::L1, &Visibility::Label13},
    {"Label5", ControlGroup::C1, &Visibility::Label5},
    {"Text6", ControlGroup::C1, &Visibility::Text6},
    {"Label40", ControlGroup::C1, &Visibility::Label40},
    {"Label12", ControlGroup::L2, &Visibility::Label12},
    {"Text4", ControlGroup::L2, &Visibility::Text4},
    {"Label41", ControlGroup::L2, &Visibility::Label41},
    {"Label7", ControlGroup::C2, &Visibility::Label7},
    {"Text7", ControlGroup::C2, &Visibility::Text7},
    {"Label43", ControlGroup::C2, &Visibility::Label43},
    {"Label46", ControlGroup::Selection, &Visibility::Label46},
    {"Label2", ControlGroup::Selection, &Visibility::Label2},
    {"Label3", ControlGroup::Selection, &Visibility::Label3},
    {"Check1", ControlGroup::Selection, &Visibility::Check1},
    {"Check2", ControlGroup::Selection, &Visibility::Check2},
    {"Check3", ControlGroup::Selection, &Visibility::Check3},
    {"Check4", ControlGroup::Selection, &Visibility::Check4},
    {"Image1", ControlGroup::Selection, &Visibility::Image1},
    {"Image2", ControlGroup::Selection, &Visibility::Image2},
}};

// Whether the named control is shown; controls outside every group always are.
bool IsControlShown(const FormState& state, std::string_view controlName);

bool IsGroupShown(const FormState& state, ControlGroup group);

// The four element boxes: "R1,L1", "R1,C1", "R2,L2", "R2,C2".
enum class ElementBox { Check1, Check2, Check3, Check4 };

// The option buttons: direct mode hides every group, component mode shows the frequency,
// the selection and both inductors, and turns both impedances back to the inductor.
void SelectEntryMode(FormState& state, EntryMode mode);

// The handler of one element box. It may set other boxes; each box whose state it changes
// has its own handler run at once, nested, before this one goes on.
void ElementBoxClicked(FormState& state, ElementBox box);

// The user's click on an element box: flips it, then runs its handler.
void ToggleElementBox(FormState& state, ElementBox box);

}  // namespace morvane
