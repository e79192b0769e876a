// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

#include "chart/smith_shapes.h"
#include "chart/text_boxes.h"

namespace morvane {

// Labels kept off what a chart draws: a label written across a path hides the path and is
// hard to read, so a label's place is chosen where its box meets no trace.

// A trace as drawn: its points in order, joined by straight lines.
using Polyline = std::vector<Place>;

// Whether the straight line from `from` to `to` passes through the box (its edge included).
bool SegmentMeetsBox(Place from, Place to, const Box& box);

// How many of the lines' segments pass through the box.
std::size_t SegmentsMeeting(const Box& box, const std::vector<Polyline>& lines);

// An arc drawn as `pieces` straight lines, from its start along its span.
Polyline ArcPolyline(const GridArc& arc, int pieces);

// Of the candidate centres in order, the first where the label's box stays inside `inside`,
// overlaps none of `taken` and meets no segment of `lines`. Where there is none: a label over
// another label is worse than one across a trace, so the candidates that overlap least come
// first, and of those the one that meets fewest segments.
Place PlaceOffTraces(const TextLabel& label, const std::vector<Place>& candidates,
                     const std::vector<Box>& taken, const std::vector<Polyline>& lines,
                     const Box& inside);

}  // namespace morvane
