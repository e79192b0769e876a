// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The complex quotient every conversion of network parameters goes through: exact where the
// parts allow it, no overflow in between, and no division by zero for any divisor.
#include "calc/network_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "case_name.h"

namespace morvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct QuotientCase {
    const char* name;
    Complex a;
    Complex b;
    Complex quotient;
};

MORVANE_PRINTS_AS_NAME(QuotientCase)

class DivideTest : public testing::TestWithParam<QuotientCase> {};

// Compared part by part, NaN as NaN.
TEST_P(DivideTest, GivesTheQuotient) {
    const QuotientCase& row = GetParam();
    const Complex q = Divide(row.a, row.b);
    for (const auto& [got, expected] :
         {std::pair{q.re, row.quotient.re}, {q.im, row.quotient.im}}) {
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else {
            EXPECT_EQ(got, expected);
        }
    }
}

const QuotientCase kQuotients[] = {
    {"ByARealDivisor", {3, -6}, {3, 0}, {1, -2}},
    {"ByAnImaginaryDivisor", {3, -6}, {0, 3}, {-2, -1}},
    // A negative conductance or susceptance alone (Y = -0.02, Y = -j0.02) divides like any other.
    {"ByANegativeRealDivisor", {3, -6}, {-3, 0}, {-1, 2}},
    {"ByANegativeImaginaryDivisor", {3, -6}, {0, -3}, {2, 1}},
    // (1 + j) / (1 - j) = j
    {"AQuarterTurn", {1, 1}, {1, -1}, {0, 1}},
    // The squares of these parts overflow; the quotient does not.
    {"PartsWhoseSquaresOverflow", {1e300, 1e300}, {1e300, 1e300}, {1, 0}},
    {"PartsWhoseSquaresUnderflow", {1e-300, 0}, {0, 1e-300}, {0, -1}},
    {"ByZero", {1, 0}, {0, 0}, {kInfinity, kInfinity}},
    {"ZeroByZero", {0, 0}, {0, 0}, {kInfinity, kInfinity}},
    // An undefined part beside a zero one is never divided by the zero one.
    {"ByAnUndefinedRealPartAndNoImaginaryPart", {1, 0}, {kNaN, 0}, {kNaN, kNaN}},
    {"ByAnUndefinedImaginaryPartAndNoRealPart", {1, 0}, {0, kNaN}, {kNaN, kNaN}},
    {"ByAnInfiniteDivisor", {1, 1}, {kInfinity, 0}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Quotients, DivideTest, testing::ValuesIn(kQuotients),
                         testing_support::CaseName<QuotientCase>);

}  // namespace
}  // namespace morvane
