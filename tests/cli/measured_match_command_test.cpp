// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc --adatta for an impedance measured in a file, as a radio amateur meets it: a
// 40 m dipole's file from an analyser (tests/data/dipolo40m.s1p: 101 points from 6.5 to
// 7.5 MHz, "# Hz S RI R 50", a series R, L and C resonant at 7.05 MHz with R = 30 ohm and
// Q = 13), the network for 7.1 MHz and its band with the measured impedance at each frequency.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_program.h"

namespace morvane {
namespace {

struct File {
    std::string name;
    std::string text;
};

// A folder of the test's own, with the dipole's file and the row's own files.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/morvane-measured-match-XXXXXX";
        path_ = mkdtemp(name) != nullptr ? name : "";
        std::filesystem::copy_file(MORVANE_TEST_DATA "/dipolo40m.s1p", path_ + "/dipolo40m.s1p");
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return path_; }
    void Write(const File& file) const {
        std::ofstream(path_ + "/" + file.name, std::ios::binary) << file.text;
    }

  private:
    std::string path_;
};

struct Invocation {
    const char* name;
    std::vector<File> files;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string out;
    std::string err;
    int status;
};

MORVANE_PRINTS_AS_NAME(Invocation)

class MeasuredMatchCommandTest : public testing::TestWithParam<Invocation> {};

TEST_P(MeasuredMatchCommandTest, GivesItsOutputAndStatus) {
    const Invocation& row = GetParam();
    const Folder folder;
    for (const File& file : row.files) {
        folder.Write(file);
    }
    const testing_support::ProgramRun run = testing_support::RunProgram(
        MORVANE_CALC_PATH, row.arguments, "", row.environment, folder.Path());
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

const std::string kHeader =
    "soluzione,rete,posizione,collegamento,componente,valore,unita,reattanza,e24,ros_e24,"
    "banda_da,banda_a,messaggio\r\n";

std::string Misuse(const std::string& why) {
    return "morvane-calc: " + why + "\nProva «morvane-calc --help» per l'uso.\n";
}

// An open circuit at 7.1 MHz between two ordinary points, and a simulator's comment naming
// another port impedance.
const File kOpen{"aperto.s1p",
                 "# MHz S RI R 50\n7.0 0.2 0.1\n7.1 1 0\n7.2 0.2 0.1\n! Port Impedance 42.3 0\n"};
const std::string kOpenNote =
    "morvane-calc: aperto.s1p, riga 5: il commento «! Port Impedance 42.3 0» nomina "
    "un'impedenza di porta diversa da quella di riferimento; i dati sono letti rispetto a R = 50 "
    "ohm, come dice la riga delle opzioni.\n";

// At 7.1 MHz the file holds 30 + j5.5124 ohm (line 64). The first network: a shunt C of
// 1 / (2 pi 7.1 MHz 61.237 ohm) = 366.05 pF at the source, a series L of 18.982 ohm. Its band
// was checked apart, with the file's points interpolated in R and X.
const Invocation kInvocations[] = {
    {"DipoleForSevenPointOneMegahertz",
     {},
     {"--adatta", "Z1", "f=7.1", "Z1=dipolo40m.s1p"},
     {"LC_ALL=it_IT.UTF-8"},
     "Carico Z1 a 7,1000 MHz: 30,000 Ω + j5,5124 Ω\n"
     "Impedenza misurata: dipolo40m.s1p, riga 64\n"
     "Sorgente: 50,000 Ω + j0 Ω\n"
     "\n"
     "Soluzione 1: rete a L, passa la continua (passa-basso)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          derivazione   C           366,05 pF    -61,237 Ω    390,00 pF    360,00 pF\n"
     "  2          serie         L           425,51 nH    18,982 Ω     390,00 nH    430,00 nH\n"
     "  ROS a 7,1000 MHz: 1,086 con i valori E12, 1,016 con i valori E24\n"
     "  ROS fino a 2 da 6,9108 MHz a 7,2899 MHz\n"
     "\n"
     "Soluzione 2: rete a L, blocca la continua (passa-alto)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          derivazione   L           1,3727 µH    61,237 Ω     1,5000 µH    1,3000 µH\n"
     "  2          serie         C           747,02 pF    -30,007 Ω    820,00 pF    750,00 pF\n"
     "  ROS a 7,1000 MHz: 1,101 con i valori E12, 1,048 con i valori E24\n"
     "  ROS fino a 2 da 6,9175 MHz a 7,2916 MHz\n",
     "",
     0},
    {"DipoleAsCsv",
     {},
     {"--adatta", "Z1", "--csv", "f=7.1", "Z1=dipolo40m.s1p"},
     {},
     kHeader +
         "1,L,1,derivazione,C,366.05483641850185,pF,-61.23724354305405,360,1.0163659227541988,"
         "6.910832046165617,7.289881473847297,\r\n"
         "1,L,2,serie,L,0.42551443979211534,uH,18.98246114027144,0.43,1.0163659227541988,"
         "6.910832046165617,7.289881473847297,\r\n"
         "2,L,1,derivazione,L,1.372705635380185,uH,61.23724354305405,1.3,1.0476373110661472,"
         "6.917532211517775,7.291621313824436,\r\n"
         "2,L,2,serie,C,747.0236901855732,pF,-30.007333719636186,750,1.0476373110661472,"
         "6.917532211517775,7.291621313824436,\r\n",
     "",
     0},
    // Near the file's end the SWR stays within 2 up to its last point: the edge is beyond it.
    {"AnEdgeTheFileDoesNotReach",
     {},
     {"--adatta", "Z1", "--csv", "f=7.45", "Z1=dipolo40m.s1p"},
     {},
     kHeader +
         "1,L,1,derivazione,C,348.8576288853091,pF,-61.237243622594704,360,1.0337992295831104,"
         "7.251696137653905,,\r\n"
         "1,L,2,serie,C,1150.2620154917245,pF,-18.572359446745637,1200,1.0337992295831104,"
         "7.251696137653905,,\r\n"
         "2,L,1,derivazione,L,1.3082161105850472,uH,61.237243622594704,1.3,1.1002502356802253,"
         "7.26710535630034,,\r\n"
         "2,L,2,serie,C,316.19891095702906,pF,-67.56215429392675,330,1.1002502356802253,"
         "7.26710535630034,,\r\n"
         "3,L,1,serie,L,0.9769526567543338,uH,45.7308906115302,1,1.0616528371703742,"
         "7.243241923710564,,\r\n"
         "3,L,2,derivazione,C,546.7645767914997,pF,-39.07180625162717,560,1.0616528371703742,"
         "7.243241923710564,,\r\n"
         "4,L,1,serie,C,467.1476834143287,pF,-45.7308906115302,470,1.00793540123099,"
         "7.257532724449627,,\r\n"
         "4,L,2,derivazione,C,121.19900624793303,pF,-176.26447832376294,120,1.00793540123099,"
         "7.257532724449627,,\r\n",
     "",
     0},
    {"TheTableTellsTheEdgeIsTheFilesEnd",
     {},
     {"--adatta", "Z1", "f=7.45", "Z1=dipolo40m.s1p"},
     {},
     "Carico Z1 a 7.4500 MHz: 30.000 Ω + j43.067 Ω\n"
     "Impedenza misurata: dipolo40m.s1p, riga 99\n"
     "Sorgente: 50.000 Ω + j0 Ω\n"
     "\n"
     "Soluzione 1: rete a L, blocca la continua (passa-banda)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          derivazione   C           348.86 pF    -61.237 Ω    330.00 pF    360.00 pF\n"
     "  2          serie         C           1.1503 nF    -18.572 Ω    1.2000 nF    1.2000 nF\n"
     "  ROS a 7.4500 MHz: 1.057 con i valori E12, 1.034 con i valori E24\n"
     "  ROS fino a 2 da 7.2517 MHz alla fine del file, 7.5000 MHz\n"
     "\n"
     "Soluzione 2: rete a L, blocca la continua (passa-alto)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          derivazione   L           1.3082 µH    61.237 Ω     1.2000 µH    1.3000 µH\n"
     "  2          serie         C           316.20 pF    -67.562 Ω    330.00 pF    330.00 pF\n"
     "  ROS a 7.4500 MHz: 1.140 con i valori E12, 1.100 con i valori E24\n"
     "  ROS fino a 2 da 7.2671 MHz alla fine del file, 7.5000 MHz\n"
     "\n"
     "Soluzione 3: rete a L, passa la continua (passa-basso)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          serie         L           976.95 nH    45.731 Ω     1.0000 µH    1.0000 µH\n"
     "  2          derivazione   C           546.76 pF    -39.072 Ω    560.00 pF    560.00 pF\n"
     "  ROS a 7.4500 MHz: 1.062 con i valori E12, 1.062 con i valori E24\n"
     "  ROS fino a 2 da 7.2432 MHz alla fine del file, 7.5000 MHz\n"
     "\n"
     "Soluzione 4: rete a L, blocca la continua (passa-banda)\n"
     "  posizione  collegamento  componente  valore       reattanza    E12          E24\n"
     "  1          serie         C           467.15 pF    -45.731 Ω    470.00 pF    470.00 pF\n"
     "  2          derivazione   C           121.20 pF    -176.26 Ω    120.00 pF    120.00 pF\n"
     "  ROS a 7.4500 MHz: 1.008 con i valori E12, 1.008 con i valori E24\n"
     "  ROS fino a 2 da 7.2575 MHz alla fine del file, 7.5000 MHz\n",
     "",
     0},
    // 7.105 MHz lies halfway between lines 64 and 65: R and X halfway between theirs.
    {"BetweenTwoPoints",
     {},
     {"--adatta", "Z1", "--csv", "f=7.105", "Z1=dipolo40m.s1p"},
     {},
     kHeader +
         "1,L,1,derivazione,C,365.79723282362534,pF,-61.23724352796273,360,1.0311518997804583,"
         "6.9155687500811345,7.295145396499082,\r\n"
         "1,L,2,serie,L,0.4129188239563232,uH,18.433535190394416,0.43,1.0311518997804583,"
         "6.9155687500811345,7.295145396499082,\r\n"
         "2,L,1,derivazione,L,1.3717396212241315,uH,61.23724352796273,1.3,1.0558083057536825,"
         "6.922524172692732,7.296620248995051,\r\n"
         "2,L,2,serie,C,733.0875725229746,pF,-30.55625967192782,750,1.0558083057536825,"
         "6.922524172692732,7.296620248995051,\r\n",
     "",
     0},
    {"AtAnOpenCircuit",
     {kOpen},
     {"--adatta", "Z1", "f=7.1", "Z1=aperto.s1p"},
     {},
     "",
     kOpenNote + "morvane-calc: aperto.s1p, riga 3: a 7.1 MHz l'impedenza misurata è infinita (un "
                 "circuito aperto).\n",
     1},
    {"BesideAnOpenCircuit",
     {kOpen},
     {"--adatta", "Z1", "f=7.05", "Z1=aperto.s1p"},
     {"LC_ALL=it_IT.UTF-8"},
     "",
     kOpenNote + "morvane-calc: aperto.s1p, riga 3: a 7,1 MHz l'impedenza misurata è infinita (un "
                 "circuito aperto).\n",
     1},
    {"BelowTheFile",
     {},
     {"--adatta", "Z1", "f=6.4999", "Z1=dipolo40m.s1p"},
     {},
     "",
     "morvane-calc: dipolo40m.s1p va da 6.5 MHz a 7.5 MHz: a 6.4999 MHz non ha misure per "
     "progettare la rete.\n",
     1},
    {"AboveTheFile",
     {},
     {"--adatta", "Z1", "f=7.5000001", "Z1=dipolo40m.s1p"},
     {},
     "",
     "morvane-calc: dipolo40m.s1p va da 6.5 MHz a 7.5 MHz: a 7.5000001 MHz non ha misure per "
     "progettare la rete.\n",
     1},
    {"TheFrequencyByItsRules",
     {},
     {"--adatta", "Z1", "f=7,1", "Z1=dipolo40m.s1p"},
     {},
     "",
     "morvane-calc: Errore di inserimento dati per la frequenza. Puoi scrivere soltanto numeri "
     "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
     "1.23 , 1E-5 , 5E3\n",
     1},
    {"ACombinationNeedsTheOtherImpedance",
     {},
     {"--adatta", "serie", "f=7.1", "Z1=dipolo40m.s1p"},
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la parte resistiva di Z2 in ohm\n",
     1},
    {"TheMeasuredImpedancesOwnBoxes",
     {},
     {"--adatta", "Z1", "f=7.1", "Z1=dipolo40m.s1p", "R1=5"},
     {},
     "",
     Misuse("Z1 è il file «dipolo40m.s1p»: R1, X1, L1 e C1 non si danno."),
     2},
    {"AMissingFile",
     {},
     {"--adatta", "Z1", "f=7.1", "Z1=nessuno.s1p"},
     {},
     "",
     "morvane-calc: nessuno.s1p: il file non esiste.\n",
     1},
    // Calcola needs the other impedance: the same message at all 101 points is told once.
    {"TheDipolesFileWithoutZ2",
     {},
     {"Z1=dipolo40m.s1p"},
     {},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: da f=6.5 a f=7.5 (101 punti): Hai dimenticato di scrivere la parte resistiva "
     "di Z2 in ohm\n",
     1},
    // Typed, Z1 alone needs nothing of Z2, and Z2 nothing of Z1: 30 + j4.4611 ohm either way.
    {"TypedZ1Alone",
     {},
     {"--adatta", "Z1", "--csv", "f=7.1", "R1=30", "L1=0.1"},
     {},
     kHeader +
         "1,L,1,derivazione,C,366.05483625994225,pF,-61.23724356957945,360,1.0290243167087698,,"
         "10.928711511865819,\r\n"
         "1,L,2,serie,L,0.44908225438991334,uH,20.03383585973428,0.43,1.0290243167087698,,"
         "10.928711511865819,\r\n"
         "2,L,1,derivazione,L,1.3727056359747833,uH,61.23724356957945,1.3,1.052216632993028,"
         "4.843435458360617,27.612032073325896,\r\n"
         "2,L,2,serie,C,774.1477037947161,pF,-28.955958995929283,750,1.052216632993028,"
         "4.843435458360617,27.612032073325896,\r\n",
     "",
     0},
    {"TypedZ2Alone",
     {},
     {"--adatta", "Z2", "--csv", "f=7.1", "R2=30", "X2=4.4611"},
     {},
     kHeader +
         "1,L,1,derivazione,C,366.05483625994225,pF,-61.23724356957945,360,1.0290231552004527,,"
         "11.303466699332613,\r\n"
         "1,L,2,serie,L,0.4490813928931168,uH,20.03379742783178,0.43,1.0290231552004527,,"
         "11.303466699332613,\r\n"
         "2,L,1,derivazione,L,1.3727056359747833,uH,61.23724356957945,1.3,1.0522159872503767,"
         "4.753839536832266,,\r\n"
         "2,L,2,serie,C,774.1466763057081,pF,-28.955997427831782,750,1.0522159872503767,"
         "4.753839536832266,,\r\n",
     "",
     0},
    {"TypedZ1AloneStillByItsRules",
     {},
     {"--adatta", "Z1", "f=7.1", "L1=0.1"},
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la parte resistiva di Z1 in ohm\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Measured, MeasuredMatchCommandTest, testing::ValuesIn(kInvocations),
                         testing_support::CaseName<Invocation>);

}  // namespace
}  // namespace morvane
