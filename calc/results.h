// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "arith/combination.h"
#include "arith/result_format.h"
#include "calc/form_state.h"

namespace morvane {

enum class Connection { Parallel, Series };

// Everything every front end needs to know of one of the eight results.
struct ResultRule {
    std::string_view control;  // the window's result label
    std::string FormState::*text;
    std::string_view quantity;  // morvane-calc's CSV column: Rp ... Ps
    std::string_view symbol;    // over a column of the chart window's table: |Zp|, φp ...
    Connection connection;
    bool phase;                // in degrees, written as a phase; the others in ohm
    std::string_view unit;     // ohm or gradi
    std::string_view caption;  // in morvane-calc's table, under "Parallelo" or "Serie"
    std::string_view spokenName;
    double (*value)(const CombinationResult&);
};

// In the order the results are written, copied and listed: parallel, then series.
inline constexpr std::array<ResultRule, 8> kResults = {{
    {"Label14", &FormState::Label14, "Rp", "Rp", Connection::Parallel, false, "ohm", "parte reale",
     "parte reale del parallelo in ohm", [](const CombinationResult& r) { return r.Rp; }},
    {"Label17", &FormState::Label17, "Xp", "Xp", Connection::Parallel, false, "ohm",
     "parte immaginaria", "parte immaginaria del parallelo in ohm",
     [](const CombinationResult& r) { return r.Xp; }},
    {"Label20", &FormState::Label20, "Mp", "|Zp|", Connection::Parallel, false, "ohm", "modulo",
     "modulo del parallelo in ohm", [](const CombinationResult& r) { return r.Mp; }},
    {"Label21", &FormState::Label21, "Pp", "\u03C6p", Connection::Parallel, true, "gradi", "fase",
     "fase del parallelo in gradi", [](const CombinationResult& r) { return r.Pp; }},
    {"Label37", &FormState::Label37, "Rs", "Rs", Connection::Series, false, "ohm", "parte reale",
     "parte reale della serie in ohm", [](const CombinationResult& r) { return r.Rs; }},
    // Widened exactly: the single-precision reactance is written as it is.
    {"Label34", &FormState::Label34, "Xs", "Xs", Connection::Series, false, "ohm",
     "parte immaginaria", "parte immaginaria della serie in ohm",
     [](const CombinationResult& r) { return static_cast<double>(r.Xs); }},
    {"Label31", &FormState::Label31, "Ms", "|Zs|", Connection::Series, false, "ohm", "modulo",
     "modulo della serie in ohm", [](const CombinationResult& r) { return r.Ms; }},
    {"Label30", &FormState::Label30, "Ps", "\u03C6s", Connection::Series, true, "gradi", "fase",
     "fase della serie in gradi", [](const CombinationResult& r) { return r.Ps; }},
}};

// The result shown by the named control, for tables that place it by name.
consteval const ResultRule& ResultShownBy(std::string_view control) {
    for (const ResultRule& rule : kResults) {
        if (rule.control == control) {
            return rule;
        }
    }
    throw "no result is shown by this control";
}

// A result's text as Calcola writes it from its number: the result format, or the phase's.
inline std::string ResultText(const ResultRule& result, double value,
                              std::string_view decimalMark) {
    return result.phase ? FormatPhase(value, decimalMark) : FormatResult(value, decimalMark);
}

}  // namespace morvane
