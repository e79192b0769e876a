// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/touchstone_writer.h"

#include <cmath>

#include "arith/number_text.h"
#include "calc/frequency_text.h"

namespace morvane {

namespace {

void AppendShortest(std::string& out, double value) {
    char buffer[kLongestNumberText];
    out.append(buffer, WriteShortest(buffer, value));
}

}  // namespace

std::string TouchstoneHead(std::string_view description, double z0) {
    std::string head = "! ";
    for (char c : description) {
        if (c == '\n') {
            head += "\n! ";
        } else {
            head += c >= ' ' && c <= '~' ? c : '?';
        }
    }
    head += "\n# MHZ S RI R ";
    AppendShortest(head, z0);
    head += '\n';
    return head;
}

std::string TouchstoneDescription(Connection connection, double z0,
                                  const std::vector<std::string>& arguments) {
    std::string description = "Morvane: S11 di Z1 e Z2 in ";
    description += connection == Connection::Parallel ? "parallelo" : "serie";
    description += ", riferito a ";
    AppendShortest(description, z0);
    description += " ohm\n";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            description += ' ';
        }
        description += arguments[i];
    }
    return description;
}

std::optional<Complex> ReflectionOf(const CombinationResult& values, Connection connection,
                                    double z0) {
    const Complex z = connection == Connection::Parallel
                          ? Complex{values.Rp, values.Xp}
                          : Complex{values.Rs, static_cast<double>(values.Xs)};
    const Complex s11 = ReflectionOfImpedance(z, z0);
    if (!std::isfinite(s11.re) || !std::isfinite(s11.im)) {
        return std::nullopt;
    }
    return s11;
}

void AppendTouchstonePoint(std::string& out, double frequency, Complex s11) {
    AppendShortest(out, frequency);
    out += ' ';
    AppendShortest(out, s11.re);
    out += ' ';
    AppendShortest(out, s11.im);
    out += '\n';
}

void AppendTouchstonePoint(std::string& out, std::string_view frequency, Complex s11) {
    out += PlainNumberText(frequency);
    out += ' ';
    AppendShortest(out, s11.re);
    out += ' ';
    AppendShortest(out, s11.im);
    out += '\n';
}

}  // namespace morvane
