// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The points of a range: even steps or an even ratio, the ends exactly as given, and ranges
// whose ratio overflows a double.
#include "calc/sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

struct PointCase {
    const char* name;
    Sweep sweep;
    std::size_t index;
    double value;
    bool exact;  // or within a relative 1e-12
};

MORVANE_PRINTS_AS_NAME(PointCase)

class SweepValueTest : public testing::TestWithParam<PointCase> {};

TEST_P(SweepValueTest, GivesThePoint) {
    const PointCase& row = GetParam();
    const double value = SweepValue(row.sweep, row.index);
    if (row.exact) {
        EXPECT_EQ(value, row.value);
    } else {
        EXPECT_NEAR(value, row.value, std::fabs(row.value) * 1e-12);
    }
}

const PointCase kPoints[] = {
    {"FirstIsTheStart", {0.3, 7, 5, true}, 0, 0.3, true},
    {"EvenStepMiddle", {2, 4, 3, false}, 1, 3, true},
    {"EvenStepQuarter", {2, 10, 5, false}, 1, 4, true},
    // 0.3 x (7 / 0.3) is 7.000000000000001: the end is taken as given.
    {"LastIsTheEndExactly", {0.3, 7, 2, true}, 1, 7, true},
    {"EvenRatioMiddle", {1, 100, 3, true}, 1, 10, true},
    {"EvenRatioOfHalves", {4, 1, 3, true}, 1, 2, true},
    // 1e300 / 1e-300 overflows: the ratio goes through logarithms.
    {"RatioBeyondDoublesMiddle", {1e-300, 1e300, 3, true}, 1, 1, false},
    {"RatioBeyondDoublesQuarter", {1e-300, 1e300, 5, true}, 1, 1e-150, false},
    {"RatioBeyondDoublesThreeQuarters", {1e-300, 1e300, 5, true}, 3, 1e150, false},
    {"NegativeRatioBeyondDoubles", {-1e-300, -1e300, 3, true}, 1, -1, false},
};

INSTANTIATE_TEST_SUITE_P(Points, SweepValueTest, testing::ValuesIn(kPoints),
                         testing_support::CaseName<PointCase>);

// A point is typed into its box in the entry rules' syntax, which has no plus sign.
TEST(EntryText, WritesTheShortestFormWithoutAPlusSign) {
    EXPECT_EQ(EntryText(1e20), "1e20");
    EXPECT_EQ(EntryText(2.5e-7), "2.5e-07");
    EXPECT_EQ(EntryText(15.5), "15.5");
}

// A part of a sweep, as one thread of several runs it: the points from the first up to the
// last, each with the text of its value, and none beyond the sweep's end.
struct PartCase {
    const char* name;
    std::size_t first;
    std::size_t last;
    std::vector<std::string> frequencies;  // the texts in the box of f, point by point
};

MORVANE_PRINTS_AS_NAME(PartCase)

class SweepPartTest : public testing::TestWithParam<PartCase> {};

TEST_P(SweepPartTest, VisitsItsPointsOnly) {
    const PartCase& row = GetParam();
    GivenTexts given;
    TextOf(given, BoxOf("R1")) = "0";
    TextOf(given, BoxOf("X1")) = "100";
    TextOf(given, BoxOf("R2")) = "0";
    TextOf(given, BoxOf("X2")) = "-50";
    // Five points from 1 to 3: 1, 1.5, 2, 2.5, 3.
    const Sweep sweep{1, 3, 5, false};
    std::vector<std::size_t> indices;
    std::vector<std::string> frequencies;
    RunSweepPoints(given, BoxOf("f"), sweep, row.first, row.last, ".",
                   [&](std::size_t index, const CalculationOutcome& outcome) {
                       indices.push_back(index);
                       frequencies.push_back(outcome.form.Text5);
                   });
    EXPECT_EQ(frequencies, row.frequencies);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(indices[i], row.first + i);
    }
}

const PartCase kParts[] = {
    {"Middle", 1, 3, {"1.5", "2"}},
    {"TheWhole", 0, 5, {"1", "1.5", "2", "2.5", "3"}},
    {"PastTheEnd", 3, 9, {"2.5", "3"}},
    {"BeyondTheEnd", 6, 9, {}},
    {"Empty", 2, 2, {}},
    {"Backwards", 4, 1, {}},
};

INSTANTIATE_TEST_SUITE_P(Parts, SweepPartTest, testing::ValuesIn(kParts),
                         testing_support::CaseName<PartCase>);

}  // namespace
}  // namespace morvane
