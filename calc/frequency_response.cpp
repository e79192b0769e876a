// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/frequency_response.h"

#include "arith/engineering_notation.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/entry_boxes.h"
#include "calc/result_values.h"

namespace morvane {

namespace {

constexpr EntryTextRule kFrom{"Da", NumberRange::Double,
                              "Hai dimenticato di scrivere l'inizio dell'intervallo in MHz",
                              "Errore di inserimento dati per l'inizio dell'intervallo."};
constexpr EntryTextRule kTo{"A", NumberRange::Double,
                            "Hai dimenticato di scrivere la fine dell'intervallo in MHz",
                            "Errore di inserimento dati per la fine dell'intervallo."};
constexpr EntryTextRule kReference{
    "Z0", NumberRange::Double, "Hai dimenticato di scrivere l'impedenza di riferimento Z0 in ohm",
    "Errore di inserimento dati per l'impedenza di riferimento Z0."};

}  // namespace

std::optional<Sweep> DefaultRange(double frequency) {
    if (!(frequency > 0.0)) {
        return std::nullopt;
    }
    return Sweep{frequency / 10, frequency * 10, kResponsePoints, true};
}

RangeReading ReadRange(std::string_view from, std::string_view to, bool logarithmic) {
    const BoxReading start = ReadEntryText(from, kFrom);
    if (start.problem) {
        return {start.problem, {}};
    }
    const BoxReading end = ReadEntryText(to, kTo);
    if (end.problem) {
        return {end.problem, {}};
    }
    if (start.value < 0.0) {
        return {"L'intervallo non può cominciare sotto zero.", {}};
    }
    if (logarithmic && start.value == 0.0) {
        return {"In scala logaritmica l'intervallo comincia sopra zero.", {}};
    }
    if (!(start.value < end.value)) {
        return {"L'inizio dell'intervallo deve essere minore della fine.", {}};
    }
    return {std::nullopt, Sweep{start.value, end.value, kResponsePoints, logarithmic}};
}

BoxReading ReadReferenceImpedance(std::string_view text) {
    BoxReading reading = ReadEntryText(text, kReference);
    if (!reading.problem && !(reading.value > 0.0)) {
        reading.problem = "Z0 deve essere maggiore di zero.";
    }
    return reading;
}

FrequencyResponse SweepFrequency(const FormState& calculated, const Sweep& range) {
    FrequencyResponse response{QuantitiesReadBy(calculated), range, {}, {}, nullptr};
    response.points.reserve(range.points);
    RunSweep(response.given, BoxOf("f"), range, calculated.decimalMark,
             [&response](std::size_t /*index*/, const CalculationOutcome& outcome) {
                 response.points.push_back(outcome);
             });
    response.resonances = FindResonances(response.given, range);
    return response;
}

double PointFrequency(const FrequencyResponse& response, std::size_t index) {
    if (response.measured) {
        return response.measured->points.at(index).frequency;
    }
    return SweepValue(response.sweep, index);
}

std::string ResonanceLines(const FrequencyResponse& response, std::string_view decimalMark) {
    std::string lines;
    for (const std::string& line : ReportLines(response.resonances, decimalMark)) {
        if (!lines.empty()) {
            lines += '\n';
        }
        lines += line;
    }
    return lines;
}

namespace {

std::string Frequency(double megahertz, std::string_view decimalMark) {
    return EngineeringNotation(FormatResult(megahertz * 1E6, decimalMark), decimalMark, "Hz");
}

// "da 1.0000 Ω a 2.0000 kΩ" over the points that Calcola finished, from its numbers: the
// rounding is monotonic, so the text of the smallest number is the smallest text.
std::string ModulusSpan(const FrequencyResponse& response, const ResultRule& modulus,
                        std::string_view decimalMark) {
    std::optional<double> low;
    std::optional<double> high;
    for (const CalculationOutcome& point : response.points) {
        const std::optional<double> value = ResultValue(point, modulus);
        if (!value) {
            continue;
        }
        if (!low || *value < *low) {
            low = value;
        }
        if (!high || *value > *high) {
            high = value;
        }
    }
    if (!low) {
        return "nessun punto calcolato";
    }
    return "da " +
           EngineeringNotation(ResultText(modulus, *low, decimalMark), decimalMark, "\u03A9") +
           " a " +
           EngineeringNotation(ResultText(modulus, *high, decimalMark), decimalMark, "\u03A9");
}

}  // namespace

std::string DescribeResponse(const FrequencyResponse& response, std::string_view decimalMark) {
    std::string text = "Da ";
    text += Frequency(response.sweep.start, decimalMark);
    text += " a ";
    text += Frequency(response.sweep.end, decimalMark);
    text += ", ";
    text += WholeNumberText(response.sweep.points);
    if (response.measured) {
        text += " punti del file «";
        text += response.measured->fileName;
        text += "». ";
    } else {
        text += response.sweep.logarithmic ? " punti a rapporto costante. "
                                           : " punti a passo costante. ";
    }
    std::string resonances = ResonanceLines(response, decimalMark);
    for (char& c : resonances) {
        if (c == '\n') {
            c = ';';
        }
    }
    text += resonances + ". Modulo del parallelo " +
            ModulusSpan(response, ResultShownBy("Label20"), decimalMark) + "; modulo della serie " +
            ModulusSpan(response, ResultShownBy("Label31"), decimalMark) + ".";
    return text;
}

}  // namespace morvane
