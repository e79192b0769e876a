// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/table.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "calc/entry_boxes.h"
#include "calc/results.h"

namespace morvane::cli {

namespace {

void AppendLine(std::string& out, std::string_view caption, const std::string& value,
                std::string_view unit) {
    out += "  ";
    AppendPadded(out, caption, 20);
    AppendPadded(out, value, 12);
    out += unit;
    out += '\n';
}

constexpr std::size_t kColumnWidth = 12;

bool IsReactance(EntryBox box) {
    return std::find(kReactanceBoxes.begin(), kReactanceBoxes.end(), box) != kReactanceBoxes.end();
}

// The columns after the swept quantity's own: a swept reactance is already among the two.
std::string SweepColumns(EntryBox swept, std::string_view pointText,
                         std::optional<EntryBox> measuredResistance,
                         const std::function<std::string(EntryBox)>& reactance,
                         const std::function<std::string(const ResultRule&)>& result) {
    std::string out;
    if (!IsReactance(swept)) {
        AppendPadded(out, pointText, kColumnWidth);
    }
    if (measuredResistance) {
        AppendPadded(out, reactance(*measuredResistance), kColumnWidth);
    }
    for (EntryBox box : kReactanceBoxes) {
        AppendPadded(out, box == swept ? std::string(pointText) : reactance(box), kColumnWidth);
    }
    for (const ResultRule& rule : kResults) {
        if (&rule != &kResults.back()) {
            AppendPadded(out, result(rule), kColumnWidth);
        } else {
            out += result(rule);
        }
    }
    out += '\n';
    return out;
}

}  // namespace

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    std::size_t characters = 0;
    for (unsigned char c : text) {
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    out += text;
    out.append(characters < width ? width - characters : 1, ' ');
}

std::string ResultTable(const FormState& form) {
    std::string out = "Reattanze\n";
    for (EntryBox box : kReactanceBoxes) {
        const EntryBoxRule& rule = RuleOf(box);
        AppendLine(out, rule.quantity, form.*rule.text, rule.unit);
    }
    std::optional<Connection> heading;
    for (const ResultRule& result : kResults) {
        if (result.connection != heading) {
            heading = result.connection;
            out += result.connection == Connection::Parallel ? "Parallelo\n" : "Serie\n";
        }
        AppendLine(out, result.caption, form.*result.text, result.unit);
    }
    return out;
}

std::string SweepTableHeader(EntryBox swept, std::optional<EntryBox> measuredResistance) {
    return SweepColumns(
        swept, RuleOf(swept).quantity, measuredResistance,
        [](EntryBox box) { return std::string(RuleOf(box).quantity); },
        [](const ResultRule& rule) { return std::string(rule.quantity); });
}

std::string SweepTableLine(EntryBox swept, std::string_view pointText, const FormState& form,
                           std::optional<EntryBox> measuredResistance) {
    return SweepColumns(
        swept, pointText, measuredResistance,
        [&form](EntryBox box) { return form.*RuleOf(box).text; },
        [&form](const ResultRule& rule) { return form.*rule.text; });
}

}  // namespace morvane::cli
