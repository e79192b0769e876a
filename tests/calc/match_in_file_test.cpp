// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A matching network designed at a frequency of one's choosing for a load measured in a file:
// the measured impedance at f (a point's own, or the straight line between two), the design's
// messages in their order, where its load comes from, and a band held within the file.
#include "calc/match_in_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

MeasuredLoad Load(std::vector<ImpedancePoint> points, Impedance impedance = Impedance::Z1) {
    MeasuredLoad load;
    load.impedance = impedance;
    load.fileName = "prova.s1p";
    load.points = std::move(points);
    return load;
}

// ---- The measured impedance at f ----

struct AtCase {
    const char* name;
    double f;
    std::optional<std::complex<double>> z;
};

MORVANE_PRINTS_AS_NAME(AtCase)

class MeasuredImpedanceAtTest : public testing::TestWithParam<AtCase> {};

// 10 + j20 ohm at 1 MHz, 30 - j40 at 2 MHz, 30 - j40 at 2.5 MHz; then an open circuit at 4.
const MeasuredLoad kFourPoints = Load({{1.0, 10.0, 20.0, "1", 2},
                                       {2.0, 30.0, -40.0, "2", 3},
                                       {2.5, 30.0, -40.0, "2.5", 4},
                                       {4.0, kInfinite, 0.0, "4", 5}});

TEST_P(MeasuredImpedanceAtTest, IsThePointOrTheLineBetweenTwo) {
    const AtCase& row = GetParam();
    const std::optional<ComplexImpedance> z = MeasuredImpedanceAt(kFourPoints, row.f);
    ASSERT_EQ(z.has_value(), row.z.has_value());
    if (row.z) {
        EXPECT_EQ(z->real(), row.z->real());
        EXPECT_EQ(z->imag(), row.z->imag());
    }
}

const AtCase kAt[] = {
    {"TheFirstPoint", 1.0, std::complex<double>(10.0, 20.0)},
    {"APointBetweenOthers", 2.0, std::complex<double>(30.0, -40.0)},
    {"AQuarterOfTheWay", 1.25, std::complex<double>(15.0, 5.0)},
    {"Halfway", 1.5, std::complex<double>(20.0, -10.0)},
    {"BetweenTwoEqualPoints", 2.25, std::complex<double>(30.0, -40.0)},
    {"BelowTheFile", std::nextafter(1.0, 0.0), std::nullopt},
    {"AboveTheFile", std::nextafter(4.0, 5.0), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, MeasuredImpedanceAtTest, testing::ValuesIn(kAt),
                         testing_support::CaseName<AtCase>);

TEST(MeasuredImpedanceAt, IsInfiniteAtAndBesideAnOpenCircuit) {
    EXPECT_TRUE(std::isinf(MeasuredImpedanceAt(kFourPoints, 4.0)->real()));
    EXPECT_FALSE(std::isfinite(MeasuredImpedanceAt(kFourPoints, 3.0)->real()));
    EXPECT_FALSE(MeasuredImpedanceAt(Load({}), 1.0).has_value());
}

// ---- The design's messages, in their order ----

// A short circuit at 7 MHz (line 2), 25 ohm at 7.1 (line 3), an open circuit at 7.2 (line 4).
const MeasuredLoad kShortAndOpen =
    Load({{7.0, 0.0, 0.0, "7", 2}, {7.1, 25.0, 0.0, "7.1", 3}, {7.2, kInfinite, 0.0, "7.2", 4}});

struct StopCase {
    const char* name;
    MatchedLoad load;
    std::vector<std::pair<EntryBox, std::string>> given;
    std::string sourceResistance;
    std::string message;
};

MORVANE_PRINTS_AS_NAME(StopCase)

class InFileStopsTest : public testing::TestWithParam<StopCase> {};

TEST_P(InFileStopsTest, WithItsMessageAndNoSolution) {
    const StopCase& row = GetParam();
    GivenTexts given;
    for (const auto& [box, text] : row.given) {
        TextOf(given, box) = text;
    }
    const MatchDesign design = DesignMatchInFile(
        kShortAndOpen, given, {row.load, row.sourceResistance, "0", std::nullopt}, ",");
    EXPECT_EQ(design.message.value_or(""), row.message);
    EXPECT_TRUE(design.solutions.empty());
}

// By the window's box names: Text3 R2, Text5 f, Text9 X2.
const StopCase kStops[] = {
    {"NoFrequency",
     MatchedLoad::Z1,
     {},
     "50",
     "Per progettare la rete di adattamento per l'impedenza misurata serve la frequenza di "
     "progetto f in MHz."},
    {"TheFrequencyByItsBoxsRules",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7,1"}},
     "50",
     "Errore di inserimento dati per la frequenza. Puoi scrivere soltanto numeri razionali con il "
     "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"AZeroFrequencyBeforeTheFilesRange",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "0"}},
     "50",
     "La frequenza deve essere maggiore di zero per progettare la rete di adattamento."},
    {"BelowTheFile",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "6.99"}},
     "50",
     "prova.s1p va da 7 MHz a 7,2 MHz: a 6,99 MHz non ha misure per progettare la rete."},
    {"AtTheOpenCircuit",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.2"}},
     "50",
     "prova.s1p, riga 4: a 7,2 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"BesideTheOpenCircuit",
     MatchedLoad::Series,
     {{EntryBox::Text5, "7.15"}, {EntryBox::Text3, "50"}, {EntryBox::Text9, "0"}},
     "50",
     "prova.s1p, riga 4: a 7,2 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"AtTheShortCircuitAlone",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7"}},
     "50",
     "prova.s1p, riga 2: a 7 MHz l'impedenza misurata è nulla (un cortocircuito)."},
    // In series with 50 ohm the short circuit leaves the source's own match.
    {"TheShortCircuitInSeries",
     MatchedLoad::Series,
     {{EntryBox::Text5, "7"}, {EntryBox::Text3, "50"}, {EntryBox::Text9, "0"}},
     "50",
     "Il carico è già il coniugato della sorgente: non serve una rete di adattamento."},
    {"TheOtherImpedanceForACombination",
     MatchedLoad::Parallel,
     {{EntryBox::Text5, "7.1"}},
     "50",
     "Hai dimenticato di scrivere la parte resistiva di Z2 in ohm"},
    {"TheSourceAfterTheLoad",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.1"}},
     "0",
     "La resistenza della sorgente Z0 deve essere maggiore di zero."},
};

INSTANTIATE_TEST_SUITE_P(Messages, InFileStopsTest, testing::ValuesIn(kStops),
                         testing_support::CaseName<StopCase>);

// ---- A design that succeeds ----

// 25 ohm at 7, 7.1 and 7.2 MHz (lines 2 to 4), Z2 of the file, designed for alone at 7.05 MHz.
TEST(DesignMatchInFile, BetweenTwoPointsWithItsBandWithinTheFile) {
    const MeasuredLoad load =
        Load({{7.0, 25.0, 0.0, "7", 2}, {7.1, 25.0, 0.0, "7.1", 3}, {7.2, 25.0, 0.0, "7.2", 4}},
             Impedance::Z2);
    GivenTexts given;
    TextOf(given, EntryBox::Text5) = "7.05";
    const MatchDesign design =
        DesignMatchInFile(load, given, {MatchedLoad::Z2, "50", "0", std::nullopt}, ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    EXPECT_EQ(design.frequency, 7.05);
    EXPECT_EQ(design.load, ComplexImpedance(25.0, 0.0));
    EXPECT_EQ(design.measuredPlace, "prova.s1p, interpolata fra le righe 2 e 3");
    EXPECT_FALSE(design.loadHeldConstant);
    ASSERT_TRUE(design.bandWithinFile.has_value());
    EXPECT_EQ(design.bandWithinFile->lowest, 7.0);
    EXPECT_EQ(design.bandWithinFile->highest, 7.2);
    // Two L networks from 50 to 25 ohm; 150 kHz around 7 MHz is well within SWR 2 for either,
    // so no edge lies within the file.
    ASSERT_EQ(design.solutions.size(), 2U);
    for (const MatchSolution& solution : design.solutions) {
        EXPECT_FALSE(solution.band.from.has_value());
        EXPECT_FALSE(solution.band.to.has_value());
    }

    TextOf(given, EntryBox::Text5) = "7.1";
    EXPECT_EQ(DesignMatchInFile(load, given, {MatchedLoad::Z2, "50", "0", std::nullopt}, ".")
                  .measuredPlace,
              "prova.s1p, riga 3");
}

// ---- A load alone needs nothing of the other impedance ----

struct UnusedCase {
    const char* name;
    MatchedLoad load;
    std::vector<std::pair<EntryBox, std::string>> given;
    std::vector<std::pair<EntryBox, std::string>> filled;
};

MORVANE_PRINTS_AS_NAME(UnusedCase)

class OtherImpedanceUnusedTest : public testing::TestWithParam<UnusedCase> {};

TEST_P(OtherImpedanceUnusedTest, IsACopyOnlyWhereNoneOfItIsGiven) {
    const UnusedCase& row = GetParam();
    GivenTexts given;
    for (const auto& [box, text] : row.given) {
        TextOf(given, box) = text;
    }
    GivenTexts expected;
    for (const auto& [box, text] : row.filled) {
        TextOf(expected, box) = text;
    }
    EXPECT_EQ(WithTheOtherImpedanceUnused(given, row.load), expected);
}

// Text1 R1, Text2 L1, Text3 R2, Text4 L2, Text5 f, Text6 C1, Text7 C2, Text8 X1, Text9 X2.
const UnusedCase kUnused[] = {
    {"Z1ByItsComponents",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7"}, {EntryBox::Text1, "10"}, {EntryBox::Text6, "100"}},
     {{EntryBox::Text5, "7"},
      {EntryBox::Text1, "10"},
      {EntryBox::Text6, "100"},
      {EntryBox::Text3, "10"},
      {EntryBox::Text7, "100"}}},
    {"Z2ByItsReactance",
     MatchedLoad::Z2,
     {{EntryBox::Text3, "5"}, {EntryBox::Text9, "-3"}},
     {{EntryBox::Text3, "5"},
      {EntryBox::Text9, "-3"},
      {EntryBox::Text1, "5"},
      {EntryBox::Text8, "-3"}}},
    {"Z1WithSomeOfZ2Given",
     MatchedLoad::Z1,
     {{EntryBox::Text1, "10"}, {EntryBox::Text2, "1"}, {EntryBox::Text4, "2"}},
     {{EntryBox::Text1, "10"}, {EntryBox::Text2, "1"}, {EntryBox::Text4, "2"}}},
    {"ACombinationReadsBoth",
     MatchedLoad::Series,
     {{EntryBox::Text1, "10"}, {EntryBox::Text2, "1"}},
     {{EntryBox::Text1, "10"}, {EntryBox::Text2, "1"}}},
    {"TheParallelReadsBoth",
     MatchedLoad::Parallel,
     {{EntryBox::Text3, "10"}},
     {{EntryBox::Text3, "10"}}},
};

INSTANTIATE_TEST_SUITE_P(Loads, OtherImpedanceUnusedTest, testing::ValuesIn(kUnused),
                         testing_support::CaseName<UnusedCase>);

}  // namespace
}  // namespace morvane
