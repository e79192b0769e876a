// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A value times a power of ten, rounded to a whole number as its exact binary value rounds, or
// nothing where the pair of doubles cannot tell.
#include "arith/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "case_name.h"

namespace morvane {
namespace {

struct RoundingCase {
    const char* name;
    double magnitude;
    int power;
    std::optional<std::uint64_t> whole;
};

MORVANE_PRINTS_AS_NAME(RoundingCase)

class RoundedTimesPowerOfTenTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundedTimesPowerOfTenTest, IsTheExactValuesRounding) {
    const RoundingCase& row = GetParam();
    EXPECT_EQ(RoundedTimesPowerOfTen(row.magnitude, row.power), row.whole);
}

const RoundingCase kCases[] = {
    // 1.2345 is 1.23449999999999993072...: 12344.9999999999993.
    {"ScaledUp", 1.2345, 4, 12345},
    {"ScaledDown", 123456789, -4, 12346},
    {"ScaledDownBelowHalf", 123454999, -4, 12345},
    {"NoScaling", 7.25, 0, 7},
    {"RoundsToZero", 0.04, 1, 0},
    // 0.15 is 0.1499999999999999944...: within a millionth of 1.5, left to the exact way.
    {"NearAHalfwayPoint", 0.15, 1, std::nullopt},
    {"ExactTie", 12345.5, 0, std::nullopt},
    {"ExactTieOfAQuotient", 123455, -1, std::nullopt},
    {"ClearOfAHalfwayPoint", 0.149, 1, 1},
    {"MarginBelowAHalfwayPoint", 2.4999989, 0, 2},
    {"WithinTheMarginBelow", 2.4999991, 0, std::nullopt},
    {"WithinTheMarginAbove", 2.5000009, 0, std::nullopt},
    {"MarginAboveAHalfwayPoint", 2.5000011, 0, 3},
    // 2^48 + 15/16 times 10 is 2814749767106569.375, whose nearest double lies halfway, at
    // .5: its low part says the whole number is 569, below.
    {"LowPartBelowAHalfwayHigh", 281474976710656.9375, 1, 2814749767106569},
    // 2^48 + 5/16 times 10 is 2814749767106563.125, whose nearest double is .0: the whole.
    {"LowPartAboveAWholeHigh", 281474976710656.3125, 1, 2814749767106563},
    // Products and quotients from 2^51 to 2^52, where the doubles stand half a unit apart and
    // the high part lies halfway: the low part, from every bit of a power of ten of many bits,
    // tells the whole number. Their fractions: .33, .57, .42, .56, .36, .58.
    {"ProductHalfwayHighOfAnOddNumber", 3.7783720305075873e-07, 22, 3778372030507587},
    {"ProductHalfwayHighOfAnEvenNumber", 3.2778664043247966e-07, 22, 3277866404324797},
    {"QuotientHalfwayHighOfAnOddNumber", 3.2015127825141614e+37, -22, 3201512782514161},
    {"QuotientHalfwayHighOfAnEvenNumber", 3.4803644241636166e+37, -22, 3480364424163617},
    {"SeventeenDigitPowerOddNumber", 0.042299093900114174, 17, 4229909390011417},
    {"SeventeenDigitPowerEvenNumber", 0.030944192622878706, 17, 3094419262287871},
    // Exactly at a millionth from a halfway point: left to the exact way.
    {"AtTheMargin", 0.5 - 1e-6, 0, std::nullopt},
    // 1e-10 is 1.00000000000000003643e-10, 1e30 is 1000000000000000019884624838656.
    {"LastExactPowerUp", 1e-10, 22, 1000000000000},
    {"LastExactPowerDown", 1e30, -22, 100000000},
    {"BeyondTheExactPowersUp", 1e-11, 23, std::nullopt},
    {"BeyondTheExactPowersDown", 1e31, -23, std::nullopt},
    {"LargestWholeNumberTold", 4503599627370495, 0, 4503599627370495},
    {"FromTwoTo52", 4503599627370496, 0, std::nullopt},
    {"ProductFromTwoTo52", 450359962737049.6, 1, std::nullopt},
    {"LargestDouble", 1.7976931348623157e308, 0, std::nullopt},
    {"LargestDoubleDivided", 1.7976931348623157e308, -22, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, RoundedTimesPowerOfTenTest, testing::ValuesIn(kCases),
                         testing_support::CaseName<RoundingCase>);

}  // namespace
}  // namespace morvane
