// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/resonances.h"

#include <algorithm>
#include <optional>

#include "arith/engineering_notation.h"
#include "arith/result_format.h"
#include "calc/messages.h"

namespace morvane {

namespace {

constexpr EntryBox kFrequency = BoxOf("f");
constexpr int kMostHalvings = 80;

// The sign of a reactance as Calcola shows it: the text carries it, and zero has none.
int SignOf(const FormState& form, Connection connection) {
    const std::string& text = connection == Connection::Parallel
                                  ? form.*ResultShownBy("Label17").text
                                  : form.*ResultShownBy("Label34").text;
    if (text.empty()) {
        return 0;
    }
    if (text.front() == '-') {
        return -1;
    }
    return text.find_first_of("123456789") < text.find_first_of("Ee") ? 1 : 0;
}

// Halves [low, high], whose ends show opposite signs, until the two are neighbours as
// doubles. A point that Calcola stops with a message lies where the sign changes (the
// resonance itself, where Z1 + Z2 vanishes).
double Bisect(GivenTexts given, Connection connection, double low, int lowSign, double high) {
    std::string& text = TextOf(given, kFrequency);
    for (int i = 0; i < kMostHalvings; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) {
            break;
        }
        text = EntryText(middle);
        const CalculationOutcome outcome = RunCalculation(given, ".");
        const int sign = outcome.message ? 0 : SignOf(outcome.form, connection);
        if (sign == 0) {
            return middle;
        }
        if (sign == lowSign) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low + (high - low) / 2;
}

// The sign of a point's reactance, or none where a message other than the resonance's
// stopped Calcola: a point exactly on a resonance stops with the message that says so.
std::optional<int> PointSign(const CalculationOutcome& point, Connection connection) {
    if (!point.message) {
        return SignOf(point.form, connection);
    }
    if (*point.message == messages::kResonance) {
        return 0;
    }
    return std::nullopt;
}

void FindFor(Connection connection, const GivenTexts& given, const Sweep& sweep,
             const std::vector<CalculationOutcome>& points, std::vector<Resonance>& found) {
    std::vector<std::optional<int>> signs;
    signs.reserve(points.size());
    for (const CalculationOutcome& point : points) {
        signs.push_back(PointSign(point, connection));
    }
    // Two resistances show no reactance at any frequency: nothing resonates.
    if (std::all_of(signs.begin(), signs.end(),
                    [](std::optional<int> s) { return !s || *s == 0; })) {
        return;
    }
    std::optional<std::size_t> last;  // the last point with a sign
    bool inZeros = false;             // within points of no reactance, counted once
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!signs[i]) {
            continue;
        }
        const int sign = *signs[i];
        const double f = SweepValue(sweep, i);
        if (sign == 0) {
            // At 0 Hz a coil has no reactance without resonating.
            if (!inZeros && f != 0.0) {
                found.push_back({connection, f});
            }
            inZeros = true;
            last.reset();
            continue;
        }
        inZeros = false;
        if (last && *signs[*last] != sign) {
            const double a = SweepValue(sweep, *last);
            // Bisection wants the lower frequency first; a sweep may run downwards.
            found.push_back({connection, a < f ? Bisect(given, connection, a, *signs[*last], f)
                                               : Bisect(given, connection, f, sign, a)});
        }
        last = i;
    }
}

}  // namespace

std::vector<Resonance> FindResonances(const GivenTexts& given, const Sweep& sweep,
                                      const std::vector<CalculationOutcome>& points) {
    std::vector<Resonance> found;
    FindFor(Connection::Series, given, sweep, points, found);
    FindFor(Connection::Parallel, given, sweep, points, found);
    std::stable_sort(found.begin(), found.end(), [](const Resonance& a, const Resonance& b) {
        return a.frequency < b.frequency;
    });
    return found;
}

std::string ResonanceText(const Resonance& resonance, std::string_view decimalMark) {
    const std::string hertz = FormatResult(resonance.frequency * 1E6, decimalMark);
    return std::string(resonance.connection == Connection::Series ? "Risonanza serie: "
                                                                  : "Risonanza parallelo: ") +
           EngineeringNotation(hertz, decimalMark, "Hz");
}

}  // namespace morvane
