// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "chart/smith_shapes.h"
#include "chart/text_boxes.h"
#include "chart/trace_clearance.h"

namespace morvane {

// What can be turned on over a Smith chart: the SWR circles and the admittance grid.

// The SWR circles of a Smith chart of this radius with their labels ("ROS 1,5"), each label
// beside its circle where it overlaps none of `taken` and meets none of `traces`.
std::vector<SwrCircle> DescribeSwrCircles(double radius, double fontSize, std::vector<Box> taken,
                                          std::string_view decimalMark,
                                          const std::vector<Polyline>& traces = {});

// The admittance grid: the impedance grid's circles and arcs (without the rim) mirrored about
// the chart's vertical axis.
std::vector<GridArc> AdmittanceGrid(const std::vector<GridArc>& impedanceArcs);

}  // namespace morvane
