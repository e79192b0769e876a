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
    std::vector<std::string> texts;
    std::vector<double> frequencies;  // MHz, from the formula
};

MORVANE_PRINTS_AS_NAME(ResonanceCase)

// L = 1 uH, C = 100 pF: 1 / (2 pi sqrt(LC)) = 1 / (2 pi 1E-8 s) = 15.915494 MHz.
constexpr double kLcMHz = 15.915494309189533;
// A 50 ohm loss in series with the coil: the tank is purely resistive at
// sqrt(1/(LC) - R^2/L^2) / 2 pi = sqrt(1E16 - 2.5E15) / 2 pi Hz = 13.783222 MHz.
constexpr double kLossyTankMHz = 13.783222084414536;

const ResonanceCase kCases[] = {
    {"CoilAndCapacitorSeriesAndParallel",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1.5915494309189533, 159.15494309189533, 1001, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"CoarseEvenSteps",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {10, 20, 3, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"SweptDownwards",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {100, 1, 7, true},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    {"LossyCoilMovesOnlyTheParallelResonance",
     {{EntryBox::Text1, "50"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1, 100, 1001, true},
     {"Risonanza parallelo: 13.783 MHz", "Risonanza serie: 15.915 MHz"},
     {kLossyTankMHz, kLcMHz}},
    {"TwoCoilsNeverResonate",
     {{EntryBox::Text1, "10"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "20"},
      {EntryBox::Text4, "2"}},
     {0.1, 10, 1001, true},
     {},
     {}},
    // The first point lies on the resonance: Calcola stops there with its message.
    {"RangeStartingOnTheResonance",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {kLcMHz, 2 * kLcMHz, 2, false},
     {"Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz"},
     {kLcMHz, kLcMHz}},
    // With a loss the calculation goes on at the series resonance, whose reactance is nil.
    {"LossyRangeStartingOnTheSeriesResonance",
     {{EntryBox::Text1, "50"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {kLcMHz, 2 * kLcMHz, 2, false},
     {"Risonanza serie: 15.915 MHz"},
     {kLcMHz}},
    {"TwoResistancesNeverResonate",
     {{EntryBox::Text1, "10"},
      {EntryBox::Text2, "0"},
      {EntryBox::Text3, "20"},
      {EntryBox::Text4, "0"}},
     {1, 10, 11, false},
     {},
     {}},
    // At 0 Hz the coils show no reactance: no resonance there, nor anywhere.
    {"CoilsAtZeroHertz",
     {{EntryBox::Text1, "10"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "20"},
      {EntryBox::Text4, "2"}},
     {0, 10, 11, false},
     {},
     {}},
    {"ResonanceBeyondTheRange",
     {{EntryBox::Text1, "0"},
      {EntryBox::Text2, "1"},
      {EntryBox::Text3, "0"},
      {EntryBox::Text7, "100"}},
     {1, 15.9, 101, false},
     {},
     {}},
};

class ResonanceTest : public testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceTest, FindsTheTextbookFrequencies) {
    const ResonanceCase& row = GetParam();
    GivenTexts given;
    for (const auto& [box, text] : row.typed) {
        given[static_cast<std::size_t>(box)] = text;
    }
    std::vector<CalculationOutcome> points;
    GivenTexts swept = given;
    for (std::size_t i = 0; i < row.sweep.points; ++i) {
        swept[4] = EntryText(SweepValue(row.sweep, i));  // Text5, the frequency
        points.push_back(RunCalculation(swept, "."));
    }
    const std::vector<Resonance> found = FindResonances(given, row.sweep, points);
    std::vector<std::string> texts;
    for (const Resonance& resonance : found) {
        texts.push_back(ResonanceText(resonance, "."));
    }
    EXPECT_EQ(texts, row.texts);
    ASSERT_EQ(found.size(), row.frequencies.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].frequency, row.frequencies[i], row.frequencies[i] * 1E-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ResonanceTest, testing::ValuesIn(kCases),
                         testing_support::CaseName<ResonanceCase>);

TEST(ResonanceTextTest, TakesTheRegionalDecimalMark) {
    EXPECT_EQ(ResonanceText({Connection::Parallel, 7.1}, ","), "Risonanza parallelo: 7,1000 MHz");
    EXPECT_EQ(ResonanceText({Connection::Series, 0.0125}, "."), "Risonanza serie: 12.500 kHz");
}

}  // namespace
}  // namespace morvane
