// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/component_impedances.h"

namespace morvane {

namespace {

struct ImpedanceBoxes {
    EntryBox resistance;
    EntryBox inductance;
    EntryBox capacitance;
};

constexpr ImpedanceBoxes kZ1{BoxOf("R1"), BoxOf("L1"), BoxOf("C1")};
constexpr ImpedanceBoxes kZ2{BoxOf("R2"), BoxOf("L2"), BoxOf("C2")};

std::optional<ImpedanceParts> ReadImpedance(const GivenTexts& given, const ImpedanceBoxes& boxes) {
    ImpedanceParts impedance;
    const bool capacitor = !TextOf(given, boxes.capacitance).empty();
    impedance.element = capacitor ? Element::Capacitor : Element::Coil;
    const EntryBox elementBox = capacitor ? boxes.capacitance : boxes.inductance;
    const BoxReading resistance = ReadBoxText(TextOf(given, boxes.resistance), boxes.resistance);
    const BoxReading element = ReadBoxText(TextOf(given, elementBox), elementBox);
    if (resistance.problem || element.problem) {
        return std::nullopt;
    }
    impedance.resistance = resistance.value;
    impedance.value = element.value;
    return impedance;
}

}  // namespace

std::optional<ComponentImpedances> ReadComponentImpedances(const GivenTexts& given) {
    const std::optional<ImpedanceParts> z1 = ReadImpedance(given, kZ1);
    const std::optional<ImpedanceParts> z2 = ReadImpedance(given, kZ2);
    if (!z1 || !z2) {
        return std::nullopt;
    }
    return ComponentImpedances{*z1, *z2};
}

}  // namespace morvane
