// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "calc/measured_load.h"

namespace morvane {

// The point of a measured file that "Adattamento" designs for until one is chosen on the plots
// or on the Smith chart: the one nearest the f of the Calcola shown, the lower of two as near;
// the first where that f is not a number (reactances typed directly, f left empty).
std::size_t DefaultMatchPoint(const MeasuredLoad& measured, const FormState& calculated);

// Which point of which file a design is made for: "Z1 misurata: punto 2 di 3 del file
// «carico.s1p», a 2,0000 MHz"; until one is chosen, a second line tells how to choose another.
std::string MeasuredPointText(const MeasuredLoad& measured, std::size_t index, bool chosen,
                              std::string_view decimalMark);

}  // namespace morvane
