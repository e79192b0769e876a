// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "ROS", the band from the file and what the chosen network adds to the table, the CSV and the
// Touchstone file, on the dipole of tests/data as a user meets it: the file opened on an empty
// form, a network designed at 7.1 MHz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/form_fixture.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "session/chart_controls.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

// A description begins as expected.
void ExpectOpening(const std::string& text, const std::string& expected) {
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
}

MeasuredLoadReading FileReading(const std::string& name) {
    std::ifstream in(std::string(MORVANE_TEST_DATA) + "/" + name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, name,
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

// A small antenna as Z1 in ohm, read as a front end reads it.
MeasuredLoadReading Antenna() {
    const std::string text =
        "# MHz Z RI R 1\n"
        "6.5 30 -40\n"
        "7.1 50 10\n"
        "7.5 20 5\n";
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, "antenna.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

MatchingBoxes LAt(const char* frequency) {
    return {MatchedLoad::Z1, "50", "0", true, false, false, "", frequency};
}

// The dipole opened on a form where nothing is typed, in the Italian mark, and designed at
// 7.1 MHz.
class DipoleTest : public testing::Test {
  protected:
    void SetUp() override {
        form_.decimalMark = ",";
        ASSERT_FALSE(session_.OpenMeasured(FileReading("dipolo40m.s1p"), &form_));
        ASSERT_FALSE(session_.ApplyMatching(LAt("7.1")));
    }

    FormState form_;
    ChartSession session_;
};

TEST_F(DipoleTest, TheLowPassLNetworkOfE24PartsAndItsBandFromTheFile) {
    ASSERT_EQ(session_.Matching().solutions.size(), 2u);
    const MatchingSolutionView& first = session_.Matching().solutions[0];
    EXPECT_EQ(first.title, "Soluzione 1: rete a L, passa-basso");
    const std::vector<std::string> lines = first.lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "E24: 360,00 pF, 430,00 nH; ROS 1,016");
    EXPECT_EQ(lines[2], "ROS fino a 2 da 6,9108 MHz a 7,2899 MHz");
}

TEST_F(DipoleTest, RosDrawsTheAntennaAndTheNetworkAcrossTheFile) {
    session_.ChooseSolution(0);
    const SwrView* view = session_.Swr();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->swr.name, "ROS in frequenza");
    EXPECT_EQ(view->returnLoss.name, "Perdita di ritorno in frequenza");
    ASSERT_EQ(view->swr.curves.size(), 3u);
    EXPECT_EQ(view->swr.curves[0].name, "Z1 misurata");
    EXPECT_EQ(view->swr.curves[1].name, "rete, valori esatti");
    EXPECT_EQ(view->swr.curves[2].name, "rete, valori E24");
    // Every point of the file has its value: the band lies within it.
    for (const Curve& curve : view->swr.curves) {
        ASSERT_EQ(curve.runs.size(), 1u) << curve.name;
        EXPECT_EQ(curve.runs[0].points.size(), 101u) << curve.name;
    }
    ASSERT_EQ(view->swr.legend.size(), 4u);
    EXPECT_EQ(view->swr.legend[3].text, "f di progetto");
    ASSERT_EQ(view->swr.markers.size(), 1u);
    // 7.1 MHz on the logarithmic axis from 6.5 to 7.5 MHz.
    EXPECT_NEAR(view->swr.markers[0].x, std::log(7.1 / 6.5) / std::log(7.5 / 6.5), 1e-12);
    EXPECT_EQ(view->returnLoss.markers.size(), 1u);

    // The design point is the file's 61st: the readout there.
    session_.ChoosePoint(60);
    EXPECT_EQ(session_.SwrReadoutText(),
              "f = 7,1000 MHz: Z1 misurata ROS 1,698, RL 11,74 dB; rete, valori esatti ROS "
              "1,000, RL oltre 100 dB; rete, valori E24 ROS 1,016, RL 41,81 dB");
}

TEST_F(DipoleTest, TheTableAndTheCsvGainTheAntennaAndTheNetworksSwr) {
    std::vector<std::string> headers;
    for (const ExtraColumn& column : session_.ExtraColumns()) {
        headers.push_back(column.header);
    }
    EXPECT_EQ(headers,
              (std::vector<std::string>{"R1 misurata [\u03A9]", "X1 misurata [\u03A9]",
                                        "|Z1| misurata [\u03A9]", "\u03C61 misurata [\u00B0]"}));
    session_.ChooseSolution(0);
    const std::vector<ExtraColumn>& columns = session_.ExtraColumns();
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[4].header, "ROS rete");
    EXPECT_EQ(columns[5].header, "ROS rete E24");
    EXPECT_EQ(columns[4].cells.at(60), "1,000");
    EXPECT_EQ(columns[5].cells.at(60), "1,016");

    const std::string csv = session_.Csv();
    const std::string header = csv.substr(0, csv.find("\r\n"));
    const std::string more = ",messaggio,M1,P1,ros_rete,ros_rete_e24";
    EXPECT_EQ(header.substr(header.size() - more.size()), more);
    // 101 rows after the header, each with the four columns more.
    std::size_t rows = 0;
    for (std::size_t at = csv.find("\r\n"); at + 2 < csv.size(); at = csv.find("\r\n", at + 2)) {
        ++rows;
    }
    EXPECT_EQ(rows, 101u);
}

TEST_F(DipoleTest, TheTouchstoneOfTheLoadBehindTheNetwork) {
    EXPECT_EQ(session_.SolutionTouchstone(ValueSet::E24), "");
    session_.ChooseSolution(0);
    const std::string file = session_.SolutionTouchstone(ValueSet::E24);
    EXPECT_EQ(file.substr(0, file.find('\n')),
              "! Morvane: S11 di Z1 con la rete scelta, valori E24, progettata a f = 7.1 MHz, "
              "riferito a 50 ohm");
    const std::size_t head = file.find("# MHZ S RI R 50\n");
    ASSERT_NE(head, std::string::npos);
    // The point at 7.1 MHz: |S11| of an SWR of 1.016.
    const std::size_t at = file.find("\n7.1 ", head);
    ASSERT_NE(at, std::string::npos);
    const std::string line = file.substr(at + 1, file.find('\n', at + 1) - at - 1);
    double re = 0;
    double im = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "7.1 %lf %lf", &re, &im), 2) << line;
    const double gamma = std::hypot(re, im);
    EXPECT_NEAR((1 + gamma) / (1 - gamma), 1.016, 0.0005);
    EXPECT_NE(file.find("\n! Z1=dipolo40m.s1p\n"), std::string::npos) << file.substr(0, head);
    std::size_t lines = 0;
    for (std::size_t i = head; i < file.size(); ++i) {
        lines += file[i] == '\n' ? 1 : 0;
    }
    EXPECT_EQ(lines, 102u);  // the option line and 101 points
}

// Two resistors of 100 ohm at 1 MHz (coils of 0 uH): the parallel is 50 ohm, the series
// 200 ohm, at every frequency.
FormState TwoResistors(const char* r2 = "100") {
    FormState form;
    testing_support::Type(form, {{EntryBox::Text5, "1"},
                                 {EntryBox::Text1, "100"},
                                 {EntryBox::Text2, "0"},
                                 {EntryBox::Text3, r2},
                                 {EntryBox::Text4, "0"}});
    return testing_support::Calculated(form);
}

bool AllAre(const std::vector<double>& values, double expected) {
    return std::all_of(values.begin(), values.end(),
                       [expected](double value) { return std::fabs(value - expected) < 1e-15; });
}

TEST(SwrSession, TheParallelAndTheSeriesAgainstZ0AsItIsApplied) {
    ChartSession session;
    FollowCalcola(session, TwoResistors());
    std::vector<SwrTrace> traces = session.SwrTraces();
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[1].name, "Zs serie");
    EXPECT_EQ(traces[1].trace, Trace::Series);
    ASSERT_EQ(traces[0].squaredReflection.size(), 1001u);
    // 50 ohm against 50 matches; 200 ohm reflects (150 / 250)^2.
    EXPECT_TRUE(AllAre(traces[0].squaredReflection, 0.0));
    EXPECT_TRUE(AllAre(traces[1].squaredReflection, 0.36));
    EXPECT_EQ(session.Swr()->swr.curves[1].runs.size(), 1u);
    ExpectOpening(session.SwrPlotsDescription(),
                  "ROS e perdita di ritorno contro Z0 = 50 \u03A9 da 100.00 kHz a 10.000 MHz, f "
                  "di progetto 1.0000 MHz. Zp parallelo: ROS da 1.000 a 1.000. Zs serie: ROS da "
                  "4.000 a 4.000.");
    // A solution for the series chosen adds its two columns, and they stay two when made again.
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Series, "50", "0", true, false, false, "", ""}));
    ASSERT_FALSE(session.Matching().solutions.empty());
    session.ChooseSolution(0);
    EXPECT_EQ(session.ExtraColumns().size(), 2u);
    ASSERT_FALSE(session.ApplyReference("75"));
    EXPECT_EQ(session.ExtraColumns().size(), 2u);
    session.ChooseSolution(std::nullopt);
    EXPECT_TRUE(session.ExtraColumns().empty());
    // Against 100 ohm: (50 / 150)^2 and (100 / 300)^2, the view made anew.
    ASSERT_FALSE(session.ApplyReference("100"));
    EXPECT_TRUE(AllAre(session.SwrTraces()[0].squaredReflection, 1.0 / 9.0));
    ExpectOpening(session.SwrPlotsDescription(),
                  "ROS e perdita di ritorno contro Z0 = 100 \u03A9 da 100.00 kHz a 10.000 MHz, "
                  "f di progetto 1.0000 MHz. Zp parallelo: ROS da 2.000 a 2.000.");
    // A chosen point is read out in place of the curves.
    session.ChoosePoint(500);
    EXPECT_EQ(session.SwrPlotsDescription(),
              "f = 1.0000 MHz: Zp parallelo ROS 2.000, RL 9.54 dB; Zs serie ROS 2.000, RL "
              "9.54 dB");
}

TEST(SwrSession, NoSweepNoView) {
    ChartSession session;
    EXPECT_EQ(session.Swr(), nullptr);
    EXPECT_EQ(session.SwrPlotsDescription(), "");
    EXPECT_TRUE(session.SwrTraces().empty());
    FollowCalcola(session, TwoResistors());
    ASSERT_NE(session.Swr(), nullptr);
    // Reactances typed directly: no sweep, and nothing of the one before stays.
    FollowCalcola(session, testing_support::Direct("10", "5", "20", "7"));
    EXPECT_EQ(session.Swr(), nullptr);
    EXPECT_TRUE(session.ExtraColumns().empty());
    // A solution chosen there, at an f of its own, has no sweep to be written across.
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Parallel, "50", "0", true, false, false, "", "7"}));
    ASSERT_FALSE(session.Matching().solutions.empty());
    session.ChooseSolution(0);
    EXPECT_EQ(session.SolutionTouchstone(ValueSet::Exact), "");
}

// The design frequency is marked for a design with solutions, or with some of its networks
// refused by Q; not for a design that stopped.
TEST(SwrSession, TheDesignFrequencyMarkedWhereThereIsADesign) {
    ChartSession session;
    // Z2 of no resistance in parallel: a short circuit, which no network matches.
    FollowCalcola(session, TwoResistors("0"));
    ASSERT_EQ(session.Design()->outcome, MatchOutcome::Stopped);
    EXPECT_TRUE(session.Swr()->swr.markers.empty());
    EXPECT_TRUE(session.Swr()->returnLoss.markers.empty());
    FollowCalcola(session, TwoResistors());
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Series, "50", "0", true, true, false, "1", ""}));
    ASSERT_EQ(session.Design()->outcome, MatchOutcome::QBelowLeast);
    EXPECT_EQ(session.Swr()->swr.markers.size(), 1u);
}

TEST(SwrSession, AZ2FileAndTheExactValues) {
    ChartSession session;
    FormState form;
    MeasuredLoadReading reading = Antenna();
    reading.load.impedance = Impedance::Z2;
    ASSERT_FALSE(session.OpenMeasured(std::move(reading), &form));
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Z2, "50", "0", true, false, false, "", "7.1"}));
    const std::vector<SwrTrace> alone = session.SwrTraces();
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].name, "Z2 misurata");
    EXPECT_EQ(alone[0].trace, Trace::Z2);
    // 50 + j10 ohm at 7.1 MHz: |j10 / (100 + j10)|^2.
    EXPECT_NEAR(alone[0].squaredReflection[1], 100.0 / 10100.0, 1e-15);
    EXPECT_EQ(session.ExtraColumns().size(), 4u);
    session.ChooseSolution(0);
    // Made again, the columns are the file's four and the network's two, no more.
    EXPECT_EQ(session.ExtraColumns().size(), 6u);
    EXPECT_EQ(session.ExtraColumns()[4].cells[1], "1.000");
    ASSERT_FALSE(session.ApplyReference("75"));
    EXPECT_EQ(session.ExtraColumns().size(), 6u);
    const std::string file = session.SolutionTouchstone(ValueSet::Exact);
    EXPECT_EQ(file.substr(0, file.find("# ")),
              "! Morvane: S11 di Z2 con la rete scelta, valori esatti, progettata a f = 7.1 MHz, "
              "riferito a 75 ohm\n! " +
                  session.Matching().solutions[0].title + "\n! Z2=antenna.s1p\n");
}

TEST(SwrSession, WithoutAFileTheParallelAndTheSeriesAgainstZ0) {
    ChartSession session;
    FollowCalcola(session, testing_support::TwoCoils("."));
    const SwrView* view = session.Swr();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->swr.curves.size(), 2u);
    EXPECT_EQ(view->swr.curves[0].name, "Zp parallelo");
    EXPECT_EQ(view->swr.curves[1].name, "Zs serie");
    EXPECT_EQ(view->swr.legend.back().text, "f di progetto");
    EXPECT_TRUE(session.ExtraColumns().empty());
    EXPECT_EQ(session.SwrReadoutText(),
              "Punta una curva, o usa le frecce sul grafico, per leggere il ROS di un punto.");
}

TEST(SwrSession, AnEdgeTheFileDoesNotReachIsBeyondIt) {
    ChartSession session;
    FormState form;
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &form));
    ASSERT_FALSE(session.ApplyMatching(LAt("7.5")));
    ASSERT_FALSE(session.Matching().solutions.empty());
    // Designed at the file's last point, the band runs up to it and no further, as
    // morvane-calc --adatta Z1 f=7.5 Z1=antenna.s1p says.
    const std::vector<std::string>& lines = session.Matching().solutions[0].lines;
    EXPECT_EQ(lines.at(2), "ROS fino a 2 da 7.2111 MHz alla fine del file, 7.5000 MHz");
    // At its first point, from the file's start, as morvane-calc says for f=6.5.
    ASSERT_FALSE(session.ApplyMatching(LAt("6.5")));
    ASSERT_FALSE(session.Matching().solutions.empty());
    EXPECT_EQ(session.Matching().solutions[0].lines.at(2),
              "ROS fino a 2 dall'inizio del file, 6.5000 MHz, a 6.7356 MHz");
}

TEST(SwrSession, AFileOpenedDesignsAtItsPointAsWrittenWithTheOtherImpedanceUnread) {
    ChartSession session;
    FormState form;
    // A Z2 box left wrong stops nothing while Z1 is matched alone.
    form.Text3 = "x";  // R2
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &form));
    ASSERT_FALSE(session.ApplyMatching(LAt("")));
    EXPECT_FALSE(session.Matching().note) << *session.Matching().note;
    EXPECT_EQ(session.Matching().solutions.size(), 4u);
}

}  // namespace
}  // namespace morvane
