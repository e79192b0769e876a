// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/transmission_line.h"

#include <cmath>
#include <numbers>

#include "arith/even_power.h"
#include "calc/line_maths.h"
#include "calc/network_parameters.h"

namespace morvane {

namespace {

double SquaredModulus(std::complex<double> z) {
    return z.real() * z.real() + z.imag() * z.imag();
}

Complex Plus(Complex a, Complex b) {
    return {a.re + b.re, a.im + b.im};
}

Complex Minus(Complex a, Complex b) {
    return {a.re - b.re, a.im - b.im};
}

Complex Times(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex Scaled(Complex a, double b) {
    return {a.re * b, a.im * b};
}

ComplexImpedance Impedance(Complex z) {
    return {z.re, z.im};
}

// tanh a for the line's attenuation a = alpha l, from its matched loss in dB (20 log10 e dB to
// the neper): by the series of sinh and cosh while a is small, where 1 - e^(-2a) would lose
// digits, else from e^(-2a) = 10^(-dB / 10).
double TanhOfLoss(double matchedDb) {
    const double a = matchedDb / (20.0 * std::numbers::log10e);
    if (a < 0.5) {
        // Terms to a^21 / 21! and a^22 / 22!: the next are below 2^-70 of the sums.
        const double a2 = a * a;
        double sinh = 1.0;
        double cosh = 1.0;
        for (int n = 22; n >= 2; n -= 2) {
            sinh = 1.0 + a2 * sinh / (static_cast<double>(n) * (n + 1));
            cosh = 1.0 + a2 * cosh / (static_cast<double>(n) * (n - 1));
        }
        return a * sinh / cosh;
    }
    const double e = EvenPower(10.0, -matchedDb / 10.0);
    return (1.0 - e) / (1.0 + e);
}

// tanh(a + j b) = (tanh a + j tan b) / (1 + j tanh a tan b): a lossless line's is j tan b
// exactly, so that a reactance stays one at its other end.
Complex TanhOfLength(const LineSection& line, double f) {
    const double tanhA = TanhOfLoss(LossDbPerMetre(line.loss, f) * line.length);
    const SineCosine turn = SinCos(PropagationConstant(line, f).imag() * line.length);
    const double tanB = turn.sine / turn.cosine;
    return Divide({tanhA, tanB}, {1.0, tanhA * tanB});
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

// Worked out in additions, products and Smith's quotient, the same in every build.
ComplexImpedance TowardTransmitter(const LineSection& line, ComplexImpedance zLoad, double f) {
    const Complex t = TanhOfLength(line, f);
    const double zc = line.characteristicImpedance;
    if (!std::isfinite(SquaredModulus(zLoad))) {
        return Impedance(Divide({zc, 0.0}, t));  // an open
    }
    const Complex z{zLoad.real(), zLoad.imag()};
    const Complex numerator = Plus(z, Scaled(t, zc));
    const Complex denominator = Plus({zc, 0.0}, Times(z, t));
    return Impedance(Scaled(Divide(numerator, denominator), zc));
}

ComplexImpedance TowardAntenna(const LineSection& line, ComplexImpedance zIn, double f) {
    const Complex t = TanhOfLength(line, f);
    const double zc = line.characteristicImpedance;
    const Complex z{zIn.real(), zIn.imag()};
    const Complex numerator = Minus(z, Scaled(t, zc));
    const Complex denominator = Minus({zc, 0.0}, Times(z, t));
    return Impedance(Scaled(Divide(numerator, denominator), zc));
}

// 1 - |G|^2 is written as 4 R Zc / |Z + Zc|^2, which keeps its digits where |G| is near 1.
std::optional<double> TotalLossDb(double matchedLossDb, ComplexImpedance zAntenna, double zc) {
    const double sum = SquaredModulus(zAntenna + zc);
    if (!(zAntenna.real() > 0.0) || !std::isfinite(sum)) {
        return std::nullopt;  // |G| >= 1
    }
    const double reflection = SquaredModulus(zAntenna - zc) / sum;
    const double transmitted = 4.0 * zAntenna.real() * zc / sum;
    const double a = EvenPower(10.0, matchedLossDb / 10.0);
    return 10.0 * Log10((a * a - reflection) / (a * transmitted));
}

// (1 + |G|) / (1 - |G|) is (|Z + Z0| + |Z - Z0|)^2 / (4 R Z0): the same, without the
// difference that loses digits near a total reflection.
std::optional<double> SwrAgainst(ComplexImpedance z, double z0) {
    const double sum = Modulus(z.real() + z0, z.imag());
    if (!(z.real() > 0.0) || !std::isfinite(sum)) {
        return std::nullopt;  // |G| >= 1
    }
    const double both = sum + Modulus(z.real() - z0, z.imag());
    return both * both / (4.0 * z.real() * z0);
}

}  // namespace morvane
