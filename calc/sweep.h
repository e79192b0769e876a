// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "calc/entry_boxes.h"
#include "calc/given_quantities.h"

namespace morvane {

// Points from START to END, both included: even steps, or an even ratio.
struct Sweep {
    double start = 0.0;
    double end = 0.0;
    std::size_t points = 0;
    bool logarithmic = false;
};

inline constexpr std::size_t kMostSweepPoints = 10'000'000;

// The value of point `index` (from 0); the first and last points are START and END exactly.
double SweepValue(const Sweep& sweep, std::size_t index);

// The shortest text that reads back to exactly this value, in the entry rules' syntax
// (digits, ".", "e", "-"): "1.5", "0.001", "1e20", "-2.5e-7".
std::string EntryText(double value);

// Calcola at one point of a sweep: the swept quantity's text as it was typed in, and what
// the form shows afterwards.
using SweepVisitor = std::function<void(std::size_t index, const CalculationOutcome& outcome)>;

// Runs Calcola on the given quantities once for every point, the swept box holding the
// point's EntryText; every point is exactly what the window would show for it.
void RunSweep(GivenTexts given, EntryBox swept, const Sweep& sweep, std::string_view decimalMark,
              const SweepVisitor& visit, const ElementChoice& elements = {});

// The same for the points from `first` up to but not including `last` alone: a part of a sweep
// that one thread of several runs.
void RunSweepPoints(GivenTexts given, EntryBox swept, const Sweep& sweep, std::size_t first,
                    std::size_t last, std::string_view decimalMark, const SweepVisitor& visit,
                    const ElementChoice& elements = {});

}  // namespace morvane
