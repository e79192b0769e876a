// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/swr_band.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

constexpr int kStepsPerDecade = 1000;
constexpr int kMostHalvings = 80;

// |Gamma| <= 1/3.
constexpr double kSquaredReflectionAtSwrTwo = 1.0 / 9.0;

// From f up to 100 f or down to f / 100: the last frequency within SWR 2 before the first
// beyond it, or none when the SWR stays within all the way.
std::optional<double> BandEdge(const std::function<double(double)>& squaredReflectionAt, double f,
                               const std::optional<FrequencyRange>& reach, bool upwards) {
    const auto withinSwrTwo = [&](double frequency) {
        return squaredReflectionAt(frequency) <= kSquaredReflectionAtSwrTwo;
    };
    const double step = std::pow(10.0, (upwards ? 1.0 : -1.0) / kStepsPerDecade);
    double limit = upwards ? f * kBandReach : f / kBandReach;
    if (reach) {
        limit = upwards ? std::min(limit, reach->highest) : std::max(limit, reach->lowest);
    }
    double within = f;
    for (;;) {
        double next = within * step;
        const bool last = upwards ? next >= limit : next <= limit;
        if (last) {
            next = limit;
        }
        if (!withinSwrTwo(next)) {
            double beyond = next;
            for (int i = 0; i < kMostHalvings; ++i) {
                const double middle = within + (beyond - within) / 2;
                if (middle == within || middle == beyond) {
                    break;  // neighbouring doubles: the edge is found
                }
                (withinSwrTwo(middle) ? within : beyond) = middle;
            }
            return within;
        }
        if (last) {
            return std::nullopt;
        }
        within = next;
    }
}

}  // namespace

SwrBand BandWhereSwrIsTwo(const std::function<double(double f)>& squaredReflectionAt, double f,
                          const std::optional<FrequencyRange>& reach) {
    return {BandEdge(squaredReflectionAt, f, reach, false),
            BandEdge(squaredReflectionAt, f, reach, true)};
}

}  // namespace morvane
