// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/result_format.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "format_reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace morvane {
namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

MORVANE_PRINTS_AS_NAME(FormatCase)

class FormatResultTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTest, WritesThreeIntegerDigits) {
    EXPECT_EQ(FormatResult(GetParam().value), GetParam().text);
}

const FormatCase kResultCases[] = {
    {"Zero", 0.0, "000.00E+00"},
    {"NegativeZero", -0.0, "000.00E+00"},
    {"HalfOhm", 0.50012, "500.12E-03"},
    {"TensOfKiloohm", 41334, "413.34E+02"},
    {"CoilReactance", 6.2831855F, "628.32E-02"},
    {"HundredsNeedNoScaling", 628.32, "628.32E+00"},
    {"Thousand", 1000, "100.00E+01"},
    {"RoundingCarriesIntoNextExponent", 999.996, "100.00E+01"},
    {"NegativeValue", -1591.549, "-159.15E+01"},
    {"GuardSizedValue", 0.000000000001, "100.00E-14"},
    {"ThreeDigitNegativeExponent", 1e-300, "100.00E-302"},
    // The written exponent takes a third digit from 100 on, either way.
    {"LastTwoDigitExponent", 1e101, "100.00E+99"},
    {"FirstThreeDigitExponent", 1e102, "100.00E+100"},
    {"LastTwoDigitNegativeExponent", 1e-97, "100.00E-99"},
    {"FirstThreeDigitNegativeExponent", 1e-98, "100.00E-100"},
    {"ExponentOfTenOneEach", 1.2345e13, "123.45E+11"},
    {"LargestDouble", std::numeric_limits<double>::max(), "179.77E+306"},
    {"SmallestNormal", std::numeric_limits<double>::min(), "222.51E-310"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "494.07E-326"},
    // 100.125 is exact in binary: the tie goes to the even digit.
    {"ExactTieGoesToEven", 100.125, "100.12E+00"},
    {"ExactTieGoesToEvenUpwards", 100.375, "100.38E+00"},
    // 0.125 rounds nowhere, it is written in full.
    {"ExactSmallValue", 0.125, "125.00E-03"},
    // 100.005 is stored slightly below the tie, so it rounds down.
    {"BinaryValueJustBelowTie", 100.005, "100.00E+00"},
    {"PositiveInfinity", std::numeric_limits<double>::infinity(), "+INF"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatResultTest, testing::ValuesIn(kResultCases),
                         testing_support::CaseName<FormatCase>);

class FormatPhaseTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPhaseTest, WritesOneDecimal) {
    EXPECT_EQ(FormatPhase(GetParam().value), GetParam().text);
}

const FormatCase kPhaseCases[] = {
    {"WholeDegrees", 45, "45.0"},
    {"PaddedToTwoDigits", 5.26, "05.3"},
    {"Negative", -45, "-45.0"},
    {"Zero", 0, "00.0"},
    {"RoundsUpToNinety", 89.99999999, "90.0"},
    {"NegativeRoundingToZeroHasNoMinus", -0.04, "00.0"},
    {"NegativeZero", -0.0, "00.0"},
    {"NegativeSmallPadded", -5.26, "-05.3"},
    {"ExactTieGoesToEven", 0.25, "00.2"},
    {"ExactTieGoesToEvenUpwards", 0.75, "00.8"},
    {"MoreDigitsWhenNeeded", 12345.67, "12345.7"},
    {"PositiveInfinity", std::numeric_limits<double>::infinity(), "+INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatPhaseTest, testing::ValuesIn(kPhaseCases),
                         testing_support::CaseName<FormatCase>);

struct ReadCase {
    const char* name;
    const char* text;
    const char* mark;
    std::optional<double> value;
};

MORVANE_PRINTS_AS_NAME(ReadCase)

class ReadResultTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadResultTest, ReadsWhatWasShown) {
    EXPECT_EQ(ReadResult(GetParam().text, GetParam().mark), GetParam().value);
}

const ReadCase kReadCases[] = {
    {"NegativeExponent", "628.32E-02", ".", 6.2832},
    {"PositiveExponentAndComma", "-125,66E+01", ",", -1256.6},
    {"Phase", "32.1", ".", 32.1},
    {"MarkOfSeveralBytes", "628\u066B32E-02", "\u066B", 6.2832},
    {"OtherMarkThanWritten", "628.32E-02", ",", std::nullopt},
    {"Infinity", "+INF", ".", std::nullopt},
    {"Empty", "", ".", std::nullopt},
    {"TrailingText", "628.32E-02x", ".", std::nullopt},
    // Up to 32 characters are read, the mark counted as one.
    {"LongestText", "1234567890123456789012345678.123", ".", 1234567890123456789012345678.123},
    {"LongestTextWithALongMark", "1234567890123456789012345678\u066B123", "\u066B",
     1234567890123456789012345678.123},
    {"OneCharacterTooLong", "12345678901234567890123456789.123", ".", std::nullopt},
    {"BeyondTheRangeOfADouble", "100.00E+999", ".", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadResultTest, testing::ValuesIn(kReadCases),
                         testing_support::CaseName<ReadCase>);

struct ParseCase {
    const char* name;
    const char* text;
    const char* mark;
    bool parsed;
    bool negative;
    const char* digits;
    int exponent;
    std::size_t exponentDigits;
};

MORVANE_PRINTS_AS_NAME(ParseCase)

class ParseResultTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseResultTest, TakesThePatternApart) {
    const auto& c = GetParam();
    const std::optional<ResultParts> parts = ParseResult(c.text, c.mark);
    ASSERT_EQ(parts.has_value(), c.parsed);
    if (parts) {
        EXPECT_EQ(parts->negative, c.negative);
        EXPECT_EQ(parts->digits, c.digits);
        EXPECT_EQ(parts->exponent, c.exponent);
        EXPECT_EQ(parts->exponentDigits, c.exponentDigits);
    }
}

const ParseCase kParseCases[] = {
    {"Positive", "628.32E-02", ".", true, false, "62832", -2, 2},
    {"Negative", "-159.15E+01", ".", true, true, "15915", 1, 2},
    {"Zero", "000.00E+00", ".", true, false, "00000", 0, 2},
    {"ThreeExponentDigits", "100.00E-302", ".", true, false, "10000", -302, 3},
    {"OneExponentDigit", "628.32E+9", ".", true, false, "62832", 9, 1},
    {"SixExponentDigits", "628.32E-999999", ".", true, false, "62832", -999999, 6},
    {"Comma", "628,32E-02", ",", true, false, "62832", -2, 2},
    {"TwoByteMark",
     "628\xD9\xAB"
     "32E-02",
     "\xD9\xAB", true, false, "62832", -2, 2},
    {"OtherMark", "628,32E-02", ".", false, false, "", 0, 0},
    {"NoMark", "628.32E-02", "", false, false, "", 0, 0},
    {"TwoIntegerDigits", "62.32E-02", ".", false, false, "", 0, 0},
    {"OneDecimal", "628.3E-02", ".", false, false, "", 0, 0},
    {"SmallExponentLetter", "628.32e-02", ".", false, false, "", 0, 0},
    {"NoExponentSign", "628.32E02", ".", false, false, "", 0, 0},
    {"NoExponentDigits", "628.32E-", ".", false, false, "", 0, 0},
    {"CharacterAfterNineInTheExponent", "628.32E-0:", ".", false, false, "", 0, 0},
    {"CharacterBeforeZeroInTheDigits", "62/.32E-02", ".", false, false, "", 0, 0},
    {"SevenExponentDigits", "628.32E-1000000", ".", false, false, "", 0, 0},
    {"Infinity", "+INF", ".", false, false, "", 0, 0},
    {"Phase", "32.1", ".", false, false, "", 0, 0},
    {"Empty", "", ".", false, false, "", 0, 0},
    {"MinusAlone", "-", ".", false, false, "", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseResultTest, testing::ValuesIn(kParseCases),
                         testing_support::CaseName<ParseCase>);

TEST(DecimalMark, IsWrittenAsGiven) {
    EXPECT_EQ(FormatResult(0.50012, ","), "500,12E-03");
    EXPECT_EQ(FormatResult(0.0, ","), "000,00E+00");
    EXPECT_EQ(FormatPhase(32.1, ","), "32,1");
    // A locale's mark may be longer than one byte (the Arabic decimal separator).
    EXPECT_EQ(FormatResult(41334, "\xD9\xAB"),
              "413\xD9\xAB"
              "34E+02");
    // However long a mark is, it is written whole.
    const std::string longMark(40, '~');
    EXPECT_EQ(FormatResult(-1591.549, longMark), "-159" + longMark + "15E+01");
    EXPECT_EQ(FormatPhase(-5.26, longMark), "-05" + longMark + "3");
    // Longer than any text built in place, and on a text with no mark to replace.
    const std::string longerMark(500, '~');
    EXPECT_EQ(FormatResult(-1591.549, longerMark), "-159" + longerMark + "15E+01");
    EXPECT_EQ(FormatPhase(-5.26, longerMark), "-05" + longerMark + "3");
    EXPECT_EQ(FormatResult(std::numeric_limits<double>::quiet_NaN(), longMark), "NaN");
    EXPECT_EQ(FormatPhase(-std::numeric_limits<double>::infinity(), longMark), "-INF");
}

TEST(FormatResultRandom, MatchesPatternAndReadsBackCorrectlyRounded) {
    static const std::regex kPattern(R"(^-?[0-9]{3}\.[0-9]{2}E[+-][0-9]{2,3}$)");
    std::mt19937_64 random(7);
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = FormatResult(value);
        ASSERT_TRUE(std::regex_match(text, kPattern)) << text;
        ASSERT_EQ(text, testing_support::ReferenceResult(value)) << std::hexfloat << value;
        // Read back, the text lies within half a unit of its last digit from the value.
        const double back = std::strtod(text.c_str(), nullptr);
        const double unit = std::pow(10.0, std::atoi(text.c_str() + text.find('E') + 1) - 2);
        ASSERT_LE(std::fabs(back - value), 0.5 * unit * (1 + 1e-9)) << text;
    }
}

// Where results lie, and around every kind of halfway point between two texts: the digits
// worked out in pairs of doubles must be the exact value's, ties to even included.
std::vector<double> NearHalfwayPoints(int decimals) {
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<int> powers(-26, 28);
    std::uniform_int_distribution<std::int64_t> digits(10000, 99999);
    std::uniform_real_distribution<double> anywhere(0.0, 1.0);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        const double scale = std::pow(10.0, powers(random) - decimals);
        const double halfway = (static_cast<double>(digits(random)) + 0.5) * scale;
        values.push_back(halfway);
        values.push_back(std::nextafter(halfway, 0.0));
        values.push_back(std::nextafter(halfway, INFINITY));
        values.push_back((static_cast<double>(digits(random)) + anywhere(random)) * scale);
    }
    // Exact ties of few bits, and ties at the carry into the next power of ten.
    for (double tie : {100.125, 100.375, 0.25, 0.75, 12345.5, 12344.5, 99999.5, 99998.5, 0.5, 1.5,
                       2.5, 1e22 + 0.5, 9.5, 99.95, 999.95}) {
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, INFINITY));
    }
    return values;
}

TEST(FormatResultNearHalfway, IsTheExactValuesRounding) {
    for (double value : NearHalfwayPoints(4)) {
        ASSERT_EQ(FormatResult(value), testing_support::ReferenceResult(value))
            << std::hexfloat << value;
        ASSERT_EQ(FormatResult(-value), testing_support::ReferenceResult(-value))
            << std::hexfloat << value;
    }
}

TEST(FormatPhaseNearHalfway, IsTheExactValuesRounding) {
    for (double value : NearHalfwayPoints(5)) {
        if (value >= 1e15) {
            continue;
        }
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%.1f", value);
        // At least two digits before the point.
        const std::string expected = std::strlen(fixed) < 4 ? "0" + std::string(fixed) : fixed;
        ASSERT_EQ(FormatPhase(value), expected) << std::hexfloat << value;
    }
}

TEST(FormatResultSingles, MatchesReferenceOnAStrideOfEverySinglePrecisionValue) {
    // A fixed stride through all 2^32 bit patterns; MORVANE_EXHAUSTIVE checks every one.
    std::string first;
    EXPECT_EQ(testing_support::CountFloatMismatches(0, std::uint64_t{1} << 32, 65521, &first), 0U)
        << first;
}

}  // namespace
}  // namespace morvane
