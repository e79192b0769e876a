// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A section of line both ways, its losses and the SWR at its ends, against values worked out
// from the line's formulas; the cable table against the figures its laws were fitted to.
#include "calc/transmission_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <string>

#include "calc/cable_table.h"
#include "case_name.h"

namespace morvane {
namespace {

using Z = std::complex<double>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The wavelength is 1 m at this frequency with VF 1: lengths below are in wavelengths too.
constexpr double kOneMetreWave = 299.792458;

void ExpectNear(Z actual, Z expected, double tolerance) {
    const double scale = std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual.real(), expected.real(), tolerance * scale);
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance * scale);
}

struct LineCase {
    const char* name;
    double zc;
    double vf;
    double length;  // m
    double lossDb;  // dB/100 m at atMHz, 0 for a lossless line
    double atMHz;
    double f;          // MHz
    Z load;            // at the far end; infinite for an open
    Z input;           // what the transmitter sees
    double matchedDb;  // L l
    bool invertible;   // the load read back from the input is well conditioned
};

MORVANE_PRINTS_AS_NAME(LineCase)

// Lossless: a quarter wave gives Zc^2 / ZL, a half wave ZL, an eighth wave of short j Zc and
// of open -j Zc. Lossy: a quarter wave of short gives Zc coth(alpha l), alpha l = 0.033 dB /
// 8.685889638 dB/Np; a matched line gives Zc, its loss (A / 100) sqrt(f / F0) l.
const LineCase kLines[] = {
    {"QuarterWaveInverts",
     50.0,
     1.0,
     0.25,
     0.0,
     1.0,
     kOneMetreWave,
     {100.0, 0.0},
     {25.0, 0.0},
     0.0,
     true},
    {"HalfWaveRepeats",
     75.0,
     1.0,
     0.5,
     0.0,
     1.0,
     kOneMetreWave,
     {30.0, 40.0},
     {30.0, 40.0},
     0.0,
     true},
    {"EighthWaveShort",
     300.0,
     1.0,
     0.125,
     0.0,
     1.0,
     kOneMetreWave,
     {0.0, 0.0},
     {0.0, 300.0},
     0.0,
     true},
    {"EighthWaveOpen",
     450.0,
     1.0,
     0.125,
     0.0,
     1.0,
     kOneMetreWave,
     {kInfinity, 0.0},
     {0.0, -450.0},
     0.0,
     false},
    {"VelocityFactorShortensTheWave",
     50.0,
     0.5,
     0.125,
     0.0,
     1.0,
     kOneMetreWave,
     {100.0, 0.0},
     {25.0, 0.0},
     0.0,
     true},
    {"LossyQuarterWaveShort",
     50.0,
     0.66,
     0.165,
     20.0,
     kOneMetreWave,
     kOneMetreWave,
     {0.0, 0.0},
     {13160.50216658221, 0.0},
     0.033,
     true},
    {"LossyAntennaOnCoax",
     50.0,
     0.66,
     20.0,
     4.6,
     10.0,
     7.1,
     {36.0, -40.0},
     {28.650559040945915, 21.78841277512523},
     0.7752057791322249,
     true},
    {"MatchedLossyLine",
     75.0,
     0.8,
     30.0,
     10.0,
     100.0,
     50.0,
     {75.0, 0.0},
     {75.0, 0.0},
     2.121320343559643,
     true},
    {"ZeroLength", 450.0, 0.91, 0.0, 1.0, 10.0, 14.0, {200.0, 300.0}, {200.0, 300.0}, 0.0, true},
};

LineSection SectionOf(const LineCase& row) {
    LineSection line;
    line.characteristicImpedance = row.zc;
    line.velocityFactor = row.vf;
    line.length = row.length;
    line.loss.dbPer100m = row.lossDb;
    line.loss.atMHz = row.atMHz;
    return line;
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, TowardTheTransmitter) {
    const LineCase& row = GetParam();
    ExpectNear(TowardTransmitter(SectionOf(row), row.load, row.f), row.input, 1e-12);
    EXPECT_NEAR(LossDbPerMetre(SectionOf(row).loss, row.f) * row.length, row.matchedDb, 1e-15);
}

TEST_P(LineTest, TowardTheAntenna) {
    const LineCase& row = GetParam();
    const Z load = TowardAntenna(SectionOf(row), row.input, row.f);
    if (row.invertible) {
        ExpectNear(load, row.load, 1e-10);
    } else {
        // An open, as far as the rounding of tanh at an eighth wave lets it be.
        EXPECT_GT(std::abs(load), 1e15) << load;
    }
}

INSTANTIATE_TEST_SUITE_P(Line, LineTest, testing::ValuesIn(kLines),
                         testing_support::CaseName<LineCase>);

TEST(LinePropagation, AlphaInNepersAndBetaInRadiansPerMetre) {
    LineSection line;
    line.velocityFactor = 0.5;
    line.loss.dbPer100m = 4.6;
    line.loss.atMHz = 10.0;
    // 9.2 dB/100 m at 40 MHz, 0.092 dB/m over 8.685889638 dB/Np; beta = 2 pi 40e6 / (0.5 c).
    const Z gamma = PropagationConstant(line, 40.0);
    EXPECT_NEAR(gamma.real(), 0.01059189142777261, 1e-17);
    EXPECT_NEAR(gamma.imag(), 1.6766760175613455, 1e-15);
    EXPECT_DOUBLE_EQ(WavelengthOnLine(0.5, 40.0), 3.747405725);
}

struct LossCase {
    const char* name;
    double matchedDb;
    Z antenna;
    double zc;
    std::optional<double> total;
};

MORVANE_PRINTS_AS_NAME(LossCase)

// 10 log10((a^2 - |G|^2) / (a (1 - |G|^2))), a = 10^(matched / 10).
const LossCase kLosses[] = {
    {"MatchedIsTheLineLoss", 1.0, {50.0, 0.0}, 50.0, 1.0},
    {"HalfReflected", 1.0, {150.0, 0.0}, 50.0, 1.5038525490782206},
    {"LosslessLosesNothing", 0.0, {150.0, 0.0}, 50.0, 0.0},
    {"ReactiveAntenna", 3.0, {36.0, -40.0}, 50.0, 3.7437271928506775},
    {"Short", 1.0, {0.0, 0.0}, 50.0, std::nullopt},
    {"PureReactance", 1.0, {0.0, 25.0}, 300.0, std::nullopt},
    {"NegativeResistance", 1.0, {-10.0, 5.0}, 75.0, std::nullopt},
    {"Open", 1.0, {kInfinity, 0.0}, 450.0, std::nullopt},
    // |G|^2 = ((R - Zc) / (R + Zc))^2 just below 1, a = 10^0.1.
    {"NearlyShort", 1.0, {1e-10, 0.0}, 100.0, 110.65016575339628},
};

class TotalLossTest : public testing::TestWithParam<LossCase> {};

TEST_P(TotalLossTest, WithTheMismatch) {
    const LossCase& row = GetParam();
    const std::optional<double> total = TotalLossDb(row.matchedDb, row.antenna, row.zc);
    ASSERT_EQ(total.has_value(), row.total.has_value());
    if (row.total) {
        EXPECT_NEAR(*total, *row.total, 1e-14);
    }
}

INSTANTIATE_TEST_SUITE_P(Line, TotalLossTest, testing::ValuesIn(kLosses),
                         testing_support::CaseName<LossCase>);

struct SwrCase {
    const char* name;
    Z z;
    double z0;
    std::optional<double> swr;
};

MORVANE_PRINTS_AS_NAME(SwrCase)

const SwrCase kSwrs[] = {
    {"Matched", {50.0, 0.0}, 50.0, 1.0},
    {"TwiceZ0", {100.0, 0.0}, 50.0, 2.0},
    {"HalfZ0", {37.5, 0.0}, 75.0, 2.0},
    {"Complex", {30.0, 40.0}, 50.0, 3.0},  // |G| = 0.5
    {"JustBelowTotal", {1e-9, 0.0}, 50.0, 5e10},
    {"ReactiveNearTotal", {1e-6, 50.0}, 50.0, 1e8},  // 100000000.00000001
    {"Infinite", {std::numeric_limits<double>::infinity(), 0.0}, 50.0, std::nullopt},
    {"Short", {0.0, 0.0}, 50.0, std::nullopt},
    {"PureReactance", {0.0, 50.0}, 50.0, std::nullopt},
    {"NegativeResistance", {-1.0, 0.0}, 50.0, std::nullopt},
};

class SwrTest : public testing::TestWithParam<SwrCase> {};

TEST_P(SwrTest, AgainstZ0) {
    const SwrCase& row = GetParam();
    const std::optional<double> swr = SwrAgainst(row.z, row.z0);
    ASSERT_EQ(swr.has_value(), row.swr.has_value());
    if (row.swr) {
        EXPECT_NEAR(*swr, *row.swr, *row.swr * 1e-14);
    }
}

INSTANTIATE_TEST_SUITE_P(Line, SwrTest, testing::ValuesIn(kSwrs),
                         testing_support::CaseName<SwrCase>);

// A figure per 100 ft is this many times larger per 100 m.
constexpr double kPerHundredMetres = 100.0 / 30.48;

struct CableCase {
    const char* name;
    const char* typed;
    double zc;
    double vf;
    double f;          // MHz, a figure the law was fitted to
    double dbPer100m;  // the published figure
};

MORVANE_PRINTS_AS_NAME(CableCase)

const CableCase kCables[] = {
    {"RG58At30", "RG58", 50.0, 0.66, 30.0, 2.47 * kPerHundredMetres},
    {"Rg58At150LowerCase", "rg58", 50.0, 0.66, 150.0, 5.63 * kPerHundredMetres},
    {"RG59", "Rg59", 75.0, 0.66, 150.0, 4.11 * kPerHundredMetres},
    {"RG8X", "rg8x", 50.0, 0.78, 30.0, 1.96 * kPerHundredMetres},
    {"RG59At30", "RG59", 75.0, 0.66, 30.0, 1.79 * kPerHundredMetres},
    {"RG8XAt150", "RG8X", 50.0, 0.78, 150.0, 4.53 * kPerHundredMetres},
    {"RG213", "RG213", 50.0, 0.66, 150.0, 2.53 * kPerHundredMetres},
    {"RG213At30", "RG213", 50.0, 0.66, 30.0, 1.08 * kPerHundredMetres},
    {"RG174", "RG174", 50.0, 0.66, 30.0, 4.56 * kPerHundredMetres},
    {"RG174At150", "RG174", 50.0, 0.66, 150.0, 10.3 * kPerHundredMetres},
    {"Scala450", "Scala450", 450.0, 0.91, 30.0, 0.152 * kPerHundredMetres},
    {"Scala300", "scala300", 300.0, 0.82, 100.0, 1.1 * kPerHundredMetres},
};

class CableTest : public testing::TestWithParam<CableCase> {};

TEST_P(CableTest, LossThroughItsPublishedFigure) {
    const CableCase& row = GetParam();
    const std::optional<Cable> cable = CableNamed(row.typed);
    ASSERT_TRUE(cable);
    const LineSection line = SectionOf(*cable, 100.0);
    EXPECT_EQ(line.characteristicImpedance, row.zc);
    EXPECT_EQ(line.velocityFactor, row.vf);
    EXPECT_EQ(line.length, 100.0);
    // The coefficients are solved to the double: the law meets the figure within the
    // rounding of the figure's own conversion and of the law's two terms, 2.5 units of the
    // last place.
    EXPECT_NEAR(LossDbPerMetre(line.loss, row.f) * 100.0, row.dbPer100m,
                2.5 * (std::nextafter(row.dbPer100m, 1E300) - row.dbPer100m));
}

INSTANTIATE_TEST_SUITE_P(Cable, CableTest, testing::ValuesIn(kCables),
                         testing_support::CaseName<CableCase>);

TEST(Cable, UnknownNamesAreNone) {
    for (const char* name : {"RG 58", "RG58A", "", "SCALA", "RG5"}) {
        EXPECT_FALSE(CableNamed(name)) << name;
    }
    EXPECT_EQ(Cables().size(), 7u);
}

}  // namespace
}  // namespace morvane
