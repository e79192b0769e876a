// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/ticks.h"

#include <cmath>
#include <initializer_list>

#include "chart/chart_numbers.h"

namespace morvane {

namespace {

// A step or a tick value held exactly, as a whole number times a power of ten.
struct Decimal {
    long long mantissa = 0;
    int exponent = 0;
};

double PowerOfTen(int exponent) {
    double power = 1.0;
    for (int i = 0; i < exponent; ++i) {
        power *= 10.0;
    }
    return power;
}

// Exact up to 10^22, and rounded once beyond: the same value in every build.
double ValueOf(Decimal decimal) {
    const auto mantissa = static_cast<double>(decimal.mantissa);
    return decimal.exponent >= 0 ? mantissa * PowerOfTen(decimal.exponent)
                                 : mantissa / PowerOfTen(-decimal.exponent);
}

// Tick values further from zero than this are no longer whole multiples of a step that a
// double tells apart.
constexpr double kLargestMultiple = 1E15;
// Room for the rounding of a range's ends computed from doubles.
constexpr double kSlack = 1E-9;

// The multiples of `step` between low and high, labelled in the unit of 10^labelExponent, each
// placed by `place`.
template <typename Place>
std::vector<Tick> Multiples(double low, double high, Decimal step, std::string_view decimalMark,
                            int labelExponent, const Place& place) {
    const double size = ValueOf(step);
    const double first = std::ceil(low / size - kSlack);
    const double last = std::floor(high / size + kSlack);
    std::vector<Tick> ticks;
    if (!(std::fabs(first) < kLargestMultiple && std::fabs(last) < kLargestMultiple)) {
        return ticks;
    }
    for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k) {
        const Decimal value{k * step.mantissa, step.exponent};
        ticks.push_back({place(ValueOf(value)),
                         TickText(value.mantissa, value.exponent - labelExponent, decimalMark)});
    }
    return ticks;
}

// The smallest step of 1, 2 or 5 times a power of ten that gives at most `most` + 1 ticks.
Decimal EvenStep(double span, double most) {
    const int power = static_cast<int>(std::floor(std::log10(span / most)));
    for (int exponent : {power, power + 1}) {
        for (long long mantissa : {1, 2, 5}) {
            const Decimal step{mantissa, exponent};
            if (span / ValueOf(step) <= most) {
                return step;
            }
        }
    }
    return {1, power + 2};
}

bool UsableRange(double low, double high) {
    return std::isfinite(low) && std::isfinite(high) && low < high;
}

}  // namespace

double AxisPosition(const Axis& axis, double value) {
    // An axis of one value (a measured file of one point, from f to f) has no length: what
    // lies on it stands in its middle, not at 0 / 0.
    if (!(axis.high > axis.low)) {
        return 0.5;
    }
    if (axis.logarithmic) {
        const double low = std::log10(axis.low);
        return (std::log10(value) - low) / (std::log10(axis.high) - low);
    }
    return (value - axis.low) / (axis.high - axis.low);
}

Axis LinearAxis(std::string title, double low, double high, std::string_view decimalMark,
                int labelExponent) {
    Axis axis{std::move(title), low, high, false, {}};
    if (UsableRange(low, high)) {
        axis.ticks = Multiples(low, high, EvenStep(high - low, 9), decimalMark, labelExponent,
                               [&axis](double value) { return AxisPosition(axis, value); });
    }
    return axis;
}

Axis AngleAxis(std::string title, double low, double high, std::string_view decimalMark) {
    Axis axis{std::move(title), low, high, false, {}};
    if (!UsableRange(low, high)) {
        return axis;
    }
    Decimal step{9, 1};
    for (Decimal degrees : {Decimal{3, 1}, Decimal{45, 0}}) {
        if ((high - low) / ValueOf(degrees) <= 9) {
            step = degrees;
            break;
        }
    }
    axis.ticks = Multiples(low, high, step, decimalMark, 0,
                           [&axis](double value) { return AxisPosition(axis, value); });
    return axis;
}

Axis LogarithmicAxis(std::string title, double low, double high, std::string_view decimalMark,
                     int labelExponent) {
    Axis axis{std::move(title), low, high, true, {}};
    if (!UsableRange(low, high) || !(low > 0.0)) {
        return axis;
    }
    const double from = std::log10(low);
    const double to = std::log10(high);
    const auto place = [from, to](double exponent) { return (exponent - from) / (to - from); };
    const auto inRange = [from, to](double exponent) {
        return exponent >= from - kSlack && exponent <= to + kSlack;
    };
    const int firstDecade = static_cast<int>(std::floor(from));
    const int lastDecade = static_cast<int>(std::ceil(to));
    int oneTwoFive = 0;
    int decades = 0;
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        for (int mantissa : {1, 2, 5}) {
            if (inRange(decade + std::log10(mantissa))) {
                oneTwoFive += 1;
                decades += mantissa == 1 ? 1 : 0;
            }
        }
    }
    if (oneTwoFive < 3) {
        axis.ticks = Multiples(low, high, EvenStep(high - low, 5), decimalMark, labelExponent,
                               [&place](double value) { return place(std::log10(value)); });
        return axis;
    }
    const bool byDecade = oneTwoFive > 10;
    // By decade: every decade labelled, or every second, third ... when that is too many.
    const int every = (decades + 7) / 8;
    const bool minorTicks = !byDecade || to - from <= 6;
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        for (int mantissa = 1; mantissa <= 9; ++mantissa) {
            const double exponent = decade + std::log10(mantissa);
            if (!inRange(exponent) || (mantissa > 1 && !minorTicks)) {
                continue;
            }
            const bool labelled = byDecade ? mantissa == 1 && decade % every == 0
                                           : mantissa == 1 || mantissa == 2 || mantissa == 5;
            axis.ticks.push_back(
                {place(exponent),
                 labelled ? TickText(mantissa, decade - labelExponent, decimalMark) : ""});
        }
    }
    return axis;
}

}  // namespace morvane
