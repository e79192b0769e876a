// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "calc/line_rows.h"
#include "chart/swr_view.h"

namespace morvane {

// The curve "ROS" adds for a feed line: its other end against `z0` (the system's, as "Linea"
// reckons its SWR), "ROS al trasmettitore" when the load is the antenna, "ROS all'antenna"
// when it was measured at the transmitter. The load's own end is the load's trace already.
// A stopped row has no value; a total reflection has |Gamma|^2 of 1 or more.
SwrTrace LineEndSwrTrace(const std::vector<LineRow>& rows, LineDirection direction, double z0);

}  // namespace morvane
