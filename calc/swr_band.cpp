// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/swr_band.h"

#include <cmath>

namespace morvane {

namespace {

constexpr int kStepsPerDecade = 1000;
constexpr int kMostHalvings = 80;

// |Gamma| <= 1/3.
constexpr double kSquaredReflectionAtSwrTwo = 1.0 / 9.0;

std::optional<double> Edge(const std::function<double(double)>& squaredReflectionAt, double f,
                           bool upwards) {
    const auto within = [&](double frequency) {
        return squaredReflectionAt(frequency) <= kSquaredReflectionAtSwrTwo;
    };
    const double step = std::pow(10.0, (upwards ? 1.0 : -1.0) / kStepsPerDecade);
    const double limit = upwards ? f * kBandReach : f / kBandReach;
    double inside = f;
    for (;;) {
        double next = inside * step;
        const bool last = upwards ? next >= limit : next <= limit;
        if (last) {
            next = limit;
        }
        if (!within(next)) {
            double beyond = next;
            for (int i = 0; i < kMostHalvings; ++i) {
                const double middle = inside + (beyond - inside) / 2;
                if (middle == inside || middle == beyond) {
                    break;  // neighbouring doubles: the edge is found
                }
                (within(middle) ? inside : beyond) = middle;
            }
            return inside;
        }
        if (last) {
            return std::nullopt;
        }
        inside = next;
    }
}

}  // namespace

SwrBand BandWhereSwrIsTwo(const std::function<double(double f)>& squaredReflectionAt, double f) {
    return {Edge(squaredReflectionAt, f, false), Edge(squaredReflectionAt, f, true)};
}

}  // namespace morvane
