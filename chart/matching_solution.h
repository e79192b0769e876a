// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/impedance_parts.h"
#include "calc/match_design.h"
#include "calc/swr_band.h"
#include "chart/smith_view.h"

// What every solution of "Adattamento" shows, a network's or a stub's: its schematic's parts,
// its texts, and the lines they share.
namespace morvane {

// One part of a solution's schematic, in a box from (0, 0) to (1, 1), y upwards: the source
// on the left, the load on the right, series elements on the top rail between them and shunt
// elements from the top rail down to the bottom one.
struct SchematicPart {
    // A series line lies on the top rail; a stub hangs from it at `at`, a short one joined to
    // the bottom rail at its far end, an open one left free.
    enum class Kind {
        Source,
        SeriesCoil,
        SeriesCapacitor,
        ShuntCoil,
        ShuntCapacitor,
        Load,
        SeriesLine,
        OpenStub,
        ShortStub
    };
    Kind kind = Kind::Source;
    std::string value;  // "477.46 nH", "Z0 = 50.000 Ω", "Zp"
    Place at;           // the part's centre; a shunt part's on the middle of its leg
    Place label;        // where its value goes: above a series part, right of a shunt one
    bool labelLeftAligned = false;  // a shunt part's value starts at `label`
};

inline constexpr double kTopRail = 0.75;
inline constexpr double kBottomRail = 0.15;

struct MatchingSolutionView {
    std::string title;  // "Soluzione 1: rete a L, passa-basso"
    std::vector<SchematicPart> parts;
    std::vector<std::string> lines;  // the standard values with their SWRs, the band, the shape
    std::string spoken;              // the list's item as a screen reader reads it
    std::string description;         // the schematic, part by part
    std::string copied;              // what "Copia soluzione" puts on the clipboard
};

// "ROS fino a 2 da 13,1 MHz a 15,2 MHz", a solution's band in its design. Within a file the
// search stops at its ends where they come before f / 100 or 100 f: an edge beyond is beyond
// the file, "dall'inizio del file, 6,5000 MHz," or "alla fine del file, 7,5000 MHz", as
// morvane-calc says it.
std::string BandLine(const SwrBand& band, const MatchDesign& design, std::string_view decimalMark);

// A component's value in engineering form from uH or pF: "1.2533 µH", "47.123 pF".
std::string ComponentValueText(Element component, double value, std::string_view decimalMark);

}  // namespace morvane
