// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/line_rows.h"

#include <cmath>

#include "calc/csv_writer.h"
#include "calc/entry_boxes.h"
#include "calc/messages.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

bool IsFinite(ComplexImpedance z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

LineRow Stopped(LineRow row, std::string_view message) {
    row.message = std::string(message);
    return row;
}

// The line at f with the impedance given, into the row.
LineRow ThroughLine(LineRow row, ComplexImpedance z, const LineRequest& request) {
    const double f = row.frequency;
    row.given = z;
    row.swr = SwrAgainst(z, request.z0);
    const bool toTransmitter = request.direction == LineDirection::TowardTransmitter;
    const ComplexImpedance other =
        toTransmitter ? TowardTransmitter(request.line, z, f) : TowardAntenna(request.line, z, f);
    if (!IsFinite(other)) {
        return Stopped(std::move(row), messages::kResultOutOfRange);
    }
    row.other = other;
    row.otherSwr = SwrAgainst(other, request.z0);
    row.matchedLossDb = LossDbPerMetre(request.line.loss, f) * request.line.length;
    row.totalLossDb = TotalLossDb(row.matchedLossDb, toTransmitter ? z : other,
                                  request.line.characteristicImpedance);
    return row;
}

void AppendNumber(std::string& out, double value) {
    out += EntryText(value);
    out += ',';
}

void AppendOptional(std::string& out, const std::optional<double>& value) {
    if (value) {
        out += EntryText(*value);
    }
    out += ',';
}

}  // namespace

LineRow LineRowOf(const CalculationOutcome& outcome, const LineRequest& request) {
    LineRow row;
    row.frequencyText = outcome.form.*RuleOf(BoxOf("f")).text;
    if (outcome.message) {
        return Stopped(std::move(row), *outcome.message);
    }
    if (outcome.form.entryMode == EntryMode::DirectReactances && row.frequencyText.empty()) {
        return Stopped(std::move(row), messages::kLineNeedsFrequency);
    }
    const BoxReading f = ReadBoxText(row.frequencyText, BoxOf("f"));
    if (f.problem) {
        return Stopped(std::move(row), *f.problem);
    }
    if (f.value < 0.0) {
        return Stopped(std::move(row), messages::kLineFrequencyNegative);
    }
    row.frequency = f.value;
    const LoadModel model = LoadOfCalculatedForm(outcome.form, request.load);
    return ThroughLine(std::move(row), LoadImpedanceAt(model, f.value), request);
}

LineRow LineRowAtPoint(const CalculationOutcome& outcome, Impedance measured,
                       const ImpedancePoint& point, const LineRequest& request) {
    LineRow row;
    row.frequencyText = EntryText(point.frequency);
    if (outcome.message) {
        return Stopped(std::move(row), *outcome.message);
    }
    if (point.frequency < 0.0) {
        return Stopped(std::move(row), messages::kLineFrequencyNegative);
    }
    row.frequency = point.frequency;
    LoadModel model = LoadOfCalculatedForm(outcome.form, request.load);
    (measured == Impedance::Z1 ? model.z1 : model.z2) = PartsOf(point);
    return ThroughLine(std::move(row), LoadImpedanceAt(model, point.frequency), request);
}

const std::string& LineCsvHeader() {
    static const std::string header =
        "f,R,X,ROS,R_linea,X_linea,ROS_linea,perdita_linea_db,perdita_totale_db,messaggio\r\n";
    return header;
}

void AppendLineCsvRow(std::string& out, const LineRow& row) {
    if (row.given) {
        AppendNumber(out, row.frequency);
    } else {
        AppendCsvField(out, row.frequencyText);
        out += ',';
    }
    if (row.given) {
        AppendNumber(out, row.given->real());
        AppendNumber(out, row.given->imag());
        AppendOptional(out, row.swr);
    } else {
        out += ",,,";
    }
    if (row.other) {
        AppendNumber(out, row.other->real());
        AppendNumber(out, row.other->imag());
        AppendOptional(out, row.otherSwr);
        AppendNumber(out, row.matchedLossDb);
        AppendOptional(out, row.totalLossDb);
    } else {
        out += ",,,,,";
    }
    if (row.message) {
        AppendCsvField(out, *row.message);
    }
    out += "\r\n";
}

}  // namespace morvane
