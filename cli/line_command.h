// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc/commands.h"
#include "calc/given_quantities.h"
#include "calc/line_rows.h"
#include "calc/match_design.h"
#include "calc/sweep.h"

namespace morvane::cli {

// The options of a line and of the stubs, as given.
struct LineOptions {
    std::string load;  // --linea
    std::string length;
    std::string cable;
    std::string zc;
    std::string vf;
    std::string loss;  // DB@MHZ
    std::string direction;
    bool stub = false;
    CLI::Option* linea = nullptr;
    CLI::Option* lengthOption = nullptr;
    CLI::Option* cableOption = nullptr;
    CLI::Option* zcOption = nullptr;
    CLI::Option* vfOption = nullptr;
    CLI::Option* lossOption = nullptr;
    CLI::Option* directionOption = nullptr;
    CLI::Option* stubOption = nullptr;
};

// Adds --linea, --lunghezza, --cavo, --zc, --vf, --perdita, --verso and --stub to the app.
void AddLineOptions(CLI::App& app, LineOptions& options);

// The first option of a line that is given, for a misuse message where none belongs; nothing
// when none is.
std::optional<std::string> LineOptionGiven(const LineOptions& options);

// The request of --linea read from its options, the system's Z0 from --z0 if given; or why
// the options are a misuse.
struct LineRequestReading {
    std::optional<std::string> misuse;
    LineRequest request;
    std::string cableName;  // as the table writes it, empty for a line given by Zc and VF
};
LineRequestReading ReadLineRequest(const LineOptions& options, const std::string* z0);

// The stubs of --adatta --stub; or why the options are a misuse (--zc or --vf without
// --stub, or an option of --linea beside --adatta).
struct StubRequestReading {
    std::optional<std::string> misuse;
    std::optional<StubRequest> stubs;
};
StubRequestReading ReadStubRequest(const LineOptions& options);

// Where the points of a line's rows come from: one calculation, a sweep or a measured file.
struct LinePoints {
    GivenTexts given;
    ElementChoice elements;
    std::optional<EntryBox> swept;
    Sweep sweep;
    std::optional<Impedance> measured;
    std::string fileName;
};

// Writes every row, CSV or a table with the given decimal mark; a stopped row's message also
// on standard error. Returns the exit status: 0, or 1 when a row stopped or the file did.
// The table names the cable, where one is (`cableName`).
int RunLineRows(const LineRequest& request, const LinePoints& points, bool csv,
                std::string_view decimalMark, std::string_view cableName);

// The table's lines for a design's stubs, after MatchTable's; "nessuna soluzione a stub"
// where there is none.
std::string StubTable(const MatchDesign& design, std::string_view decimalMark);

}  // namespace morvane::cli
