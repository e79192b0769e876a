// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "ROS" as data: its texts, its axes' reach, its gaps and its marker; the columns it adds to
// the table and the CSV.
#include "chart/swr_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/matched_sweep.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "chart/extra_columns.h"
#include "chart/ticks.h"

namespace morvane {
namespace {

// Marks a point without a value. NaN is unequal even to itself, so the tests below check what it
// leaves behind, a gap, an empty cell or a dash, and never compare against it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Three points at 1, 2 and 3 MHz across a linear axis.
FrequencyView ThreePoints() {
    // Only the x axis and the points' places on it are filled in; the rest of the view keeps its
    // defaults. A trace drawn on it needs three values, matched to the points by index.
    FrequencyView view;
    view.modulus.x = LinearAxis("f [MHz]", 1.0, 3.0, ",");
    // Places are fractions of the axis, not megahertz: 2 MHz on an axis from 1 to 3 lies at (2 -
    // 1) / (3 - 1) = 0.5. They are written by hand, so they must change with the limits above.
    view.pointX = {0.0, 0.5, 1.0};
    return view;
}

// |Gamma|^2 of an SWR: Gamma = (s - 1) / (s + 1).
double SquaredOf(double swr) {
    // For an SWR of 3 this gives 2 / 4 = 0.5, squared 0.25; an SWR of 1 gives 0. The square is
    // what the traces hold, so the cases can be written as SWRs.
    const double gamma = (swr - 1.0) / (swr + 1.0);
    return gamma * gamma;
}

struct TextCase {
    const char* name;
    double squared;
    const char* swr;
    const char* returnLoss;
};
MORVANE_PRINTS_AS_NAME(TextCase)

const TextCase kTexts[] = {
    {"AMatch", 0.0, "1,000", "oltre 100 dB"},
    {"SwrTwo", 1.0 / 9.0, "2,000", "9,54 dB"},
    {"TwentyDecibels", 0.01, "1,222", "20,00 dB"},
    {"AHundredDecibelsIsStillWritten", 1e-10, "1,000", "100,00 dB"},
    {"JustBeyondAHundredDecibels", 9.885530946569389e-11, "1,000", "oltre 100 dB"},
    {"BeyondAHundredDecibels", 1e-11, "1,000", "oltre 100 dB"},
    {"TotalReflection", 1.0, "infinito", "0,00 dB"},
};

class SwrTextTest : public testing::TestWithParam<TextCase> {};

// Both texts come from the same squared modulus but reach their limits at opposite ends: at 0 the
// return loss has no finite value and is written as beyond 100 dB, at 1 the SWR is infinite. A
// loss of exactly 100 dB is still written as a number; 100.05 dB no longer is.
TEST_P(SwrTextTest, SwrAndReturnLoss) {
    EXPECT_EQ(SwrValueText(GetParam().squared, ","), GetParam().swr);
    EXPECT_EQ(ReturnLossText(GetParam().squared, ","), GetParam().returnLoss);
}

INSTANTIATE_TEST_SUITE_P(Texts, SwrTextTest, testing::ValuesIn(kTexts),
                         testing_support::CaseName<TextCase>);

// Both tops leave a tenth above the curve, within limits: an SWR of 3 gives 3.3, and 1e-4, which
// is 40 dB, gives 44. An SWR of 2.2 would give 2.42 and is raised to 2.5; 1000 is cut to 100.
// Likewise 9 dB is raised to 10, and 80 dB is cut to 60.
struct ReachCase {
    const char* name;
    double largestSwr;
    double smallestSquared;  // the best match of the trace, for the return loss's reach
    double swrTop;
    double returnLossTop;
};
MORVANE_PRINTS_AS_NAME(ReachCase)

const ReachCase kReaches[] = {
    // SWR 2 always in sight, 10 dB at least.
    {"SwrTwoAndTenDecibelsAlwaysInSight", 2.2, SquaredOf(2.1), 2.5, 10.0},
    {"ALargerSwrWithRoomAbove", 3.0, 1e-4, 3.3, 44.0},
    {"AtMostAHundred", 1000.0, 1e-8, 100.0, 60.0},
};

class SwrReachTest : public testing::TestWithParam<ReachCase> {};

TEST_P(SwrReachTest, TheAxesReachAsFarAsTheCurves) {
    const ReachCase& row = GetParam();
    // The worst match stands at both ends and the best in the middle, so a reach taken from the
    // first or last point alone would miss the return loss's peak.
    const SwrTrace trace{
        "Z1 misurata",
        Trace::Z1,
        {SquaredOf(row.largestSwr), row.smallestSquared, SquaredOf(row.largestSwr)}};
    const SwrView view = DescribeSwrView({trace}, ThreePoints(), std::nullopt, "Z0 = 50 Ω", ",");
    // An SWR is never below 1, so the axis can start there exactly, and a logarithmic axis needs a
    // low end above zero.
    EXPECT_EQ(view.swr.y.low, 1.0);
    EXPECT_NEAR(view.swr.y.high, row.swrTop, 1e-9);
    EXPECT_TRUE(view.swr.y.logarithmic);
    EXPECT_EQ(view.returnLoss.y.low, 0.0);
    EXPECT_NEAR(view.returnLoss.y.high, row.returnLossTop, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Reaches, SwrReachTest, testing::ValuesIn(kReaches),
                         testing_support::CaseName<ReachCase>);

// The three points are a perfect match, no value and a total reflection. The first has an SWR of 1
// but an infinite return loss, the last a return loss of 0 dB but an infinite SWR. Each plot
// therefore keeps one run of one point: the SWR's starts at index 0, the return loss's at index 2.
TEST(SwrView, APointWithoutAValueIsAGapAndATotalReflectionLeavesTheSwrPlot) {
    const SwrTrace trace{"rete, valori esatti", Trace::Match, {0.0, kNaN, 1.0}};
    const SwrView view = DescribeSwrView({trace}, ThreePoints(), std::nullopt, "Z0 = 50 Ω", ",");
    ASSERT_EQ(view.swr.curves.size(), 1u);
    ASSERT_EQ(view.swr.curves[0].runs.size(), 1u);
    EXPECT_EQ(view.swr.curves[0].runs[0].first, 0u);
    EXPECT_EQ(view.swr.curves[0].runs[0].points.size(), 1u);
    // The total reflection has a return loss of 0 dB: on the plot's floor.
    ASSERT_EQ(view.returnLoss.curves[0].runs.size(), 1u);
    EXPECT_EQ(view.returnLoss.curves[0].runs[0].first, 2u);
    // The y of a drawn point is a place on the axis, and 0 is its low end, which for the return
    // loss is 0 dB.
    EXPECT_EQ(view.returnLoss.curves[0].runs[0].points[0].y, 0.0);
    EXPECT_EQ(view.swr.curves[0].trace, Trace::Match);
}

// The sweep runs from 1 to 3 MHz with both ends counted as inside. A design frequency beyond them,
// or none at all, leaves no marker.
struct MarkerCase {
    const char* name;
    std::optional<double> design;
    std::size_t markers;
};
MORVANE_PRINTS_AS_NAME(MarkerCase)

const MarkerCase kMarkers[] = {
    {"InsideTheSweep", 2.5, 1}, {"AtItsEnd", 3.0, 1}, {"AtItsStart", 1.0, 1},
    {"BelowIt", 0.5, 0},        {"AboveIt", 3.5, 0},  {"NoDesign", std::nullopt, 0},
};

class SwrMarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(SwrMarkerTest, TheDesignFrequencyIsMarkedWhereTheSweepReaches) {
    const MarkerCase& row = GetParam();
    // A perfect match throughout has no finite return loss, so that plot has no point to draw; its
    // legend must name the trace all the same.
    const SwrTrace trace{"Zp parallelo", Trace::Parallel, {0.0, 0.0, 0.0}};
    const SwrView view = DescribeSwrView({trace}, ThreePoints(), row.design, "Z0 = 50 Ω", ",");
    for (const Plot* plot : {&view.swr, &view.returnLoss}) {
        ASSERT_EQ(plot->markers.size(), row.markers);
        // The marker's legend entry comes and goes with the marker, after the trace's own entry.
        ASSERT_EQ(plot->legend.size(), 1 + row.markers);
        EXPECT_EQ(plot->legend[0].text, "Zp parallelo");
        if (row.markers > 0) {
            // A design frequency of 2.5 MHz lies at (2.5 - 1) / 2 = 0.75 of the axis, the same in
            // both plots.
            EXPECT_NEAR(plot->markers[0].x, (*row.design - 1.0) / 2.0, 1e-12);
            EXPECT_EQ(plot->markers[0].kind, MarkerKind::CalculatedFrequency);
            EXPECT_EQ(plot->legend[1].text, "f di progetto");
            EXPECT_EQ(plot->legend[1].kind, LegendEntry::Kind::CalculatedFrequency);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, SwrMarkerTest, testing::ValuesIn(kMarkers),
                         testing_support::CaseName<MarkerCase>);

// The second trace has no value at any point. It must still be named in the description, the
// readout and the table, so that columns and names keep the order of the traces.
TEST(SwrView, TheDescriptionAndTheReadoutNameEveryTrace) {
    const std::vector<SwrTrace> traces = {
        {"Z1 misurata", Trace::Z1, {SquaredOf(3.0), SquaredOf(1.5), SquaredOf(2.0)}},
        {"rete, valori E24", Trace::MatchE24, {kNaN, kNaN, kNaN}},
    };
    const SwrView view = DescribeSwrView(traces, ThreePoints(), 2.0, "Z0 = 50 Ω", ",");
    EXPECT_EQ(view.swr.name, "ROS in frequenza");
    EXPECT_EQ(view.returnLoss.name, "Perdita di ritorno in frequenza");
    EXPECT_EQ(view.swr.y.title, "ROS");
    EXPECT_EQ(view.returnLoss.y.title, "RL [dB]");
    EXPECT_EQ(view.description,
              "ROS e perdita di ritorno contro Z0 = 50 Ω da 1,0000 MHz a 3,0000 MHz, f di "
              "progetto 2,0000 MHz. Z1 misurata: ROS da 1,500 a 3,000. rete, valori E24: nessun "
              "valore.");
    // Index 1 picks the middle value of each trace: an SWR of 1.5 is a modulus of 0.2, squared
    // 0.04, hence 13.98 dB. The frequency is passed separately and only written, so index and
    // frequency must agree.
    EXPECT_EQ(SwrReadout(traces, 1, 2.0, ","),
              "f = 2,0000 MHz: Z1 misurata ROS 1,500, RL 13,98 dB; rete, valori E24 \u2014");
    // The same as the small table the eye reads: a column a trace, a row a quantity.
    const ReadoutTable table = SwrReadoutTable(traces, 1, 2.0, ",");
    EXPECT_EQ(table.heading, "f = 2,0000 MHz");
    EXPECT_EQ(table.note, "");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Z1 misurata", "rete, valori E24"}));
    EXPECT_EQ(table.rows,
              (std::vector<ReadoutRow>{{"ROS", {"1,500", "\u2014"}},
                                       {"perdita di ritorno", {"13,98 dB", "\u2014"}}}));
    // Two rows and two further lines must fit in kFrequencyReadoutLines; a quantity added to the
    // table counts against that limit.
    EXPECT_LE(table.rows.size() + 2, kFrequencyReadoutLines);
}

// The function returns the square: 150 ohm against 50 gives 100 / 200 = 0.5, hence 0.25, and 25
// ohm gives -25 / 75, hence 1/9. Exact comparison is kept for results that come out as a plain
// zero.
TEST(SwrReflection, AgainstARealReference) {
    EXPECT_EQ(SquaredReflectionAgainst({50.0, 0.0}, 50.0), 0.0);
    EXPECT_DOUBLE_EQ(SquaredReflectionAgainst({150.0, 0.0}, 50.0), 0.25);
    // (j50 - 50) / (j50 + 50) has a modulus of 1.
    EXPECT_DOUBLE_EQ(SquaredReflectionAgainst({0.0, 50.0}, 50.0), 1.0);
    EXPECT_DOUBLE_EQ(SquaredReflectionAgainst({25.0, 0.0}, 50.0), 1.0 / 9.0);
    EXPECT_DOUBLE_EQ(ReturnLoss(0.01), 20.0);
    EXPECT_EQ(ReturnLoss(1.0), 0.0);
}

// An open point of a file behind a series coil: an S11 of no real part, left out of the file.
TEST(SwrReflection, TheTouchstoneFileLeavesOutAPointOfNoFiniteS11) {
    MeasuredLoad load;
    load.impedance = Impedance::Z1;
    load.points = {{1.0, std::numeric_limits<double>::infinity(), 0.0}, {2.0, 25.0, 0.0}};
    MatchDesign design;
    design.model.load = MatchedLoad::Z1;
    // The design holds only the address of the load, so the load must outlive each call that uses
    // it. The test later points the design at another load and back again.
    design.model.measured = &load;
    design.source = {50.0, 0.0};
    MatchSolution solution;
    MatchElement coil;  // 1 uH in series
    // All three values are alike, so the E24 file and the exact reflections below describe the
    // same coil.
    coil.value = 1.0;
    coil.e12 = 1.0;
    coil.e24 = 1.0;
    solution.elements = {coil};
    const std::string file =
        SolutionTouchstone(design, solution, ValueSet::E24, {1.0, 2.0}, 50.0, "prova");
    const std::string head = "! prova\n# MHZ S RI R 50\n";
    ASSERT_EQ(file.substr(0, head.size()), head);
    const std::string points = file.substr(head.size());
    // The points begin with 2 MHz and hold a single line, so the open point at 1 MHz is left out
    // whole rather than written as a value that is not a number.
    EXPECT_EQ(points.substr(0, 2), "2 ") << points;
    EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 1) << points;
    // A load so large that S11's divisor overflows: its real part is not a number, its
    // imaginary part 0; no network in front of it.
    MeasuredLoad huge;
    huge.impedance = Impedance::Z1;
    huge.points = {{1.0, 1e308, 1e308}, {2.0, 25.0, 0.0}};
    design.model.measured = &huge;
    const std::string alone =
        SolutionTouchstone(design, MatchSolution{}, ValueSet::Exact, {1.0, 2.0}, 50.0, "prova");
    // Without elements S11 is the load's own: (25 - 50) / (25 + 50) = -1/3. The 1 MHz point is
    // missing although its imaginary part is finite, since one part without a value is enough to
    // drop it.
    EXPECT_EQ(alone, head + "2 -0.3333333333333333 0\n");
    design.model.measured = &load;
    // Z = 25 + j2 pi 2 ohm: |S11| = |(-25 + j12.566) / (75 + j12.566)|.
    const std::vector<double> reflections =
        SolutionReflections(design, solution, ValueSet::Exact, {2.0});
    // The coil's reactance, 2 pi f L: megahertz times microhenry cancel to ohms, so 2 MHz and 1 uH
    // give 12.566 ohm. The result below is then about 783 / 5783 = 0.135.
    const double x = 2 * M_PI * 2.0;
    EXPECT_NEAR(reflections[0], (625 + x * x) / (5625 + x * x), 1e-12);
}

// ---- "Modulo e fase" with a measured load ----

TEST(MeasuredCurves, TheLoadItselfBesideTheConnections) {
    // The load is shared with the response: the points changed further down, after the sweep, show
    // in the readout without a new sweep.
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z1;
    load->fileName = "antenna.s1p";
    // 30 - j40 ohm, a short circuit and an open one.
    load->points = {{1.0, 30.0, -40.0, "1"},
                    {2.0, 0.0, 0.0, "2"},
                    {3.0, std::numeric_limits<double>::infinity(), 0.0, "3"}};
    // Then 0.05 ohm, a modulus beyond the doubles and a reactance that is not finite.
    load->points.push_back({4.0, 0.05, 0.0, "4"});
    load->points.push_back({5.0, 1.5e308, 1.5e308, "5"});
    load->points.push_back({6.0, 10.0, std::numeric_limits<double>::infinity(), "6"});
    const FrequencyResponse response = SweepMeasured(testing_support::TwoCoils("."), load);
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    ASSERT_EQ(view.modulus.curves.size(), 3u);
    ASSERT_EQ(view.phase.curves.size(), 3u);
    // The measured load's curve follows those of the two connections, hence index 2 in both plots.
    const Curve& modulus = view.modulus.curves[2];
    const Curve& phase = view.phase.curves[2];
    EXPECT_EQ(modulus.name, "|Z1| misurata");
    EXPECT_EQ(phase.name, "\u03C61 misurata");
    EXPECT_EQ(modulus.trace, Trace::Z1);
    EXPECT_EQ(view.modulus.legend[2].text, "|Z1| misurata");
    // No modulus of the short on a logarithmic axis, nothing of the open circuit, nor of the
    // modulus that overflows, nor of the reactance that is not finite.
    ASSERT_EQ(modulus.runs.size(), 2u);
    ASSERT_EQ(modulus.runs[0].points.size(), 1u);
    EXPECT_DOUBLE_EQ(modulus.runs[0].points[0].y, AxisPosition(view.modulus.y, 50.0));
    // A run's first is an index into the sweep's points, so 3 is the point at 4 MHz.
    EXPECT_EQ(modulus.runs[1].first, 3u);
    ASSERT_EQ(modulus.runs[1].points.size(), 1u);
    EXPECT_DOUBLE_EQ(modulus.runs[1].points[0].y, AxisPosition(view.modulus.y, 0.05));
    // The phase of 1.5e308 + j1.5e308 ohm, 45 degrees, is one; of 10 + j infinity, none.
    ASSERT_EQ(phase.runs.size(), 2u);
    EXPECT_EQ(phase.runs[1].first, 3u);
    ASSERT_EQ(phase.runs[1].points.size(), 2u);
    EXPECT_DOUBLE_EQ(phase.runs[1].points[1].y, AxisPosition(view.phase.y, 45.0));
    ASSERT_EQ(phase.runs[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(phase.runs[0].points[0].y,
                     AxisPosition(view.phase.y, std::atan2(-40.0, 30.0) * 180.0 / M_PI));
    // The readout ends with the load itself.
    const std::string readout = FrequencyReadout(response, 0, ",");
    const std::string itself = "; |Z1| misurata = 50,000 \u03A9, \u03C61 = \u221253,1\u00B0";
    // Without this check a shorter readout would make the subtraction below wrap around, and
    // substr would throw instead of the test failing with a message.
    ASSERT_GE(readout.size(), itself.size());
    EXPECT_EQ(readout.substr(readout.size() - itself.size()), itself) << readout;
    // A measured value that is not finite where Calcola finished the point is told so.
    const auto ending = [&response]() {
        const std::string text = FrequencyReadout(response, 0, ",");
        return text.substr(text.rfind("; "));
    };
    load->points[0].resistance = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ending(), "; |Z1| misurata = infinita");
    // An infinite reactance counts like an infinite resistance: the modulus is told as infinite
    // and no phase follows.
    load->points[0] = {1.0, 30.0, std::numeric_limits<double>::infinity(), "1"};
    EXPECT_EQ(ending(), "; |Z1| misurata = infinita");
    load->points[0] = {1.0, 30.0, -40.0, "1"};
    // The axes take the measured values in: 50 ohm lies within the moduli's span.
    EXPECT_LT(view.modulus.y.low, 50.0);
    EXPECT_GT(view.modulus.y.high, 50.0);
}

// A resonance's dot sits on its connection's curve, not on the measured impedance's beside it.
TEST(MeasuredCurves, AResonanceIsDottedOnItsConnection) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z1;
    load->fileName = "antenna.s1p";
    // Beside Z2 = 20 ohm + 2 uH the series turns inductive between 1 and 2 MHz.
    load->points = {{1.0, 30.0, -40.0, "1"}, {2.0, 30.0, 0.0, "2"}, {3.0, 30.0, 40.0, "3"}};
    const FrequencyResponse response = SweepMeasured(testing_support::TwoCoils("."), load);
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    const Curve& series = view.modulus.curves[1];
    ASSERT_EQ(series.trace, Trace::Series);
    // Stays null if no such marker is found, which the check after the loop turns into a failure
    // before anything is read through it.
    const Marker* resonance = nullptr;
    for (const Marker& marker : view.modulus.markers) {
        if (marker.kind == MarkerKind::Resonance && marker.trace == Trace::Series) {
            resonance = &marker;
        }
    }
    ASSERT_NE(resonance, nullptr);
    ASSERT_TRUE(resonance->dot.has_value());
    // The two points must enclose the resonance. By the values above, the series reactance is -40
    // + 12.6 = -27.4 ohm at 1 MHz and 0 + 25.1 ohm at 2 MHz, so it crosses zero between them.
    const PlotPoint a = series.runs[0].points[0];
    const PlotPoint b = series.runs[0].points[1];
    ASSERT_LE(a.x, resonance->x);
    ASSERT_LE(resonance->x, b.x);
    // The points are joined by a straight stroke in axis places, so the dot's height is
    // interpolated there and not in ohms; only then does it lie on the drawn curve.
    EXPECT_NEAR(resonance->dot->y, a.y + (resonance->x - a.x) / (b.x - a.x) * (b.y - a.y), 1e-12);
}

// With Z2 measured, the names, the trace and the readout's subscript all change together. The
// positive reactance gives +53.1 degrees, and the decimal point follows the separator passed in.
TEST(MeasuredCurves, AZ2FileIsNamedAsZ2) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z2;
    load->fileName = "antenna.s1p";
    load->points = {{1.0, 30.0, 40.0, "1"}};
    const FrequencyResponse response = SweepMeasured(testing_support::TwoCoils("."), load);
    const FrequencyView view = DescribeFrequencyView(response, std::nullopt, ".");
    ASSERT_EQ(view.modulus.curves.size(), 3u);
    EXPECT_EQ(view.modulus.curves[2].name, "|Z2| misurata");
    EXPECT_EQ(view.phase.curves[2].name, "\u03C62 misurata");
    EXPECT_EQ(view.modulus.curves[2].trace, Trace::Z2);
    const std::string readout = FrequencyReadout(response, 0, ".");
    const std::string itself = "; |Z2| misurata = 50.000 \u03A9, \u03C62 = 53.1\u00B0";
    ASSERT_GE(readout.size(), itself.size());
    EXPECT_EQ(readout.substr(readout.size() - itself.size()), itself) << readout;
}

// ---- The table's and the CSV's columns ----

TEST(ExtraColumns, AMeasuredImpedancesRXModulusAndPhase) {
    MeasuredLoad load;
    load.impedance = Impedance::Z2;
    load.points = {{1.0, 30.0, -40.0},
                   {2.0, std::numeric_limits<double>::infinity(), 0.0},
                   {3.0, 10.0, -std::numeric_limits<double>::infinity()}};
    const std::vector<ExtraColumn> columns = MeasuredColumns(load, ",");
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].header, "R2 misurata [\u03A9]");
    EXPECT_EQ(columns[1].header, "X2 misurata [\u03A9]");
    EXPECT_EQ(columns[2].header, "|Z2| misurata [\u03A9]");
    EXPECT_EQ(columns[3].header, "\u03C62 misurata [\u00B0]");
    // An empty CSV name keeps a column in the table but out of the CSV, as the last test shows.
    EXPECT_EQ(columns[0].csvName, "");
    EXPECT_EQ(columns[1].csvName, "");
    EXPECT_EQ(columns[2].csvName, "M2");
    EXPECT_EQ(columns[3].csvName, "P2");
    EXPECT_EQ(columns[0].cells, (std::vector<std::string>{"300,00E-01", "", ""}));
    EXPECT_EQ(columns[1].cells, (std::vector<std::string>{"-400,00E-01", "", ""}));
    EXPECT_EQ(columns[2].cells, (std::vector<std::string>{"500,00E-01", "", ""}));
    EXPECT_EQ(columns[3].cells, (std::vector<std::string>{"-53,1", "", ""}));
    // The CSV's cells use a decimal point whatever separator the table has, and carry the full
    // double: -53.13010235415598 where the table shows -53,1.
    EXPECT_EQ(columns[2].csvCells, (std::vector<std::string>{"50", "", ""}));
    EXPECT_EQ(columns[3].csvCells, (std::vector<std::string>{"-53.13010235415598", "", ""}));
}

// A missing value is an empty cell here, not the dash of the readout. A total reflection does have
// a value, an infinite one, written as a word in the table and as inf in the CSV.
TEST(ExtraColumns, ASwrColumnLeavesEmptyWhatHasNoValue) {
    const SwrTrace trace{"rete, valori E24", Trace::MatchE24, {0.0, kNaN, 1.0}};
    const ExtraColumn column = SwrColumn(trace, "ROS rete E24", "ros_rete_e24", ",");
    EXPECT_EQ(column.header, "ROS rete E24");
    EXPECT_EQ(column.csvName, "ros_rete_e24");
    EXPECT_EQ(column.cells, (std::vector<std::string>{"1,000", "", "infinito"}));
    EXPECT_EQ(column.csvCells, (std::vector<std::string>{"1", "", "inf"}));
}

// Columns are appended to the end of each row, so the comma inside the quoted message splits
// nothing. The unnamed column is left out, and a column with fewer cells than rows is filled up
// with empty ones. Names and cells holding a comma or a quote are quoted with inner quotes
// doubled, so "q" becomes """q""".
TEST(ExtraColumns, TheCsvGainsTheNamedColumnsAtTheRight) {
    const std::string header = "f,messaggio\r\n";
    const std::string rows = "1,\r\n2,\"a, b\"\r\n3,\r\n";
    EXPECT_EQ(WithExtraCsvColumns(header, rows, {}), header + rows);
    const std::vector<ExtraColumn> columns = {
        {"R1 misurata [\u03A9]", {"x", "y"}, "", {}},
        {"ROS rete", {}, "ros_rete", {"1.5", ""}},
        {"note", {}, "a,b", {"\"q\""}},
    };
    EXPECT_EQ(WithExtraCsvColumns(header, rows, columns),
              "f,messaggio,ros_rete,\"a,b\"\r\n1,,1.5,\"\"\"q\"\"\"\r\n2,\"a, b\",,\r\n3,,,\r\n");
}

}  // namespace
}  // namespace morvane
