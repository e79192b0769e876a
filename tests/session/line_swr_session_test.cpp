// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "ROS" with a line applied in "Linea": a measured antenna's SWR at both ends of its feed line
// across the file. The other end's SWR and return loss were written from morvane-calc --linea
// Z1 --lunghezza 20 --cavo RG58 [--verso antenna] [--z0 75] --csv Z1=antenna.s1p R2=20 L2=2 (its
// ROS column for the load, ROS_linea for the other end; the return loss -20 log10 |Gamma|).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::CaseName;

// An antenna measured as Z1, in ohm, at 6.5, 7.1 and 7.5 MHz.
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

// The antenna opened beside two coils calculated in the Italian mark (Z2 = 20 ohm + 2 uH, as
// morvane-calc is given R2=20 L2=2).
void OpenAntenna(ChartSession& session) {
    testing_support::FollowCalcola(session, testing_support::TwoCoils(","));
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
}

LineBoxes Rg58(const char* length, LineDirection direction) {
    LineBoxes boxes;
    boxes.load = MatchedLoad::Z1;
    boxes.cable = "RG58";
    boxes.length = length;
    boxes.direction = direction;
    return boxes;
}

struct EndCase {
    const char* name;
    LineBoxes boxes;
    const char* z0;
    std::string otherEnd;  // the added curve's name
    std::string readout;   // at 7.1 MHz
};

const EndCase kEnds[] = {
    {"AntennaSeenFromTheTransmitter", Rg58("20", LineDirection::TowardTransmitter), "50",
     "ROS al trasmettitore",
     "f = 7,1000 MHz: Z1 misurata ROS 1,221, RL 20,04 dB; ROS al trasmettitore ROS 1,181, "
     "RL 21,61 dB"},
    {"MeasuredAtTheTransmitterMovedToTheAntenna", Rg58("20", LineDirection::TowardAntenna), "50",
     "ROS all'antenna",
     "f = 7,1000 MHz: Z1 misurata ROS 1,221, RL 20,04 dB; ROS all'antenna ROS 1,271, RL 18,48 dB"},
    // Against another Z0, as "Linea" reckons its own SWR.
    {"AgainstSeventyFiveOhm", Rg58("20", LineDirection::TowardTransmitter), "75",
     "ROS al trasmettitore",
     "f = 7,1000 MHz: Z1 misurata ROS 1,547, RL 13,36 dB; ROS al trasmettitore ROS 1,478, "
     "RL 14,29 dB"},
};

class LineEnds : public testing::TestWithParam<EndCase> {};

TEST_P(LineEnds, RosDrawsTheOtherEndBesideTheLoad) {
    const EndCase& row = GetParam();
    ChartSession session;
    OpenAntenna(session);
    ASSERT_FALSE(session.ApplyReference(row.z0));
    // "ROS" seen once before the line, so that it must be made again.
    ASSERT_NE(session.Swr(), nullptr);
    ASSERT_EQ(session.Swr()->swr.curves.size(), 1u);
    ASSERT_EQ(session.ApplyLine(row.boxes), std::nullopt);

    const SwrView* view = session.Swr();
    ASSERT_NE(view, nullptr);
    for (const Plot* plot : {&view->swr, &view->returnLoss}) {
        ASSERT_EQ(plot->curves.size(), 2u) << plot->name;
        EXPECT_EQ(plot->curves[1].name, row.otherEnd);
        EXPECT_EQ(plot->curves[1].trace, Trace::LineEnd);
        // Every point of the file has its value.
        ASSERT_EQ(plot->curves[1].runs.size(), 1u);
        EXPECT_EQ(plot->curves[1].runs[0].points.size(), 3u);
        ASSERT_GE(plot->legend.size(), 2u);
        EXPECT_EQ(plot->legend[1].text, row.otherEnd);
        EXPECT_EQ(plot->legend[1].trace, Trace::LineEnd);
    }
    session.ChoosePoint(1);
    EXPECT_EQ(session.SwrReadoutText(), row.readout);
}
INSTANTIATE_TEST_SUITE_P(Session, LineEnds, testing::ValuesIn(kEnds), CaseName<EndCase>);

// With a network chosen, its curves still come last, and the table's "ROS rete" columns are its.
TEST(LineEndsWithANetwork, TheNetworkKeepsItsColumns) {
    ChartSession session;
    OpenAntenna(session);
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Z1, "50", "0", true, false, false, "", "7.1"}));
    session.ChooseSolution(0);
    ASSERT_EQ(session.ApplyLine(Rg58("20", LineDirection::TowardTransmitter)), std::nullopt);
    const SwrView* view = session.Swr();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> names;
    for (const Curve& curve : view->swr.curves) {
        names.push_back(curve.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Z1 misurata", "ROS al trasmettitore",
                                               "rete, valori esatti", "rete, valori E24"}));
    const std::vector<ExtraColumn>& columns = session.ExtraColumns();
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[columns.size() - 2].header, "ROS rete");
    EXPECT_EQ(columns.back().header, "ROS rete E24");
    // Designed at 7.1 MHz, the exact network matches there.
    EXPECT_EQ(columns[columns.size() - 2].cells.at(1), "1,000");
}

}  // namespace
}  // namespace morvane
