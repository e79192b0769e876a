// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/measured_impedance.h"

#include <cmath>
#include <string>
#include <utility>

#include "arith/combination.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/frequency_text.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

// A value as typed: a number beyond doubles, or none at all (an open circuit's 0 / 0), as a
// text that reads as infinite, so that the box's own rule refuses it as out of range.
std::string TypedText(double value) {
    if (std::isfinite(value)) {
        return EntryText(value);
    }
    return value < 0 ? "-1e999" : "1e999";
}

// As the file wrote it, plain as a box or a column of MHz shows it: 500 GHz is "500000".
std::string FrequencyTyped(const ImpedancePoint& point) {
    return point.frequencyText.empty() ? EntryText(point.frequency)
                                       : PlainNumberText(point.frequencyText);
}

}  // namespace

std::string MeasuredPointPlace(std::string_view fileName, const ImpedancePoint& point,
                               std::string_view decimalMark) {
    std::string place(fileName);
    if (point.line > 0) {
        place += ", riga ";
        place += WholeNumberText(point.line);
    }
    return place + ": a " + WithDecimalMark(FrequencyTyped(point), decimalMark) + " MHz";
}

std::optional<std::string> MeasuredPointMessage(std::string_view fileName,
                                                const ImpedancePoint& point,
                                                std::string_view decimalMark, bool zeroStops) {
    if (!std::isfinite(point.resistance) || !std::isfinite(point.reactance)) {
        return MeasuredPointPlace(fileName, point, decimalMark) +
               " l'impedenza misurata è infinita (un circuito aperto).";
    }
    if (zeroStops && point.resistance == 0.0 && point.reactance == 0.0) {
        return MeasuredPointPlace(fileName, point, decimalMark) +
               " l'impedenza misurata è nulla (un cortocircuito).";
    }
    return std::nullopt;
}

CalculationOutcome RunMeasuredPoint(const GivenTexts& given, Impedance measured,
                                    const ImpedancePoint& point, std::string_view decimalMark,
                                    const ElementChoice& elements, std::string_view fileName) {
    const bool z1 = measured == Impedance::Z1;
    const EntryBox resistance = z1 ? BoxOf("R1") : BoxOf("R2");
    const EntryBox reactance = z1 ? BoxOf("X1") : BoxOf("X2");
    const EntryBox otherReactance = z1 ? BoxOf("X2") : BoxOf("X1");

    GivenTexts texts = given;
    TextOf(texts, BoxOf("f")) = FrequencyTyped(point);
    TextOf(texts, resistance) = TypedText(point.resistance);
    CalculationOutcome outcome;
    if (!TextOf(given, otherReactance).empty()) {
        TextOf(texts, reactance) = TypedText(point.reactance);
        outcome = RunCalculation(texts, decimalMark, elements);
    } else {
        // Filled without the measured reactance, which would choose the direct mode.
        outcome.form = FilledForm(texts, decimalMark, elements);
        outcome.form.*RuleOf(reactance).text = TypedText(point.reactance);
        outcome.values = CalculateWithReactanceOf(
            outcome.form, measured,
            [&outcome](const std::string& text) { outcome.message = text; });
    }
    outcome.form.*RuleOf(resistance).text = FormatResult(point.resistance, decimalMark);
    outcome.form.*RuleOf(reactance).text =
        FormatResult(RoundToSingle(point.reactance), decimalMark);
    // Calcola has refused the infinite value already, in the name of its box.
    if (!fileName.empty()) {
        if (std::optional<std::string> why = MeasuredPointMessage(fileName, point, decimalMark)) {
            outcome.message = std::move(why);
        }
    }
    return outcome;
}

}  // namespace morvane
