// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/results.h"

namespace morvane {

// What a curve, a point or a marker belongs to: the colour every view gives it. A load seen
// at a feed line's other end, and its path along the line, have colours of their own; so have
// a matching network's, the chosen solution's, built with the exact values and with the E24
// ones.
enum class Trace { Z1, Z2, Parallel, Series, LineEnd, AlongLine, Match, MatchE24 };

constexpr Trace TraceOf(Connection connection) {
    return connection == Connection::Parallel ? Trace::Parallel : Trace::Series;
}

}  // namespace morvane
