// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/cable_table.h"

#include <algorithm>
#include <array>

namespace morvane {

namespace {

// Matched loss as k1 sqrt(f) + k2 f dB/100 m, f in MHz: the conductors' skin effect and the
// dielectric. Each coaxial law goes exactly through two published figures, dB per 100 ft
// turned into dB per 100 m (x 100 / 30.48), the coefficients solved to the double: ARRL, General
// Class License Manual, table 6-1 as corrected by the ARRL, figures from the Times Microwave cable
// calculator:
//   RG58   2.47 at 30 MHz, 5.63 at 150 MHz  -> 8.1037, 18.4711 dB/100 m
//   RG59   1.79, 4.11                       -> 5.8727, 13.4843
//   RG8X   1.96, 4.53                       -> 6.4304, 14.8622
//   RG213  1.08, 2.53                       -> 3.5433, 8.3005
//   RG174  4.56, 10.3                       -> 14.9606, 33.7927
// The two open lines lose almost only in their conductors at HF: k1 alone, through one figure:
//   SCALA450 (450 ohm window line)  0.152 dB/100 ft at 30 MHz, ARRL TLW
//   SCALA300 (300 ohm twin lead, 20 AWG)  1.1 dB/100 ft at 100 MHz, Belden catalogue
// Velocity factors as the makers give them: solid polyethylene 0.66, foam (RG8X) 0.78,
// window line 0.91, twin lead 0.82.
constexpr std::array<Cable, 7> kCables{{
    {"RG58", 50.0, 0.66, 1.4563518956651937, 0.004230223049001575},
    {"RG59", 75.0, 0.66, 1.048920115330288, 0.004251044340009969},
    {"RG8X", 50.0, 0.78, 1.142109299130293, 0.005828531050831768},
    {"RG213", 50.0, 0.66, 0.6219836221070099, 0.004552082811546375},
    {"RG174", 50.0, 0.66, 2.708987901162933, 0.004096403550156691},
    {"SCALA450", 450.0, 0.91, 0.0910474942484528, 0.0},
    {"SCALA300", 300.0, 0.82, 0.3608923884514436, 0.0},
}};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameNameBlind(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Upper(x) == Upper(y); });
}

}  // namespace

std::span<const Cable> Cables() {
    return kCables;
}

std::optional<Cable> CableNamed(std::string_view name) {
    for (const Cable& cable : kCables) {
        if (SameNameBlind(cable.name, name)) {
            return cable;
        }
    }
    return std::nullopt;
}

LineSection SectionOf(const Cable& cable, double length) {
    LineSection line;
    line.characteristicImpedance = cable.characteristicImpedance;
    line.velocityFactor = cable.velocityFactor;
    line.length = length;
    line.loss.law = LineLoss::Law::Fitted;
    line.loss.k1 = cable.k1;
    line.loss.k2 = cable.k2;
    return line;
}

}  // namespace morvane
