// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions a line is worked out with, against values worked out to 200 bits and rounded
// once (mpmath). They run natively and, compiled to WebAssembly, under node: the same table
// holds in both builds.
#include "calc/line_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "case_name.h"

namespace morvane {
namespace {

// How many doubles lie between two of the same sign.
std::int64_t UlpsApart(double a, double b) {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x > y ? x - y : y - x;
}

struct SinCosCase {
    const char* name;
    double x;
    double sine;
    double cosine;
};
MORVANE_PRINTS_AS_NAME(SinCosCase)

const SinCosCase kSinCos[] = {
    {"Zero", 0.0, 0.0, 1.0},
    {"Tiny", 1e-9, 1e-9, 1.0},
    {"Half", 0.5, 0.479425538604203, 0.8775825618903728},
    {"QuarterPi", 0.7853981633974483, 0.7071067811865475, 0.7071067811865476},
    {"HalfPi", 1.5707963267948966, 1.0, 6.123233995736766e-17},
    {"Pi", 3.141592653589793, 1.2246467991473532e-16, -1.0},
    {"ThreeHalvesPi", 4.71238898038469, -1.0, -1.8369701987210297e-16},
    {"Negative", -2.5, -0.5984721441039565, -0.8011436155469337},
    {"Hundred", 100.0, -0.5063656411097588, 0.8623188722876839},
    {"ManyTurns", 12345.678, -0.7040813137533816, 0.7101193587160628},
    // Beyond 2^20 pi/2 the C library's.
    {"BeyondTheReduction", 1.6e6, -0.5414010921983009, 0.8407644482056118},
};

class LineSinCos : public testing::TestWithParam<SinCosCase> {};

// Within a unit in the last place; where the value is a small one beside a turn's end, within
// a unit of the reduced argument's last place.
TEST_P(LineSinCos, WithinAUnitInTheLastPlace) {
    const SinCosCase& row = GetParam();
    const SineCosine got = SinCos(row.x);
    EXPECT_LE(UlpsApart(got.sine, row.sine), 1) << got.sine;
    EXPECT_LE(UlpsApart(got.cosine, row.cosine), 1) << got.cosine;
}

INSTANTIATE_TEST_SUITE_P(Line, LineSinCos, testing::ValuesIn(kSinCos),
                         testing_support::CaseName<SinCosCase>);

struct Log10Case {
    const char* name;
    double x;
    double log10;
};
MORVANE_PRINTS_AS_NAME(Log10Case)

const Log10Case kLog10[] = {
    {"One", 1.0, 0.0},
    {"Ten", 10.0, 1.0},
    {"Two", 2.0, 0.3010299956639812},
    {"Half", 0.5, -0.3010299956639812},
    {"NearOne", 1.0000001, 4.3429446044209946e-08},
    {"SevenAndAHalf", 7.5, 0.8750612633917001},
    {"ATenBillionth", 1e-10, -10.0},
    {"NearlyAShort", 1.16e11, 11.064457989226918},
    {"SixDigits", 123456.789, 5.09151497716927},
    {"Huge", 1e300, 300.0},
    // Where the series alone is two units off: Newton's step brings it back.
    {"NearlyAHundred", 97.7505, 1.9901189875173735},
    {"AFiftiethAndABit", 0.018284800000000004, -1.7379097856333698},
};

class LineLog10 : public testing::TestWithParam<Log10Case> {};

TEST_P(LineLog10, WithinAUnitInTheLastPlace) {
    const Log10Case& row = GetParam();
    const double got = Log10(row.x);
    if (row.log10 == 0.0) {
        EXPECT_EQ(got, 0.0);
    } else {
        EXPECT_LE(UlpsApart(got, row.log10), 1) << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Line, LineLog10, testing::ValuesIn(kLog10),
                         testing_support::CaseName<Log10Case>);

// Arguments whose sine, cosine or logarithm the series give rounded as the exact value is,
// where a term of the series a little off, or its sum grouped otherwise, moves the last
// place: the series' every term counts at some argument.
TEST(LineSeries, RoundAsTheExactValueAtTheseArguments) {
    EXPECT_EQ(SinCos(0.6199931812).sine, 0.5810296108493769);
    EXPECT_EQ(SinCos(0.12010044416666668).sine, 0.11981192852094945);
    EXPECT_EQ(SinCos(0.6754291900333333).cosine, 0.7804386795357809);
    EXPECT_EQ(SinCos(0.5630780061333334).cosine, 0.84561610572409);
    EXPECT_EQ(SinCos(0.3181123699333333).cosine, 0.9498275118953123);
    EXPECT_EQ(Log10(0.7071235699999999), -0.1505046865145531);
    EXPECT_EQ(Log10(0.7226090599999999), -0.14109659759315654);
}

TEST(LineModulus, ScaledAgainstOverflowAndExactWhereItCanBe) {
    EXPECT_EQ(Modulus(3.0, -4.0), 5.0);
    EXPECT_EQ(Modulus(0.0, 0.0), 0.0);
    EXPECT_EQ(Modulus(-7.0, 0.0), 7.0);
    EXPECT_EQ(Modulus(1e200, 1e200), 1.4142135623730951e200);
    EXPECT_EQ(Modulus(3e-200, 4e-200), 5e-200);
    EXPECT_EQ(Modulus(std::numeric_limits<double>::infinity(), 1.0),
              std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace morvane
