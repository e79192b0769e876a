// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Single-stub matching: the lengths against values found by scanning the line's length for
// the target's conductance (not by the design's quadratic), the network's input against the
// source's conjugate, and the stubs inside a matching design beside the L networks.
#include "calc/stub_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/match_csv.h"
#include "calc/match_design.h"
#include "case_name.h"

namespace morvane {
namespace {

using Z = std::complex<double>;

// The wavelength is 1 m at this frequency with VF 1: lengths are in wavelengths too.
constexpr double kOneMetreWave = 299.792458;

// One matching solution as a row of kStubs expects it. The lengths stay below half a wavelength,
// since line and stub repeat themselves every half wave. For the same d and reactance, the open
// and the shorted stub differ by exactly a quarter wave: in TwiceZc, 0.402 for the open one and
// 0.152 for the short.
struct Expected {
    StubEnd end;
    // Distance along the line from the load to the stub; 0 puts the stub right at the load.
    double d;  // wavelengths
    // The stub's own length, in wavelengths as well. An open stub shows -Zc / tan(2 pi l), a
    // shorted one Zc tan(2 pi l): with Zc = 50 and l = 0.125 that is -50 and 50 ohm.
    double l;
    // Positive for an inductive stub, negative for a capacitive one. Infinity stands for a
    // quarter-wave short, which draws no current and leaves the line as it was.
    double reactance;  // ohm
};

// A load to be matched to a source through a line of impedance zc, which serves for the stub too.
// The source is given as its own impedance, not as the conjugate the network has to show.
struct StubCase {
    const char* name;
    Z load;
    Z source;
    double zc;
    // Compared by index, so the order counts: open stubs before shorted ones, and the shorter d
    // first within each kind. An empty list expects that no solution exists.
    std::vector<Expected> solutions;
};

MORVANE_PRINTS_AS_NAME(StubCase)

constexpr StubEnd kOpen = StubEnd::Open;
constexpr StubEnd kShort = StubEnd::Short;

// TwiceZc traced: the load's admittance is 0.5 in units of 1/Zc. Where tan(beta d) = sqrt(2), the
// line turns it into (0.5 + j1.414) / (1 + j0.707) = 1 + j0.707. The conductance is now the
// source's, and the stub must add -j0.707, a reactance of 50 / 0.707 = 70.7 ohm. The root -sqrt(2)
// gives the mirrored pair with -70.7 ohm.
const StubCase kStubs[] = {
    // ZL = 2 Zc: tan(beta d) = +-sqrt(2), a susceptance of -+1/sqrt(2) to cancel.
    {"TwiceZc",
     {100.0, 0.0},
     {50.0, 0.0},
     50.0,
     {{kOpen, 0.152043361992348, 0.402043361992348, 70.7106781187},
      {kOpen, 0.347956638007652, 0.0979566380076518, -70.7106781187},
      {kShort, 0.152043361992348, 0.152043361992348, 70.7106781187},
      {kShort, 0.347956638007652, 0.347956638007652, -70.7106781187}}},
    {"CapacitiveLoad",
     {25.0, -30.0},
     {50.0, 0.0},
     50.0,
     {{kOpen, 0.0151476472951181, 0.367100979208346, 45.2678730213},
      {kOpen, 0.184840792688456, 0.132899020791654, -45.2678730213},
      {kShort, 0.0151476472951181, 0.117100979208346, 45.2678730213},
      {kShort, 0.184840792688456, 0.382899020791654, -45.2678730213}}},
    {"Zc75ToAReactiveSource",
     {25.0, -30.0},
     {50.0, 20.0},
     75.0,
     {{kOpen, 0.00269466139885172, 0.376143845949495, 76.0858722654},
      {kOpen, 0.129702562951335, 0.176846367444833, -37.1248333044},
      {kShort, 0.00269466139885172, 0.126143845949495, 76.0858722654},
      {kShort, 0.129702562951335, 0.426846367444833, -37.1248333044}}},
    // The load's conductance is the source's already: the stub goes at the load, d = 0.
    {"StubAtTheLoad",
     {50.0, 50.0},
     {100.0, 0.0},
     50.0,
     {{kOpen, 0.0, 0.0737918088252166, -100.0},
      {kOpen, 0.176208191174783, 0.426208191174783, 100.0},
      {kShort, 0.0, 0.323791808825217, -100.0},
      {kShort, 0.176208191174783, 0.176208191174783, 100.0}}},
    {"Zc450",
     {1000.0, 500.0},
     {300.0, 0.0},
     450.0,
     {{kOpen, 0.22450690879253, 0.356671166275966, 356.686320021},
      {kOpen, 0.340071099453373, 0.143328833724034, -356.686320021},
      {kShort, 0.22450690879253, 0.106671166275966, 356.686320021},
      {kShort, 0.340071099453373, 0.393328833724034, -356.686320021}}},
    {"Zc300NearHalfWave",
     {20.0, 10.0},
     {50.0, 0.0},
     300.0,
     {{kOpen, 0.00770916982574081, 0.228374855157007, -41.0151556215},
      {kOpen, 0.481637166015556, 0.271625144842993, 41.0151556215},
      {kShort, 0.00770916982574081, 0.478374855157007, -41.0151556215},
      {kShort, 0.481637166015556, 0.0216251448429928, 41.0151556215}}},
    // r = 1 = g: a quarter wave is one length, tan(beta d) = -c / b = -0.5 the other.
    {"ResistanceIsZc",
     {50.0, 50.0},
     {50.0, 0.0},
     50.0,
     {{kOpen, 0.25, 0.375, 50.0},
      {kOpen, 0.42620819117478337, 0.125, -50.0},
      {kShort, 0.25, 0.125, 50.0},
      {kShort, 0.42620819117478337, 0.375, -50.0}}},
    {"ResistanceIsZcCapacitive",
     {50.0, -50.0},
     {50.0, 0.0},
     50.0,
     {{kOpen, 0.07379180882521663, 0.375, 50.0},
      {kOpen, 0.25, 0.125, -50.0},
      {kShort, 0.07379180882521663, 0.125, 50.0},
      {kShort, 0.25, 0.375, -50.0}}},
    // A quarter-wave transformer alone, 25 to 100 ohm and 100 to 25 ohm on 50 ohm line: the
    // stub is left with nothing to cancel, a quarter-wave short; an open one would be none.
    {"QuarterWaveTransformerUp",
     {25.0, 0.0},
     {100.0, 0.0},
     50.0,
     {{kShort, 0.25, 0.25, std::numeric_limits<double>::infinity()}}},
    {"QuarterWaveTransformerDown",
     {100.0, 0.0},
     {25.0, 0.0},
     50.0,
     {{kShort, 0.25, 0.25, std::numeric_limits<double>::infinity()}}},
    // 51 ohm on 50 ohm: a susceptance of about 0.02 / Zc, so an open stub of 0.003 lambda.
    {"NearlyMatched",
     {51.0, 0.0},
     {50.0, 0.0},
     50.0,
     {{kOpen, 0.1257879086312994, 0.49684867437781954, 2524.87623459},
      {kOpen, 0.37421209136870015, 0.0031513256221804586, -2524.87623459},
      {kShort, 0.1257879086312994, 0.24684867437781954, 2524.87623459},
      {kShort, 0.37421209136870015, 0.25315132562218046, -2524.87623459}}},
    // Z = Zc and the source's conductance 1 / Zc: every length keeps it, so d = 0 and a
    // quarter wave, each with j/Zc to cancel: open lambda/8, short 3 lambda/8, -j50 ohm.
    {"EveryLengthKeepsTheConductance",
     {50.0, 0.0},
     {25.0, 25.0},
     50.0,
     {{kOpen, 0.0, 0.125, -50.0},
      {kOpen, 0.25, 0.125, -50.0},
      {kShort, 0.0, 0.375, -50.0},
      {kShort, 0.25, 0.375, -50.0}}},
    // 100 ohm for 100 ohm through 50 ohm line: d = 0 and a quarter-wave short, an open stub.
    {"OnlyAQuarterWaveShort",
     {100.0, 0.0},
     {100.0, 0.0},
     50.0,
     {{kShort, 0.0, 0.25, std::numeric_limits<double>::infinity()}}},
    // Zc = ZL, far from a 500 ohm source: the line only turns the load about Zc itself.
    {"NoneWhereTheLineCannotReach", {50.0, 0.0}, {500.0, 0.0}, 50.0, {}},
};

class StubTest : public testing::TestWithParam<StubCase> {};

// Checks each solution twice: its numbers against the row, then the whole network by walking from
// the load back to the input. The second check would also catch a wrong number in the table that
// the design happened to share.
TEST_P(StubTest, EverySolutionAndItsInputIsTheConjugate) {
    const StubCase& row = GetParam();
    const StubLine line{row.zc, 1.0};
    const std::vector<StubSolution> solutions =
        StubSolutions(row.load, row.source, line, kOneMetreWave);
    // Stops the test on a different count, because the loop below reads both lists with one index.
    ASSERT_EQ(solutions.size(), row.solutions.size());
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        SCOPED_TRACE(i);
        const StubSolution& s = solutions[i];
        const Expected& e = row.solutions[i];
        EXPECT_EQ(s.end, e.end);
        // At this frequency and velocity factor 1 a wavelength is one metre, so the lengths in
        // metres and those in wavelengths are held to the same numbers.
        EXPECT_NEAR(s.lineLength, e.d, 1e-12);
        EXPECT_NEAR(s.stubLength, e.l, 1e-12);
        EXPECT_NEAR(s.lineWavelengths, e.d, 1e-12);
        EXPECT_NEAR(s.stubWavelengths, e.l, 1e-12);
        // An infinite expectation cannot go through EXPECT_NEAR, as the difference from a finite
        // value is infinite. In doubles tan(pi/2) comes out near 1.6E16 rather than infinite, and
        // rounding may give it either sign, hence a bound on the size alone.
        if (std::isinf(e.reactance)) {
            EXPECT_GT(std::abs(s.stubReactance), 1e15);  // tan at a quarter wave, rounded
        } else {
            // The tolerance is relative, as the reactances run from tens of ohm to 2524 ohm:
            // 2.5E-5 ohm is allowed at the latter. Below 1 ohm it stays at 1E-8 ohm.
            EXPECT_NEAR(s.stubReactance, e.reactance, 1e-8 * std::max(1.0, std::abs(e.reactance)));
        }
        const Z input = StubNetworkInput(s, line, row.load, kOneMetreWave);
        // The greatest power passes when the input is the source's conjugate: same resistance,
        // opposite reactance. In Zc75ToAReactiveSource the source is 50 + j20 ohm, so the input
        // must be 50 - j20 ohm.
        EXPECT_NEAR(input.real(), row.source.real(), 1e-9 * std::abs(row.source));
        EXPECT_NEAR(input.imag(), -row.source.imag(), 1e-9 * std::abs(row.source));
    }
}

INSTANTIATE_TEST_SUITE_P(Stub, StubTest, testing::ValuesIn(kStubs),
                         testing_support::CaseName<StubCase>);

// The load, source and Zc of TwiceZc on a slower line. The wave is 0.66 m long instead of 1 m, so
// d shrinks from 0.1520 m to 0.1003 m, while the length in wavelengths does not move.
TEST(Stub, VelocityFactorScalesTheLengthsInMetres) {
    const std::vector<StubSolution> solutions =
        StubSolutions({100.0, 0.0}, {50.0, 0.0}, {50.0, 0.66}, kOneMetreWave);
    ASSERT_EQ(solutions.size(), 4u);
    EXPECT_NEAR(solutions[0].lineLength, 0.66 * 0.152043361992348, 1e-12);
    EXPECT_NEAR(solutions[0].lineWavelengths, 0.152043361992348, 1e-12);
    EXPECT_NEAR(solutions[1].stubLength, 0.66 * 0.0979566380076518, 1e-12);
}

// A form whose Z1 is typed as resistance and reactance, so the load has no component values to
// follow. Z2 is filled with 1 ohm, and the requests made by ForZ1 do not match it. The texts go in
// as they are, unchecked.
GivenTexts DirectLoad(const std::string& r, const std::string& x, const std::string& f) {
    GivenTexts given;
    TextOf(given, BoxOf("R1")) = r;
    TextOf(given, BoxOf("X1")) = x;
    TextOf(given, BoxOf("R2")) = "1";
    TextOf(given, BoxOf("X2")) = "0";
    TextOf(given, BoxOf("f")) = f;
    return given;
}

// Only the load is chosen; the source keeps its default. The tests below count on that being 50
// ohm: a 50 ohm load is already matched, and the band edges are worked out against 50.
MatchRequest ForZ1() {
    MatchRequest request;
    request.load = MatchedLoad::Z1;
    return request;
}

// Without a zc the design chooses the line's impedance itself, 50 ohm in the test that follows.
StubRequest WithStubs(std::optional<std::string> zc, std::string vf) {
    return StubRequest{std::move(zc), std::move(vf)};
}

TEST(StubDesign, BesideTheLNetworksWhoseRowsStayTheSame) {
    // The same load as CapacitiveLoad above, so the lengths in metres expected below are that
    // row's wavelengths times 21.112 m.
    const GivenTexts given = DirectLoad("25", "-30", "14.2");
    const MatchDesign without = DesignMatch(given, ForZ1(), ".");
    const MatchDesign with = DesignMatch(given, ForZ1(), ".", {}, WithStubs(std::nullopt, "1"));
    ASSERT_EQ(with.outcome, MatchOutcome::Designed);
    std::string plainRows;
    AppendMatchCsvRows(plainRows, without);
    std::string rows;
    AppendMatchCsvRows(rows, with);
    // The rows of the L networks must come first and be the same character for character. The
    // assertion also makes sure that plainRows.size() is a valid place to cut the longer text.
    ASSERT_EQ(rows.substr(0, plainRows.size()), plainRows);
    ASSERT_EQ(with.stubLine->characteristicImpedance, 50.0);
    ASSERT_EQ(with.stubs.size(), 4u);
    // Numbered on after the four L networks; lambda = c / 14.2 MHz = 21.112144929577465 m.
    const std::string first =
        rows.substr(plainRows.size(), rows.find("\r\n", plainRows.size()) - plainRows.size());
    // Cuts the row just before the stub's length, 0.3671 x 21.112 m = 7.750 m, so only the text
    // columns are compared. If that length were missing, the whole row would be compared and would
    // differ.
    EXPECT_EQ(first.substr(0, first.find(",7.75")), "5,stub aperto,1,derivazione,stub aperto");
    // The leading line break ties the match to the start of a row. The lengths are d in metres,
    // 0.015148 x 21.112 = 0.3198 and 0.18484 x 21.112 = 3.9024, cut short to leave the last digits
    // free.
    EXPECT_NE(rows.find("\r\n5,stub aperto,2,serie,linea,0.3197993250366"), std::string::npos);
    EXPECT_NE(rows.find("\r\n8,stub in corto,2,serie,linea,3.902385604136"), std::string::npos);
    for (const StubSolution& stub : with.stubs) {
        // Both edges must exist before they are read; the design frequency, where the match is
        // exact, lies strictly between them.
        ASSERT_TRUE(stub.band.from && stub.band.to);
        EXPECT_LT(*stub.band.from, 14.2);
        EXPECT_GT(*stub.band.to, 14.2);
    }
}

TEST(StubDesign, TheBandEdgesAreAtSwrTwo) {
    // A 50 ohm load with 50 ohm coil in series, by its components: the load follows f.
    GivenTexts given;
    TextOf(given, BoxOf("f")) = "14.2";
    TextOf(given, BoxOf("R1")) = "100";
    TextOf(given, BoxOf("L1")) = "0.5";
    TextOf(given, BoxOf("R2")) = "1";
    TextOf(given, BoxOf("L2")) = "0";
    const MatchDesign design = DesignMatch(given, ForZ1(), ".", {}, WithStubs("75", "0.66"));
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    ASSERT_FALSE(design.stubs.empty());
    // The same load as typed in the form, 100 ohm with 0.5 uH in series, about 44.6 ohm at 14.2
    // MHz. A change to the texts above has to be made here too.
    const LoadModel model{MatchedLoad::Z1, {100.0, Element::Coil, 0.5}, {}};
    for (const StubSolution& stub : design.stubs) {
        for (const std::optional<double>& edge : {stub.band.from, stub.band.to}) {
            ASSERT_TRUE(edge);
            // The load is worked out anew at the edge, and the network is taken at the same
            // frequency. Keeping the load of 14.2 MHz would move the result away from the limit.
            const Z z =
                StubNetworkInput(stub, *design.stubLine, LoadImpedanceAt(model, *edge), *edge);
            // The SWR is 2 where the reflection is 1/3: an input of 100 ohm gives 50 / 150, and (1
            // + 1/3) / (1 - 1/3) = 2.
            const double reflection = std::abs((z - 50.0) / (z + 50.0));
            EXPECT_NEAR((1 + reflection) / (1 - reflection), 2.0, 1e-9);
        }
    }
}

struct StubStopCase {
    const char* name;
    GivenTexts given;
    StubRequest stubs;
    MatchOutcome outcome;
    std::string message;
};

MORVANE_PRINTS_AS_NAME(StubStopCase)

class StubStopTest : public testing::TestWithParam<StubStopCase> {};

// A refused stub entry stops the whole design, L networks included: both lists must be empty, and
// the message must match word for word.
TEST_P(StubStopTest, NoStubs) {
    const StubStopCase& row = GetParam();
    const MatchDesign design = DesignMatch(row.given, ForZ1(), ".", {}, row.stubs);
    EXPECT_EQ(design.outcome, row.outcome);
    EXPECT_EQ(design.message.value_or(""), row.message);
    EXPECT_TRUE(design.stubs.empty());
    EXPECT_TRUE(design.solutions.empty());
}

// The first two rows ask for valid stubs, so the load decides the outcome. The others share a load
// of 10 + j10 ohm, which designs normally with Zc 50 and velocity factor 1, so the one bad stub
// entry is what stops them. A number too large for a double, such as 1e999, gets a message of its
// own, apart from text that is no number.
const StubStopCase kStops[] = {
    {"AlreadyMatched", DirectLoad("50", "0", "7"), WithStubs(std::nullopt, "1"),
     MatchOutcome::NoNetworkNeeded,
     "Il carico è già il coniugato della sorgente: non serve una rete di adattamento."},
    {"NotMatchable", DirectLoad("0", "10", "7"), WithStubs(std::nullopt, "1"),
     MatchOutcome::Stopped,
     "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi."},
    {"ZcZero", DirectLoad("10", "10", "7"), WithStubs("0", "1"), MatchOutcome::Stopped,
     "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero."},
    {"VelocityFactorAboveOne", DirectLoad("10", "10", "7"), WithStubs("50", "1.01"),
     MatchOutcome::Stopped,
     "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1."},
    {"VelocityFactorZero", DirectLoad("10", "10", "7"), WithStubs("50", "0"), MatchOutcome::Stopped,
     "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1."},
    {"ZcNegative", DirectLoad("10", "10", "7"), WithStubs("-50", "1"), MatchOutcome::Stopped,
     "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero."},
    {"VelocityFactorNegative", DirectLoad("10", "10", "7"), WithStubs("50", "-0.5"),
     MatchOutcome::Stopped,
     "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1."},
    {"ZcEmpty", DirectLoad("10", "10", "7"), WithStubs("", "1"), MatchOutcome::Stopped,
     "Hai dimenticato di scrivere l'impedenza caratteristica Zc degli stub in ohm"},
    {"VelocityFactorEmpty", DirectLoad("10", "10", "7"), WithStubs("50", ""), MatchOutcome::Stopped,
     "Hai dimenticato di scrivere il fattore di velocità degli stub"},
    {"ZcBeyondDoubles", DirectLoad("10", "10", "7"), WithStubs("1e999", "1"), MatchOutcome::Stopped,
     "Il valore di Zc è fuori dall'intervallo di calcolo."},
    {"VelocityFactorBeyondDoubles", DirectLoad("10", "10", "7"), WithStubs("50", "1e999"),
     MatchOutcome::Stopped, "Il valore di VF è fuori dall'intervallo di calcolo."},
    {"VelocityFactorBadText", DirectLoad("10", "10", "7"), WithStubs("50", "0,66"),
     MatchOutcome::Stopped,
     "Errore di inserimento dati per il fattore di velocità degli stub. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"ZcBadText", DirectLoad("10", "10", "7"), WithStubs("5O", "1"), MatchOutcome::Stopped,
     "Errore di inserimento dati per l'impedenza caratteristica Zc degli stub. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
};

INSTANTIATE_TEST_SUITE_P(StubDesign, StubStopTest, testing::ValuesIn(kStops),
                         testing_support::CaseName<StubStopCase>);

// Small values are values: a 0.05 ohm line designs (it reaches no 50 ohm source), and a
// velocity factor of 0.05 makes every length a twentieth.
TEST(StubDesign, SmallZcAndVelocityFactor) {
    const GivenTexts load = DirectLoad("10", "10", "7");
    const MatchDesign thin = DesignMatch(load, ForZ1(), ".", {}, WithStubs("0.05", "1"));
    // The design still succeeds without a usable stub. On 0.05 ohm line this load's conductance
    // never falls below about 0.05 siemens, while a 50 ohm source needs 0.02.
    ASSERT_EQ(thin.outcome, MatchOutcome::Designed);
    EXPECT_EQ(thin.stubLine->characteristicImpedance, 0.05);
    const MatchDesign one = DesignMatch(load, ForZ1(), ".", {}, WithStubs("50", "1"));
    const MatchDesign slow = DesignMatch(load, ForZ1(), ".", {}, WithStubs("50", "0.05"));
    ASSERT_EQ(slow.outcome, MatchOutcome::Designed);
    ASSERT_EQ(one.stubs.size(), 4u);
    ASSERT_EQ(slow.stubs.size(), 4u);
    EXPECT_EQ(slow.stubLine->velocityFactor, 0.05);
    for (std::size_t i = 0; i < one.stubs.size(); ++i) {
        EXPECT_NEAR(slow.stubs[i].lineLength, 0.05 * one.stubs[i].lineLength, 1e-12);
        EXPECT_NEAR(slow.stubs[i].stubLength, 0.05 * one.stubs[i].stubLength, 1e-12);
        // The match fixes the electrical length, so the velocity factor alters only the metres.
        EXPECT_DOUBLE_EQ(slow.stubs[i].stubWavelengths, one.stubs[i].stubWavelengths);
    }
}

// The upper limit itself is allowed; VelocityFactorAboveOne refuses 1.01 with the same load and
// Zc.
TEST(StubDesign, VelocityFactorOneIsAccepted) {
    const MatchDesign design =
        DesignMatch(DirectLoad("10", "10", "7"), ForZ1(), ".", {}, WithStubs("50", "1"));
    EXPECT_EQ(design.outcome, MatchOutcome::Designed);
    EXPECT_EQ(design.stubs.size(), 4u);
}

}  // namespace
}  // namespace morvane
