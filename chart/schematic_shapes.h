// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace morvane {

// A schematic's element is drawn along a line of this length, in pixels, from (0, 0); the
// front end turns and places it.
inline constexpr double kSchematicElementLength = 40;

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
