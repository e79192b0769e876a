// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/sweep.h"

#include <cmath>
#include <utility>

#include "arith/even_power.h"
#include "arith/number_text.h"

namespace morvane {

double SweepValue(const Sweep& sweep, std::size_t index) {
    if (index == 0) {
        return sweep.start;
    }
    if (index + 1 == sweep.points) {
        return sweep.end;
    }
    const double t = static_cast<double>(index) / static_cast<double>(sweep.points - 1);
    if (!sweep.logarithmic) {
        // Weighted this way, the ends cannot overflow their difference.
        return (1.0 - t) * sweep.start + t * sweep.end;
    }
    // Even ratio; through logarithms when END / START itself would overflow or underflow.
    const double ratio = sweep.end / sweep.start;
    if (std::isnormal(ratio)) {
        return sweep.start * EvenPower(ratio, t);
    }
    const double magnitude =
        std::exp((1.0 - t) * std::log(std::fabs(sweep.start)) + t * std::log(std::fabs(sweep.end)));
    return std::signbit(sweep.start) ? -magnitude : magnitude;
}

std::string EntryText(double value) {
    char buffer[kLongestNumberText];
    const char* end = WriteShortest(buffer, value);
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer));
    for (const char* c = buffer; c != end; ++c) {
        // The shortest form writes "1e+20"; the entry rules have no plus sign.
        if (*c != '+') {
            text.push_back(*c);
        }
    }
    return text;
}

void RunSweep(GivenTexts given, EntryBox swept, const Sweep& sweep, std::string_view decimalMark,
              const SweepVisitor& visit, const ElementChoice& elements) {
    RunSweepPoints(std::move(given), swept, sweep, 0, sweep.points, decimalMark, visit, elements);
}

void RunSweepPoints(GivenTexts given, EntryBox swept, const Sweep& sweep, std::size_t first,
                    std::size_t last, std::string_view decimalMark, const SweepVisitor& visit,
                    const ElementChoice& elements) {
    std::string& text = TextOf(given, swept);
    for (std::size_t i = first; i < last && i < sweep.points; ++i) {
        text = EntryText(SweepValue(sweep, i));
        visit(i, RunCalculation(given, decimalMark, elements));
    }
}

}  // namespace morvane
