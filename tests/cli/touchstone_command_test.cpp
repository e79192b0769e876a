// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc with a measured impedance from a Touchstone file, and writing Touchstone: as a
// script meets it, with its files in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli/csv_rows.h"
#include "run_program.h"

namespace morvane {
namespace {

using testing_support::H;
using testing_support::kDirectRow;
using testing_support::RunProgram;

struct File {
    std::string name;
    std::string text;
};

// A folder of the test's own for the files a command reads.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/morvane-touchstone-XXXXXX";
        path_ = mkdtemp(name) != nullptr ? name : "";
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return path_; }
    void Write(const File& file) const {
        const std::filesystem::path path = path_ + "/" + file.name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << file.text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    std::string path_;
};

testing_support::ProgramRun RunIn(const Folder& folder, const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment = {}) {
    return RunProgram(MORVANE_CALC_PATH, arguments, "", environment, folder.Path());
}

struct MeasuredInvocation {
    const char* name;
    std::vector<File> files;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
    std::vector<std::string> environment = {};
};

MORVANE_PRINTS_AS_NAME(MeasuredInvocation)

class MeasuredCommandTest : public testing::TestWithParam<MeasuredInvocation> {};

TEST_P(MeasuredCommandTest, GivesItsOutputAndStatus) {
    const MeasuredInvocation& row = GetParam();
    const Folder folder;
    for (const File& file : row.files) {
        folder.Write(file);
    }
    const testing_support::ProgramRun run = RunIn(folder, row.arguments, row.environment);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

const std::string kTryHelp = "Prova «morvane-calc --help» per l'uso.\n";

std::string Misuse(const std::string& why) {
    return "morvane-calc: " + why + "\n" + kTryHelp;
}

// Z = 100 + j50, in ohm, and as S against 50 ohm: (50 + j50) / (150 + j50) = 0.4 + j0.2.
const File kImpedanceFile{"misura.s1p", "! Z in ohm\n# MHZ Z RI R 1\n1 100 50\n2.5 100 50\n"};
const File kReflectionFile{"riflessione.S1P", "# mhz s ri r 50\n7.1 0.4 -0.2\n"};
// A coil of 1 uH with 50 ohm at 1 and 2 MHz: its reactance in single precision.
const File kCoilFile{"bobina.s1p",
                     "# MHZ Z RI R 1\n1 50 6.2831854820251465\n2 50 12.566370964050293\n"};

// kDirectRow with the measured Z1 in the result format.
const std::string kMeasuredRowTail =
    ",100.00E+00,,,100,,,500.00E-01,-50,625.00E-01,000.00E+00,625.00E-01,00.0,200.00E+00,"
    "000.00E+00,200.00E+00,00.0,\r\n";

const MeasuredInvocation kMeasured[] = {
    {"Z1BesideATypedReactance",
     {kImpedanceFile},
     {"--csv", "Z1=misura.s1p", "R2=100", "X2=-50"},
     H + "1" + kMeasuredRowTail + "2.5" + kMeasuredRowTail,
     "",
     0},
    // Z2 = 100 - j50 from S against 50 ohm: the same results, the impedances swapped.
    {"Z2AsReflectionInCapitals",
     {kReflectionFile},
     {"--csv", "R1=100", "X1=50", "Z2=riflessione.S1P"},
     H + "7.1,100,,,100.00E+00,,,50,-500.00E-01,625.00E-01,000.00E+00,625.00E-01,00.0,"
         "200.00E+00,000.00E+00,200.00E+00,00.0,\r\n",
     "",
     0},
    // The same as "f=1:2:3 R1=50 L1=1 R2=0 C2=100" at 1 and 2 MHz: the capacitor's
    // reactance is taken at each of the file's frequencies.
    {"Z1BesideACapacitorAtEachFrequency",
     {kCoilFile},
     {"--csv", "Z1=bobina.s1p", "R2=0", "C2=100"},
     H + "1,500.00E-01,,,0,,100,628.32E-02,-159.15E+01,503.47E-01,472.01E-02,505.68E-01,05.4,"
         "500.00E-01,-158.53E+01,158.61E+01,-88.2,\r\n"
         "2,500.00E-01,,,0,,100,125.66E-01,-795.77E+00,514.08E-01,948.61E-02,522.76E-01,10.5,"
         "500.00E-01,-783.21E+00,784.80E+00,-86.3,\r\n",
     "",
     0},
    // The measured impedance's own columns, R1 and X1, beside the results.
    {"TableOfAMeasuredFile",
     {kImpedanceFile},
     {"Z1=misura.s1p", "R2=100", "X2=-50"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n"
     "1           100.00E+00  500.00E-01  -50         625.00E-01  000.00E+00  625.00E-01  00.0 "
     "       200.00E+00  000.00E+00  200.00E+00  00.0\n"
     "2.5         100.00E+00  500.00E-01  -50         625.00E-01  000.00E+00  625.00E-01  00.0 "
     "       200.00E+00  000.00E+00  200.00E+00  00.0\n",
     "",
     0},
    {"TableOfAMeasuredZ2WithTheRegionalMark",
     {kImpedanceFile},
     {"R1=100", "X1=-50", "Z2=misura.s1p"},
     "f           R2          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n"
     "1           100,00E+00  -50         500,00E-01  625,00E-01  000,00E+00  625,00E-01  00,0 "
     "       200,00E+00  000,00E+00  200,00E+00  00,0\n"
     "2,5         100,00E+00  -50         500,00E-01  625,00E-01  000,00E+00  625,00E-01  00,0 "
     "       200,00E+00  000,00E+00  200,00E+00  00,0\n",
     "",
     0,
     {"LC_ALL=it_IT.UTF-8"}},
    // A message the same at every point is told once, with how many points it stopped.
    {"TheSameMessageAtEveryPointOnce",
     {kImpedanceFile},
     {"Z1=misura.s1p"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: da f=1 a f=2.5 (2 punti): Hai dimenticato di scrivere la parte resistiva di Z2 "
     "in ohm\n",
     1},
    // A 2.1 file in 2.0's syntax named as 2.0 names its files, with a [Matrix Format] and a
    // block of information skipped: S = 0.2 + j0.1 against 50 ohm is 73.077 + j15.385 ohm.
    {"Version21FileNamedTs",
     {{"dipolo.ts",
       "[Version] 2.1\n# MHz S RI R 50\n[Number of Ports] 1\n[Matrix Format] Full\n"
       "[Begin Information]\n[Manufacturer] Officina\n[End Information]\n"
       "[Number of Frequencies] 1\n[Network Data]\n7.1 0.2 0.1\n[End]\n"}},
     {"--csv", "Z1=dipolo.ts", "R2=100", "X2=-50"},
     H + "7.1,730.77E-01,,,100,,,153.85E-01,-50,472.22E-01,-277.78E-02,473.04E-01,-03.4,"
         "173.08E+00,-346.15E-01,176.50E+00,-11.3,\r\n",
     "",
     0},
    // Written as Touchstone, the frequencies are the file's too; a comment naming another port
    // impedance is told, the data read against R all the same. Zs = 150 - j50 ohm, and
    // S11 = (100 - j50) / (200 - j50) = 0.52941 - j0.11765.
    {"GigahertzWrittenAsTouchstoneWithAPortImpedanceNote",
     {{"banda_w.s1p", "# GHZ Z RI R 1\n75.35 50 0\n! Port Impedance 42.3 0\n110 50 0\n"}},
     {"--touchstone", "serie", "Z1=banda_w.s1p", "R2=100", "X2=-50"},
     "! Morvane: S11 di Z1 e Z2 in serie, riferito a 50 ohm\n"
     "! Z1=banda_w.s1p R2=100 X2=-50\n"
     "# MHZ S RI R 50\n"
     "75350 0.5294117647058824 -0.11764705882352941\n"
     "110000 0.5294117647058824 -0.11764705882352941\n",
     "morvane-calc: banda_w.s1p, riga 3: il commento «! Port Impedance 42.3 0» nomina "
     "un'impedenza di porta diversa da quella di riferimento; i dati sono letti rispetto a R = 1 "
     "ohm, come dice la riga delle opzioni.\n",
     0},
    // Two messages in a row are told apart, each at its point.
    {"TwoMessagesInARow",
     {{"due.s1p", "# HZ S RI R 50\n0 0 0\n1000000 1 0\n2000000 1 0\n"}},
     {"Z1=due.s1p", "R2=1", "C2=1"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: f=0: La frequenza non può essere zero con un condensatore!\n"
     "morvane-calc: f=1: due.s1p, riga 3: a 1 MHz l'impedenza misurata è infinita (un circuito "
     "aperto).\n"
     "morvane-calc: f=2: due.s1p, riga 4: a 2 MHz l'impedenza misurata è infinita (un circuito "
     "aperto).\n",
     1},
    // Line 10's message sorts below line 9's, and is another all the same.
    {"TwoMessagesInARowThatSortDownwards",
     {{"aperti.s1p", "!\n!\n!\n!\n!\n!\n!\n# MHZ S RI R 50\n1 1 0\n2 1 0\n"}},
     {"Z1=aperti.s1p", "R2=1", "X2=1"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: f=1: aperti.s1p, riga 9: a 1 MHz l'impedenza misurata è infinita (un "
     "circuito aperto).\n"
     "morvane-calc: f=2: aperti.s1p, riga 10: a 2 MHz l'impedenza misurata è infinita (un "
     "circuito aperto).\n",
     1},
    // The same message again after a point that Calcola finished starts a run of its own.
    {"TheSameMessageAfterAFinishedPoint",
     {{"risonanza.s1p", "# MHZ Z RI R 1\n1 0 50\n2 100 0\n3 0 50\n"}},
     {"Z1=risonanza.s1p", "R2=0", "X2=-50"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n"
     "2           100.00E+00  000.00E+00  -50         200.00E-01  -400.00E-01 447.21E-01  -63.4 "
     "      100.00E+00  -500.00E-01 111.80E+00  -26.6\n",
     "morvane-calc: f=1: Z1 e Z2 sono in risonanza: il parallelo ha impedenza infinita, la serie "
     "impedenza nulla.\n"
     "morvane-calc: f=3: Z1 e Z2 sono in risonanza: il parallelo ha impedenza infinita, la serie "
     "impedenza nulla.\n",
     1},
    // The file's own digits, in MHz: 75.35 GHz is 75350 MHz, not 75349.99999999999.
    {"GigahertzWrittenAsTheFileWroteThem",
     {{"banda_w.s1p", "# GHZ Z RI R 1\n75.35 50 0\n110 50 0\n"}},
     {"--csv", "Z1=banda_w.s1p", "R2=100", "X2=-50"},
     H + "75350,500.00E-01,,,100,,,000.00E+00,-50,350.00E-01,-500.00E-02,353.55E-01,-08.1,"
         "150.00E+00,-500.00E-01,158.11E+00,-18.4,\r\n"
         "110000,500.00E-01,,,100,,,000.00E+00,-50,350.00E-01,-500.00E-02,353.55E-01,-08.1,"
         "150.00E+00,-500.00E-01,158.11E+00,-18.4,\r\n",
     "",
     0},
    // Written plain, as a box shows them: 500 GHz is 500000 MHz, not 5e05.
    {"GigahertzWrittenPlain",
     {{"alti.s1p", "# GHZ Z RI R 1\n100 50 0\n500 50 0\n"}},
     {"--csv", "Z1=alti.s1p", "R2=100", "X2=-50"},
     H + "100000,500.00E-01,,,100,,,000.00E+00,-50,350.00E-01,-500.00E-02,353.55E-01,-08.1,"
         "150.00E+00,-500.00E-01,158.11E+00,-18.4,\r\n"
         "500000,500.00E-01,,,100,,,000.00E+00,-50,350.00E-01,-500.00E-02,353.55E-01,-08.1,"
         "150.00E+00,-500.00E-01,158.11E+00,-18.4,\r\n",
     "",
     0},
    {"GigahertzWrittenPlainAsTouchstone",
     {{"alti.s1p", "# GHZ Z RI R 1\n100 50 0\n500 50 0\n"}},
     {"--touchstone", "serie", "Z1=alti.s1p", "R2=100", "X2=-50"},
     "! Morvane: S11 di Z1 e Z2 in serie, riferito a 50 ohm\n"
     "! Z1=alti.s1p R2=100 X2=-50\n"
     "# MHZ S RI R 50\n"
     "100000 0.5294117647058824 -0.11764705882352941\n"
     "500000 0.5294117647058824 -0.11764705882352941\n",
     "",
     0},
    // An open circuit (S = 1) is beyond the calculation, like a typed R1 beyond doubles.
    {"OpenCircuitStopsItsPoint",
     {{"aperto.s1p", "# MHZ S RI\n1 0.4 0.2\n2 1 0\n"}},
     {"--csv", "Z1=aperto.s1p", "R2=100", "X2=-50"},
     H + "1,100.00E+00,,,100,,,500.00E-01,-50,625.00E-01,000.00E+00,625.00E-01,00.0,"
         "200.00E+00,000.00E+00,200.00E+00,00.0,\r\n"
         "2,+INF,,,100,,,+INF,-50,,,,,,,,,\"aperto.s1p, riga 3: a 2 MHz l'impedenza misurata è "
         "infinita (un circuito aperto).\"\r\n",
     "",
     1},
    {"TableTellsAStoppedPointByItsFrequency",
     {kCoilFile},
     {"Z1=bobina.s1p", "R2=1", "C2=0"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: da f=1 a f=2 (2 punti): C2 non può essere zero!\n",
     1},
    {"ZeroFrequencyBesideACapacitor",
     {{"continua.s1p", "# HZ Z RI R 1\n0 50 0\n"}},
     {"Z1=continua.s1p", "R2=1", "C2=1"},
     "f           R1          X1          X2          Rp          Xp          Mp          Pp  "
     "        Rs          Xs          Ms          Ps\n",
     "morvane-calc: f=0: La frequenza non può essere zero con un condensatore!\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Measured, MeasuredCommandTest, testing::ValuesIn(kMeasured),
                         testing_support::CaseName<MeasuredInvocation>);

// A malformed or missing file stops before anything is written, even the CSV's header and
// the points before the fault.
const std::string kGoodHead = "! misura\n# MHZ S RI R 50\n1 0.1 0.2\n2 0.3 -0.4\n";
const std::string kVersion2Head =
    "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n";

const MeasuredInvocation kMalformed[] = {
    {"NoOptionLine",
     {{"a.s1p", "! misura\n1 0.1 0.2\n"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 2: manca la riga delle opzioni (per esempio «# MHZ S RI R 50») "
     "prima dei dati.\n",
     1},
    {"UnknownUnit",
     {{"a.s1p", "# THZ S RI\n1 0.1 0.2\n"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 1: «THZ» non è un'opzione: le opzioni sono HZ, KHZ, MHZ, GHZ, "
     "S, Y, Z, DB, MA, RI e R con la resistenza di riferimento.\n",
     1},
    {"UnknownKeyword",
     {{"a.s1p", kVersion2Head + "[Noise Data]\n"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 5: parola chiave sconosciuta «[Noise Data]».\n",
     1},
    {"NotANumberAfterGoodPoints",
     {{"a.s1p", kGoodHead + "3 0,5 0\n"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 5: «0,5» non è un numero.\n",
     1},
    {"FrequencyNotRisingAfterGoodPoints",
     {{"a.s1p", kGoodHead + "2 0 0\n"}},
     {"--touchstone", "serie", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 5: la frequenza non cresce rispetto al punto precedente.\n",
     1},
    {"MorePortsOnAVersion1Line",
     {{"a.s1p", "# MHZ S RI\n1 0.1 0.2 0 0 0 0 0.3 0.4\n"}},
     {"Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 2: la riga ha 9 numeri, ma un punto di una rete a una porta ne "
     "ha 3 (la frequenza e due valori): il file sembra di una rete a più porte.\n",
     1},
    {"MorePortsInVersion2",
     {{"a.s1p", "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 2\n"}},
     {"Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 3: il file è di una rete a 2 porte; Morvane legge soltanto reti "
     "a una porta.\n",
     1},
    {"CountNotMatching",
     {{"a.s1p", kVersion2Head + "[Network Data]\n1 0 0\n2 0 0\n3 0 0\n[End]\n"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 8: [Number of Frequencies] dice 2, ma i punti del file sono di "
     "più.\n",
     1},
    {"MissingFile",
     {},
     {"--csv", "Z2=assente.s1p", "R1=0", "X1=0"},
     "",
     "morvane-calc: assente.s1p: il file non esiste.\n",
     1},
    // A file of one byte is read to its end as any other.
    {"FileOfOneByte",
     {{"a.s1p", "1"}},
     {"--csv", "Z1=a.s1p", "R2=0", "X2=0"},
     "",
     "morvane-calc: a.s1p, riga 1: manca la riga delle opzioni (per esempio «# MHZ S RI R 50») "
     "prima dei dati.\n",
     1},
    // A path through a file, as through a folder: there is a file, and it cannot be read.
    {"PathThroughAFile",
     {{"misura.s1p", "# MHZ S RI\n1 0 0\n"}},
     {"--csv", "Z2=misura.s1p/dentro.s1p", "R1=0", "X1=0"},
     "",
     "morvane-calc: misura.s1p/dentro.s1p: il file non si può leggere.\n",
     1},
    {"FolderIsNoFile",
     {{"cartella.s1p/dentro", ""}},
     {"--csv", "Z2=cartella.s1p", "R1=0", "X1=0"},
     "",
     "morvane-calc: cartella.s1p: il file non si può leggere.\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Malformed, MeasuredCommandTest, testing::ValuesIn(kMalformed),
                         testing_support::CaseName<MeasuredInvocation>);

const MeasuredInvocation kMisuses[] = {
    {"NotAOnePortFileName",
     {},
     {"Z1=5", "R2=0", "X2=0"},
     "",
     Misuse("Z1 vuole un file Touchstone a una porta, il cui nome finisce in .s1p: «5»."),
     2},
    {"TwoPortFileName",
     {},
     {"Z2=amplificatore.s2p", "R1=0", "X1=0"},
     "",
     Misuse("Z2 vuole un file Touchstone a una porta, il cui nome finisce in .s1p: "
            "«amplificatore.s2p»."),
     2},
    {"FileGivenTwice",
     {},
     {"Z1=a.s1p", "Z1=b.s1p"},
     "",
     Misuse("la grandezza Z1 è data due volte."),
     2},
    {"TwoFiles",
     {},
     {"Z1=a.s1p", "Z2=b.s1p"},
     "",
     Misuse("un solo file alla volta: Z1 e Z2 sono file."),
     2},
    {"TwoFilesTheSecondFirst",
     {},
     {"Z2=a.s1p", "Z1=b.s1p"},
     "",
     Misuse("un solo file alla volta: Z1 e Z2 sono file."),
     2},
    {"FrequencyWithAFile",
     {},
     {"Z1=a.s1p", "f=1", "R2=0", "L2=1"},
     "",
     Misuse("Con Z1 da un file le frequenze sono quelle del file: f non si dà."),
     2},
    {"ResistanceOfTheMeasuredImpedance",
     {},
     {"Z1=a.s1p", "R1=50", "R2=0", "X2=1"},
     "",
     Misuse("Z1 è il file «a.s1p»: R1, X1, L1 e C1 non si danno."),
     2},
    {"CapacitorOfTheMeasuredImpedance",
     {},
     {"Z2=a.s1p", "R1=50", "X1=1", "C2=1"},
     "",
     Misuse("Z2 è il file «a.s1p»: R2, X2, L2 e C2 non si danno."),
     2},
    {"OtherByReactanceAndCoil",
     {},
     {"Z1=a.s1p", "R2=0", "X2=1", "L2=1"},
     "",
     Misuse("Per Z2 dai X2 oppure L2 o C2, non insieme."),
     2},
    {"OtherByReactanceAndCapacitor",
     {},
     {"Z1=a.s1p", "R2=0", "X2=1", "C2=1"},
     "",
     Misuse("Per Z2 dai X2 oppure L2 o C2, non insieme."),
     2},
    {"OtherByCoilAndCapacitor",
     {},
     {"Z2=a.s1p", "R1=0", "L1=1", "C1=1"},
     "",
     Misuse("Per Z1 dai L1 oppure C1, non entrambi."),
     2},
    {"RangeWithAFile",
     {},
     {"Z1=a.s1p", "R2=0:1:2", "X2=1"},
     "",
     Misuse("Con Z1 da un file i punti sono le frequenze del file: nessuna grandezza è un "
            "intervallo."),
     2},
    {"RangeWithASecondFile",
     {},
     {"Z2=a.s1p", "R1=0:1:2", "X1=1"},
     "",
     Misuse("Con Z2 da un file i punti sono le frequenze del file: nessuna grandezza è un "
            "intervallo."),
     2},
    {"UnknownQuantityNamesTheFiles",
     {},
     {"Z3=a.s1p"},
     "",
     Misuse("grandezza sconosciuta «Z3»; i nomi sono f, R1, L1, C1, R2, L2, C2, X1, X2, e Z1 o "
            "Z2 per un file .s1p."),
     2},
    {"TouchstoneOfAnotherConnection",
     {},
     {"--touchstone", "risonanza", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone vuole parallelo o serie, non «risonanza»."),
     2},
    // On either side of the two connections' names.
    {"TouchstoneOfAConnectionSortingFirst",
     {},
     {"--touchstone", "altro", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone vuole parallelo o serie, non «altro»."),
     2},
    {"TouchstoneOfAConnectionSortingLast",
     {},
     {"--touchstone", "tutte", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone vuole parallelo o serie, non «tutte»."),
     2},
    {"TouchstoneAndCsv",
     {},
     {"--csv", "--touchstone", "serie", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--csv e --touchstone scrivono due uscite diverse: se ne sceglie una."),
     2},
    {"ReferenceWithoutTouchstone",
     {},
     {"--z0", "75", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--z0 vale soltanto con --touchstone o con --adatta."),
     2},
    {"ReferenceZero",
     {},
     {"--touchstone", "serie", "--z0", "0", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("Z0 deve essere maggiore di zero."),
     2},
    {"ReferenceNotANumber",
     {},
     {"--touchstone", "serie", "--z0=50ohm", "f=1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("Errore di inserimento dati per l'impedenza di riferimento Z0." +
            testing_support::kTail),
     2},
    {"TouchstoneOfReactancesHasNoFrequency",
     {},
     {"--touchstone", "serie", "R1=0", "X1=1", "R2=0", "X2=1"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
    {"TouchstoneOfAnotherRange",
     {},
     {"--touchstone", "serie", "f=1", "R1=0:1:2", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
    {"TouchstoneOfAFallingRange",
     {},
     {"--touchstone", "serie", "f=2:1:2", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
    {"TouchstoneOfASweptCapacitance",
     {},
     {"--touchstone", "serie", "f=1", "R1=0", "L1=1", "R2=0", "C2=1:2:3"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
    {"TouchstoneOfARangeThatStays",
     {},
     {"--touchstone", "serie", "f=1:1:2", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
    {"TouchstoneOfANegativeFrequency",
     {},
     {"--touchstone", "serie", "f=-1", "R1=0", "L1=1", "R2=0", "C2=1"},
     "",
     Misuse("--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file."),
     2},
};

INSTANTIATE_TEST_SUITE_P(Misuses, MeasuredCommandTest, testing::ValuesIn(kMisuses),
                         testing_support::CaseName<MeasuredInvocation>);

const std::string kSeriesHead = "! Morvane: S11 di Z1 e Z2 in serie, riferito a 50 ohm\n";

// A frequency from zero up, or one the calculation refuses, is Calcola's to judge.
const MeasuredInvocation kFrequenciesJudgedByCalcola[] = {
    {"TouchstoneAtZeroFrequency",
     {},
     {"--touchstone", "serie", "f=0", "R1=0", "L1=1", "R2=0", "C2=1"},
     kSeriesHead + "! f=0 R1=0 L1=1 R2=0 C2=1\n# MHZ S RI R 50\n",
     "morvane-calc: La frequenza non può essere zero con un condensatore!\n",
     1},
    {"TouchstoneBelowATenth",
     {},
     {"--touchstone", "serie", "f=0.05", "R1=0", "L1=1", "R2=0", "C2=1"},
     kSeriesHead + "! f=0.05 R1=0 L1=1 R2=0 C2=1\n# MHZ S RI R 50\n0.05 0.9999999995065196 "
                   "-3.1415930099343765e-05\n",
     "",
     0},
    {"TouchstoneOfAFrequencyWithBadCharacters",
     {},
     {"--touchstone", "serie", "f=-1x", "R1=0", "L1=1", "R2=0", "C2=1"},
     kSeriesHead + "! f=-1x R1=0 L1=1 R2=0 C2=1\n# MHZ S RI R 50\n",
     "morvane-calc: Errore di inserimento dati per la frequenza." + testing_support::kTail + "\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, MeasuredCommandTest,
                         testing::ValuesIn(kFrequenciesJudgedByCalcola),
                         testing_support::CaseName<MeasuredInvocation>);

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) {
        if (!field.empty() || separator != ' ') {
            fields.push_back(field);
        }
    }
    return fields;
}

double Number(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// ---- Every form of file against the calculation typed by hand ----

struct Numbers {
    double frequency;  // MHz
    double re;         // the impedance as the textbook makes it of the file's numbers
    double im;
};

struct FormCase {
    const char* name;
    std::string text;
    std::vector<Numbers> points;
};

MORVANE_PRINTS_AS_NAME(FormCase)

class MeasuredFormTest : public testing::TestWithParam<FormCase> {};

std::string Shortest(double value) {
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// Each point's results are those of R1 and X1 typed with the impedance the textbook makes of
// the file's numbers, beside a typed Z2.
TEST_P(MeasuredFormTest, GivesWhatTypingTheImpedanceGives) {
    const FormCase& row = GetParam();
    const Folder folder;
    folder.Write({"m.s1p", row.text});
    const auto measured = RunIn(folder, {"--csv", "Z1=m.s1p", "R2=20", "X2=10"});
    ASSERT_EQ(measured.status, 0) << measured.err;
    const std::vector<std::string> rows = Lines(measured.out);
    ASSERT_EQ(rows.size(), row.points.size() + 1);
    for (std::size_t i = 0; i < row.points.size(); ++i) {
        const Numbers& point = row.points[i];
        // Typed with the exponent's plus sign removed, as the entry rules want it.
        std::string re = Shortest(point.re);
        std::string im = Shortest(point.im);
        const auto byHand = RunIn(folder, {"--csv", "R1=" + re, "X1=" + im, "R2=20", "X2=10"});
        ASSERT_EQ(byHand.status, 0) << byHand.err;
        const std::vector<std::string> got = Fields(rows[i + 1], ',');
        const std::vector<std::string> expected = Fields(Lines(byHand.out)[1], ',');
        // f, the nine boxes, the eight results and the empty message (its line end kept).
        ASSERT_EQ(got.size(), 18U);
        ASSERT_EQ(expected.size(), 18U);
        EXPECT_NEAR(Number(got[0]), point.frequency, 1e-12 * point.frequency) << i;
        for (std::size_t column = 9; column < 18; ++column) {
            EXPECT_EQ(got[column], expected[column]) << i << " column " << column;
        }
    }
}

// The textbook: Z = R (1 + S) / (1 - S); Z = z R and Y = y / R in version 1, in ohm and
// siemens in version 2; MA as magnitude and degrees, DB as 20 log10 of the magnitude.
double Degrees(double d) {
    return d * std::acos(-1.0) / 180;
}

Numbers FromReflection(double f, double sr, double si, double r) {
    const double d = (1 - sr) * (1 - sr) + si * si;
    return {f, r * (1 - sr * sr - si * si) / d, r * 2 * si / d};
}

Numbers FromAdmittance(double f, double g, double b) {
    return {f, g / (g * g + b * b), -b / (g * g + b * b)};
}

const FormCase kForms[] = {
    {"SRealImaginaryInGigahertz",
     "# GHZ S RI R 50\n0.001 0.4 0.2\n0.0015 -0.3 0.1\n",
     {FromReflection(1, 0.4, 0.2, 50), FromReflection(1.5, -0.3, 0.1, 50)}},
    {"SMagnitudeAngleInKilohertzAgainstSeventyFive",
     "# KHZ S MA R 75\n1000 0.5 45\n",
     {FromReflection(1, 0.5 * std::cos(Degrees(45)), 0.5 * std::sin(Degrees(45)), 75)}},
    {"SDecibelAngleInHertz",
     "# HZ S DB R 50\n1.0E+06 -6 -120\n",
     {FromReflection(1, std::pow(10.0, -6.0 / 20) * std::cos(Degrees(-120)),
                     std::pow(10.0, -6.0 / 20) * std::sin(Degrees(-120)), 50)}},
    {"ZNormalizedToFifty", "# MHZ Z RI R 50\n3 0.5 -1.25\n", {{3, 25, -62.5}}},
    {"ZMagnitudeAngleToOne",
     "# MHZ Z MA R 1\n3 80 30\n",
     {{3, 80 * std::cos(Degrees(30)), 80 * std::sin(Degrees(30))}}},
    {"YNormalizedToFifty", "# MHZ Y RI R 50\n3 1 -1\n", {FromAdmittance(3, 0.02, -0.02)}},
    {"YDecibelsToSeventyFive",
     "# MHZ Y DB R 75\n3 -3 20\n",
     {FromAdmittance(3, std::pow(10.0, -3.0 / 20) * std::cos(Degrees(20)) / 75,
                     std::pow(10.0, -3.0 / 20) * std::sin(Degrees(20)) / 75)}},
    {"CommentsEverywhereAndAPointOverTwoLines",
     "! testa\r\n# MHZ S RI R 50 ! opzioni\r\n! fra le righe\r\n1\r\n  0.4 0.2 ! dopo\r\n",
     {FromReflection(1, 0.4, 0.2, 50)}},
    {"Version2ReferenceAndOhm",
     "[Version] 2.0\n# MHZ Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Reference] 75\n[Network Data]\n3 30 -40\n[End]\n",
     {{3, 30, -40}}},
    {"Version2SAgainstItsReference",
     "[Version] 2.0\n# MHZ S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Reference] 75\n[Network Data]\n3 0.4 0.2\n[End]\n",
     {FromReflection(3, 0.4, 0.2, 75)}},
};

INSTANTIATE_TEST_SUITE_P(Forms, MeasuredFormTest, testing::ValuesIn(kForms),
                         testing_support::CaseName<FormCase>);

// ---- Writing Touchstone ----

struct Reflection {
    double re;
    double im;
};

// The S11 lines of a written file, after its head.
struct WrittenFile {
    std::vector<std::string> head;
    std::vector<std::string> frequencies;
    std::vector<Reflection> s11;
};

WrittenFile ReadWritten(const std::string& text) {
    WrittenFile file;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("!", 0) == 0 || line.rfind("#", 0) == 0) {
            file.head.push_back(line);
            continue;
        }
        const std::vector<std::string> numbers = Fields(line, ' ');
        EXPECT_EQ(numbers.size(), 3U) << line;
        if (numbers.size() == 3) {
            file.frequencies.push_back(numbers[0]);
            file.s11.push_back({Number(numbers[1]), Number(numbers[2])});
        }
        // Each number is the shortest text that reads back as it.
        for (const std::string& number : numbers) {
            EXPECT_EQ(Shortest(Number(number)), number);
        }
    }
    return file;
}

const std::vector<std::string> kCoilAndCapacitor = {"f=1:100:5:log", "R1=50", "L1=1", "R2=0",
                                                    "C2=100"};

// The parallel of 50 + j(2 pi f) and -j / (2 pi f 100e-6), against 75 ohm, from the textbook;
// the calculator's reactances are single precision, hence the tolerance.
TEST(TouchstoneOutput, IsS11OfTheChosenConnection) {
    const Folder folder;
    std::vector<std::string> arguments = {"--touchstone", "parallelo", "--z0", "75"};
    arguments.insert(arguments.end(), kCoilAndCapacitor.begin(), kCoilAndCapacitor.end());
    const auto run = RunIn(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const WrittenFile file = ReadWritten(run.out);
    EXPECT_EQ(file.head, (std::vector<std::string>{
                             "! Morvane: S11 di Z1 e Z2 in parallelo, riferito a 75 ohm",
                             "! f=1:100:5:log R1=50 L1=1 R2=0 C2=100",
                             "# MHZ S RI R 75",
                         }));
    EXPECT_EQ(file.frequencies, (std::vector<std::string>{"1", "3.1622776601683795", "10",
                                                          "31.622776601683793", "100"}));
    ASSERT_EQ(file.s11.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        const double f = Number(file.frequencies[i]);
        const double w = 2 * std::acos(-1.0) * f;
        // Z = Z1 Z2 / (Z1 + Z2) with Z1 = 50 + j w, Z2 = -j b
        const double b = 1e6 / (w * 100);
        const double nr = w * b;  // Z1 Z2 = (50 + jw)(-jb) = wb - j50b
        const double ni = -50 * b;
        const double dr = 50;
        const double di = w - b;
        const double zr = (nr * dr + ni * di) / (dr * dr + di * di);
        const double zi = (ni * dr - nr * di) / (dr * dr + di * di);
        // S = (Z - 75) / (Z + 75)
        const double sd = (zr + 75) * (zr + 75) + zi * zi;
        EXPECT_NEAR(file.s11[i].re, ((zr - 75) * (zr + 75) + zi * zi) / sd, 1e-6) << f;
        EXPECT_NEAR(file.s11[i].im, (zi * (zr + 75) - (zr - 75) * zi) / sd, 1e-6) << f;
    }
}

// A file written by --touchstone, read back as Z1 beside nothing in series, gives the same
// S11 again; and its impedance the same results as the calculation it was written from.
TEST(TouchstoneOutput, ReadsBackToTheSameReflection) {
    const Folder folder;
    std::vector<std::string> write = {"--touchstone", "serie", "--z0", "75"};
    write.insert(write.end(), kCoilAndCapacitor.begin(), kCoilAndCapacitor.end());
    const auto written = RunIn(folder, write);
    ASSERT_EQ(written.status, 0) << written.err;
    folder.Write({"scritto.s1p", written.out});

    const auto again =
        RunIn(folder, {"--touchstone", "serie", "--z0", "75", "Z1=scritto.s1p", "R2=0", "X2=0"});
    ASSERT_EQ(again.status, 0) << again.err;
    const WrittenFile first = ReadWritten(written.out);
    const WrittenFile second = ReadWritten(again.out);
    EXPECT_EQ(second.frequencies, first.frequencies);
    ASSERT_EQ(second.s11.size(), first.s11.size());
    for (std::size_t i = 0; i < first.s11.size(); ++i) {
        EXPECT_NEAR(second.s11[i].re, first.s11[i].re, 1e-12) << first.frequencies[i];
        EXPECT_NEAR(second.s11[i].im, first.s11[i].im, 1e-12) << first.frequencies[i];
    }

    std::vector<std::string> csv = {"--csv"};
    csv.insert(csv.end(), kCoilAndCapacitor.begin(), kCoilAndCapacitor.end());
    const std::vector<std::string> original = Lines(RunIn(folder, csv).out);
    const std::vector<std::string> readBack =
        Lines(RunIn(folder, {"--csv", "Z1=scritto.s1p", "R2=0", "X2=0"}).out);
    ASSERT_EQ(readBack.size(), original.size());
    for (std::size_t i = 1; i < original.size(); ++i) {
        const std::vector<std::string> a = Fields(original[i], ',');
        const std::vector<std::string> b = Fields(readBack[i], ',');
        // Rs, Xs, Ms, Ps: the series of Z1 and nothing is Z1, the series it was written from.
        for (std::size_t column = 13; column < 17; ++column) {
            EXPECT_EQ(b[column], a[column]) << original[i] << "\n" << readBack[i];
        }
    }
}

TEST(TouchstoneOutput, LeavesOutAStoppedPoint) {
    const Folder folder;
    const auto run =
        RunIn(folder, {"--touchstone", "serie", "f=0:2:3", "R1=1", "L1=1", "R2=1", "C2=1"});
    EXPECT_EQ(run.err,
              "morvane-calc: f=0: La frequenza non può essere zero con un condensatore!\n");
    EXPECT_EQ(run.status, 1);
    const WrittenFile file = ReadWritten(run.out);
    EXPECT_EQ(file.frequencies, (std::vector<std::string>{"1", "2"}));
}

// Z = -75 against 75 ohm: S11 is infinite, and no number a file can hold.
TEST(TouchstoneOutput, LeavesOutAnInfiniteReflection) {
    const Folder folder;
    const auto run = RunIn(
        folder, {"--touchstone", "serie", "--z0", "75", "f=1", "R1=-75", "L1=0", "R2=0", "L2=0"});
    EXPECT_EQ(run.out,
              "! Morvane: S11 di Z1 e Z2 in serie, riferito a 75 ohm\n"
              "! f=1 R1=-75 L1=0 R2=0 L2=0\n"
              "# MHZ S RI R 75\n");
    EXPECT_EQ(run.err, "morvane-calc: Risultato fuori dall'intervallo di calcolo.\n");
    EXPECT_EQ(run.status, 1);
}

// ---- A large file ----

// Writes a file of `count` points without holding it.
void WritePoints(const std::string& path, std::size_t count) {
    std::ofstream out(path, std::ios::binary);
    out << "# MHZ S RI R 50\n";
    for (std::size_t i = 1; i <= count; ++i) {
        out << i << " 0.5 0.25\n";
    }
}

// A million points are read and written in constant memory: the file is read through twice
// (once to check it, once to calculate), never held. What the program holds at once with
// them is what it holds with ten.
TEST(MeasuredCommand, AMillionPointsInBoundedMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's own memory (its shadow, its quarantine of freed blocks) "
                    "is not the program's, and a million calculations take it a minute";
#endif
    const Folder folder;
    WritePoints(folder.Path() + "/grande.s1p", 1'000'000);
    WritePoints(folder.Path() + "/piccolo.s1p", 10);
    const auto peak = [&folder](const std::string& file) {
        return testing_support::RunProgramForPeakMemory(
            MORVANE_PEAK_MEMORY_PATH, MORVANE_CALC_PATH,
            {"--touchstone", "serie", "Z1=" + file, "R2=0", "X2=0"}, {}, folder.Path());
    };
    const auto small = peak("piccolo.s1p");
    const auto large = peak("grande.s1p");
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    RecordProperty("peak_kib_10_points", static_cast<int>(small.peakKilobytes));
    RecordProperty("peak_kib_1000000_points", static_cast<int>(large.peakKilobytes));
    std::printf("peak memory: %ld KiB for 10 points, %ld KiB for 1000000\n", small.peakKilobytes,
                large.peakKilobytes);
    ASSERT_GT(small.peakKilobytes, 0);
    // The file is 16 MB, its points as doubles 24 MB: holding either would fail this.
    EXPECT_LT(large.peakKilobytes, small.peakKilobytes + 4096);
}

}  // namespace
}  // namespace morvane
