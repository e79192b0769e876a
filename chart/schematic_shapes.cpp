// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/schematic_shapes.h"

namespace morvane {

std::vector<CoilLoop> CoilLoops(double length) {
    constexpr int kTurns = 4;
    constexpr double kTaller = 2;  // each half turn's height above its half width
    const double width = length / kTurns;
    std::vector<CoilLoop> loops;
    for (int i = 0; i < kTurns; ++i) {
        loops.push_back({i * width, (i + 1) * width, width / 2, width / 2 + kTaller});
    }
    return loops;
}

CapacitorPlates CapacitorShape(double length) {
    constexpr double kHalfGap = 3;  // from the middle to each plate
    const double middle = length / 2;
    return {middle - kHalfGap, middle + kHalfGap, 10, 2};
}

std::vector<ShapeSegment> LineSectionSegments(double length, LineSectionEnd end) {
    constexpr double kHalfWidth = 5;  // of the sheath, across the line
    std::vector<ShapeSegment> segments = {
        {0, -kHalfWidth, length, -kHalfWidth},
        {0, kHalfWidth, length, kHalfWidth},
        {0, -kHalfWidth, 0, kHalfWidth},
    };
    if (end == LineSectionEnd::Open) {
        // The conductor ends a sheath's width inside the open mouth.
        segments.push_back({0, 0, length - 2 * kHalfWidth, 0});
    } else {
        segments.push_back({length, -kHalfWidth, length, kHalfWidth});
        segments.push_back({0, 0, length, 0});
    }
    return segments;
}

}  // namespace morvane
