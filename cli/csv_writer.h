// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "cli/quantities.h"

namespace morvane::cli {

// The output's header line.
inline constexpr std::string_view kCsvHeader =
    "f,R1,L1,C1,R2,L2,C2,X1,X2,Rp,Xp,Mp,Pp,Rs,Xs,Ms,Ps,messaggio\r\n";

// Appends one field as RFC 4180 writes it: in double quotes, inner quotes doubled, when it
// holds a comma, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& row, std::string_view field);

// Appends one output row, ended with CRLF: the texts as given (X1 and X2 as the reactance
// boxes show them after the calculation), the eight results, and the message if any.
void AppendCsvRow(std::string& out, const GivenTexts& given, const CalculationOutcome& outcome);

// A row for input that could not be read as a calculation: only the message.
void AppendCsvMessageRow(std::string& out, std::string_view message);

}  // namespace morvane::cli
