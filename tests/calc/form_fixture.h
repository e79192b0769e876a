#pragma once

#include <gtest/gtest.h>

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

void Type(FormState& state, const TypedTexts& texts);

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
