// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/csv_writer.h"

namespace morvane::cli {

namespace {

// One pass over the field: most fields are short numbers, and a search per character class
// would cost more than the field itself.
bool NeedsQuotes(std::string_view field) {
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            return true;
        }
    }
    return false;
}

}  // namespace

void AppendCsvField(std::string& row, std::string_view field) {
    if (!NeedsQuotes(field)) {
        row += field;
        return;
    }
    row += '"';
    for (char c : field) {
        if (c == '"') {
            row += '"';
        }
        row += c;
    }
    row += '"';
}

void AppendCsvRow(std::string& out, const GivenTexts& given, const CalculationOutcome& outcome) {
    const FormState& form = outcome.form;
    using enum Quantity;
    for (Quantity q : {f, R1, L1, C1, R2, L2, C2}) {
        AppendCsvField(out, TextOf(given, q));
        out += ',';
    }
    for (const std::string* text : {&form.Text8, &form.Text9}) {
        AppendCsvField(out, *text);
        out += ',';
    }
    for (std::string FormState::*result : kResultTexts) {
        AppendCsvField(out, form.*result);
        out += ',';
    }
    if (outcome.message) {
        AppendCsvField(out, *outcome.message);
    }
    out += "\r\n";
}

void AppendCsvMessageRow(std::string& out, std::string_view message) {
    out += ",,,,,,,,,,,,,,,,,";
    AppendCsvField(out, message);
    out += "\r\n";
}

}  // namespace morvane::cli
