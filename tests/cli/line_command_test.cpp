// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc --linea and --adatta --stub as a script meets them: the CSV read back field by
// field against values worked out apart, the table, the messages and the exit statuses.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_program.h"

namespace morvane {
namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;

// The columns have fixed places that the tests below use as bare indexes: 0 is f, 1 and 2 the
// impedance given, 3 its ROS, 4 to 6 the same three after the line, 7 and 8 the losses, 9 the
// message. Ten names in all, so a new column changes the count of ten checked in RowsAndStatus and
// each expected row. It has no CRLF because Lines cuts that off.
const std::string kLineHeader =
    "f,R,X,ROS,R_linea,X_linea,ROS_linea,perdita_linea_db,perdita_totale_db,messaggio";

// Cuts the text at each CRLF and leaves the CRLF out: "a\r\nb\r\n" gives "a" and "b", and an empty
// text gives no lines. A lone "\n" does not end a line, it stays inside it and then spoils the
// comparison of the fields.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // After the last CRLF `start` stands at the end of the text, so anything left over means a
    // last line that was not closed. It is left out of the result, and this check is what reports
    // it. EXPECT, not ASSERT, because the ASSERT macros return without a value and this function
    // has to return one.
    EXPECT_EQ(start, text.size()) << "a line without CRLF";
    return lines;
}

// Fields of a row without quotes (none of these rows has any).
std::vector<std::string> Fields(const std::string& line) {
    // Splits at every comma and knows nothing of quotes, so a message with a comma in it would
    // come out as two fields. Rows with such a message have to be compared whole, as
    // MeasuredFileWithAnOpenPoint does.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos;
         comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // What follows the last comma is a field even when it is empty. So a row with nine commas
    // gives ten fields, also when its message is empty, and the counts checked by the tests hold
    // for good rows and stopped ones alike.
    fields.push_back(line.substr(start));
    return fields;
}

// A field as expected: the same text, or a number within a relative 1e-12 (1e-9 absolute
// for a value that should be zero) when the expectation starts with '~'.
void ExpectField(const std::string& actual, const std::string& expected) {
    // An empty expectation belongs to the exact branch: the field must then be empty too. The
    // difference matters for zeros: "0" asks for that very text, while "~0" also takes a rounding
    // residue such as 1e-15.
    if (expected.empty() || expected[0] != '~') {
        EXPECT_EQ(actual, expected);
        return;
    }
    // strtod reads an empty text as 0, so without this check an empty field would pass for "~0".
    // The ASSERT leaves only this function: the caller goes on with its next column.
    ASSERT_FALSE(actual.empty()) << "expected " << expected;
    // The + 1 steps over the '~', which strtod would not read as part of a number.
    const double want = std::strtod(expected.c_str() + 1, nullptr);
    const double got = std::strtod(actual.c_str(), nullptr);
    // The tolerance grows with the value: for 28.684831880974965 it is about 2.9e-11. fabs keeps
    // it positive for a negative expectation, as a negative tolerance could never be met. A
    // relative tolerance around zero would be zero, hence the fixed 1e-9 there.
    EXPECT_NEAR(got, want, want == 0.0 ? 1e-9 : std::fabs(want) * 1e-12) << actual;
}

// One call of the program with all it must give back: the rows on standard output, the whole text
// of standard error and the exit status. A case that fails still lists its rows, since the program
// writes a row with the message in its last field and also reports it on standard error.
struct LineRun {
    const char* name;
    std::vector<std::string> arguments;
    // Each inner list needs ten entries, in the order of kLineHeader: the test walks the ten
    // fields of the real row and indexes this list with the same column, so a shorter list would
    // be read past its end.
    std::vector<std::vector<std::string>> rows;  // expected fields, header left out
    std::string err;
    int status;
};

MORVANE_PRINTS_AS_NAME(LineRun)

// 20 m of RG58 (50 ohm, VF 0.66, k1 sqrt(f) + k2 f dB/100 m through 8.1037 dB/100 m at 30 MHz
// and 18.4711 at 150 MHz) at 7.1 MHz: the
// load moved by Zc (ZL + Zc tanh gl) / (Zc + ZL tanh gl), or back by its inverse, worked out
// in numpy; a quarter wave is 0.25 m at 299.792458 MHz with VF 1.
const LineRun kLineRuns[] = {
    {"RG58TowardTheTransmitter",
     {"--csv", "--linea", "serie", "--lunghezza", "20", "--cavo", "rg58", "f=7.1", "R1=36",
      "X1=-40", "R2=0", "X2=0"},
     {{"7.1", "36", "-40", "~2.6154317233715467", "~28.684831880974965", "~21.76853058424599",
       "~2.190699885250613", "~0.7821208772393512", "~1.0980000145658164", ""}},
     "",
     0},
    {"RG58TowardTheAntenna",
     {"--csv", "--linea", "serie", "--lunghezza", "20", "--cavo", "RG58", "--verso", "antenna",
      "f=7.1", "R1=36", "X1=-40", "R2=0", "X2=0"},
     {{"7.1", "36", "-40", "~2.6154317233715467", "~37.090299571985575", "~52.98811264938196",
       "~3.3009242826465317", "~0.7821208772393512", "~1.2792317738348247", ""}},
     "",
     0},
    {"QuarterWaveInverts",
     {"--csv", "--linea", "Z1", "--lunghezza", "0.25", "--zc", "50", "--vf", "1", "f=299.792458",
      "R1=100", "X1=0", "R2=1", "X2=0"},
     {{"299.792458", "100", "0", "2", "~25", "~0", "~2", "0", "~0", ""}},
     "",
     0},
    {"QuarterWaveBackToTheAntenna",
     {"--csv", "--linea", "Z1", "--lunghezza", "0.25", "--zc", "50", "--vf", "1", "--verso",
      "antenna", "f=299.792458", "R1=25", "X1=0", "R2=1", "X2=0"},
     {{"299.792458", "25", "0", "2", "~100", "~0", "~2", "0", "~0", ""}},
     "",
     0},
    // A short at the far end of an eighth wave of 75 ohm: j75, no SWR, no total loss.
    {"ShortAtTheAntenna",
     {"--csv", "--linea", "serie", "--lunghezza", "0.125", "--zc", "75", "--vf", "1",
      "f=299.792458", "R1=0", "X1=0", "R2=0", "X2=0"},
     {{"299.792458", "0", "0", "", "~0", "~75", "", "0", "", ""}},
     "",
     0},
    // Half a wave at VF 0.5 (0.25 m) with 10 dB/100 m at 100 MHz, scaled to 300 MHz: a
    // matched load stays Zc, loss 0.1 sqrt(2.99792458) 0.25 dB.
    {"LossScaledBySquareRoot",
     {"--csv", "--linea", "Z2", "--lunghezza", "0.25", "--zc", "300", "--vf", "0.5", "--perdita",
      "10@100", "f=299.792458", "R1=1", "X1=0", "R2=300", "X2=0"},
     {{"299.792458", "300", "0", "~6", "~300", "~0", "~6", "~0.04328628954415023",
       "~0.04328628954415023", ""}},
     "",
     0},
    {"Z0ForTheSwr",
     {"--csv", "--linea", "Z1", "--lunghezza", "0", "--zc", "450", "--vf", "0.91", "--z0", "75",
      "f=14", "R1=150", "X1=0", "R2=1", "X2=0"},
     {{"14", "150", "0", "2", "150", "0", "2", "0", "~0", ""}},
     "",
     0},
    {"SweepOfF",
     {"--csv", "--linea", "Z1", "--lunghezza", "0", "--zc", "50", "--vf", "1", "f=1:3:3", "R1=50",
      "L1=0", "R2=1", "L2=0"},
     {{"1", "50", "0", "1", "50", "0", "1", "0", "0", ""},
      {"2", "50", "0", "1", "50", "0", "1", "0", "0", ""},
      {"3", "50", "0", "1", "50", "0", "1", "0", "0", ""}},
     "",
     0},
    // At 0 Hz the line is no line; just above it, 10 m of RG58 with a 1 uH coil's load.
    {"FromZeroHertz",
     {"--csv", "--linea", "Z1", "--lunghezza", "10", "--cavo", "RG58", "f=0:0.05:2", "R1=36",
      "L1=1", "R2=1", "L2=0"},
     {{"0", "36", "0", "~1.3888888888888888", "36", "0", "~1.3888888888888888", "0", "0", ""},
      {"0.05", "36", "~0.3141592653589793", "~1.3890027308711672", "~36.10162443732078",
       "~0.6927034511652576", "~1.385534331995239", "~0.03258616949392555", "~0.03434758940502367",
       ""}},
     "",
     0},
    {"NegativeFrequency",
     {"--csv", "--linea", "Z1", "--lunghezza", "10", "--cavo", "RG58", "f=-1", "R1=36", "L1=1",
      "R2=1", "L2=0"},
     {{"-1", "", "", "", "", "", "", "", "", "La frequenza non può essere negativa per la linea."}},
     "morvane-calc: f=-1: La frequenza non può essere negativa per la linea.\n",
     1},
    {"ReactancesWithoutFrequency",
     {"--csv", "--linea", "Z1", "--lunghezza", "1", "--cavo", "RG213", "R1=50", "X1=0", "R2=1",
      "X2=0"},
     {{"", "", "", "", "", "", "", "", "",
       "Per portare l'impedenza lungo la linea con le reattanze serve anche la frequenza f in "
       "MHz."}},
     "morvane-calc: Per portare l'impedenza lungo la linea con le reattanze serve anche la "
     "frequenza f in MHz.\n",
     1},
    {"CalcolaStopsTheRow",
     {"--csv", "--linea", "Z1", "--lunghezza", "1", "--cavo", "RG213", "f=7", "R1=50", "L1=0",
      "L2=0"},
     {{"7", "", "", "", "", "", "", "", "",
       "Hai dimenticato di scrivere la parte resistiva di Z2 in ohm"}},
     "morvane-calc: f=7: Hai dimenticato di scrivere la parte resistiva di Z2 in ohm\n",
     1},
};

// It holds no state: each case starts the program afresh and carries all it needs in its LineRun,
// so the cases can run in any order or alone.
class LineCommandTest : public testing::TestWithParam<LineRun> {};

// Compares the messages and the status first, with checks that do not stop the test, and then the
// rows. A failing run thus shows its standard error before the rows that went wrong. A stopped row
// is still ten fields long: CalcolaStopsTheRow has f, eight empty fields and the message.
TEST_P(LineCommandTest, RowsAndStatus) {
    const LineRun& row = GetParam();
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH, row.arguments, "");
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
    const std::vector<std::string> lines = Lines(run.out);
    // One line more than the expected rows, for the header. This has to be an ASSERT, as the lines
    // after it index lines[0] and lines[i + 1] without looking at the size again.
    ASSERT_EQ(lines.size(), row.rows.size() + 1) << run.out;
    EXPECT_EQ(lines[0], kLineHeader);
    for (std::size_t i = 0; i < row.rows.size(); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        const std::vector<std::string> fields = Fields(lines[i + 1]);
        // Stops before the loop below if the row has another width, because each field's column is
        // used as an index into the expected row.
        ASSERT_EQ(fields.size(), 10u);
        for (std::size_t column = 0; column < fields.size(); ++column) {
            // Added to the trace of the whole row set above, so that a failure inside ExpectField,
            // which knows neither, names both the row and the column.
            SCOPED_TRACE(column);
            ExpectField(fields[column], row.rows[i][column]);
        }
    }
}

// Makes one test of each entry of kLineRuns: a new case needs only a new entry there. CaseName
// supplies the names that tell the cases apart, so each entry should keep a name of its own.
INSTANTIATE_TEST_SUITE_P(Line, LineCommandTest, testing::ValuesIn(kLineRuns),
                         testing_support::CaseName<LineRun>);

// A measured file through the line: a point that is an open stops its row, the others go on.
TEST(LineCommand, MeasuredFileWithAnOpenPoint) {
    // mkdtemp writes the name it has chosen over the six X, so this must be a writable array and
    // not a pointer to a literal. Each run gets a new folder, and tests running side by side do
    // not meet in it.
    char folder[] = "/tmp/morvane-line-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/antenna.s1p";
    std::ofstream(file) << "# MHz S RI R 50\n7.0 0.2 0.1\n7.1 1 0\n7.2 -1 0\n";
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH,
                                      {"--csv", "--linea", "Z1", "--lunghezza", "20", "--cavo",
                                       "RG58", "Z1=" + file, "R2=0", "X2=0"},
                                      "");
    // Cleaned up before the first check, so that an ASSERT that leaves the test early leaves no
    // files behind. The file goes first because rmdir removes only an empty folder.
    std::remove(file.c_str());
    rmdir(folder);
    EXPECT_EQ(run.status, 1);
    // The open point named by its file, its line and its frequency, as morvane-calc --csv
    // names it.
    const std::string open =
        file + ", riga 3: a 7.1 MHz l'impedenza misurata è infinita (un circuito aperto).";
    // The whole of standard error: the open point is reported once, and neither the point before
    // it nor the short after it adds a message.
    EXPECT_EQ(run.err, "morvane-calc: f=7.1: " + open + "\n");
    const std::vector<std::string> lines = Lines(run.out);
    // The header and three points: the open one keeps its place among the rows, and the status of
    // 1 comes from it alone.
    ASSERT_EQ(lines.size(), 4u);
    // 50 (1.2 + j0.1) / (0.8 - j0.1) = 73.0769 + j15.3846 ohm at 7 MHz; a short at 7.2 MHz.
    const std::vector<std::string> first = Fields(lines[1]);
    // The file has 7.0, but the row gives the frequency as the shortest text, "7".
    ExpectField(first[0], "7");
    ExpectField(first[1], "~73.07692307692307");
    ExpectField(first[2], "~15.384615384615385");
    // Compared whole, not through Fields: the message has a comma before "riga 3", which is why
    // the program puts it in quotes and why Fields would split it. After the frequency come eight
    // empty fields, then the message as the tenth.
    EXPECT_EQ(lines[2], "7.1,,,,,,,,,\"" + open + "\"");
    const std::vector<std::string> last = Fields(lines[3]);
    EXPECT_EQ(last[0], "7.2");
    EXPECT_EQ(last[3], "");  // no SWR for a short
    EXPECT_EQ(last[8], "");  // nor a total loss
    // The short has no ROS, yet the line still turns it into an impedance, so R_linea is filled
    // in. This also shows that the open point before it did not stop the calculation.
    EXPECT_FALSE(last[4].empty());
}

// Z2 from a file, from 0 MHz: at 0 Hz the line leaves the point as it is; the load is the
// file's, not Z1 beside it.
TEST(LineCommand, MeasuredZ2FromZeroHertz) {
    char folder[] = "/tmp/morvane-line-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/z2.s1p";
    // No f is given on the command line in this test: the two frequencies come from the file, and
    // the first is 0 on purpose, where a line has no length in wavelengths.
    std::ofstream(file) << "# MHz S RI R 50\n0 0.2 0.1\n7.1 0.3 0.4\n";
    // R1=1 and L1=0 complete the pair of loads and are far from the values in the file, so a row
    // made from Z1 by mistake would show at once in R and X.
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH,
                                      {"--csv", "--linea", "Z2", "--lunghezza", "10", "--zc", "75",
                                       "--vf", "1", "Z2=" + file, "R1=1", "L1=0"},
                                      "");
    std::remove(file.c_str());
    rmdir(folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // 50 (1.2 + j0.1) / (0.8 - j0.1) and 50 (1.3 + j0.4) / (0.7 - j0.4) ohm.
    const std::vector<std::string> first = Fields(lines[1]);
    ExpectField(first[0], "0");
    ExpectField(first[1], "~73.07692307692307");
    ExpectField(first[2], "~15.384615384615385");
    // Fields 4 and 5 are the impedance after the line, and they repeat fields 1 and 2: ten metres
    // of 75 ohm line change nothing at 0 Hz.
    ExpectField(first[4], "~73.07692307692307");
    ExpectField(first[5], "~15.384615384615385");
    const std::vector<std::string> second = Fields(lines[2]);
    ExpectField(second[1], "~57.69230769230769");
    ExpectField(second[2], "~61.53846153846154");
    // The coefficient 0.3 + j0.4 has magnitude 0.5, and (1 + 0.5) / (1 - 0.5) = 3. The ROS refers
    // to 50 ohm even though the line has 75: --zc does not move Z0, which only --z0 does.
    ExpectField(second[3], "~3");
}

// The same line and load as the case RG58TowardTheTransmitter, so the table can be checked against
// its CSV values: 28.6848 becomes 28,685 and 2.1907 becomes 2,191. The Italian locale changes the
// decimal sign of the table only: the arguments still take a point.
TEST(LineCommand, TableForTheAntennaOnRG58) {
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH,
                                      {"--linea", "serie", "--lunghezza", "20", "--cavo", "RG58",
                                       "f=7.1", "R1=36", "X1=-40", "R2=0", "X2=0"},
                                      "", {"LC_ALL=it_IT.UTF-8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Zs all'antenna, portata al trasmettitore da 20 m di linea RG58 (Zc 50 \u03A9, VF "
              "0,66); ROS rispetto a Z0 50 \u03A9\n"
              "f             R antenna     X antenna     ROS antenna   R trasm.      X trasm.     "
              " ROS trasm.    perdita       perdita tot.\n"
              "7,1000 MHz    36,000 \u03A9      -40,000 \u03A9     2,615         28,685 \u03A9     "
              " 21,769 \u03A9      2,191         0,782 dB      1,098 dB\n");
}

// 2 m of 75 ohm line, VF 0.8, at 7.1 MHz, worked in numpy: lossless toward the transmitter,
// and with 2.5 dB/100 m at 10 MHz toward the antenna.
TEST(LineCommand, TablesOfAGivenLine) {
    // With no --perdita the line has no loss: the title says "senza perdite" and both loss columns
    // are zero. The UTF-8 C locale keeps the decimal point and still allows the ohm sign.
    const ProgramRun lossless =
        RunProgram(MORVANE_CALC_PATH,
                   {"--linea", "Z1", "--lunghezza", "2", "--zc", "75", "--vf", "0.8", "f=7.1",
                    "R1=36", "X1=-40", "R2=0", "X2=0"},
                   "", {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(lossless.status, 0);
    EXPECT_EQ(lossless.out,
              "Z1 all'antenna, portata al trasmettitore da 2 m di linea (Zc 75 \u03A9, VF 0.8, "
              "senza perdite); ROS rispetto a Z0 50 \u03A9\n"
              "f             R antenna     X antenna     ROS antenna   R trasm.      X trasm.     "
              " ROS trasm.    perdita       perdita tot.\n"
              "7.1000 MHz    36.000 \u03A9      -40.000 \u03A9     2.615         27.754 \u03A9     "
              " -13.190 \u03A9     1.976         0.000 dB      0.000 dB\n");
    // Three things change from the run above: --verso antenna swaps the headings and the title,
    // --z0 75 moves the first ROS from 2.615 to 2.799 for the same 36 - j40 ohm, and the loss is
    // no longer zero. It scales with the square root of the frequency: 2.5 sqrt(7.1 / 10) = 2.107
    // dB per 100 m, so 0.042 dB for 2 m.
    const ProgramRun lossy = RunProgram(
        MORVANE_CALC_PATH,
        {"--linea", "serie", "--lunghezza", "2", "--zc", "75", "--vf", "0.8", "--perdita", "2.5@10",
         "--verso", "antenna", "--z0", "75", "f=7.1", "R1=36", "X1=-40", "R2=0", "X2=0"},
        "", {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(lossy.status, 0);
    EXPECT_EQ(lossy.out,
              "Zs al trasmettitore, portata all'antenna da 2 m di linea (Zc 75 \u03A9, VF 0.8, "
              "2.5 dB/100 m a 10 MHz); ROS rispetto a Z0 75 \u03A9\n"
              "f             R trasm.      X trasm.      ROS trasm.    R antenna     X antenna    "
              " ROS antenna   perdita       perdita tot.\n"
              "7.1000 MHz    36.000 \u03A9      -40.000 \u03A9     2.799         62.186 \u03A9     "
              " -73.239 \u03A9     2.832         0.042 dB      0.067 dB\n");
}

// A sweep long enough to be written in several pieces keeps every row, in order.
TEST(LineCommand, LongSweepKeepsEveryRow) {
    // The range reads start, end and number of points: 1:30:4000 runs from 1 to 30 MHz with both
    // ends included, which the first and the last row below confirm.
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH,
                                      {"--csv", "--linea", "Z1", "--lunghezza", "20", "--cavo",
                                       "RG213", "f=1:30:4000", "R1=50", "L1=1", "R2=1", "L2=0"},
                                      "");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    // The header and 4000 rows. A piece lost or written twice changes this count, while the two
    // checks that follow hold the first and the last row in place.
    ASSERT_EQ(lines.size(), 4001u);
    EXPECT_EQ(lines[1].substr(0, 5), "1,50,");
    EXPECT_EQ(lines[4000].substr(0, 6), "30,50,");
    // Guards the premise of the test: the output must exceed 262144 bytes, about 65 for each line.
    // If the rows ever became shorter, the sweep could pass without being long enough to be
    // written in pieces.
    EXPECT_GT(run.out.size(), std::size_t{1} << 18);
}

// A command line the program must refuse, and the reason it must give. `why` is only the sentence
// itself: the test adds the program's name before it and the hint about --help after it.
struct MisuseRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string why;
};

MORVANE_PRINTS_AS_NAME(MisuseRun)

const std::vector<std::string> kLoad = {"f=7.1", "R1=36", "X1=-40", "R2=0", "X2=0"};

// Begins with a space because it is joined straight to the sentence before it. It belongs to texts
// that are not numbers, such as "x". A number too large for a double, such as 1e999, gets another
// message without this tail. The same words stand in csv_rows.h, so a change to the message
// concerns both.
const std::string kTail =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// Puts a complete and valid load after the options under test, so that the misuse is the only
// thing the program can object to. It takes its list by value and returns that copy, so kLoad
// itself never changes.
std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), kLoad.begin(), kLoad.end());
    return options;
}

// This array is filled when the test program starts, by calls to With and by additions of kTail,
// and objects of one source file are set up in the order they are written. kLoad and kTail must
// therefore stay above it. RangeWithStub lists its own arguments, since its f has to be a range
// and With would add a second one.
const MisuseRun kMisuses[] = {
    {"NoLength", With({"--linea", "serie", "--cavo", "RG58"}),
     "--linea vuole la lunghezza della linea: --lunghezza METRI."},
    {"CableBesideZc",
     With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--zc", "50"}),
     "--cavo dà già Zc, VF e perdita: non va con --zc."},
    {"LossBesideCable",
     With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--perdita", "1@10"}),
     "--cavo dà già Zc, VF e perdita: non va con --perdita."},
    {"VelocityFactorAboveOne",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1.0001"}),
     "il fattore di velocità --vf deve essere maggiore di zero e al più 1."},
    {"VelocityFactorZero",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "0"}),
     "il fattore di velocità --vf deve essere maggiore di zero e al più 1."},
    {"ZcZero", With({"--linea", "serie", "--lunghezza", "1", "--zc", "0", "--vf", "1"}),
     "l'impedenza caratteristica --zc deve essere maggiore di zero."},
    {"ZcWithoutVf", With({"--linea", "serie", "--lunghezza", "1", "--zc", "50"}),
     "con --zc serve anche il fattore di velocità: --vf FATTORE."},
    {"NeitherCableNorZc", With({"--linea", "serie", "--lunghezza", "1", "--vf", "1"}),
     "--linea vuole --cavo NOME, oppure --zc OHM e --vf FATTORE."},
    {"NegativeLength", With({"--linea", "serie", "--lunghezza", "-0.1", "--cavo", "RG58"}),
     "la lunghezza della linea non può essere negativa."},
    {"NegativeLoss",
     With(
         {"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "-1@10"}),
     "la perdita della linea non può essere negativa."},
    {"LossWithoutAt",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "4"}),
     "--perdita vuole DB@MHZ, per esempio 4.6@10, non «4»."},
    {"UnknownCable", With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG8"}),
     "cavo sconosciuto «RG8»; i cavi sono RG58, RG59, RG8X, RG213, RG174, SCALA450, SCALA300."},
    {"UnknownDirection",
     With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--verso", "carico"}),
     "--verso vuole trasmettitore o antenna, non «carico»."},
    {"UnknownLoad", With({"--linea", "Zp", "--lunghezza", "1", "--cavo", "RG58"}),
     "--linea vuole parallelo, serie, Z1 o Z2, non «Zp»."},
    {"LineBesideMatch",
     With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--adatta", "serie"}),
     "--linea scrive le sue righe: non va con --adatta né con --touchstone."},
    {"LineBesideTouchstone",
     With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--touchstone", "serie"}),
     "--linea scrive le sue righe: non va con --adatta né con --touchstone."},
    {"X0BesideLine", With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--x0", "1"}),
     "le opzioni --x0, --q e --stub valgono soltanto con --adatta."},
    {"QBesideLine", With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--q", "2"}),
     "le opzioni --x0, --q e --stub valgono soltanto con --adatta."},
    {"StubBesideLine", With({"--linea", "serie", "--lunghezza", "1", "--cavo", "RG58", "--stub"}),
     "le opzioni --x0, --q e --stub valgono soltanto con --adatta."},
    {"StubWithoutMatch", With({"--stub"}), "--stub vale soltanto con --adatta."},
    {"ZcWithMatchWithoutStub", With({"--adatta", "serie", "--zc", "50"}),
     "con --adatta, --zc vale soltanto con --stub."},
    {"VfWithMatchWithoutStub", With({"--adatta", "serie", "--vf", "1"}),
     "con --adatta, --vf vale soltanto con --stub."},
    {"LengthWithMatch", With({"--adatta", "serie", "--stub", "--lunghezza", "1"}),
     "--lunghezza vale soltanto con --linea."},
    {"StubVfAboveOne", With({"--adatta", "serie", "--stub", "--vf", "2"}),
     "il fattore di velocità --vf deve essere maggiore di zero e al più 1."},
    {"RangeWithStub",
     {"--adatta", "serie", "--stub", "f=1:2:3", "R1=36", "X1=-40", "R2=0", "X2=0"},
     "--adatta progetta a una sola frequenza: f non può essere un intervallo."},
    {"ZcAlone", With({"--zc", "50"}), "--zc vale soltanto con --linea o con --adatta --stub."},
    {"LengthBadText", With({"--linea", "serie", "--lunghezza", "x", "--cavo", "RG58"}),
     "Errore di inserimento dati per la lunghezza della linea." + kTail},
    {"LengthBeyondDoubles", With({"--linea", "serie", "--lunghezza", "1e999", "--cavo", "RG58"}),
     "Il valore di --lunghezza è fuori dall'intervallo di calcolo."},
    {"ZcBadText", With({"--linea", "serie", "--lunghezza", "1", "--zc", "x", "--vf", "1"}),
     "Errore di inserimento dati per l'impedenza caratteristica della linea." + kTail},
    {"ZcBeyondDoubles",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "1e999", "--vf", "1"}),
     "Il valore di --zc è fuori dall'intervallo di calcolo."},
    {"VfBadText", With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "x"}),
     "Errore di inserimento dati per il fattore di velocità della linea." + kTail},
    {"VfBeyondDoubles",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1e999"}),
     "Il valore di --vf è fuori dall'intervallo di calcolo."},
    {"LossBadText",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "x@10"}),
     "Errore di inserimento dati per la perdita della linea." + kTail},
    {"LossEmpty",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "@10"}),
     "--perdita vuole la perdita in dB per 100 m prima di @"},
    {"LossBeyondDoubles",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita",
           "1e999@10"}),
     "Il valore di --perdita è fuori dall'intervallo di calcolo."},
    {"LossFrequencyBadText",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "1@x"}),
     "Errore di inserimento dati per la frequenza della perdita." + kTail},
    {"LossFrequencyEmpty",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "1@"}),
     "--perdita vuole la frequenza in MHz dopo @"},
    {"LossFrequencyZero",
     With({"--linea", "serie", "--lunghezza", "1", "--zc", "50", "--vf", "1", "--perdita", "1@0"}),
     "la frequenza della perdita, dopo @, deve essere maggiore di zero."},
    {"LengthAlone", With({"--lunghezza", "1"}), "--lunghezza vale soltanto con --linea."},
    {"CableAlone", With({"--cavo", "RG58"}), "--cavo vale soltanto con --linea."},
    {"VfAlone", With({"--vf", "1"}), "--vf vale soltanto con --linea o con --adatta --stub."},
    {"LossAlone", With({"--perdita", "1@1"}), "--perdita vale soltanto con --linea."},
    {"DirectionAlone", With({"--verso", "antenna"}), "--verso vale soltanto con --linea."},

    {"StubWithAValue", With({"--adatta", "serie", "--stub=1"}),
     "l'opzione --stub non accetta un valore"},
};

// Needs no state of its own, like LineCommandTest: each case is one refused command line.
class LineMisuseTest : public testing::TestWithParam<MisuseRun> {};

// Status 2 stands for a command line that was refused, against the 1 of a calculation that failed
// in LineRun. Standard output must stay empty, so the refusal comes before even the CSV header is
// written. Standard error is compared whole: a second message would fail the test as much as a
// wrong one.
TEST_P(LineMisuseTest, ExitsWithTwo) {
    const MisuseRun& row = GetParam();
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH, row.arguments, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "morvane-calc: " + row.why + "\nProva «morvane-calc --help» per l'uso.\n");
}

// The prefix Line is used for LineCommandTest too: the names do not clash because the name of the
// test class is part of them.
INSTANTIATE_TEST_SUITE_P(Line, LineMisuseTest, testing::ValuesIn(kMisuses),
                         testing_support::CaseName<MisuseRun>);

// The accepted side of the limits that kMisuses tests from outside: a length of -0.1, a VF of
// 1.0001 and a loss of -1 are refused, while 0, 1 and 0 must pass. A comparison made strict by
// mistake in the program would show here.
TEST(LineCommand, ZeroLengthUnitVelocityAndZeroLossAreAccepted) {
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH,
                                      With({"--csv", "--linea", "serie", "--lunghezza", "0", "--zc",
                                            "50", "--vf", "1", "--perdita", "0@10"}),
                                      "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out).size(), 2u);
}

// 25 - j30 ohm at 14.2 MHz from 50 ohm, VF 1: the lengths in wavelengths found by scanning
// the line for the source's conductance, times lambda = 21.112144929577465 m.
TEST(StubCommand, RowsAfterTheLNetworks) {
    // Only Z1 is matched, as --adatta Z1 asks. R2 and X2 are there because the calculation needs
    // both loads.
    const std::vector<std::string> load = {"f=14.2", "R1=25", "X1=-30", "R2=1", "X2=1"};
    std::vector<std::string> plainArguments = {"--csv", "--adatta", "Z1"};
    plainArguments.insert(plainArguments.end(), load.begin(), load.end());
    std::vector<std::string> stubArguments = plainArguments;
    // Places --stub right after the three arguments "--csv --adatta Z1", so it does not come
    // between --adatta and its value. The two runs then differ in this one option.
    stubArguments.insert(stubArguments.begin() + 3, "--stub");
    const ProgramRun plain = RunProgram(MORVANE_CALC_PATH, plainArguments, "");
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH, stubArguments, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The stub rows must come after the design as it is without them, byte for byte. It is an
    // ASSERT because the next line cuts the output at plain.out.size(), and substr throws if the
    // output is shorter than that.
    ASSERT_EQ(run.out.substr(0, plain.out.size()), plain.out);
    const std::vector<std::string> lines = Lines(run.out.substr(plain.out.size()));
    // Four solutions of two rows each, the stub and then the length of line: an open or a shorted
    // stub, at either of two distances from the load.
    ASSERT_EQ(lines.size(), 8u);
    // The values check each other. An open and a shorted stub of the same reactance differ by a
    // quarter wave, 21.112144929577465 / 4 = 5.278036 m: 7.750289 - 2.472253 for solutions 5 and
    // 7, 8.083820 - 2.805783 for 6 and 8. Each pair also shares its length of line. Only the first
    // eight of the thirteen fields are listed, as the others are checked in the loop.
    const std::vector<std::vector<std::string>> expected = {
        {"5", "stub aperto", "1", "derivazione", "stub aperto", "~7.750289076836404", "m",
         "~45.2678730213"},
        {"5", "stub aperto", "2", "serie", "linea", "~0.3197993250366554", "m", ""},
        {"6", "stub aperto", "1", "derivazione", "stub aperto", "~2.805783387952328", "m",
         "~-45.2678730213"},
        {"6", "stub aperto", "2", "serie", "linea", "~3.9023856041366654", "m", ""},
        {"7", "stub in corto", "1", "derivazione", "stub in corto", "~2.472252844442038", "m",
         "~45.2678730213"},
        {"7", "stub in corto", "2", "serie", "linea", "~0.3197993250366554", "m", ""},
        {"8", "stub in corto", "1", "derivazione", "stub in corto", "~8.083819620346695", "m",
         "~-45.2678730213"},
        {"8", "stub in corto", "2", "serie", "linea", "~3.9023856041366654", "m", ""},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<std::string> fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), 13u);
        for (std::size_t column = 0; column < 5; ++column) {
            EXPECT_EQ(fields[column], expected[i][column]);
        }
        const double length = std::strtod(fields[5].c_str(), nullptr);
        // The + 1 skips the '~' as in ExpectField, and the tolerance is relative to the length
        // read back.
        EXPECT_NEAR(length, std::strtod(expected[i][5].c_str() + 1, nullptr), 1e-12 * length);
        EXPECT_EQ(fields[6], "m");
        // Only the stub has a reactance at the design frequency to report: for the length of line
        // the field must be empty, and strtod would have read that as 0.
        if (expected[i][7].empty()) {
            EXPECT_EQ(fields[7], "");
        } else {
            // Wider than the tolerance of the lengths because the expected reactances are written
            // with ten decimals only.
            EXPECT_NEAR(std::strtod(fields[7].c_str(), nullptr),
                        std::strtod(expected[i][7].c_str() + 1, nullptr), 1e-8);
        }
        EXPECT_EQ(fields[8], "");  // no standard values
        EXPECT_EQ(fields[9], "");
        // The two edges of the band are not compared with numbers here: they must be present, and
        // below they must agree within a solution.
        EXPECT_FALSE(fields[10].empty());
        EXPECT_FALSE(fields[11].empty());
        EXPECT_EQ(fields[12], "");
        // Both rows of a solution share its band.
        if (i % 2 == 1) {
            // An odd index is the line of a solution and the row before it is its stub: row 1 is
            // held against row 0, row 3 against row 2.
            const std::vector<std::string> stub = Fields(lines[i - 1]);
            EXPECT_EQ(fields[10], stub[10]);
            EXPECT_EQ(fields[11], stub[11]);
        }
    }
}

// A 50 ohm load on a 50 ohm line shows 50 ohm at any distance, so its conductance stays at 1/50 =
// 0.02 S and never reaches the 1/500 = 0.002 S of the source. A shunt stub changes only the
// susceptance, so none can help. That is an answer and not an error: the status is 0.
TEST(StubCommand, NoStubReachesTheSource) {
    const std::vector<std::string> arguments = {"--adatta", "Z1",   "--stub", "--zc",
                                                "50",       "--z0", "500",    "f=14.2",
                                                "R1=50",    "X1=0", "R2=1",   "X2=0"};
    const ProgramRun run = RunProgram(MORVANE_CALC_PATH, arguments, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The newline at the front makes this a whole line of its own and not the end of a longer one.
    const std::string tail = "\nnessuna soluzione a stub\n";
    // The size is unsigned: with an output shorter than the tail the subtraction below would wrap
    // around, so the test stops here first.
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    std::vector<std::string> csv = arguments;
    csv.insert(csv.begin(), "--csv");
    // The sentence belongs to the table only. The CSV says nothing of stubs when there are none,
    // so a script finds just the rows of the other solutions.
    EXPECT_EQ(RunProgram(MORVANE_CALC_PATH, csv, "").out.find("stub"), std::string::npos);
}

// A load for which --stub must change nothing at all. `load` holds f as well as the two
// impedances, as it is added directly after --adatta Z1.
struct SameAsWithoutStub {
    const char* name;
    std::vector<std::string> load;
};

MORVANE_PRINTS_AS_NAME(SameAsWithoutStub)

class StubSameTest : public testing::TestWithParam<SameAsWithoutStub> {};

// Runs each load twice, without and with --stub, first as a table and then as CSV, and compares
// output, messages and status. No expected text is kept here, so a change in the wording of the
// design does not touch this test.
TEST_P(StubSameTest, GivesWhatTheDesignGivesWithout) {
    for (bool csv : {false, true}) {
        std::vector<std::string> plain = {"--adatta", "Z1"};
        if (csv) {
            plain.insert(plain.begin(), "--csv");
        }
        plain.insert(plain.end(), GetParam().load.begin(), GetParam().load.end());
        std::vector<std::string> stub = plain;
        // Here the option comes last, after the load, while RowsAfterTheLNetworks puts it before:
        // it has to work in both places.
        stub.push_back("--stub");
        const ProgramRun without = RunProgram(MORVANE_CALC_PATH, plain, "");
        const ProgramRun with = RunProgram(MORVANE_CALC_PATH, stub, "");
        EXPECT_EQ(with.out, without.out);
        EXPECT_EQ(with.err, without.err);
        EXPECT_EQ(with.status, without.status);
    }
}

// Three ways to have no stub to design: 50 ohm already equals the source, a load of 0 + j10 ohm
// has no resistance to take any power, and "5O" ends with the letter O, not a zero, so it is no
// number and the calculation stops on it. Correcting that letter would remove the case.
const SameAsWithoutStub kSame[] = {
    {"AlreadyMatched", {"f=7", "R1=50", "X1=0", "R2=1", "X2=0"}},
    {"NotMatchable", {"f=7", "R1=0", "X1=10", "R2=1", "X2=0"}},
    {"Stopped", {"f=7", "R1=5O", "X1=10", "R2=1", "X2=0"}},
};

INSTANTIATE_TEST_SUITE_P(Stub, StubSameTest, testing::ValuesIn(kSame),
                         testing_support::CaseName<SameAsWithoutStub>);

}  // namespace
}  // namespace morvane
