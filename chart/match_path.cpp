// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/match_path.h"

#include <cmath>

namespace morvane {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

std::complex<double> Reflection(std::complex<double> impedance, double reference) {
    const std::complex<double> z = impedance / reference;
    return (z - 1.0) / (z + 1.0);
}

Place PlaceOf(std::complex<double> reflection) {
    return {reflection.real(), reflection.imag()};
}

// The arc of a circle from one point of it to another that keeps clear of `excluded`, the
// angle (from the centre) of the point that the element would reach only when infinite.
GridArc ArcBetween(Place centre, double radius, Place from, Place to, double excluded) {
    const auto angle = [centre](Place at) {
        return std::atan2(at.y - centre.y, at.x - centre.x) * kDegrees;
    };
    const auto fromExcluded = [excluded](double degrees) {
        return std::fmod(degrees - excluded + 720.0, 360.0);
    };
    const double start = angle(from);
    return {centre, radius, start, fromExcluded(angle(to)) - fromExcluded(start)};
}

}  // namespace

MatchPath DescribeMatchPath(const MatchNetwork& elements, std::complex<double> load,
                            double reference) {
    MatchPath path;
    std::complex<double> z = load;
    path.points.push_back(PlaceOf(Reflection(z, reference)));
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Place from = path.points.back();
        if (element->connection == ElementConnection::Series) {
            // Constant resistance r: centre r/(1+r) on the axis, radius 1/(1+r); the open
            // circuit, at angle 0 from its centre, is reached only by an infinite reactance.
            const double r = z.real() / reference;
            z += std::complex<double>(0.0, element->reactance);
            const Place to = PlaceOf(Reflection(z, reference));
            path.arcs.push_back(ArcBetween({r / (1 + r), 0.0}, 1 / (1 + r), from, to, 0.0));
            path.points.push_back(to);
        } else {
            // Constant conductance g: the mirror image, short circuit at angle 180.
            const std::complex<double> y =
                1.0 / z + std::complex<double>(0.0, -1.0 / element->reactance);
            const double g = (1.0 / z).real() * reference;
            z = 1.0 / y;
            const Place to = PlaceOf(Reflection(z, reference));
            path.arcs.push_back(ArcBetween({-g / (1 + g), 0.0}, 1 / (1 + g), from, to, 180.0));
            path.points.push_back(to);
        }
    }
    return path;
}

}  // namespace morvane
