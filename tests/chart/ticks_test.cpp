// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The ticks of the charts' axes and their labels, for ranges the chart window meets.
#include "chart/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "chart/chart_numbers.h"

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

struct TickTextCase {
    const char* name;
    long long mantissa;
    int exponent;
    const char* mark;
    const char* text;
};

MORVANE_PRINTS_AS_NAME(TickTextCase)

class TickTextTest : public testing::TestWithParam<TickTextCase> {};

TEST_P(TickTextTest, WritesTheValueExactly) {
    const TickTextCase& row = GetParam();
    EXPECT_EQ(TickText(row.mantissa, row.exponent, row.mark), row.text);
}

const TickTextCase kTickTexts[] = {
    {"Zero", 0, 5, ",", "0"},
    {"Tenths", 2, -1, ",", "0,2"},
    {"TenthsWithThePoint", 2, -1, ".", "0.2"},
    {"Whole", 150, 0, ",", "150"},
    {"TrailingZerosOfTheMantissa", 1500, -3, ",", "1,5"},
    {"Negative", -90, 0, ",", "\u221290"},
    {"Hundreds", 5, 2, ",", "500"},
    {"AThousandth", 1, -3, ",", "0,001"},
    {"BelowAThousandth", 1, -4, ",", "1E-04"},
    {"HundredsOfThousands", 5, 5, ",", "500000"},
    {"AMillion", 1, 6, ",", "1E+06"},
    {"ManyDigitsWithAnExponent", 25, -8, ",", "2,5E-07"},
    {"NegativeWithAnExponent", -2, 8, ".", "\u22122E+08"},
    {"TwoDigitExponent", 1, 10, ".", "1E+10"},
    {"ThreeDigitExponent", 1, 120, ".", "1E+120"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TickTextTest, testing::ValuesIn(kTickTexts),
                         testing_support::CaseName<TickTextCase>);

enum class Kind { Linear, Angle, Logarithmic };

struct AxisCase {
    const char* name;
    Kind kind;
    double low;
    double high;
    std::vector<std::string> labels;
    std::size_t ticks;  // labelled or not
};

MORVANE_PRINTS_AS_NAME(AxisCase)

class AxisTest : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisTest, LabelsEnoughTicksToReadAValue) {
    const AxisCase& row = GetParam();
    const Axis axis = row.kind == Kind::Linear  ? LinearAxis("t", row.low, row.high, ",")
                      : row.kind == Kind::Angle ? AngleAxis("t", row.low, row.high, ",")
                                                : LogarithmicAxis("t", row.low, row.high, ",");
    EXPECT_EQ(axis.title, "t");
    EXPECT_EQ(axis.low, row.low);
    EXPECT_EQ(axis.high, row.high);
    EXPECT_EQ(axis.logarithmic, row.kind == Kind::Logarithmic);
    EXPECT_EQ(Labels(axis), row.labels);
    EXPECT_EQ(axis.ticks.size(), row.ticks);
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        EXPECT_GE(axis.ticks[i].at, 0.0) << i;
        EXPECT_LE(axis.ticks[i].at, 1.0) << i;
        if (i > 0) {
            EXPECT_LT(axis.ticks[i - 1].at, axis.ticks[i].at) << i;
        }
    }
}

const AxisCase kAxes[] = {
    {"LinearTwoDecades", Kind::Linear, 0.1, 10, {"2", "4", "6", "8", "10"}, 5},
    {"LinearFromZero", Kind::Linear, 0, 1, {"0", "0,2", "0,4", "0,6", "0,8", "1"}, 6},
    {"LinearTrapRange", Kind::Linear, 1.5, 150, {"20", "40", "60", "80", "100", "120", "140"}, 7},
    {"LinearAroundAResonance",
     Kind::Linear,
     7.9577471545947667,
     23.8732414637843,
     {"8", "10", "12", "14", "16", "18", "20", "22"},
     8},
    {"LinearTenTicksAtMost",
     Kind::Linear,
     0,
     9,
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
     10},
    {"LinearJustOverTenTicks", Kind::Linear, 0, 9.5, {"0", "2", "4", "6", "8"}, 5},
    {"LinearSmall",
     Kind::Linear,
     0.00012,
     0.00019,
     {"1,2E-04", "1,3E-04", "1,4E-04", "1,5E-04", "1,6E-04", "1,7E-04", "1,8E-04", "1,9E-04"},
     8},
    // Two decades: 1, 2 and 5 in each, the other six of a decade ticked without a label.
    {"LogarithmicTwoDecades",
     Kind::Logarithmic,
     0.1,
     10,
     {"0,1", "0,2", "0,5", "1", "2", "5", "10"},
     19},
    // The moduli of the two coils: with decades alone "10" and "100" would be all.
    {"LogarithmicModuliOfTheTwoCoils",
     Kind::Logarithmic,
     6.6798 / 1.25,
     190.87 * 1.25,
     {"10", "20", "50", "100", "200"},
     15},
    {"LogarithmicTrapRange", Kind::Logarithmic, 1.5, 150, {"2", "5", "10", "20", "50", "100"}, 18},
    {"LogarithmicSmall",
     Kind::Logarithmic,
     3.1E-7,
     2E-5,
     {"5E-07", "1E-06", "2E-06", "5E-06", "1E-05", "2E-05"},
     17},
    // Four decades give 13 of 1, 2 and 5: each decade labelled, every tick kept.
    {"LogarithmicFourDecades", Kind::Logarithmic, 1, 1E4, {"1", "10", "100", "1000", "10000"}, 37},
    // Twelve decades: every second one labelled, no ticks inside a decade.
    {"LogarithmicTwelveDecades",
     Kind::Logarithmic,
     1E-3,
     1E9,
     {"0,01", "1", "100", "10000", "1E+06", "1E+08"},
     13},
    // Within a decade, where 1, 2 and 5 give a single label: even steps.
    {"LogarithmicNarrow", Kind::Logarithmic, 1.5, 2.5, {"1,6", "1,8", "2", "2,2", "2,4"}, 5},
    {"PhasesWithinARightAngle",
     Kind::Angle,
     -100.8,
     100.8,
     {"\u221290", "\u221260", "\u221230", "0", "30", "60", "90"},
     7},
    {"PhasesAllRound",
     Kind::Angle,
     -201.6,
     201.6,
     {"\u2212180", "\u2212135", "\u221290", "\u221245", "0", "45", "90", "135", "180"},
     9},
    // A step of ten: over five tenths of a span's ninth.
    {"LinearTensOfAStep", Kind::Linear, 0, 60, {"0", "10", "20", "30", "40", "50", "60"}, 7},
    // Whole multiples of the step from 1E15 on are beyond what a double tells apart: no
    // ticks at all rather than wrong ones.
    {"LinearBeyondTheLargestMultiple", Kind::Linear, 1.2E15, 1.2E15 + 8, {}, 0},
    {"LinearAcrossTheLargestMultiple", Kind::Linear, 1E15 - 4, 1E15 + 4, {}, 0},
    {"LinearAcrossMinusTheLargestMultiple", Kind::Linear, -1E15 - 4, -1E15 + 4, {}, 0},
    {"LinearFromMinusTheLargestMultiple", Kind::Linear, -1E15, -1E15 + 8, {}, 0},
    // Three of 1, 2 and 5 are enough for them alone, two are not: the even steps.
    {"LogarithmicThreeOfOneTwoFive", Kind::Logarithmic, 2, 10, {"2", "5", "10"}, 9},
    {"LogarithmicTwoOfOneTwoFive", Kind::Logarithmic, 2.5, 15, {"5", "10", "15"}, 3},
    // Ten of 1, 2 and 5 are all labelled; eleven are too many, and each decade is labelled.
    {"LogarithmicTenOfOneTwoFive",
     Kind::Logarithmic,
     1,
     1000,
     {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"},
     28},
    {"LogarithmicElevenOfOneTwoFive", Kind::Logarithmic, 0.5, 1000, {"1", "10", "100", "1000"}, 33},
    // Six decades keep the ticks inside each decade, seven do not.
    {"LogarithmicSixDecades",
     Kind::Logarithmic,
     1,
     1E6,
     {"1", "10", "100", "1000", "10000", "100000", "1E+06"},
     55},
    // Eight decades labelled at most: seven decades give eight labels, eight every second one.
    {"LogarithmicSevenDecades",
     Kind::Logarithmic,
     1,
     1E7,
     {"1", "10", "100", "1000", "10000", "100000", "1E+06", "1E+07"},
     8},
    {"LogarithmicEightDecades",
     Kind::Logarithmic,
     1,
     1E8,
     {"1", "100", "10000", "1E+06", "1E+08"},
     9},
    // Steps of 30 degrees up to nine of them, of 45 up to nine, then of 90.
    {"PhasesThreeQuarters",
     Kind::Angle,
     -135,
     135,
     {"\u2212120", "\u221290", "\u221260", "\u221230", "0", "30", "60", "90", "120"},
     9},
    {"PhasesOverAWholeTurn",
     Kind::Angle,
     -300,
     300,
     {"\u2212270", "\u2212180", "\u221290", "0", "90", "180", "270"},
     7},
    {"NoRange", Kind::Linear, 1, 1, {}, 0},
    // A bound beyond every double, at either end: no ticks, and no end to a count of them.
    {"LinearFromMinusInfinity", Kind::Linear, -std::numeric_limits<double>::infinity(), 1, {}, 0},
    {"AnglesFromMinusInfinity", Kind::Angle, -std::numeric_limits<double>::infinity(), 90, {}, 0},
    {"LinearToInfinity", Kind::Linear, 0, std::numeric_limits<double>::infinity(), {}, 0},
    {"LogarithmicFromZero", Kind::Logarithmic, 0, 10, {}, 0},
    {"LogarithmicFromBelowZero", Kind::Logarithmic, -1, 10, {}, 0},
    // An axis whose high end lies below its low one has no ticks.
    {"LinearReversed", Kind::Linear, 10, 0, {}, 0},
    // The last multiple at 1E15 itself is beyond what a double tells apart too.
    {"LinearToTheLargestMultiple", Kind::Linear, 1E15 - 5, 1E15, {}, 0},
    // 1 falls 1.5E-9 of a step of 0.2 beyond the end: further than the rounding of an end.
    {"LinearEndBeyondTheRounding",
     Kind::Linear,
     0,
     0.9999999997,
     {"0", "0,2", "0,4", "0,6", "0,8"},
     5},
    // 1, 2 and 5 within the range are three: the decade's ticks, 1, 2 and 5 labelled.
    {"LogarithmicOneTwoFiveWithinADecade", Kind::Logarithmic, 1, 5.5, {"1", "2", "5"}, 5},
    // Only 10 of 1, 2 and 5: even steps, of 2 for a span of 5.5 (six steps of 1 are more
    // than five).
    {"LogarithmicEvenStepsOfTwo", Kind::Logarithmic, 5.5, 11, {"6", "8", "10"}, 3},
};

INSTANTIATE_TEST_SUITE_P(Ranges, AxisTest, testing::ValuesIn(kAxes),
                         testing_support::CaseName<AxisCase>);

// A tick within the rounding of an end (1E-9 of a decade) is kept, at the end.
struct RoundedEndCase {
    const char* name;
    double low;
    double high;
    std::vector<std::string> labels;
    std::size_t ticks;
};

MORVANE_PRINTS_AS_NAME(RoundedEndCase)

class RoundedEndTest : public testing::TestWithParam<RoundedEndCase> {};

TEST_P(RoundedEndTest, KeepsATickWithinTheRoundingOfAnEnd) {
    const RoundedEndCase& row = GetParam();
    const Axis axis = LogarithmicAxis("f", row.low, row.high, ",");
    EXPECT_EQ(Labels(axis), row.labels);
    ASSERT_EQ(axis.ticks.size(), row.ticks);
    EXPECT_NEAR(axis.ticks.front().at, 0.0, 1E-8);
    EXPECT_NEAR(axis.ticks.back().at, 1.0, 1E-8);
}

// log10 of the low end less 1E-9 is 1 + log10(2) to the last bit, and log10 of the high end
// plus 1E-9 is 1 + log10(5): the ticks of 20 and of 50 stand at the ends.
const RoundedEndCase kRoundedEnds[] = {
    {"TwentyBelowTheLowEnd", 20.000000046051706, 200, {"20", "50", "100", "200"}, 10},
    {"FiftyAboveTheHighEnd", 5, 49.99999988487072, {"5", "10", "20", "50"}, 10},
};

INSTANTIATE_TEST_SUITE_P(Ends, RoundedEndTest, testing::ValuesIn(kRoundedEnds),
                         testing_support::CaseName<RoundedEndCase>);

TEST(AxisPositionTest, PlacesValuesEvenlyOrByTheirRatio) {
    const Axis logarithmic = LogarithmicAxis("f", 0.1, 10, ".");
    EXPECT_DOUBLE_EQ(AxisPosition(logarithmic, 1), 0.5);
    EXPECT_DOUBLE_EQ(AxisPosition(logarithmic, 10), 1.0);
    EXPECT_DOUBLE_EQ(logarithmic.ticks[1].at, 0.5 - 0.5 * 0.69897000433601886);  // 0.2
    const Axis linear = LinearAxis("f", 0.1, 10, ".");
    EXPECT_DOUBLE_EQ(AxisPosition(linear, 5.05), 0.5);
    EXPECT_DOUBLE_EQ(linear.ticks.front().at, 1.9 / 9.9);  // 2
}

// A file of one point sweeps from f to f: its point stands in the middle of either axis.
TEST(AxisPositionTest, AnAxisOfOneValuePlacesItInTheMiddle) {
    EXPECT_EQ(AxisPosition(LogarithmicAxis("f", 7.1, 7.1, "."), 7.1), 0.5);
    EXPECT_EQ(AxisPosition(LinearAxis("f", 7.1, 7.1, "."), 7.1), 0.5);
    EXPECT_EQ(AxisPosition(LinearAxis("f", 7.1, std::nextafter(7.1, 8.0), "."), 7.1), 0.0);
}

}  // namespace
}  // namespace morvane
