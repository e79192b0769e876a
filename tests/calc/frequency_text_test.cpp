// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's frequency in MHz by moving the decimal point of its own digits, written in the
// form the shortest text of a double takes (plain or scientific, no plus sign).
#include "calc/frequency_text.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace morvane {
namespace {

struct TextCase {
    const char* name;
    std::string number;
    int powerOfTen;
    std::string megahertz;
};

MORVANE_PRINTS_AS_NAME(TextCase)

class MegahertzTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MegahertzTextTest, MovesTheDecimalPoint) {
    EXPECT_EQ(MegahertzText(GetParam().number, GetParam().powerOfTen), GetParam().megahertz);
}

const TextCase kTexts[] = {
    {"GigahertzToAWholeNumber", "75.35", 3, "75350"},
    {"PlainWhereAsLongAsScientificWithItsSign", "110", 3, "110000"},
    {"ScientificWhereShorter", "100", 3, "1e05"},
    {"PlainOnATieWithTheSign", "10", 3, "10000"},
    {"HertzToAFraction", "7100000", -6, "7.1"},
    {"NegativeKeepsItsSign", "-7100000", -6, "-7.1"},
    {"APlusSignIsDropped", "+7.1", 0, "7.1"},
    {"ScientificBelowOne", "0.5", -3, "5e-04"},
    {"PlainOnATieBelowOne", "5", -3, "0.005"},
    {"AnExponentWithItsSign", "1.0E+09", -6, "1000"},
    {"ANegativeExponent", "2.50e-3", 3, "2.5"},
    {"TwoExponentDigitsAtLeast", "1e-12", 3, "1e-09"},
    {"AnExponentOfTen", "1e7", 3, "1e10"},
    {"ScientificWithSeveralDigits", "-2.5E-7", 0, "-2.5e-07"},
    {"ScientificAboveOneWithSeveralDigits", "3.5e30", 3, "3.5e33"},
    {"ZeroWithDigitsAfterThePoint", "0.000", 3, "0"},
    {"NegativeZero", "-0", 0, "0"},
    {"LeadingAndTrailingZeros", "007.0500", 0, "7.05"},
    {"APointFirst", ".1e2", 0, "10"},
    {"AllDigitsKept", "123456789", -3, "123456.789"},
    {"SeventeenDigits", "12345678901234567", 0, "12345678901234567"},
    {"AZeroExponent", "1.5E-0", 0, "1.5"},
    {"TenToTheTwentyOne", "1e21", 0, "1e21"},
    {"DigitsAfterThePointMoved", "9.99e1", 0, "99.9"},
    // "1234500000" against "1.2345e+09": as long, and plain on the tie.
    {"PlainOnATieWithSeveralDigits", "12345e5", 0, "1234500000"},
    {"ZerosBeforeTheDigitsAfterThePoint", "0.0025", 0, "0.0025"},
    // An exponent far beyond doubles is held near 100000, which reads as infinite all the same.
    {"AnExponentBeyondEveryDouble", "1e1000000", -6, "1e99994"},
    {"AnExponentThatPassesTheBoundUnmet", "1e2000000", -6, "1e199994"},
    // The number is read as far as its shape goes.
    {"APlusAfterTheDigits", "1+5", 0, "1"},
    {"AColonAfterTheDigits", "1:", 0, "1"},
    {"ALetterBelowE", "1a5", 0, "1"},
    {"ALetterAboveE", "1x5", 0, "1"},
    {"ACapitalBelowE", "1A5", 0, "1"},
    {"NoSignBeforeTheDigits", "*5", 0, "0"},
    {"NoSignBeforeTheExponent", "1e*5", 0, "1"},
    {"ALetterAfterTheExponent", "1e5x", 0, "1e05"},
};

INSTANTIATE_TEST_SUITE_P(Texts, MegahertzTextTest, testing::ValuesIn(kTexts),
                         testing_support::CaseName<TextCase>);

TEST(WithDecimalMark, ReplacesThePoint) {
    EXPECT_EQ(WithDecimalMark("7.05", ","), "7,05");
    EXPECT_EQ(WithDecimalMark("75350", ","), "75350");
    EXPECT_EQ(WithDecimalMark("1e-09", "\u066B"), "1e-09");
    EXPECT_EQ(WithDecimalMark("2.5e-07", "\u066B"), "2\u066B5e-07");
}

struct PlainCase {
    const char* name;
    std::string text;
    std::string plain;
};

MORVANE_PRINTS_AS_NAME(PlainCase)

class PlainNumberTextTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberTextTest, WritesEveryDigitWithoutAnExponent) {
    EXPECT_EQ(PlainNumberText(GetParam().text), GetParam().plain);
}

const PlainCase kPlainTexts[] = {
    {"AWholeNumberOfZeros", "1e05", "100000"},
    {"DigitsBeforeTheZeros", "7.535e05", "753500"},
    {"BelowOne", "5e-04", "0.0005"},
    {"DigitsBelowOne", "-2.5e-07", "-0.00000025"},
    {"PlainStaysPlain", "75350", "75350"},
    {"AFractionStaysAsItIs", "7.1", "7.1"},
    {"Zero", "0", "0"},
    // 1 and 23 zeros is 24 characters, the longest written plain; one more zero is not.
    {"TheLongestPlainText", "1e23", "100000000000000000000000"},
    {"LongerStaysScientific", "1e24", "1e24"},
    {"TheLongestBelowOne", "1e-22", "0.0000000000000000000001"},
    {"LongerBelowOneStaysScientific", "1e-23", "1e-23"},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlainNumberTextTest, testing::ValuesIn(kPlainTexts),
                         testing_support::CaseName<PlainCase>);

}  // namespace
}  // namespace morvane
