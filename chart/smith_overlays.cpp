// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/smith_overlays.h"

#include <cmath>
#include <complex>

#include "chart/chart_numbers.h"

namespace morvane {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// How far a label's box reaches from its centre in direction u (a unit vector).
double Reach(const TextLabel& label, std::complex<double> u) {
    // Half the box's extent projected on u: a label 40 wide and 10 high reaches 5 straight up, and
    // 12 + 4 = 16 towards (0.6, 0.8).
    return std::fabs(u.real()) * label.width / 2 + std::fabs(u.imag()) * label.height / 2;
}

}  // namespace

std::vector<SwrCircle> DescribeSwrCircles(double radius, double fontSize, std::vector<Box> taken,
                                          std::string_view decimalMark,
                                          const std::vector<Polyline>& traces) {
    struct Ratio {
        double value;
        long long mantissa;
        int exponent;
    };
    // Mantissa and power of ten give TickText the ratio exactly: 15 and -1 are 1.5.
    constexpr Ratio kRatios[] = {{1.5, 15, -1}, {2.0, 2, 0}, {3.0, 3, 0}};
    std::vector<SwrCircle> circles;
    const double gap = fontSize / 4;
    for (const Ratio& ratio : kRatios) {
        // |Γ| = (s - 1) / (s + 1).
        const double rho = radius * (ratio.value - 1) / (ratio.value + 1);
        SwrCircle circle{ratio.value, {{0.0, 0.0}, rho, 0.0, 360.0}, {}};
        circle.label =
            MakeLabel("ROS " + TickText(ratio.mantissa, ratio.exponent, decimalMark), fontSize);
        std::vector<Place> candidates;
        for (double degrees :
             {-60.0, -120.0, 60.0, 120.0, -75.0, -105.0, 75.0, 105.0, -45.0, -135.0, 45.0, 135.0}) {
            const std::complex<double> u = std::polar(1.0, degrees / kDegrees);
            // Adding the label's reach keeps its whole box, not just its centre, at least `gap`
            // outside the circle in that direction.
            const double distance = rho + gap + Reach(circle.label, u);
            candidates.push_back({u.real() * distance, u.imag() * distance});
        }
        circle.label.centre =
            PlaceOffTraces(circle.label, candidates, taken, traces, {-1.0, -1.0, 1.0, 1.0});
        // Each label placed becomes an obstacle for the next; `taken` is a copy, so the caller's
        // list stays as it was.
        taken.push_back(circle.label.Bounds());
        circles.push_back(std::move(circle));
    }
    return circles;
}

std::vector<GridArc> AdmittanceGrid(const std::vector<GridArc>& impedanceArcs) {
    std::vector<GridArc> mirrored;
    // Skips the first arc, which must be the rim; an empty list gives an empty grid.
    for (std::size_t i = 1; i < impedanceArcs.size(); ++i) {
        const GridArc& arc = impedanceArcs[i];
        // Mirroring turns an angle a into 180 - a and reverses the sweep: an arc from 30 to 90
        // degrees becomes one from 150 with a span of -60, ending at 90.
        mirrored.push_back({{-arc.centre.x, arc.centre.y},
                            arc.radius,
                            180.0 - arc.startDegrees,
                            -arc.spanDegrees});
    }
    return mirrored;
}

}  // namespace morvane
