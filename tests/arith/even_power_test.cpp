// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The even ratio's powers, rounded once: the nearest double, in the native and the web build.
#include "arith/even_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <thread>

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
    EXPECT_EQ(SlowEvenPower(row.base, row.exponent), row.nearest);
    if (const std::optional<double> fast = FastEvenPower(row.base, row.exponent)) {
        EXPECT_EQ(*fast, row.nearest);
    }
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

// Powers from 1.5e-20 to 5.2e-20 of themselves away from a halfway point between two doubles,
// within the fast way's bound of 2^-64 (5.4e-20): the fast way leaves them to the slow path.
const PowerCase kNearHalfway[] = {
    {"RatioOf787Point875", 787.875, 1295.0 / 2526, 30.543704265669703},
    {"RatioOf181Point27", 181.27, 106.0 / 2955, 1.205061808798649},
    {"RatioOf74Point396", 74.396, 8443.0 / 70830, 1.6714385007453665},
    {"RatioOf800Point798", 800.798, 31180.0 / 85801, 11.353700364973939},
    {"RatioOf537Point497", 537.497, 58686.0 / 86044, 72.81873629422003},
    {"RatioOf579Point112", 579.112, 39198.0 / 83887, 19.541597562515584},
};

class NearHalfwayPowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(NearHalfwayPowerTest, IsLeftToTheSlowPath) {
    const PowerCase& row = GetParam();
    EXPECT_EQ(FastEvenPower(row.base, row.exponent), std::nullopt);
    EXPECT_EQ(EvenPower(row.base, row.exponent), row.nearest);
    EXPECT_EQ(SlowEvenPower(row.base, row.exponent), row.nearest);
}

INSTANTIATE_TEST_SUITE_P(Rows, NearHalfwayPowerTest, testing::ValuesIn(kNearHalfway),
                         testing_support::CaseName<PowerCase>);

// Each thread keeps the logarithm of the last ratio it asked about; a new thread has none, and
// a ratio asked about again after another is its own.
TEST(EvenPowerOnThreads, EachThreadKeepsItsOwnRatio) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build has one thread";
#else
    std::thread([] {
        EXPECT_EQ(EvenPower(1.0, 0.5), 1.0);
        EXPECT_EQ(EvenPower(2.0, 0.5), 1.4142135623730951);
        EXPECT_EQ(EvenPower(1.0, 0.5), 1.0);
    }).join();
    std::thread([] { EXPECT_EQ(EvenPower(1.1, 0.5), 1.0488088481701516); }).join();
#endif
}

// The fast way is taken only when it is proven right: every power it gives is the slow
// path's, bit for bit.
struct RatioSweep {
    const char* name;
    double start;
    double end;
    std::uint64_t points;
};

MORVANE_PRINTS_AS_NAME(RatioSweep)

class FastPowerSweepTest : public testing::TestWithParam<RatioSweep> {};

TEST_P(FastPowerSweepTest, EveryPointIsTheSlowPathsBits) {
    const RatioSweep& sweep = GetParam();
    const double ratio = sweep.end / sweep.start;
    std::uint64_t differing = 0;
    std::uint64_t slowOnly = 0;
    for (std::uint64_t i = 1; i + 1 < sweep.points; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(sweep.points - 1);
        const double slow = SlowEvenPower(ratio, t);
        const std::optional<double> fast = FastEvenPower(ratio, t);
        slowOnly += fast ? 0 : 1;
        if (EvenPower(ratio, t) != slow || (fast && *fast != slow)) {
            ADD_FAILURE() << "point " << i << " of " << sweep.points;
            if (++differing == 10) {
                return;
            }
        }
    }
    // The slow path is for powers within 2^-64 of a halfway point: under one in a thousand.
    EXPECT_LE(slowOnly * 100, sweep.points) << slowOnly << " of " << sweep.points;
}

// The ratio sweeps of the command line's and the sweep's tests, of the manual and the bench.
const RatioSweep kSweeps[] = {
    {"TwoDecadesOf1001", 0.1, 10, 1001},
    {"TwoDecadesOf3", 1, 100, 3},
    {"TwoDecadesOf5", 1, 100, 5},
    {"OctaveOf3", 1, 2, 3},
    {"ThirtyFoldOf300", 1, 30, 300},
    {"FallingByHalves", 4, 1, 3},
    {"ThreeDecadesOfAMillion", 1, 1000, 1000000},
    {"OneDecadeOf1001", 1, 10, 1001},
    {"ShortWaveOf100000", 1.8, 29.7, 100000},
    {"FallingSixDecades", 1e6, 1, 200000},
};

INSTANTIATE_TEST_SUITE_P(Sweeps, FastPowerSweepTest, testing::ValuesIn(kSweeps),
                         testing_support::CaseName<RatioSweep>);

// Random ratios over all the doubles' decades, each at a random point of a random sweep.
TEST(FastPowerRandomTest, EveryPowerIsTheSlowPathsBits) {
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> decades(-300.0, 300.0);
    std::uniform_int_distribution<std::uint64_t> pointCount(3, 10000000);
    constexpr int kRatios = 3000000;
    int differing = 0;
    for (int n = 0; n < kRatios && differing < 10; ++n) {
        const double ratio = std::pow(10.0, decades(random));
        const std::uint64_t points = pointCount(random);
        const std::uint64_t index =
            std::uniform_int_distribution<std::uint64_t>(1, points - 2)(random);
        const double t = static_cast<double>(index) / static_cast<double>(points - 1);
        const double fast = EvenPower(ratio, t);
        const double slow = SlowEvenPower(ratio, t);
        if (fast != slow) {
            ++differing;
            ADD_FAILURE() << std::hexfloat << ratio << " ^ " << t << ": " << fast << " against "
                          << slow;
        }
    }
}

}  // namespace
}  // namespace morvane
