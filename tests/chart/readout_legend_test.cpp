// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The readouts as tables, the marks' tooltips, the Smith chart's legend and its paths' ends,
// and its labels kept off the paths.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/measured_response.h"
#include "chart/chart_forms.h"
#include "chart/frequency_view.h"
#include "chart/smith_view.h"
#include "chart/trace_clearance.h"

namespace morvane {
namespace {

using namespace testing_support;

// Builds the chart input that the Smith tests below start from. A null form leaves the numbers at
// their defaults, and a null response stands for no sweep. Both arrive as pointers, so the callers
// keep the form and the response alive while the view is described.
SmithInput Input(const FormState* form, const FrequencyResponse* response,
                 double fontSize = 0.045) {
    SmithInput input;
    input.calculated = form;
    if (form != nullptr) {
        input.numbers = NumbersOf(*form);
    }
    input.response = response;
    input.fontSize = fontSize;
    // The dot scales with the text: at the default 0.045 its radius is about 0.0164. The label
    // tests read this field back to build the box around a dot, so they follow any change of the
    // ratio.
    input.markRadius = fontSize * 4 / 11;
    return input;
}

TEST(ReadoutTableTest, TheSmithChartsPointOneQuantityALine) {
    const FormState coils = TwoCoils(".");
    // 1001 points over two decades make 500 steps a decade, so index 500 is 0.1 * 10 = 1 MHz, the
    // frequency the heading shows. Another count or range would move it off that round value.
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    const ReadoutTable table = SmithReadoutTable(response, 500, 50, ".");
    EXPECT_EQ(table.heading, "f = 1.0000 MHz");
    EXPECT_EQ(table.note, "");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Zp", "Zs"}));
    // The rows follow from the reflection. For Zs, |Γ| = 0.3344 gives a ROS of 1.3344 / 0.6656,
    // about 2.00, and a return loss of -20 log10(0.3344), about 9.52 dB. The order of the rows is
    // part of the comparison.
    EXPECT_EQ(table.rows,
              (std::vector<ReadoutRow>{
                  {"R + jX", {"6.6667 \u03A9 + j4.1888 \u03A9", "30.000 \u03A9 + j18.850 \u03A9"}},
                  {"|\u0393|", {"0.7662", "0.3344"}},
                  {"\u2220\u0393", {"170.3\u00B0", "123.4\u00B0"}},
                  {"ROS", {"7.55", "2.00"}},
                  {"perdita di ritorno", {"2.31 dB", "9.52 dB"}}}));
}

TEST(ReadoutTableTest, TheFrequencyPlotsPointInTheUsersMark) {
    const FrequencyResponse response = SweepFrequency(TwoCoils(","), Sweep{0.1, 10, 1001, true});
    const ReadoutTable table = FrequencyReadoutTable(response, 500, ",");
    EXPECT_EQ(table.heading, "f = 1,0000 MHz");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Zp", "Zs"}));
    // Z2 is twice Z1 at this frequency, so Zp is 2/3 of Z1 and Zs three times it: the two share
    // one angle, atan(6.2832 / 10) = 32.1 degrees, while the moduli differ by a factor of 4.5.
    EXPECT_EQ(table.rows, (std::vector<ReadoutRow>{{"|Z|", {"7,8734 \u03A9", "35,430 \u03A9"}},
                                                   {"\u03C6", {"32,1\u00B0", "32,1\u00B0"}}}));
    // The bound counts two lines beyond the rows. This table needs 4, while the Smith chart's,
    // with its five rows, needs 7, so a row added to either has to keep within kReadoutLines.
    EXPECT_LE(table.rows.size() + 2, kReadoutLines);
}

// Z2 measured beside the coil of Z1, with a point where Calcola stops.
class MeasuredReadout : public testing::Test {
  protected:
    // The tests address these points by index: 1 is the match at 2 MHz, 2 the infinite resistance
    // at 5 MHz that stops the calculation, 3 the last point, at 6 MHz. Inserting or reordering
    // points changes what those tests look at.
    FrequencyResponse response_ = MeasuredCoils(
        ",", Impedance::Z2, {{1, 30, -40}, {2, 50, 0}, {5, HUGE_VAL, 0}, {6, 100, 50}});
    // The calculation shown beside the file, at its own f of 1 MHz. It differs from the points'
    // frequencies that the tests pick, so a heading tells which of the two a mark came from.
    FormState calculated_ = TwoCoils(",");
};

TEST_F(MeasuredReadout, TheMeasuredImpedanceHasAColumnOfItsOwn) {
    const ReadoutTable table = SmithReadoutTable(response_, 1, 50, ",");
    EXPECT_EQ(table.heading, "f = 2,0000 MHz");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Zp", "Zs", "Z2 misurata"}));
    ASSERT_EQ(table.rows.size(), 5u);
    // 50 ohm against a Z0 of 50 ohm is a perfect match: Γ is 0, the ROS is 1, and the return loss,
    // -20 log10(0), has no finite value and is written as infinity.
    EXPECT_EQ(table.rows[0].values.at(2), "50,000 \u03A9 + j0 \u03A9");
    EXPECT_EQ(table.rows[1].values.at(2), "0,0000");
    EXPECT_EQ(table.rows[3].values.at(2), "1,00");
    EXPECT_EQ(table.rows[4].values.at(2), "\u221E dB");
    EXPECT_LE(table.rows.size() + 2, kReadoutLines);
}

TEST_F(MeasuredReadout, ThePlotsTableHasTheMeasuredColumnToo) {
    const ReadoutTable table = FrequencyReadoutTable(response_, 3, ",");
    EXPECT_EQ(table.heading, "f = 6,0000 MHz");
    EXPECT_EQ(table.columns.size(), 3u);
    EXPECT_EQ(table.columns.back(), "Z2 misurata");
    ASSERT_EQ(table.rows.size(), 2u);
    // 100 + j50 ohm: |Z| = 111.80 ohm at 26.565 degrees.
    EXPECT_EQ(table.rows[0].values.at(2), "111,80 \u03A9");
    EXPECT_EQ(table.rows[1].values.at(2), "26,6\u00B0");
    EXPECT_LE(table.rows.size() + 2, kReadoutLines);
}

// Both builders must treat a stopped point alike: the heading still names the frequency, the
// calculation's own message becomes the note, and columns and rows stay empty. The message is
// dereferenced, so the fixture's point 2 has to be one that stops.
TEST_F(MeasuredReadout, WhereCalcolaStoppedTheTableSaysWhy) {
    for (const ReadoutTable& table :
         {SmithReadoutTable(response_, 2, 50, ","), FrequencyReadoutTable(response_, 2, ",")}) {
        EXPECT_EQ(table.heading, "f = 5,0000 MHz");
        EXPECT_EQ(table.note, *response_.points[2].message);
        EXPECT_TRUE(table.columns.empty());
        EXPECT_TRUE(table.rows.empty());
    }
}

struct ReflectionCase {
    const char* name;
    std::complex<double> impedance;
    ReflectionValues values;
    // Last and with a default, so that a row may leave it out; the tie at the end of the table
    // sets 300 instead.
    double reference = 50;
};

TEST(ReadoutTableTest, ReflectionsPartByPart) {
    // The rows cover the edges of each formula. At -25 ohm Γ = -75 / 25 = -3: beyond 1 the ROS is
    // undefined and the return loss turns negative, -20 log10(3) = -9.54 dB. At -50 ohm the
    // denominator Z + Z0 is zero, so the modulus is infinite and the other three have no value. At
    // 5 ohm Γ = -45 / 55, which makes the ROS 10.
    const ReflectionCase rows[] = {
        {"Matched", {50, 0}, {"0,0000", "0,0\u00B0", "1,00", "\u221E dB"}},
        {"PureReactance", {0, 50}, {"1,0000", "90,0\u00B0", "\u221E", "0,00 dB"}},
        {"NegativeResistance",
         {-25, 0},
         {"3,0000", "180,0\u00B0", "non definito", "\u22129,54 dB"}},
        {"MinusZ0", {-50, 0}, {"\u221E", "non definito", "non definito", "non definito"}},
        {"ATenthOfZ0", {5, 0}, {"0,8182", "180,0\u00B0", "10,0", "1,74 dB"}},
        // |Γ| = 1/17: ROS is 18/16 = 1,125 exactly, a tie that rounds to the even 1,12.
        {"AnSwrOnATie", {312, -34}, {"0,0588", "\u221267,4\u00B0", "1,12", "24,61 dB"}, 300},
    };
    // The rows share one test, so the name streamed after each check is what identifies a failing
    // row; EXPECT lets the remaining rows run.
    for (const ReflectionCase& row : rows) {
        const ReflectionValues values = ReflectionOf(row.impedance, row.reference, ",");
        EXPECT_EQ(values.modulus, row.values.modulus) << row.name;
        EXPECT_EQ(values.angle, row.values.angle) << row.name;
        EXPECT_EQ(values.ratio, row.values.ratio) << row.name;
        EXPECT_EQ(values.returnLoss, row.values.returnLoss) << row.name;
    }
}

// The sentence of a reflection with a negative angle: a text that sorts after "non definito".
TEST(ReadoutTableTest, AReflectionBelowTheAxisAsASentence) {
    // 30 - j40 ohm gives Γ = -j0.5, hence -90 degrees and a ROS of 1.5 / 0.5 = 3. The minus is
    // U+2212, whose UTF-8 form starts with byte E2, above the 6E of "n"; a plain digit lies below
    // it. The pair of cases therefore tells a test for equality with "non definito" from one by
    // order.
    EXPECT_EQ(ReflectionText({30, -40}, 50, ","),
              "|\u0393| = 0,5000, \u2220\u0393 = \u221290,0\u00B0, ROS = 3,00, perdita di "
              "ritorno = 6,02 dB");
}

TEST(ReadoutTableTest, AsLinesOfText) {
    // With two columns a value needs its column's name, and semicolons part the values.
    ReadoutTable two{"f = 1 MHz", "", {"Zp", "Zs"}, {{"ROS", {"1,50", "2,00"}}}};
    EXPECT_EQ(ReadoutTableText(two), "f = 1 MHz\nROS: Zp 1,50; Zs 2,00");
    // A single column is not named on its lines, since the heading already says whose values they
    // are.
    ReadoutTable one{"Z1", "", {"Z1"}, {{"ROS", {"1,50"}}, {"|\u0393|", {"0,2000"}}}};
    EXPECT_EQ(ReadoutTableText(one), "Z1\nROS: 1,50\n|\u0393|: 0,2000");
    // A table may have values without any column names; they are still written.
    ReadoutTable unnamed{"Z1", "", {}, {{"ROS", {"1,50"}}}};
    EXPECT_EQ(ReadoutTableText(unnamed), "Z1\nROS: 1,50");
    // A note alone gives a single line, with no empty heading line before it.
    EXPECT_EQ(ReadoutTableText(NoteReadout("Punta.")), "Punta.");
    ReadoutTable stopped{"f = 5 MHz", "Fuori.", {}, {}};
    EXPECT_EQ(ReadoutTableText(stopped), "f = 5 MHz\nFuori.");
}

TEST(SmithMarkTest, TheTooltipNamesTheFrequency) {
    const FormState coils = TwoCoils(".");
    const SmithView view = DescribeSmithView(Input(&coils, nullptr));
    ASSERT_EQ(view.marks.size(), 4u);
    EXPECT_EQ(view.marks[0].tooltip,
              "Z1 a f = 1.0000 MHz\nR + jX: 10.000 \u03A9 + j6.2832 \u03A9\n|\u0393|: "
              "0.6712\n\u2220\u0393: 165.1\u00B0\nROS: 5.08\nperdita di ritorno: 3.46 dB");
    // The marks stand in the order Z1, Z2, Zp, Zs, so index 3 is the series.
    EXPECT_EQ(view.marks[3].table.heading, "Zs a f = 1.0000 MHz");
    // Reactances typed directly have no frequency to name, whatever f holds.
    FormState direct = Direct("10", "20", "30", "-40");
    direct.Text5 = "7";
    const SmithView typed = DescribeSmithView(Input(&direct, nullptr));
    ASSERT_FALSE(typed.marks.empty());
    EXPECT_EQ(typed.marks[0].table.heading, "Z1");
}

TEST_F(MeasuredReadout, AMeasuredMarkNamesItsPointsFrequency) {
    SmithInput input = Input(&calculated_, &response_);
    // Counted from zero along the file: 3 is the fixture's fourth point, 100 + j50 ohm at 6 MHz.
    input.measuredPoint = 3;
    const SmithView view = DescribeSmithView(input);
    ASSERT_GE(view.marks.size(), 2u);
    EXPECT_EQ(view.marks[1].table.heading, "Z2 a f = 6,0000 MHz");
    EXPECT_EQ(view.marks[1].table.rows.at(0).values,
              (std::vector<std::string>{"100,00 \u03A9 + j50,000 \u03A9"}));
    // A point past the file's last marks the calculated form, at its own f.
    input.measuredPoint = 4;
    // 4 equals the number of points, the first index out of range, so it tests the boundary
    // itself. The frequency falls back from 6 MHz to the form's 1 MHz.
    EXPECT_EQ(DescribeSmithView(input).marks.at(1).table.heading, "Z2 a f = 1,0000 MHz");
}

TEST(SmithLegendTest, NamesEveryPathAndTheLowestFrequencyEnd) {
    const FormState coils = TwoCoils(",");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    const SmithView view = DescribeSmithView(Input(&coils, &response));
    // One entry for each of the two paths and a closing one for the frequency they start at. The
    // ends are a separate list, in the order of the paths, so they can be compared by the same
    // index.
    ASSERT_EQ(view.legend.size(), 3u);
    EXPECT_EQ(view.legend[0].kind, SmithLegendEntry::Kind::Path);
    EXPECT_EQ(view.legend[0].trace, Trace::Parallel);
    EXPECT_EQ(view.legend[0].text, "Zp, parallelo");
    EXPECT_EQ(view.legend[1].trace, Trace::Series);
    EXPECT_EQ(view.legend[1].text, "Zs, serie");
    EXPECT_EQ(view.legend[2].kind, SmithLegendEntry::Kind::LowestFrequency);
    EXPECT_EQ(view.legend[2].text, "inizio, a f = 100,00 kHz");
    ASSERT_EQ(view.pathEnds.size(), 2u);
    EXPECT_EQ(view.pathEnds[0].trace, Trace::Parallel);
    // SmithPathPointAt takes the index of the sweep point and gives an empty optional in a gap.
    // The dereference relies on the coils being drawable at the first point.
    EXPECT_EQ(view.pathEnds[0].at, *SmithPathPointAt(view.paths[0], 0));
    EXPECT_EQ(view.pathEnds[1].at, *SmithPathPointAt(view.paths[1], 0));
    EXPECT_FALSE(view.paths[0].measured);
    // Without a sweep there is nothing to name.
    EXPECT_TRUE(DescribeSmithView(Input(&coils, nullptr)).legend.empty());
}

TEST(SmithLegendTest, TheMatchPathHasItsEntry) {
    const FormState coils = TwoCoils(",");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    // Given on a chart of radius 1: two points and one arc about (0.5, 0.5) of radius 0.5. The
    // view multiplies by its own radius, which the checks on the arc's centre and radius confirm.
    MatchPath path{{{0.2, 0}, {0, 0}}, {{{0.5, 0.5}, 0.5, 180, -90}}};
    SmithInput input = Input(&coils, &response);
    input.matchPath = &path;
    const SmithView view = DescribeSmithView(input);
    ASSERT_EQ(view.legend.size(), 4u);
    // The network's entry comes after the connections and before the lowest frequency, which stays
    // last.
    EXPECT_EQ(view.legend[2].kind, SmithLegendEntry::Kind::MatchPath);
    EXPECT_EQ(view.legend[2].text, "rete scelta, dal carico alla sorgente");
    // Drawn at the chart's size.
    ASSERT_EQ(view.matchPath.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(view.matchPath.arcs[0].centre.x, 0.5 * view.radius);
    EXPECT_DOUBLE_EQ(view.matchPath.arcs[0].centre.y, 0.5 * view.radius);
    EXPECT_DOUBLE_EQ(view.matchPath.arcs[0].radius, 0.5 * view.radius);
}

// The file's first point cannot be drawn: the measured path starts at its second, and the
// legend names no one frequency.
TEST_F(MeasuredReadout, AMeasuredPathIsDashedAndStartsWhereItsPointsDo) {
    // At 1 MHz the measured -30 ohm leaves the chart, and in series with the coil's 20 ohm it
    // makes Zs -10 ohm, outside too. Zp keeps a positive resistance, about 39 ohm, and starts
    // there. The paths thus begin at different frequencies, which is why the last entry names
    // none.
    const FrequencyResponse response =
        MeasuredCoils(",", Impedance::Z1, {{1, -30, -40}, {2, 50, 0}, {3, 40, 10}});
    const SmithView view = DescribeSmithView(Input(&calculated_, &response));
    ASSERT_EQ(view.paths.size(), 3u);
    EXPECT_TRUE(view.paths[2].measured);
    ASSERT_EQ(view.legend.size(), 4u);
    EXPECT_EQ(view.legend[2].kind, SmithLegendEntry::Kind::MeasuredPath);
    EXPECT_EQ(view.legend[2].trace, Trace::Z1);
    EXPECT_EQ(view.legend[2].text, "Z1 misurata, antenna.s1p");
    EXPECT_EQ(view.legend[3].text, "inizio, alla frequenza più bassa");
    ASSERT_EQ(view.pathEnds.size(), 3u);
    // The index counts the file's points, not those drawn: 1 is the 2 MHz point, although it is
    // the first of its run.
    EXPECT_EQ(view.pathEnds[2].at, *SmithPathPointAt(view.paths[2], 1));
}

// A file in a folder is named by its name alone; of two points at its lowest frequency, the
// path starts at the first.
TEST(SmithLegendTest, TheFileByItsNameAndTheFirstOfTheLowest) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = Impedance::Z2;
    load->fileName = "misure/dipolo40m.s1p";
    load->points = {{7, 30, -40}, {7, 50, 0}, {8, 40, 10}};
    // The load is moved into the sweep, so everything the test needs from it has to be set before
    // this call.
    const FrequencyResponse response = SweepMeasured(TwoCoils(","), std::move(load));
    const FormState coils = TwoCoils(",");
    const SmithView view = DescribeSmithView(Input(&coils, &response));
    ASSERT_EQ(view.legend.size(), 4u);
    EXPECT_EQ(view.legend[2].text, "Z2 misurata, dipolo40m.s1p");
    ASSERT_EQ(view.pathEnds.size(), 3u);
    // Points 0 and 1 are both at 7 MHz but at different impedances, so the place tells which was
    // taken; a search that let an equal frequency replace the one found would end at index 1.
    EXPECT_EQ(view.pathEnds[2].at, *SmithPathPointAt(view.paths[2], 0));
}

// A sweep from the top down still starts its paths' ends at the lowest frequency.
TEST(SmithLegendTest, TheLowestFrequencyWhereverItLies) {
    const FrequencyResponse response =
        MeasuredCoils(",", Impedance::Z2, {{9, 30, -40}, {7, 50, 0}, {8, 40, 10}});
    const FormState coils = TwoCoils(",");
    const SmithView view = DescribeSmithView(Input(&coils, &response));
    ASSERT_EQ(view.pathEnds.size(), 3u);
    // The points keep the file's order, so 7 MHz is at index 1, between 9 and 8; taking either end
    // of the list would miss it. The three paths share that start, and the legend can name it.
    EXPECT_EQ(view.pathEnds[2].at, *SmithPathPointAt(view.paths[2], 1));
    EXPECT_EQ(view.legend.back().text, "inizio, a f = 7,0000 MHz");
}

// Gives each run a polyline of its own. Joining the runs of a path would draw a segment across a
// gap, and a label there would be counted as lying on a line that the chart does not show.
std::vector<Polyline> Paths(const SmithView& view) {
    std::vector<Polyline> lines;
    for (const SmithPath& path : view.paths) {
        for (const SmithRun& run : path.runs) {
            lines.push_back(run.points);
        }
    }
    return lines;
}

// The coils swept: Zp's and Zs's paths pass through their own marks, and no label lies on
// either, nor an SWR circle's, at the sizes the window and the page draw.
TEST(SmithLabelsTest, KeepOffThePaths) {
    const FormState coils = TwoCoils(",");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    // Labels grow with the text while the paths stay put, so a place that is free at one size may
    // be taken at another.
    for (double fontSize : {0.03, 0.045, 0.06}) {
        SmithInput input = Input(&coils, &response, fontSize);
        input.swrCircles = true;
        const SmithView view = DescribeSmithView(input);
        const std::vector<Polyline> paths = Paths(view);
        for (const SmithMark& mark : view.marks) {
            EXPECT_EQ(SegmentsMeeting(mark.label.Bounds(), paths), 0u)
                << mark.name << " at " << fontSize;
        }
        ASSERT_EQ(view.swrCircles.size(), 3u);
        // The dot is tested as the square around its circle, a little more than the dot covers at
        // the corners.
        const double r = input.markRadius;
        for (const SwrCircle& circle : view.swrCircles) {
            EXPECT_EQ(SegmentsMeeting(circle.label.Bounds(), paths), 0u)
                << circle.label.text << " at " << fontSize;
            // Nor on a mark, its dot or its name.
            for (const SmithMark& mark : view.marks) {
                EXPECT_FALSE(Overlap(circle.label.Bounds(),
                                     {mark.at.x - r, mark.at.y - r, mark.at.x + r, mark.at.y + r}))
                    << circle.label.text << " on " << mark.name << " at " << fontSize;
                EXPECT_FALSE(Overlap(circle.label.Bounds(), mark.label.Bounds()))
                    << circle.label.text << " on " << mark.name << " at " << fontSize;
            }
        }
    }
}

// Z1 typed near where "ROS 1,5" would go first, below right of its circle: the label goes
// elsewhere rather than on Z1's dot.
TEST(SmithLabelsTest, AnSwrLabelKeepsOffTheDots) {
    // Γ of the 1.5 circle is 0.5 / 2.5 = 0.2. These reactances move Z1 from about 0.21 to 0.29,
    // some 60 degrees below the axis, so its dot steps outward from just beyond the circle through
    // the place the label would take.
    for (const char* x1 : {"-22", "-24", "-26", "-28", "-30", "-32"}) {
        // 10000 ohm puts Z2 near the open circuit, at Γ = 9950 / 10050 = 0.99, well away from the
        // label; in parallel it barely changes Z1, so Zp's dot falls almost on Z1's.
        const FormState form = Direct("57.7", x1, "10000", "0");
        for (double fontSize : {0.03, 0.045, 0.06}) {
            // Without a sweep there are no paths to push the label aside, so it is the marks that
            // must do so.
            SmithInput input = Input(&form, nullptr, fontSize);
            input.swrCircles = true;
            const SmithView view = DescribeSmithView(input);
            const double r = input.markRadius;
            for (const SwrCircle& circle : view.swrCircles) {
                for (const SmithMark& mark : view.marks) {
                    EXPECT_FALSE(Overlap(circle.label.Bounds(), {mark.at.x - r, mark.at.y - r,
                                                                 mark.at.x + r, mark.at.y + r}))
                        << circle.label.text << " on " << mark.name << " with X1 = " << x1 << " at "
                        << fontSize;
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvane
