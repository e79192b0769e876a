// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/form_state.h"

namespace morvane {

// Prints the form as its texts and choices, so that a failed comparison is readable.
void PrintTo(const FormState& state, std::ostream* os);

namespace testing_support {

using TypedTexts = std::vector<std::pair<EntryBox, std::string>>;

// The box's text, named by the window's box names (written out here, not taken from the
// calculator's own box table).
std::string& BoxText(FormState& state, EntryBox box);

void Type(FormState& state, const TypedTexts& texts);

// The eight results as the window lays them out: parallel Label14 (Rp), Label17 (Xp),
// Label20 (Mp), Label21 (phase), then series Label37 (Rs), Label34 (Xs), Label31 (Ms),
// Label30 (phase).
using ResultTexts = std::array<std::string, 8>;
ResultTexts Results(const FormState& state);
void SetResults(FormState& state, const ResultTexts& texts);

// Stands in for the window's message box: records each text it is asked to show.
class MessageRecorder {
  public:
    ShowMessage Callback() {
        return [this](const std::string& text) { shown_.push_back(text); };
    }
    const std::vector<std::string>& Shown() const { return shown_; }

  private:
    std::vector<std::string> shown_;
};

}  // namespace testing_support
}  // namespace morvane
