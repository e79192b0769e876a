// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Resonances found in a frequency sweep, against their textbook answers.
#include "calc/resonances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"

namespace morvane {
namespace {

using testing_support::TypedTexts;

struct ResonanceCase {
    const char* name;
    TypedTexts typed;  // component mode; a C box chooses the capacitor
    Sweep sweep;       // MHz
    std::vector<std::string> lines;
    std::vector<double> frequencies;  // MHz, from the formula, of the resonances in order
};

MORVANE_PRINTS_AS_NAME(ResonanceCase)

// L = 1 uH, C = 100 pF: 1 / (2 pi sqrt(LC)) = 1 / (2 pi 1E-8 s) = 15.915494 MHz.
constexpr double kLcMHz = 15.915494309189533;
// A 50 ohm loss in series with the coil: the tank is purely resistive at
// sqrt(1/(LC) - R^2/L^2) / 2 pi = sqrt(1E16 - 2.5E15) / 2 pi Hz = 13.783222 MHz.
constexpr double kLossyTankMHz = 13.783222385544801;
// The loss in series with the capacitor instead: 1 / (2 pi sqrt(LC) sqrt(1 - R^2 C/L)), with
// R^2 C/L = 2500 x 1E-10 / 1E-6 = 0.25: 15.915494 MHz / sqrt(0.75) = 18.377630 MHz.
constexpr double kLossyCapacitorMHz = 18.377629847393068;
// A 99.99 ohm loss with the coil, just short of critical damping (100 ohm):
// sqrt(1E16 - 9.9980001E15) / 2 pi Hz = sqrt(1.9999E12) / 2 pi Hz = 225.07345 kHz.
constexpr double kNearlyDampedMHz = 0.22507345199196156;
// L = 1E16 uH = 1E10 H, C = 2.533E16 pF = 2.533E4 F: 1 / (2 pi sqrt(2.533E14)) Hz.
constexpr double kHugeLcMHz = 1.0000058410919902e-14;
// L = 1 uH, C = 1E8 pF = 100 uF: 1 / (2 pi 1E-5 s) = 15.915494 kHz.
constexpr double kLowLcMHz = 0.015915494309189533;
// L = 1E40 uH = 1E34 H, C = 1E-32 pF = 1E-44 F: 1 / (2 pi 1E-5 s) = 15.915494 kHz.
constexpr double kBeyondSingleMHz = 0.015915494309189533;

const TypedTexts kLcTrap = {{EntryBox::Text1, "0"},
                            {EntryBox::Text2, "1"},
                            {EntryBox::Text3, "0"},
                            {EntryBox::Text7, "100"}};
const TypedTexts kTwoCoils = {{EntryBox::Text1, "10"},
                              {EntryBox::Text2, "1"},
                              {EntryBox::Text3, "20"},
                              {EntryBox::Text4, "2"}};
const TypedTexts kLossyCapacitor = {{EntryBox::Text1, "0"},
                                    {EntryBox::Text2, "1"},
                                    {EntryBox::Text3, "50"},
                                    {EntryBox::Text7, "100"}};

const char* const kNone = "Nessuna risonanza nell'intervallo";
const char* const kResistiveParallel = "Il parallelo è resistivo in tutto l'intervallo";
const char* const kResistiveSeries = "La serie è resistiva in tutto l'intervallo";

const ResonanceCase kCases[] = {
    {"CoilAndCapacitorSeriesAndParallel",
     kLcTrap,
     {1.5915494309189533, 159.15494309189533, 1001, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"CoarseEvenSteps",
     kLcTrap,
     {10, 20, 3, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    // Swept downwards each reactance changes sign the other way round.
    {"SweptDownwardsAtAnEvenRatio",
     kLcTrap,
     {100, 1, 7, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"SweptDownwardsInEvenSteps",
     kLossyCapacitor,
     {30, 10, 5, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 18.378 MHz"},
     {kLcMHz, kLossyCapacitorMHz}},
    {"LossyCoilMovesOnlyTheParallelResonance",
     {{EntryBox::Text1, "50"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1, 100, 1001, true},
     {"Risonanza parallelo: 13.783 MHz", "Risonanza serie: 15.915 MHz"},
     {kLossyTankMHz, kLcMHz}},
    // A milliohm with the coil lowers the parallel resonance by 5E-11 of itself: the same
    // frequency as shown, where the series comes first.
    {"SlightlyLossyCoil",
     {{EntryBox::Text1, "0.001"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1, 100, 1001, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"LossyCapacitorRaisesTheParallelResonance",
     kLossyCapacitor,
     {1, 100, 1001, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 18.378 MHz"},
     {kLcMHz, kLossyCapacitorMHz}},
    {"NearCriticalDamping",
     {{EntryBox::Text1, "99.99"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {0.1, 1000, 1001, true},
     {"Risonanza parallelo: 225.07 kHz", "Risonanza serie: 15.915 MHz"},
     {kNearlyDampedMHz, kLcMHz}},
    // The first step alone spans nine decades below the resonance and seven above.
    {"WideEvenSteps",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1E16"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "2.533E16"}},
     {1E-20, 1E10, 1001, false},
     {"Risonanza serie: 10.000 nHz", "Risonanza parallelo: 10.000 nHz"},
     {kHugeLcMHz, kHugeLcMHz}},
    // Near the resonance the reactances are beyond single precision, where Calcola stops.
    {"BeyondSinglePrecision",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1E40"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "1E-32"}},
     {1E-3, 1, 101, true},
     {"Risonanza serie: 15.915 kHz", "Risonanza parallelo: 15.915 kHz"},
     {kBeyondSingleMHz, kBeyondSingleMHz}},
    {"TwoCoilsNeverResonate", kTwoCoils, {0.1, 10, 1001, true}, {kNone}, {}},
    // The first point lies on the resonance: its reactance is none within rounding.
    {"RangeStartingOnTheResonance",
     kLcTrap,
     {kLcMHz, 2 * kLcMHz, 2, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"RangeStartingOnALowResonance",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "1E8"}},
     {kLowLcMHz, 2 * kLowLcMHz, 2, false},
     {"Risonanza serie: 15.915 kHz", "Risonanza parallelo: 15.915 kHz"},
     {kLowLcMHz, kLowLcMHz}},
    {"LossyRangeStartingOnTheSeriesResonance",
     {{EntryBox::Text1, "50"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {kLcMHz, 2 * kLcMHz, 2, false},
     {"Risonanza serie: 15.915 MHz"},
     {kLcMHz}},
    {"RangeEndingOnTheResonance",
     kLcTrap,
     {kLcMHz / 2, kLcMHz, 2, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"TwoResistances",
     {{EntryBox::Text1, "10"},
      {EntryBox::Text2, "0"},
      {EntryBox::Text3, "20"},
      {EntryBox::Text4, "0"}},
     {1, 10, 11, false},
     {kResistiveParallel, kResistiveSeries},
     {}},
    // R1 = R2 = sqrt(L/C) = 100 ohm: the parallel is 100 ohm at every frequency, while the
    // series resonates as the LC trap does.
    {"ConstantResistanceNetwork",
     {{EntryBox::Text1, "100"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "100"},
      {EntryBox::Text7, "100"}},
     {1, 100, 1001, true},
     {"Risonanza serie: 15.915 MHz", kResistiveParallel},
     {kLcMHz}},
    // Over six hundred decades the terms of the parallel's reactance reach 1E900 ohm^3 and
    // 1E-900 ohm^3, beyond a double: still rounding alone.
    {"ConstantResistanceNetworkOverSixHundredDecades",
     {{EntryBox::Text1, "100"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "100"},
      {EntryBox::Text7, "100"}},
     {1E-300, 1E300, 1001, true},
     {"Risonanza serie: 15.915 MHz", kResistiveParallel},
     {kLcMHz}},
    // Xp = R2^2 X1 / (R2^2 + X1^2), about 1E-14 ohm beside |Zp| = 100 ohm, is still a
    // reactance: the coil's.
    {"CoilBesideAResistorAtHighFrequency",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "100"},
      {EntryBox::Text4, "0"}},
     {1E16, 1E18, 101, true},
     {kNone},
     {}},
    // 6.3E-48 ohm at the first point: nothing in single precision, a coil in double.
    {"CoilTooSmallForSinglePrecision",
     {{EntryBox::Text1, "10"},
      {EntryBox::Text2, "1E-40"},
      {EntryBox::Text3, "20"},
      {EntryBox::Text4, "0"}},
     {1E-8, 1, 1001, true},
     {kNone},
     {}},
    // At 0 Hz the coils show no reactance: no resonance there, nor anywhere.
    {"CoilsAtZeroHertz", kTwoCoils, {0, 10, 11, false}, {kNone}, {}},
    // A capacitor has no finite reactance at 0 Hz: the search starts from the next point.
    {"CapacitorFromZeroHertz",
     kLcTrap,
     {0, 20, 5, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"ResonanceBeyondTheRange", kLcTrap, {1, 15.9, 101, false}, {kNone}, {}},
    // Calcola stops at every frequency: there is no circuit to speak of.
    {"ZeroCapacitance",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "0"}},
     {1, 100, 11, true},
     {kNone},
     {}},
    {"ResistanceThatDoesNotRead",
     {{EntryBox::Text1, "1,5"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1, 100, 11, true},
     {kNone},
     {}},
    {"CapacitanceThatDoesNotRead",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "1E400"}},
     {1, 100, 11, true},
     {kNone},
     {}},
};

class ResonanceTest : public testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceTest, FindsTheTextbookFrequencies) {
    const ResonanceCase& row = GetParam();
    GivenTexts given;
    for (const auto& [box, text] : row.typed) {
        given[static_cast<std::size_t>(box)] = text;
    }
    const ResonanceReport report = FindResonances(given, row.sweep);
    EXPECT_EQ(ReportLines(report, "."), row.lines);
    ASSERT_EQ(report.resonances.size(), row.frequencies.size());
    for (std::size_t i = 0; i < row.frequencies.size(); ++i) {
        // Far closer than the five digits shown: single precision was off in the fourth.
        EXPECT_NEAR(report.resonances[i].frequency, row.frequencies[i], row.frequencies[i] * 1E-10);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ResonanceTest, testing::ValuesIn(kCases),
                         testing_support::CaseName<ResonanceCase>);

// R1 = R2 = 100.00000000000036 ohm, sqrt(L/C) to 1.8E-15: the parallel reactance, about 1E-15
// of the terms that make it, is lost in their rounding from about f0 / 1.7 to 1.7 f0. The sign
// still changes at f0, in the middle of that band by ratio, on either scale; where exactly
// within a few per cent the band's edges, moved by rounding, decide. The parallel is capacitive
// below the band; with R1 = R2 as far below sqrt(L/C), inductive: the band is crossed from
// either sign.
TEST(ResonanceBandTest, NearlyConstantResistanceChangesSignInTheMiddleOfItsBand) {
    for (const char* resistance : {"100.00000000000036", "99.99999999999964"}) {
        GivenTexts given;
        given[0] = resistance;  // R1
        given[1] = "1";         // L1
        given[2] = resistance;  // R2
        given[6] = "100";       // C2
        for (const Sweep& sweep : {Sweep{1, 100, 2, true}, Sweep{1, 100, 1001, false}}) {
            const ResonanceReport report = FindResonances(given, sweep);
            ASSERT_EQ(report.resonances.size(), 2u) << resistance;
            for (const Resonance& resonance : report.resonances) {
                EXPECT_NEAR(resonance.frequency, kLcMHz, kLcMHz * 0.05)
                    << resistance
                    << (resonance.connection == Connection::Series ? " series" : " parallel");
            }
            EXPECT_TRUE(report.resistive.empty()) << resistance;
        }
    }
}

TEST(ResonanceTextTest, TakesTheRegionalDecimalMark) {
    EXPECT_EQ(ResonanceText({Connection::Parallel, 7.1}, ","), "Risonanza parallelo: 7,1000 MHz");
    EXPECT_EQ(ResonanceText({Connection::Series, 0.0125}, "."), "Risonanza serie: 12.500 kHz");
}

}  // namespace
}  // namespace morvane
