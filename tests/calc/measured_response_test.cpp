// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A measured impedance's sweep: Calcola at each of its file's points, and the resonances
// found between neighbouring points.
#include "calc/measured_response.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

using enum EntryBox;

// By the window's box names: Text1 R1, Text2 L1, Text3 R2, Text4 L2, Text5 f, Text6 C1,
// Text7 C2, Text8 X1, Text9 X2.
FormState Calculated(const std::vector<std::pair<EntryBox, std::string>>& texts) {
    GivenTexts given;
    for (const auto& [box, text] : texts) {
        given[static_cast<std::size_t>(box)] = text;
    }
    return RunCalculation(given, ".").form;
}

struct ResonanceCase {
    const char* name;
    std::vector<std::pair<EntryBox, std::string>> form;  // a Calcola of the window
    Impedance measured;
    std::vector<ImpedancePoint> points;
    std::vector<Resonance> resonances;
    std::vector<Connection> resistive;
};
MORVANE_PRINTS_AS_NAME(ResonanceCase)

class MeasuredResonances : public testing::TestWithParam<ResonanceCase> {};

TEST_P(MeasuredResonances, LieWhereTheStraightLineBetweenNeighboursCrossesZero) {
    const ResonanceCase& c = GetParam();
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = c.measured;
    load->fileName = "antenna.s1p";
    load->points = c.points;
    const FrequencyResponse response = SweepMeasured(Calculated(c.form), load);
    ASSERT_EQ(response.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(PointFrequency(response, i), c.points[i].frequency);
        EXPECT_FALSE(response.points[i].message.has_value()) << i;
    }
    ASSERT_EQ(response.resonances.resonances.size(), c.resonances.size());
    for (std::size_t i = 0; i < c.resonances.size(); ++i) {
        EXPECT_EQ(response.resonances.resonances[i].connection, c.resonances[i].connection);
        EXPECT_NEAR(response.resonances.resonances[i].frequency, c.resonances[i].frequency, 1E-12);
    }
    EXPECT_EQ(response.resonances.resistive, c.resistive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredResonances,
    testing::Values(
        // 30 - j40 Ω at 1 MHz and a match at 2 MHz beside 20 Ω and 2 µH: the series goes
        // from -40 + 4π to 8π ohm; the form's own Z1 and f are left aside.
        ResonanceCase{"SeriesBesideACoil",
                      {{Text5, "1"}, {Text1, "10"}, {Text2, "1"}, {Text3, "20"}, {Text4, "2"}},
                      Impedance::Z1,
                      {{1, 30, -40}, {2, 50, 0}, {3, 30, 40}},
                      {{Connection::Series, 1.5218855527786235}},
                      {}},
        // Measured as Z2 beside a typed reactance of 10 ohm: -20 and -5 ohm make a series of
        // -10 and 5 ohm, and a parallel of 20 and -10 ohm, which turns through its pole where
        // the series turns through zero; series first.
        ResonanceCase{"BothBesideATypedReactance",
                      {{Text1, "0"}, {Text8, "10"}, {Text3, "1"}, {Text9, "1"}},
                      Impedance::Z2,
                      {{1, 0, -20}, {2, 0, -5}},
                      {{Connection::Series, 1 + 10.0 / 15}, {Connection::Parallel, 1 + 20.0 / 30}},
                      {}},
        // Points 4 MHz apart, the measured Z2's reactance going from 1 to -99 ohm beside a
        // typed Z1 of 100 ohm: the series crosses zero a hundredth of the way, at 2.04 MHz; the
        // parallel's reactance, 1E4 x / (110^2 + x^2), a little later.
        ResonanceCase{"UnevenStepsNearTheFirstPoint",
                      {{Text1, "100"}, {Text8, "0"}, {Text3, "1"}, {Text9, "1"}},
                      Impedance::Z2,
                      {{2, 10, 1}, {6, 10, -99}},
                      {{Connection::Series, 2 + 4 * (1.0 / 100)},
                       {Connection::Parallel,
                        2 + 4 * ((1E4 / 12101) / (1E4 / 12101 + 99E4 / (12100 + 9801)))}},
                      {}},
        // 50 ohm beside 50 ohm, at every point.
        ResonanceCase{"ResistiveThroughout",
                      {{Text1, "50"}, {Text8, "0"}, {Text3, "1"}, {Text9, "1"}},
                      Impedance::Z2,
                      {{1, 50, 0}, {2, 50, 0}},
                      {},
                      {Connection::Parallel, Connection::Series}}),
    testing_support::CaseName<ResonanceCase>);

// The sweep of a measured file runs from its first frequency to its last over its points, by
// ratio only when the first is above zero.
TEST(MeasuredSweep, RunsOverTheFilesPoints) {
    const struct {
        std::vector<ImpedancePoint> points;
        double start;
        double end;
        bool logarithmic;
    } rows[] = {{{{0, 50, 0}, {1, 50, 0}, {2, 50, 0}}, 0, 2, false},
                {{{0.05, 50, 0}, {1, 50, 0}}, 0.05, 1, true},
                {{{2, 50, 0}, {3, 50, 0}}, 2, 3, true}};
    for (const auto& row : rows) {
        auto load = std::make_shared<MeasuredLoad>();
        load->impedance = Impedance::Z1;
        load->fileName = "antenna.s1p";
        load->points = row.points;
        const FrequencyResponse response = SweepMeasured(
            Calculated({{Text1, "0"}, {Text8, "10"}, {Text3, "1"}, {Text9, "1"}}), load);
        EXPECT_EQ(response.sweep.start, row.start);
        EXPECT_EQ(response.sweep.end, row.end);
        EXPECT_EQ(response.sweep.points, row.points.size());
        EXPECT_EQ(response.sweep.logarithmic, row.logarithmic) << row.start;
    }
}

// A file whose fault shows only at its end (a point cut short) is refused with the reader's
// message, as one that shows on the way.
TEST(MeasuredLoadReading, AProblemAtTheEndIsTold) {
    const std::string file = "# MHz Z RI R 50\n1 50\n";
    bool given = false;
    const MeasuredLoadReading reading =
        ReadMeasuredLoad(Impedance::Z1, "corto.s1p",
                         [&](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
                             if (given || capacity < file.size()) {
                                 return std::size_t{0};
                             }
                             given = true;
                             file.copy(buffer, file.size());
                             return file.size();
                         });
    EXPECT_EQ(reading.problem.value_or(""),
              "corto.s1p, riga 2: il punto è incompleto: ogni punto è una frequenza e due "
              "valori.");
}

}  // namespace
}  // namespace morvane
