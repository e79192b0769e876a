// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/line_swr_trace.h"

#include <limits>

#include "calc/matched_sweep.h"

namespace morvane {

// Gives one squared reflection per row, in row order, for the end opposite the load. A stopped row
// becomes NaN instead of being dropped, so each value keeps the index of its row.
SwrTrace LineEndSwrTrace(const std::vector<LineRow>& rows, LineDirection direction, double z0) {
    SwrTrace trace{
        direction == LineDirection::TowardTransmitter ? "ROS al trasmettitore" : "ROS all'antenna",
        Trace::LineEnd,
        {}};
    for (const LineRow& row : rows) {
        trace.squaredReflection.push_back(row.other ? SquaredReflectionAgainst(*row.other, z0)
                                                    : std::numeric_limits<double>::quiet_NaN());
    }
    return trace;
}

}  // namespace morvane
