// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc: the calculator's Calcola from the command line, for scripts, batches and
// sweeps. It fills the same form the window shows and runs the same logic.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arith/entry.h"
#include "arith/number_text.h"
#include "calc/csv_writer.h"
#include "calc/frequency_response.h"
#include "calc/frequency_text.h"
#include "calc/match_csv.h"
#include "calc/match_in_file.h"
#include "calc/measured_impedance.h"
#include "calc/messages.h"
#include "calc/touchstone_writer.h"
#include "cli/batch.h"
#include "cli/line_command.h"
#include "cli/match_table.h"
#include "cli/measured_file.h"
#include "cli/measured_match.h"
#include "cli/message_runs.h"
#include "cli/option_values.h"
#include "cli/parallel_blocks.h"
#include "cli/parallel_threads.h"
#include "cli/quantities.h"
#include "cli/range_syntax.h"
#include "cli/table.h"
#include "morvane_version.h"

namespace {

using namespace morvane;
using namespace cli;

constexpr int kSuccess = 0;
constexpr int kRefused = 1;
constexpr int kMisuse = 2;

// The options that take a value.
constexpr std::array<std::string_view, 13> kValueOptions = {
    "--touchstone", "--z0",   "--adatta", "--x0", "--q",       "-j",     "--linea",
    "--lunghezza",  "--cavo", "--zc",     "--vf", "--perdita", "--verso"};

constexpr const char* kHelp =
    "Uso: morvane-calc [--csv | --touchstone parallelo|serie [--z0 R]] NOME=VALORE...\n"
    "     morvane-calc --csv < righe.csv\n"
    "     morvane-calc --adatta CARICO [OPZIONI] NOME=VALORE...\n"
    "     morvane-calc --linea CARICO --lunghezza METRI\n"
    "                  (--cavo NOME | --zc OHM --vf VF [--perdita DB@MHZ]) [--csv]\n"
    "                  [--verso trasmettitore|antenna] [--z0 R] NOME=VALORE...\n"
    "Calcola, come la finestra di Morvane, il parallelo e la serie di due impedenze.\n"
    "\n"
    "Grandezze, con i nomi della finestra:\n"
    "  f            frequenza in MHz\n"
    "  R1, R2       parti resistive in ohm\n"
    "  L1, L2       induttanze in uH\n"
    "  C1, C2       capacità in pF\n"
    "  X1, X2       reattanze in ohm (positive se induttive, negative se capacitive)\n"
    "  Z1, Z2       un'impedenza misurata: il nome di un file Touchstone a una porta\n"
    "               (.s1p o .ts, 1.x, 2.0 o 2.1)\n"
    "Con X1 o X2 si inseriscono le reattanze direttamente; altrimenti i valori dei\n"
    "componenti, e ogni impedenza prende il condensatore se se ne nomina la C, la\n"
    "bobina altrimenti. I valori seguono le regole della finestra: cifre, punto, e,\n"
    "E, meno; in più un + subito dopo e o E, come lo scrivono i programmi (5e+01).\n"
    "\n"
    "Una sola grandezza può essere un intervallo: INIZIO:FINE:PUNTI (passo costante)\n"
    "o INIZIO:FINE:PUNTI:log (rapporto costante), con 2..10000000 punti.\n"
    "\n"
    "Con Z1=FILE (o Z2=FILE) i punti sono le frequenze del file e l'impedenza quella\n"
    "misurata a ciascuna; f non si dà. L'altra impedenza si dà con i componenti,\n"
    "alla frequenza di ogni punto, o con la reattanza, che resta la stessa.\n"
    "Con --adatta, f è la frequenza di progetto, entro il file: fra due punti\n"
    "l'impedenza è interpolata in R e X, e la banda segue il file punto per punto.\n"
    "\n"
    "Opzioni:\n"
    "  --csv          scrive CSV (RFC 4180, sempre con il punto decimale); senza\n"
    "                 grandezze legge da standard input un CSV con un'intestazione\n"
    "                 di nomi di grandezze e una riga per calcolo\n"
    "  --touchstone parallelo|serie\n"
    "                 scrive invece un file Touchstone 1.1 con S11 del parallelo o\n"
    "                 della serie (f in MHz, parte reale e immaginaria), per f o per\n"
    "                 un'impedenza da un file\n"
    "  --adatta CARICO\n"
    "                 progetta le reti che adattano il CARICO (parallelo, serie, Z1\n"
    "                 o Z2) alla sorgente Z0 + jX0 alla frequenza f, data anche con\n"
    "                 le reattanze: tutte le reti a L e, con --q, quelle a π e a T;\n"
    "                 per Z1 (o Z2) da solo non servono le grandezze dell'altra\n"
    "  --z0 R         resistenza di riferimento di S11, con --adatta della\n"
    "                 sorgente, con --linea del ROS, in ohm (50 se non data)\n"
    "  --x0 X         reattanza della sorgente in ohm (0 se non data)\n"
    "  --q Q          Q caricato delle reti a π e a T\n"
    "  -j N           calcola intervalli, righe CSV e file su N thread (se non dato,\n"
    "                 su tutti i processori): l'uscita è la stessa, nello stesso ordine\n"
    "  --stub         con --adatta, anche gli stub: dal carico una linea in serie,\n"
    "                 poi in derivazione uno stub aperto o in corto della stessa\n"
    "                 linea, di impedenza --zc (se non data la resistenza della\n"
    "                 sorgente) e fattore di velocità --vf (1 se non dato)\n"
    "  --linea CARICO\n"
    "                 porta il CARICO (parallelo, serie, Z1 o Z2) lungo una linea:\n"
    "                 a ogni frequenza l'impedenza all'altro capo, il ROS ai due\n"
    "                 capi rispetto a --z0 (50 se non data), la perdita della linea\n"
    "                 adattata e quella totale con il disadattamento\n"
    "  --lunghezza METRI\n"
    "                 lunghezza della linea, zero o più\n"
    "  --cavo NOME    la linea da una tabella di cavi: RG58, RG59, RG8X, RG213,\n"
    "                 RG174, SCALA450, SCALA300 (maiuscole o minuscole)\n"
    "  --zc OHM       impedenza caratteristica della linea, maggiore di zero\n"
    "  --vf VF        fattore di velocità della linea, maggiore di zero e al più 1\n"
    "  --perdita DB@MHZ\n"
    "                 perdita adattata in dB per 100 m a una frequenza in MHz, che\n"
    "                 cresce come la radice della frequenza; senza, nessuna perdita\n"
    "  --verso trasmettitore|antenna\n"
    "                 trasmettitore (se non dato): il CARICO è all'antenna e si\n"
    "                 calcola quel che vede il trasmettitore; antenna: il CARICO è\n"
    "                 misurato al trasmettitore e si calcola quello all'antenna\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -v, --version  mostra la versione ed esce\n"
    "\n"
    "Esempi:\n"
    "  morvane-calc f=1 R1=10 L1=1 R2=20 L2=2\n"
    "  morvane-calc R1=0 X1=100 R2=0 X2=-50\n"
    "  morvane-calc --csv f=1:30:300:log R1=50 L1=1 R2=0 C2=100\n"
    "  morvane-calc --csv Z1=antenna.s1p R2=0 C2=100\n"
    "  morvane-calc --touchstone serie Z1=antenna.s1p R2=0 L2=0.1\n"
    "  morvane-calc --adatta parallelo --q 5 f=7.1 R1=12 L1=0.3 R2=1000 C2=50\n"
    "  morvane-calc --adatta Z1 --csv f=7 Z1=antenna.s1p\n"
    "  morvane-calc --adatta Z1 --stub f=14.2 R1=25 X1=-30\n"
    "  morvane-calc --linea serie --lunghezza 20 --cavo RG58 \\\n"
    "      f=7.1 R1=36 X1=-40 R2=0 X2=0\n"
    "  morvane-calc --linea serie --lunghezza 20 --cavo RG58 --verso antenna \\\n"
    "      f=7.1 R1=28.685 X1=21.769 R2=0 X2=0\n"
    "\n"
    "Stato di uscita: 0 riuscito, 1 se un calcolo o un progetto si è fermato con un\n"
    "messaggio o se un file non si legge, 2 per un uso sbagliato. Guida completa:\n"
    "man morvane-calc\n";

// Output goes out in large pieces: a sweep writes millions of rows.
class Output {
  public:
    ~Output() { Flush(); }
    std::string& Buffer() { return buffer_; }
    void Write(std::string_view bytes) {
        buffer_ += bytes;
        FlushIfFull();
    }
    void FlushIfFull() {
        if (buffer_.size() >= kFlushBytes) {
            Flush();
        }
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        std::fflush(stdout);
        buffer_.clear();
    }

  private:
    static constexpr std::size_t kFlushBytes = std::size_t{1} << 16;
    std::string buffer_;
};

int Misuse(const std::string& why) {
    std::fprintf(stderr, "morvane-calc: %s\nProva «morvane-calc --help» per l'uso.\n", why.c_str());
    return kMisuse;
}

// The decimal mark of the user's regional settings, for the table; the C library's numeric
// locale is put back at once, so that nothing else reads or writes numbers through it.
std::string RegionalDecimalMark() {
    std::string mark = ".";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && *point != '\0') {
            mark = point;
        }
    }
    std::setlocale(LC_NUMERIC, "C");
    return mark;
}

// Z1=FILE or Z2=FILE: an impedance measured at the file's frequencies.
struct MeasuredFile {
    Impedance impedance;
    std::string name;
};

struct CommandLine {
    std::vector<std::string> arguments;  // the quantities as given
    GivenTexts given;
    std::vector<EntryBox> named;  // in the order given
    std::optional<EntryBox> swept;
    Sweep sweep;
    std::optional<MeasuredFile> measured;
};

// Reads Z1=FILE or Z2=FILE.
std::optional<std::string> ReadMeasuredFileName(const std::string& name, std::string file,
                                                CommandLine& line) {
    const Impedance impedance = name == "Z1" ? Impedance::Z1 : Impedance::Z2;
    if (line.measured) {
        return line.measured->impedance == impedance
                   ? "la grandezza " + name + " è data due volte."
                   : "un solo file alla volta: Z1 e Z2 sono file.";
    }
    if (!IsOnePortFileName(file)) {
        return name + " vuole un file Touchstone a una porta, il cui nome finisce in .s1p: «" +
               file + "».";
    }
    line.measured = MeasuredFile{impedance, std::move(file)};
    return std::nullopt;
}

// Reads NAME=TEXT arguments; a problem is a misuse of the command.
std::optional<std::string> ReadQuantities(const std::vector<std::string>& arguments,
                                          CommandLine& line) {
    std::array<bool, kEntryBoxCount> seen{};
    line.arguments = arguments;
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            return "«" + argument + "» non è della forma NOME=VALORE, per esempio f=1.";
        }
        const std::string name = argument.substr(0, equals);
        if (name == "Z1" || name == "Z2") {
            if (std::optional<std::string> problem =
                    ReadMeasuredFileName(name, argument.substr(equals + 1), line)) {
                return problem;
            }
            continue;
        }
        const std::string text = WithoutExponentPlus(argument.substr(equals + 1));
        const std::optional<EntryBox> quantity = BoxOfQuantity(name);
        if (!quantity) {
            return "grandezza sconosciuta «" + name + "»; i nomi sono " + QuantityNames() +
                   ", e Z1 o Z2 per un file .s1p.";
        }
        const auto index = static_cast<std::size_t>(*quantity);
        if (seen[index]) {
            return "la grandezza " + name + " è data due volte.";
        }
        seen[index] = true;
        line.named.push_back(*quantity);
        if (LooksLikeSweep(text)) {
            if (line.swept) {
                return "un solo intervallo alla volta: " +
                       std::string(RuleOf(*line.swept).quantity) + " e " + name +
                       " sono intervalli.";
            }
            SweepReading reading = ReadSweep(name, text);
            if (!reading.sweep) {
                return reading.problem;
            }
            line.swept = quantity;
            line.sweep = *reading.sweep;
        }
        TextOf(line.given, *quantity) = text;
    }
    return std::nullopt;
}

int RunBatchFromStandardInput(unsigned threads) {
    // The batch hands over its output in large pieces already.
    const BatchSummary summary = RunBatch(
        [](char* buffer, std::size_t capacity) { return std::fread(buffer, 1, capacity, stdin); },
        [](std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); },
        threads);
    std::fflush(stdout);
    // A failed read is the reason, even where what was read looks like a bad header.
    if (std::ferror(stdin)) {
        std::fprintf(stderr, "morvane-calc: lettura dello standard input non riuscita.\n");
        return kMisuse;
    }
    if (!summary.problem.empty()) {
        std::fprintf(stderr, "morvane-calc: %s\n", summary.problem.c_str());
        return kMisuse;
    }
    return summary.refused > 0 ? kRefused : kSuccess;
}

enum class OutputForm { Table, Csv, Touchstone };

struct OutputChoice {
    OutputForm form = OutputForm::Table;
    Connection connection = Connection::Parallel;  // of S11, for Touchstone
    double z0 = 50.0;                              // ohm, for Touchstone
    unsigned threads = 1;                          // -j
};

// Writes a block's output and its messages in the order they were made.
void WriteBlock(Output& output, const BlockOutput& block) {
    std::size_t written = 0;
    for (const auto& [at, message] : block.messages) {
        output.Write(std::string_view(block.out).substr(written, at - written));
        written = at;
        output.Flush();  // keeps the order of the output and the messages
        std::fputs(message.c_str(), stderr);
    }
    output.Write(std::string_view(block.out).substr(written));
}

// A block of a run of points: its messages at points go to the runs, in the blocks' order, so
// that a message the same at points in a row is told once across blocks as within one.
void WriteBlock(Output& output, const BlockOutput& block, MessageRuns& runs) {
    std::size_t written = 0;
    for (const BlockOutput::PointMessage& told : block.pointMessages) {
        output.Write(std::string_view(block.out).substr(written, told.at - written));
        written = told.at;
        if (told.message.empty()) {
            runs.Flush();
        } else {
            runs.Add(told.pointText, told.message);
        }
    }
    output.Write(std::string_view(block.out).substr(written));
}

int RunCalculations(const CommandLine& line, const OutputChoice& choice) {
    const bool table = choice.form == OutputForm::Table;
    const std::string mark = table ? RegionalDecimalMark() : ".";
    Output output;
    bool anyRefused = false;
    if (choice.form == OutputForm::Csv) {
        output.Write(CsvHeader());
    } else if (choice.form == OutputForm::Touchstone) {
        output.Write(TouchstoneHead(
            TouchstoneDescription(choice.connection, choice.z0, line.arguments), choice.z0));
    }
    // A measured impedance's points are its file's frequencies.
    const std::optional<EntryBox> pointBox = line.measured ? BoxOf("f") : line.swept;
    const std::string_view pointName = pointBox ? RuleOf(*pointBox).quantity : "";
    // A measured impedance's resistance is a column of the table, beside its reactance.
    std::optional<EntryBox> measuredResistance;
    if (line.measured) {
        measuredResistance = line.measured->impedance == Impedance::Z1 ? BoxOf("R1") : BoxOf("R2");
    }
    if (pointBox && table) {
        output.Write(SweepTableHeader(*pointBox, measuredResistance));
    }
    // A message the same at many points in a row is told once, with how many it stopped; the
    // blocks come to it in their order.
    MessageRuns runs(pointName, [&output](const std::string& line) {
        output.Flush();  // keeps the order of the output and the messages
        std::fprintf(stderr, "morvane-calc: %s\n", line.c_str());
    });
    // Runs on the worker threads: writes into its own block only.
    const auto tell = [&](const CalculationOutcome& outcome, std::string_view message,
                          BlockOutput& block) {
        block.refused += 1;
        if (pointBox) {
            block.TellAtPoint(outcome.form.*RuleOf(*pointBox).text, std::string(message));
        } else {
            block.Tell("morvane-calc: " + std::string(message) + "\n");
        }
    };
    const auto show = [&](const CalculationOutcome& outcome, BlockOutput& block) {
        if (!outcome.message) {
            block.EndRun();
        }
        if (choice.form == OutputForm::Csv) {
            block.refused += outcome.message ? 1 : 0;
            AppendCsvRow(block.out, outcome);
        } else if (outcome.message) {
            tell(outcome, *outcome.message, block);
        } else if (choice.form == OutputForm::Touchstone) {
            const std::optional<Complex> s11 =
                ReflectionOf(*outcome.values, choice.connection, choice.z0);
            if (!s11) {
                tell(outcome, messages::kResultOutOfRange, block);
                return;
            }
            // The frequency as Calcola read it: the box holds it as the file wrote it, or in
            // its shortest exact text.
            AppendTouchstonePoint(block.out, outcome.form.Text5, *s11);
        } else if (pointBox) {
            block.out += SweepTableLine(*pointBox,
                                        WithDecimalMark(outcome.form.*RuleOf(*pointBox).text, mark),
                                        outcome.form, measuredResistance);
        } else {
            block.out += ResultTable(outcome.form);
        }
    };
    // A sweep's block is its first point until it runs: many may wait.
    OrderedBlocks blocks(
        choice.threads,
        [&](BlockOutput& block) {
            anyRefused = anyRefused || block.refused > 0;
            WriteBlock(output, block, runs);
        },
        line.measured ? 0 : kWaitingSweepBlocks);
    const ElementChoice elements = ElementsNamed(line.named);
    if (line.measured) {
        const MeasuredFile& file = *line.measured;
        std::vector<ImpedancePoint> points;
        const auto give = [&] {
            blocks.Give([&, points = std::move(points)] {
                BlockOutput block;
                for (const ImpedancePoint& point : points) {
                    show(RunMeasuredPoint(line.given, file.impedance, point, mark, elements,
                                          file.name),
                         block);
                }
                return block;
            });
            points.clear();
        };
        const std::optional<std::string> problem =
            ReadMeasuredFile(file.name, [&](const ImpedancePoint& point) {
                points.push_back(point);
                if (points.size() == kBlockPoints) {
                    give();
                }
            });
        if (!points.empty()) {
            give();
        }
        blocks.Finish();
        runs.Flush();
        if (problem) {
            // Read through once already: only a file changed since then stops here.
            output.Flush();
            std::fprintf(stderr, "morvane-calc: %s\n", problem->c_str());
            return kRefused;
        }
    } else if (line.swept) {
        for (std::size_t first = 0; first < line.sweep.points; first += kBlockPoints) {
            blocks.Give([&, first] {
                BlockOutput block;
                RunSweepPoints(
                    line.given, *line.swept, line.sweep, first, first + kBlockPoints, mark,
                    [&](std::size_t /*index*/, const CalculationOutcome& outcome) {
                        show(outcome, block);
                    },
                    elements);
                return block;
            });
        }
        blocks.Finish();
        runs.Flush();
    } else {
        BlockOutput block;
        show(RunCalculation(line.given, mark, elements), block);
        anyRefused = block.refused > 0;
        WriteBlock(output, block);
    }
    return anyRefused ? kRefused : kSuccess;
}

// A matching network's design for the load named by --adatta: its table, or its CSV rows.
// "No network is needed" is the answer itself and goes to standard output with the table;
// every other message stopped something and goes to standard error.
int RunMatch(const CommandLine& line, const MatchRequest& request, bool csv,
             const std::optional<StubRequest>& stubs) {
    const std::string mark = csv ? "." : RegionalDecimalMark();
    MatchDesign design;
    if (line.measured) {
        MeasuredLoad load;
        std::string note;
        if (std::optional<std::string> problem =
                ReadMeasuredLoadFile(line.measured->name, line.measured->impedance, load, note)) {
            std::fprintf(stderr, "morvane-calc: %s\n", problem->c_str());
            return kRefused;
        }
        if (!note.empty()) {
            std::fprintf(stderr, "morvane-calc: %s\n", note.c_str());
        }
        design =
            DesignMatchInFile(load, line.given, request, mark, ElementsNamed(line.named), stubs);
    } else {
        // Calcola stops at the designed impedance's own boxes before it reads the copy's.
        design = DesignMatch(WithTheOtherImpedanceUnused(line.given, request.load), request, mark,
                             ElementsNamed(line.named), stubs);
    }
    Output output;
    if (csv) {
        output.Write(MatchCsvHeader());
        AppendMatchCsvRows(output.Buffer(), design);
    } else {
        if (!design.solutions.empty()) {
            output.Write(MatchTable(design, mark));
            output.Write(StubTable(design, mark));
        }
        if (design.outcome == MatchOutcome::NoNetworkNeeded) {
            output.Write(*design.message + "\n");
        } else if (design.message) {
            output.Flush();  // the solutions first, then what stopped the rest
            std::fprintf(stderr, "morvane-calc: %s\n", design.message->c_str());
        }
    }
    const bool stopped =
        design.outcome == MatchOutcome::Stopped || design.outcome == MatchOutcome::QBelowLeast;
    return stopped ? kRefused : kSuccess;
}

// The options of --adatta as given; none given is nothing.
struct MatchOptions {
    std::string load;
    std::string z0 = "50";
    std::string x0 = "0";
    std::string q;
    bool qGiven = false;
};

// A malformed file writes nothing: it is read through before any point is calculated.
std::optional<std::string> MeasuredFileProblem(const CommandLine& line) {
    if (!line.measured) {
        return std::nullopt;
    }
    std::string note;
    std::optional<std::string> problem = ReadMeasuredFile(
        line.measured->name, [](const ImpedancePoint& /*point*/) {}, &note);
    if (!problem && !note.empty()) {
        std::fprintf(stderr, "morvane-calc: %s\n", note.c_str());
    }
    return problem;
}

// Touchstone data are in rising frequency from zero up: a frequency, a range of f that rises,
// or a measured file, whose frequencies rise.
bool HasFrequencyAxis(const CommandLine& line) {
    if (line.measured) {
        return true;
    }
    if (line.swept) {
        return line.swept == BoxOf("f") && line.sweep.start >= 0.0 &&
               line.sweep.start < line.sweep.end;
    }
    const std::string& f = TextOf(line.given, BoxOf("f"));
    return !f.empty() && (CheckEntry(f) != EntryVerdict::Accepted || !(ReadNumber(f) < 0.0));
}

// "--help=x", "--csv=1": CLI11 would take a value for a flag as true or false; a flag takes
// none, as in the window's own command line. Returns the first such option as given.
std::optional<std::string> FlagGivenAValue(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            break;
        }
        const std::string_view option = argument.substr(0, argument.find('='));
        if (option.size() < argument.size()) {
            for (std::string_view flag : {"-h", "--help", "-v", "--version", "--csv", "--stub"}) {
                if (option == flag) {
                    return std::string(option);
                }
            }
        }
    }
    return std::nullopt;
}

int DesignFromCommandLine(const MatchOptions& match, const std::vector<std::string>& arguments,
                          bool csv, std::optional<StubRequest> stubs) {
    const std::optional<MatchedLoad> load = MatchedLoadNamed(match.load);
    if (!load) {
        return Misuse("--adatta vuole parallelo, serie, Z1 o Z2, non «" + match.load + "».");
    }
    if (arguments.empty()) {
        return Misuse(
            "mancano le grandezze, per esempio: morvane-calc --adatta parallelo f=1 R1=10 L1=1 "
            "R2=20 L2=2");
    }
    CommandLine line;
    if (std::optional<std::string> problem = ReadQuantities(arguments, line)) {
        return Misuse(*problem);
    }
    if (line.swept) {
        return Misuse("--adatta progetta a una sola frequenza: " +
                      std::string(RuleOf(*line.swept).quantity) + " non può essere un intervallo.");
    }
    if (line.measured) {
        if (std::optional<std::string> problem =
                MeasuredMatchProblem(line.given, line.measured->impedance, line.measured->name)) {
            return Misuse(*problem);
        }
    } else if (std::optional<std::string> problem = CombinationProblem(line.given, true)) {
        return Misuse(*problem);
    }
    MatchRequest request{*load, WithoutExponentPlus(match.z0), WithoutExponentPlus(match.x0),
                         std::nullopt};
    if (match.qGiven) {
        request.loadedQ = WithoutExponentPlus(match.q);
    }
    return RunMatch(line, request, csv, stubs);
}

// A line's rows for the load named by --linea, its options read first.
int LineFromCommandLine(const LineRequestReading& reading,
                        const std::vector<std::string>& arguments, bool csv) {
    if (reading.misuse) {
        return Misuse(*reading.misuse);
    }
    if (arguments.empty()) {
        return Misuse(
            "mancano le grandezze, per esempio: morvane-calc --linea serie --lunghezza 20 "
            "--cavo RG58 f=7.1 R1=36 X1=-40 R2=0 X2=0");
    }
    CommandLine line;
    if (std::optional<std::string> problem = ReadQuantities(arguments, line)) {
        return Misuse(*problem);
    }
    LinePoints points{line.given, ElementsNamed(line.named), line.swept, line.sweep, {}, {}};
    if (line.measured) {
        if (line.swept) {
            return Misuse(
                "Con un file i punti sono le frequenze del file: nessuna grandezza è "
                "un intervallo.");
        }
        if (std::optional<std::string> problem =
                MeasuredProblem(line.given, line.measured->impedance, line.measured->name)) {
            return Misuse(*problem);
        }
        points.measured = line.measured->impedance;
        points.fileName = line.measured->name;
    } else if (std::optional<std::string> problem = CombinationProblem(line.given, true)) {
        return Misuse(*problem);
    }
    if (std::optional<std::string> problem = MeasuredFileProblem(line)) {
        std::fprintf(stderr, "morvane-calc: %s\n", problem->c_str());
        return kRefused;
    }
    return RunLineRows(reading.request, points, csv, csv ? "." : RegionalDecimalMark(),
                       reading.cableName);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> flag = FlagGivenAValue(argc, argv)) {
        return Misuse("l'opzione " + *flag + " non accetta un valore");
    }
    if (const std::optional<std::string> problem =
            OptionValueProblem({argv, static_cast<std::size_t>(argc)}, kValueOptions)) {
        return Misuse(*problem);
    }
    CLI::App app("morvane-calc", "morvane-calc");
    app.set_help_flag();
    bool help = false;
    bool version = false;
    bool csv = false;
    std::string touchstone;
    std::string z0;
    std::vector<std::string> arguments;
    app.add_flag("-h,--help", help);
    app.add_flag("-v,--version", version);
    app.add_flag("--csv", csv);
    const CLI::Option* touchstoneOption = app.add_option("--touchstone", touchstone);
    const CLI::Option* z0Option = app.add_option("--z0", z0);
    MatchOptions match;
    const CLI::Option* adattaOption = app.add_option("--adatta", match.load);
    const CLI::Option* x0Option = app.add_option("--x0", match.x0);
    const CLI::Option* qOption = app.add_option("--q", match.q);
    std::string jobs;
    const CLI::Option* jobsOption = app.add_option("-j", jobs);
    LineOptions lineOptions;
    AddLineOptions(app, lineOptions);
    app.add_option("quantities", arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ExtrasError& error) {
        const std::vector<std::string> extras = app.remaining();
        return Misuse("opzione sconosciuta: " + (extras.empty() ? "?" : extras.front()));
    } catch (const CLI::ParseError& /*error*/) {
        // Its name and text are CLI11's, in English: what the user can act on is said above.
        return Misuse("riga di comando non valida.");
    }
    if (help) {
        std::fputs(kHelp, stdout);
        return kSuccess;
    }
    if (version) {
        std::printf("morvane-calc %s\n", MORVANE_VERSION);
        return kSuccess;
    }
    unsigned threads = AvailableProcessors();
    if (jobsOption->count() > 0) {
        const std::optional<unsigned> given = ThreadCount(jobs);
        if (!given) {
            return Misuse(ThreadCountProblem(jobs));
        }
        threads = *given;
    }
    if (lineOptions.linea->count() > 0) {
        if (adattaOption->count() > 0 || touchstoneOption->count() > 0) {
            return Misuse("--linea scrive le sue righe: non va con --adatta né con --touchstone.");
        }
        if (x0Option->count() > 0 || qOption->count() > 0 || lineOptions.stub) {
            return Misuse("le opzioni --x0, --q e --stub valgono soltanto con --adatta.");
        }
        return LineFromCommandLine(
            ReadLineRequest(lineOptions, z0Option->count() > 0 ? &z0 : nullptr), arguments, csv);
    }
    if (adattaOption->count() > 0) {
        const StubRequestReading stubs = ReadStubRequest(lineOptions);
        if (stubs.misuse) {
            return Misuse(*stubs.misuse);
        }
        if (touchstoneOption->count() > 0) {
            return Misuse(
                "--adatta e --touchstone scrivono due uscite diverse: se ne sceglie una.");
        }
        if (z0Option->count() > 0) {
            match.z0 = z0;
        }
        match.qGiven = qOption->count() > 0;
        return DesignFromCommandLine(match, arguments, csv, stubs.stubs);
    }
    if (const std::optional<std::string> option = LineOptionGiven(lineOptions)) {
        if (*option == "--stub") {
            return Misuse("--stub vale soltanto con --adatta.");
        }
        const bool stubsTakeIt = *option == "--zc" || *option == "--vf";
        return Misuse(*option + (stubsTakeIt ? " vale soltanto con --linea o con --adatta --stub."
                                             : " vale soltanto con --linea."));
    }
    if (x0Option->count() > 0 || qOption->count() > 0) {
        return Misuse("le opzioni --x0 e --q valgono soltanto con --adatta.");
    }
    OutputChoice output;
    output.form = csv ? OutputForm::Csv : OutputForm::Table;
    output.threads = threads;
    if (touchstoneOption->count() > 0) {
        if (csv) {
            return Misuse("--csv e --touchstone scrivono due uscite diverse: se ne sceglie una.");
        }
        if (touchstone != "parallelo" && touchstone != "serie") {
            return Misuse("--touchstone vuole parallelo o serie, non «" + touchstone + "».");
        }
        output.form = OutputForm::Touchstone;
        output.connection = touchstone == "serie" ? Connection::Series : Connection::Parallel;
    }
    if (z0Option->count() > 0) {
        if (output.form != OutputForm::Touchstone) {
            return Misuse("--z0 vale soltanto con --touchstone o con --adatta.");
        }
        const BoxReading reading = ReadReferenceImpedance(WithoutExponentPlus(z0));
        if (reading.problem) {
            return Misuse(*reading.problem);
        }
        output.z0 = reading.value;
    }
    if (arguments.empty()) {
        if (csv) {
            return RunBatchFromStandardInput(output.threads);
        }
        std::string why =
            "mancano le grandezze, per esempio: morvane-calc f=1 R1=10 L1=1 R2=20 L2=2";
        // Input that comes from a file or a pipe is most likely a CSV batch.
        if (isatty(STDIN_FILENO) == 0) {
            why +=
                "; per calcolare le righe di un CSV dallo standard input serve --csv: "
                "morvane-calc --csv < righe.csv";
        }
        return Misuse(why);
    }
    CommandLine line;
    if (std::optional<std::string> problem = ReadQuantities(arguments, line)) {
        return Misuse(*problem);
    }
    if (line.measured) {
        const std::string name = line.measured->impedance == Impedance::Z1 ? "Z1" : "Z2";
        if (line.swept) {
            return Misuse("Con " + name +
                          " da un file i punti sono le frequenze del file: nessuna grandezza è "
                          "un intervallo.");
        }
        if (std::optional<std::string> problem =
                MeasuredProblem(line.given, line.measured->impedance, line.measured->name)) {
            return Misuse(*problem);
        }
    } else if (std::optional<std::string> problem = CombinationProblem(line.given)) {
        return Misuse(*problem);
    }
    if (output.form == OutputForm::Touchstone && !HasFrequencyAxis(line)) {
        return Misuse(
            "--touchstone scrive S11 in frequenza: servono f, un valore o un intervallo che "
            "cresce da zero in su, oppure Z1 o Z2 da un file.");
    }
    if (std::optional<std::string> problem = MeasuredFileProblem(line)) {
        std::fprintf(stderr, "morvane-calc: %s\n", problem->c_str());
        return kRefused;
    }
    return RunCalculations(line, output);
}
