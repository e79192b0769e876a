// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/commands.h"
#include "calc/given_quantities.h"
#include "calc/touchstone_reader.h"

namespace morvane {

// Calcola at one point of a measured Z1 (or Z2): the point's frequency typed as f, its
// resistance and reactance as R1 and X1 (R2 and X2), each as the shortest text that reads
// back as its value, so that the calculator's rules apply to it as to a typed one. The other
// impedance comes from `given`: by its reactance (X2 given), in the direct mode, which leaves
// f aside; otherwise by its components at the point's frequency, the element chosen as
// RunCalculation chooses it. `given` holds nothing of the
// measured impedance, nor f: the caller refuses them first.
//
// The point's frequency is typed as the file wrote it (its frequencyText), where it has one.
//
// Afterwards the form shows the measured resistance and reactance in the result format, as
// the reactances computed from components are shown. A point whose impedance is infinite (an
// open circuit) stops with the message of MeasuredPointMessage when the file is named, in
// place of the box's, which the user never typed.
CalculationOutcome RunMeasuredPoint(const GivenTexts& given, Impedance measured,
                                    const ImpedancePoint& point, std::string_view decimalMark,
                                    const ElementChoice& elements = {},
                                    std::string_view fileName = {});

// Where a point stands, for its messages: "dipolo.s1p, riga 7: a 7,1 MHz", the frequency as
// the file wrote it in MHz, with the decimal mark given.
std::string MeasuredPointPlace(std::string_view fileName, const ImpedancePoint& point,
                               std::string_view decimalMark);

// Why nothing can be calculated with a point: its impedance infinite (an open circuit,
// "dipolo.s1p, riga 7: a 7,1 MHz l'impedenza misurata è infinita (un circuito aperto).") or,
// where zero stops what is asked (a matching network's load), zero (a short circuit). Nothing
// for a point that can be calculated with.
std::optional<std::string> MeasuredPointMessage(std::string_view fileName,
                                                const ImpedancePoint& point,
                                                std::string_view decimalMark,
                                                bool zeroStops = false);

}  // namespace morvane
