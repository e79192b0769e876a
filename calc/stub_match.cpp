// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/stub_match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/swr_band.h"
#include "calc/transmission_line.h"

namespace morvane {

namespace {

constexpr double kPi = std::numbers::pi;

// Within this many radians of zero a length is none to rounding: the series section's is
// d = 0 rather than half a wave, and an open stub's is no stub.
constexpr double kRoundingOfZero = 1e-12;

double PhasePerMetre(const StubLine& line, double f) {
    return 2.0 * kPi * f * 1e6 / (line.velocityFactor * kSpeedOfLight);
}

// The admittance, times Zc, of the load seen through an electrical length theta (rad):
// (cos + j z sin) / (z cos + j sin), z = ZL / Zc; at a quarter wave it is z itself.
std::complex<double> NormalisedAdmittanceThrough(std::complex<double> z, double theta) {
    const std::complex<double> j(0.0, 1.0);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return (c + j * z * s) / (z * c + j * s);
}

// The electrical lengths in [0, pi) of the series section at which the real part of the
// normalised admittance is g: with t = tan(theta), r (1 + t^2) = g (r^2 + (x + t)^2), that is
// (r - g) t^2 - 2 g x t + r - g (r^2 + x^2) = 0; with r = g, a quarter wave is one of them.
std::vector<double> SeriesPhases(std::complex<double> z, double g) {
    const double r = z.real();
    const double x = z.imag();
    const double a = r - g;
    const double b = -2.0 * g * x;
    const double c = r - g * (r * r + x * x);
    std::vector<double> tangents;
    std::vector<double> phases;
    if (a == 0.0) {
        phases.push_back(kPi / 2.0);
        if (b != 0.0) {
            tangents.push_back(-c / b);
        } else if (c == 0.0) {
            tangents.push_back(0.0);  // every length: the load alone will do
        }
    } else {
        const double discriminant = b * b - 4.0 * a * c;
        if (discriminant < 0.0) {
            return {};
        }
        // The root of the larger magnitude first, the other from their product: no
        // difference of two near numbers.
        const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2.0;
        if (q == 0.0) {
            tangents.push_back(0.0);
        } else {
            tangents.push_back(q / a);
            tangents.push_back(c / q);
        }
    }
    for (double t : tangents) {
        const double theta = std::atan(t);
        // A root a rounding below zero is the load's own point, not half a wave along.
        phases.push_back(theta < -kRoundingOfZero ? theta + kPi : std::max(theta, 0.0));
    }
    std::sort(phases.begin(), phases.end());
    phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
    return phases;
}

// The stub's electrical length in (0, pi) for a normalised susceptance b: an open stub has
// j tan(theta), a short one -j cot(theta). None for an open stub where b is zero.
std::optional<double> StubPhase(StubEnd end, double b) {
    if (end == StubEnd::Short) {
        return kPi / 2.0 + std::atan(b);
    }
    const double theta = std::atan(b);
    // An open stub a rounding away from no length is none: the susceptance asked of it is
    // zero but for the rounding of the series section's admittance.
    if (std::fabs(theta) <= kRoundingOfZero) {
        return std::nullopt;
    }
    return theta < 0.0 ? theta + kPi : theta;
}

std::complex<double> StubAdmittance(StubEnd end, double zc, double theta) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return end == StubEnd::Open ? std::complex<double>(0.0, s / (zc * c))
                                : std::complex<double>(0.0, -c / (zc * s));
}

double SquaredModulus(std::complex<double> z) {
    return z.real() * z.real() + z.imag() * z.imag();
}

}  // namespace

std::vector<StubSolution> StubSolutions(ComplexImpedance load, ComplexImpedance source,
                                        const StubLine& line, double f) {
    const double zc = line.characteristicImpedance;
    const double beta = PhasePerMetre(line, f);
    const double wavelength = 2.0 * kPi / beta;
    const std::complex<double> target = zc / std::conj(source);  // normalised admittance
    const std::complex<double> z = load / zc;
    const std::vector<double> phases = SeriesPhases(z, target.real());
    std::vector<StubSolution> solutions;
    for (StubEnd end : {StubEnd::Open, StubEnd::Short}) {
        for (double theta : phases) {
            const double b = target.imag() - NormalisedAdmittanceThrough(z, theta).imag();
            const std::optional<double> stub = StubPhase(end, b);
            if (!stub) {
                continue;
            }
            StubSolution solution;
            solution.end = end;
            solution.lineLength = theta / beta;
            solution.stubLength = *stub / beta;
            solution.lineWavelengths = solution.lineLength / wavelength;
            solution.stubWavelengths = solution.stubLength / wavelength;
            solution.stubReactance = end == StubEnd::Open ? -zc * std::cos(*stub) / std::sin(*stub)
                                                          : zc * std::tan(*stub);
            solutions.push_back(solution);
        }
    }
    return solutions;
}

ComplexImpedance StubNetworkInput(const StubSolution& solution, const StubLine& line,
                                  ComplexImpedance load, double f) {
    const double zc = line.characteristicImpedance;
    const double beta = PhasePerMetre(line, f);
    const std::complex<double> lineAdmittance =
        NormalisedAdmittanceThrough(load / zc, beta * solution.lineLength) / zc;
    return 1.0 / (lineAdmittance + StubAdmittance(solution.end, zc, beta * solution.stubLength));
}

std::vector<StubSolution> DesignStubs(const LoadModel& model, ComplexImpedance source,
                                      const StubLine& line, double f) {
    std::vector<StubSolution> solutions = StubSolutions(LoadImpedanceAt(model, f), source, line, f);
    for (StubSolution& solution : solutions) {
        solution.band = BandWhereSwrIsTwo(
            [&](double frequency) {
                const ComplexImpedance z =
                    StubNetworkInput(solution, line, LoadImpedanceAt(model, frequency), frequency);
                return SquaredModulus(z - std::conj(source)) / SquaredModulus(z + source);
            },
            f, MeasuredRangeOf(model));
    }
    return solutions;
}

}  // namespace morvane
