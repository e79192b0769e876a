// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/match_table.h"

#include <array>
#include <cmath>
#include <utility>

#include "arith/engineering_notation.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/messages.h"
#include "cli/table.h"

namespace morvane::cli {

namespace {

constexpr std::array<std::pair<std::string_view, MatchedLoad>, 4> kLoadNames = {{
    {"parallelo", MatchedLoad::Parallel},
    {"serie", MatchedLoad::Series},
    {"Z1", MatchedLoad::Z1},
    {"Z2", MatchedLoad::Z2},
}};

// Five significant digits with an SI prefix: "186.36 nH", "-28.320 Ω".
std::string Engineering(double value, std::string_view mark, std::string_view unit) {
    return EngineeringNotation(FormatResult(value, mark), mark, unit);
}

std::string Frequency(double megahertz, std::string_view mark) {
    return Engineering(megahertz * 1E6, mark, "Hz");
}

// "12.144 Ω + j13.128 Ω", "50.000 Ω − j20.000 Ω".
std::string ImpedanceText(ComplexImpedance z, std::string_view mark) {
    const bool negative = std::signbit(z.imag()) && z.imag() != 0.0;
    return Engineering(z.real(), mark, "\u03A9") + (negative ? " \u2212 j" : " + j") +
           Engineering(std::fabs(z.imag()), mark, "\u03A9");
}

// A component's value in henry or farad, from uH or pF.
std::string ComponentValue(Element component, double value, std::string_view mark) {
    return component == Element::Coil ? Engineering(value * 1E-6, mark, "H")
                                      : Engineering(value * 1E-12, mark, "F");
}

std::string SwrText(double swr, std::string_view mark) {
    if (!std::isfinite(swr)) {
        return "infinito";
    }
    char buffer[kLongestNumberText];
    std::string text(buffer, WriteFixed(buffer, swr, 3));
    text.replace(text.find('.'), 1, mark);
    return text;
}

std::string SolutionHeading(std::size_t number, const MatchSolution& solution,
                            const MatchDesign& design, std::string_view mark) {
    std::string heading = "Soluzione " + WholeNumberText(number) + ": ";
    switch (solution.network) {
        case NetworkKind::L:
            heading += "rete a L";
            break;
        case NetworkKind::Pi:
            heading += "rete a \u03C0";
            break;
        case NetworkKind::T:
            heading += "rete a T";
            break;
    }
    if (solution.network != NetworkKind::L && design.loadedQ) {
        char buffer[kLongestNumberText];
        std::string q(buffer, WriteShortest(buffer, *design.loadedQ));
        if (const std::size_t point = q.find('.'); point != std::string::npos) {
            q.replace(point, 1, mark);
        }
        heading += " di Q " + q;
    }
    switch (solution.shape) {
        case FilterShape::LowPass:
            heading += ", passa la continua (passa-basso)";
            break;
        case FilterShape::HighPass:
            heading += ", blocca la continua (passa-alto)";
            break;
        case FilterShape::BandPass:
            heading += ", blocca la continua (passa-banda)";
            break;
    }
    return heading + '\n';
}

void AppendElements(std::string& out, const MatchSolution& solution, std::string_view mark) {
    out += "  posizione  collegamento  componente  valore       reattanza    E12          E24\n";
    for (std::size_t i = 0; i < solution.elements.size(); ++i) {
        const MatchElement& e = solution.elements[i];
        out += "  ";
        AppendPadded(out, WholeNumberText(i + 1), 11);
        AppendPadded(out, e.connection == ElementConnection::Series ? "serie" : "derivazione", 14);
        AppendPadded(out, e.component == Element::Coil ? "L" : "C", 12);
        AppendPadded(out, ComponentValue(e.component, e.value, mark), 13);
        AppendPadded(out, Engineering(e.reactance, mark, "\u03A9"), 13);
        AppendPadded(out, ComponentValue(e.component, e.e12, mark), 13);
        out += ComponentValue(e.component, e.e24, mark);
        out += '\n';
    }
}

void AppendBand(std::string& out, const MatchSolution& solution, const MatchDesign& design,
                std::string_view mark) {
    const double f = design.frequency;
    out += "  ROS fino a 2 ";
    // Within a file, the search stops at its ends where they come before f / 100 or 100 f.
    const std::optional<FrequencyRange>& file = design.bandWithinFile;
    const double lowest = f / kBandReach;
    const double highest = f * kBandReach;
    if (solution.band.from) {
        out += "da " + Frequency(*solution.band.from, mark);
    } else if (file && file->lowest > lowest) {
        out += "dall'inizio del file, " + Frequency(file->lowest, mark) + ",";
    } else {
        out += "da sotto " + Frequency(lowest, mark);
    }
    if (solution.band.to) {
        out += " a " + Frequency(*solution.band.to, mark);
    } else if (file && file->highest < highest) {
        out += " alla fine del file, " + Frequency(file->highest, mark);
    } else {
        out += " a oltre " + Frequency(highest, mark);
    }
    out += '\n';
}

}  // namespace

std::optional<MatchedLoad> MatchedLoadNamed(std::string_view name) {
    for (const auto& [loadName, load] : kLoadNames) {
        if (loadName == name) {
            return load;
        }
    }
    return std::nullopt;
}

std::string MatchTable(const MatchDesign& design, std::string_view mark) {
    std::string out;
    out += "Carico " + std::string(MatchedLoadSymbol(design.matchedLoad)) + " a " +
           Frequency(design.frequency, mark) + ": " + ImpedanceText(design.load, mark) + '\n';
    if (!design.measuredPlace.empty()) {
        out += "Impedenza misurata: " + design.measuredPlace + '\n';
    }
    out += "Sorgente: " + ImpedanceText(design.source, mark) + '\n';
    if (design.loadHeldConstant) {
        out += messages::kLoadHeldConstant;
        out += '\n';
    }
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        const MatchSolution& solution = design.solutions[i];
        out += '\n';
        out += SolutionHeading(i + 1, solution, design, mark);
        AppendElements(out, solution, mark);
        out += "  ROS a " + Frequency(design.frequency, mark) + ": " +
               SwrText(solution.swrE12, mark) + " con i valori E12, " +
               SwrText(solution.swrE24, mark) + " con i valori E24\n";
        AppendBand(out, solution, design, mark);
    }
    return out;
}

}  // namespace morvane::cli
