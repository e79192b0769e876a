// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/line_command.h"

#include <cstdio>

#include "arith/engineering_notation.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/cable_table.h"
#include "calc/entry_boxes.h"
#include "calc/frequency_response.h"
#include "calc/measured_impedance.h"
#include "calc/stub_csv.h"
#include "cli/match_table.h"
#include "cli/measured_file.h"
#include "cli/quantities.h"
#include "cli/table.h"

namespace morvane::cli {

namespace {

constexpr EntryTextRule kLength{"--lunghezza", NumberRange::Double,
                                "--lunghezza vuole la lunghezza della linea in metri",
                                "Errore di inserimento dati per la lunghezza della linea."};
constexpr EntryTextRule kCharacteristicImpedance{
    "--zc", NumberRange::Double, "--zc vuole l'impedenza caratteristica della linea in ohm",
    "Errore di inserimento dati per l'impedenza caratteristica della linea."};
constexpr EntryTextRule kVelocityFactor{
    "--vf", NumberRange::Double, "--vf vuole il fattore di velocità della linea",
    "Errore di inserimento dati per il fattore di velocità della linea."};
constexpr EntryTextRule kLossFigure{"--perdita", NumberRange::Double,
                                    "--perdita vuole la perdita in dB per 100 m prima di @",
                                    "Errore di inserimento dati per la perdita della linea."};
constexpr EntryTextRule kLossFrequency{
    "--perdita", NumberRange::Double, "--perdita vuole la frequenza in MHz dopo @",
    "Errore di inserimento dati per la frequenza della perdita."};

std::string CableNames() {
    std::string names;
    for (const Cable& cable : Cables()) {
        names += names.empty() ? "" : ", ";
        names += cable.name;
    }
    return names;
}

bool Given(const CLI::Option* option) {
    return option != nullptr && option->count() > 0;
}

std::string WithMark(std::string text, std::string_view mark) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, mark);
    }
    return text;
}

std::string Shortest(double value, std::string_view mark) {
    char buffer[kLongestNumberText];
    return WithMark(std::string(buffer, WriteShortest(buffer, value)), mark);
}

std::string Fixed(double value, int decimals, std::string_view mark) {
    char buffer[kLongestNumberText];
    return WithMark(std::string(buffer, WriteFixed(buffer, value, decimals)), mark);
}

// Five significant digits with an SI prefix: "12.144 Ω", "7.1000 MHz".
std::string Engineering(double value, std::string_view mark, std::string_view unit) {
    return EngineeringNotation(FormatResult(value, mark), mark, unit);
}

std::string SwrCell(const std::optional<double>& swr, std::string_view mark) {
    return swr ? Fixed(*swr, 3, mark) : "\u2014";
}

std::string LossCell(const std::optional<double>& loss, std::string_view mark) {
    return loss ? Fixed(*loss, 3, mark) + " dB" : "\u2014";
}

constexpr std::size_t kCell = 14;

std::string TableHeading(const LineRequest& request, std::string_view mark,
                         std::string_view cableName) {
    const LineSection& line = request.line;
    const bool toTransmitter = request.direction == LineDirection::TowardTransmitter;
    std::string out = std::string(MatchedLoadSymbol(request.load)) +
                      (toTransmitter ? " all'antenna, portata al trasmettitore"
                                     : " al trasmettitore, portata all'antenna") +
                      " da " + Shortest(line.length, mark) + " m di linea";
    if (!cableName.empty()) {
        out += " " + std::string(cableName);
    }
    out += " (Zc " + Shortest(line.characteristicImpedance, mark) + " \u03A9, VF " +
           Shortest(line.velocityFactor, mark);
    if (line.loss.law == LineLoss::Law::Scaled && line.loss.dbPer100m != 0.0) {
        out += ", " + Shortest(line.loss.dbPer100m, mark) + " dB/100 m a " +
               Shortest(line.loss.atMHz, mark) + " MHz";
    } else if (line.loss.law == LineLoss::Law::Scaled) {
        out += ", senza perdite";
    }
    out += "); ROS rispetto a Z0 " + Shortest(request.z0, mark) + " \u03A9\n";
    const std::string here = toTransmitter ? "antenna" : "trasm.";
    const std::string there = toTransmitter ? "trasm." : "antenna";
    for (const std::string& caption :
         {std::string("f"), "R " + here, "X " + here, "ROS " + here, "R " + there, "X " + there,
          "ROS " + there, std::string("perdita")}) {
        AppendPadded(out, caption, kCell);
    }
    out += "perdita tot.\n";
    return out;
}

std::string TableLine(const LineRow& row, std::string_view mark) {
    std::string out;
    AppendPadded(out, Engineering(row.frequency * 1e6, mark, "Hz"), kCell);
    AppendPadded(out, Engineering(row.given->real(), mark, "\u03A9"), kCell);
    AppendPadded(out, Engineering(row.given->imag(), mark, "\u03A9"), kCell);
    AppendPadded(out, SwrCell(row.swr, mark), kCell);
    AppendPadded(out, Engineering(row.other->real(), mark, "\u03A9"), kCell);
    AppendPadded(out, Engineering(row.other->imag(), mark, "\u03A9"), kCell);
    AppendPadded(out, SwrCell(row.otherSwr, mark), kCell);
    AppendPadded(out, LossCell(row.matchedLossDb, mark), kCell);
    out += LossCell(row.totalLossDb, mark);
    out += '\n';
    return out;
}

class Writer {
  public:
    ~Writer() { Flush(); }
    void Write(std::string_view bytes) {
        buffer_ += bytes;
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

}  // namespace

void AddLineOptions(CLI::App& app, LineOptions& options) {
    options.linea = app.add_option("--linea", options.load);
    options.lengthOption = app.add_option("--lunghezza", options.length);
    options.cableOption = app.add_option("--cavo", options.cable);
    options.zcOption = app.add_option("--zc", options.zc);
    options.vfOption = app.add_option("--vf", options.vf);
    options.lossOption = app.add_option("--perdita", options.loss);
    options.directionOption = app.add_option("--verso", options.direction);
    options.stubOption = app.add_flag("--stub", options.stub);
}

std::optional<std::string> LineOptionGiven(const LineOptions& options) {
    const std::pair<const CLI::Option*, const char*> named[] = {
        {options.linea, "--linea"},           {options.lengthOption, "--lunghezza"},
        {options.cableOption, "--cavo"},      {options.zcOption, "--zc"},
        {options.vfOption, "--vf"},           {options.lossOption, "--perdita"},
        {options.directionOption, "--verso"}, {options.stubOption, "--stub"}};
    for (const auto& [option, name] : named) {
        if (Given(option)) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

LineRequestReading ReadLineRequest(const LineOptions& options, const std::string* z0) {
    LineRequestReading reading;
    const auto misuse = [&](std::string why) {
        reading.misuse = std::move(why);
        return reading;
    };
    const std::optional<MatchedLoad> load = MatchedLoadNamed(options.load);
    if (!load) {
        return misuse("--linea vuole parallelo, serie, Z1 o Z2, non «" + options.load + "».");
    }
    LineRequest& request = reading.request;
    request.load = *load;
    if (!Given(options.lengthOption)) {
        return misuse("--linea vuole la lunghezza della linea: --lunghezza METRI.");
    }
    const BoxReading length = ReadEntryText(WithoutExponentPlus(options.length), kLength);
    if (length.problem) {
        return misuse(*length.problem);
    }
    if (!(length.value >= 0.0)) {
        return misuse("la lunghezza della linea non può essere negativa.");
    }
    if (Given(options.cableOption)) {
        for (const CLI::Option* beside : {options.zcOption, options.vfOption, options.lossOption}) {
            if (Given(beside)) {
                return misuse("--cavo dà già Zc, VF e perdita: non va con " + beside->get_name() +
                              ".");
            }
        }
        const std::optional<Cable> cable = CableNamed(options.cable);
        if (!cable) {
            return misuse("cavo sconosciuto «" + options.cable + "»; i cavi sono " + CableNames() +
                          ".");
        }
        request.line = SectionOf(*cable, length.value);
        reading.cableName = std::string(cable->name);
    } else {
        if (!Given(options.zcOption)) {
            return misuse("--linea vuole --cavo NOME, oppure --zc OHM e --vf FATTORE.");
        }
        if (!Given(options.vfOption)) {
            return misuse("con --zc serve anche il fattore di velocità: --vf FATTORE.");
        }
        const BoxReading zc =
            ReadEntryText(WithoutExponentPlus(options.zc), kCharacteristicImpedance);
        if (zc.problem) {
            return misuse(*zc.problem);
        }
        if (!(zc.value > 0.0)) {
            return misuse("l'impedenza caratteristica --zc deve essere maggiore di zero.");
        }
        const BoxReading vf = ReadEntryText(WithoutExponentPlus(options.vf), kVelocityFactor);
        if (vf.problem) {
            return misuse(*vf.problem);
        }
        if (!(vf.value > 0.0 && vf.value <= 1.0)) {
            return misuse("il fattore di velocità --vf deve essere maggiore di zero e al più 1.");
        }
        request.line.characteristicImpedance = zc.value;
        request.line.velocityFactor = vf.value;
        request.line.length = length.value;
        if (Given(options.lossOption)) {
            const std::size_t at = options.loss.find('@');
            if (at == std::string::npos) {
                return misuse("--perdita vuole DB@MHZ, per esempio 4.6@10, non «" + options.loss +
                              "».");
            }
            const BoxReading figure =
                ReadEntryText(WithoutExponentPlus(options.loss.substr(0, at)), kLossFigure);
            if (figure.problem) {
                return misuse(*figure.problem);
            }
            const BoxReading frequency =
                ReadEntryText(WithoutExponentPlus(options.loss.substr(at + 1)), kLossFrequency);
            if (frequency.problem) {
                return misuse(*frequency.problem);
            }
            if (!(figure.value >= 0.0)) {
                return misuse("la perdita della linea non può essere negativa.");
            }
            if (!(frequency.value > 0.0)) {
                return misuse("la frequenza della perdita, dopo @, deve essere maggiore di zero.");
            }
            request.line.loss.dbPer100m = figure.value;
            request.line.loss.atMHz = frequency.value;
        }
    }
    if (Given(options.directionOption)) {
        if (options.direction == "antenna") {
            request.direction = LineDirection::TowardAntenna;
        } else if (options.direction != "trasmettitore") {
            return misuse("--verso vuole trasmettitore o antenna, non «" + options.direction +
                          "».");
        }
    }
    if (z0 != nullptr) {
        const BoxReading reference = ReadReferenceImpedance(WithoutExponentPlus(*z0));
        if (reference.problem) {
            return misuse(*reference.problem);
        }
        request.z0 = reference.value;
    }
    return reading;
}

StubRequestReading ReadStubRequest(const LineOptions& options) {
    StubRequestReading reading;
    for (const CLI::Option* option :
         {options.lengthOption, options.cableOption, options.lossOption, options.directionOption}) {
        if (Given(option)) {
            reading.misuse = option->get_name() + " vale soltanto con --linea.";
            return reading;
        }
    }
    if (!options.stub) {
        for (const CLI::Option* option : {options.zcOption, options.vfOption}) {
            if (Given(option)) {
                reading.misuse =
                    "con --adatta, " + option->get_name() + " vale soltanto con --stub.";
                return reading;
            }
        }
        return reading;
    }
    StubRequest stubs;
    if (Given(options.zcOption)) {
        const BoxReading zc =
            ReadEntryText(WithoutExponentPlus(options.zc), kCharacteristicImpedance);
        if (zc.problem) {
            reading.misuse = *zc.problem;
            return reading;
        }
        if (!(zc.value > 0.0)) {
            reading.misuse = "l'impedenza caratteristica --zc deve essere maggiore di zero.";
            return reading;
        }
        stubs.characteristicImpedance = WithoutExponentPlus(options.zc);
    }
    if (Given(options.vfOption)) {
        const BoxReading vf = ReadEntryText(WithoutExponentPlus(options.vf), kVelocityFactor);
        if (vf.problem) {
            reading.misuse = *vf.problem;
            return reading;
        }
        if (!(vf.value > 0.0 && vf.value <= 1.0)) {
            reading.misuse = "il fattore di velocità --vf deve essere maggiore di zero e al più 1.";
            return reading;
        }
        stubs.velocityFactor = WithoutExponentPlus(options.vf);
    }
    reading.stubs = std::move(stubs);
    return reading;
}

int RunLineRows(const LineRequest& request, const LinePoints& points, bool csv,
                std::string_view mark, std::string_view cableName) {
    Writer output;
    bool anyStopped = false;
    output.Write(csv ? LineCsvHeader() : TableHeading(request, mark, cableName));
    const auto show = [&](const LineRow& row) {
        if (row.message) {
            anyStopped = true;
            if (csv) {
                std::string line;
                AppendLineCsvRow(line, row);
                output.Write(line);
            }
            output.Flush();  // keeps the order of the output and the messages
            if (row.frequencyText.empty()) {
                std::fprintf(stderr, "morvane-calc: %s\n", row.message->c_str());
            } else {
                std::fprintf(stderr, "morvane-calc: f=%s: %s\n", row.frequencyText.c_str(),
                             row.message->c_str());
            }
            return;
        }
        if (csv) {
            std::string line;
            AppendLineCsvRow(line, row);
            output.Write(line);
        } else {
            output.Write(TableLine(row, mark));
        }
    };
    if (points.measured) {
        const std::optional<std::string> problem =
            ReadMeasuredFile(points.fileName, [&](const ImpedancePoint& point) {
                show(LineRowAtPoint(RunMeasuredPoint(points.given, *points.measured, point, mark,
                                                     points.elements, points.fileName),
                                    *points.measured, point, request));
            });
        if (problem) {
            output.Flush();
            std::fprintf(stderr, "morvane-calc: %s\n", problem->c_str());
            return 1;
        }
    } else if (points.swept) {
        RunSweep(
            points.given, *points.swept, points.sweep, mark,
            [&](std::size_t /*index*/, const CalculationOutcome& outcome) {
                show(LineRowOf(outcome, request));
            },
            points.elements);
    } else {
        show(LineRowOf(RunCalculation(points.given, mark, points.elements), request));
    }
    return anyStopped ? 1 : 0;
}

std::string StubTable(const MatchDesign& design, std::string_view mark) {
    if (!design.stubLine) {
        return {};
    }
    if (design.stubs.empty()) {
        return "\nnessuna soluzione a stub\n";
    }
    const StubLine& line = *design.stubLine;
    std::string out;
    for (std::size_t i = 0; i < design.stubs.size(); ++i) {
        const StubSolution& stub = design.stubs[i];
        out += "\nSoluzione " + WholeNumberText(design.solutions.size() + i + 1) + ": " +
               std::string(StubName(stub.end)) + " (Zc " +
               Shortest(line.characteristicImpedance, mark) + " \u03A9, VF " +
               Shortest(line.velocityFactor, mark) + ")\n";
        out +=
            "  stub in derivazione dalla parte della sorgente: " + Fixed(stub.stubLength, 4, mark) +
            " m (" + Fixed(stub.stubWavelengths, 4, mark) + " \u03BB), reattanza " +
            Engineering(stub.stubReactance, mark, "\u03A9") + '\n';
        out += "  linea in serie verso il carico: " + Fixed(stub.lineLength, 4, mark) + " m (" +
               Fixed(stub.lineWavelengths, 4, mark) + " \u03BB)\n";
        out += "  ROS fino a 2 ";
        out += stub.band.from
                   ? "da " + Engineering(*stub.band.from * 1e6, mark, "Hz")
                   : "da sotto " + Engineering(design.frequency / kBandReach * 1e6, mark, "Hz");
        out += stub.band.to
                   ? " a " + Engineering(*stub.band.to * 1e6, mark, "Hz")
                   : " a oltre " + Engineering(design.frequency * kBandReach * 1e6, mark, "Hz");
        out += '\n';
    }
    return out;
}

}  // namespace morvane::cli
