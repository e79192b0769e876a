// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Touchstone file of S11 is written from: its head, the reflection of the chosen
// connection, and each point's line in the shortest texts.
#include "calc/touchstone_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"

namespace morvane {
namespace {

TEST(TouchstoneHead, CommentsEachLineInAsciiThenTheOptionLine) {
    EXPECT_EQ(TouchstoneHead("Morvane: Z1 e Z2 in serie\nZ1=misura gi\xC3\xA0.s1p\tR2=0", 50),
              "! Morvane: Z1 e Z2 in serie\n! Z1=misura gi??.s1p?R2=0\n# MHZ S RI R 50\n");
    EXPECT_EQ(TouchstoneHead("x", 0.5), "! x\n# MHZ S RI R 0.5\n");
    EXPECT_EQ(TouchstoneHead("x", 1e-300), "! x\n# MHZ S RI R 1e-300\n");
    // Printable ASCII ends at the tilde.
    EXPECT_EQ(TouchstoneHead("a~\x7F", 50), "! a~?\n# MHZ S RI R 50\n");
}

struct ReflectionCase {
    const char* name;
    CombinationResult values;
    Connection connection;
    double z0;
    std::optional<Complex> s11;
};

MORVANE_PRINTS_AS_NAME(ReflectionCase)

class ReflectionTest : public testing::TestWithParam<ReflectionCase> {};

TEST_P(ReflectionTest, IsThatOfTheChosenConnection) {
    const ReflectionCase& row = GetParam();
    EXPECT_EQ(ReflectionOf(row.values, row.connection, row.z0), row.s11);
}

// Parallel 50 + j0, series 0 + j75: each row tells which one was taken.
constexpr CombinationResult kValues{50, 0, 50, 0, 0, 75.0F, 75, 90};

const ReflectionCase kReflections[] = {
    {"ParallelMatched", kValues, Connection::Parallel, 50, Complex{0, 0}},
    // (50 - 75) / (50 + 75)
    {"ParallelAgainstSeventyFive", kValues, Connection::Parallel, 75, Complex{-0.2, 0}},
    // (j75 - 75) / (j75 + 75) = j
    {"SeriesAQuarterTurn", kValues, Connection::Series, 75, Complex{0, 1}},
    {"ShortCircuit", {}, Connection::Series, 50, Complex{-1, 0}},
    // Z = -z0: the reflection is infinite.
    {"NegativeResistanceOfZ0",
     {-50, 0, 50, 180, 0, 0, 0, 0},
     Connection::Parallel,
     50,
     std::nullopt},
    // Z = -z0 + j1E-310: the imaginary part of the reflection leaves the doubles alone.
    {"NegativeResistanceOfZ0BesideATinyReactance",
     {-50, 1e-310, 50, 90, 0, 0, 0, 0},
     Connection::Parallel,
     50,
     std::nullopt},
    // Parts near the largest double: the quotient's divisor leaves the doubles, and its real
    // part with it, while its imaginary part stays 0.
    {"PartsNearTheLargestDouble",
     {1e308, 1e308, 0, 45, 0, 0, 0, 0},
     Connection::Parallel,
     50,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Reflections, ReflectionTest, testing::ValuesIn(kReflections),
                         testing_support::CaseName<ReflectionCase>);

TEST(TouchstonePoint, WritesTheShortestTextsThatReadBack) {
    std::string out;
    AppendTouchstonePoint(out, 1.5, {0.1, -1.0 / 3});
    AppendTouchstonePoint(out, 1e20, {-0.0, 1e-5});
    AppendTouchstonePoint(out, 123456789012, {0.5, 0});
    EXPECT_EQ(out,
              "1.5 0.1 -0.3333333333333333\n"
              "1e+20 -0 1e-05\n"
              "123456789012 0.5 0\n");
}

TEST(TouchstonePoint, WritesTheFrequencyAsItsBoxHoldsItPlain) {
    std::string out;
    AppendTouchstonePoint(out, std::string_view("75350"), {0.1, -1.0 / 3});
    AppendTouchstonePoint(out, std::string_view("5e05"), {-0.0, 1e-5});
    AppendTouchstonePoint(out, std::string_view("2.5e-07"), {0.5, 0});
    EXPECT_EQ(out,
              "75350 0.1 -0.3333333333333333\n"
              "500000 -0 1e-05\n"
              "0.00000025 0.5 0\n");
}

}  // namespace
}  // namespace morvane
