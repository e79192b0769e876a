// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/match_design.h"
#include "chart/match_path.h"
#include "chart/matching_solution.h"
#include "chart/smith_view.h"
#include "chart/text_boxes.h"

namespace morvane {

// Which networks the view shows.
struct NetworkKinds {
    bool l = true;
    bool pi = false;
    bool t = false;
    bool stub = false;
};

struct MatchingView {
    std::optional<std::string> note;  // in place of the solutions: no design, or its message
    std::vector<std::string> header;  // the load, the source, Q, and a message beside them
    std::vector<MatchingSolutionView> solutions;
    // The design's index of each solution shown; a stub's counts on after the networks, its
    // index in the design's stubs plus the number of networks.
    std::vector<std::size_t> shown;
};

// What the "Adattamento" view shows of a design, for the networks chosen; numbers in the
// user's decimal mark.
MatchingView DescribeMatchingView(const MatchDesign& design, const NetworkKinds& kinds,
                                  std::string_view decimalMark);

}  // namespace morvane
