// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc --adatta as a script meets it: the table, the CSV read back and rebuilt into
// networks by the test's own algebra, the messages and the exit statuses.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "network_algebra.h"
#include "run_program.h"

namespace morvane {
namespace {

using testing_support::CascadeInput;
using testing_support::Complex;
using testing_support::Part;
using testing_support::ReactanceOfPart;
using testing_support::ReflectionAgainst;
using testing_support::ReflectionOfSwr;
using testing_support::SwrOf;

struct Invocation {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string out;
    std::string err;
    int status;
};

MORVANE_PRINTS_AS_NAME(Invocation)

class MatchCommandTest : public testing::TestWithParam<Invocation> {};

TEST_P(MatchCommandTest, GivesItsOutputAndStatus) {
    const Invocation& row = GetParam();
    const testing_support::ProgramRun run =
        testing_support::RunProgram(MORVANE_CALC_PATH, row.arguments, "", row.environment);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

const std::string kHeader =
    "soluzione,rete,posizione,collegamento,componente,valore,unita,reattanza,e24,ros_e24,"
    "banda_da,banda_a,messaggio\r\n";

std::string WithMark(std::string text, const std::string& mark) {
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
        text.replace(at, 1, mark);
        at += mark.size();
    }
    return text;
}

std::string Misuse(const std::string& why) {
    return "morvane-calc: " + why + "\nProva «morvane-calc --help» per l'uso.\n";
}

// Bowick's example 4-1: a 100 ohm source and a 1000 ohm load at 100 MHz. The L networks are
// Q 3: series j300 and shunt -j333.33, or series -j300 and shunt j333.33. The standard values
// and the bands were worked out apart, with a bisection of the SWR of 2 of each network.
const std::vector<std::string> kBowickLoad = {"f=100", "R1=1000", "X1=0", "R2=1", "X2=0"};

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const std::vector<std::string> kBowick = With({"--adatta", "Z1", "--z0", "100"}, kBowickLoad);
const std::string kBowickHead =
    "Carico Z1 a 100.00 MHz: 1.0000 k\u03A9 + j0 \u03A9\n"
    "Sorgente: 100.00 \u03A9 + j0 \u03A9\n";
const std::string kHeldConstant =
    "Con le reattanze date direttamente il carico resta uguale a ogni frequenza: la banda segue "
    "soltanto la rete.\n";
const std::string kBowickSolutions =
    "\n"
    "Soluzione 1: rete a L, passa la continua (passa-basso)\n"
    "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
    "  1          serie         L           477.46 nH    300.00 \u03A9     470.00 nH    470.00 "
    "nH\n"
    "  2          derivazione   C           4.7746 pF    -333.33 \u03A9    4.7000 pF    4.7000 "
    "pF\n"
    "  ROS a 100.00 MHz: 1.092 con i valori E12, 1.092 con i valori E24\n"
    "  ROS fino a 2 da 86.692 MHz a 111.73 MHz\n"
    "\n"
    "Soluzione 2: rete a L, blocca la continua (passa-alto)\n"
    "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
    "  1          serie         C           5.3052 pF    -300.00 \u03A9    5.6000 pF    5.1000 "
    "pF\n"
    "  2          derivazione   L           530.52 nH    333.33 \u03A9     560.00 nH    510.00 "
    "nH\n"
    "  ROS a 100.00 MHz: 1.337 con i valori E12, 1.262 con i valori E24\n"
    "  ROS fino a 2 da 89.498 MHz a 115.35 MHz\n";

// 50 - j1 ohm for a source of 50 ohm (X0 given as -0, which is no reactance): a series coil
// of j1 alone, whose band reaches below f / 100, or a series capacitor of -j1 and a shunt coil
// of j1250.5, whose band reaches above 100 f. Worked out apart, as above.
const std::string kNearlyMatchedTable =
    "Carico Z2 a 1.0000 MHz: 50.000 \u03A9 \u2212 j1.0000 \u03A9\n"
    "Sorgente: 50.000 \u03A9 + j0 \u03A9\n" +
    kHeldConstant +
    "\n"
    "Soluzione 1: rete a L, passa la continua (passa-basso)\n"
    "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
    "  1          serie         L           159.15 nH    1.0000 \u03A9     150.00 nH    160.00 "
    "nH\n"
    "  ROS a 1.0000 MHz: 1.001 con i valori E12, 1.000 con i valori E24\n"
    "  ROS fino a 2 da sotto 10.000 kHz a 36.355 MHz\n"
    "\n"
    "Soluzione 2: rete a L, blocca la continua (passa-alto)\n"
    "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
    "  1          serie         C           159.15 nF    -1.0000 \u03A9    150.00 nF    160.00 "
    "nF\n"
    "  2          derivazione   L           199.02 \u00B5H    1.2505 k\u03A9    220.00 \u00B5H    "
    "200.00 \u00B5H\n"
    "  ROS a 1.0000 MHz: 1.005 con i valori E12, 1.000 con i valori E24\n"
    "  ROS fino a 2 da 39.205 kHz a oltre 100.00 MHz\n";

const std::string kNotMatchable =
    "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi.";
const std::string kNoNetwork =
    "Il carico è già il coniugato della sorgente: non serve una rete di adattamento.";

const Invocation kDesigns[] = {
    {"BowickTable", kBowick, {}, kBowickHead + kHeldConstant + kBowickSolutions, "", 0},
    {"BowickTableWithTheDecimalComma",
     kBowick,
     {"LC_ALL=it_IT.UTF-8"},
     WithMark(kBowickHead, ",") + kHeldConstant + WithMark(kBowickSolutions, ","),
     "",
     0},
    // Programs write 1e+02; the '+' after the exponent letter is taken here as for quantities.
    {"SourceWithAnExponentPlus",
     With({"--adatta", "Z1", "--z0", "1e+02"}, kBowickLoad),
     {},
     kBowickHead + kHeldConstant + kBowickSolutions,
     "",
     0},
    {"BandsBeyondTheirEnds",
     {"--adatta", "Z2", "--x0", "-0", "f=1", "R1=1", "X1=0", "R2=50", "X2=-1"},
     {},
     kNearlyMatchedTable,
     "",
     0},
    {"LoadCannotBeMatched",
     {"--adatta", "Z1", "f=1", "R1=0", "X1=100", "R2=1", "X2=0"},
     {},
     "",
     "morvane-calc: " + kNotMatchable + "\n",
     1},
    {"LoadCannotBeMatchedCsv",
     {"--csv", "--adatta", "Z1", "f=1", "R1=0", "X1=100", "R2=1", "X2=0"},
     {},
     kHeader + ",,,,,,,,,,,," + kNotMatchable + "\r\n",
     "",
     1},
    {"NoNetworkNeeded",
     {"--adatta", "parallelo", "f=3", "R1=100", "X1=0", "R2=100", "X2=0"},
     {},
     kNoNetwork + "\n",
     "",
     0},
    {"NoNetworkNeededCsv",
     {"--adatta", "Z2", "--x0", "10", "--csv", "f=3", "R1=1", "X1=0", "R2=50", "X2=-10"},
     {},
     kHeader + ",,,,,,,,,,,," + kNoNetwork + "\r\n",
     "",
     0},
    {"ReactancesNeedAFrequency",
     {"--adatta", "serie", "R1=10", "X1=5", "R2=1", "X2=0"},
     {},
     "",
     "morvane-calc: Per progettare la rete di adattamento con le reattanze serve anche la "
     "frequenza f in MHz.\n",
     1},
    {"CalcolaSpeaksFirst",
     {"--adatta", "Z1", "f=1", "R1=10", "L1=1", "R2=20"},
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la induttanza di Z2 in uH\n",
     1},
    {"ZeroSourceResistance",
     With({"--adatta", "Z1", "--z0=0"}, kBowickLoad),
     {},
     "",
     "morvane-calc: La resistenza della sorgente Z0 deve essere maggiore di zero.\n",
     1},
    {"SourceReactanceWithBadCharacters",
     With(kBowick, {"--x0", "j20"}),
     {},
     "",
     "morvane-calc: Errore di inserimento dati per la reattanza della sorgente X0. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3\n",
     1},
    {"ZeroQ",
     With(kBowick, {"--q", "0"}),
     {},
     "",
     "morvane-calc: Il Q della rete deve essere maggiore di zero.\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Designs, MatchCommandTest, testing::ValuesIn(kDesigns),
                         testing_support::CaseName<Invocation>);

const Invocation kMatchMisuses[] = {
    {"SourceWithoutAdatta",
     {"--z0", "75", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("--z0 vale soltanto con --touchstone o con --adatta."),
     2},
    {"SourceReactanceWithoutAdatta",
     {"--x0", "-20", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("le opzioni --x0 e --q valgono soltanto con --adatta."),
     2},
    {"QWithoutAdatta",
     {"--q=3", "--touchstone", "serie", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("le opzioni --x0 e --q valgono soltanto con --adatta."),
     2},
    {"AdattaAndTouchstone",
     {"--adatta", "serie", "--touchstone", "serie", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("--adatta e --touchstone scrivono due uscite diverse: se ne sceglie una."),
     2},
    // A file's load is designed for at the frequency given, which it needs.
    {"MeasuredFileWithoutTheFrequency",
     {"--adatta", "parallelo", "Z1=antenna.s1p", "R2=20", "L2=2"},
     {},
     "",
     Misuse("Con Z1 da un file, --adatta progetta alla frequenza f in MHz: dalla, per esempio "
            "f=7.1."),
     2},
    {"MeasuredSecondImpedanceWithoutTheFrequency",
     {"--adatta", "parallelo", "R1=20", "L1=2", "Z2=antenna.s1p"},
     {},
     "",
     Misuse("Con Z2 da un file, --adatta progetta alla frequenza f in MHz: dalla, per esempio "
            "f=7.1."),
     2},
    {"UnknownLoad",
     {"--adatta", "Zp", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("--adatta vuole parallelo, serie, Z1 o Z2, non «Zp»."),
     2},
    {"EmptyLoad",
     {"--adatta", "", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("--adatta vuole parallelo, serie, Z1 o Z2, non «»."),
     2},
    {"NoQuantities",
     {"--adatta", "serie", "--csv"},
     {},
     "",
     Misuse("mancano le grandezze, per esempio: morvane-calc --adatta parallelo f=1 R1=10 L1=1 "
            "R2=20 L2=2"),
     2},
    {"ARange",
     {"--adatta", "serie", "f=1:2:3", "R1=10", "L1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("--adatta progetta a una sola frequenza: f non può essere un intervallo."),
     2},
    {"ReactanceAndComponent",
     {"--adatta", "Z1", "f=1", "R1=10", "X1=1", "R2=20", "L2=2"},
     {},
     "",
     Misuse("Le reattanze X1 e X2 si danno senza L1, C1, L2 o C2: scegli se inserire le "
            "reattanze o i valori dei componenti."),
     2},
    {"ReactanceAndCoilOfZ1",
     {"--adatta", "Z2", "f=1", "R1=10", "L1=1", "R2=20", "X2=2"},
     {},
     "",
     Misuse("Le reattanze X1 e X2 si danno senza L1, C1, L2 o C2: scegli se inserire le "
            "reattanze o i valori dei componenti."),
     2},
    // Without --adatta a frequency beside the reactances is still no calculation.
    {"FrequencyWithReactancesWithoutAdatta",
     {"f=1", "R1=10", "X1=1", "R2=20", "X2=2"},
     {},
     "",
     Misuse("Le reattanze X1 e X2 si danno da sole, senza f, L1, C1, L2 o C2: scegli se "
            "inserire le reattanze o i valori dei componenti."),
     2},
};

INSTANTIATE_TEST_SUITE_P(Misuses, MatchCommandTest, testing::ValuesIn(kMatchMisuses),
                         testing_support::CaseName<Invocation>);

// A Q below the least Q: the L networks are written, the pi and T networks are not, and the
// message follows on standard error.
TEST(MatchCommand, QBelowTheLeastQKeepsTheLNetworks) {
    const auto run = testing_support::RunProgram(
        MORVANE_CALC_PATH,
        {"--adatta", "Z1", "--q", "1.5", "f=1", "R1=200", "X1=0", "R2=1", "X2=0"}, "");
    EXPECT_EQ(run.err,
              "morvane-calc: Q = 1.5 è sotto il Q minimo 1.7321 che le resistenze consentono.\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Soluzione 2: rete a L"), std::string::npos);
    EXPECT_EQ(run.out.find("Soluzione 3"), std::string::npos);
}

// The networks' headings as read under Italian settings: each names its network by its
// elements (three, shunt first: pi; three, series first: T; else L), the Q of pi and T, and
// its shape by its components. Z1 with Z2 in parallel is Zp, in series Zs.
// A load of positive reactance is written with its plus sign.
TEST(MatchCommand, ALoadAboveZeroReactanceTakesAPlus) {
    const testing_support::ProgramRun run = testing_support::RunProgram(
        MORVANE_CALC_PATH, {"--adatta", "Z1", "f=1", "R1=10", "X1=5", "R2=1", "X2=0"}, "", {});
    EXPECT_NE(run.out.find("Carico Z1 a 1.0000 MHz: 10.000 \u03A9 + j5.0000 \u03A9\n"),
              std::string::npos)
        << run.out;
}

TEST(MatchCommand, HeadingsNameEachNetwork) {
    const std::vector<std::string> quantities = {"f=7.1", "R1=12", "L1=0.3", "R2=1000", "C2=50"};
    for (const auto& [load, caption] : {std::pair{"parallelo", "Zp"}, std::pair{"serie", "Zs"}}) {
        SCOPED_TRACE(load);
        const auto run = testing_support::RunProgram(
            MORVANE_CALC_PATH, With({"--adatta", load, "--q", "5.5"}, quantities), "",
            {"LC_ALL=it_IT.UTF-8"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind(std::string("Carico ") + caption + " a 7,1000 MHz: ", 0), 0u);
        std::istringstream lines(run.out);
        std::vector<std::vector<std::string>> blocks;  // heading, then component rows
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Soluzione ", 0) == 0) {
                blocks.push_back({line});
            } else if (!blocks.empty() && line.rfind("  ", 0) == 0 &&
                       std::isdigit(static_cast<unsigned char>(line[2]))) {
                blocks.back().push_back(line);
            }
        }
        std::map<std::string, int> networks;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const std::vector<std::string>& block = blocks[i];
            std::vector<std::pair<bool, bool>> parts;  // series, coil
            for (std::size_t row = 1; row < block.size(); ++row) {
                std::istringstream words(block[row]);
                std::string position, connection, component;
                words >> position >> connection >> component;
                parts.push_back({connection == "serie", component == "L"});
            }
            const std::string network = parts.size() < 3 ? "L" : !parts[0].first ? "\u03C0" : "T";
            bool lowPass = true;
            bool highPass = true;
            for (const auto& [series, coil] : parts) {
                lowPass = lowPass && series == coil;
                highPass = highPass && series != coil;
            }
            const std::string shape = lowPass    ? "passa la continua (passa-basso)"
                                      : highPass ? "blocca la continua (passa-alto)"
                                                 : "blocca la continua (passa-banda)";
            EXPECT_EQ(block[0], "Soluzione " + std::to_string(i + 1) + ": rete a " + network +
                                    (network == "L" ? "" : " di Q 5,5") + ", " + shape);
            ++networks[network];
        }
        EXPECT_EQ(networks["\u03C0"], 4);
        EXPECT_EQ(networks["T"], 4);
        EXPECT_GE(networks["L"], 2);
    }
}

// A load of a Q of a trillion trillion: with standard values the source sees a total
// reflection, to the doubles' precision.
TEST(MatchCommand, TotalReflectionIsAnInfiniteSwr) {
    const auto run = testing_support::RunProgram(
        MORVANE_CALC_PATH, {"--adatta", "Z1", "f=1", "R1=1e-20", "X1=1e12", "R2=1", "X2=0"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("  ROS a 1.0000 MHz: infinito con i valori E12, infinito con i valori "
                           "E24\n"),
              std::string::npos);
}

// ---- The CSV read back ---------------------------------------------------------------------

std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '"') {
            if (quoted && i + 1 < row.size() && row[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (row[i] == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += row[i];
        }
    }
    return fields;
}

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t start = 0; start < csv.size();) {
        const std::size_t end = csv.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a row without CRLF";
            break;
        }
        rows.push_back(Fields(csv.substr(start, end - start)));
        start = end + 2;
    }
    return rows;
}

// The whole field as a number.
double Number(const std::string& field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    EXPECT_TRUE(!field.empty() && end == field.c_str() + field.size()) << "«" << field << "»";
    return value;
}

struct ReadBackCase {
    const char* name;
    std::vector<std::string> options;
    std::map<std::string, double> quantities;
    std::string load;  // as --adatta names it
    Complex source;
    std::size_t solutions;
    std::string message;  // of the last row, if any
};

MORVANE_PRINTS_AS_NAME(ReadBackCase)

// The test's own load at f from the quantities.
Complex LoadAt(const ReadBackCase& row, double f) {
    const auto has = [&row](const char* name) { return row.quantities.count(name) > 0; };
    const auto impedance = [&](const char* r, const char* l, const char* c, const char* x) {
        const double resistance = row.quantities.at(r);
        if (has(x)) {
            return Complex(resistance, row.quantities.at(x));
        }
        if (has(l)) {
            return Complex(resistance, ReactanceOfPart(true, row.quantities.at(l), f));
        }
        return Complex(resistance, ReactanceOfPart(false, row.quantities.at(c), f));
    };
    const Complex z1 = impedance("R1", "L1", "C1", "X1");
    const Complex z2 = impedance("R2", "L2", "C2", "X2");
    if (row.load == "parallelo") {
        return z1 * z2 / (z1 + z2);
    }
    if (row.load == "serie") {
        return z1 + z2;
    }
    return row.load == "Z1" ? z1 : z2;
}

class MatchCsvReadBackTest : public testing::TestWithParam<ReadBackCase> {};

TEST_P(MatchCsvReadBackTest, RowsRebuildNetworksThatMatch) {
    const ReadBackCase& row = GetParam();
    std::vector<std::string> arguments = {"--csv", "--adatta", row.load};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    for (const auto& [name, value] : row.quantities) {
        char text[64];
        std::snprintf(text, sizeof text, "%s=%.17g", name.c_str(), value);
        arguments.push_back(text);
    }
    const auto run = testing_support::RunProgram(MORVANE_CALC_PATH, arguments, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, row.message.empty() ? 0 : 1);
    ASSERT_EQ(run.out.substr(0, kHeader.size()), kHeader);
    std::vector<std::vector<std::string>> rows = Rows(run.out.substr(kHeader.size()));
    if (!row.message.empty()) {
        ASSERT_FALSE(rows.empty());
        std::vector<std::string> messageRow(12, "");
        messageRow.push_back(row.message);
        EXPECT_EQ(rows.back(), messageRow);
        rows.pop_back();
    }
    const double f = row.quantities.at("f");
    const Complex load = LoadAt(row, f);
    // Rows grouped by their solution, numbered from 1 and positions from 1 in each.
    std::map<int, std::vector<std::vector<std::string>>> solutions;
    for (const std::vector<std::string>& fields : rows) {
        ASSERT_EQ(fields.size(), 13u);
        solutions[std::atoi(fields[0].c_str())].push_back(fields);
    }
    EXPECT_EQ(solutions.size(), row.solutions);
    int expectedNumber = 1;
    for (const auto& [number, elements] : solutions) {
        SCOPED_TRACE("solution " + std::to_string(number));
        EXPECT_EQ(number, expectedNumber++);
        std::vector<Part> exact;
        std::vector<Part> standard;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const std::vector<std::string>& e = elements[i];
            EXPECT_EQ(e[1], elements[0][1]);
            EXPECT_TRUE(e[1] == "L" || e[1] == "pi" || e[1] == "T") << e[1];
            EXPECT_EQ(e[2], std::to_string(i + 1));
            EXPECT_TRUE(e[3] == "serie" || e[3] == "derivazione") << e[3];
            EXPECT_TRUE((e[4] == "L" && e[6] == "uH") || (e[4] == "C" && e[6] == "pF"));
            const bool series = e[3] == "serie";
            const bool coil = e[4] == "L";
            exact.push_back({series, coil, Number(e[5])});
            standard.push_back({series, coil, Number(e[8])});
            const double reactance = ReactanceOfPart(coil, Number(e[5]), f);
            EXPECT_NEAR(Number(e[7]), reactance, 1e-9 * std::fabs(reactance));
            // The solution's own columns are the same on each of its rows.
            for (std::size_t column : {9u, 10u, 11u, 12u}) {
                EXPECT_EQ(e[column], elements[0][column]);
            }
        }
        EXPECT_LE(ReflectionAgainst(CascadeInput(exact, f, load), row.source), 1e-9);
        const std::vector<std::string>& first = elements[0];
        EXPECT_NEAR(ReflectionOfSwr(Number(first[9])),
                    ReflectionAgainst(CascadeInput(standard, f, load), row.source), 1e-12);
        // Each edge that is there is where the SWR reaches 2; one that is not lies beyond
        // f / 100 or 100 f, where the SWR is still at most 2.
        for (const auto& [column, beyond] : {std::pair{10u, f / 100}, std::pair{11u, f * 100}}) {
            const double edge = first[column].empty() ? beyond : Number(first[column]);
            const double swr =
                SwrOf(ReflectionAgainst(CascadeInput(exact, edge, LoadAt(row, edge)), row.source));
            if (first[column].empty()) {
                EXPECT_LE(swr, 2);
            } else {
                EXPECT_NEAR(swr, 2, 1e-6);
            }
        }
        EXPECT_EQ(first[12], "");
    }
}

const ReadBackCase kReadBacks[] = {
    {"CoilAndCapacitorInParallelWithPiAndT",
     {"--q", "5"},
     {{"f", 7.1}, {"R1", 12}, {"L1", 0.3}, {"R2", 1000}, {"C2", 50}},
     "parallelo",
     50,
     10,
     ""},
    {"ComplexSourceForASeriesLoad",
     {"--z0", "75", "--x0", "-20"},
     {{"f", 14}, {"R1", 20}, {"L1", 2}, {"R2", 5}, {"C2", 70}},
     "serie",
     Complex(75, -20),
     2,
     ""},
    // 300 - j150 is 375 ohm in parallel with -j750: the pi networks need Q 2.5495 at least,
    // the T networks sqrt(300 / 50 - 1) = 2.2361.
    {"ReactancesOfZ2Alone",
     {"--q=2.4"},
     {{"f", 50}, {"R1", 1}, {"X1", 0}, {"R2", 300}, {"X2", -150}},
     "Z2",
     50,
     6,
     "Q = 2.4 è sotto il Q minimo 2.5496 che le resistenze consentono per la rete a π."},
};

INSTANTIATE_TEST_SUITE_P(Loads, MatchCsvReadBackTest, testing::ValuesIn(kReadBacks),
                         testing_support::CaseName<ReadBackCase>);

}  // namespace
}  // namespace morvane
