// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/engineering_notation.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace morvane {
namespace {

struct EngineeringCase {
    const char* name;
    const char* result;
    const char* mark;
    const char* expected;
};

MORVANE_PRINTS_AS_NAME(EngineeringCase)

class EngineeringNotationTest : public testing::TestWithParam<EngineeringCase> {};

TEST_P(EngineeringNotationTest, ReadsTheResultWithAnSiPrefix) {
    const EngineeringCase& c = GetParam();
    EXPECT_EQ(EngineeringNotation(c.result, c.mark, "\u03A9"), c.expected);
}

const EngineeringCase kCases[] = {
    {"OneDigitBeforeTheMark", "628.32E-02", ".", "6.2832 \u03A9"},
    {"Kilo", "413.34E+02", ".", "41.334 k\u03A9"},
    {"Milli", "500.12E-03", ".", "500.12 m\u03A9"},
    {"NegativeKilo", "-159.15E+01", ".", "-1.5915 k\u03A9"},
    {"ExactlyOneKilo", "100.00E+01", ".", "1.0000 k\u03A9"},
    {"JustBelowKilo", "999.99E+00", ".", "999.99 \u03A9"},
    {"Zero", "000.00E+00", ".", "0 \u03A9"},
    {"Micro", "470.00E-08", ".", "4.7000 \u00B5\u03A9"},
    {"NegativeMilli", "-500.12E-03", ".", "-500.12 m\u03A9"},
    {"LowestPrefix", "100.00E-26", ".", "1.0000 y\u03A9"},
    {"BelowTheLowestPrefix", "999.99E-27", ".", "999.99E-27 \u03A9"},
    {"TinyBeyondThePrefixes", "494.07E-326", ".", "494.07E-326 \u03A9"},
    {"HighestPrefix", "999.99E+24", ".", "999.99 Y\u03A9"},
    {"AboveTheHighestPrefix", "100.00E+25", ".", "100.00E+25 \u03A9"},
    {"HugeBeyondThePrefixes", "-179.77E+306", ".", "-179.77E+306 \u03A9"},
    {"DecimalComma", "628,32E-02", ",", "6,2832 \u03A9"},
    {"DecimalCommaKilo", "413,34E+02", ",", "41,334 k\u03A9"},
    {"NotAResult", "+INF", ".", "+INF \u03A9"},
};

INSTANTIATE_TEST_SUITE_P(Results, EngineeringNotationTest, testing::ValuesIn(kCases),
                         testing_support::CaseName<EngineeringCase>);

}  // namespace
}  // namespace morvane
