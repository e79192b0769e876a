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

#include "calc/measured_impedance.h"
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
    // 2.5 MHz is followed by an open circuit, which a line from it would bring in.
    {"APointBeforeAnOpenCircuit", 2.5, std::complex<double>(30.0, -40.0)},
    {"BelowTheFile", std::nextafter(1.0, 0.0), std::nullopt},
    {"AboveTheFile", std::nextafter(4.0, 5.0), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, MeasuredImpedanceAtTest, testing::ValuesIn(kAt),
                         testing_support::CaseName<AtCase>);

// At a point it is the point's own, not the end of the line from the point before: 10.1 +
// (30.7 - 10.1) is not 30.7 in doubles.
TEST(MeasuredImpedanceAt, AtAPointIsThePointsOwnNumbers) {
    const MeasuredLoad load = Load({{1.0, 10.1, 10.1, "1", 2}, {2.0, 30.7, 30.7, "2", 3}});
    EXPECT_EQ(MeasuredImpedanceAt(load, 2.0), ComplexImpedance(30.7, 30.7));
}

TEST(MeasuredRangeOf, IsTheFilesEndsWhereTheLoadFollowsOne) {
    LoadModel model;
    model.load = MatchedLoad::Series;
    EXPECT_FALSE(MeasuredRangeOf(model).has_value());
    const MeasuredLoad empty = Load({});
    model.measured = &empty;
    EXPECT_FALSE(MeasuredRangeOf(model).has_value());
    model.measured = &kFourPoints;
    ASSERT_TRUE(MeasuredRangeOf(model).has_value());
    EXPECT_EQ(MeasuredRangeOf(model)->lowest, 1.0);
    EXPECT_EQ(MeasuredRangeOf(model)->highest, 4.0);
    model.load = MatchedLoad::Z2;  // the file is Z1's: Z2 alone does not follow it
    EXPECT_FALSE(MeasuredRangeOf(model).has_value());
}

TEST(MeasuredImpedanceAt, IsInfiniteAtAndBesideAnOpenCircuit) {
    EXPECT_TRUE(std::isinf(MeasuredImpedanceAt(kFourPoints, 4.0)->real()));
    EXPECT_FALSE(std::isfinite(MeasuredImpedanceAt(kFourPoints, 3.0)->real()));
    EXPECT_FALSE(MeasuredImpedanceAt(Load({}), 1.0).has_value());
}

// ---- The design's messages, in their order ----

// Short circuits at 6.9 and 7 MHz (lines 2 and 3), 25 ohm at 7.1 (line 4), an open circuit at
// 7.2 (line 5), reactances alone at 7.3 and 7.4, a negative resistance at 7.5, an infinite
// reactance at 7.6.
const MeasuredLoad kShortAndOpen = Load({{6.9, 0.0, 0.0, "6.9", 2},
                                         {7.0, 0.0, 0.0, "7", 3},
                                         {7.1, 25.0, 0.0, "7.1", 4},
                                         {7.2, kInfinite, 0.0, "7.2", 5},
                                         {7.3, 0.0, 5.0, "7.3", 6},
                                         {7.4, 0.0, -5.0, "7.4", 7},
                                         {7.5, -5.0, 0.0, "7.5", 8},
                                         {7.6, 5.0, kInfinite, "7.6", 9}});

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
    {"ANegativeFrequency",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "-7"}},
     "50",
     "La frequenza deve essere maggiore di zero per progettare la rete di adattamento."},
    {"BelowTheFileNearZero",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "0.05"}},
     "50",
     "prova.s1p va da 6,9 MHz a 7,6 MHz: a 0,05 MHz non ha misure per progettare la rete."},
    {"AboveTheFile",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.61"}},
     "50",
     "prova.s1p va da 6,9 MHz a 7,6 MHz: a 7,61 MHz non ha misure per progettare la rete."},
    {"AtTheOpenCircuit",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.2"}},
     "50",
     "prova.s1p, riga 5: a 7,2 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"BesideTheOpenCircuit",
     MatchedLoad::Series,
     {{EntryBox::Text5, "7.15"}, {EntryBox::Text3, "50"}, {EntryBox::Text9, "0"}},
     "50",
     "prova.s1p, riga 5: a 7,2 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"JustAfterTheOpenCircuit",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.25"}},
     "50",
     "prova.s1p, riga 5: a 7,2 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"AnInfiniteReactance",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.6"}},
     "50",
     "prova.s1p, riga 9: a 7,6 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    {"AtTheShortCircuitAlone",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7"}},
     "50",
     "prova.s1p, riga 3: a 7 MHz l'impedenza misurata è nulla (un cortocircuito)."},
    // Between two points the place is the file's and the frequency the one asked for.
    {"BetweenTwoShortCircuits",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "6.95"}},
     "50",
     "prova.s1p: a 6,95 MHz l'impedenza misurata è nulla (un cortocircuito)."},
    // A reactance alone, or a negative resistance, is no short circuit, and no load to match.
    {"AnInductiveReactanceAlone",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.3"}},
     "50",
     "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi."},
    {"ACapacitiveReactanceAlone",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.4"}},
     "50",
     "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi."},
    {"ANegativeResistance",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.5"}},
     "50",
     "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi."},
    // The other impedance, where some of it is given, is read by its rules even for Z1 alone.
    {"TheOtherImpedanceGivenIsStillRead",
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.1"}, {EntryBox::Text3, "abc"}, {EntryBox::Text9, "0"}},
     "50",
     "Errore di inserimento dati per la parte resistiva di Z2. Puoi scrivere soltanto numeri "
     "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 "
     ", 1E-5 , 5E3"},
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

// ---- What each design was made for ----

struct DesignCase {
    const char* name;
    Impedance file;
    MatchedLoad load;
    std::vector<std::pair<EntryBox, std::string>> given;
    std::string measuredPlace;
    bool loadHeldConstant;
    std::complex<double> designedLoad;
};

MORVANE_PRINTS_AS_NAME(DesignCase)

class InFileDesignTest : public testing::TestWithParam<DesignCase> {};

// 25 ohm at 7 MHz (line 2), 40 ohm at 7.1 (line 3), and a short circuit at 7.2 (line 4).
TEST_P(InFileDesignTest, TellsWhatItWasMadeFor) {
    const DesignCase& row = GetParam();
    const MeasuredLoad load =
        Load({{7.0, 25.0, 0.0, "7", 2}, {7.1, 40.0, 0.0, "7.1", 3}, {7.2, 0.0, 0.0, "7.2", 4}},
             row.file);
    GivenTexts given;
    for (const auto& [box, text] : row.given) {
        TextOf(given, box) = text;
    }
    const MatchDesign design =
        DesignMatchInFile(load, given, {row.load, "50", "0", std::nullopt}, ".");
    ASSERT_FALSE(design.solutions.empty()) << design.message.value_or("");
    EXPECT_EQ(design.measuredPlace, row.measuredPlace);
    EXPECT_EQ(design.loadHeldConstant, row.loadHeldConstant);
    EXPECT_NEAR(design.load.real(), row.designedLoad.real(), 1e-9);
    EXPECT_NEAR(design.load.imag(), row.designedLoad.imag(), 1e-9);
}

// Text1 R1, Text2 L1, Text3 R2, Text4 L2, Text5 f, Text8 X1, Text9 X2.
const DesignCase kDesigns[] = {
    {"AtAPointAlone",
     Impedance::Z1,
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7.1"}},
     "prova.s1p, riga 3",
     false,
     {40.0, 0.0}},
    {"BetweenTheLastTwoPoints",
     Impedance::Z2,
     MatchedLoad::Z2,
     {{EntryBox::Text5, "7.15"}},
     "prova.s1p, interpolata fra le righe 3 e 4",
     false,
     {20.0, 0.0}},
    // The other impedance alone, beside the file's short circuit: only it is designed for.
    {"TheOtherImpedanceByItsReactance",
     Impedance::Z1,
     MatchedLoad::Z2,
     {{EntryBox::Text5, "7.2"}, {EntryBox::Text3, "10"}, {EntryBox::Text9, "20"}},
     "prova.s1p, riga 4",
     true,
     {10.0, 20.0}},
    {"TheOtherImpedanceByItsComponents",
     Impedance::Z2,
     MatchedLoad::Z1,
     {{EntryBox::Text5, "7"}, {EntryBox::Text1, "10"}, {EntryBox::Text2, "1"}},
     "prova.s1p, riga 2",
     false,
     {10.0, 2.0 * 3.141592653589793 * 7.0}},
    {"ASeriesBesideATypedReactance",
     Impedance::Z1,
     MatchedLoad::Series,
     {{EntryBox::Text5, "7"}, {EntryBox::Text3, "10"}, {EntryBox::Text9, "20"}},
     "prova.s1p, riga 2",
     false,
     {35.0, 20.0}},
};

INSTANTIATE_TEST_SUITE_P(Loads, InFileDesignTest, testing::ValuesIn(kDesigns),
                         testing_support::CaseName<DesignCase>);

// A file's Z2 designed for alone is the same as the same file's Z1: its band follows the file.
TEST(DesignMatchInFile, AZ2FileFollowsItsFileAsAZ1File) {
    // 25 ohm with a reactance that turns from -50 to +50 ohm between 7 and 7.2 MHz.
    const std::vector<ImpedancePoint> points = {
        {7.0, 25.0, -50.0, "7", 2}, {7.1, 25.0, 0.0, "7.1", 3}, {7.2, 25.0, 50.0, "7.2", 4}};
    GivenTexts given;
    TextOf(given, EntryBox::Text5) = "7.1";
    const MatchDesign z1 = DesignMatchInFile(Load(points, Impedance::Z1), given,
                                             {MatchedLoad::Z1, "50", "0", std::nullopt}, ".");
    const MatchDesign z2 = DesignMatchInFile(Load(points, Impedance::Z2), given,
                                             {MatchedLoad::Z2, "50", "0", std::nullopt}, ".");
    ASSERT_EQ(z1.solutions.size(), 2U);
    ASSERT_EQ(z2.solutions.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        // The reactance's turn puts both edges within the file.
        ASSERT_TRUE(z1.solutions[i].band.from.has_value());
        ASSERT_TRUE(z1.solutions[i].band.to.has_value());
        EXPECT_GT(*z1.solutions[i].band.from, 7.0);
        EXPECT_LT(*z1.solutions[i].band.to, 7.2);
        EXPECT_EQ(z2.solutions[i].band.from, z1.solutions[i].band.from);
        EXPECT_EQ(z2.solutions[i].band.to, z1.solutions[i].band.to);
    }
}

// An open circuit stops Calcola at its point with the point's own message.
TEST(RunMeasuredPoint, AnOpenCircuitIsNamedByItsFilesPoint) {
    GivenTexts given;
    TextOf(given, EntryBox::Text3) = "50";
    TextOf(given, EntryBox::Text9) = "0";
    const CalculationOutcome outcome =
        RunMeasuredPoint(given, Impedance::Z1, {7.0, kInfinite, 0.0, "7", 3}, ",", {}, "prova.s1p");
    EXPECT_EQ(outcome.message.value_or(""),
              "prova.s1p, riga 3: a 7 MHz l'impedenza misurata è infinita (un circuito aperto).");
    EXPECT_FALSE(outcome.values.has_value());
    // Without a file's name, the box's own message.
    EXPECT_EQ(
        RunMeasuredPoint(given, Impedance::Z1, {7.0, kInfinite, 0.0}, ",").message.value_or(""),
        "Il valore di R1 è fuori dall'intervallo di calcolo.");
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
