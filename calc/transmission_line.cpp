// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/transmission_line.h"

#include <cmath>
#include <numbers>

namespace morvane {

namespace {

double SquaredModulus(std::complex<double> z) {
    return z.real() * z.real() + z.imag() * z.imag();
}

std::complex<double> TanhOfLength(const LineSection& line, double f) {
    return std::tanh(PropagationConstant(line, f) * line.length);
}

}  // namespace

double LossDbPerMetre(const LineLoss& loss, double f) {
    if (loss.law == LineLoss::Law::Fitted) {
        return (loss.k1 * std::sqrt(f) + loss.k2 * f) / 100.0;
    }
    return (loss.dbPer100m / 100.0) * std::sqrt(f / loss.atMHz);
}

std::complex<double> PropagationConstant(const LineSection& line, double f) {
    // 20 log10(e) dB to the neper.
    const double alpha = LossDbPerMetre(line.loss, f) / (20.0 * std::numbers::log10e);
    const double beta = 2.0 * std::numbers::pi * f * 1e6 / (line.velocityFactor * kSpeedOfLight);
    return {alpha, beta};
}

double WavelengthOnLine(double velocityFactor, double f) {
    return velocityFactor * kSpeedOfLight / (f * 1e6);
}

ComplexImpedance TowardTransmitter(const LineSection& line, ComplexImpedance zLoad, double f) {
    const ComplexImpedance t = TanhOfLength(line, f);
    const double zc = line.characteristicImpedance;
    if (!std::isfinite(SquaredModulus(zLoad))) {
        return zc / t;
    }
    return zc * (zLoad + zc * t) / (zc + zLoad * t);
}

ComplexImpedance TowardAntenna(const LineSection& line, ComplexImpedance zIn, double f) {
    const ComplexImpedance t = TanhOfLength(line, f);
    const double zc = line.characteristicImpedance;
    return zc * (zIn - zc * t) / (zc - zIn * t);
}

// 1 - |G|^2 is written as 4 R Zc / |Z + Zc|^2, which keeps its digits where |G| is near 1.
std::optional<double> TotalLossDb(double matchedLossDb, ComplexImpedance zAntenna, double zc) {
    const double sum = SquaredModulus(zAntenna + zc);
    if (!(zAntenna.real() > 0.0) || !std::isfinite(sum)) {
        return std::nullopt;  // |G| >= 1
    }
    const double reflection = SquaredModulus(zAntenna - zc) / sum;
    const double transmitted = 4.0 * zAntenna.real() * zc / sum;
    const double a = std::pow(10.0, matchedLossDb / 10.0);
    return 10.0 * std::log10((a * a - reflection) / (a * transmitted));
}

// (1 + |G|) / (1 - |G|) is (|Z + Z0| + |Z - Z0|)^2 / (4 R Z0): the same, without the
// difference that loses digits near a total reflection.
std::optional<double> SwrAgainst(ComplexImpedance z, double z0) {
    const double sum = std::abs(z + z0);
    if (!(z.real() > 0.0) || !std::isfinite(sum)) {
        return std::nullopt;  // |G| >= 1
    }
    const double both = sum + std::abs(z - z0);
    return both * both / (4.0 * z.real() * z0);
}

}  // namespace morvane
