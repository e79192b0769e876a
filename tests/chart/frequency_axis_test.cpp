// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The frequency axes: labelled in the unit in which the range's middle reads from 1 to below
// 1000, the title naming it, the ticks where the values in MHz put them.
#include "chart/frequency_axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

std::vector<std::string> Labels(const Axis& axis) {
    std::vector<std::string> labels;
    for (const Tick& tick : axis.ticks) {
        if (!tick.label.empty()) {
            labels.push_back(tick.label);
        }
    }
    return labels;
}

struct AxisCase {
    const char* name;
    double low;  // MHz
    double high;
    bool logarithmic;
    std::string title;
    std::vector<std::string> labels;
};

MORVANE_PRINTS_AS_NAME(AxisCase)

class FrequencyAxisTest : public testing::TestWithParam<AxisCase> {};

TEST_P(FrequencyAxisTest, LabelsInTheUnitOfTheRange) {
    const AxisCase& row = GetParam();
    const Axis axis = FrequencyAxis(row.low, row.high, row.logarithmic, ",");
    EXPECT_EQ(axis.title, row.title);
    EXPECT_EQ(Labels(axis), row.labels);
    // The values stay in MHz, where the curves and the markers are placed.
    EXPECT_EQ(axis.low, row.low);
    EXPECT_EQ(axis.high, row.high);
    EXPECT_EQ(axis.logarithmic, row.logarithmic);
}

const AxisCase kAxes[] = {
    {"HertzBelowOneKilohertz",
     0.0001,
     0.0009,
     false,
     "f [Hz]",
     {"100", "200", "300", "400", "500", "600", "700", "800", "900"}},
    // Halfway at 0.95 kHz and at 1.05 kHz.
    {"HertzJustBelowOneKilohertz",
     0.0005,
     0.0014,
     false,
     "f [Hz]",
     {"500", "600", "700", "800", "900", "1000", "1100", "1200", "1300", "1400"}},
    {"KilohertzJustAboveOneKilohertz",
     0.0005,
     0.0016,
     false,
     "f [kHz]",
     {"0,6", "0,8", "1", "1,2", "1,4", "1,6"}},
    {"KilohertzBelowOneMegahertz",
     0.5,
     0.999,
     false,
     "f [kHz]",
     {"500", "600", "700", "800", "900"}},
    // Halfway at 0.995 MHz and at 1 MHz.
    {"KilohertzJustBelowOneMegahertz",
     0.5,
     1.49,
     false,
     "f [kHz]",
     {"600", "800", "1000", "1200", "1400"}},
    {"MegahertzFromOneMegahertz", 0.5, 1.5, false, "f [MHz]", {"0,6", "0,8", "1", "1,2", "1,4"}},
    {"MegahertzBelowOneGigahertz",
     990.0,
     1000.0,
     false,
     "f [MHz]",
     {"990", "992", "994", "996", "998", "1000"}},
    // Halfway at 995 MHz and at 1 GHz.
    {"MegahertzJustBelowOneGigahertz",
     500.0,
     1490.0,
     false,
     "f [MHz]",
     {"600", "800", "1000", "1200", "1400"}},
    {"GigahertzFromOneGigahertz",
     500.0,
     1500.0,
     false,
     "f [GHz]",
     {"0,6", "0,8", "1", "1,2", "1,4"}},
    {"ThousandsOfGigahertzStayGigahertz",
     1E6,
     5E6,
     false,
     "f [GHz]",
     {"1000", "1500", "2000", "2500", "3000", "3500", "4000", "4500", "5000"}},
    // A W-band file, 75.35 to 110 GHz: too narrow for 1, 2 and 5 on a logarithmic axis.
    {"AGigahertzFileOnALogarithmicAxis",
     75350.0,
     110000.0,
     true,
     "f [GHz]",
     {"80", "90", "100", "110"}},
    {"KilohertzOnALogarithmicAxis", 0.1, 0.9, true, "f [kHz]", {"100", "200", "500"}},
    // The range that follows a Calcola at 100 MHz: around it, in its unit.
    {"AroundOneHundredMegahertz",
     10.0,
     1000.0,
     true,
     "f [MHz]",
     {"10", "20", "50", "100", "200", "500", "1000"}},
    // The geometric mean of 100 MHz and 1000 GHz is 10 GHz, however far the arithmetic one.
    {"DecadesInGigahertz", 100.0, 1E6, true, "f [GHz]", {"0,1", "1", "10", "100", "1000"}},
    {"DecadesAroundOneMegahertz",
     1E-3,
     1E3,
     true,
     "f [MHz]",
     {"0,001", "0,01", "0,1", "1", "10", "100", "1000"}},
    // Just below 1 GHz in the middle: 10 MHz to 99.9 GHz.
    {"DecadesJustBelowOneGigahertz",
     10.0,
     99900.0,
     true,
     "f [MHz]",
     {"10", "100", "1000", "10000"}},
    {"ADipoleFile", 6.5, 7.5, false, "f [MHz]", {"6,6", "6,8", "7", "7,2", "7,4"}},
};

INSTANTIATE_TEST_SUITE_P(Ranges, FrequencyAxisTest, testing::ValuesIn(kAxes),
                         testing_support::CaseName<AxisCase>);

struct UnitCase {
    const char* name;
    double megahertz;
    FrequencyUnit unit;
};

MORVANE_PRINTS_AS_NAME(UnitCase)

class FrequencyUnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(FrequencyUnitTest, ReadsFromOneToBelowAThousand) {
    EXPECT_EQ(FrequencyUnitFor(GetParam().megahertz), GetParam().unit);
}

const UnitCase kUnits[] = {
    {"JustBelowOneKilohertz", 0.000999, {"Hz", -6}}, {"OneKilohertz", 0.001, {"kHz", -3}},
    {"JustBelowOneMegahertz", 0.999, {"kHz", -3}},   {"OneMegahertz", 1.0, {"MHz", 0}},
    {"JustBelowOneGigahertz", 999.999, {"MHz", 0}},  {"OneGigahertz", 1000.0, {"GHz", 3}},
    {"AThousandGigahertz", 1E6, {"GHz", 3}},         {"OneHertz", 1E-6, {"Hz", -6}},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, FrequencyUnitTest, testing::ValuesIn(kUnits),
                         testing_support::CaseName<UnitCase>);

// A tick stands where its value in MHz lies, whatever unit labels it.
TEST(FrequencyAxis, PlacesTicksByTheirValue) {
    const Axis axis = FrequencyAxis(990.0, 1000.0, false, ".");
    ASSERT_EQ(axis.ticks.size(), 6U);
    EXPECT_EQ(axis.ticks.front().at, 0.0);
    EXPECT_EQ(axis.ticks[1].at, 0.2);
    EXPECT_EQ(axis.ticks.back().at, 1.0);
}

}  // namespace
}  // namespace morvane
