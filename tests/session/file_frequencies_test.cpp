// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A measured file's frequencies as the file wrote them, in MHz by moving the decimal point,
// wherever the chart session shows one: the range boxes, the box "f" of "Adattamento", the
// table, the saved data and Touchstone file; and the frequency axis in the file's unit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/form_fixture.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "chart/sweep_table_text.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

MeasuredLoadReading Reading(const std::string& text) {
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, "misura.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

// The line of a text that begins with `start`, or nothing.
std::string LineStarting(const std::string& text, const std::string& start) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.starts_with(start)) {
            return line;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return {};
}

struct FileCase {
    const char* name;
    std::string file;
    const char* mark;
    // What the session then shows of the file's ends and its first point.
    std::string from;
    std::string to;
    std::string firstCell;    // the table's f
    std::string firstChosen;  // "f" of "Adattamento" once the first point is chosen
    std::string axisTitle;
    std::string csvLine;         // the saved data's first row begins so
    std::string touchstoneLine;  // the saved Touchstone file's first point begins so
};

MORVANE_PRINTS_AS_NAME(FileCase)

const FileCase kFiles[] = {
    // 75.35 GHz times 1000 in doubles is 75349.99999999999.
    {"AGigahertzFile", "# GHz Z RI R 50\n75.35 1 0\n92.5 1 0.5\n110 2 0\n", ".", "75350", "110000",
     "75350", "75350", "f [GHz]", "75350,", "75350 "},
    // 500 GHz is 5e05 in the shortest form of its double.
    {"ScientificWherePlainIsLonger", "# GHz Z RI R 50\n100 1 0\n500 1 0.5\n", ",", "100000",
     "500000", "100000", "100000", "f [GHz]", "100000,", "100000 "},
    {"AHertzFileInTheUsersMark", "# Hz Z RI R 50\n6500000 1 0\n7100000 1 0.2\n7500000 2 0\n", ",",
     "6.5", "7.5", "6,5", "6.5", "f [MHz]", "6.5,", "6.5 "},
    {"AKilohertzFile", "# kHz Z RI R 50\n135.7 1 0\n137.8 1 0.2\n", ".", "0.1357", "0.1378",
     "0.1357", "0.1357", "f [kHz]", "0.1357,", "0.1357 "},
    // Every digit of the file's, more than a double's shortest text keeps.
    {"EveryDigitOfTheFile", "# MHz Z RI R 50\n7.10000000000000000001 1 0\n7.2 1 0\n", ".",
     "7.10000000000000000001", "7.2", "7.10000000000000000001", "7.10000000000000000001", "f [MHz]",
     "7.10000000000000000001,", "7.10000000000000000001 "},
};

class FileFrequencyTest : public testing::TestWithParam<FileCase> {};

TEST_P(FileFrequencyTest, ShownAsTheFileWroteThem) {
    const FileCase& row = GetParam();
    ChartSession session;
    FollowCalcola(session, testing_support::TwoCoils(row.mark));
    ASSERT_FALSE(session.OpenMeasured(Reading(row.file)));
    EXPECT_EQ(session.Range().from, row.from);
    EXPECT_EQ(session.Range().to, row.to);
    EXPECT_FALSE(session.Range().editable);
    ASSERT_NE(session.Response(), nullptr);
    EXPECT_EQ(SweepTableCell(session.Response()->points.front(), 0, session.DecimalMark()),
              row.firstCell);
    ASSERT_NE(session.Frequency(), nullptr);
    EXPECT_EQ(session.Frequency()->modulus.x.title, row.axisTitle);
    EXPECT_EQ(session.Frequency()->phase.x.title, row.axisTitle);
    EXPECT_NE(LineStarting(session.Csv(), row.csvLine), "") << session.Csv();
    EXPECT_NE(LineStarting(session.Touchstone(Connection::Parallel), row.touchstoneLine), "")
        << session.Touchstone(Connection::Parallel);
    session.ChoosePoint(1);
    session.ChoosePoint(0);
    EXPECT_EQ(session.DesignFrequencyText(), row.firstChosen);
}

INSTANTIATE_TEST_SUITE_P(Files, FileFrequencyTest, testing::ValuesIn(kFiles),
                         testing_support::CaseName<FileCase>);

// Without a file the boxes show the range that followed the Calcola, and take what is typed.
TEST(RangeBoxes, WithoutAFileTheCalcolasRange) {
    ChartSession session;
    FollowCalcola(session, testing_support::TwoCoils("."));
    EXPECT_EQ(session.Range().from, "0.1");
    EXPECT_EQ(session.Range().to, "10");
    EXPECT_TRUE(session.Range().logarithmic);
    EXPECT_TRUE(session.Range().editable);
    ASSERT_FALSE(session.OpenMeasured(Reading("# GHz Z RI R 50\n1.5 1 0\n2 1 0\n")));
    EXPECT_EQ(session.Range().from, "1500");
    EXPECT_EQ(session.Range().to, "2000");
    session.RemoveMeasured();
    EXPECT_EQ(session.Range().from, "0.1");
    EXPECT_EQ(session.Range().to, "10");
    EXPECT_TRUE(session.Range().editable);
    EXPECT_EQ(session.Frequency()->modulus.x.title, "f [MHz]");
}

}  // namespace
}  // namespace morvane
