// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Carta di Smith" as data: the grid and where its labels go, the calculated impedances and
// their labels, placed apart, paths with gaps, impedances outside the chart, readouts.
#include "chart/smith_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "case_name.h"
#include "chart/chart_forms.h"

namespace morvane {
namespace {

using namespace testing_support;

SmithInput Input(const FormState* form, const FrequencyResponse* response = nullptr,
                 double fontSize = 0.045) {
    SmithInput input;
    input.calculated = form;
    if (form != nullptr) {
        input.numbers = NumbersOf(*form);
    }
    input.response = response;
    input.fontSize = fontSize;
    input.markRadius = fontSize * 4 / 11;
    return input;
}

std::vector<std::string> Texts(const std::vector<TextLabel>& labels) {
    std::vector<std::string> texts;
    for (const TextLabel& label : labels) {
        texts.push_back(label.text);
    }
    return texts;
}

// Every label of the view: the grid's, Z0's and the impedances'.
std::vector<TextLabel> AllLabels(const SmithView& view) {
    std::vector<TextLabel> labels = view.gridLabels;
    labels.push_back(view.reference);
    for (const SmithMark& mark : view.marks) {
        labels.push_back(mark.label);
    }
    return labels;
}

void ExpectApartAndInside(const SmithView& view) {
    const std::vector<TextLabel> labels = AllLabels(view);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Box box = labels[i].Bounds();
        EXPECT_GE(box.left, -1.0) << labels[i].text;
        EXPECT_LE(box.right, 1.0) << labels[i].text;
        EXPECT_GE(box.bottom, -1.0) << labels[i].text;
        EXPECT_LE(box.top, 1.0) << labels[i].text;
        for (std::size_t k = i + 1; k < labels.size(); ++k) {
            EXPECT_FALSE(Overlap(box, labels[k].Bounds()))
                << labels[i].text << " on " << labels[k].text;
        }
    }
}

TEST(SmithViewTest, TheGridHasItsCirclesArcsAndLabels) {
    const FormState form = TwoCoils(",");
    const SmithView view = DescribeSmithView(Input(&form));
    const double r = view.radius;
    EXPECT_GT(r, 0.75);
    EXPECT_LT(r, 0.95);
    ASSERT_EQ(view.arcs.size(), 16u);
    // The rim, then constant resistance 0.2: centre 1/6 of the way, radius 5/6.
    EXPECT_EQ(view.arcs[0].radius, r);
    EXPECT_EQ(view.arcs[0].spanDegrees, 360);
    EXPECT_DOUBLE_EQ(view.arcs[1].centre.x, r / 6);
    EXPECT_DOUBLE_EQ(view.arcs[1].radius, r * 5 / 6);
    // Constant reactance +1 and -1: a quarter of a circle about (1, +-1) from the open
    // circuit to the top and bottom of the rim.
    const GridArc& plusOne = view.arcs[10];
    EXPECT_DOUBLE_EQ(plusOne.centre.x, r);
    EXPECT_DOUBLE_EQ(plusOne.centre.y, r);
    EXPECT_DOUBLE_EQ(plusOne.radius, r);
    EXPECT_EQ(plusOne.startDegrees, -90);
    EXPECT_NEAR(plusOne.spanDegrees, -90, 1E-9);
    EXPECT_DOUBLE_EQ(view.arcs[11].centre.y, -r);
    EXPECT_EQ(view.arcs[11].startDegrees, 90);
    EXPECT_NEAR(view.arcs[11].spanDegrees, 90, 1E-9);
    // Reactances 0.2 and 5 meet the rim at 157.38 and 22.62 degrees: arcs of 22.62 and
    // 157.38 degrees, as 0.5 and 2 give 53.13 and 126.87.
    EXPECT_NEAR(view.arcs[6].spanDegrees, -22.62, 0.005);
    EXPECT_NEAR(view.arcs[8].spanDegrees, -53.13, 0.005);
    EXPECT_NEAR(view.arcs[12].spanDegrees, -126.87, 0.005);
    EXPECT_NEAR(view.arcs[14].spanDegrees, -157.38, 0.005);
    EXPECT_NEAR(view.arcs[14].centre.y, r / 5, 1E-12);
    EXPECT_NEAR(view.arcs[15].centre.y, -r / 5, 1E-12);
    EXPECT_EQ(view.axisFrom, (Place{-r, 0}));
    EXPECT_EQ(view.axisTo, (Place{r, 0}));
    EXPECT_EQ(Texts(view.gridLabels),
              (std::vector<std::string>{"0", "0,2", "0,5", "1", "2", "5", "\u221E", "+j0,2",
                                        "\u2212j0,2", "+j0,5", "\u2212j0,5", "+j1", "\u2212j1",
                                        "+j2", "\u2212j2", "+j5", "\u2212j5"}));
    EXPECT_EQ(view.reference.text, "Z0 = 50 \u03A9");
    // Top left, touching the corner.
    EXPECT_DOUBLE_EQ(view.reference.Bounds().left, -1);
    EXPECT_DOUBLE_EQ(view.reference.Bounds().top, 1);
}

TEST(SmithViewTest, TheCalculatedImpedancesAreLabelledAndDescribed) {
    const FormState form = TwoCoils(".");
    const SmithView view = DescribeSmithView(Input(&form));
    ASSERT_EQ(view.marks.size(), 4u);
    const char* names[] = {"Z1", "Z2", "Zp", "Zs"};
    const Trace traces[] = {Trace::Z1, Trace::Z2, Trace::Parallel, Trace::Series};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(view.marks[i].name, names[i]);
        EXPECT_EQ(view.marks[i].label.text, names[i]);
        EXPECT_EQ(view.marks[i].trace, traces[i]);
        EXPECT_FALSE(view.marks[i].onEdge);
    }
    // Z1 / Z0 = 0.2 + j0.12566: its reflection is -0.64859 + j0.17264.
    EXPECT_NEAR(view.marks[0].at.x, -0.64859 * view.radius, 1E-5);
    EXPECT_NEAR(view.marks[0].at.y, 0.17264 * view.radius, 1E-5);
    // Zs = 30 + j18.849556 ohm as Calcola computed it (the series reactance in single
    // precision), not the 18.850 shown: its reflection is -0.1842543 + j0.2790334.
    EXPECT_NEAR(view.marks[3].at.x, -0.1842543156357149 * view.radius, 1E-9);
    EXPECT_NEAR(view.marks[3].at.y, 0.2790333500548423 * view.radius, 1E-9);
    EXPECT_EQ(view.marks[0].value, "Z1 = 10.000 \u03A9 + j6.2832 \u03A9");
    EXPECT_EQ(view.marks[0].readout,
              "Z1 = 10.000 \u03A9 + j6.2832 \u03A9: |\u0393| = 0.6712, \u2220\u0393 = 165.1\u00B0, "
              "ROS = 5.08, perdita di ritorno = 3.46 dB");
    EXPECT_EQ(view.description,
              "Z0 = 50 \u03A9. Z1 = 10.000 \u03A9 + j6.2832 \u03A9; Z2 = 20.000 \u03A9 + j12.566 "
              "\u03A9; Zp = 6.6667 \u03A9 + j4.1888 \u03A9; Zs = 30.000 \u03A9 + j18.850 \u03A9.");
    EXPECT_TRUE(view.notes.empty());
    EXPECT_TRUE(view.paths.empty());
    ExpectApartAndInside(view);
}

// Z2 = -j250 ohm lies on the rim where the arc of -j5 meets it, under its label; Z1 = 0
// where "0" is written. Their names go elsewhere, at every size of text.
TEST(SmithViewTest, LabelsNeverOverlapEachOtherOrTheGrids) {
    const FormState crowded = Direct("0", "0", "0", "-250");
    const FormState coils = TwoCoils(".");
    const FormState same = Direct("50", "0", "50", "0");  // Z1 = Z2 and Zs on the centre row
    // All four at the open circuit, beside "∞", or at the short circuit, on "0": the names
    // go further out where the places next to the marks are all taken.
    const FormState open = Direct("1E6", "0", "1E6", "0");
    const FormState shorts = Direct("0", "0", "0", "0");
    const FormState open2 = Direct("1E6", "1E5", "1E6", "-1E5");
    // All four on the rim at the top, at the bottom, and at the top left beside "Z0 = 50 Ω".
    const FormState top = Direct("0", "50", "0", "50");
    const FormState bottom = Direct("0", "-50", "0", "-50");
    const FormState topLeft = Direct("0", "20.7", "0", "20.7");
    for (const FormState* form :
         {&crowded, &coils, &same, &open, &shorts, &open2, &top, &bottom, &topLeft}) {
        for (double fontSize : {0.03, 0.045, 0.06, 0.08}) {
            SCOPED_TRACE(fontSize);
            ExpectApartAndInside(DescribeSmithView(Input(form, nullptr, fontSize)));
        }
    }
    const SmithView view = DescribeSmithView(Input(&crowded));
    EXPECT_EQ(view.marks[1].value, "Z2 = 0 \u03A9 \u2212 j250.00 \u03A9");
    // Z2 on the rim at -22.62 degrees.
    EXPECT_NEAR(std::atan2(view.marks[1].at.y, view.marks[1].at.x) * 180 / M_PI, -22.62, 0.005);
    EXPECT_NEAR(std::hypot(view.marks[1].at.x, view.marks[1].at.y), view.radius, 1E-12);
}

// A negative resistance lies outside the chart: drawn on the rim in its direction, with a
// note. R2 = -20 ohm, X2 = 10 ohm beside R1 = 50 ohm gives Zp = -25 + j25 ohm.
TEST(SmithViewTest, AnImpedanceOutsideTheChartIsDrawnOnItsRimWithANote) {
    const FormState form = Direct("50", "0", "-20", "10");
    ASSERT_EQ(form.Label14, "-250.00E-01");
    const SmithView view = DescribeSmithView(Input(&form));
    ASSERT_EQ(view.marks.size(), 4u);
    for (std::size_t i : {1u, 2u}) {
        const SmithMark& mark = view.marks[i];
        EXPECT_TRUE(mark.onEdge) << mark.name;
        EXPECT_NEAR(std::hypot(mark.at.x, mark.at.y), view.radius, 1E-12) << mark.name;
    }
    EXPECT_FALSE(view.marks[0].onEdge);
    EXPECT_FALSE(view.marks[3].onEdge);
    // Zp / Z0 = -0.5 + j0.5: Γ = (-1.5 + j0.5) / (0.5 + j0.5) = -1 + j2, drawn at its direction.
    EXPECT_NEAR(view.marks[2].at.x, -view.radius / std::sqrt(5.0), 1E-5);
    EXPECT_NEAR(view.marks[2].at.y, 2 * view.radius / std::sqrt(5.0), 1E-5);
    EXPECT_EQ(view.notes,
              (std::vector<std::string>{
                  "Z2 ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta.",
                  "Zp ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta."}));
    EXPECT_EQ(view.marks[2].readout,
              "Zp = \u221225.000 \u03A9 + j25.000 \u03A9: |\u0393| = 2.2361, \u2220\u0393 = "
              "116.6\u00B0, ROS non definito, perdita di ritorno = \u22126.99 dB");
    EXPECT_EQ(view.description,
              "Z0 = 50 \u03A9. Z1 = 50.000 \u03A9 + j0 \u03A9; Z2 = \u221220.000 \u03A9 + "
              "j10.000 \u03A9; Zp = \u221225.000 \u03A9 + j25.000 \u03A9; Zs = 30.000 \u03A9 + "
              "j10.000 \u03A9. Z2 ha resistenza negativa (|\u0393| > 1): è segnata sul bordo "
              "della carta. Zp ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della "
              "carta.");
    ExpectApartAndInside(view);
}

// Just outside the chart, and where Γ is no number: on the rim as well.
struct RimCase {
    const char* name;
    const char* r2;
    const char* x2;
    double degrees;  // where Z2 stands on the rim, seen from the centre
};
MORVANE_PRINTS_AS_NAME(RimCase)

class OnTheRim : public testing::TestWithParam<RimCase> {};

TEST_P(OnTheRim, Z2IsMarkedOnTheRim) {
    const RimCase& row = GetParam();
    const FormState form = Direct("10", "0", row.r2, row.x2);
    const SmithView view = DescribeSmithView(Input(&form));
    ASSERT_EQ(view.marks.size(), 4u);
    const SmithMark& z2 = view.marks[1];
    EXPECT_TRUE(z2.onEdge);
    EXPECT_NEAR(std::hypot(z2.at.x, z2.at.y), view.radius, 1E-12);
    EXPECT_NEAR(std::atan2(z2.at.y, z2.at.x) * 180 / M_PI, row.degrees, 0.005);
}

const RimCase kRims[] = {
    // Z2 / Z0 = -0.02 + j: |Γ| = 1.0202, at 1.0202 of the radius were it not held on the rim.
    {"AHairOutside", "-1", "50", 89.99},
    // Z2 / Z0 = -1 + j2E-312: Γ = 1 + j1E312 beyond the doubles, worked out as NaN + j∞:
    // drawn at the open circuit.
    {"NoNumber", "-50", "1E-310", 0.0},
};

INSTANTIATE_TEST_SUITE_P(Outside, OnTheRim, testing::ValuesIn(kRims), CaseName<RimCase>);

// Where the four places at a dot's corners are taken, a name goes level with it, right then
// left, or straight above then below, its near edge a quarter of the text's size clear of
// the dot's circle.
enum class Side { Right, Left, Above, Below };

struct BesideCase {
    const char* name;
    const char* r1;
    const char* x1;
    const char* r2;
    const char* x2;
    double fontSize;
    std::size_t mark;  // Z1, Z2, Zp, Zs
    Side side;
};
MORVANE_PRINTS_AS_NAME(BesideCase)

class NameBeside : public testing::TestWithParam<BesideCase> {};

TEST_P(NameBeside, TheCornersTakenItGoesToASide) {
    const BesideCase& row = GetParam();
    const FormState form = Direct(row.r1, row.x1, row.r2, row.x2);
    const SmithView view = DescribeSmithView(Input(&form, nullptr, row.fontSize));
    const SmithMark& mark = view.marks.at(row.mark);
    const Box box = mark.label.Bounds();
    const double clear = row.fontSize * 4 / 11 + row.fontSize / 4;
    switch (row.side) {
        case Side::Right:
            EXPECT_NEAR(mark.label.centre.y, mark.at.y, 1E-12);
            EXPECT_NEAR(box.left - mark.at.x, clear, 1E-12);
            break;
        case Side::Left:
            EXPECT_NEAR(mark.label.centre.y, mark.at.y, 1E-12);
            EXPECT_NEAR(mark.at.x - box.right, clear, 1E-12);
            break;
        case Side::Above:
            EXPECT_NEAR(mark.label.centre.x, mark.at.x, 1E-12);
            EXPECT_NEAR(box.bottom - mark.at.y, clear, 1E-12);
            break;
        case Side::Below:
            EXPECT_NEAR(mark.label.centre.x, mark.at.x, 1E-12);
            EXPECT_NEAR(mark.at.y - box.top, clear, 1E-12);
            break;
    }
    ExpectApartAndInside(view);
}

const BesideCase kBeside[] = {
    {"ZpRight", "0", "200", "0", "-20", 0.06, 2, Side::Right},
    {"ZpLeft", "0", "20", "10", "10", 0.08, 2, Side::Left},
    {"ZsAbove", "0", "1", "10", "0", 0.03, 3, Side::Above},
    {"ZpBelow", "50", "0", "100", "30", 0.06, 2, Side::Below},
};

INSTANTIATE_TEST_SUITE_P(Crowded, NameBeside, testing::ValuesIn(kBeside), CaseName<BesideCase>);

TEST(SmithViewTest, PathsFollowTheSweepWithGapsWhereAPointIsOutsideOrStopped) {
    const FormState coils = TwoCoils(".");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    const SmithView view = DescribeSmithView(Input(&coils, &response));
    ASSERT_EQ(view.paths.size(), 2u);
    EXPECT_EQ(view.paths[0].trace, Trace::Parallel);
    EXPECT_EQ(view.paths[1].trace, Trace::Series);
    for (const SmithPath& path : view.paths) {
        ASSERT_EQ(path.runs.size(), 1u);
        EXPECT_EQ(path.runs[0].points.size(), 1001u);
    }
    // At 1 MHz the paths pass through Zp and Zs.
    EXPECT_EQ(SmithPathPointAt(view.paths[0], 500), view.marks[2].at);
    EXPECT_EQ(SmithPathPointAt(view.paths[1], 500), view.marks[3].at);

    // R2 = -40 ohm: the series is -30 ohm and more, outside at every point; the parallel
    // comes back inside where L2's reactance outgrows R2.
    FormState negative = coils;
    Type(negative, {{EntryBox::Text3, "-40"}});
    negative = Calculated(negative);
    const FrequencyResponse outside = SweepFrequency(negative, Sweep{0.1, 10, 1001, true});
    const SmithView drawn = DescribeSmithView(Input(&negative, &outside));
    EXPECT_TRUE(drawn.paths[1].runs.empty());
    EXPECT_FALSE(drawn.paths[0].runs.empty());
    EXPECT_EQ(drawn.notes.back(),
              "Dove la resistenza della serie è negativa (|\u0393| > 1) il suo percorso esce "
              "dalla carta e non è disegnato.");

    // R2 = -5 ohm: the parallel is -10 ohm at low frequencies, the series 5 ohm and more.
    FormState parallel = coils;
    Type(parallel, {{EntryBox::Text3, "-5"}});
    parallel = Calculated(parallel);
    const FrequencyResponse negativeParallel = SweepFrequency(parallel, Sweep{0.1, 10, 1001, true});
    const SmithView withGap = DescribeSmithView(Input(&parallel, &negativeParallel));
    EXPECT_EQ(withGap.notes.back(),
              "Dove la resistenza del parallelo è negativa (|\u0393| > 1) il suo percorso esce "
              "dalla carta e non è disegnato.");
    EXPECT_EQ(withGap.paths[1].runs.size(), 1u);
}

TEST(SmithViewTest, ReflectionsAgainstZ0) {
    const std::pair<std::complex<double>, const char*> rows[] = {
        {{50, 0},
         "|\u0393| = 0,0000, \u2220\u0393 = 0,0\u00B0, ROS = 1,00, perdita di ritorno = "
         "\u221E dB"},
        {{100, 0},
         "|\u0393| = 0,3333, \u2220\u0393 = 0,0\u00B0, ROS = 2,00, perdita di ritorno "
         "= 9,54 dB"},
        {{0, 50},
         "|\u0393| = 1,0000, \u2220\u0393 = 90,0\u00B0, ROS = \u221E, perdita di "
         "ritorno = 0,00 dB"},
        {{0, 0},
         "|\u0393| = 1,0000, \u2220\u0393 = 180,0\u00B0, ROS = \u221E, perdita di "
         "ritorno = 0,00 dB"},
        {{-25, 0},
         "|\u0393| = 3,0000, \u2220\u0393 = 180,0\u00B0, ROS non definito, perdita di "
         "ritorno = \u22129,54 dB"},
        {{-50, 0}, "|\u0393| = \u221E, ROS non definito"},
        // R / Z0 = 0.1: |Γ| = 45 / 55, ROS = 10, perdita di ritorno = 20 log10(55 / 45).
        {{5, 0},
         "|\u0393| = 0,8182, \u2220\u0393 = 180,0\u00B0, ROS = 10,0, perdita di ritorno = "
         "1,74 dB"},
        {{50, 1E9},
         "|\u0393| = 1,0000, \u2220\u0393 = 0,0\u00B0, ROS = 4,00E+14, perdita di "
         "ritorno = 0,00 dB"},
    };
    for (const auto& [impedance, text] : rows) {
        EXPECT_EQ(ReflectionText(impedance, 50, ","), text) << impedance;
    }
}

TEST(SmithViewTest, ReadsOutBothConnectionsAtASweepPoint) {
    const FormState coils = TwoCoils(".");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    EXPECT_EQ(SmithReadout(response, 500, 50, "."),
              "f = 1.0000 MHz. Zp = 6.6667 \u03A9 + j4.1888 \u03A9: |\u0393| = 0.7662, "
              "\u2220\u0393 = 170.3\u00B0, ROS = 7.55, perdita di ritorno = 2.31 dB. Zs = 30.000 "
              "\u03A9 + j18.850 \u03A9: |\u0393| = 0.3344, \u2220\u0393 = 123.4\u00B0, ROS = "
              "2.00, perdita di ritorno = 9.52 dB.");
}

TEST(SmithViewTest, WhatLiesUnderThePointer) {
    const FormState coils = TwoCoils(".");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    const SmithView view = DescribeSmithView(Input(&coils, &response));
    // On Zp, which its path passes too: the impedance comes first.
    const SmithHit onZp = SmithHitAt(view, view.marks[2].at, 0.02);
    EXPECT_EQ(onZp.mark, 2u);
    EXPECT_FALSE(onZp.sweepPoint.has_value());
    const Place last = *SmithPathPointAt(view.paths[1], 1000);
    const SmithHit onPath = SmithHitAt(view, {last.x + 0.005, last.y}, 0.02);
    EXPECT_FALSE(onPath.mark.has_value());
    EXPECT_EQ(onPath.sweepPoint, 1000u);
    // The nearest point of all within reach: the first of the sweep, at its very place.
    EXPECT_EQ(SmithHitAt(view, *SmithPathPointAt(view.paths[0], 0), 0.02).sweepPoint, 0u);
    const SmithHit nothing = SmithHitAt(view, {0.99, -0.99}, 0.02);
    EXPECT_FALSE(nothing.mark.has_value());
    EXPECT_FALSE(nothing.sweepPoint.has_value());
}

TEST(SmithViewTest, BeforeAnyCalculationOnlyTheGrid) {
    const SmithView view = DescribeSmithView(Input(nullptr));
    EXPECT_EQ(view.arcs.size(), 16u);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_TRUE(view.paths.empty());
    EXPECT_EQ(view.description, "");
    EXPECT_EQ(view.gridLabels[1].text, "0.2");
}

// Z2 measured beside the coil of Z1: -10 ohm at 3 MHz lies outside the chart, and Calcola
// stops at 5 MHz on a resistance beyond the doubles; each is a gap in the measured path.
class MeasuredSmith : public testing::Test {
  protected:
    FrequencyResponse response_ = MeasuredCoils(
        ",", Impedance::Z2,
        {{1, 30, -40}, {2, 50, 0}, {3, -10, 40}, {4, 25, 25}, {5, HUGE_VAL, 0}, {6, 100, 50}});
    FormState calculated_ = TwoCoils(",");

    SmithView At(std::size_t point) {
        SmithInput input = Input(&calculated_, &response_);
        input.measuredPoint = point;
        return DescribeSmithView(input);
    }
};

TEST_F(MeasuredSmith, ThePathOfTheFileHasAGapWhereAPointIsOutsideOrUnreadable) {
    const SmithView view = At(0);
    ASSERT_EQ(view.paths.size(), 3u);
    EXPECT_EQ(view.paths[0].name, "Zp");
    EXPECT_EQ(view.paths[1].name, "Zs");
    const SmithPath& measured = view.paths[2];
    EXPECT_EQ(measured.name, "Z2 misurata");
    EXPECT_EQ(measured.trace, Trace::Z2);
    ASSERT_EQ(measured.runs.size(), 3u);
    EXPECT_EQ(measured.runs[0].first, 0u);
    EXPECT_EQ(measured.runs[0].points.size(), 2u);
    EXPECT_EQ(measured.runs[1].first, 3u);
    EXPECT_EQ(measured.runs[1].points.size(), 1u);
    EXPECT_EQ(measured.runs[2].first, 5u);
    EXPECT_EQ(measured.runs[2].points.size(), 1u);
    // 50 ohm at 2 MHz: the centre.
    EXPECT_EQ(SmithPathPointAt(measured, 1), (Place{0, 0}));
    EXPECT_FALSE(SmithPathPointAt(measured, 2).has_value());
    EXPECT_FALSE(SmithPathPointAt(measured, 4).has_value());
    EXPECT_FALSE(SmithPathPointAt(measured, 6).has_value());
    EXPECT_EQ(view.notes.back(),
              "Dove la resistenza di Z2 misurata è negativa (|\u0393| > 1) il suo percorso esce "
              "dalla carta e non è disegnato.");
}

// Pure reactances measured lie on the rim, inside the chart: their path is drawn whole, and
// no note says it leaves the chart.
TEST(MeasuredSmithTest, AResistanceOfZeroIsDrawnOnTheRim) {
    const FrequencyResponse response =
        MeasuredCoils(",", Impedance::Z2, {{1, 0, 50}, {2, 0, -50}, {3, 0, 0}});
    FormState calculated = TwoCoils(",");
    const SmithView view = DescribeSmithView(Input(&calculated, &response));
    ASSERT_EQ(view.paths.size(), 3u);
    const SmithPath& measured = view.paths[2];
    ASSERT_EQ(measured.runs.size(), 1u);
    EXPECT_EQ(measured.runs[0].first, 0u);
    ASSERT_EQ(measured.runs[0].points.size(), 3u);
    for (const Place& point : measured.runs[0].points) {
        EXPECT_NEAR(std::hypot(point.x, point.y), view.radius, 1e-12 * view.radius);
    }
    for (const std::string& note : view.notes) {
        EXPECT_EQ(note.find("negativa"), std::string::npos) << note;
    }
}

TEST_F(MeasuredSmith, TheChosenPointsImpedancesAreMarked) {
    const SmithView first = At(0);
    ASSERT_EQ(first.marks.size(), 4u);
    EXPECT_EQ(first.marks[1].name, "Z2");
    EXPECT_EQ(first.marks[1].trace, Trace::Z2);
    EXPECT_EQ(first.marks[1].value, "Z2 misurata = 30,000 \u03A9 \u2212 j40,000 \u03A9");
    // Z2 / Z0 = 0.6 - j0.8: Γ = (-0.4 - j0.8) / (1.6 - j0.8) = -j0.5.
    EXPECT_NEAR(first.marks[1].at.x, 0.0, 1E-12);
    EXPECT_NEAR(first.marks[1].at.y, -0.5 * first.radius, 1E-12);
    // Z1 as Calcola took it at 1 MHz.
    EXPECT_EQ(first.marks[0].value, "Z1 = 10,000 \u03A9 + j6,2832 \u03A9");

    const SmithView outside = At(2);
    EXPECT_TRUE(outside.marks[1].onEdge);
    EXPECT_EQ(outside.marks[1].value, "Z2 misurata = \u221210,000 \u03A9 + j40,000 \u03A9");
    EXPECT_EQ(outside.notes.front(),
              "Z2 ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta.");
    EXPECT_EQ(outside.marks[0].value, "Z1 = 10,000 \u03A9 + j18,850 \u03A9");

    // Where Calcola stopped, Z1 and the measured Z2 alone.
    const SmithView stopped = At(4);
    ASSERT_EQ(stopped.marks.size(), 2u);
    EXPECT_EQ(stopped.marks[0].name, "Z1");
    EXPECT_EQ(stopped.marks[1].name, "Z2");

    // A point beyond the file's: the Calcola shown.
    const SmithView beyond = At(10);
    ASSERT_EQ(beyond.marks.size(), 4u);
    EXPECT_EQ(beyond.marks[1].value, "Z2 = 20,000 \u03A9 + j12,566 \u03A9");
}

TEST(MeasuredSmithTest, AMeasuredZ1IsMarkedAndDrawnAsZ1) {
    const FormState calculated = TwoCoils(",");
    const FrequencyResponse response =
        MeasuredCoils(",", Impedance::Z1, {{1, 30, -40}, {2, 50, 0}});
    const SmithView view = DescribeSmithView(Input(&calculated, &response));
    ASSERT_EQ(view.marks.size(), 4u);
    EXPECT_EQ(view.marks[0].name, "Z1");
    EXPECT_EQ(view.marks[0].value, "Z1 misurata = 30,000 \u03A9 \u2212 j40,000 \u03A9");
    EXPECT_EQ(view.marks[1].value, "Z2 = 20,000 \u03A9 + j12,566 \u03A9");
    ASSERT_EQ(view.paths.size(), 3u);
    EXPECT_EQ(view.paths[2].name, "Z1 misurata");
    EXPECT_EQ(view.paths[2].trace, Trace::Z1);
    EXPECT_TRUE(view.notes.empty());
}

TEST_F(MeasuredSmith, ReadsOutTheMeasuredImpedanceWithItsReflection) {
    const std::string readout = SmithReadout(response_, 1, 50, ",");
    const std::string measured =
        ". Z2 misurata = 50,000 \u03A9 + j0 \u03A9: |\u0393| = 0,0000, "
        "\u2220\u0393 = 0,0\u00B0, ROS = 1,00, perdita di ritorno = "
        "\u221E dB.";
    EXPECT_EQ(readout.rfind("f = 2,0000 MHz. Zp = ", 0), 0u) << readout;
    ASSERT_GE(readout.size(), measured.size());
    EXPECT_EQ(readout.substr(readout.size() - measured.size()), measured);
    EXPECT_EQ(SmithReadout(response_, 4, 50, ","),
              "f = 5,0000 MHz: " + *response_.points[4].message);
}

// Of the candidates, the first that overlaps nothing, else the first of those that overlap
// least; boxes overlap by any area, not by a shared edge.
TEST(TextBoxesTest, ALabelGoesWhereItOverlapsLeast) {
    const TextLabel made = MakeLabel("f(t)", 1.0);  // four advances of 0.4 em, 1.2 em high
    EXPECT_DOUBLE_EQ(made.width, 1.6);
    EXPECT_DOUBLE_EQ(made.height, 1.2);
    const TextLabel label{"x", {}, 2.0, 1.0};
    const std::vector<Box> taken = {{0, 0, 10, 10}};
    const Box inside = {-100, -100, 100, 100};
    // Overlapping 2 x 1, 2 x 0.5, 2 x 0.03125 twice, then 2 x 0.5 again.
    const std::vector<Place> crowded = {{5, 5}, {5, 10}, {5, 10.46875}, {5, -0.46875}, {5, 10}};
    EXPECT_EQ(FreePlace(label, crowded, taken, inside), (Place{5, 10.46875}));
    const std::vector<Place> free = {{5, 5}, {5, 11}, {5, 12}};
    EXPECT_EQ(FreePlace(label, free, taken, inside), (Place{5, 11}));
    EXPECT_TRUE(Overlap({0, 0, 1, 1}, {0.99, 0.99, 2, 2}));
    EXPECT_FALSE(Overlap({0, 0, 1, 1}, {1, 0, 2, 1}));
}

}  // namespace
}  // namespace morvane
