// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Matching networks at a chosen point of a measured file: the load is made of the file's own
// numbers and of the other impedance at the point's frequency, judged by the test's own network
// algebra (tests/network_algebra.h); the band holds the measured impedance at the point; the
// point's and the request's messages stop the design.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/match_design.h"
#include "calc/match_parts.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "network_algebra.h"

namespace morvane {
namespace {

using testing_support::CascadeInput;
using testing_support::Complex;
using testing_support::Part;
using testing_support::PartsOf;
using testing_support::ReactanceOfPart;
using testing_support::ReflectionAgainst;

// By the window's box names: Text1 R1, Text2 L1, Text3 R2, Text4 L2, Text5 f, Text6 C1,
// Text7 C2, Text8 X1, Text9 X2.
FormState Calculated(const std::vector<std::pair<EntryBox, std::string>>& texts) {
    GivenTexts given;
    for (const auto& [box, text] : texts) {
        given[static_cast<std::size_t>(box)] = text;
    }
    const CalculationOutcome outcome = RunCalculation(given, ".");
    EXPECT_FALSE(outcome.message.has_value()) << outcome.message.value_or("");
    return outcome.form;
}

// An antenna measured at three frequencies: 7, 14.2 and 21 MHz.
std::shared_ptr<const MeasuredLoad> Antenna(Impedance impedance) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = impedance;
    load->fileName = "antenna.s1p";
    load->points = {{7.0, 12.5, -230.75}, {14.2, 36.25, 18.5}, {21.0, 140.0, 310.0}};
    return load;
}

// The form beside the measured impedance: the other impedance a resistance of 200 ohm with a
// coil of 1.5 uH, as component values, or as a reactance of 95 ohm typed directly.
const std::vector<std::pair<EntryBox, std::string>> kCoilAsZ2 = {{EntryBox::Text1, "1"},
                                                                 {EntryBox::Text2, "1"},
                                                                 {EntryBox::Text3, "200"},
                                                                 {EntryBox::Text4, "1.5"},
                                                                 {EntryBox::Text5, "10"}};
const std::vector<std::pair<EntryBox, std::string>> kCoilAsZ1 = {{EntryBox::Text1, "200"},
                                                                 {EntryBox::Text2, "1.5"},
                                                                 {EntryBox::Text3, "1"},
                                                                 {EntryBox::Text4, "1"},
                                                                 {EntryBox::Text5, "10"}};
const std::vector<std::pair<EntryBox, std::string>> kTypedZ2 = {{EntryBox::Text1, "1"},
                                                                {EntryBox::Text8, "1"},
                                                                {EntryBox::Text3, "200"},
                                                                {EntryBox::Text9, "95"}};

struct PointCase {
    const char* name;
    std::vector<std::pair<EntryBox, std::string>> form;
    Impedance measured;
    std::size_t index;
    MatchedLoad load;
    bool otherTyped;  // the other impedance's reactance typed directly (95 ohm)
    MeasuredHeld held;
    bool loadHeldConstant;
};
MORVANE_PRINTS_AS_NAME(PointCase)

class MeasuredPointMatch : public testing::TestWithParam<PointCase> {};

TEST_P(MeasuredPointMatch, MatchesTheFileAndTheOtherImpedanceAtThePointsFrequency) {
    const PointCase& c = GetParam();
    const FrequencyResponse response = SweepMeasured(Calculated(c.form), Antenna(c.measured));
    const MatchDesign design =
        DesignMatchAtPoint(response, c.index, {c.load, "50", "10", std::string("6")});
    ASSERT_NE(design.outcome, MatchOutcome::Stopped) << design.message.value_or("");

    const double f = std::vector{7.0, 14.2, 21.0}[c.index];
    const Complex measured =
        std::vector<Complex>{{12.5, -230.75}, {36.25, 18.5}, {140.0, 310.0}}[c.index];
    const Complex other(200.0, c.otherTyped ? 95.0 : ReactanceOfPart(true, 1.5, f));
    const Complex load = c.load == MatchedLoad::Parallel ? measured * other / (measured + other)
                         : c.load == MatchedLoad::Series ? measured + other
                         : (c.load == MatchedLoad::Z1) == (c.measured == Impedance::Z1) ? measured
                                                                                        : other;
    EXPECT_EQ(design.frequency, f);
    EXPECT_NEAR(std::abs(design.load - load), 0.0, 1e-12 * std::abs(load));
    EXPECT_EQ(design.measuredHeldConstant, c.held);
    EXPECT_EQ(design.loadHeldConstant, c.loadHeldConstant);
    ASSERT_FALSE(design.solutions.empty());
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        SCOPED_TRACE("solution " + std::to_string(i + 1));
        EXPECT_LE(ReflectionAgainst(CascadeInput(PartsOf(design.solutions[i]), f, load),
                                    Complex(50.0, 10.0)),
                  1e-9);
    }
}

const PointCase kPointCases[] = {
    {"ParallelWithACoil", kCoilAsZ2, Impedance::Z1, 1, MatchedLoad::Parallel, false,
     MeasuredHeld::BesideComponents, false},
    {"SeriesWithACoilAtTheFirstPoint", kCoilAsZ2, Impedance::Z1, 0, MatchedLoad::Series, false,
     MeasuredHeld::BesideComponents, false},
    {"MeasuredAsZ2AtTheLastPoint", kCoilAsZ1, Impedance::Z2, 2, MatchedLoad::Parallel, false,
     MeasuredHeld::BesideComponents, false},
    {"TheMeasuredAlone", kCoilAsZ2, Impedance::Z1, 1, MatchedLoad::Z1, false, MeasuredHeld::Alone,
     false},
    {"TheMeasuredZ2Alone", kCoilAsZ1, Impedance::Z2, 1, MatchedLoad::Z2, false, MeasuredHeld::Alone,
     false},
    {"TheOtherAloneAtThePointsFrequency", kCoilAsZ2, Impedance::Z1, 2, MatchedLoad::Z2, false,
     MeasuredHeld::No, false},
    {"TheOtherZ1AloneBesideAMeasuredZ2", kCoilAsZ1, Impedance::Z2, 0, MatchedLoad::Z1, false,
     MeasuredHeld::No, false},
    {"BesideATypedReactance", kTypedZ2, Impedance::Z1, 1, MatchedLoad::Parallel, true,
     MeasuredHeld::Alone, false},
    {"TheTypedReactanceAlone", kTypedZ2, Impedance::Z1, 1, MatchedLoad::Z2, true, MeasuredHeld::No,
     true},
};

INSTANTIATE_TEST_SUITE_P(Points, MeasuredPointMatch, testing::ValuesIn(kPointCases),
                         testing_support::CaseName<PointCase>);

// The band of a design at a measured point: at its edges the network ended by the measured
// impedance as it is at the point, beside the coil as it is at the edge, shows the source an
// SWR of 2.
TEST(MeasuredPointMatch, BandHoldsTheMeasuredImpedanceAndFollowsTheCoil) {
    const FrequencyResponse response = SweepMeasured(Calculated(kCoilAsZ2), Antenna(Impedance::Z1));
    const MatchDesign design =
        DesignMatchAtPoint(response, 1, {MatchedLoad::Parallel, "50", "0", std::nullopt});
    ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    const Complex measured(36.25, 18.5);
    for (const MatchSolution& solution : design.solutions) {
        for (const std::optional<double>& edge : {solution.band.from, solution.band.to}) {
            if (!edge) {
                continue;
            }
            const Complex other(200.0, ReactanceOfPart(true, 1.5, *edge));
            const Complex load = measured * other / (measured + other);
            const double reflection =
                ReflectionAgainst(CascadeInput(PartsOf(solution), *edge, load), {50.0, 0.0});
            EXPECT_NEAR(reflection, 1.0 / 3.0, 1e-6) << "edge at " << *edge << " MHz";
        }
    }
}

// A file may begin below a tenth of a megahertz: 50 kHz is a frequency like any other.
TEST(MeasuredPointMatch, DesignsAtAPointOfFiftyKilohertz) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z1;
    load->fileName = "antenna.s1p";
    load->points = {{0.05, 25.0, 20.0}};
    const FrequencyResponse response = SweepMeasured(Calculated(kCoilAsZ2), load);
    const MatchDesign design =
        DesignMatchAtPoint(response, 0, {MatchedLoad::Z1, "50", "0", std::nullopt});
    EXPECT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    EXPECT_EQ(design.frequency, 0.05);
    for (const MatchSolution& solution : design.solutions) {
        EXPECT_LE(ReflectionAgainst(CascadeInput(PartsOf(solution), 0.05, {25.0, 20.0}),
                                    Complex(50.0, 0.0)),
                  1e-9);
    }
    EXPECT_FALSE(design.solutions.empty());
}

struct StopCase {
    const char* name;
    std::vector<ImpedancePoint> points;
    MatchRequest request;
    const char* message;
};
MORVANE_PRINTS_AS_NAME(StopCase)

class MeasuredPointStops : public testing::TestWithParam<StopCase> {};

TEST_P(MeasuredPointStops, WithItsMessageAndNoSolution) {
    const StopCase& c = GetParam();
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z1;
    load->fileName = "antenna.s1p";
    load->points = c.points;
    const FrequencyResponse response = SweepMeasured(Calculated(kCoilAsZ2), load);
    const MatchDesign design = DesignMatchAtPoint(response, 0, c.request);
    EXPECT_EQ(design.outcome, MatchOutcome::Stopped);
    EXPECT_EQ(design.message.value_or(""), c.message);
    EXPECT_TRUE(design.solutions.empty());
}

const StopCase kStops[] = {
    // A resistance beyond the doubles (a magnitude in dB that overflows): the point's own
    // message comes first, naming the file's point rather than the box it fills.
    {"CalcolaStopsAtThePoint",
     {{14.0, HUGE_VAL, 0.0}},
     {MatchedLoad::Parallel, "0", "0", std::nullopt},
     "antenna.s1p: a 14 MHz l'impedenza misurata è infinita (un circuito aperto)."},
    // Calcola takes a coil at 0 Hz; a network cannot be designed there.
    {"ZeroHertzBeforeTheSource",
     {{0.0, 50.0, 0.0}, {1.0, 50.0, 0.0}},
     {MatchedLoad::Parallel, "0", "0", std::nullopt},
     "La frequenza deve essere maggiore di zero per progettare la rete di adattamento."},
    {"SourceResistanceBeforeTheLoad",
     {{14.0, -5.0, 20.0}},
     {MatchedLoad::Z1, "0", "0", std::nullopt},
     "La resistenza della sorgente Z0 deve essere maggiore di zero."},
    {"QAfterTheSource",
     {{14.0, 25.0, 20.0}},
     {MatchedLoad::Z1, "50", "0", std::string("0")},
     "Il Q della rete deve essere maggiore di zero."},
    {"ANegativeMeasuredResistance",
     {{14.0, -5.0, 20.0}},
     {MatchedLoad::Z1, "50", "0", std::nullopt},
     "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi."},
};

INSTANTIATE_TEST_SUITE_P(Messages, MeasuredPointStops, testing::ValuesIn(kStops),
                         testing_support::CaseName<StopCase>);

}  // namespace
}  // namespace morvane
