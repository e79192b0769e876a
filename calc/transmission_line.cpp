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

std::optional<double> TotalLossDb(double matchedLossDb, ComplexImpedance zAntenna, double zc) {
    const double reflection = SquaredModulus((zAntenna - zc) / (zAntenna + zc));
    if (!(reflection < 1.0)) {
        return std::nullopt;
    }
    const double a = std::pow(10.0, matchedLossDb / 10.0);
    return 10.0 * std::log10((a * a - reflection) / (a * (1.0 - reflection)));
}

std::optional<double> SwrAgainst(ComplexImpedance z, double z0) {
    const double reflection = std::abs((z - z0) / (z + z0));
    if (!(reflection < 1.0)) {
        return std::nullopt;
    }
    return (1.0 + reflection) / (1.0 - reflection);
}

}  // namespace morvane
