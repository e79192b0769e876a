// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/table.h"

#include <array>

namespace morvane::cli {

namespace {

// Pads to a width in characters, counting each UTF-8 sequence once (a decimal mark may be
// more than one byte).
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    std::size_t characters = 0;
    for (unsigned char c : text) {
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    out += text;
    out.append(characters < width ? width - characters : 1, ' ');
}

void AppendLine(std::string& out, std::string_view caption, const std::string& value,
                std::string_view unit) {
    out += "  ";
    AppendPadded(out, caption, 20);
    AppendPadded(out, value, 12);
    out += unit;
    out += '\n';
}

struct ResultLine {
    std::string_view caption;
    std::string FormState::*text;
    std::string_view unit;
};

constexpr std::array<ResultLine, 4> kParallel = {{
    {"parte reale", &FormState::Label14, "ohm"},
    {"parte immaginaria", &FormState::Label17, "ohm"},
    {"modulo", &FormState::Label20, "ohm"},
    {"fase", &FormState::Label21, "gradi"},
}};

constexpr std::array<ResultLine, 4> kSeries = {{
    {"parte reale", &FormState::Label37, "ohm"},
    {"parte immaginaria", &FormState::Label34, "ohm"},
    {"modulo", &FormState::Label31, "ohm"},
    {"fase", &FormState::Label30, "gradi"},
}};

constexpr std::size_t kColumnWidth = 12;

}  // namespace

std::string ResultTable(const FormState& form) {
    std::string out = "Reattanze\n";
    AppendLine(out, "X1", form.Text8, "ohm");
    AppendLine(out, "X2", form.Text9, "ohm");
    out += "Parallelo\n";
    for (const ResultLine& line : kParallel) {
        AppendLine(out, line.caption, form.*line.text, line.unit);
    }
    out += "Serie\n";
    for (const ResultLine& line : kSeries) {
        AppendLine(out, line.caption, form.*line.text, line.unit);
    }
    return out;
}

std::string SweepTableHeader(std::string_view quantity) {
    std::string out;
    for (std::string_view column :
         {quantity, std::string_view("X1"), std::string_view("X2"), std::string_view("Rp"),
          std::string_view("Xp"), std::string_view("Mp"), std::string_view("Pp"),
          std::string_view("Rs"), std::string_view("Xs"), std::string_view("Ms")}) {
        AppendPadded(out, column, kColumnWidth);
    }
    out += "Ps\n";
    return out;
}

std::string SweepTableLine(std::string_view pointText, const FormState& form) {
    std::string out;
    AppendPadded(out, pointText, kColumnWidth);
    AppendPadded(out, form.Text8, kColumnWidth);
    AppendPadded(out, form.Text9, kColumnWidth);
    for (std::size_t i = 0; i < kResultTexts.size(); ++i) {
        if (i + 1 < kResultTexts.size()) {
            AppendPadded(out, form.*kResultTexts[i], kColumnWidth);
        } else {
            out += form.*kResultTexts[i];
        }
    }
    out += '\n';
    return out;
}

}  // namespace morvane::cli
