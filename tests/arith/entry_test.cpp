// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/entry.h"

#include <gtest/gtest.h>

#include "case_name.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace morvane {
namespace {

struct VerdictCase {
    const char* name;
    std::string text;
    EntryVerdict verdict;
};

MORVANE_PRINTS_AS_NAME(VerdictCase)

class CheckEntryTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(CheckEntryTest, GivesVerdict) {
    EXPECT_EQ(CheckEntry(GetParam().text), GetParam().verdict) << '"' << GetParam().text << '"';
}

const VerdictCase kVerdictCases[] = {
    {"EmptyText", "", EntryVerdict::Empty},
    {"OneSpaceIsNotEmpty", " ", EntryVerdict::BadCharacters},
    {"PlusSign", "1E+5", EntryVerdict::BadCharacters},
    {"Comma", "1,5", EntryVerdict::BadCharacters},
    {"CharacterAfterNine", "1:5", EntryVerdict::BadCharacters},
    {"TrailingSpace", "10 ", EntryVerdict::BadCharacters},
    {"Tab", "\t1", EntryVerdict::BadCharacters},
    {"OtherLetter", "1x", EntryVerdict::BadCharacters},
    {"FullWidthDigit", "\xEF\xBC\x91", EntryVerdict::BadCharacters},
    {"SuperscriptTwo", "\xC2\xB2", EntryVerdict::BadCharacters},
    {"NulCharacter", std::string("1\0", 2), EntryVerdict::BadCharacters},
    {"AllPermittedCharacters", "0123456789.eE-", EntryVerdict::Accepted},
    {"NegativeDecimal", "-12.5", EntryVerdict::Accepted},
    {"DoubleExponent", "1e5e3", EntryVerdict::Accepted},
    {"TrailingMinus", "5-", EntryVerdict::Accepted},
    {"TwoMinusSigns", "--", EntryVerdict::Accepted},
    {"ThreePoints", "...", EntryVerdict::Accepted},
    {"ExponentLetterAlone", "e", EntryVerdict::Accepted},
};

INSTANTIATE_TEST_SUITE_P(Entries, CheckEntryTest, testing::ValuesIn(kVerdictCases),
                         testing_support::CaseName<VerdictCase>);

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

MORVANE_PRINTS_AS_NAME(ReadCase)

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsLeadingNumber) {
    const double read = ReadNumber(GetParam().text);
    EXPECT_EQ(read, GetParam().value) << '"' << GetParam().text << '"';
    EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value)) << '"' << GetParam().text << '"';
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

const ReadCase kReadCases[] = {
    {"PlainInteger", "6010", 6010},
    {"ExponentWithPoint", "60.1e2", 6010},
    {"PlainDecimal", "0.413", 0.413},
    {"NegativeCapitalExponent", "413E-3", 0.413},
    {"HintDecimal", "1.23", 1.23},
    {"HintSmallExponent", "1E-5", 0.00001},
    {"HintLargeExponent", "5E3", 5000},
    {"NegativeDecimal", "-12.5", -12.5},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"SecondPointEnds", "1.2.3", 1.2},
    {"SecondExponentEnds", "1e5e3", 100000},
    {"MinusAfterDigitsEnds", "5-3", 5},
    {"MinusAlone", "-", 0},
    {"PointAlone", ".", 0},
    {"ExponentLetterAlone", "e", 0},
    {"ExponentWithMinusAlone", "E-", 0},
    {"DoubleMinus", "--5", 0},
    {"ExponentMarkWithoutDigits", "1e", 1},
    {"ExponentMinusWithoutDigits", "1e-", 1},
    {"Zeros", "0000", 0},
    {"LeadingZeros", "007", 7},
    {"NegativeZero", "-0", -0.0},
    {"NegativeZeroDecimal", "-0.0", -0.0},
    {"NegativeLeadingPoint", "-.5", -0.5},
    {"BeyondDoubleRange", "1e999", kInfinity},
    {"BeyondDoubleRangeNegative", "-1e400", -kInfinity},
    {"BelowSmallestSubnormal", "1e-999", 0.0},
    {"BelowSmallestSubnormalNegative", "-1e-999", -0.0},
    {"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
    {"HugeExponentDigits", "1e99999999999999999999", kInfinity},
    {"ManyLeadingFractionZeros", "0.000000000000000000000000000000001e40", 1e7},
    {"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"SmallestSubnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
};

INSTANTIATE_TEST_SUITE_P(Entries, ReadNumberTest, testing::ValuesIn(kReadCases),
                         testing_support::CaseName<ReadCase>);

TEST(ReadNumberLongText, HundredsOfDigitsAreCorrectlyRounded) {
    // 0.1 followed by 400 threes: correctly rounded, this is the double nearest 0.1333...
    const std::string text = "0.1" + std::string(400, '3');
    EXPECT_EQ(ReadNumber(text), std::strtod(text.c_str(), nullptr));
    const std::string integer = std::string(300, '9');
    EXPECT_EQ(ReadNumber(integer), 1e300);
}

// An independent reading of the leading number: a regular expression for its grammar, then
// the C library's conversion (the test runs in the "C" locale).
double ReferenceReading(const std::string& text) {
    static const std::regex kLeadingNumber(R"(^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE]-?[0-9]+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, kLeadingNumber)) {
        return 0.0;
    }
    return std::strtod(match.str(0).c_str(), nullptr);
}

TEST(ReadNumberDifferential, AgreesWithIndependentReadingOnRandomTexts) {
    const std::string alphabet = "0123456789.eE-0123456789.eE-+, x";
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const auto length = random() % 14;
        for (std::uint64_t k = 0; k < length; ++k) {
            text += alphabet[random() % alphabet.size()];
        }
        const double expected = ReferenceReading(text);
        const double read = ReadNumber(text);
        ASSERT_EQ(read, expected) << '"' << text << '"';
        ASSERT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace morvane
