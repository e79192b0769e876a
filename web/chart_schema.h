// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "chart/matching_view.h"

namespace morvane {

// The matching view as the page shows it: the view, and the measured point the design was
// made at, one line after another, when it was made at one.
struct MatchingShown : MatchingView {
    std::optional<std::string> point;
};

}  // namespace morvane
