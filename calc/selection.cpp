// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/selection.h"

#include <algorithm>

namespace morvane {

namespace {

bool& BoxState(FormState& state, ElementBox box) {
    switch (box) {
        case ElementBox::Check1:
            return state.Check1;
        case ElementBox::Check2:
            return state.Check2;
        case ElementBox::Check3:
            return state.Check3;
        case ElementBox::Check4:
            break;
    }
    return state.Check4;
}

void ShowGroup(FormState& state, ControlGroup group, bool shown) {
    for (const SwitchableControl& control : kSwitchableControls) {
        if (control.group == group) {
            state.visible.*control.shown = shown;
        }
    }
}

// Setting a box to the state it already has runs nothing; any real change runs its handler.
void SetBox(FormState& state, ElementBox box, bool checked) {
    bool& current = BoxState(state, box);
    if (current == checked) {
        return;
    }
    current = checked;
    ElementBoxClicked(state, box);
}

// Z1's pair: each box checks the other and, if that sticks, unchecks itself, so that
// removing a check mark moves it to the other box.
void HandleCheck1(FormState& state) {
    SetBox(state, ElementBox::Check2, true);
    if (state.Check2) {
        SetBox(state, ElementBox::Check1, false);
        ShowGroup(state, ControlGroup::L1, false);
        ShowGroup(state, ControlGroup::C1, true);
    }
}

void HandleCheck2(FormState& state) {
    SetBox(state, ElementBox::Check1, true);
    if (state.Check1) {
        SetBox(state, ElementBox::Check2, false);
        ShowGroup(state, ControlGroup::L1, true);
        ShowGroup(state, ControlGroup::C1, false);
    }
}

// Z2's pair: each box clears the other, and takes the choice back when it was itself cleared.
void HandleCheck3(FormState& state) {
    SetBox(state, ElementBox::Check4, false);
    if (state.Check3) {
        SetBox(state, ElementBox::Check4, false);
        ShowGroup(state, ControlGroup::L2, true);
        ShowGroup(state, ControlGroup::C2, false);
    }
    if (state.Check3) {
        return;
    }
    SetBox(state, ElementBox::Check4, true);
    ShowGroup(state, ControlGroup::L2, false);
    ShowGroup(state, ControlGroup::C2, true);
}

void HandleCheck4(FormState& state) {
    SetBox(state, ElementBox::Check3, false);
    if (state.Check4) {
        SetBox(state, ElementBox::Check3, false);
        ShowGroup(state, ControlGroup::L2, false);
        ShowGroup(state, ControlGroup::C2, true);
    }
    if (state.Check4) {
        return;
    }
    SetBox(state, ElementBox::Check3, true);
    ShowGroup(state, ControlGroup::L2, true);
    ShowGroup(state, ControlGroup::C2, false);
}

}  // namespace

bool IsControlShown(const FormState& state, std::string_view controlName) {
    const auto* control =
        std::find_if(kSwitchableControls.begin(), kSwitchableControls.end(),
                     [controlName](const SwitchableControl& c) { return c.name == controlName; });
    return control == kSwitchableControls.end() || state.visible.*control->shown;
}

bool IsGroupShown(const FormState& state, ControlGroup group) {
    return std::all_of(
        kSwitchableControls.begin(), kSwitchableControls.end(),
        [&](const SwitchableControl& c) { return c.group != group || state.visible.*c.shown; });
}

void SelectEntryMode(FormState& state, EntryMode mode) {
    state.entryMode = mode;
    if (mode == EntryMode::DirectReactances) {
        for (ControlGroup group : {ControlGroup::Frequency, ControlGroup::L1, ControlGroup::C1,
                                   ControlGroup::L2, ControlGroup::C2, ControlGroup::Selection}) {
            ShowGroup(state, group, false);
        }
        return;
    }
    for (ControlGroup group :
         {ControlGroup::Frequency, ControlGroup::L1, ControlGroup::L2, ControlGroup::Selection}) {
        ShowGroup(state, group, true);
    }
    ShowGroup(state, ControlGroup::C1, false);
    ShowGroup(state, ControlGroup::C2, false);
    SetBox(state, ElementBox::Check2, false);
    SetBox(state, ElementBox::Check4, false);
}

void ElementBoxClicked(FormState& state, ElementBox box) {
    switch (box) {
        case ElementBox::Check1:
            HandleCheck1(state);
            break;
        case ElementBox::Check2:
            HandleCheck2(state);
            break;
        case ElementBox::Check3:
            HandleCheck3(state);
            break;
        case ElementBox::Check4:
            HandleCheck4(state);
            break;
    }
}

void ToggleElementBox(FormState& state, ElementBox box) {
    bool& current = BoxState(state, box);
    current = !current;
    ElementBoxClicked(state, box);
}

}  // namespace morvane
