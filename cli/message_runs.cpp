// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/message_runs.h"

#include <utility>

#include "arith/number_text.h"

namespace morvane::cli {

MessageRuns::MessageRuns(std::string_view pointName, Writer write)
    : pointName_(pointName), write_(std::move(write)) {}

void MessageRuns::Add(std::string_view pointText, std::string_view message) {
    if (count_ > 0 && message == message_) {
        last_ = pointText;
        ++count_;
        return;
    }
    Flush();
    message_ = message;
    first_ = pointText;
    count_ = 1;  // last_ is set by the second point of a run
}

void MessageRuns::Flush() {
    if (count_ == 0) {
        return;
    }
    const std::string first = pointName_ + "=" + first_;
    if (count_ == 1) {
        write_(first + ": " + message_);
    } else {
        write_("da " + first + " a " + pointName_ + "=" + last_ + " (" + WholeNumberText(count_) +
               " punti): " + message_);
    }
    count_ = 0;
}

}  // namespace morvane::cli
