// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "calc/match_design.h"
#include "network_algebra.h"

namespace morvane::testing_support {

// A solution's components, by their values, as the test's own network algebra cascades them.
inline std::vector<Part> PartsOf(const MatchSolution& solution) {
    std::vector<Part> parts;
    for (const MatchElement& e : solution.elements) {
        parts.push_back(
            {e.connection == ElementConnection::Series, e.component == Element::Coil, e.value});
    }
    return parts;
}

}  // namespace morvane::testing_support
