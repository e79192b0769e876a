// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/trace_clearance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace morvane {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

double OverlapArea(const Box& a, const Box& b) {
    const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double height = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return std::max(width, 0.0) * std::max(height, 0.0);
}

// The area of a box and of the part of it outside another.
double AreaOutside(const Box& box, const Box& inside) {
    return (box.right - box.left) * (box.top - box.bottom) - OverlapArea(box, inside);
}

}  // namespace

bool SegmentMeetsBox(Place from, Place to, const Box& box) {
    // Liang and Barsky's clipping: the part of the segment, from t0 to t1 of its length, that
    // lies on the box's side of each of its four edges.
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double t0 = 0.0;
    double t1 = 1.0;
    const auto within = [&t0, &t1](double towards, double room) {
        if (towards == 0.0) {
            return room >= 0.0;  // parallel to the edge: inside it or not at all
        }
        // Towards the edge from outside, the segment enters; from inside, it leaves.
        if (std::signbit(towards)) {
            t0 = std::max(t0, room / towards);
        } else {
            t1 = std::min(t1, room / towards);
        }
        return t0 <= t1;
    };
    return within(-dx, from.x - box.left) && within(dx, box.right - from.x) &&
           within(-dy, from.y - box.bottom) && within(dy, box.top - from.y);
}

std::size_t SegmentsMeeting(const Box& box, const std::vector<Polyline>& lines) {
    std::size_t count = 0;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (SegmentMeetsBox(line[i - 1], line[i], box)) {
                ++count;
            }
        }
    }
    return count;
}

Polyline ArcPolyline(const GridArc& arc, int pieces) {
    Polyline line;
    for (int i = 0; i <= pieces; ++i) {
        const double degrees = arc.startDegrees + arc.spanDegrees * i / pieces;
        line.push_back({arc.centre.x + arc.radius * std::cos(degrees * kRadiansPerDegree),
                        arc.centre.y + arc.radius * std::sin(degrees * kRadiansPerDegree)});
    }
    return line;
}

Place PlaceOffTraces(const TextLabel& label, const std::vector<Place>& candidates,
                     const std::vector<Box>& taken, const std::vector<Polyline>& lines,
                     const Box& inside) {
    // A candidate's cost: the area it overlaps (of other labels, and outside), then the
    // segments it meets; the first of the least is taken.
    std::optional<std::pair<double, std::size_t>> least;
    Place best = label.centre;
    for (const Place& candidate : candidates) {
        TextLabel moved = label;
        moved.centre = candidate;
        const Box box = moved.Bounds();
        double overlap = AreaOutside(box, inside);
        for (const Box& other : taken) {
            overlap += OverlapArea(box, other);
        }
        const std::pair<double, std::size_t> cost{overlap, SegmentsMeeting(box, lines)};
        if (!least || cost < *least) {
            least = cost;
            best = candidate;
        }
    }
    return best;
}

}  // namespace morvane
