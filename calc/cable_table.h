// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/transmission_line.h"

namespace morvane {

// A cable of the table: its name as typed (upper case), Zc, VF and its loss law.
struct Cable {
    std::string_view name;
    double characteristicImpedance;  // ohm
    double velocityFactor;
    double k1;  // dB/100 m per sqrt(MHz)
    double k2;  // dB/100 m per MHz
};

// Every cable, in the order the help lists them.
std::span<const Cable> Cables();

// The cable of that name, whatever its case ("rg58", "Scala450").
std::optional<Cable> CableNamed(std::string_view name);

// A section of `length` m of the cable.
LineSection SectionOf(const Cable& cable, double length);

}  // namespace morvane
