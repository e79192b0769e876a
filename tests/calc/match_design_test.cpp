// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Matching networks, judged by network algebra of the test's own (tests/network_algebra.h):
// each solution's components, by their values, cascaded and ended by the load must show the
// source its conjugate. Random loads; loads on both sides of Z0 and on the boundaries where an
// orientation stops; Q around the least Q; textbook examples; the messages; the SWR band
// against a sweep; the CSV rows read back.
#include "calc/match_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/match_csv.h"
#include "calc/match_parts.h"
#include "calc/standard_values.h"
#include "case_name.h"
#include "network_algebra.h"

namespace morvane {
namespace {

using testing_support::CascadeInput;
using testing_support::Complex;
using testing_support::Part;
using testing_support::PartsOf;
using testing_support::ReactanceOfPart;
using testing_support::ReflectionAgainst;
using testing_support::ReflectionOfSwr;
using testing_support::SwrOf;

// The tail of every bad-characters message.
const std::string kTail =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// The boxes by the window's names, written out here.
EntryBox BoxNamed(std::string_view name) {
    const std::pair<std::string_view, EntryBox> boxes[] = {
        {"R1", EntryBox::Text1}, {"L1", EntryBox::Text2}, {"R2", EntryBox::Text3},
        {"L2", EntryBox::Text4}, {"f", EntryBox::Text5},  {"C1", EntryBox::Text6},
        {"C2", EntryBox::Text7}, {"X1", EntryBox::Text8}, {"X2", EntryBox::Text9}};
    for (const auto& [boxName, box] : boxes) {
        if (boxName == name) {
            return box;
        }
    }
    ADD_FAILURE() << "no box " << name;
    return EntryBox::Text1;
}

using Quantities = std::vector<std::pair<std::string_view, std::string>>;

GivenTexts Given(const Quantities& quantities) {
    GivenTexts given;
    for (const auto& [name, text] : quantities) {
        given[static_cast<std::size_t>(BoxNamed(name))] = text;
    }
    return given;
}

// Z1 alone, typed as reactances at f; Z2 is there because Calcola asks for it.
GivenTexts DirectLoad(const std::string& R, const std::string& X, const std::string& f = "1") {
    return Given({{"R1", R}, {"X1", X}, {"R2", "1"}, {"X2", "0"}, {"f", f}});
}

MatchRequest Request(MatchedLoad load, const std::string& z0 = "50", const std::string& x0 = "0",
                     std::optional<std::string> q = std::nullopt) {
    return {load, z0, x0, std::move(q)};
}

std::vector<Part> StandardPartsOf(const MatchSolution& solution) {
    std::vector<Part> parts = PartsOf(solution);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i].value = solution.elements[i].e24;
    }
    return parts;
}

std::size_t CountOf(const MatchDesign& design, NetworkKind network) {
    return static_cast<std::size_t>(
        std::count_if(design.solutions.begin(), design.solutions.end(),
                      [network](const MatchSolution& s) { return s.network == network; }));
}

double ParallelResistanceOf(Complex z) {
    return std::norm(z) / z.real();
}

// The loaded Q by its definition: at each end the end element and what it takes up of the
// source or the load, R / |X| in shunt with the parallel resistance, |X| / R in series.
double LoadedQOf(const MatchSolution& solution, double f, Complex source, Complex load) {
    const MatchElement& first = solution.elements.front();
    const MatchElement& last = solution.elements.back();
    const double firstX = ReactanceOfPart(first.component == Element::Coil, first.value, f);
    const double lastX = ReactanceOfPart(last.component == Element::Coil, last.value, f);
    if (solution.network == NetworkKind::Pi) {
        const double sourceEnd =
            ParallelResistanceOf(source) * std::fabs(-1 / firstX + (1.0 / source).imag());
        const double loadEnd =
            ParallelResistanceOf(load) * std::fabs(-1 / lastX + (1.0 / load).imag());
        return std::max(sourceEnd, loadEnd);
    }
    return std::max(std::fabs(firstX + source.imag()) / source.real(),
                    std::fabs(lastX + load.imag()) / load.real());
}

bool SameParts(const MatchSolution& a, const MatchSolution& b) {
    if (a.elements.size() != b.elements.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        const MatchElement& x = a.elements[i];
        const MatchElement& y = b.elements[i];
        if (x.connection != y.connection || x.component != y.component ||
            std::fabs(x.value - y.value) > 1e-6 * x.value) {
            return false;
        }
    }
    return true;
}

// What every solution must be, whatever the load: a match at f by the cascade, each
// reactance that of its component at f, with its sign, and its standard values nearest.
void ExpectMatches(const MatchDesign& design, Complex load) {
    const double f = design.frequency;
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        const MatchSolution& solution = design.solutions[i];
        SCOPED_TRACE("solution " + std::to_string(i + 1));
        ASSERT_FALSE(solution.elements.empty());
        const Complex input = CascadeInput(PartsOf(solution), f, load);
        EXPECT_LE(ReflectionAgainst(input, design.source), 1e-9);
        for (const MatchElement& e : solution.elements) {
            const bool coil = e.component == Element::Coil;
            EXPECT_GT(e.value, 0.0);
            EXPECT_EQ(e.reactance > 0.0, coil);
            const double reactance = ReactanceOfPart(coil, e.value, f);
            EXPECT_NEAR(e.reactance, reactance, 1e-9 * std::fabs(reactance));
        }
        const double reflection =
            ReflectionAgainst(CascadeInput(StandardPartsOf(solution), f, load), design.source);
        EXPECT_NEAR(ReflectionOfSwr(solution.swrE24), reflection, 1e-12);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(SameParts(solution, design.solutions[j])) << "the same as " << j + 1;
        }
    }
}

// The test's own load at any frequency from the quantities typed, for sweeps.
Complex LoadAt(const Quantities& quantities, MatchedLoad load, double f) {
    const auto value = [&quantities](std::string_view name) -> std::optional<double> {
        for (const auto& [quantity, text] : quantities) {
            if (quantity == name) {
                return std::stod(text);
            }
        }
        return std::nullopt;
    };
    const auto impedance = [&](const char* r, const char* l, const char* c, const char* x) {
        if (value(x)) {
            return Complex(*value(r), *value(x));
        }
        if (value(l)) {
            return Complex(*value(r), ReactanceOfPart(true, *value(l), f));
        }
        return Complex(*value(r), ReactanceOfPart(false, *value(c), f));
    };
    const Complex z1 = impedance("R1", "L1", "C1", "X1");
    const Complex z2 = impedance("R2", "L2", "C2", "X2");
    switch (load) {
        case MatchedLoad::Parallel:
            return z1 * z2 / (z1 + z2);
        case MatchedLoad::Series:
            return z1 + z2;
        case MatchedLoad::Z1:
            return z1;
        case MatchedLoad::Z2:
            break;
    }
    return z2;
}

constexpr int kSweepPointsPerDecade = 5000;

// Each solution's band against a sweep of the network and the load, five times as fine as the
// design's steps: from f outwards the last point within SWR 2 and the first beyond it
// bracket the edge, and the SWR crosses 2 there.
void ExpectBandsFollowTheSweep(const MatchDesign& design, const Quantities& quantities,
                               MatchedLoad load) {
    const double f = design.frequency;
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        SCOPED_TRACE("solution " + std::to_string(i + 1));
        const MatchSolution& solution = design.solutions[i];
        const std::vector<Part> parts = PartsOf(solution);
        const auto swrAt = [&](double point) {
            return SwrOf(ReflectionAgainst(
                CascadeInput(parts, point, LoadAt(quantities, load, point)), design.source));
        };
        for (const auto& [direction, edge] :
             {std::pair{-1, solution.band.from}, std::pair{1, solution.band.to}}) {
            const double step =
                std::pow(10.0, static_cast<double>(direction) / kSweepPointsPerDecade);
            double within = f;
            std::optional<double> beyond;
            for (int n = 1; n <= 2 * kSweepPointsPerDecade && !beyond; ++n) {
                const double point = f * std::pow(step, n);
                if (swrAt(point) <= 2) {
                    within = point;
                } else {
                    beyond = point;
                }
            }
            if (!beyond) {
                EXPECT_FALSE(edge) << "the sweep stays within SWR 2 up to the end";
                continue;
            }
            ASSERT_TRUE(edge) << "the sweep leaves SWR 2 at " << *beyond;
            EXPECT_GE(*edge, std::min(within, *beyond));
            EXPECT_LE(*edge, std::max(within, *beyond));
            EXPECT_LE(swrAt(*edge), 2 + 1e-9);
            EXPECT_GT(swrAt(*edge * (1 + direction * 1e-7)), 2);
        }
    }
}

// ---- Random loads --------------------------------------------------------------------------

// Seventeen significant digits read back exactly; below 1E17 "%g" writes no plus sign, which
// the entry rules do not take. (The test runs in the C locale, with the point.)
std::string Text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

class RandomLoads : public testing::Test {
  protected:
    double LogUniform(double low, double high) {
        return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(low),
                                                                     std::log10(high))(random_));
    }
    bool Coin() { return std::bernoulli_distribution(0.5)(random_); }

    // One impedance typed into the form, and its value at f by the test's own reckoning.
    Complex TypeImpedance(Quantities& quantities, bool direct, const char* r, const char* l,
                          const char* c, const char* x, double f) {
        const double resistance = LogUniform(0.1, 10000);
        quantities.push_back({r, Text(resistance)});
        if (direct) {
            const double reactance = (Coin() ? 1 : -1) * LogUniform(0.1, 10000);
            quantities.push_back({x, Text(reactance)});
            return {resistance, reactance};
        }
        if (Coin()) {
            const double inductance = LogUniform(1e-3, 100);
            quantities.push_back({l, Text(inductance)});
            return {resistance, ReactanceOfPart(true, inductance, f)};
        }
        const double capacitance = LogUniform(1, 1e5);
        quantities.push_back({c, Text(capacitance)});
        return {resistance, ReactanceOfPart(false, capacitance, f)};
    }

    std::mt19937_64 random_{20260511};
};

TEST_F(RandomLoads, EverySolutionMatchesByTheCascade) {
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double f = LogUniform(0.1, 1000);
        const bool direct = Coin();
        Quantities quantities = {{"f", Text(f)}};
        const Complex z1 = TypeImpedance(quantities, direct, "R1", "L1", "C1", "X1", f);
        const Complex z2 = TypeImpedance(quantities, direct, "R2", "L2", "C2", "X2", f);
        const MatchedLoad choice = static_cast<MatchedLoad>(round % 4);
        const Complex load = choice == MatchedLoad::Parallel ? z1 * z2 / (z1 + z2)
                             : choice == MatchedLoad::Series ? z1 + z2
                             : choice == MatchedLoad::Z1     ? z1
                                                             : z2;
        const double z0 = LogUniform(1, 1000);
        const double x0 = round % 3 == 0 ? 0.0 : (Coin() ? 1 : -1) * LogUniform(1, 300);
        const Complex source(z0, x0);
        // Above the least Q of both networks, by the resistances each end sees.
        const double rpSource = ParallelResistanceOf(source);
        const double rpLoad = ParallelResistanceOf(load);
        const double leastPi =
            std::sqrt(std::max(rpSource, rpLoad) / std::min(rpSource, rpLoad) - 1);
        const double leastT = std::sqrt(std::max(z0, load.real()) / std::min(z0, load.real()) - 1);
        const double q = std::max(leastPi, leastT) * LogUniform(1.01, 3) + 0.1;

        const MatchDesign design =
            DesignMatch(Given(quantities), Request(choice, Text(z0), Text(x0), Text(q)), ".");
        ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
        EXPECT_NEAR(std::abs(design.load - load), 0.0, 1e-12 * std::abs(load));
        EXPECT_EQ(design.loadHeldConstant, direct);
        // The shunt element can stand beside the load when the load's parallel resistance
        // reaches the source's resistance, beside the source when the source's reaches the
        // load's; the random loads are never on either boundary.
        const std::size_t expectedL = (rpLoad > z0 ? 2 : 0) + (rpSource > load.real() ? 2 : 0);
        EXPECT_EQ(CountOf(design, NetworkKind::L), expectedL);
        EXPECT_EQ(CountOf(design, NetworkKind::Pi), 4u);
        EXPECT_EQ(CountOf(design, NetworkKind::T), 4u);
        ExpectMatches(design, load);
        for (const MatchSolution& solution : design.solutions) {
            if (solution.network == NetworkKind::L) {
                continue;
            }
            ASSERT_EQ(solution.elements.size(), 3u);
            const ElementConnection ends = solution.network == NetworkKind::Pi
                                               ? ElementConnection::Shunt
                                               : ElementConnection::Series;
            EXPECT_EQ(solution.elements[0].connection, ends);
            EXPECT_NE(solution.elements[1].connection, ends);
            EXPECT_EQ(solution.elements[2].connection, ends);
            EXPECT_NEAR(LoadedQOf(solution, f, source, load), q, 1e-9 * q);
        }
    }
}

// Loads of coils and capacitors, whose own resonances move the bands' edges.
TEST_F(RandomLoads, BandsFollowASweep) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double f = LogUniform(0.1, 1000);
        Quantities quantities = {{"f", Text(f)}};
        TypeImpedance(quantities, false, "R1", "L1", "C1", "X1", f);
        TypeImpedance(quantities, false, "R2", "L2", "C2", "X2", f);
        const MatchedLoad load = round % 2 == 0 ? MatchedLoad::Parallel : MatchedLoad::Series;
        const MatchDesign design = DesignMatch(Given(quantities), Request(load), ".");
        ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
        ExpectBandsFollowTheSweep(design, quantities, load);
    }
}

// ---- L networks on both sides of Z0 and on the boundaries ------------------------------------

struct LCase {
    const char* name;
    std::string R;
    std::string X;
    std::string z0;
    std::string x0;
    std::size_t solutions;
    // A solution of one element: its connection and reactance; none when every one has two.
    std::optional<std::pair<ElementConnection, double>> single;
};

MORVANE_PRINTS_AS_NAME(LCase)

class LNetworkTest : public testing::TestWithParam<LCase> {};

TEST_P(LNetworkTest, GivesEachSolutionOnce) {
    const LCase& row = GetParam();
    const MatchDesign design =
        DesignMatch(DirectLoad(row.R, row.X), Request(MatchedLoad::Z1, row.z0, row.x0), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    EXPECT_EQ(design.solutions.size(), row.solutions);
    const Complex load(std::stod(row.R), std::stod(row.X));
    ExpectMatches(design, load);
    std::vector<const MatchSolution*> singles;
    for (const MatchSolution& solution : design.solutions) {
        EXPECT_EQ(solution.network, NetworkKind::L);
        if (solution.elements.size() == 1) {
            singles.push_back(&solution);
        }
    }
    if (!row.single) {
        EXPECT_TRUE(singles.empty());
        return;
    }
    ASSERT_EQ(singles.size(), 1u);
    EXPECT_EQ(singles[0]->elements[0].connection, row.single->first);
    EXPECT_NEAR(singles[0]->elements[0].reactance, row.single->second, 1e-9);
}

const LCase kLCases[] = {
    // Below Z0 the shunt element stands beside the source, above it beside the load.
    {"ResistanceBelowZ0", "25", "0", "50", "0", 2, std::nullopt},
    {"ResistanceAboveZ0", "100", "0", "50", "0", 2, std::nullopt},
    // 25 + j25 is 50 ohm in parallel with j50: a shunt capacitor of -j50 alone suffices, the
    // one solution left where the shunt element beside the load stops existing. The shunt
    // element beside the source finds it as well, and it is listed once.
    {"ParallelResistanceAtZ0", "25", "25", "50", "0", 2,
     std::pair{ElementConnection::Shunt, -50.0}},
    {"JustInsideTheBoundary", "25", "25.001", "50", "0", 4, std::nullopt},
    {"JustOutsideTheBoundary", "25", "24.999", "50", "0", 2, std::nullopt},
    // 50 + j25: a series capacitor of -j25 alone, found by both orientations, listed once.
    {"SeriesResistanceAtZ0", "50", "25", "50", "0", 2, std::pair{ElementConnection::Series, -25.0}},
    // A complex source 40 + j20 has a parallel resistance of 50 ohm: the load 50 - j30 is on
    // the boundary of the shunt element beside the source, which then has one solution.
    {"ComplexSourceOnTheBoundary", "50", "-30", "40", "20", 3, std::nullopt},
    {"ComplexSourceAboveTheLoad", "10", "-30", "40", "20", 4, std::nullopt},
    {"CapacitiveLoadFarAboveZ0", "5000", "-3000", "50", "0", 2, std::nullopt},
    // Milliohms 1E-13 inside the boundary, where the sum of their squares is 1E-4: still two
    // solutions beside the load.
    {"JustInsideTheBoundaryInMilliohms", "0.005", "0.00500000001", "0.01", "0", 4, std::nullopt},
    // 5000 + j0.7 against 5000 ohm: a series capacitor of -j0.7 alone, though |ZL|^2 - RL Rt
    // would lose all but one digit of 0.49 to 25 000 000.
    {"LargeLoadBesideItsOwnResistance", "5000", "0.7", "5000", "0", 2,
     std::pair{ElementConnection::Series, -0.7}},
    // a + j3a is 10a in parallel with j(10a / 3): on the boundary for a source of 10a, where
    // rounding leaves the difference of the squares a little below zero (the one solution
    // beside the load, here of two elements with the source's reactance, is kept) or a little
    // above (its two solutions are one).
    {"OnTheBoundaryRoundedBelow", "31.7", "95.1", "317", "100", 3, std::nullopt},
    {"OnTheBoundaryRoundedAbove", "23.3", "69.9", "233", "0", 2,
     std::pair{ElementConnection::Shunt, -233.0 / 3}},
};

INSTANTIATE_TEST_SUITE_P(Loads, LNetworkTest, testing::ValuesIn(kLCases),
                         testing_support::CaseName<LCase>);

// ---- Q around the least Q -----------------------------------------------------------------

struct QCase {
    const char* name;
    std::string R;
    std::string X;
    std::string q;
    const char* mark;
    MatchOutcome outcome;
    std::string message;
    std::size_t pi;
    std::size_t t;
};

MORVANE_PRINTS_AS_NAME(QCase)

class LoadedQTest : public testing::TestWithParam<QCase> {};

TEST_P(LoadedQTest, DesignsOrRefusesEachNetwork) {
    const QCase& row = GetParam();
    const MatchDesign design =
        DesignMatch(DirectLoad(row.R, row.X), Request(MatchedLoad::Z1, "50", "0", row.q), row.mark);
    EXPECT_EQ(design.outcome, row.outcome);
    EXPECT_EQ(design.message.value_or(""), row.message);
    EXPECT_EQ(CountOf(design, NetworkKind::Pi), row.pi);
    EXPECT_EQ(CountOf(design, NetworkKind::T), row.t);
    EXPECT_GE(CountOf(design, NetworkKind::L), 1u);
    const Complex load(std::stod(row.R), std::stod(row.X));
    ExpectMatches(design, load);
    const double q = std::stod(row.q);
    for (const MatchSolution& solution : design.solutions) {
        if (solution.network != NetworkKind::L) {
            EXPECT_NEAR(LoadedQOf(solution, design.frequency, design.source, load), q, 1e-9 * q);
        }
    }
}

const QCase kQCases[] = {
    // 50 to 200 ohm: the least Q is sqrt(200 / 50 - 1) = 1.7320508 for both networks.
    {"JustAboveTheLeastQ", "200", "0", "1.7321", ".", MatchOutcome::Designed, "", 4, 4},
    {"JustBelowTheLeastQ", "200", "0", "1.732", ".", MatchOutcome::QBelowLeast,
     "Q = 1.732 è sotto il Q minimo 1.7321 che le resistenze consentono.", 0, 0},
    {"LeastQWithTheDecimalComma", "200", "0", "1.5", ",", MatchOutcome::QBelowLeast,
     "Q = 1,5 è sotto il Q minimo 1,7321 che le resistenze consentono.", 0, 0},
    {"WellAboveTheLeastQ", "200", "0", "10", ".", MatchOutcome::Designed, "", 4, 4},
    // 50 to 500 ohm: the least Q is sqrt(9) = 3 exactly. At that Q the section at the 50 ohm end
    // vanishes, and every pi and T network is one of the L networks.
    {"AtTheLeastQ", "500", "0", "3", ".", MatchOutcome::Designed, "", 0, 0},
    // 50 to 650 ohm: the least Q is sqrt(12) = 3.4641016, shown rounded up so that the Q
    // shown is one that the design takes.
    {"LeastQShownRoundedUp", "650", "0", "3", ".", MatchOutcome::QBelowLeast,
     "Q = 3 è sotto il Q minimo 3.4642 che le resistenze consentono.", 0, 0},
    {"ShownLeastQIsTaken", "650", "0", "3.4642", ".", MatchOutcome::Designed, "", 4, 4},
    // 10 + j20 is 50 ohm in parallel with j25: a pi network of any Q, a T network of Q 2 at
    // least (sqrt(50 / 10 - 1)). With both ends at 50 ohm the two halves of the series arm
    // are equal: where their signs differ it vanishes, and the pi is the one shunt capacitor
    // already listed among the L networks. Two pi networks are left.
    {"OnlyTheTRefused", "10", "20", "1.5", ".", MatchOutcome::QBelowLeast,
     "Q = 1.5 è sotto il Q minimo 2 che le resistenze consentono per la rete a T.", 2, 0},
    {"TJustAboveItsLeastQ", "10", "20", "2.0001", ".", MatchOutcome::Designed, "", 2, 4},
    // 100 + j100 is 200 ohm in parallel with j200: a pi network of Q 1.7321 at least, a T
    // network of Q 1 (sqrt(100 / 50 - 1)).
    {"OnlyThePiRefused", "100", "100", "1.2", ".", MatchOutcome::QBelowLeast,
     "Q = 1.2 è sotto il Q minimo 1.7321 che le resistenze consentono per la rete a π.", 0, 4},
    {"BothRefusedWithTheirOwnLeastQ", "100", "100", "0.5", ".", MatchOutcome::QBelowLeast,
     "Q = 0.5 è sotto il Q minimo che le resistenze consentono: 1.7321 per la rete a π, 1 per "
     "la rete a T.",
     0, 0},
    // 10 + j5 is 12.5 ohm in parallel with j25: a pi network of Q 1.7321 at least, a T network
    // of Q 2; both refused, the smaller least Q first.
    {"BothRefusedTheTsLeastQLarger", "10", "5", "1", ".", MatchOutcome::QBelowLeast,
     "Q = 1 è sotto il Q minimo che le resistenze consentono: 1.7321 per la rete a π, 2 per la "
     "rete a T.",
     0, 0},
};

INSTANTIATE_TEST_SUITE_P(Qs, LoadedQTest, testing::ValuesIn(kQCases),
                         testing_support::CaseName<QCase>);

// ---- Worked examples ------------------------------------------------------------------------

// A published component: connection, coil or not, value in uH or pF, and how far the book's
// rounding leaves it from the exact value.
struct Published {
    ElementConnection connection;
    Element component;
    double value;
    double tolerance;
};

const MatchSolution* FindSolution(const MatchDesign& design, NetworkKind network,
                                  const std::vector<Published>& parts) {
    for (const MatchSolution& solution : design.solutions) {
        if (solution.network != network || solution.elements.size() != parts.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const MatchElement& e = solution.elements[i];
            same = same && e.connection == parts[i].connection &&
                   e.component == parts[i].component &&
                   std::fabs(e.value - parts[i].value) <= parts[i].tolerance;
        }
        if (same) {
            return &solution;
        }
    }
    return nullptr;
}

constexpr ElementConnection kSeries = ElementConnection::Series;
constexpr ElementConnection kShunt = ElementConnection::Shunt;
constexpr Element kCoil = Element::Coil;
constexpr Element kCapacitor = Element::Capacitor;

// Bowick, RF Circuit Design, example 4-1: a 100 ohm source to a 1000 ohm load at 100 MHz,
// passing DC: Q = 3, a series coil of 477 nH and a shunt capacitor of 4.8 pF.
TEST(WorkedExamples, BowickLNetworkPassingDc) {
    const MatchDesign design =
        DesignMatch(DirectLoad("1000", "0", "100"), Request(MatchedLoad::Z1, "100"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    EXPECT_EQ(design.solutions.size(), 2u);
    const MatchSolution* lowPass = FindSolution(
        design, NetworkKind::L, {{kSeries, kCoil, 0.477, 0.0005}, {kShunt, kCapacitor, 4.8, 0.05}});
    ASSERT_NE(lowPass, nullptr);
    EXPECT_NEAR(lowPass->elements[0].reactance, 300, 1e-9);
    EXPECT_NEAR(lowPass->elements[1].reactance, -1000.0 / 3, 1e-9);
    EXPECT_EQ(lowPass->shape, FilterShape::LowPass);
    ExpectMatches(design, 1000);
}

// Pozar, Microwave Engineering, example 5.1: ZL = 200 - j100 ohm to a 100 ohm line at 500 MHz.
// The book rounds X to 122 ohm first: C = 0.92 pF and L = 38.8 nH, or L = 46.1 nH and
// C = 2.61 pF, each within 1 % of the exact values.
TEST(WorkedExamples, PozarLSectionForAComplexLoad) {
    const MatchDesign design =
        DesignMatch(DirectLoad("200", "-100", "500"), Request(MatchedLoad::Z1, "100"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    EXPECT_EQ(design.solutions.size(), 2u);
    const MatchSolution* first = FindSolution(
        design, NetworkKind::L,
        {{kSeries, kCoil, 0.0388, 0.0388 * 0.01}, {kShunt, kCapacitor, 0.92, 0.92 * 0.01}});
    const MatchSolution* second = FindSolution(
        design, NetworkKind::L,
        {{kSeries, kCapacitor, 2.61, 2.61 * 0.01}, {kShunt, kCoil, 0.0461, 0.0461 * 0.01}});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->shape, FilterShape::LowPass);
    EXPECT_EQ(second->shape, FilterShape::HighPass);
    ExpectMatches(design, Complex(200, -100));
}

// The textbook construction worked by hand for 100 to 1000 ohm with Q = 15. Pi: Rv = 1000 / 226
// = 4.4248 ohm; the load end has Q 15 (shunt -j66.667, series j66.372), the source end Q 4.6476
// (shunt -j21.517, series j20.565). T: Rv = 100 x 226 = 22600 ohm; the source end has Q 15
// (series j1500, shunt -j1506.7), the load end Q 4.6476 (shunt -j4862.7, series j4647.6).
TEST(WorkedExamples, PiAndTOfQFifteen) {
    const MatchDesign design =
        DesignMatch(DirectLoad("1000", "0", "1"), Request(MatchedLoad::Z1, "100", "0", "15"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    const auto coil = [](double X) { return X / (2 * std::numbers::pi); };
    const auto capacitor = [](double X) { return 1e6 / (2 * std::numbers::pi * X); };
    const MatchSolution* pi =
        FindSolution(design, NetworkKind::Pi,
                     {{kShunt, kCapacitor, capacitor(21.5166), capacitor(21.5166) * 1e-5},
                      {kSeries, kCoil, coil(86.9362), coil(86.9362) * 1e-5},
                      {kShunt, kCapacitor, capacitor(66.6667), capacitor(66.6667) * 1e-5}});
    EXPECT_NE(pi, nullptr);
    // The two shunt arms of the T are -j1506.67 and -j4862.75 side by side: -j1150.27.
    const MatchSolution* t =
        FindSolution(design, NetworkKind::T,
                     {{kSeries, kCoil, coil(1500), coil(1500) * 1e-5},
                      {kShunt, kCapacitor, capacitor(1150.27), capacitor(1150.27) * 1e-5},
                      {kSeries, kCoil, coil(4647.58), coil(4647.58) * 1e-5}});
    EXPECT_NE(t, nullptr);
    ExpectMatches(design, 1000);
}

// The matching views design from the form Calcola filled: typed reactances keep the f typed
// beside them, which Calcola itself does not read.
TEST(MatchDesign, FormOfTypedReactancesIsDesignedAtItsFrequency) {
    const CalculationOutcome calculated = RunCalculation(DirectLoad("10", "5", "7"), ".");
    ASSERT_FALSE(calculated.message.has_value()) << calculated.message.value_or("");
    const MatchDesign design = DesignMatchFor(calculated.form, Request(MatchedLoad::Z1));
    ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    EXPECT_EQ(design.frequency, 7.0);
    EXPECT_TRUE(design.loadHeldConstant);
    ExpectMatches(design, Complex(10, 5));
}

// ---- Messages -------------------------------------------------------------------------------

struct MessageCase {
    const char* name;
    GivenTexts given;
    MatchRequest request;
    MatchOutcome outcome;
    std::string message;
};

MORVANE_PRINTS_AS_NAME(MessageCase)

class MatchMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MatchMessageTest, StopsWithItsMessage) {
    const MessageCase& row = GetParam();
    const MatchDesign design = DesignMatch(row.given, row.request, ".");
    EXPECT_EQ(design.outcome, row.outcome);
    EXPECT_EQ(design.message.value_or(""), row.message);
    EXPECT_TRUE(design.solutions.empty());
}

const std::string kNotMatchable =
    "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi.";
const std::string kNoNetwork =
    "Il carico è già il coniugato della sorgente: non serve una rete di adattamento.";
const std::string kFrequencyNotPositive =
    "La frequenza deve essere maggiore di zero per progettare la rete di adattamento.";
const Quantities kTwoCoils = {{"f", "1"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}, {"L2", "2"}};

const MessageCase kMessages[] = {
    {"ReactancesWithoutFrequency", Given({{"R1", "10"}, {"X1", "5"}, {"R2", "1"}, {"X2", "0"}}),
     Request(MatchedLoad::Series), MatchOutcome::Stopped,
     "Per progettare la rete di adattamento con le reattanze serve anche la frequenza f in MHz."},
    {"ReactancesWithABadFrequency", DirectLoad("10", "5", "1x"), Request(MatchedLoad::Z1),
     MatchOutcome::Stopped, "Errore di inserimento dati per la frequenza." + kTail},
    {"ZeroFrequency", Given({{"f", "0"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}, {"L2", "2"}}),
     Request(MatchedLoad::Parallel), MatchOutcome::Stopped, kFrequencyNotPositive},
    {"NegativeFrequency",
     Given({{"f", "-1"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}, {"L2", "2"}}),
     Request(MatchedLoad::Parallel), MatchOutcome::Stopped, kFrequencyNotPositive},
    {"ZeroFrequencyWithReactances", DirectLoad("10", "5", "0"), Request(MatchedLoad::Z1),
     MatchOutcome::Stopped, kFrequencyNotPositive},
    {"CalcolaSpeaksFirst", Given({{"f", "1"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}}),
     Request(MatchedLoad::Z1), MatchOutcome::Stopped,
     "Hai dimenticato di scrivere la induttanza di Z2 in uH"},
    {"PureReactance", DirectLoad("0", "100"), Request(MatchedLoad::Z1), MatchOutcome::Stopped,
     kNotMatchable},
    {"NegativeResistance", DirectLoad("-5", "10"), Request(MatchedLoad::Z1), MatchOutcome::Stopped,
     kNotMatchable},
    {"ShortCircuit", DirectLoad("0", "0"), Request(MatchedLoad::Z1), MatchOutcome::Stopped,
     kNotMatchable},
    {"ParallelOfTwoReactances",
     Given({{"R1", "0"}, {"X1", "100"}, {"R2", "0"}, {"X2", "50"}, {"f", "1"}}),
     Request(MatchedLoad::Parallel), MatchOutcome::Stopped, kNotMatchable},
    {"CoilAndCapacitorWithoutResistance",
     Given({{"f", "1"}, {"R1", "0"}, {"L1", "1"}, {"R2", "0"}, {"C2", "100"}}),
     Request(MatchedLoad::Series), MatchOutcome::Stopped, kNotMatchable},
    {"LoadIsTheSource", DirectLoad("50", "0"), Request(MatchedLoad::Z1),
     MatchOutcome::NoNetworkNeeded, kNoNetwork},
    {"LoadIsTheConjugateOfAComplexSource", DirectLoad("50", "-10"),
     Request(MatchedLoad::Z1, "50", "10"), MatchOutcome::NoNetworkNeeded, kNoNetwork},
    // Two 100 ohm resistors in parallel are 50 ohm.
    {"ParallelIsTheSource",
     Given({{"R1", "100"}, {"X1", "0"}, {"R2", "100"}, {"X2", "0"}, {"f", "3"}}),
     Request(MatchedLoad::Parallel), MatchOutcome::NoNetworkNeeded, kNoNetwork},
    {"ZeroSourceResistance", Given(kTwoCoils), Request(MatchedLoad::Series, "0"),
     MatchOutcome::Stopped, "La resistenza della sorgente Z0 deve essere maggiore di zero."},
    {"NegativeSourceResistance", Given(kTwoCoils), Request(MatchedLoad::Series, "-50"),
     MatchOutcome::Stopped, "La resistenza della sorgente Z0 deve essere maggiore di zero."},
    {"SourceResistanceWithBadCharacters", Given(kTwoCoils), Request(MatchedLoad::Series, "5x"),
     MatchOutcome::Stopped,
     "Errore di inserimento dati per la resistenza della sorgente Z0." + kTail},
    {"EmptySourceResistance", Given(kTwoCoils), Request(MatchedLoad::Series, ""),
     MatchOutcome::Stopped, "Hai dimenticato di scrivere la resistenza della sorgente Z0 in ohm"},
    {"SourceResistanceBeyondDoubles", Given(kTwoCoils), Request(MatchedLoad::Series, "1e400"),
     MatchOutcome::Stopped, "Il valore di Z0 è fuori dall'intervallo di calcolo."},
    {"EmptySourceReactance", Given(kTwoCoils), Request(MatchedLoad::Series, "50", ""),
     MatchOutcome::Stopped, "Hai dimenticato di scrivere la reattanza della sorgente X0 in ohm"},
    {"SourceReactanceWithBadCharacters", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "3x"),
     MatchOutcome::Stopped,
     "Errore di inserimento dati per la reattanza della sorgente X0." + kTail},
    {"ZeroQ", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", "0"), MatchOutcome::Stopped,
     "Il Q della rete deve essere maggiore di zero."},
    {"NegativeQ", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", "-5"),
     MatchOutcome::Stopped, "Il Q della rete deve essere maggiore di zero."},
    {"EmptyQ", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", ""), MatchOutcome::Stopped,
     "Hai dimenticato di scrivere il Q della rete"},
    {"QWithBadCharacters", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", "q"),
     MatchOutcome::Stopped, "Errore di inserimento dati per il Q della rete." + kTail},
    {"SourceReactanceBeyondDoubles", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "1e400"),
     MatchOutcome::Stopped, "Il valore di X0 è fuori dall'intervallo di calcolo."},
    {"QBeyondDoubles", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", "1e400"),
     MatchOutcome::Stopped, "Il valore di Q è fuori dall'intervallo di calcolo."},
    // Q^2 + 1 overflows: the pi and T networks' values leave the doubles' range.
    {"QBeyondTheDesign", Given(kTwoCoils), Request(MatchedLoad::Series, "50", "0", "1e200"),
     MatchOutcome::Stopped, "Risultato fuori dall'intervallo di calcolo."},
    // Q^2 = 1.44E308 is still a double, and so is the T network's virtual resistance,
    // 1.44E308 ohm; the pi network's, 2 / 1.44E308 ohm, is below the normal doubles.
    {"QBeyondThePiNetworkAlone", DirectLoad("2", "0"),
     Request(MatchedLoad::Z1, "1", "0", "1.2e154"), MatchOutcome::Stopped,
     "Risultato fuori dall'intervallo di calcolo."},
    // Q^2 = 1E308: the pi network's virtual resistance, 100 / 1E308 ohm, is a normal double; the
    // T network's, 50 x 1E308 ohm, overflows.
    {"QBeyondTheTNetworkAlone", DirectLoad("100", "0"),
     Request(MatchedLoad::Z1, "50", "0", "1e154"), MatchOutcome::Stopped,
     "Risultato fuori dall'intervallo di calcolo."},
    // At 1E-305 MHz a capacitor's value overflows; at 1E308 MHz every value is zero.
    {"FrequencyTooLowForTheValues", DirectLoad("10", "1", "1e-305"), Request(MatchedLoad::Z1),
     MatchOutcome::Stopped, "Risultato fuori dall'intervallo di calcolo."},
    {"FrequencyTooHighForTheValues", DirectLoad("10", "1", "1e308"), Request(MatchedLoad::Z1),
     MatchOutcome::Stopped, "Risultato fuori dall'intervallo di calcolo."},
    // |Gamma| = 5E-11 / 100 = 5E-13: within rounding of the conjugate.
    {"ConjugateWithinRounding", DirectLoad("50", "5e-11"), Request(MatchedLoad::Z1),
     MatchOutcome::NoNetworkNeeded, kNoNetwork},
    // The source is checked before the load is looked at.
    {"SourceBeforeLoad", DirectLoad("0", "100"), Request(MatchedLoad::Z1, "0"),
     MatchOutcome::Stopped, "La resistenza della sorgente Z0 deve essere maggiore di zero."},
};

INSTANTIATE_TEST_SUITE_P(Messages, MatchMessageTest, testing::ValuesIn(kMessages),
                         testing_support::CaseName<MessageCase>);

// |Gamma| = 1.5E-10 / 100 = 1.5E-12: beyond rounding, a network of one element.
TEST(MatchDesign, LoadJustBeyondRoundingOfTheConjugateIsMatched) {
    const MatchDesign design =
        DesignMatch(DirectLoad("50", "1.5e-10"), Request(MatchedLoad::Z1), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    ExpectMatches(design, Complex(50, 1.5e-10));
}

// Small values above zero are designed for: a frequency, a source resistance, a load
// resistance and a Q of a twentieth.
TEST(MatchDesign, SmallValuesAboveZeroAreDesigned) {
    const MatchDesign lowFrequency =
        DesignMatch(Given({{"f", "0.05"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}, {"L2", "2"}}),
                    Request(MatchedLoad::Series), ".");
    EXPECT_EQ(lowFrequency.outcome, MatchOutcome::Designed) << lowFrequency.message.value_or("");
    const MatchDesign smallSource =
        DesignMatch(DirectLoad("10", "5"), Request(MatchedLoad::Z1, "0.05"), ".");
    EXPECT_EQ(smallSource.outcome, MatchOutcome::Designed) << smallSource.message.value_or("");
    ExpectMatches(smallSource, Complex(10, 5));
    const MatchDesign smallLoad =
        DesignMatch(DirectLoad("0.05", "5"), Request(MatchedLoad::Z1), ".");
    EXPECT_EQ(smallLoad.outcome, MatchOutcome::Designed) << smallLoad.message.value_or("");
    ExpectMatches(smallLoad, Complex(0.05, 5));
    // 10 + j20 is 50 ohm in parallel with j25: a pi network of any Q.
    const MatchDesign smallQ =
        DesignMatch(DirectLoad("10", "20"), Request(MatchedLoad::Z1, "50", "0", "0.05"), ".");
    EXPECT_EQ(CountOf(smallQ, NetworkKind::Pi), 2u);
    ExpectMatches(smallQ, Complex(10, 20));
}

// A load equal to the source, not to its conjugate, still needs a network: the source's own
// reactance is twice too much.
TEST(MatchDesign, ComplexLoadEqualToTheSourceIsMatched) {
    const MatchDesign design =
        DesignMatch(DirectLoad("50", "10"), Request(MatchedLoad::Z1, "50", "10"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    ExpectMatches(design, Complex(50, 10));
    // A series capacitor of -j20 alone would do.
    EXPECT_TRUE(
        std::any_of(design.solutions.begin(), design.solutions.end(), [](const MatchSolution& s) {
            return s.elements.size() == 1 && std::fabs(s.elements[0].reactance + 20) < 1e-9;
        }));
}

// The load is read again in double precision: the single-precision reactance of 1 uH at
// 1 MHz (6.2831855) would miss the match by more than the tolerance.
TEST(MatchDesign, LoadIsReadInDoublePrecision) {
    const MatchDesign design =
        DesignMatch(Given({{"f", "1"}, {"R1", "10"}, {"L1", "1"}, {"R2", "20"}, {"L2", "2"}}),
                    Request(MatchedLoad::Z1), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    EXPECT_EQ(design.load.imag(), 1 * (1 * (3.14159265358979 * 2)));
    EXPECT_FALSE(design.loadHeldConstant);
    ExpectMatches(design, Complex(10, 2 * testing_support::kCalculatorPi));
}

// ---- Standard values -------------------------------------------------------------------------

struct StandardCase {
    const char* name;
    double value;
    double e12;
    double e24;
};

MORVANE_PRINTS_AS_NAME(StandardCase)

class StandardValueTest : public testing::TestWithParam<StandardCase> {};

TEST_P(StandardValueTest, IsTheNearestByRatio) {
    const StandardCase& row = GetParam();
    EXPECT_EQ(NearestStandardValue(row.value, StandardSeries::E12), row.e12);
    EXPECT_EQ(NearestStandardValue(row.value, StandardSeries::E24), row.e24);
}

const StandardCase kStandardValues[] = {
    {"OnTheSeries", 4.7, 4.7, 4.7},
    // 4.99 / 4.7 = 1.062 beats 5.6 / 4.99 = 1.122; in E24 5.1 / 4.99 = 1.022 wins.
    {"BetweenTwoE12", 4.99, 4.7, 5.1},
    // By difference 1.0 is nearer (0.096 against 0.104), by ratio 1.2 (1.0949 against 1.096).
    {"ByRatioNotDifference", 1.096, 1.2, 1.1},
    {"NextDecadeUp", 9.6, 10, 10},
    {"BelowTheDecade", 0.00095, 0.001, 0.00091},
    {"SmallDecimalExactly", 0.00474, 0.0047, 0.0047},
    {"LargeDecimalExactly", 3.2e7, 3.3e7, 3.3e7},
    // 1 / 0.92277 = 1.084 beats 0.92277 / 0.82 = 1.125.
    {"PicofaradsOfAFewTenths", 0.92277, 1, 0.91},
    // 1.0488088481701516 / 1.0 and 1.1 / 1.0488088481701516 are the same double.
    {"TieTakesTheLower", 1.0488088481701516, 1.0, 1.0},
    // Beyond the powers of ten that doubles hold exactly, still the double of the decimal.
    {"HugeValue", 5.79e303, 5.6e303, 5.6e303},
    {"TinyValue", 4.8e-300, 4.7e-300, 4.7e-300},
};

INSTANTIATE_TEST_SUITE_P(Values, StandardValueTest, testing::ValuesIn(kStandardValues),
                         testing_support::CaseName<StandardCase>);

// Every value of each series is its own nearest, and across the geometric mean of two
// neighbours the nearest changes from one to the other, in every decade.
TEST(StandardValues, EachSeriesWholeAcrossDecades) {
    const std::vector<double> e12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    const std::vector<double> e24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                     3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    for (const auto& [series, values] :
         {std::pair{StandardSeries::E12, e12}, std::pair{StandardSeries::E24, e24}}) {
        for (const double decade : {1e-3, 1.0, 1e4}) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                const double value = values[i] * decade;
                const double next = (i + 1 < values.size() ? values[i + 1] : 10.0) * decade;
                const double middle = std::sqrt(value * next);
                EXPECT_NEAR(NearestStandardValue(value, series), value, 1e-15 * value);
                EXPECT_NEAR(NearestStandardValue(middle * 0.999, series), value, 1e-15 * value);
                EXPECT_NEAR(NearestStandardValue(middle * 1.001, series), next, 1e-15 * next);
            }
        }
    }
}

TEST(StandardValues, NoValueAboveZeroIsGivenBack) {
    EXPECT_EQ(NearestStandardValue(0.0, StandardSeries::E12), 0.0);
    EXPECT_EQ(NearestStandardValue(-4.7, StandardSeries::E24), -4.7);
    EXPECT_EQ(NearestStandardValue(INFINITY, StandardSeries::E24), INFINITY);
    EXPECT_TRUE(std::isnan(NearestStandardValue(NAN, StandardSeries::E12)));
}

// ---- The band of SWR 2 ----------------------------------------------------------------------

struct BandCase {
    const char* name;
    Quantities quantities;
    MatchedLoad load;
    std::optional<std::string> q;
};

MORVANE_PRINTS_AS_NAME(BandCase)

class SwrBandTest : public testing::TestWithParam<BandCase> {};

TEST_P(SwrBandTest, EdgesAreWhereTheSweepCrossesTwo) {
    const BandCase& row = GetParam();
    const MatchDesign design =
        DesignMatch(Given(row.quantities), Request(row.load, "50", "0", row.q), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed) << design.message.value_or("");
    ExpectBandsFollowTheSweep(design, row.quantities, row.load);
}

const BandCase kBands[] = {
    {"CoilAndCapacitorInParallel",
     {{"f", "7.1"}, {"R1", "12"}, {"L1", "0.3"}, {"R2", "1000"}, {"C2", "50"}},
     MatchedLoad::Parallel,
     std::nullopt},
    {"PiAndTOfQFive",
     {{"f", "7.1"}, {"R1", "12"}, {"L1", "0.3"}, {"R2", "1000"}, {"C2", "50"}},
     MatchedLoad::Parallel,
     "5"},
    {"SeriesResonantLoad",
     {{"f", "14"}, {"R1", "20"}, {"L1", "2"}, {"R2", "5"}, {"C2", "70"}},
     MatchedLoad::Series,
     std::nullopt},
    // Its own resonance near 1.05 MHz takes the SWR of some networks above 2 and back below it
    // within a few hundredths of a decade: coarse steps would step over the first edge.
    {"ResonanceBesideTheBand",
     {{"f", "1.0538"}, {"R1", "3.1546"}, {"L1", "2.0513"}, {"R2", "2.7774"}, {"C2", "6515"}},
     MatchedLoad::Series,
     "3"},
    {"ReactancesHeldConstant",
     {{"f", "14"}, {"R1", "10"}, {"X1", "20"}, {"R2", "1"}, {"X2", "0"}},
     MatchedLoad::Z1,
     "3"},
    // A series capacitor of -j0.5 alone: far above f it vanishes, and the band with it reaches
    // beyond 100 f.
    {"NoUpperEdge",
     {{"f", "1"}, {"R1", "50"}, {"X1", "0.5"}, {"R2", "1"}, {"X2", "0"}},
     MatchedLoad::Z1,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Loads, SwrBandTest, testing::ValuesIn(kBands),
                         testing_support::CaseName<BandCase>);

TEST(SwrBand, NoUpperEdgeForASeriesCapacitorOfHalfAnOhm) {
    const MatchDesign design = DesignMatch(DirectLoad("50", "0.5"), Request(MatchedLoad::Z1), ".");
    const auto single = std::find_if(design.solutions.begin(), design.solutions.end(),
                                     [](const MatchSolution& s) { return s.elements.size() == 1; });
    ASSERT_NE(single, design.solutions.end());
    EXPECT_FALSE(single->band.to);
    ASSERT_TRUE(single->band.from);
    // Below f the capacitor is -j0.5 f / f', the load and it 50 + j(0.5 - 0.5 f / f'): SWR 2
    // where |Gamma| = 1/3, that is where the reactance is -sqrt(1250) = -35.355339 ohm.
    EXPECT_NEAR(*single->band.from, 0.5 / (0.5 + 35.35533905932738), 1e-9);
    EXPECT_TRUE(design.loadHeldConstant);
}

// ---- Filters ---------------------------------------------------------------------------------

TEST(MatchDesign, EachShapeIsNamedByItsComponents) {
    // 100 to 1000 ohm with Q 4: the L networks are low-pass and high-pass; among the pi
    // networks, those with a coil and a capacitor at their ends pass a band.
    const MatchDesign design =
        DesignMatch(DirectLoad("1000", "0", "1"), Request(MatchedLoad::Z1, "100", "0", "4"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    for (const MatchSolution& solution : design.solutions) {
        int seriesCoils = 0;
        int seriesCapacitors = 0;
        int shuntCoils = 0;
        int shuntCapacitors = 0;
        for (const MatchElement& e : solution.elements) {
            const bool coil = e.component == Element::Coil;
            if (e.connection == ElementConnection::Series) {
                (coil ? seriesCoils : seriesCapacitors)++;
            } else {
                (coil ? shuntCoils : shuntCapacitors)++;
            }
        }
        const FilterShape expected = seriesCapacitors + shuntCoils == 0   ? FilterShape::LowPass
                                     : seriesCoils + shuntCapacitors == 0 ? FilterShape::HighPass
                                                                          : FilterShape::BandPass;
        EXPECT_EQ(solution.shape, expected);
    }
    EXPECT_TRUE(
        std::any_of(design.solutions.begin(), design.solutions.end(),
                    [](const MatchSolution& s) { return s.shape == FilterShape::BandPass; }));
}

// ---- CSV -------------------------------------------------------------------------------------

std::vector<std::string> SplitFields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (c == '"') {
            if (quoted && i + 1 < row.size() && row[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        rows.push_back(SplitFields(text.substr(start, end - start)));
        start = end + 2;
    }
    return rows;
}

double ReadBack(const std::string& field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    return end == field.c_str() + field.size() && !field.empty() ? value : std::nan("");
}

TEST(MatchCsv, HeaderNamesTheColumns) {
    EXPECT_EQ(MatchCsvHeader(),
              "soluzione,rete,posizione,collegamento,componente,valore,unita,reattanza,e24,"
              "ros_e24,banda_da,banda_a,messaggio\r\n");
}

TEST(MatchCsv, RowsReadBackToTheDesign) {
    const MatchDesign design = DesignMatch(
        Given({{"f", "7.1"}, {"R1", "12"}, {"L1", "0.3"}, {"R2", "1000"}, {"C2", "50"}}),
        Request(MatchedLoad::Parallel, "50", "0", "5"), ".");
    ASSERT_EQ(design.outcome, MatchOutcome::Designed);
    std::string out;
    AppendMatchCsvRows(out, design);
    const auto rows = CsvRows(out);
    std::size_t row = 0;
    for (std::size_t s = 0; s < design.solutions.size(); ++s) {
        const MatchSolution& solution = design.solutions[s];
        for (std::size_t p = 0; p < solution.elements.size(); ++p, ++row) {
            ASSERT_LT(row, rows.size());
            const std::vector<std::string>& fields = rows[row];
            ASSERT_EQ(fields.size(), 13u);
            const MatchElement& e = solution.elements[p];
            const bool coil = e.component == Element::Coil;
            EXPECT_EQ(fields[0], std::to_string(s + 1));
            EXPECT_EQ(fields[1], solution.network == NetworkKind::L    ? "L"
                                 : solution.network == NetworkKind::Pi ? "pi"
                                                                       : "T");
            EXPECT_EQ(fields[2], std::to_string(p + 1));
            EXPECT_EQ(fields[3],
                      e.connection == ElementConnection::Series ? "serie" : "derivazione");
            EXPECT_EQ(fields[4], coil ? "L" : "C");
            EXPECT_EQ(ReadBack(fields[5]), e.value);
            EXPECT_EQ(fields[6], coil ? "uH" : "pF");
            EXPECT_EQ(ReadBack(fields[7]), e.reactance);
            EXPECT_EQ(ReadBack(fields[8]), e.e24);
            EXPECT_EQ(ReadBack(fields[9]), solution.swrE24);
            ASSERT_TRUE(solution.band.from && solution.band.to);
            EXPECT_EQ(ReadBack(fields[10]), *solution.band.from);
            EXPECT_EQ(ReadBack(fields[11]), *solution.band.to);
            EXPECT_EQ(fields[12], "");
        }
    }
    EXPECT_EQ(row, rows.size());
}

TEST(MatchCsv, MessageStandsAloneInItsRowQuotedWhereItHasAComma) {
    MatchDesign design = DesignMatch(DirectLoad("0", "100"), Request(MatchedLoad::Z1), ".");
    std::string out;
    AppendMatchCsvRows(out, design);
    EXPECT_EQ(out, ",,,,,,,,,,,," + kNotMatchable + "\r\n");

    design = DesignMatch(DirectLoad("100", "100"), Request(MatchedLoad::Z1, "50", "0", "0.5"), ".");
    out.clear();
    AppendMatchCsvRows(out, design);
    const std::string last = out.substr(out.rfind("\r\n", out.size() - 3) + 2);
    EXPECT_EQ(last,
              ",,,,,,,,,,,,\"Q = 0.5 è sotto il Q minimo che le resistenze consentono: 1.7321 "
              "per la rete a π, 1 per la rete a T.\"\r\n");
}

TEST(MatchCsv, EdgeBeyondTheReachIsAnEmptyField) {
    const MatchDesign design = DesignMatch(DirectLoad("50", "0.5"), Request(MatchedLoad::Z1), ".");
    std::string out;
    AppendMatchCsvRows(out, design);
    bool found = false;
    for (const auto& fields : CsvRows(out)) {
        if (fields[3] == "serie" && fields[4] == "C" && ReadBack(fields[7]) == -0.5) {
            EXPECT_NE(fields[10], "");
            EXPECT_EQ(fields[11], "");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace morvane
