// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/line_part.h"

#include <cmath>
#include <utility>

#include "arith/number_text.h"
#include "calc/cable_table.h"
#include "calc/entry_boxes.h"
#include "calc/measured_impedance.h"
#include "calc/network_parameters.h"
#include "calc/sweep.h"
#include "calc/touchstone_writer.h"
#include "session/chart_controls.h"

namespace morvane {

namespace {

// Reads the typed boxes of a feed line into a LineSection, then carries the points of a response
// through that line to give rows, a CSV file and a Touchstone file. ReadLineBoxes yields either a
// message or a line, and LineState holds the applied boxes with that line. LineRowsOf, LineCsvOf
// and LineTouchstoneOf return empty results while there is no line, but LineSummary needs one. The
// Touchstone file is made from LineRowsOf's rows, while the CSV text runs the calculation again.
constexpr EntryTextRule kLength{"Lunghezza", NumberRange::Double,
                                "Hai dimenticato di scrivere la lunghezza della linea in metri",
                                "Errore di inserimento dati per la lunghezza della linea."};
constexpr EntryTextRule kCharacteristicImpedance{
    "Zc", NumberRange::Double,
    "Hai dimenticato di scrivere l'impedenza caratteristica Zc della linea in ohm",
    "Errore di inserimento dati per l'impedenza caratteristica Zc."};
constexpr EntryTextRule kVelocityFactor{
    "VF", NumberRange::Double, "Hai dimenticato di scrivere il fattore di velocità VF della linea",
    "Errore di inserimento dati per il fattore di velocità VF."};
constexpr EntryTextRule kLoss{"Perdita", NumberRange::Double,
                              "Hai dimenticato di scrivere la perdita della linea in dB per 100 m",
                              "Errore di inserimento dati per la perdita della linea."};
constexpr EntryTextRule kLossFrequency{
    "a", NumberRange::Double,
    "Hai dimenticato di scrivere a quale frequenza in MHz vale la perdita",
    "Errore di inserimento dati per la frequenza della perdita."};

// The section goes back with no typed value in it, so it means nothing while `problem` is set.
LineBoxesReading Refused(std::string message) {
    return {std::move(message), {}};
}

// Every name is followed by a comma, the last one too, because the refusal goes on with "oppure
// altro."
std::string CableNames() {
    std::string names;
    for (const Cable& cable : Cables()) {
        names += cable.name;
        names += ", ";
    }
    return names;
}

// The load's S11 against z0, written out as the Touchstone writer takes it.
std::optional<Complex> ReflectionOfImpedance(ComplexImpedance z, double z0) {
    // (z - z0) / (z + z0): z0 is real, so only the real parts change. A z of 100 ohm against 50
    // gives 50 / 150, about 0.333.
    const Complex s11 = Divide({z.real() - z0, z.imag()}, {z.real() + z0, z.imag()});
    // At z = -z0 the divisor is zero. A quotient that is not finite becomes no value, and
    // LineTouchstoneOf then writes no point for it.
    if (!std::isfinite(s11.re) || !std::isfinite(s11.im)) {
        return std::nullopt;
    }
    return s11;
}

// Dereferences the line unchecked: callers return early when the state has none.
LineRequest RequestOf(const LineState& state, double z0) {
    return {state.applied.load, *state.line, state.applied.direction, z0};
}

}  // namespace

// The load and the direction have no text here and keep LineBoxes's own defaults, Parallel and
// TowardTransmitter.
LineBoxes InitialLineBoxes() {
    LineBoxes boxes;
    boxes.cable = ChartControlOf("lineCable").initial;
    boxes.characteristicImpedance = ChartControlOf("lineImpedance").initial;
    boxes.velocityFactor = ChartControlOf("lineVelocity").initial;
    boxes.loss = ChartControlOf("lineLoss").initial;
    boxes.lossFrequency = ChartControlOf("lineLossFrequency").initial;
    boxes.length = ChartControlOf("lineLength").initial;
    return boxes;
}

std::vector<std::string> LineCableChoices() {
    std::vector<std::string> choices;
    for (const Cable& cable : Cables()) {
        choices.emplace_back(cable.name);
    }
    choices.emplace_back(kOtherCable);
    return choices;
}

LineBoxesReading ReadLineBoxes(const LineBoxes& boxes) {
    // The length first: it is asked of every line, of the table's or not.
    const BoxReading length = ReadEntryText(boxes.length, kLength);
    if (length.problem) {
        return Refused(*length.problem);
    }
    if (length.value < 0.0) {
        return Refused("La lunghezza della linea non può essere negativa.");
    }
    LineBoxesReading reading;
    // With a cable of the table only the length is taken from the boxes. Whatever stands in Zc, VF
    // and the loss boxes is not read, so a leftover there cannot cause a refusal.
    if (boxes.cable != kOtherCable) {
        const std::optional<Cable> cable = CableNamed(boxes.cable);
        if (!cable) {
            return Refused("Cavo sconosciuto «" + boxes.cable + "»: i cavi sono " + CableNames() +
                           "oppure " + std::string(kOtherCable) + ".");
        }
        reading.line = SectionOf(*cable, length.value);
        return reading;
    }
    const BoxReading zc = ReadEntryText(boxes.characteristicImpedance, kCharacteristicImpedance);
    if (zc.problem) {
        return Refused(*zc.problem);
    }
    // A negated comparison, so that a NaN would be refused along with zero and negative values.
    if (!(zc.value > 0.0)) {
        return Refused("Zc deve essere maggiore di zero.");
    }
    const BoxReading vf = ReadEntryText(boxes.velocityFactor, kVelocityFactor);
    if (vf.problem) {
        return Refused(*vf.problem);
    }
    // 0.66 and 1 pass; 0 is refused, and so is 66, a factor typed as a percentage.
    if (!(vf.value > 0.0 && vf.value <= 1.0)) {
        return Refused("VF deve essere maggiore di zero e al più 1.");
    }
    reading.line.characteristicImpedance = zc.value;
    reading.line.velocityFactor = vf.value;
    reading.line.length = length.value;
    // Both loss boxes empty: a lossless line; one of them alone is a box forgotten.
    if (boxes.loss.empty() && boxes.lossFrequency.empty()) {
        return reading;
    }
    const BoxReading loss = ReadEntryText(boxes.loss, kLoss);
    if (loss.problem) {
        return Refused(*loss.problem);
    }
    // Zero passes, but unlike two empty boxes it still needs its frequency: the checks below run
    // for a loss of 0 as well.
    if (loss.value < 0.0) {
        return Refused("La perdita della linea non può essere negativa.");
    }
    const BoxReading at = ReadEntryText(boxes.lossFrequency, kLossFrequency);
    if (at.problem) {
        return Refused(*at.problem);
    }
    if (!(at.value > 0.0)) {
        return Refused("La frequenza della perdita deve essere maggiore di zero.");
    }
    reading.line.loss.dbPer100m = loss.value;
    reading.line.loss.atMHz = at.value;
    return reading;
}

std::string LineSummary(const LineState& state, std::string_view decimalMark) {
    const LineSection& line = *state.line;
    // EntryText's decimal point gives way to the caller's mark: with a comma, 0.66 reads "0,66". A
    // number without a point, such as 50, stays as it is.
    const auto number = [&decimalMark](double value) {
        std::string text = EntryText(value);
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, decimalMark);
        }
        return text;
    };
    std::string text(MatchedLoadSymbol(state.applied.load));
    text += state.applied.direction == LineDirection::TowardTransmitter
                ? " all'antenna, portata al trasmettitore"
                : " al trasmettitore, portata all'antenna";
    // A cable by the table's name, however it was typed.
    const std::optional<Cable> cable = CableNamed(state.applied.cable);
    text += " da " + number(line.length) + " m di ";
    text += cable ? std::string(cable->name) : std::string("linea");
    text += " (Zc " + number(line.characteristicImpedance) + " \u03A9, VF " +
            number(line.velocityFactor);
    // A table cable ends the caption here, its name standing for its loss. Another line goes on to
    // say "senza perdite" or to give the loss and the frequency it holds at.
    if (cable) {
        text += ")";
    } else if (line.loss.dbPer100m == 0.0) {
        text += ", senza perdite)";
    } else {
        text += ", perdita " + number(line.loss.dbPer100m) + " dB/100 m a " +
                number(line.loss.atMHz) + " MHz)";
    }
    return text;
}

std::vector<LineRow> LineRowsOf(const FrequencyResponse& response, const LineState& state,
                                double z0) {
    std::vector<LineRow> rows;
    if (!state.line) {
        return rows;
    }
    const LineRequest request = RequestOf(state, z0);
    rows.reserve(response.points.size());
    for (std::size_t i = 0; i < response.points.size(); ++i) {
        // The measured points are taken by the same index as the response's, so both lists must
        // run in the same order, with a measured point for each response point.
        if (response.measured) {
            rows.push_back(LineRowAtPoint(response.points[i], response.measured->impedance,
                                          response.measured->points[i], request));
        } else {
            rows.push_back(LineRowOf(response.points[i], request));
        }
    }
    return rows;
}

LineSwrSeries SwrSeriesOf(const std::vector<LineRow>& rows, LineDirection direction) {
    LineSwrSeries series;
    const bool givenAtAntenna = direction == LineDirection::TowardTransmitter;
    for (const LineRow& row : rows) {
        series.frequency.push_back(row.frequency);
        // A stopped row has no ends: the SWR of its given impedance goes with it.
        const std::optional<double> given = row.other ? row.swr : std::nullopt;
        const std::optional<double> other = row.other ? row.otherSwr : std::nullopt;
        // Toward the transmitter the given impedance is the antenna's: a row with `swr` 3 and
        // `otherSwr` 2.5 puts 3 under antenna and 2.5 under transmitter. The other direction swaps
        // them. Stopped rows still add an empty entry to both, so one index means one frequency in
        // all three series.
        series.antenna.push_back(givenAtAntenna ? given : other);
        series.transmitter.push_back(givenAtAntenna ? other : given);
    }
    return series;
}

std::string LineCsvOf(const FrequencyResponse& response, const LineState& state, double z0) {
    if (!state.line) {
        return {};
    }
    const LineRequest request = RequestOf(state, z0);
    // Calculated again with the point as decimal mark, as morvane-calc --csv calculates.
    std::string csv = LineCsvHeader();
    if (response.measured) {
        const MeasuredLoad& measured = *response.measured;
        for (const ImpedancePoint& point : measured.points) {
            AppendLineCsvRow(
                csv, LineRowAtPoint(RunMeasuredPoint(response.given, measured.impedance, point, ".",
                                                     {}, measured.fileName),
                                    measured.impedance, point, request));
        }
        return csv;
    }
    // The callback appends each outcome's row as it comes, through references to the local text
    // and request, so the sweep's outcomes need not be kept.
    RunSweep(response.given, BoxOf("f"), response.sweep, ".",
             [&csv, &request](std::size_t /*index*/, const CalculationOutcome& outcome) {
                 AppendLineCsvRow(csv, LineRowOf(outcome, request));
             });
    return csv;
}

std::string LineTouchstoneOf(const FrequencyResponse& response, const LineState& state, double z0) {
    if (!state.line) {
        return {};
    }
    const LineSection& line = *state.line;
    const bool toTransmitter = state.applied.direction == LineDirection::TowardTransmitter;
    std::string description = "Morvane: S11 di ";
    description += MatchedLoadSymbol(state.applied.load);
    description += toTransmitter ? " all'antenna, portata al trasmettitore"
                                 : " al trasmettitore, portata all'antenna";
    description += " da " + EntryText(line.length) + " m di linea";
    if (const std::optional<Cable> cable = CableNamed(state.applied.cable)) {
        description += " ";
        description += cable->name;
    }
    description += " (Zc " + EntryText(line.characteristicImpedance) + " ohm, VF " +
                   EntryText(line.velocityFactor) + "), riferito a " + EntryText(z0) + " ohm";
    // The head, the rows and the reflections below must all take the same z0, or the values would
    // not match the reference resistance the head declares.
    std::string out = TouchstoneHead(description, z0);
    for (const LineRow& row : LineRowsOf(response, state, z0)) {
        // A stopped row has no impedance at the other end to dereference. It is left out, not
        // written as a placeholder, so the file can hold fewer points than the response, down to
        // the head alone.
        if (!row.other) {
            continue;
        }
        if (const std::optional<Complex> s11 = ReflectionOfImpedance(*row.other, z0)) {
            AppendTouchstonePoint(out, row.frequency, *s11);
        }
    }
    return out;
}

}  // namespace morvane
