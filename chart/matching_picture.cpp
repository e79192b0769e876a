// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/matching_picture.h"

namespace morvane {

MatchingPicture DescribeMatchingPicture(const MatchingView& view, std::optional<std::size_t> chosen,
                                        const std::vector<std::string>& pointLines,
                                        std::string_view hint) {
    MatchingPicture picture;
    picture.above = pointLines;
    if (view.note) {
        // A note stands in place of the whole design.
        picture.above.push_back(*view.note);
        return picture;
    }
    picture.above.insert(picture.above.end(), view.header.begin(), view.header.end());
    // A row is chosen only in the list shown.
    if (chosen) {
        const MatchingSolutionView& solution = view.solutions[*chosen];
        picture.parts = solution.parts;
        picture.below = solution.lines;
    } else if (!hint.empty()) {
        picture.below.emplace_back(hint);
    }
    return picture;
}

}  // namespace morvane
