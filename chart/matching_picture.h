// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/matching_view.h"

namespace morvane {

// A saved picture of "Adattamento": what the view shows of its design, without its boxes,
// list and buttons. Top to bottom: `above`, the schematic of `parts`, `below`.
struct MatchingPicture {
    std::vector<std::string> above;    // the measured point designed at, the header or the note
    std::vector<SchematicPart> parts;  // the chosen solution's schematic; none without one
    std::vector<std::string> below;    // its values with their SWRs, the band and the shape
};

// The picture of `view` with the solution `chosen` (a row of its list, or none: then `hint`
// stands under the header), `pointLines` naming the measured point it was designed at.
MatchingPicture DescribeMatchingPicture(const MatchingView& view, std::optional<std::size_t> chosen,
                                        const std::vector<std::string>& pointLines,
                                        std::string_view hint);

}  // namespace morvane
