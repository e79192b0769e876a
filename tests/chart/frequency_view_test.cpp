// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Modulo e fase" as data: the axes and their labels, the curves with their gaps, the
// markers, the legend and the readout of a point.
#include "chart/frequency_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/measured_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"

namespace morvane {
namespace {

using namespace testing_support;

// Ticks without a label are skipped, so the tests compare just the texts written along the axis.
std::vector<std::string> Labels(const Axis& axis) {
    std::vector<std::string> labels;
    for (const Tick& tick : axis.ticks) {
        if (!tick.label.empty()) {
            labels.push_back(tick.label);
        }
    }
    return labels;
}

std::vector<std::string> Legend(const Plot& plot) {
    std::vector<std::string> texts;
    for (const LegendEntry& entry : plot.legend) {
        texts.push_back(entry.text);
    }
    return texts;
}

class TwoCoilsView : public testing::Test {
  protected:
    // Two decades in 1000 equal ratios put point 500 on 1 MHz, the frequency the form was
    // calculated at. This member must stay declared before view_, whose initializer reads it.
    FrequencyResponse response_ = SweepFrequency(TwoCoils("."), Sweep{0.1, 10, 1001, true});
    FrequencyView view_ = DescribeFrequencyView(response_, 1.0, ".");
};

TEST_F(TwoCoilsView, BothPlotsShareTheFrequencyAxis) {
    EXPECT_EQ(view_.modulus.name, "Modulo del parallelo e della serie in frequenza");
    EXPECT_EQ(view_.phase.name, "Fase del parallelo e della serie in frequenza");
    for (const Plot* plot : {&view_.modulus, &view_.phase}) {
        EXPECT_EQ(plot->x.title, "f [MHz]");
        EXPECT_TRUE(plot->x.logarithmic);
        EXPECT_EQ(plot->x.low, 0.1);
        EXPECT_EQ(plot->x.high, 10);
        EXPECT_EQ(Labels(plot->x),
                  (std::vector<std::string>{"0.1", "0.2", "0.5", "1", "2", "5", "10"}));
    }
    // Places across the plot are fractions of its width, from 0 at the left to 1 at the right.
    // With a logarithmic axis 1 MHz lies at log(1 / 0.1) / log(100) = 0.5. The size is asserted
    // first because point 500 is indexed below.
    ASSERT_EQ(view_.pointX.size(), 1001u);
    EXPECT_EQ(view_.pointX.front(), 0.0);
    EXPECT_DOUBLE_EQ(view_.pointX[500], 0.5);
    EXPECT_EQ(view_.pointX.back(), 1.0);
}

// The smallest modulus is |Zp| = 6.6798 ohm at 0.1 MHz, the largest |Zs| = 190.87 ohm at
// 10 MHz; both phases stay within 3.6 ... 81.0 degrees. The axes are framed on the numbers
// Calcola computed (the coils' reactances in single precision), not on the five digits shown.
TEST_F(TwoCoilsView, TheValueAxesFrameTheCurvesWithRoomToSpare) {
    EXPECT_EQ(view_.modulus.y.title, "|Z| [\u03A9]");
    EXPECT_TRUE(view_.modulus.y.logarithmic);
    EXPECT_NEAR(view_.modulus.y.low, 6.67981317762756 / 1.25, 1E-13);
    EXPECT_NEAR(view_.modulus.y.high, 190.86795441808624 * 1.25, 1E-12);
    EXPECT_EQ(Labels(view_.modulus.y), (std::vector<std::string>{"10", "20", "50", "100", "200"}));
    // At least -90 ... 90 degrees, and 6 % of that beyond each end: no trace on the frame.
    EXPECT_EQ(view_.phase.y.title, "fase [\u00B0]");
    EXPECT_FALSE(view_.phase.y.logarithmic);
    EXPECT_DOUBLE_EQ(view_.phase.y.low, -100.8);
    EXPECT_DOUBLE_EQ(view_.phase.y.high, 100.8);
    EXPECT_EQ(Labels(view_.phase.y), (std::vector<std::string>{"\u221290", "\u221260", "\u221230",
                                                               "0", "30", "60", "90"}));
}

TEST_F(TwoCoilsView, CurvesRunOverEveryPoint) {
    ASSERT_EQ(view_.modulus.curves.size(), 2u);
    ASSERT_EQ(view_.phase.curves.size(), 2u);
    const Curve& parallel = view_.modulus.curves[0];
    EXPECT_EQ(parallel.name, "|Zp| parallelo");
    EXPECT_EQ(parallel.trace, Trace::Parallel);
    EXPECT_EQ(view_.modulus.curves[1].name, "|Zs| serie");
    EXPECT_EQ(view_.modulus.curves[1].trace, Trace::Series);
    EXPECT_EQ(view_.phase.curves[0].name, "\u03C6p parallelo");
    EXPECT_EQ(view_.phase.curves[1].name, "\u03C6s serie");
    ASSERT_EQ(parallel.runs.size(), 1u);
    EXPECT_EQ(parallel.runs[0].first, 0u);
    ASSERT_EQ(parallel.runs[0].points.size(), 1001u);
    // 6.6798 ohm lies log(1.25) / log(44.647) of the way up.
    EXPECT_EQ(parallel.runs[0].points.front().x, 0.0);
    EXPECT_NEAR(parallel.runs[0].points.front().y, 0.058741, 1E-6);
    // 190.87 ohm as far below the top.
    EXPECT_NEAR(view_.modulus.curves[1].runs[0].points.back().y, 1 - 0.058741, 1E-6);
    // 3.5953 degrees (shown as 3.6) of 201.6.
    EXPECT_NEAR(CurvePointAt(view_.phase.curves[1], 0)->y, (100.8 + 3.595273879653366) / 201.6,
                1E-12);
    EXPECT_FALSE(CurvePointAt(parallel, 1001).has_value());
}

TEST_F(TwoCoilsView, TheCalculatedFrequencyIsMarkedOnBothPlots) {
    for (const Plot* plot : {&view_.modulus, &view_.phase}) {
        ASSERT_EQ(plot->markers.size(), 1u);
        EXPECT_EQ(plot->markers[0].kind, MarkerKind::CalculatedFrequency);
        EXPECT_DOUBLE_EQ(plot->markers[0].x, 0.5);
        // This marker belongs to neither curve, so it has a place across the plot but no dot on a
        // trace.
        EXPECT_FALSE(plot->markers[0].dot.has_value());
    }
    EXPECT_EQ(Legend(view_.modulus),
              (std::vector<std::string>{"|Zp| parallelo", "|Zs| serie", "f calcolata"}));
    EXPECT_EQ(Legend(view_.phase),
              (std::vector<std::string>{"\u03C6p parallelo", "\u03C6s serie", "f calcolata"}));
    // The index of the point is given as well as its place: here a point of the sweep falls on the
    // calculated frequency.
    EXPECT_EQ(view_.calculatedPoint, 500u);
    // Two coils have no resonance, since neither reactance changes sign.
    EXPECT_EQ(view_.resonances, "Nessuna risonanza nell'intervallo");
    // Searching backwards from position 0 can only match at the start, so this checks the opening
    // words and leaves the rest of the description free.
    EXPECT_EQ(view_.description.rfind("Da 100.00 kHz a 10.000 MHz, 1001 punti", 0), 0u);
}

TEST(FrequencyViewTest, TheCalculatedFrequencyOutsideTheRangeIsNotMarked) {
    const FrequencyResponse response = SweepFrequency(TwoCoils("."), Sweep{2, 5, 1001, true});
    // The first value lies below the range of 2 to 5 MHz, and the second stands for a form with no
    // calculated frequency. Both must drop the marker, its legend entry and the point.
    for (std::optional<double> f : {std::optional<double>(1.0), std::optional<double>()}) {
        const FrequencyView view = DescribeFrequencyView(response, f, ".");
        EXPECT_TRUE(view.modulus.markers.empty());
        EXPECT_TRUE(view.phase.markers.empty());
        EXPECT_EQ(Legend(view.modulus), (std::vector<std::string>{"|Zp| parallelo", "|Zs| serie"}));
        EXPECT_FALSE(view.calculatedPoint.has_value());
    }
    // Above the range as well, not only below it.
    EXPECT_TRUE(DescribeFrequencyView(response, 6.0, ".").modulus.markers.empty());
    // At either end of the range it is inside.
    EXPECT_EQ(DescribeFrequencyView(response, 2.0, ".").modulus.markers.size(), 1u);
    EXPECT_EQ(DescribeFrequencyView(response, 5.0, ".").modulus.markers.size(), 1u);
}

// "Scala logaritmica" off: the frequencies in even steps, the moduli still labelled 1-2-5.
TEST(FrequencyViewTest, EvenStepsOfFrequencyKeepTheModuliReadable) {
    const FrequencyResponse response = SweepFrequency(TwoCoils(","), Sweep{0.1, 10, 1001, false});
    const FrequencyView view = DescribeFrequencyView(response, 1.0, ",");
    EXPECT_FALSE(view.modulus.x.logarithmic);
    // The even labels are multiples of 2, so the lower end of the range, 0.1 MHz, has none of its
    // own.
    EXPECT_EQ(Labels(view.modulus.x), (std::vector<std::string>{"2", "4", "6", "8", "10"}));
    EXPECT_EQ(Labels(view.phase.x), (std::vector<std::string>{"2", "4", "6", "8", "10"}));
    EXPECT_EQ(Labels(view.modulus.y), (std::vector<std::string>{"10", "20", "50", "100", "200"}));
    // On an even axis the place is (1 - 0.1) / (10 - 0.1) = 0.0909, far left of the 0.5 it has on
    // the logarithmic one.
    EXPECT_DOUBLE_EQ(view.modulus.markers.at(0).x, 0.9 / 9.9);
    EXPECT_DOUBLE_EQ(view.pointX[1000], 1.0);
}

TEST(FrequencyViewTest, EachResonanceIsMarkedOnBothPlotsWhereItMeetsItsCurve) {
    // 1.5 to 150 MHz is two decades with 15 MHz, the calculated frequency, in the middle. The
    // resonance at 15.915 MHz falls between two points of this sweep, so no message stops it and
    // the curves stay whole around it.
    const FrequencyResponse response = SweepFrequency(Trap(), Sweep{1.5, 150, 1001, true});
    // With no resistance, both connections resonate where the reactances of L1 and C2 are equal
    // and opposite, so the two resonances share one frequency but remain separate entries.
    ASSERT_EQ(response.resonances.resonances.size(), 2u);
    const FrequencyView view = DescribeFrequencyView(response, 15.0, ".");
    EXPECT_EQ(view.resonances, "Risonanza serie: 15.915 MHz\nRisonanza parallelo: 15.915 MHz");
    // log(15.915 / 1.5) / log(100)
    const double x = 0.51286;
    for (const Plot* plot : {&view.modulus, &view.phase}) {
        ASSERT_EQ(plot->markers.size(), 3u);
        EXPECT_EQ(plot->markers[0].kind, MarkerKind::CalculatedFrequency);
        EXPECT_DOUBLE_EQ(plot->markers[0].x, 0.5);  // log(10) / log(100)
        // The calculated frequency comes first among the markers and the resonances follow.
        for (std::size_t i : {1u, 2u}) {
            const Marker& marker = plot->markers[i];
            EXPECT_EQ(marker.kind, MarkerKind::Resonance);
            EXPECT_NEAR(marker.x, x, 1E-5);
            ASSERT_TRUE(marker.dot.has_value());
            // The dot sits exactly on the line of its marker; only its height is taken from the
            // curve.
            EXPECT_EQ(marker.dot->x, marker.x);
        }
        // The markers keep the series before the parallel, while the legend below lists the
        // parallel first.
        EXPECT_EQ(plot->markers[1].trace, Trace::Series);
        EXPECT_EQ(plot->markers[2].trace, Trace::Parallel);
    }
    // Where |Zp| peaks and |Zs| dips, in the upper and the lower part of the plot; the
    // phases between the two points either side, on the segment drawn.
    EXPECT_GT(view.modulus.markers[2].dot->y, 0.9);
    EXPECT_LT(view.modulus.markers[1].dot->y, 0.1);
    // -90 degrees lies 10.8 / 201.6 = 0.054 of the way up and 90 degrees at 0.946, so these two
    // bounds accept the whole span between those phases.
    EXPECT_GT(view.phase.markers[1].dot->y, 0.05);
    EXPECT_LT(view.phase.markers[1].dot->y, 0.95);
    EXPECT_EQ(Legend(view.modulus),
              (std::vector<std::string>{"|Zp| parallelo", "|Zs| serie", "f calcolata",
                                        "risonanza parallelo", "risonanza serie"}));
    EXPECT_EQ(Legend(view.phase),
              (std::vector<std::string>{"\u03C6p parallelo", "\u03C6s serie", "f calcolata",
                                        "risonanza parallelo", "risonanza serie"}));
}

// Two points either side of the resonance: its dots lie on the one segment between them.
TEST(FrequencyViewTest, AResonanceOnTheFirstSegmentHasItsDots) {
    const FrequencyResponse response = SweepFrequency(Trap(), Sweep{10, 20, 2, false});
    ASSERT_EQ(response.resonances.resonances.size(), 2u);
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    for (const Plot* plot : {&view.modulus, &view.phase}) {
        ASSERT_EQ(plot->markers.size(), 2u);
        for (const Marker& marker : plot->markers) {
            EXPECT_EQ(marker.kind, MarkerKind::Resonance);
            EXPECT_NEAR(marker.x, 0.5915, 1E-4);  // (15.915 - 10) / (20 - 10)
            ASSERT_TRUE(marker.dot.has_value());
            EXPECT_EQ(marker.dot->x, marker.x);
        }
    }
}

// Swept evenly from f0/2 to 3 f0/2, the middle point lies on the resonance and a message
// stops it: every curve has a gap there, and the resonance no dot.
TEST(FrequencyViewTest, AStoppedPointIsAGapInEveryCurve) {
    // The ends are half and one and a half times the resonance, so that point 500 of 0 to 1000
    // falls on 15.915 MHz.
    const FrequencyResponse response =
        SweepFrequency(Trap(), Sweep{7.9577471545947667, 23.8732414637843, 1001, false});
    ASSERT_TRUE(response.points[500].message.has_value());
    const FrequencyView view = DescribeFrequencyView(response, 15.0, ".");
    for (const Plot* plot : {&view.modulus, &view.phase}) {
        for (const Curve& curve : plot->curves) {
            // Points 0 to 499 make the first run and 501 to 1000 the second, 500 each. The count
            // is asserted before the second run is read.
            ASSERT_EQ(curve.runs.size(), 2u) << curve.name;
            EXPECT_EQ(curve.runs[0].first, 0u);
            EXPECT_EQ(curve.runs[0].points.size(), 500u);
            EXPECT_EQ(curve.runs[1].first, 501u);
            EXPECT_EQ(curve.runs[1].points.size(), 500u);
            EXPECT_FALSE(CurvePointAt(curve, 500).has_value());
            // The index still counts the points of the response across the gap: 501 is the first
            // point of the second run, not its 502nd.
            EXPECT_EQ(CurvePointAt(curve, 501), curve.runs[1].points.front());
        }
        for (const Marker& marker : plot->markers) {
            // The dot needs a curve on both sides of the resonance to be placed, and the gap
            // leaves none there.
            EXPECT_FALSE(marker.dot.has_value());
        }
    }
    // For a stopped point the readout gives the frequency and then the message in place of the
    // moduli and phases.
    EXPECT_EQ(FrequencyReadout(response, 500, "."),
              "f = 15.915 MHz: " + *response.points[500].message);
}

// A measured Z1 beside a short typed directly: the series is the file's impedance. A reactance
// far below the next one of the other sign puts the series resonance on its own point (the
// straight line crosses zero within a rounding of it), where the dot is that point of the curve
// (to the rounding of the segment's share of 1 at its far end).
struct ResonanceOnAPointCase {
    const char* name;
    std::vector<ImpedancePoint> points;
    std::optional<std::size_t> point;  // of the resonance's dot; none in a gap
    double x;
    std::size_t runs;  // of the series modulus
};
MORVANE_PRINTS_AS_NAME(ResonanceOnAPointCase)

class ResonanceOnAPoint : public testing::TestWithParam<ResonanceOnAPointCase> {};

TEST_P(ResonanceOnAPoint, ItsDotIsThePointOfTheCurve) {
    const ResonanceOnAPointCase& row = GetParam();
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z1;
    load->fileName = "antenna.s1p";
    load->points = row.points;
    const FrequencyResponse response = SweepMeasured(Direct("1", "1", "0", "0"), std::move(load));
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    const Curve& series = view.modulus.curves.at(1);
    ASSERT_EQ(series.trace, Trace::Series);
    EXPECT_EQ(series.runs.size(), row.runs);
    std::size_t found = 0;
    for (const Marker& marker : view.modulus.markers) {
        if (marker.kind != MarkerKind::Resonance || marker.trace != Trace::Series) {
            continue;
        }
        ++found;
        EXPECT_NEAR(marker.x, row.x, 1E-15);
        if (!row.point) {
            EXPECT_FALSE(marker.dot.has_value());
            continue;
        }
        ASSERT_TRUE(marker.dot.has_value());
        const PlotPoint point = *CurvePointAt(series, *row.point);
        EXPECT_EQ(marker.dot->x, point.x);
        EXPECT_NEAR(marker.dot->y, point.y, 1E-12);
    }
    EXPECT_EQ(found, 1u);
    // The parallel beside a short is a short at every point: the series alone resonates. The
    // measured impedance is drawn beside them.
    EXPECT_EQ(Legend(view.modulus),
              (std::vector<std::string>{"|Zp| parallelo", "|Zs| serie", "|Z1| misurata",
                                        "risonanza serie"}));
}

const ResonanceOnAPointCase kResonancesOnAPoint[] = {
    {"TheFirstPointOfARun", {{1, 10, -1E-20}, {2, 10, 1E6}, {3, 10, 2E6}}, 0, 0.0, 1},
    {"TheLastPointOfARun", {{1, 10, -2E6}, {2, 10, -1E6}, {3, 10, 1E-20}}, 2, 1.0, 1},
    // The short's modulus of zero at 2 MHz is a gap: the first run is the one point.
    {"ARunOfOnePoint", {{1, 10, -1E-20}, {2, 0, 0}, {3, 10, 1E6}}, 0, 0.0, 2},
    // 1000 MHz and the next double share their logarithm, one place across the plot: the
    // resonance, a third of the way between them, rounds to 1000 MHz, on the first of them.
    {"TwoPointsAtOnePlace",
     {{1000, 10, -1}, {1000.0000000000001, 10, 2}, {2000, 10, 3}},
     0,
     0.0,
     1},
    // Halfway from -1 to 1 ohm, at 2 MHz, in the gap between two runs of one point each: no
    // dot, neither point's (log 2 / log 3 across).
    {"InAGapBetweenRunsOfOnePoint",
     {{1, 10, -1}, {2, 0, 0}, {3, 10, 1}},
     std::nullopt,
     0.63092975357145742,
     2},
};

INSTANTIATE_TEST_SUITE_P(Measured, ResonanceOnAPoint, testing::ValuesIn(kResonancesOnAPoint),
                         CaseName<ResonanceOnAPointCase>);

// A short beside 50 ohm: the parallel modulus is zero, which the logarithmic axis cannot show,
// a gap at every point; the series modulus and both phases are drawn.
TEST(FrequencyViewTest, AModulusOfZeroIsAGapOnTheLogarithmicAxis) {
    const FrequencyResponse response =
        SweepFrequency(Direct("0", "0", "50", "0"), Sweep{1, 2, 3, false});
    ASSERT_FALSE(response.points[0].message.has_value());
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    ASSERT_EQ(view.modulus.curves.size(), 2u);
    EXPECT_TRUE(view.modulus.curves[0].runs.empty()) << view.modulus.curves[0].name;
    ASSERT_EQ(view.modulus.curves[1].runs.size(), 1u) << view.modulus.curves[1].name;
    EXPECT_EQ(view.modulus.curves[1].runs[0].points.size(), 3u);
    for (const Curve& curve : view.phase.curves) {
        ASSERT_EQ(curve.runs.size(), 1u) << curve.name;
        EXPECT_EQ(curve.runs[0].points.size(), 3u) << curve.name;
    }
}

// Where Calcola stops at every point there is nothing to frame: the moduli from 1 to 10 ohm
// and the phases from -90 to 90 degrees, with their room.
TEST(FrequencyViewTest, AxesWithoutAnyNumberStillFrameTheirRanges) {
    const FrequencyResponse response = SweepFrequency(ZeroCapacitance(), Sweep{1.5, 2, 2, false});
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    EXPECT_DOUBLE_EQ(view.modulus.y.low, 1 / 1.25);
    EXPECT_DOUBLE_EQ(view.modulus.y.high, 10 * 1.25);
    EXPECT_DOUBLE_EQ(view.phase.y.low, -100.8);
    EXPECT_DOUBLE_EQ(view.phase.y.high, 100.8);
    // The curve itself is still present, with no runs, so it can be indexed as usual.
    EXPECT_TRUE(view.modulus.curves[0].runs.empty());
}

TEST(FrequencyViewTest, ReadsOutBothConnectionsAtAPoint) {
    const FrequencyResponse response = SweepFrequency(TwoCoils(","), Sweep{0.1, 10, 1001, true});
    // Both phases are equal because the coils have the same ratio of inductance to resistance, 1
    // uH to 10 ohm and 2 uH to 20 ohm. At 1 MHz the series is 30 ohm + j18.85 ohm: a modulus of
    // 35.43 ohm at 32.1 degrees.
    EXPECT_EQ(FrequencyReadout(response, 500, ","),
              "f = 1,0000 MHz: |Zp| = 7,8734 \u03A9, \u03C6p = 32,1\u00B0; |Zs| = 35,430 \u03A9, "
              "\u03C6s = 32,1\u00B0");
    EXPECT_EQ(FrequencyReadout(response, 0, ","),
              "f = 100,00 kHz: |Zp| = 6,6798 \u03A9, \u03C6p = 3,6\u00B0; |Zs| = 30,059 \u03A9, "
              "\u03C6s = 3,6\u00B0");
}

TEST(FrequencyViewTest, ThePointNearestAPlaceAcrossThePlots) {
    const FrequencyResponse response = SweepFrequency(TwoCoils("."), Sweep{0.1, 10, 1001, true});
    const FrequencyView view = DescribeFrequencyView(response, 1.0, ".");
    // Places outside the plot are taken to the nearer end instead of giving no point.
    EXPECT_EQ(NearestPoint(view, -0.2), 0u);
    // The points lie 0.001 apart, so 0.2502 is 250.2 steps and goes to point 250, while 0.2506 is
    // past the halfway mark and goes to 251.
    EXPECT_EQ(NearestPoint(view, 0.2502), 250u);
    EXPECT_EQ(NearestPoint(view, 0.2506), 251u);
    EXPECT_EQ(NearestPoint(view, 1.5), 1000u);
    // A view without points has nothing near, and the result is empty rather than 0.
    EXPECT_FALSE(NearestPoint(FrequencyView{}, 0.5).has_value());
}

}  // namespace
}  // namespace morvane
