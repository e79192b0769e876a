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

bool ZeroThroughout(Connection connection, const std::vector<CalculationOutcome>& points) {
    return std::all_of(points.begin(), points.end(), [connection](const CalculationOutcome& p) {
        return (p.message && p.message != messages::kResonance) ||
               (!p.message && SignOf(p.form, connection) == 0);
    });
}

void FindFor(Connection connection, const GivenTexts& given, const Sweep& sweep,
             const std::vector<CalculationOutcome>& points, std::vector<Resonance>& found) {
    // Two resistances show no reactance at any frequency: nothing resonates.
    if (ZeroThroughout(connection, points)) {
        return;
    }
    std::optional<std::size_t> last;  // the last point with a sign
    bool inZeros = false;             // within points of no reactance, counted once
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point exactly on a resonance stops Calcola with the message that says so; any
        // other message tells nothing of the reactance.
        const bool resonant = points[i].message == messages::kResonance;
        if (points[i].message && !resonant) {
            continue;
        }
        const int sign = resonant ? 0 : SignOf(points[i].form, connection);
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
        if (last && SignOf(points[*last].form, connection) != sign) {
            const double a = SweepValue(sweep, *last);
            const int aSign = SignOf(points[*last].form, connection);
            // Bisection wants the lower frequency first; a sweep may run downwards.
            found.push_back({connection, a < f ? Bisect(given, connection, a, aSign, f)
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
