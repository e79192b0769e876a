// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The point of a measured file that "Adattamento" designs for before one is chosen, and the
// line that names it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "calc/form_fixture.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "chart/measured_match_point.h"

namespace morvane {
namespace {

using namespace testing_support;

// A load measured at 1, 2 and 4 MHz.
MeasuredLoad Measured(Impedance impedance) {
    MeasuredLoad load;
    load.impedance = impedance;
    load.fileName = "carico.s1p";
    load.points = {{1.0, 100.0, 0.0}, {2.0, 1000.0, 0.0}, {4.0, 250.0, 0.0}};
    return load;
}

// Calcola with the form's f as typed: coils at that f, or reactances typed directly beside it.
FormState CalculatedAt(const char* f, EntryMode mode) {
    FormState form;
    form.entryMode = mode;
    Type(form, {{EntryBox::Text5, f},
                {EntryBox::Text1, "10"},
                {EntryBox::Text2, "1"},
                {EntryBox::Text3, "20"},
                {EntryBox::Text4, "2"},
                {EntryBox::Text8, "5"},
                {EntryBox::Text9, "7"}});
    return Calculated(form);
}

struct DefaultCase {
    const char* name;
    const char* f;
    EntryMode mode;
    std::size_t point;
};
MORVANE_PRINTS_AS_NAME(DefaultCase)

class DefaultMatchPointTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultMatchPointTest, IsTheFilesPointNearestTheCalculatedF) {
    const DefaultCase& c = GetParam();
    EXPECT_EQ(DefaultMatchPoint(Measured(Impedance::Z1), CalculatedAt(c.f, c.mode)), c.point);
}

const DefaultCase kDefaults[] = {
    {"AtAPoint", "2", EntryMode::ComponentValues, 1},
    {"JustBelowTheMiddle", "2.9", EntryMode::ComponentValues, 1},
    {"MidwayTakesTheLower", "3", EntryMode::ComponentValues, 1},
    {"JustAboveTheMiddle", "3.1", EntryMode::ComponentValues, 2},
    {"FirstMidwayTakesTheFirst", "1.5", EntryMode::ComponentValues, 0},
    {"BelowTheFirst", "0.01", EntryMode::ComponentValues, 0},
    {"AboveTheLast", "100", EntryMode::ComponentValues, 2},
    {"TypedReactancesBesideAnF", "3.5", EntryMode::DirectReactances, 2},
    {"TypedReactancesWithoutF", "", EntryMode::DirectReactances, 0},
    {"TypedReactancesBesideAMalformedF", "4x", EntryMode::DirectReactances, 0},
};

INSTANTIATE_TEST_SUITE_P(Forms, DefaultMatchPointTest, testing::ValuesIn(kDefaults),
                         CaseName<DefaultCase>);

TEST(DefaultMatchPointTest, OfAOnePointFileIsThatPoint) {
    MeasuredLoad load = Measured(Impedance::Z2);
    load.points.resize(1);
    EXPECT_EQ(DefaultMatchPoint(load, CalculatedAt("3", EntryMode::ComponentValues)), 0u);
}

TEST(MeasuredPointTextTest, NamesTheImpedanceTheFileThePointAndItsFrequency) {
    EXPECT_EQ(MeasuredPointText(Measured(Impedance::Z1), 1, true, "."),
              "Z1 misurata: punto 2 di 3 del file «carico.s1p», a 2.0000 MHz");
    MeasuredLoad load = Measured(Impedance::Z2);
    load.points[0].frequency = 0.15;
    EXPECT_EQ(MeasuredPointText(load, 0, false, ","),
              "Z2 misurata: punto 1 di 3 del file «carico.s1p», a 150,00 kHz\n"
              "Per adattare un altro punto, sceglilo sul grafico o sulla carta di Smith.");
}

}  // namespace
}  // namespace morvane
