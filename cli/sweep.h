// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::cli {

// START:END:POINTS (even steps) or START:END:POINTS:log (even ratio), ends included.
struct Sweep {
    double start = 0.0;
    double end = 0.0;
    std::size_t points = 0;
    bool logarithmic = false;
};

inline constexpr std::size_t kMostSweepPoints = 10'000'000;

struct SweepReading {
    std::optional<Sweep> sweep;
    std::string problem;  // Italian, when there is no sweep
};

// Whether a quantity's text is meant as a range: entry texts never hold a colon.
bool LooksLikeSweep(std::string_view text);

// Reads a range given for the named quantity.
SweepReading ReadSweep(std::string_view quantity, std::string_view text);

// The value of point `index` (from 0); the first and last points are START and END exactly.
double SweepValue(const Sweep& sweep, std::size_t index);

// The shortest text that reads back to exactly this value, in the entry rules' syntax
// (digits, ".", "e", "-"): "1.5", "0.001", "1e20", "-2.5e-7".
std::string EntryText(double value);

}  // namespace morvane::cli
