// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The even ratio's powers, rounded once: the nearest double, in the native and the web build.
#include "arith/even_power.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace morvane {
namespace {

struct PowerCase {
    const char* name;
    double base;
    double exponent;
    double nearest;  // worked out to 80 digits, then rounded
};

MORVANE_PRINTS_AS_NAME(PowerCase)

class EvenPowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(EvenPowerTest, IsTheNearestDouble) {
    const PowerCase& row = GetParam();
    EXPECT_EQ(EvenPower(row.base, row.exponent), row.nearest);
}

const PowerCase kCases[] = {
    // Points of a sweep of 1001 over two decades, where a C library's pow rounds the other way
    // (the web build's at 998, the native one's at 66 and 881).
    {"TwoDecadesPoint66", 100, 66.0 / 1000, 1.3551894123510362},
    {"TwoDecadesPoint881", 100, 881.0 / 1000, 57.809604740571814},
    {"TwoDecadesPoint998", 100, 998.0 / 1000, 99.08319448927675},
    {"OneDecadePoint132", 10, 132.0 / 1000, 1.3551894123510362},
    {"OddRatio", 3.7, 6395.0 / 10000, 2.308686707952312},
    // Ratios near the ends of the doubles: no product on the way overflows.
    {"HugeRatio", 1E300, 0.5, 1E150},
    {"TinyRatio", 1E-300, 1.0 / 3, 1.0000000000000128E-100},
    // The root of the double next above 4 lies just short of halfway from 2 to the double after
    // it: 2, its low part almost half a step, which from below 2 would be more than half a step.
    {"JustAboveAPowerOfTwo", 4.000000000000001, 0.5, 2},
    {"NoneOfTheRatio", 100, 0, 1},
    {"AllOfTheRatio", 100, 1, 100},
};

INSTANTIATE_TEST_SUITE_P(Rows, EvenPowerTest, testing::ValuesIn(kCases),
                         testing_support::CaseName<PowerCase>);

}  // namespace
}  // namespace morvane
