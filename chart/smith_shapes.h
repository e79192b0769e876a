// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/text_boxes.h"

namespace morvane {

// The shapes a Smith chart is drawn of, in its square from (-1, -1) to (1, 1), y upwards.

// Part of a circle: angles in degrees from the +x direction, counter-clockwise positive.
struct GridArc {
    Place centre;
    double radius = 0.0;
    double startDegrees = 0.0;
    double spanDegrees = 0.0;
};

// A circle of constant standing wave ratio about the chart's centre, with its label.
struct SwrCircle {
    double ratio = 0.0;
    GridArc circle;
    TextLabel label;
};

}  // namespace morvane
