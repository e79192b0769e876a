// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace morvane {

// A schematic's element is drawn along a line of this length, in pixels, from (0, 0); the
// front end turns and places it.
inline constexpr double kSchematicElementLength = 40;

// A series line is drawn along a line of this length, in pixels, and a stub along one of
// kSchematicElementLength.
inline constexpr double kSchematicLineLength = 100;

// A straight stroke of a shape, in pixels from the start of the line it is drawn along, y across.
struct ShapeSegment {
    double fromX = 0.0;
    double fromY = 0.0;
    double toX = 0.0;
    double toY = 0.0;
};

// How a length of line ends at the far end of the line it is drawn along: passed on to what
// follows (a series line), left open or short-circuited (a stub).
enum class LineSectionEnd { Through, Open, Short };

// A length of line as a sheath about its conductor, along a line of `length`: the sheath closed
// at the near end; at the far end closed with the conductor reaching it where the line goes on
// or is shorted, and left open with the conductor stopping short of it where it is open.
std::vector<ShapeSegment> LineSectionSegments(double length, LineSectionEnd end);

// One half turn of a coil: the upper half of an ellipse standing on the line, from `from` to
// `to`, its half axes `radiusAlong` (along the line) and `radiusAcross`.
struct CoilLoop {
    double from = 0.0;
    double to = 0.0;
    double radiusAlong = 0.0;
    double radiusAcross = 0.0;
};

// A coil as four half turns side by side along a line of `length`, each a little taller than
// wide so that the turns read as a winding and not as a row of circles.
std::vector<CoilLoop> CoilLoops(double length);

// A capacitor as two plates across a line of `length`: a lead from 0 to the first plate, a
// lead from the second plate to the end, each plate from -plateHalfHeight to +plateHalfHeight
// across the line, drawn plateStroke thick (the leads as every line of a schematic).
struct CapacitorPlates {
    double firstPlate = 0.0;
    double secondPlate = 0.0;
    double plateHalfHeight = 0.0;
    double plateStroke = 0.0;
};

// The plates stand a little apart about the middle of the line.
CapacitorPlates CapacitorShape(double length);

}  // namespace morvane
