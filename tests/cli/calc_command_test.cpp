// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc as a script meets it: arguments and standard input in, standard output,
// standard error and exit status out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli/csv_rows.h"
#include "run_program.h"

namespace morvane {
namespace {

// Runs the built morvane-calc as a separate process and compares what it prints and its exit
// status with texts written out here. Rows of Invocation go through one parameterized test, in
// tables for single calculations, misuse, sweeps and CSV batches. A second parameterized test runs
// one sweep at two sizes and compares peak memory. The plain tests at the end need more than one
// run or a shell: they join the two output streams, feed one run's results to another, or take the
// examples out of the help. In the tables, status 0 means everything was calculated, 1 that
// something stopped, 2 that the request was refused.
struct Invocation {
    const char* name;
    std::vector<std::string> arguments;
    // The whole of standard input. With --csv and no quantities among the arguments it is the
    // batch, a header line and then one calculation per line; an empty text there means that even
    // the header is absent, which gives status 2.
    std::string input;
    // Entries in the form NAME=VALUE. The rows set LC_ALL because it takes precedence over every
    // other locale variable, so the settings of the machine running the tests do not decide the
    // result.
    std::vector<std::string> environment;
    std::string out;
    std::string err;
    int status;
};

MORVANE_PRINTS_AS_NAME(Invocation)

class CalcCommandTest : public testing::TestWithParam<Invocation> {};

TEST_P(CalcCommandTest, GivesItsOutputAndStatus) {
    const Invocation& row = GetParam();
    const testing_support::ProgramRun run =
        testing_support::RunProgram(MORVANE_CALC_PATH, row.arguments, row.input, row.environment);
    // Three EXPECTs rather than ASSERTs: when the output differs, the message on standard error
    // and the status are still reported, and they usually tell why. The texts are compared whole,
    // so line endings, trailing spaces and padding count too.
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

using testing_support::H;
using testing_support::kDirectRow;
using testing_support::kTail;

// Misuse() reads this while kMisuses is being initialized. Objects at namespace scope in one
// source file are initialized in the order they are defined, so the texts here must stay above the
// tables that use them.
const std::string kTryHelp = "Prova «morvane-calc --help» per l'uso.\n";
// The parallel is Z1*Z2/(Z1+Z2) and the series Z1+Z2. With Z1 = j100 and Z2 = -j100, as in the row
// that uses this text, the sum is zero: the parallel has no finite value, and the calculation
// stops instead of printing one.
const std::string kResonance =
    "Z1 e Z2 sono in risonanza: il parallelo ha impedenza infinita, la serie impedenza nulla.";
// Chosen so that the results can be checked by hand. With f in MHz and L in uH, X = 2*pi*f*L gives
// X1 = 6.2832 and X2 = 12.566 ohm, so Z2 = 20 + j12.566 is exactly twice Z1. The parallel is then
// 2/3 of Z1, 6.6667 + j4.1888, the series three times Z1, 30 + j18.850, and all of them share the
// phase of Z1, 32.1 degrees.
const std::vector<std::string> kTwoCoils = {"f=1", "R1=10", "L1=1", "R2=20", "L2=2"};
// A locale whose decimal mark is the comma, which is also the separator of CSV fields. Tables take
// the mark; CSV output has to keep the point, or each number would split into two fields.
const std::vector<std::string> kItalian = {"LC_ALL=it_IT.UTF-8"};

// Numbers carry three digits before the mark, two after it and a signed exponent of two digits, so
// 6.2832 prints as 628.32E-02. Phases have one decimal and no exponent. The spaces are part of
// what is checked.
const std::string kTwoCoilsTable =
    "Reattanze\n"
    "  X1                  628.32E-02  ohm\n"
    "  X2                  125.66E-01  ohm\n"
    "Parallelo\n"
    "  parte reale         666.67E-02  ohm\n"
    "  parte immaginaria   418.88E-02  ohm\n"
    "  modulo              787.34E-02  ohm\n"
    "  fase                32.1        gradi\n"
    "Serie\n"
    "  parte reale         300.00E-01  ohm\n"
    "  parte immaginaria   188.50E-01  ohm\n"
    "  modulo              354.30E-01  ohm\n"
    "  fase                32.1        gradi\n";

// The fields are f, R1, L1, C1, R2, L2, C2, X1, X2, then real part, imaginary part, modulus and
// phase of the parallel, the same four of the series, and last the message, empty here. Quantities
// that were not given leave their field empty, which keeps the positions fixed. Lines end in CR
// LF.
const std::string kTwoCoilsRow =
    "1,10,1,,20,2,,628.32E-02,125.66E-01,666.67E-02,418.88E-02,787.34E-02,32.1,300.00E-01,"
    "188.50E-01,354.30E-01,32.1,\r\n";

// Gives the text with each point replaced by another decimal mark. It replaces every point, so it
// suits only texts such as kTwoCoilsTable, where points occur in numbers alone. The spaces stay as
// they are: with a mark of two bytes each number grows by a byte but not by a character, so a
// program that padded by bytes would print one space too few and fail the comparison.
std::string WithMark(std::string text, const std::string& mark) {
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
        text.replace(at, 1, mark);
        // Steps over the mark just written. Searching again from the same place would find a point
        // inside the mark itself, if it had one, and never end.
        at += mark.size();
    }
    return text;
}

// The rest of a CSV row refused for reactances given with component values.
const std::string kModesMixedTail =
    ",,,,,,,,\"Le reattanze X1 e X2 si danno da sole, senza f, L1, C1, L2 o C2: scegli se inserire "
    "le reattanze o i valori dei componenti.\"\r\n";

// The form of every refusal of the command line: program name, reason, then the hint about --help.
// Errors found in the CSV input, such as a wrong header, also give status 2 but come without the
// hint, so their rows write the text out in full.
std::string Misuse(const std::string& why) {
    return "morvane-calc: " + why + "\n" + kTryHelp;
}

// A stop gives status 1 in both forms, but the message moves: without --csv it goes to standard
// error and standard output stays empty, while with --csv it fills the last field of the row and
// standard error stays empty. What was calculated before the stop is kept, so with L2=2x the row
// still shows X1 as 628.32E-02. A message containing a comma is quoted. For capacitors, X =
// -1/(2*pi*f*C) with C in pF: f=1 and C1=100 give -1591.5 ohm, printed -159.15E+01.
const Invocation kCalculations[] = {
    {"TwoCoilsTable", kTwoCoils, "", {}, kTwoCoilsTable, "", 0},
    // A locale the system does not know keeps the point.
    {"UnknownLocaleKeepsThePoint", kTwoCoils, "", {"LC_ALL=xx_YY.UTF-8"}, kTwoCoilsTable, "", 0},
    // Pashto's decimal mark is two bytes, one character: the columns stay aligned.
    {"TwoByteDecimalMarkKeepsTheColumns",
     kTwoCoils,
     "",
     {"LC_ALL=ps_AF.UTF-8"},
     WithMark(kTwoCoilsTable, "\xD9\xAB"),
     "",
     0},
    {"TableTakesTheRegionalDecimalMark", kTwoCoils, "", kItalian,
     "Reattanze\n"
     "  X1                  628,32E-02  ohm\n"
     "  X2                  125,66E-01  ohm\n"
     "Parallelo\n"
     "  parte reale         666,67E-02  ohm\n"
     "  parte immaginaria   418,88E-02  ohm\n"
     "  modulo              787,34E-02  ohm\n"
     "  fase                32,1        gradi\n"
     "Serie\n"
     "  parte reale         300,00E-01  ohm\n"
     "  parte immaginaria   188,50E-01  ohm\n"
     "  modulo              354,30E-01  ohm\n"
     "  fase                32,1        gradi\n",
     "", 0},
    {"CapacitorForZ1Csv",
     {"--csv", "f=1", "R1=0", "C1=100", "R2=20", "L2=2"},
     "",
     {},
     H + "1,0,,100,20,2,,-159.15E+01,125.66E-01,203.16E-01,124.09E-01,238.06E-01,31.4,"
         "200.00E-01,-157.90E+01,157.91E+01,-89.3,\r\n",
     "",
     0},
    {"DirectModeCsv",
     {"--csv", "R1=100", "X1=50", "R2=100", "X2=-50"},
     "",
     {},
     H + kDirectRow,
     "",
     0},
    {"CsvKeepsThePointUnderItalianSettings",
     {"--csv", "R1=100", "X1=50", "R2=100", "X2=-50"},
     "",
     kItalian,
     H + kDirectRow,
     "",
     0},
    {"StoppedCalculationSaysWhyOnStandardError",
     {"f=1", "R1=10", "L1=1", "R2=20"},
     "",
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la induttanza di Z2 in uH\n",
     1},
    // One reactance given is enough to choose direct reactances: the other is asked for.
    {"OneReactanceChoosesDirectReactances",
     {"R1=0", "X1=100", "R2=0"},
     "",
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la parte reattiva di Z2 in ohm\n",
     1},
    {"OtherReactanceChoosesDirectReactancesToo",
     {"R1=0", "R2=0", "X2=100"},
     "",
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la parte reattiva di Z1 in ohm\n",
     1},
    {"ResonanceStopsTheCalculation",
     {"R1=0", "X1=100", "R2=0", "X2=-100"},
     "",
     {},
     "",
     "morvane-calc: " + kResonance + "\n",
     1},
    {"StoppedCsvRowQuotesItsMessage",
     {"--csv", "f=1", "R1=10", "L1=1", "R2=20", "L2=2x"},
     "",
     {},
     H + "1,10,1,,20,2x,,628.32E-02,,,,,,,,,,\"Errore di inserimento dati la induttanza di Z2." +
         kTail + "\"\r\n",
     "",
     1},
    {"ZeroCapacitance",
     {"f=1", "R1=1", "C1=0", "R2=1", "L2=1"},
     "",
     {},
     "",
     "morvane-calc: C1 non può essere zero!\n",
     1},
    // An active device (negative resistance) beside a short: -50 + j100 lies at 116.6
    // degrees, not at the -63.4 that the arctangent of the quotient gives.
    {"NegativeResistanceHasThePhaseOfItsPoint",
     {"--csv", "R1=-50", "X1=100", "R2=0", "X2=0"},
     "",
     {},
     H + ",-50,,,0,,,100,0,000.00E+00,000.00E+00,000.00E+00,00.0,-500.00E-01,100.00E+00,"
         "111.80E+00,116.6,\r\n",
     "",
     0},
    // What printf and this program write after the exponent letter is read back.
    {"PlusAfterTheExponentLetterIsRead",
     {"--csv", "R1=0", "X1=5e+01", "R2=0", "X2=-224.16E+00"},
     "",
     {},
     H + ",0,,,0,,,5e01,-224.16E00,000.00E+00,643.55E-01,643.55E-01,90.0,000.00E+00,-174.16E+00,"
         "174.16E+00,-90.0,\r\n",
     "",
     0},
    // After a letter beyond the exponent marks a + stays, and is shown as typed.
    {"PlusAfterAnotherLetterIsKept",
     {"--csv", "R1=1f+5", "X1=1", "R2=0", "X2=1"},
     "",
     {},
     H + ",1f+5,,,0,,,1,1,,,,,,,,,\"Errore di inserimento dati per la parte resistiva di Z1." +
         kTail + "\"\r\n",
     "",
     1},
    {"PlusAnywhereElseIsRefused",
     {"R1=0", "X1=+5", "R2=0", "X2=5e+"},
     "",
     {},
     "",
     "morvane-calc: Errore di inserimento dati per la parte reattiva di Z1." + kTail + "\n",
     1},
    {"PlusAfterTheExponentInARange",
     {"--csv", "f=1e+0:2e+0:2", "R1=10", "L1=1", "R2=20", "L2=2"},
     "",
     {},
     H + kTwoCoilsRow +
         // Z2 = 2 Z1 at every frequency: the parallel is 2/3 Z1.
         "2,10,1,,20,2,,125.66E-01,251.33E-01,666.67E-02,837.76E-02,107.06E-01,51.5,300.00E-01,"
         "376.99E-01,481.79E-01,51.5,\r\n",
     "",
     0},
    // C2 named with nothing after it is the capacitor left empty, not a coil not given.
    {"EmptyCapacitorNamedGetsTheCapacitorsMessage",
     {"f=1", "R1=10", "L1=1", "R2=0", "C2="},
     "",
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la capacità di Z2 in pF\n",
     1},
    {"EmptyCoilAndCapacitorNamedLeaveItToTheCoil",
     {"f=1", "R1=10", "L1=", "C1=", "R2=0", "L2=1"},
     "",
     {},
     "",
     "morvane-calc: Hai dimenticato di scrivere la induttanza di Z1 in uH\n",
     1},
    // Only a + right after an exponent mark is dropped, as the programs that write one mean it.
    {"PlusNotAfterAnExponentMark",
     {"R1=1+5", "X1=1", "R2=1", "X2=1"},
     "",
     {},
     "",
     "morvane-calc: Errore di inserimento dati per la parte resistiva di Z1." + kTail + "\n",
     1},
    {"SpaceAfterAnExponentMark",
     {"R1=1e 2", "X1=1", "R2=1", "X2=1"},
     "",
     {},
     "",
     "morvane-calc: Errore di inserimento dati per la parte resistiva di Z1." + kTail + "\n",
     1},
    // "e+1" is "e1", which the window reads as no number: a frequency of zero.
    {"PlusAfterAnExponentMarkThatBeginsTheText",
     {"f=e+1", "R1=1", "C1=1", "R2=1", "C2=1"},
     "",
     {},
     "",
     "morvane-calc: La frequenza non può essere zero con un condensatore!\n",
     1},
};

// The tables all instantiate the same suite, so the prefix given first must differ from one to the
// next. GoogleTest also wants the names made by the last argument to be unique within a table and
// to hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Calculations, CalcCommandTest, testing::ValuesIn(kCalculations),
                         testing_support::CaseName<Invocation>);

// Nothing is calculated: standard output is empty and the status is 2. Many rows leave out
// quantities a calculation would need, which shows that the reported reason is found before
// missing quantities are. In the same way "-" followed by "--q" reports the option, not the dash.
// The rows with -9 and -.5 prove that these were taken as values by failing on a later check, the
// one about --adatta. The point counts 1 and 10000001 lie just outside the accepted 2 to 10000000.
const Invocation kMisuses[] = {
    {"UnknownQuantity",
     {"R3=5"},
     "",
     {},
     "",
     Misuse("grandezza sconosciuta «R3»; i nomi sono f, R1, L1, C1, R2, L2, C2, X1, X2, e Z1 o Z2 "
            "per un file .s1p."),
     2},
    {"NotNameEqualsText",
     {"f1"},
     "",
     {},
     "",
     Misuse("«f1» non è della forma NOME=VALORE, per esempio f=1."),
     2},
    {"GivenTwice", {"f=1", "f=2"}, "", {}, "", Misuse("la grandezza f è data due volte."), 2},
    {"UnknownOption", {"--colore", "f=1"}, "", {}, "", Misuse("opzione sconosciuta: --colore"), 2},
    {"UnknownOptionWithAValue",
     {"--colore=rosso", "f=1"},
     "",
     {},
     "",
     Misuse("opzione sconosciuta: --colore=rosso"),
     2},
    // An option left without its value, given a quantity in its place, or given twice: named,
    // in Italian.
    {"OptionWithoutItsValue",
     {"f=1", "--touchstone"},
     "",
     {},
     "",
     Misuse("manca il valore di --touchstone."),
     2},
    {"OptionGivenTwice",
     {"--touchstone", "serie", "--touchstone", "serie", "f=1"},
     "",
     {},
     "",
     Misuse("l'opzione --touchstone è data due volte."),
     2},
    {"OptionGivenTwiceWithEquals",
     {"--z0=50", "--touchstone", "serie", "--z0", "75", "f=1"},
     "",
     {},
     "",
     Misuse("l'opzione --z0 è data due volte."),
     2},
    {"QLast",
     {"--adatta", "Z1", "f=7.1", "R1=10", "X1=5", "--q"},
     "",
     {},
     "",
     Misuse("manca il valore di --q."),
     2},
    {"QGivenAQuantity",
     {"--adatta", "Z1", "--q", "f=7.1", "R1=10", "X1=5"},
     "",
     {},
     "",
     Misuse("--q vuole un valore, non la grandezza «f=7.1»."),
     2},
    {"ZeroGivenAQuantityAfterEquals",
     {"--touchstone", "serie", "--z0=R1=10", "f=1", "R1=10", "X1=5"},
     "",
     {},
     "",
     Misuse("--z0 vuole un valore, non la grandezza «R1=10»."),
     2},
    {"AdattaBeforeAnotherOption",
     {"--adatta", "--csv", "f=7.1", "R1=10", "X1=5"},
     "",
     {},
     "",
     Misuse("manca il valore di --adatta."),
     2},
    // A negative number is a value; anything else beginning with "-" is an option.
    {"ANegativeValueEndingInNine",
     {"--x0", "-9", "f=1"},
     "",
     {},
     "",
     Misuse("le opzioni --x0 e --q valgono soltanto con --adatta."),
     2},
    {"ANegativeValueWithoutItsFirstDigit",
     {"--x0", "-.5", "f=1"},
     "",
     {},
     "",
     Misuse("le opzioni --x0 e --q valgono soltanto con --adatta."),
     2},
    {"AnOptionInPlaceOfTheValue",
     {"--touchstone", "-h", "f=1"},
     "",
     {},
     "",
     Misuse("manca il valore di --touchstone."),
     2},
    {"ADashAndAColonIsNoNumber",
     {"--q", "-:", "f=1"},
     "",
     {},
     "",
     Misuse("manca il valore di --q."),
     2},
    {"AValueBeginningWithAPlus",
     {"--touchstone", "++", "f=1"},
     "",
     {},
     "",
     Misuse("--touchstone vuole parallelo o serie, non «++»."),
     2},
    {"ALoneDashIsNoEndOfTheOptions",
     {"-", "--q"},
     "",
     {},
     "",
     Misuse("manca il valore di --q."),
     2},
    // After "--" nothing is an option.
    {"ALoneDoubleDashEndsTheOptions",
     {"--", "--q"},
     "",
     {},
     "",
     Misuse("«--q» non è della forma NOME=VALORE, per esempio f=1."),
     2},
    // A lone dash is an argument like any other: the options after it are still looked at.
    {"FlagGivenAValueAfterALoneDash",
     {"-", "--csv=1"},
     "",
     {},
     "",
     Misuse("l'opzione --csv non accetta un valore"),
     2},
    {"ModesMixed",
     {"f=1", "R1=1", "X1=2"},
     "",
     {},
     "",
     Misuse("Le reattanze X1 e X2 si danno da sole, senza f, L1, C1, L2 o C2: scegli se inserire "
            "le reattanze o i valori dei componenti."),
     2},
    {"CoilAndCapacitorForZ1",
     {"f=1", "L1=1", "C1=1"},
     "",
     {},
     "",
     Misuse("Per Z1 dai L1 oppure C1, non entrambi."),
     2},
    {"HelpTakesNoValue",
     {"--help=3"},
     "",
     {},
     "",
     Misuse("l'opzione --help non accetta un valore"),
     2},
    {"ShortVersionTakesNoValue",
     {"-v=1"},
     "",
     {},
     "",
     Misuse("l'opzione -v non accetta un valore"),
     2},
    {"ShortHelpTakesNoValue",
     {"-h=1"},
     "",
     {},
     "",
     Misuse("l'opzione -h non accetta un valore"),
     2},
    {"VersionTakesNoValue",
     {"--version=2"},
     "",
     {},
     "",
     Misuse("l'opzione --version non accetta un valore"),
     2},
    {"CsvTakesNoValue",
     {"--csv=0", "f=1"},
     "",
     {},
     "",
     Misuse("l'opzione --csv non accetta un valore"),
     2},
    {"AfterTheEndOfOptionsAnEqualSignIsAQuantitysOwn",
     {"--", "--csv=0"},
     "",
     {},
     "",
     Misuse("grandezza sconosciuta «--csv»; i nomi sono f, R1, L1, C1, R2, L2, C2, X1, X2, e Z1 o "
            "Z2 per un file .s1p."),
     2},
    {"CoilAndCapacitorForZ2",
     {"f=1", "L2=1", "C2=1"},
     "",
     {},
     "",
     Misuse("Per Z2 dai L2 oppure C2, non entrambi."),
     2},
    {"TwoRanges",
     {"f=1:2:3", "R1=1:2:3"},
     "",
     {},
     "",
     Misuse("un solo intervallo alla volta: f e R1 sono intervalli."),
     2},
    {"RangeMalformed",
     {"f=1:2"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2»): si scrive INIZIO:FINE:PUNTI oppure "
            "INIZIO:FINE:PUNTI:log."),
     2},
    {"RangeEndNotANumber",
     {"f=1:2e:3"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2e:3»): INIZIO e FINE sono numeri con il punto come "
            "separatore decimale, anche in forma esponenziale."),
     2},
    {"RangeOfOnePoint",
     {"f=1:2:1"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2:1»): servono almeno 2 punti."),
     2},
    {"RangeOfTooManyPoints",
     {"f=1:2:10000001"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2:10000001»): al massimo 10000000 punti."),
     2},
    {"LogarithmicRangeFromZero",
     {"f=0:1:3:log"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («0:1:3:log»): in scala logaritmica INIZIO e FINE sono "
            "diversi da zero e dello stesso segno."),
     2},
    {"RangeOfFiveParts",
     {"f=1:2:3:log:x"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2:3:log:x»): si scrive INIZIO:FINE:PUNTI oppure "
            "INIZIO:FINE:PUNTI:log."),
     2},
    {"RangeOfAnotherScale",
     {"f=1:2:3:lin"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2:3:lin»): si scrive INIZIO:FINE:PUNTI oppure "
            "INIZIO:FINE:PUNTI:log."),
     2},
    {"PointsNotAWholeNumber",
     {"f=1:2:3.5"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:2:3.5»): PUNTI è un numero intero."),
     2},
    {"LogarithmicRangeToZero",
     {"f=1:0:3:log"},
     "",
     {},
     "",
     Misuse("Intervallo non valido per f («1:0:3:log»): in scala logaritmica INIZIO e FINE sono "
            "diversi da zero e dello stesso segno."),
     2},
    {"NoQuantities",
     {},
     "",
     {},
     "",
     Misuse("mancano le grandezze, per esempio: morvane-calc f=1 R1=10 L1=1 R2=20 L2=2; per "
            "calcolare le righe di un CSV dallo standard input serve --csv: morvane-calc --csv < "
            "righe.csv"),
     2},
    {"ACsvOnStandardInputWithoutCsv",
     {},
     "R1,X1,R2,X2\n100,50,100,-50\n",
     {},
     "",
     Misuse("mancano le grandezze, per esempio: morvane-calc f=1 R1=10 L1=1 R2=20 L2=2; per "
            "calcolare le righe di un CSV dallo standard input serve --csv: morvane-calc --csv < "
            "righe.csv"),
     2},
};

INSTANTIATE_TEST_SUITE_P(Misuses, CalcCommandTest, testing::ValuesIn(kMisuses),
                         testing_support::CaseName<Invocation>);

// A range START:END:POINTS includes both ends: 1:2:3 gives 1, 1.5 and 2, and 1:100:3:log gives 1,
// 10 and 100. A stopped point does not end a sweep: with f=0:1:2 the table lacks the row for 0,
// whose message goes to standard error with its point in front, and the row for 1 follows, with
// status 1. Reactance check: X1=100 and X2=-200 have product 20000 and sum -j100, so the parallel
// is j200 and the series -j100. The two long frequencies have 12 and 13 characters.
const Invocation kSweeps[] = {
    {"EvenSteps",
     {"--csv", "f=1:2:3", "R1=50", "L1=1", "R2=0", "C2=100"},
     "",
     {},
     H + "1,50,1,,0,,100,628.32E-02,-159.15E+01,503.47E-01,472.01E-02,505.68E-01,05.4,"
         "500.00E-01,-158.53E+01,158.61E+01,-88.2,\r\n"
         "1.5,50,1,,0,,100,942.48E-02,-106.10E+01,507.85E-01,709.46E-02,512.79E-01,08.0,"
         "500.00E-01,-105.16E+01,105.28E+01,-87.3,\r\n"
         "2,50,1,,0,,100,125.66E-01,-795.77E+00,514.08E-01,948.61E-02,522.76E-01,10.5,"
         "500.00E-01,-783.21E+00,784.80E+00,-86.3,\r\n",
     "",
     0},
    {"EvenRatio",
     {"--csv", "f=1:100:3:log", "R1=10", "L1=1", "R2=20", "L2=2"},
     "",
     {},
     H + kTwoCoilsRow +
         "10,10,1,,20,2,,628.32E-01,125.66E+00,666.67E-02,418.88E-01,424.15E-01,81.0,"
         "300.00E-01,188.50E+00,190.87E+00,81.0,\r\n"
         "100,10,1,,20,2,,628.32E+00,125.66E+01,666.67E-02,418.88E+00,418.93E+00,89.1,"
         "300.00E-01,188.50E+01,188.52E+01,89.1,\r\n",
     "",
     0},
    {"TableWithAStoppedPoint",
     {"f=0:1:2", "R1=1", "L1=1", "R2=1", "C2=1"},
     "",
     {},
     "f           X1          X2          Rp          Xp          Mp          Pp          Rs  "
     "        Xs          Ms          Ps\n"
     "1           628.32E-02  -159.15E+03 100.01E-02  628.34E-02  636.25E-02  81.0        "
     "200.00E-02  -159.15E+03 159.15E+03  -90.0\n",
     "morvane-calc: f=0: La frequenza non può essere zero con un condensatore!\n",
     1},
    // A swept reactance is one of the two reactance columns, not a third.
    {"SweptReactanceIsHeadedOnce",
     {"R1=0", "X1=100", "R2=0", "X2=-200:-150:2"},
     "",
     {},
     "X1          X2          Rp          Xp          Mp          Pp          Rs          Xs  "
     "        Ms          Ps\n"
     "100         -200        000.00E+00  200.00E+00  200.00E+00  90.0        000.00E+00  "
     "-100.00E+00 100.00E+00  -90.0\n"
     "100         -150        000.00E+00  300.00E+00  300.00E+00  90.0        000.00E+00  "
     "-500.00E-01 500.00E-01  -90.0\n",
     "",
     0},
    {"SweptFirstReactanceIsHeadedOnce",
     {"R1=0", "X1=100:200:2", "R2=0", "X2=-50"},
     "",
     {},
     "X1          X2          Rp          Xp          Mp          Pp          Rs          Xs  "
     "        Ms          Ps\n"
     "100         -50         000.00E+00  -100.00E+00 100.00E+00  -90.0       000.00E+00  "
     "500.00E-01  500.00E-01  90.0\n"
     "200         -50         000.00E+00  -666.67E-01 666.67E-01  -90.0       000.00E+00  "
     "150.00E+00  150.00E+00  90.0\n",
     "",
     0},
    // A column is 12 characters wide and a value keeps one space after it however long.
    {"PointsAsLongAsTheColumnAndLonger",
     {"f=1.0000000001:1.00000000001:2", "R1=1", "L1=1", "R2=1", "C2=1"},
     "",
     {},
     "f           X1          X2          Rp          Xp          Mp          Pp          Rs  "
     "        Xs          Ms          Ps\n"
     "1.0000000001 628.32E-02  -159.15E+03 100.01E-02  628.34E-02  636.25E-02  81.0        "
     "200.00E-02  -159.15E+03 159.15E+03  -90.0\n"
     "1.00000000001 628.32E-02  -159.15E+03 100.01E-02  628.34E-02  636.25E-02  81.0        "
     "200.00E-02  -159.15E+03 159.15E+03  -90.0\n",
     "",
     0},
};

INSTANTIATE_TEST_SUITE_P(Sweeps, CalcCommandTest, testing::ValuesIn(kSweeps),
                         testing_support::CaseName<Invocation>);

// A sweep's rows are written as they come: in each form, what the program holds at once for
// 200,000 points (some 26 MB of table) is what it holds for ten.
struct SweepForm {
    const char* name;
    // Placed before the quantities of the sweep. The same options serve the small and the large
    // run, so what they cost by themselves, such as threads, is in both peaks and cancels out.
    std::vector<std::string> options;
};

MORVANE_PRINTS_AS_NAME(SweepForm)

class SweepMemoryTest : public testing::TestWithParam<SweepForm> {};

// Measures the same sweep with 10 and with 200,000 points and lets the second peak exceed the
// first only by a fixed allowance. The small run is the baseline for everything the program needs
// however few the points.
TEST_P(SweepMemoryTest, IsBoundedWhateverThePoints) {
#ifdef __SANITIZE_ADDRESS__
    // GTEST_SKIP returns from the test at once, so in such a build nothing below is run, though it
    // is still compiled.
    GTEST_SKIP() << "AddressSanitizer's own memory (its shadow, its quarantine of freed blocks) "
                    "is not the program's";
#endif
    const auto peak = [](const std::string& points) {
        // A copy, because the quantities are appended to it and the parameter is shared by both
        // calls.
        std::vector<std::string> arguments = GetParam().options;
        // No point of this sweep can stop. The frequency never reaches zero, which a capacitor
        // does not allow, and R1 + R2 = 50 keeps the sum of the impedances away from zero. Both
        // runs can therefore be required to end with status 0.
        const std::vector<std::string> quantities = {"f=1:2:" + points, "R1=50", "L1=1", "R2=0",
                                                     "C2=100"};
        arguments.insert(arguments.end(), quantities.begin(), quantities.end());
        return testing_support::RunProgramForPeakMemory(MORVANE_PEAK_MEMORY_PATH, MORVANE_CALC_PATH,
                                                        arguments, {}, "");
    };
    const auto small = peak("10");
    const auto large = peak("200000");
    // These must come before the comparison. A large run that ended early with an error would have
    // used little memory and would pass the limit without having written its rows.
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    // A reading of zero would be no measurement, and the limit below would then rest on the
    // allowance alone.
    ASSERT_GT(small.peakKilobytes, 0);
    // The allowance is 4096 KB, against about 200,000 rows of 130 characters, or 26 MB, if the
    // table were held in memory. It would not notice something small kept for each point: one
    // number of 8 bytes comes to about 1.6 MB and still fits.
    EXPECT_LT(large.peakKilobytes, small.peakKilobytes + 4096);
}

// A form added here must work with the quantities the test appends, a swept f with a coil for Z1
// and a capacitor for Z2, since the test requires status 0.
const SweepForm kSweepForms[] = {
    {"Table", {}},
    {"Csv", {"--csv"}},
    // More threads than processors, each of which would keep a malloc arena of its own.
    {"CsvOnThirtyTwoThreads", {"-j", "32", "--csv"}},
    {"Touchstone", {"--touchstone", "serie"}},
};

INSTANTIATE_TEST_SUITE_P(Forms, SweepMemoryTest, testing::ValuesIn(kSweepForms),
                         testing_support::CaseName<SweepForm>);

const Invocation kBatches[] = {
    {"CrlfAndByteOrderMark",
     {"--csv"},
     "\xEF\xBB\xBFR1,X1,R2,X2\r\n100,50,100,-50\r\n",
     {},
     H + kDirectRow,
     "",
     0},
    {"OneHeaderServesBothModesInAnyOrder",
     {"--csv"},
     "X2,L2,R2,X1,L1,R1,f\n-50,,100,50,,100,\n,2,20,,1,10,1\n",
     {},
     H + kDirectRow + kTwoCoilsRow,
     "",
     0},
    {"RefusedRowsGetTheirMessageAndTheNextRowGoesOn",
     {"--csv"},
     "f,R1,L1,R2,L2,X1\n1,10,1,20,,\n1,10,1,20,2,5\n\"1\"\"0\",10,1,20,2,\n1,10,1,20,2,\n",
     {},
     H +
         "1,10,1,,20,,,628.32E-02,,,,,,,,,,Hai dimenticato di scrivere la induttanza di Z2 in "
         "uH\r\n" +
         "1,10,1,,20,2,,5,,,,,,,,,,\"Le reattanze X1 e X2 si danno da sole, senza f, L1, C1, L2 o "
         "C2: scegli se inserire le reattanze o i valori dei componenti.\"\r\n" +
         "\"1\"\"0\",10,1,,20,2,,,,,,,,,,,,\"Errore di inserimento dati per la frequenza." + kTail +
         "\"\r\n" + kTwoCoilsRow,
     "",
     1},
    {"MalformedRowsAreNamedByTheirLine",
     {"--csv"},
     "R1,X1,R2,X2\n100,50,100,-50\n1,2\n\n1,2\"3,4,5\n100,50,100,-50\n1,\"2\n",
     {},
     H + kDirectRow + ",,,,,,,,,,,,,,,,,Riga 3 non valida: 2 campi invece di 4.\r\n" +
         ",,,,,,,,,,,,,,,,,Riga 5 non valida: virgolette fuori posto.\r\n" + kDirectRow +
         ",,,,,,,,,,,,,,,,,Riga 7 non valida: virgolette non chiuse.\r\n",
     "",
     1},
    {"MalformedRowsAreNamedByTheirLineAfterCarriageReturns",
     {"--csv"},
     "R1,X1,R2,X2\r100,50,100,-50\r1,2\r\r1,2\"3,4,5\r100,50,100,-50\r1,\"2\r",
     {},
     H + kDirectRow + ",,,,,,,,,,,,,,,,,Riga 3 non valida: 2 campi invece di 4.\r\n" +
         ",,,,,,,,,,,,,,,,,Riga 5 non valida: virgolette fuori posto.\r\n" + kDirectRow +
         ",,,,,,,,,,,,,,,,,Riga 7 non valida: virgolette non chiuse.\r\n",
     "",
     1},
    {"MalformedRowsAreNamedByTheirLineAfterCrLf",
     {"--csv"},
     "R1,X1,R2,X2\r\n100,50,100,-50\r\n1,2\r\n\r\n1,2\"3,4,5\r\n100,50,100,-50\r\n1,\"2\r\n",
     {},
     H + kDirectRow + ",,,,,,,,,,,,,,,,,Riga 3 non valida: 2 campi invece di 4.\r\n" +
         ",,,,,,,,,,,,,,,,,Riga 5 non valida: virgolette fuori posto.\r\n" + kDirectRow +
         ",,,,,,,,,,,,,,,,,Riga 7 non valida: virgolette non chiuse.\r\n",
     "",
     1},
    {"SpacesAreKeptAsTyped",
     {"--csv"},
     "R1,X1,R2,X2\n 100,50,100,-50\n",
     {},
     H +
         ",\u0020100,,,100,,,50,-50,,,,,,,,,\"Errore di inserimento dati per la parte resistiva di "
         "Z1." +
         kTail + "\"\r\n",
     "",
     1},
    // The header decides the element: a C2 column alone is the capacitor on every row.
    {"CapacitorColumnAloneChoosesTheCapacitor",
     {"--csv"},
     "f,R1,L1,R2,C2\n1,10,1,0,\n1,10,1,0,100\n",
     {},
     H + "1,10,1,,0,,,628.32E-02,,,,,,,,,,Hai dimenticato di scrivere la capacità di Z2 in pF\r\n" +
         "1,10,1,,0,,100,628.32E-02,-159.15E+01,100.79E-01,624.45E-02,118.57E-01,31.8,"
         "100.00E-01,-158.53E+01,158.53E+01,-89.6,\r\n",
     "",
     1},
    {"CapacitorColumnAloneForZ1",
     {"--csv"},
     "f,C1,R1,R2,L2\n1,,0,20,2\n",
     {},
     // Z1's capacitance is checked before Z2's coil gives its reactance.
     H + "1,0,,,20,2,,,,,,,,,,,,Hai dimenticato di scrivere la capacità di Z1 in pF\r\n",
     "",
     1},
    // With both columns the row's own texts choose, an empty pair the coil.
    {"BothColumnsLeaveItToTheRow",
     {"--csv"},
     "f,R1,L1,R2,L2,C2\n1,10,1,0,,\n1,10,1,0,,100\n",
     {},
     H +
         "1,10,1,,0,,,628.32E-02,,,,,,,,,,Hai dimenticato di scrivere la induttanza di Z2 in "
         "uH\r\n" +
         "1,10,1,,0,,100,628.32E-02,-159.15E+01,100.79E-01,624.45E-02,118.57E-01,31.8,"
         "100.00E-01,-158.53E+01,158.53E+01,-89.6,\r\n",
     "",
     1},
    {"PlusAfterTheExponentInACell",
     {"--csv"},
     "R1,X1,R2,X2\n1E+02,5E+01,100,-50\n",
     {},
     H + ",1E02,,,100,,,5E01,-50,625.00E-01,000.00E+00,625.00E-01,00.0,200.00E+00,000.00E+00,"
         "200.00E+00,00.0,\r\n",
     "",
     0},
    {"UnknownNameInHeader",
     {"--csv"},
     "f,R3\n1,2\n",
     {},
     "",
     "morvane-calc: Intestazione CSV non valida: «R3» non è una grandezza; i nomi sono f, R1, "
     "L1, C1, R2, L2, C2, X1, X2.\n",
     2},
    // Reactances exclude every component quantity, for either impedance.
    {"ReactancesBesideAnyComponent",
     {"--csv"},
     "R1,X1,R2,X2,L1,C1,L2,C2\n1,2,1,,1,,,\n1,2,1,,,1,,\n1,2,1,,,,1,\n1,2,1,,,,,1\n1,,1,2,1,,,"
     "\n",
     {},
     H + ",1,1,,1,,,2,," + kModesMixedTail + ",1,,1,1,,,2,," + kModesMixedTail + ",1,,,1,1,,2,," +
         kModesMixedTail + ",1,,,1,,1,2,," + kModesMixedTail + ",1,1,,1,,,,2," + kModesMixedTail,
     "",
     1},
    {"NameTwiceInHeader",
     {"--csv"},
     "f,R1,f\n",
     {},
     "",
     "morvane-calc: Intestazione CSV non valida: «f» compare due volte.\n",
     2},
    {"NoHeader",
     {"--csv"},
     "",
     {},
     "",
     "morvane-calc: L'ingresso CSV non ha l'intestazione con i nomi delle grandezze.\n",
     2},
};

INSTANTIATE_TEST_SUITE_P(Batches, CalcCommandTest, testing::ValuesIn(kBatches),
                         testing_support::CaseName<Invocation>);

TEST(CalcCommand, HelpAndVersionAnswerInItalian) {
    // The help is read by people: every character of it is checked.
    std::ifstream expected(MORVANE_EXPECTED_HELP, std::ios::binary);
    // Without this a file that cannot be opened would read as an empty text, and the failure would
    // look like a wrong help.
    ASSERT_TRUE(expected) << MORVANE_EXPECTED_HELP;
    // Stream buffer iterators pass on every character, spaces and line ends included, where
    // istream_iterator would skip white space. The empty braces make the iterator that marks the
    // end.
    const std::string expectedHelp{std::istreambuf_iterator<char>(expected), {}};
    for (const char* option : {"--help", "-h"}) {
        const auto help = testing_support::RunProgram(MORVANE_CALC_PATH, {option}, "");
        EXPECT_EQ(help.out, expectedHelp) << option;
        EXPECT_EQ(help.err, "") << option;
        EXPECT_EQ(help.status, 0) << option;
    }
    for (const char* option : {"--version", "-v"}) {
        const auto version = testing_support::RunProgram(MORVANE_CALC_PATH, {option}, "");
        // The number is written out here, so a change of the program's version has to change this
        // line too.
        EXPECT_EQ(version.out, "morvane-calc 1.0.0\n") << option;
        EXPECT_EQ(version.status, 0) << option;
    }
}

// Standard output and standard error on one pipe, as a terminal shows them: a stopped
// point's message comes after the rows before it.
TEST(CalcCommand, AMessageFollowsTheRowsBeforeIt) {
    // RunProgram gives the two streams separately, which loses their order; the shell's 2>&1 joins
    // them into one. The range runs downwards, from 1 to 0, so that a good point comes before the
    // one that stops. Were the rows still waiting in a buffer when the message is written, the
    // message would come out first. The path goes into the command unquoted, so it must hold no
    // spaces or shell characters.
    const auto run = testing_support::RunProgram(
        "/bin/sh", {"-c", std::string(MORVANE_CALC_PATH) + " f=1:0:2 R1=1 L1=1 R2=1 C2=1 2>&1"},
        "");
    EXPECT_EQ(run.out,
              "f           X1          X2          Rp          Xp          Mp          Pp        "
              "  Rs          Xs          Ms          Ps\n"
              "1           628.32E-02  -159.15E+03 100.01E-02  628.34E-02  636.25E-02  81.0      "
              "  200.00E-02  -159.15E+03 159.15E+03  -90.0\n"
              "morvane-calc: f=0: La frequenza non può essere zero con un condensatore!\n");
    // The shell exits with the status of the command it ran, so this is still the status of
    // morvane-calc.
    EXPECT_EQ(run.status, 1);
}

// Splits at every comma and knows nothing of quotes, so it is only for rows without a quoted
// message. Empty fields between commas are kept as empty strings, so an index is a column: in
// "1,50,1,,0,,100,628.32E-02" field 3 is empty and field 7 is X1.
std::vector<std::string> CsvFields(const std::string& row) {
    std::vector<std::string> fields;
    std::stringstream stream(row);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// A script takes X1 and X2 from a component calculation's CSV and runs the direct mode with
// them, on the command line and as a batch, whatever locale the CSV was written under.
TEST(CalcCommand, ReactancesOfAComponentRowAreReadBack) {
    // Not quite the result of the component calculation, because the reactances read back are
    // already rounded: 6.2832 - 1591.5 = -1585.2 prints as -158.52E+01, where the unrounded values
    // give -158.53E+01. X2 appears as -159.15E01 since the + after the exponent letter is dropped
    // on reading.
    const std::string expected =
        ",50,,,0,,,628.32E-02,-159.15E01,503.47E-01,472.01E-02,505.68E-01,05.4,500.00E-01,"
        "-158.52E+01,158.60E+01,-88.2,\r\n";
    for (const char* locale : {"LC_ALL=C.UTF-8", "LC_ALL=it_IT.UTF-8", "LC_ALL=de_DE.UTF-8",
                               "LC_ALL=ps_AF.UTF-8", "LC_ALL=fr_FR.UTF-8"}) {
        // Adds the locale to any failure inside the loop, where the checks would otherwise look
        // the same for all five.
        SCOPED_TRACE(locale);
        const auto components = testing_support::RunProgram(
            MORVANE_CALC_PATH, {"--csv", "f=1", "R1=50", "L1=1", "R2=0", "C2=100"}, "", {locale});
        // The rest of the round needs this output. Being an ASSERT, it ends the whole test, so the
        // locales after a failing one are not tried.
        ASSERT_EQ(components.status, 0);
        // Goes past the header line. The row holds no message, so splitting at the commas is
        // enough.
        const std::vector<std::string> fields =
            CsvFields(components.out.substr(components.out.find('\n') + 1));
        // Guards the indexes 7 and 8 below, which would otherwise read past the end of a short
        // row.
        ASSERT_GE(fields.size(), 9U);
        const std::string& x1 = fields[7];
        const std::string& x2 = fields[8];
        // Makes sure that the value handed on really has a + in its exponent, the form that must
        // be accepted when read back.
        EXPECT_EQ(x2, "-159.15E+01");

        const auto direct = testing_support::RunProgram(
            MORVANE_CALC_PATH, {"--csv", "R1=50", "X1=" + x1, "R2=0", "X2=" + x2}, "", {locale});
        // The command line and the batch are held to one text: f, L and C are empty in both,
        // whether their names were not given or have no column.
        EXPECT_EQ(direct.out, H + expected);
        EXPECT_EQ(direct.err, "");
        EXPECT_EQ(direct.status, 0);

        const auto batch = testing_support::RunProgram(
            MORVANE_CALC_PATH, {"--csv"}, "R1,X1,R2,X2\n50," + x1 + ",0," + x2 + "\n", {locale});
        EXPECT_EQ(batch.out, H + expected);
        EXPECT_EQ(batch.status, 0);
    }
}

// A folder given as standard input cannot be read: that is the reason given, not the
// missing header.
TEST(CalcCommand, AFailedReadIsNamed) {
    // Opening a folder for reading succeeds and only the read fails, so the program does start and
    // has to tell a failed read from an input that is merely empty. The shell is there to make the
    // redirection.
    const auto run = testing_support::RunProgram(
        "/bin/sh", {"-c", std::string(MORVANE_CALC_PATH) + " --csv < /"}, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "morvane-calc: lettura dello standard input non riuscita.\n");
    EXPECT_EQ(run.status, 2);
}

// What the help shows as an example must work when copied to a shell, in a folder that
// holds the measured antenna its examples name.
TEST(CalcCommand, EveryExampleInTheHelpRuns) {
    // mkdtemp writes the name it chose over the six X, so this must be an array that can be
    // modified, not a pointer to a literal.
    char folder[] = "/tmp/morvane-examples-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The stream is a temporary: it is destroyed at the end of this statement, which writes out
    // and closes the file before an example reads it. The # line declares frequencies in MHz and
    // S-parameters as magnitude and angle, referred to 50 ohm.
    std::ofstream(std::string(folder) + "/antenna.s1p")
        << "! un'antenna a 7 MHz\n# MHZ S MA R 50\n6.9 0.6 40\n7 0.2 5\n7.1 0.6 -40\n";
    const std::string help = testing_support::RunProgram(MORVANE_CALC_PATH, {"--help"}, "").out;
    // Starts at the heading of the examples, so that a usage line above it cannot be taken for
    // one. If the heading is missing, find gives npos and substr throws, which GoogleTest reports
    // as a failure.
    std::istringstream lines(help.substr(help.find("Esempi:\n")));
    int examples = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string prompt = "  morvane-calc ";
        if (line.rfind(prompt, 0) != 0) {
            continue;
        }
        // An example too long for a line goes on after a backslash, as in a shell.
        for (std::string more; !line.empty() && line.back() == '\\' && std::getline(lines, more);) {
            // A space takes the place of the backslash, so the last word before it and the first
            // of the next line stay separate. The loop then looks at the joined line again, so an
            // example may continue over several lines.
            line.back() = ' ';
            line += more;
        }
        std::istringstream words(line.substr(prompt.size()));
        // Splits at white space only. Quotes, pipes and redirections would be passed on as
        // ordinary text, so an example in the help has to be made of plain words to pass here.
        std::vector<std::string> arguments{std::istream_iterator<std::string>(words), {}};
        // The last argument is the folder made above, so that an example naming antenna.s1p
        // without a path finds it.
        const auto run = testing_support::RunProgram(MORVANE_CALC_PATH, arguments, "", {}, folder);
        EXPECT_EQ(run.status, 0) << line << "\n" << run.err;
        EXPECT_NE(run.out, "") << line;
        ++examples;
    }
    // Reached even when examples fail, because the checks in the loop are EXPECTs and do not leave
    // the test.
    std::filesystem::remove_all(folder);
    // If the layout of the help changed and no line matched the prompt, the loop would check
    // nothing and pass. The exact count prevents that, and has to be changed when an example is
    // added or removed.
    EXPECT_EQ(examples, 10);
}

}  // namespace
}  // namespace morvane
