// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Linea" in the chart session: the boxes' rules, the rows through the line as morvane-calc
// --linea writes them for the same input, the readout, the table, the files and the chart's
// path along the line. The expected rows were written by morvane-calc --linea --csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "chart/line_view.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

using testing_support::CaseName;
using testing_support::TwoCoils;

// R1 = 10 ohm, L1 = 1 uH, R2 = 20 ohm, L2 = 2 uH calculated at 7 MHz.
FormState CoilsAt7() {
    FormState form = TwoCoils(".");
    testing_support::Type(form, {{EntryBox::Text5, "7"}});
    return testing_support::Calculated(form);
}

// An antenna measured as Z1, in ohm, at 6.5, 7.1 and 7.5 MHz.
MeasuredLoadReading Antenna(const std::string& text =
                                "# MHz Z RI R 1\n"
                                "6.5 30 -40\n"
                                "7.1 50 10\n"
                                "7.5 20 5\n",
                            const std::string& name = "antenna.s1p") {
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, name,
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

LineBoxes Cable(MatchedLoad load, const char* cable, const char* length,
                LineDirection direction = LineDirection::TowardTransmitter) {
    LineBoxes boxes;
    boxes.load = load;
    boxes.cable = cable;
    boxes.length = length;
    boxes.direction = direction;
    return boxes;
}

LineBoxes Other(MatchedLoad load, const char* zc, const char* vf, const char* loss, const char* at,
                const char* length, LineDirection direction = LineDirection::TowardTransmitter) {
    LineBoxes boxes = Cable(load, "altro", length, direction);
    boxes.characteristicImpedance = zc;
    boxes.velocityFactor = vf;
    boxes.loss = loss;
    boxes.lossFrequency = at;
    return boxes;
}

std::vector<std::string> CsvLines(const std::string& csv) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        lines.push_back(csv.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

constexpr const char* kHeader =
    "f,R,X,ROS,R_linea,X_linea,ROS_linea,perdita_linea_db,perdita_totale_db,messaggio";

// ---- The rows, against morvane-calc --linea --csv ----

enum class Start { Coils, MeasuredAt7 };

struct RowsCase {
    const char* name;
    Start start;
    const char* z0;
    LineBoxes boxes;
    // Rows of the CSV by index (0 the header's next), as morvane-calc wrote them.
    std::vector<std::pair<std::size_t, std::string>> rows;
    std::size_t count;
};
MORVANE_PRINTS_AS_NAME(RowsCase)

using D = LineDirection;
using L = MatchedLoad;
const RowsCase kRows[] = {
    // morvane-calc --linea serie --lunghezza 20 --cavo RG58 --csv f=0.1:10:1001:log R1=10
    // L1=1 R2=20 L2=2
    {"CableTowardTheTransmitter",
     Start::Coils,
     "50",
     Cable(L::Series, "RG58", "20"),
     {{0,
       "0.1,30,1.884955592153874,1.6703631668841672,30.55992381651475,3.870686799533602,"
       "1.6516945167595098,0.09219238576109828,0.10431737688599883,"},
      {500,
       "1,30,18.84955592153874,2.0047125370902794,64.3209038798269,34.47316288477058,"
       "1.9096307339162255,0.2921164237428391,0.3603903891400439,"},
      {501,
       "1.0046157902783952,30,18.936561518513443,2.0076288810168315,64.73848562422246,"
       "34.508470672147325,1.911980783784909,0.2927917764762658,0.3615074969126752,"},
      {1000,
       "10,30,188.4955592153874,25.91512973192551,133.20057667371026,163.63986057365818,"
       "6.915486200533532,0.9295382590991857,5.822609204194228,"}},
     1001},
    // The same --verso antenna: at 10 MHz the lossy line leaves a negative resistance at the
    // antenna, with no SWR and no total loss.
    {"CableTowardTheAntenna",
     Start::Coils,
     "50",
     Cable(L::Series, "rg58", "20", D::TowardAntenna),
     {{0,
       "0.1,30,1.884955592153874,1.6703631668841672,29.591384960898253,"
       "-0.15420391756596724,1.6897057035340024,0.09219238576109828,0.10487943119070167,"},
      {500,
       "1,30,18.84955592153874,2.0047125370902794,24.0279821896125,-5.503437364051143,"
       "2.1135366559234363,0.2921164237428391,0.37156072372439175,"},
      {1000,
       "10,30,188.4955592153874,25.91512973192551,-32.84150876199723,143.4375713287078,,"
       "0.9295382590991857,,"}},
     1001},
    // morvane-calc --linea parallelo --lunghezza 12.5 --zc 75 --vf 0.8 --perdita 3@10
    // --verso antenna --csv f=0.1:10:1001:log R1=10 L1=1 R2=20 L2=2
    {"OtherLineWithLossTowardTheAntenna",
     Start::Coils,
     "50",
     Other(L::Parallel, "75", "0.8", "3", "10", "12.5", D::TowardAntenna),
     {{0,
       "0.1,6.666666666666667,0.41887902047863884,7.500535905428298,6.349727954765559,"
       "-2.0197853389928473,7.887412845859937,0.0375,0.21782385880466332,"},
      {500,
       "1,6.666666666666666,4.188790204786386,7.553583732256937,6.061360692441843,"
       "-20.730609641197706,9.684972773381897,0.11858541225631422,0.7310806819944129,"},
      {1000,
       "10,6.666666666666666,41.88790204786387,12.819113834890246,2.135458517283667,"
       "29.826983855556367,31.75755459298018,0.375,4.41423268041021,"}},
     1001},
    // morvane-calc --linea Z1 --lunghezza 20 --zc 50 --vf 0.66 --csv Z1=antenna.s1p R2=20
    // L2=2: lossless, the SWR the same at both ends.
    {"MeasuredFileLossless",
     Start::MeasuredAt7,
     "50",
     Other(L::Z1, "50", "0.66", "", "", "20"),
     {{0,
       "6.5,30,-40,3.0000000000000013,17.280050612759666,9.022654059666092,"
       "3.0000000000000013,0,0,"},
      {1,
       "7.1,50,10,1.2209975124224177,52.11968595877274,-9.987307112216344,"
       "1.220997512422418,0,0,"},
      {2,
       "7.5,20,5,2.529695506924575,109.70351089659027,-38.84942941135719,"
       "2.529695506924574,0,0,"}},
     3},
    // morvane-calc --linea Z1 --lunghezza 20 --cavo rg213 --verso antenna --z0 75 --csv
    // Z1=antenna.s1p R2=20 L2=2: the SWR against the chart's Z0.
    {"MeasuredFileCableTowardTheAntennaAgainst75",
     Start::MeasuredAt7,
     "75",
     Cable(L::Z1, "RG213", "20", D::TowardAntenna),
     {{0,
       "6.5,30,-40,3.3088954586372004,118.74615513850364,70.56384056017222,"
       "2.348097116951497,0.3230683702808867,0.5617335733547227,"},
      {1,
       "7.1,50,10,1.5468641541960595,44.2916675226272,-8.431424805357864,"
       "1.7258529104342049,0.3379292948934431,0.345248313016483,"},
      {2,
       "7.5,20,5,3.767936047557123,134.43411617781223,-21.738847579478954,"
       "1.8594167082649589,0.34750258444409776,0.5253908980255395,"}},
     3},
};

class LineRows : public testing::TestWithParam<RowsCase> {};

void StartFrom(ChartSession& session, Start start) {
    if (start == Start::Coils) {
        FollowCalcola(session, TwoCoils("."));
        return;
    }
    FollowCalcola(session, CoilsAt7());
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
}

TEST_P(LineRows, AsMorvaneCalcWritesThem) {
    const RowsCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    ASSERT_FALSE(session.ApplyReference(row.z0));
    ASSERT_EQ(session.ApplyLine(row.boxes), std::nullopt);
    const std::vector<std::string> lines = CsvLines(session.LineCsv());
    ASSERT_EQ(lines.size(), row.count + 1);
    EXPECT_EQ(lines[0], kHeader);
    for (const auto& [index, expected] : row.rows) {
        EXPECT_EQ(lines.at(index + 1), expected) << "row " << index;
    }
    EXPECT_EQ(session.LineRows().size(), row.count);
}

INSTANTIATE_TEST_SUITE_P(Session, LineRows, testing::ValuesIn(kRows), CaseName<RowsCase>);

// A point that Calcola stops keeps its f and its message, and nothing else.
TEST(LineRowsStopped, KeepTheirFrequencyAndMessage) {
    ChartSession session;
    // Calcola itself refuses C1 = 0; the session is handed the form as it stands so that every
    // point of its sweep stops on that message.
    session.Follow(testing_support::ZeroCapacitance(), CombinationResult{});
    ASSERT_EQ(session.ApplyLine(Other(L::Z1, "50", "1", "", "", "3")), std::nullopt);
    const std::vector<std::string> lines = CsvLines(session.LineCsv());
    ASSERT_EQ(lines.size(), 1002U);
    EXPECT_EQ(lines[1], "0.1,,,,,,,,,C1 non può essere zero!");
    EXPECT_EQ(lines[2], "0.10046157902783953,,,,,,,,,C1 non può essere zero!");
    const std::vector<LineRow> rows = session.LineRows();
    EXPECT_EQ(LineTableCell(rows[1], 0, ","), "0.10046157902783953");
    EXPECT_EQ(LineTableCell(rows[1], 4, ","), "");
    EXPECT_EQ(LineTableCell(rows[1], 9, ","), "C1 non può essere zero!");
    EXPECT_EQ(session.LineSwr().antenna.at(1), std::nullopt);
}

// ---- The boxes' rules ----

struct BoxCase {
    const char* name;
    LineBoxes boxes;
    std::string message;
};
MORVANE_PRINTS_AS_NAME(BoxCase)

const std::string kBadTail =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

const BoxCase kBoxErrors[] = {
    {"NoLength", Cable(L::Z1, "RG58", ""),
     "Hai dimenticato di scrivere la lunghezza della linea in metri"},
    {"LengthWithAComma", Cable(L::Z1, "RG58", "2,5"),
     "Errore di inserimento dati per la lunghezza della linea." + kBadTail},
    {"NegativeLength", Cable(L::Z1, "RG58", "-1"),
     "La lunghezza della linea non può essere negativa."},
    {"UnknownCable", Cable(L::Z1, "RG8", "1"),
     "Cavo sconosciuto «RG8»: i cavi sono RG58, RG59, RG8X, RG213, RG174, SCALA450, SCALA300, "
     "oppure altro."},
    {"NoZc", Other(L::Z1, "", "0.66", "", "", "1"),
     "Hai dimenticato di scrivere l'impedenza caratteristica Zc della linea in ohm"},
    {"ZcLetters", Other(L::Z1, "50 ohm", "0.66", "", "", "1"),
     "Errore di inserimento dati per l'impedenza caratteristica Zc." + kBadTail},
    {"ZeroZc", Other(L::Z1, "0", "0.66", "", "", "1"), "Zc deve essere maggiore di zero."},
    {"NoVf", Other(L::Z1, "50", "", "", "", "1"),
     "Hai dimenticato di scrivere il fattore di velocità VF della linea"},
    {"ZeroVf", Other(L::Z1, "50", "0", "", "", "1"), "VF deve essere maggiore di zero e al più 1."},
    {"VfAboveOne", Other(L::Z1, "50", "1.0000001", "", "", "1"),
     "VF deve essere maggiore di zero e al più 1."},
    {"LossWithoutItsFrequency", Other(L::Z1, "50", "0.66", "4.6", "", "1"),
     "Hai dimenticato di scrivere a quale frequenza in MHz vale la perdita"},
    {"FrequencyWithoutItsLoss", Other(L::Z1, "50", "0.66", "", "10", "1"),
     "Hai dimenticato di scrivere la perdita della linea in dB per 100 m"},
    {"NegativeLoss", Other(L::Z1, "50", "0.66", "-0.1", "10", "1"),
     "La perdita della linea non può essere negativa."},
    {"LossAtZeroMHz", Other(L::Z1, "50", "0.66", "4.6", "0", "1"),
     "La frequenza della perdita deve essere maggiore di zero."},
    {"LossFrequencyLetters", Other(L::Z1, "50", "0.66", "4.6", "10 MHz", "1"),
     "Errore di inserimento dati per la frequenza della perdita." + kBadTail},
    {"NegativeZc", Other(L::Z1, "-50", "0.66", "", "", "1"), "Zc deve essere maggiore di zero."},
    {"NegativeVf", Other(L::Z1, "50", "-0.5", "", "", "1"),
     "VF deve essere maggiore di zero e al più 1."},
    {"LossAtANegativeFrequency", Other(L::Z1, "50", "0.66", "4.6", "-10", "1"),
     "La frequenza della perdita deve essere maggiore di zero."},
    // Beyond the doubles: each box names itself.
    {"LengthBeyondTheDoubles", Cable(L::Z1, "RG58", "1e400"),
     "Il valore di Lunghezza è fuori dall'intervallo di calcolo."},
    {"ZcBeyondTheDoubles", Other(L::Z1, "1e400", "0.66", "", "", "1"),
     "Il valore di Zc è fuori dall'intervallo di calcolo."},
    {"VfBeyondTheDoubles", Other(L::Z1, "50", "1e400", "", "", "1"),
     "Il valore di VF è fuori dall'intervallo di calcolo."},
    {"LossBeyondTheDoubles", Other(L::Z1, "50", "0.66", "1e400", "10", "1"),
     "Il valore di Perdita è fuori dall'intervallo di calcolo."},
    {"LossFrequencyBeyondTheDoubles", Other(L::Z1, "50", "0.66", "1", "1e400", "1"),
     "Il valore di a è fuori dall'intervallo di calcolo."},
    {"LossLetters", Other(L::Z1, "50", "0.66", "4.6dB", "10", "1"),
     "Errore di inserimento dati per la perdita della linea." + kBadTail},
    {"VfLetters", Other(L::Z1, "50", "0,66", "", "", "1"),
     "Errore di inserimento dati per il fattore di velocità VF." + kBadTail},
};

class LineBoxErrors : public testing::TestWithParam<BoxCase> {};

// Each box refused with its message; the line applied before stays.
TEST_P(LineBoxErrors, RefuseWithTheirMessage) {
    const BoxCase& row = GetParam();
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    const unsigned revision = session.Revisions().line;
    const std::optional<std::string> message = session.ApplyLine(row.boxes);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(session.Line().applied, Cable(L::Series, "RG58", "20"));
    EXPECT_EQ(session.Revisions().line, revision);
}

INSTANTIATE_TEST_SUITE_P(Session, LineBoxErrors, testing::ValuesIn(kBoxErrors), CaseName<BoxCase>);

const BoxCase kBoxesTaken[] = {
    {"ZeroLength", Other(L::Z1, "50", "0.66", "", "", "0"), ""},
    {"VfOne", Other(L::Z1, "300", "1", "", "", "1"), ""},
    {"ZeroLoss", Other(L::Z1, "450", "0.91", "0", "10", "1e1"), ""},
    {"CableInLowerCase", Cable(L::Z1, "scala450", "1"), ""},
    {"SmallFigures", Other(L::Z1, "0.05", "0.05", "0.05", "0.05", "0.05"), ""},
    // A cable's own figures: what is typed in the boxes of "altro" is left aside.
    {"CableBesideOtherBoxes", Other(L::Z1, "x", "", "", "", "1"), ""},
};
class LineBoxesTaken : public testing::TestWithParam<BoxCase> {};
TEST_P(LineBoxesTaken, Apply) {
    LineBoxes boxes = GetParam().boxes;
    if (std::string(GetParam().name) == "CableBesideOtherBoxes") {
        boxes.cable = "RG213";
    }
    ChartSession session;
    EXPECT_EQ(session.ApplyLine(boxes), std::nullopt);
    EXPECT_EQ(session.Line().applied, boxes);
}
INSTANTIATE_TEST_SUITE_P(Session, LineBoxesTaken, testing::ValuesIn(kBoxesTaken),
                         CaseName<BoxCase>);

// ---- The session's rules ----

TEST(LineSession, StartsFromTheControlsTable) {
    ChartSession session;
    const LineBoxes& boxes = session.Line().applied;
    EXPECT_EQ(boxes.load, L::Parallel);
    EXPECT_EQ(boxes.cable, "RG58");
    EXPECT_EQ(boxes.characteristicImpedance, "50");
    EXPECT_EQ(boxes.velocityFactor, "0.66");
    EXPECT_EQ(boxes.length, "");
    EXPECT_EQ(boxes.direction, D::TowardTransmitter);
    EXPECT_EQ(LineCableChoices(),
              (std::vector<std::string>{"RG58", "RG59", "RG8X", "RG213", "RG174", "SCALA450",
                                        "SCALA300", "altro"}));
}

TEST(LineSession, NotesBeforeACalcolaAndBeforeALine) {
    ChartSession session;
    EXPECT_EQ(session.LineNote(),
              "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.");
    FollowCalcola(session, TwoCoils("."));
    EXPECT_EQ(session.LineNote(),
              "Scegli il cavo, scrivi la lunghezza della linea e premi Applica.");
    EXPECT_EQ(session.LineReadoutText(),
              "Scegli il cavo, scrivi la lunghezza della linea e premi Applica.");
    EXPECT_TRUE(session.LineRows().empty());
    EXPECT_EQ(session.LineCsv(), "");
    EXPECT_EQ(session.LineTouchstone(), "");
    ASSERT_EQ(session.ApplyLine(Cable(L::Z2, "RG58", "20")), std::nullopt);
    EXPECT_EQ(session.LineNote(), std::nullopt);
}

// A measured file is what goes through the line, as "Adattamento" turns to it.
TEST(LineSession, AFileTurnsTheLoadToItsImpedance) {
    ChartSession session;
    FollowCalcola(session, CoilsAt7());
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    const unsigned revision = session.Revisions().line;
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    EXPECT_EQ(session.Line().applied.load, L::Z1);
    EXPECT_GT(session.Revisions().line, revision);
    EXPECT_EQ(session.LineRows().size(), 3U);
}

// The SWR across the file at both ends, as plain series, whichever end is given.
TEST(LineSession, SwrSeriesAtBothEnds) {
    ChartSession session;
    FollowCalcola(session, CoilsAt7());
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    ASSERT_EQ(session.ApplyLine(Cable(L::Z1, "RG213", "20")), std::nullopt);
    LineSwrSeries toTransmitter = session.LineSwr();
    EXPECT_EQ(toTransmitter.frequency, (std::vector<double>{6.5, 7.1, 7.5}));
    ASSERT_EQ(toTransmitter.antenna.size(), 3U);
    ASSERT_EQ(toTransmitter.transmitter.size(), 3U);
    // 50 + j10 at the antenna: SWR 1.2209975124224177; lossy, smaller at the transmitter.
    EXPECT_EQ(toTransmitter.antenna[1], 1.2209975124224177);
    EXPECT_LT(*toTransmitter.transmitter[1], *toTransmitter.antenna[1]);
    ASSERT_EQ(session.ApplyLine(Cable(L::Z1, "RG213", "20", D::TowardAntenna)), std::nullopt);
    ASSERT_FALSE(session.ApplyReference("75"));
    const LineSwrSeries toAntenna = session.LineSwr();
    // What was measured stands at the transmitter now (the rows against 75 ohm above).
    EXPECT_EQ(toAntenna.transmitter[1], 1.5468641541960595);
    EXPECT_EQ(toAntenna.antenna[1], 1.7258529104342049);
}

TEST(LineSession, ReadoutAndTableInTheDecimalMark) {
    ChartSession session;
    FollowCalcola(session, TwoCoils(","));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    // The calculated f's point before any is chosen: 1 MHz.
    EXPECT_EQ(session.LinePoint(), 500U);
    EXPECT_EQ(session.LineReadoutText(),
              "f = 1,0000 MHz. All'antenna: Zs = 30,000 \u03A9 + j18,850 \u03A9, ROS 2,005. "
              "Al trasmettitore: 64,321 \u03A9 + j34,473 \u03A9, ROS 1,910. Perdita della linea "
              "0,292 dB, con il disadattamento 0,360 dB.");
    session.ChoosePoint(1000);
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20", D::TowardAntenna)), std::nullopt);
    EXPECT_EQ(session.LineReadoutText(),
              "f = 10,000 MHz. Al trasmettitore: Zs = 30,000 \u03A9 + j188,50 \u03A9, ROS 25,915. "
              "All'antenna: \u221232,842 \u03A9 + j143,44 \u03A9, ROS non definito. Perdita della "
              "linea 0,930 dB, con il disadattamento non definita.");
    const std::vector<LineRow> rows = session.LineRows();
    const char* const header[] = {"f [MHz]",     "R trasm. [\u03A9]",  "X trasm. [\u03A9]",
                                  "ROS trasm.",  "R antenna [\u03A9]", "X antenna [\u03A9]",
                                  "ROS antenna", "Perdita [dB]",       "Perdita totale [dB]",
                                  "Messaggio"};
    const char* const cells[] = {"10",         "300,00E-01", "188,50E+00", "25,915", "-328,42E-01",
                                 "143,44E+00", "\u2014",     "0,930",      "\u2014", ""};
    for (std::size_t column = 0; column < kLineTableColumns; ++column) {
        EXPECT_EQ(LineTableHeader(column, D::TowardAntenna), header[column]) << column;
        EXPECT_EQ(LineTableCell(rows[1000], column, ","), cells[column]) << column;
    }
    EXPECT_EQ(LineTableHeader(1, D::TowardTransmitter), "R antenna [\u03A9]");
    EXPECT_EQ(LineTableCell(rows[501], 0, ","), "1,0046157902783952");
}

TEST(LineSession, TouchstoneOfTheOtherEnd) {
    ChartSession session;
    FollowCalcola(session, CoilsAt7());
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    ASSERT_EQ(session.ApplyLine(Other(L::Z1, "50", "0.66", "", "", "20")), std::nullopt);
    // S11 of 17.280050612759666 + j9.022654059666092 and so on against 50 ohm.
    const std::string expected =
        "! Morvane: S11 di Z1 all'antenna, portata al trasmettitore da 20 m di linea (Zc 50 "
        "ohm, VF 0.66), riferito a 50 ohm\n"
        "# MHZ S RI R 50\n";
    const std::string file = session.LineTouchstone();
    ASSERT_EQ(file.substr(0, expected.size()), expected);
    std::vector<std::string> lines;
    for (std::size_t at = expected.size(); at < file.size();) {
        const std::size_t end = file.find('\n', at);
        lines.push_back(file.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 3U);
    const auto s11 = [](std::complex<double> z) { return (z - 50.0) / (z + 50.0); };
    const std::complex<double> ends[] = {{17.280050612759666, 9.022654059666092},
                                         {52.11968595877274, -9.987307112216344},
                                         {109.70351089659027, -38.84942941135719}};
    const double frequencies[] = {6.5, 7.1, 7.5};
    for (std::size_t i = 0; i < 3; ++i) {
        double f = 0, re = 0, im = 0;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%lf %lf %lf", &f, &re, &im), 3) << lines[i];
        EXPECT_EQ(f, frequencies[i]);
        EXPECT_NEAR(re, s11(ends[i]).real(), 1e-14);
        EXPECT_NEAR(im, s11(ends[i]).imag(), 1e-14);
    }
}

// Under an exported picture of "Linea": the quantities, the range, Z0, then what the line is.
TEST(LineSession, CaptionNamesTheLine) {
    ChartSession session;
    FollowCalcola(session, TwoCoils(","));
    const std::vector<std::string> table = session.Caption(ChartTab::Table);
    EXPECT_EQ(session.Caption(ChartTab::Line).size(), table.size() + 1);  // Z0 alone
    const std::pair<LineBoxes, const char*> lines[] = {
        {Cable(L::Series, "RG58", "20"),
         "Zs all'antenna, portata al trasmettitore da 20 m di RG58 (Zc 50 \u03A9, VF 0,66)"},
        {Cable(L::Series, "scala450", "20"),
         "Zs all'antenna, portata al trasmettitore da 20 m di SCALA450 (Zc 450 \u03A9, VF 0,91)"},
        {Other(L::Z2, "75", "0.8", "3", "10", "12.5", D::TowardAntenna),
         "Z2 al trasmettitore, portata all'antenna da 12,5 m di linea (Zc 75 \u03A9, VF 0,8, "
         "perdita 3 dB/100 m a 10 MHz)"},
        {Other(L::Parallel, "300", "1", "", "", "0"),
         "Zp all'antenna, portata al trasmettitore da 0 m di linea (Zc 300 \u03A9, VF 1, senza "
         "perdite)"},
    };
    for (const auto& [boxes, expected] : lines) {
        ASSERT_EQ(session.ApplyLine(boxes), std::nullopt);
        const std::vector<std::string> caption = session.Caption(ChartTab::Line);
        ASSERT_EQ(caption.size(), table.size() + 2);
        EXPECT_EQ(caption.back(), expected);
    }
}

// The Touchstone file's first line says which end it is of which line.
TEST(LineSession, TouchstoneOfACableTowardTheAntenna) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_FALSE(session.ApplyReference("75"));
    // Typed in lower case, named as the table names it.
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "rg213", "3", D::TowardAntenna)), std::nullopt);
    const std::string file = session.LineTouchstone();
    const std::string head =
        "! Morvane: S11 di Zs al trasmettitore, portata all'antenna da 3 m di linea RG213 (Zc 50 "
        "ohm, VF 0.66), riferito a 75 ohm\n"
        "# MHZ S RI R 75\n";
    EXPECT_EQ(file.substr(0, head.size()), head);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 1003);  // every point of the sweep
}

// An end of -50 + j6.3E-315 ohm: its S11 against 50 ohm has a finite real part beside an
// infinite imaginary one, and the point is left out of the file, as morvane-calc
// --touchstone leaves out a point whose S11 is not finite.
TEST(LineSession, TouchstoneLeavesOutAnS11ThatIsNotFinite) {
    ChartSession session;
    FormState form = TwoCoils(".");
    testing_support::Type(form, {{EntryBox::Text1, "-50"}, {EntryBox::Text2, "1e-315"}});
    FollowCalcola(session, testing_support::Calculated(form));
    ASSERT_EQ(session.ApplyLine(Other(L::Z1, "50", "1", "", "", "0")), std::nullopt);
    const std::string file = session.LineTouchstone();
    EXPECT_EQ(file.find("inf"), std::string::npos);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);  // its head alone
}

// The pointer chooses a point on either end's path over the sweep; the path along the line,
// whose points are not the sweep's, chooses none.
TEST(LineSmith, ThePointerChoosesOnTheEndsPaths) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    const SmithView view = session.LineSmith(0.05, 0.02);
    session.PointAtLineSmith(view, *SmithPathPointAt(view.paths[1], 700), 1e-9);
    EXPECT_EQ(session.ChosenPoint(), 700U);
    session.PointAtLineSmith(view, *SmithPathPointAt(view.paths[0], 20), 1e-9);
    EXPECT_EQ(session.ChosenPoint(), 20U);
    const SmithView at20 = session.LineSmith(0.05, 0.02);
    const std::vector<Place>& along = at20.paths[2].runs[0].points;
    session.PointAtLineSmith(at20, along[along.size() / 2], 1e-9);
    EXPECT_EQ(session.ChosenPoint(), 20U);
    // Beside no path, nothing.
    session.PointAtLineSmith(at20, {0.0, -0.99}, 1e-3);
    EXPECT_EQ(session.ChosenPoint(), 20U);
}

// A range that leaves the calculated f out has no point to start from: the readout says how
// to choose one.
TEST(LineSession, WithoutAPointTheReadoutSaysHowToChooseOne) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_FALSE(session.ApplyRange("20", "30", true));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    EXPECT_EQ(session.LinePoint(), std::nullopt);
    EXPECT_EQ(session.LineReadoutText(),
              "Punta un'impedenza o un percorso, o usa le frecce sulla carta, per leggerne i "
              "valori.");
    EXPECT_EQ(session.LineSmith(0.05, 0.02).paths.size(), 2U);
    EXPECT_EQ(session.LineDescription(),
              "Z0 = 50 \u03A9. Zs all'antenna e al trasmettitore sulla carta di Smith.");
}

// Reactances typed directly make no sweep: a line applied has no rows and writes no file.
TEST(LineSession, DirectReactancesHaveNoRows) {
    ChartSession session;
    FollowCalcola(session, testing_support::Direct("10", "5", "20", "7"));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    EXPECT_NE(session.LineNote(), std::nullopt);
    EXPECT_TRUE(session.LineRows().empty());
    EXPECT_EQ(session.LineCsv(), "");
    EXPECT_EQ(session.LineTouchstone(), "");
}

// An open point of a measured file stops its row, named by its file, its line and its
// frequency, as morvane-calc --linea Z1 --lunghezza 20 --zc 50 --vf 0.66 --csv Z1=open.s1p
// R2=20 L2=2 writes it; the other rows go on.
TEST(LineSession, AnOpenPointOfTheFileStopsItsRow) {
    ChartSession session;
    FollowCalcola(session, CoilsAt7());
    ASSERT_FALSE(
        session.OpenMeasured(Antenna("# MHz S RI R 50\n"
                                     "6.5 0.2 0.1\n"
                                     "7.1 1 0\n"
                                     "7.5 0.1 0\n",
                                     "open.s1p")));
    ASSERT_EQ(session.ApplyLine(Other(L::Z1, "50", "0.66", "", "", "20")), std::nullopt);
    const std::vector<std::string> lines = CsvLines(session.LineCsv());
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[1],
              "6.5,73.07692307692307,15.384615384615385,1.5760143110525873,46.44948296428053,"
              "-21.825117519016036,1.5760143110525866,0,0,");
    EXPECT_EQ(lines[2],
              "7.1,,,,,,,,,\"open.s1p, riga 3: a 7.1 MHz l'impedenza misurata è infinita (un "
              "circuito aperto).\"");
    EXPECT_EQ(lines[3],
              "7.5,61.111111111111114,0,1.2222222222222223,40.94412123124595,0.8405094600236075,"
              "1.2222222222222225,0,0,");
}

// The chart of "Linea" takes Z0 as typed, the SWR circles when they are on, and the decimal
// mark of the Calcola; a description handed in is the one told.
TEST(LineSmith, FollowsTheChartsSettings) {
    ChartSession session;
    FollowCalcola(session, TwoCoils(","));
    ASSERT_FALSE(session.ApplyReference("75"));
    session.ShowSwrCircles(true);
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    SmithView view = session.LineSmith(0.05, 0.02);
    EXPECT_EQ(view.reference.text, "Z0 = 75 \u03A9");
    EXPECT_EQ(view.swrCircles.size(), 3U);
    ASSERT_EQ(view.marks.size(), 2U);
    EXPECT_EQ(view.marks[0].value, "Zs all'antenna = 30,000 \u03A9 + j18,850 \u03A9");
    view.description = "come disegnata";
    EXPECT_EQ(session.LineDescription(&view), "come disegnata");
}

// ---- The path along the line on the Smith chart ----

double Modulus(Place place) {
    return std::hypot(place.x, place.y);
}

// Lossless against its own Zc: a circle about the centre, from the antenna's impedance to
// the transmitter's; a half wavelength comes back to where it started.
TEST(LinePath, LosslessIsACircleOfConstantGamma) {
    LineSection line{50.0, 1.0, 299.792458 / 2, {}};  // half a wavelength at 1 MHz
    const std::vector<Place> path = PathAlongLine(line, {100.0, 50.0}, 1.0, 50.0);
    ASSERT_GE(path.size(), 65U);
    // Γ of 100 + j50 against 50: (50 + j50) / (150 + j50) = 0.4 + j0.2.
    EXPECT_NEAR(path.front().x, 0.4, 1e-12);
    EXPECT_NEAR(path.front().y, 0.2, 1e-12);
    for (const Place& place : path) {
        EXPECT_NEAR(Modulus(place), std::sqrt(0.2), 1e-12);
    }
    EXPECT_NEAR(path.back().x, 0.4, 1e-9);
    EXPECT_NEAR(path.back().y, 0.2, 1e-9);
    // A quarter wavelength on: 50 * 50 / (100 + j50) = 20 - j10, Γ = (-30 - j10) / (70 - j10).
    const Place quarter = path[(path.size() - 1) / 2];
    const std::complex<double> gamma =
        std::complex<double>(-30, -10) / std::complex<double>(70, -10);
    EXPECT_NEAR(quarter.x, gamma.real(), 1e-9);
    EXPECT_NEAR(quarter.y, gamma.imag(), 1e-9);
    // Towards the generator is clockwise: the first step turns the angle down.
    EXPECT_LT(std::atan2(path[1].y, path[1].x), std::atan2(path[0].y, path[0].x));
}

// Lossy: every step nearer the centre, by the matched loss there and back.
TEST(LinePath, LossySpiralsInwards) {
    LineSection line{50.0, 0.66, 100.0, {LineLoss::Law::Scaled, 10.0, 10.0}};  // 10 dB at 10 MHz
    const std::vector<Place> path = PathAlongLine(line, {0.0, 30.0}, 10.0, 50.0);
    ASSERT_GT(path.size(), 2U);
    EXPECT_NEAR(Modulus(path.front()), 1.0, 1e-12);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LT(Modulus(path[i]), Modulus(path[i - 1])) << i;
    }
    // 10 dB each way: |Γ| falls by 20 dB, to a tenth.
    EXPECT_NEAR(Modulus(path.back()), 0.1, 1e-9);
}

// The chart of "Linea": the impedance given and the other end over the sweep, the path along
// the line at the point, and a dot at each end.
TEST(LineSmith, DrawsBothEndsAndThePathAtThePoint) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20")), std::nullopt);
    const SmithView view = session.LineSmith(0.05, 0.02);
    ASSERT_EQ(view.paths.size(), 3U);
    EXPECT_EQ(view.paths[0].trace, Trace::Series);
    EXPECT_EQ(view.paths[0].name, "Zs all'antenna");
    EXPECT_EQ(view.paths[1].trace, Trace::LineEnd);
    EXPECT_EQ(view.paths[1].name, "Zs al trasmettitore");
    EXPECT_EQ(view.paths[2].trace, Trace::AlongLine);
    ASSERT_EQ(view.paths[0].runs.size(), 1U);
    EXPECT_EQ(view.paths[0].runs[0].points.size(), 1001U);
    ASSERT_EQ(view.marks.size(), 2U);
    EXPECT_EQ(view.marks[0].name, "Zs");
    EXPECT_EQ(view.marks[1].name, "Zs\u2032");
    // The path runs from the antenna's dot to the transmitter's.
    const std::vector<Place>& along = view.paths[2].runs[0].points;
    EXPECT_NEAR(along.front().x, view.marks[0].at.x, 1e-12);
    EXPECT_NEAR(along.front().y, view.marks[0].at.y, 1e-12);
    EXPECT_NEAR(along.back().x, view.marks[1].at.x, 1e-9);
    EXPECT_NEAR(along.back().y, view.marks[1].at.y, 1e-9);
    EXPECT_EQ(view.marks[1].value, "Zs al trasmettitore = 64.321 \u03A9 + j34.473 \u03A9");
    // Towards the antenna at 10 MHz the far end's resistance is negative: off the chart, no
    // dot there, and its path has a gap.
    ASSERT_EQ(session.ApplyLine(Cable(L::Series, "RG58", "20", D::TowardAntenna)), std::nullopt);
    session.ChoosePoint(1000);
    const SmithView beyond = session.LineSmith(0.05, 0.02);
    EXPECT_EQ(beyond.marks.size(), 1U);
    EXPECT_EQ(SmithPathPointAt(beyond.paths[1], 1000), std::nullopt);
    EXPECT_NE(SmithPathPointAt(beyond.paths[1], 500), std::nullopt);
}

}  // namespace
}  // namespace morvane
