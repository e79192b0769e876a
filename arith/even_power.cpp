// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/even_power.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "arith/double_pair.h"

namespace morvane {

namespace {

using Pair = DoublePair;

Pair Add(Pair a, Pair b) {
    const Pair sum = TwoSum(a.high, b.high);
    return QuickTwoSum(sum.high, sum.low + a.low + b.low);
}

Pair Multiply(Pair a, Pair b) {
    const Pair product = TwoProduct(a.high, b.high);
    return QuickTwoSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

Pair Multiply(Pair a, double b) {
    const Pair product = TwoProduct(a.high, b);
    return QuickTwoSum(product.high, product.low + a.low * b);
}

Pair Divide(Pair a, double b) {
    const double first = a.high / b;
    const Pair back = TwoProduct(first, b);
    const Pair rest = TwoSum(a.high, -back.high);
    const double second = (rest.high + (rest.low - back.low + a.low)) / b;
    return QuickTwoSum(first, second);
}

constexpr Pair kLn2{6.93147180559945286227e-01, 2.31904681384629955842e-17};

// e^x: x = k ln 2 + r, r scaled down by 2^10, its series, squared back ten times.
Pair Exp(Pair x) {
    const double k = std::nearbyint(x.high / kLn2.high);
    Pair r = Add(x, Multiply(kLn2, -k));
    r = {std::ldexp(r.high, -10), std::ldexp(r.low, -10)};
    Pair sum{1.0, 0.0};
    Pair term{1.0, 0.0};
    for (int n = 1; n <= 12; ++n) {
        term = Divide(Multiply(term, r), static_cast<double>(n));
        sum = Add(sum, term);
    }
    for (int i = 0; i < 10; ++i) {
        sum = Multiply(sum, sum);
    }
    const int power = static_cast<int>(k);
    return {std::ldexp(sum.high, power), std::ldexp(sum.low, power)};
}

// ln a = ln m + e ln 2 for a = m 2^e, m from 1/2 to 1, so that no product overflows; ln m
// from the C library's logarithm and one Newton step on e^y = m.
Pair Log(double a) {
    int exponent = 0;
    const double mantissa = std::frexp(a, &exponent);
    const double first = std::log(mantissa);
    const Pair step = Add(Multiply(Exp({-first, 0.0}), mantissa), {-1.0, 0.0});
    return Add(Add({first, 0.0}, step), Multiply(kLn2, static_cast<double>(exponent)));
}

// The fast path: e^y as 2^k 2^(j/256) e^r, |r| at most ln 2 / 512, the table worked out by
// the slow Exp above and e^r by a short series. Its relative error stays below 2^-69 (the
// series' truncation and its plain-double tail dominate); the bound below leaves a factor 32
// of room.
constexpr int kTableSteps = 256;
constexpr double kFastRelativeBound = 0x1p-64;
// Beyond this e^y nears the ends of the doubles, where the slow path's care is needed.
constexpr double kFastLargestExponent = 700.0;

const std::array<Pair, kTableSteps>& PowersOfTwoTable() {
    static const std::array<Pair, kTableSteps> table = [] {
        std::array<Pair, kTableSteps> powers{};
        for (int j = 0; j < kTableSteps; ++j) {
            powers[static_cast<std::size_t>(j)] =
                Exp(Multiply(kLn2, static_cast<double>(j) / kTableSteps));
        }
        return powers;
    }();
    return table;
}

// ln 2 / 256 split so that m times its high part (33 bits) is exact for |m| below 2^20.
constexpr double kLn2StepHigh = 0x1.62e42feep-9;
constexpr Pair kLn2Step{6.93147180559945286227e-01 / kTableSteps,
                        2.31904681384629955842e-17 / kTableSteps};

// e^y to about 2^-69 relative, or nothing where y lies outside the fast path's range.
std::optional<Pair> FastExp(Pair y) {
    if (!(std::fabs(y.high) < kFastLargestExponent)) {
        return std::nullopt;
    }
    const double m = std::nearbyint(y.high * (kTableSteps / kLn2.high));
    // y - m ln2/256: the first product exact, the rest in pairs.
    Pair r = Add(TwoSum(y.high, -m * kLn2StepHigh), {y.low, 0.0});
    r = Add(r, Multiply(Pair{kLn2Step.high - kLn2StepHigh, kLn2Step.low}, -m));
    const double rh = r.high;
    const double tail =
        rh * rh * (0.5 + rh * (1.0 / 6 + rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720)))));
    const Pair one = TwoSum(1.0, rh);
    const Pair series = QuickTwoSum(one.high, one.low + (r.low + (tail + rh * r.low)));
    const auto whole = static_cast<long long>(m);
    const long long step = ((whole % kTableSteps) + kTableSteps) % kTableSteps;
    const int power = static_cast<int>((whole - step) / kTableSteps);
    const Pair scaled = Multiply(PowersOfTwoTable()[static_cast<std::size_t>(step)], series);
    return Pair{std::ldexp(scaled.high, power), std::ldexp(scaled.low, power)};
}

// ln base, kept for the last base this thread asked about: a sweep asks about one ratio.
Pair CachedLog(double base) {
    thread_local double lastBase = 1.0;
    thread_local Pair lastLog{0.0, 0.0};
    if (base != lastBase) {
        lastLog = Log(base);
        lastBase = base;
    }
    return lastLog;
}

}  // namespace

double SlowEvenPower(double base, double exponent) {
    const Pair result = Exp(Multiply(Log(base), exponent));
    return result.high + result.low;
}

std::optional<double> FastEvenPower(double base, double exponent) {
    const std::optional<Pair> fast = FastExp(Multiply(CachedLog(base), exponent));
    if (!fast) {
        return std::nullopt;
    }
    // Ziv's test: both ends of the error bound round to one double, so the exact power does.
    const double bound = std::fabs(fast->high) * kFastRelativeBound;
    const double below = fast->high + (fast->low - bound);
    const double above = fast->high + (fast->low + bound);
    if (below == above && std::isnormal(below)) {
        return below;
    }
    return std::nullopt;
}

double EvenPower(double base, double exponent) {
    if (const std::optional<double> fast = FastEvenPower(base, exponent)) {
        return *fast;
    }
    return SlowEvenPower(base, exponent);
}

}  // namespace morvane
