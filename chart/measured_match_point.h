// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_state.h"
#include "calc/measured_load.h"

namespace morvane {

// The point of a measured file that "Adattamento" designs for.
struct MeasuredMatchPoint {
    std::size_t index = 0;  // in the file's points, and in its measured response's
    bool chosen = false;    // on the plots or on the Smith chart
    // Before a point is chosen: the form's f (MHz) that the point is the nearest to, if the
    // form gives one above zero; without one, the point is the file's first.
    std::optional<double> nearestTo;
};

// The point chosen, while it is one of the file's; before one is, the point nearest to the
// calculated form's f (the lower of two as near), where the form gives an f above zero, or
// else the file's first. The file has a point at least.
MeasuredMatchPoint MatchPointOf(const MeasuredLoad& measured, const FormState& calculated,
                                std::optional<std::size_t> chosen);

// What "Adattamento" says of it, numbers in the user's decimal mark: which point of which file
// ("Misura: antenna.s1p come Z1, punto 2 di 3, a 10,000 MHz, scelto sui grafici."), and how to
// choose another: with the pointer or the keys, or on a touch screen with a tap.
std::vector<std::string> MeasuredPointLines(const MeasuredLoad& measured,
                                            const MeasuredMatchPoint& point,
                                            std::string_view decimalMark, bool touch = false);

}  // namespace morvane
