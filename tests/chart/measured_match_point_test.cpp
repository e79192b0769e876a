// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The point of a measured file that "Adattamento" designs for, and the line that names it:
// the point chosen, or before one is the file's point nearest to the form's f, or its first.
#include "chart/measured_match_point.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"

namespace morvane {
namespace {

// Measured at 5, 10 and 20 MHz.
MeasuredLoad Load() {
    MeasuredLoad load;
    load.impedance = Impedance::Z2;
    load.fileName = "/misure/antenna 20m.s1p";
    load.points = {{5.0, 50.0, 0.0}, {10.0, 100.0, 100.0}, {20.0, 100.0, -100.0}};
    return load;
}

struct PointCase {
    const char* name;
    const char* f;  // the form's f, as typed
    std::optional<std::size_t> chosen;
    std::size_t index;
    const char* line;
};

MORVANE_PRINTS_AS_NAME(PointCase)

class MeasuredMatchPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(MeasuredMatchPointTest, IsNamedWithItsFile) {
    const PointCase& c = GetParam();
    FormState form;
    form.Text5 = c.f;
    const MeasuredMatchPoint point = MatchPointOf(Load(), form, c.chosen);
    EXPECT_EQ(point.index, c.index);
    EXPECT_EQ(MeasuredPointLines(Load(), point, ","),
              (std::vector<std::string>{c.line,
                                        "Per progettare a un altro punto del file, sceglilo in "
                                        "«Modulo e fase» o nella «Carta di Smith», con il "
                                        "puntatore o con le frecce."}));
}

const PointCase kPoints[] = {
    {"Chosen", "12", 2, 2,
     "Misura: antenna 20m.s1p come Z2, punto 3 di 3, a 20,000 MHz, scelto sui grafici."},
    // An index the file no longer has counts as none chosen.
    {"ChosenBeyondTheFile", "12", 3, 1,
     "Misura: antenna 20m.s1p come Z2, punto 2 di 3, a 10,000 MHz: il più vicino a f = 12,000 "
     "MHz del calcolo."},
    {"ChosenFarBeyondTheFile", "12", 7, 1,
     "Misura: antenna 20m.s1p come Z2, punto 2 di 3, a 10,000 MHz: il più vicino a f = 12,000 "
     "MHz del calcolo."},
    {"NearestAbove", "16", std::nullopt, 2,
     "Misura: antenna 20m.s1p come Z2, punto 3 di 3, a 20,000 MHz: il più vicino a f = 16,000 "
     "MHz del calcolo."},
    {"HalfwayTakesTheLower", "7.5", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il più vicino a f = 7,5000 "
     "MHz del calcolo."},
    {"JustAboveZero", "0.05", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il più vicino a f = 50,000 "
     "kHz del calcolo."},
    // No f to go by: zero, below zero, not a number, none.
    {"ZeroHertz", "0", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il primo del file."},
    {"BelowZero", "-12", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il primo del file."},
    {"NotANumber", "abc", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il primo del file."},
    {"Empty", "", std::nullopt, 0,
     "Misura: antenna 20m.s1p come Z2, punto 1 di 3, a 5,0000 MHz: il primo del file."},
};

INSTANTIATE_TEST_SUITE_P(Points, MeasuredMatchPointTest, testing::ValuesIn(kPoints),
                         testing_support::CaseName<PointCase>);

}  // namespace
}  // namespace morvane
