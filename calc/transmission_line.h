// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <optional>

#include "calc/ladder_network.h"

namespace morvane {

// The matched loss of a line in dB per 100 m at f MHz: either a figure A at F0 scaled as
// sqrt(f / F0), or a cable's law k1 sqrt(f) + k2 f. All zero is a lossless line.
struct LineLoss {
    enum class Law { Scaled, Fitted };
    Law law = Law::Scaled;
    double dbPer100m = 0.0;  // A, for Scaled
    double atMHz = 1.0;      // F0, for Scaled
    double k1 = 0.0;         // for Fitted, dB/100 m per sqrt(MHz)
    double k2 = 0.0;         // for Fitted, dB/100 m per MHz
};

// A section of line: Zc real and above zero, 0 < VF <= 1, length at least zero.
struct LineSection {
    double characteristicImpedance = 50.0;  // ohm
    double velocityFactor = 1.0;
    double length = 0.0;  // m
    LineLoss loss;
};

inline constexpr double kSpeedOfLight = 299'792'458.0;  // m/s

// Matched loss in dB per metre at f MHz (f at least zero).
double LossDbPerMetre(const LineLoss& loss, double f);

// gamma = alpha + j beta per metre at f MHz: alpha in Np/m, beta in rad/m.
std::complex<double> PropagationConstant(const LineSection& line, double f);

// The wavelength on the line in m at f MHz: VF c / f.
double WavelengthOnLine(double velocityFactor, double f);

// What the transmitter sees with the load zLoad at the far end:
// Zc (ZL + Zc tanh gl) / (Zc + ZL tanh gl). An infinite load is an open: Zc / tanh gl.
ComplexImpedance TowardTransmitter(const LineSection& line, ComplexImpedance zLoad, double f);

// The load at the far end for zIn measured at the transmitter's end:
// Zc (Zin - Zc tanh gl) / (Zc - Zin tanh gl); not finite where the load would be an open.
ComplexImpedance TowardAntenna(const LineSection& line, ComplexImpedance zIn, double f);

// The loss with the mismatch in dB, from the matched loss of the whole length and the
// reflection at the antenna's end against Zc: 10 log10((a^2 - |G|^2) / (a (1 - |G|^2))),
// a = 10^(matched / 10). None where |G| >= 1: the resistance at zero or below, or infinite.
std::optional<double> TotalLossDb(double matchedLossDb, ComplexImpedance zAntenna, double zc);

// (1 + |G|) / (1 - |G|) with G = (Z - Z0) / (Z + Z0); none where |G| >= 1 (Z0 above zero:
// the resistance at zero or below, or infinite).
std::optional<double> SwrAgainst(ComplexImpedance z, double z0);

}  // namespace morvane
