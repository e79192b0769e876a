// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/entry_boxes.h"
#include "calc/form_state.h"
#include "calc/selection.h"

namespace morvane {

class MainWindow;

// Which part of the FormState each interactive control shows or drives.

struct TextBoxBinding {
    std::string_view control;
    EntryBox box;
};

inline constexpr std::array<TextBoxBinding, 9> kTextBoxBindings = {{
    {"Text1", EntryBox::Text1},
    {"Text2", EntryBox::Text2},
    {"Text3", EntryBox::Text3},
    {"Text4", EntryBox::Text4},
    {"Text5", EntryBox::Text5},
    {"Text6", EntryBox::Text6},
    {"Text7", EntryBox::Text7},
    {"Text8", EntryBox::Text8},
    {"Text9", EntryBox::Text9},
}};

struct ResultBinding {
    std::string_view control;
    std::string FormState::*text;
    bool phase;  // in degrees; the others are in ohm
};

// Parallel first, then series: the order they are copied in.
inline constexpr std::array<ResultBinding, 8> kResultBindings = {{
    {"Label14", &FormState::Label14, false},
    {"Label17", &FormState::Label17, false},
    {"Label20", &FormState::Label20, false},
    {"Label21", &FormState::Label21, true},
    {"Label37", &FormState::Label37, false},
    {"Label34", &FormState::Label34, false},
    {"Label31", &FormState::Label31, false},
    {"Label30", &FormState::Label30, true},
}};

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

struct ButtonBinding {
    std::string_view control;
    void (MainWindow::*command)();
};

}  // namespace morvane
