// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/matching_view.h"

#include <cmath>

#include "arith/engineering_notation.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/messages.h"
#include "chart/chart_numbers.h"
#include "chart/stub_view.h"

namespace morvane {

namespace {

// Where stubs are asked for and the line reaches no match.
constexpr std::string_view kNoStubSolution =
    "Nessuna soluzione a stub: con questa Zc la linea non porta il carico dove uno stub lo "
    "adatta.";

std::string_view ShapeName(FilterShape shape) {
    switch (shape) {
        case FilterShape::LowPass:
            return "passa-basso";
        case FilterShape::HighPass:
            return "passa-alto";
        case FilterShape::BandPass:
            break;
    }
    return "passa-banda";
}

std::string_view ShapeLine(FilterShape shape) {
    switch (shape) {
        case FilterShape::LowPass:
            return "Passa la continua (passa-basso)";
        case FilterShape::HighPass:
            return "Blocca la continua (passa-alto)";
        case FilterShape::BandPass:
            break;
    }
    return "Blocca la continua (passa-banda)";
}

std::string ImpedanceLine(std::string_view name, std::complex<double> z, std::string_view mark) {
    return ImpedanceText(name, FormatResult(z.real(), mark), FormatResult(z.imag(), mark), mark);
}

// A Q as the user gave it: the shortest text that reads back as the same double.
std::string QText(double q, std::string_view mark) {
    char buffer[kLongestNumberText];
    std::string text(buffer, WriteShortest(buffer, q));
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, mark);
    }
    return text;
}

std::string SwrText(double swr, std::string_view mark) {
    return std::isfinite(swr) ? FixedText(swr, 3, mark) : std::string("infinito");
}

std::string ElementName(const MatchElement& element) {
    return std::string(element.component == Element::Coil ? "L" : "C") +
           (element.connection == ElementConnection::Series ? " in serie" : " in derivazione");
}

std::string NetworkName(NetworkKind network) {
    switch (network) {
        case NetworkKind::L:
            return "rete a L";
        case NetworkKind::Pi:
            return "rete a \u03C0";
        case NetworkKind::T:
            break;
    }
    return "rete a T";
}

bool Shown(NetworkKind network, const NetworkKinds& kinds) {
    switch (network) {
        case NetworkKind::L:
            return kinds.l;
        case NetworkKind::Pi:
            return kinds.pi;
        case NetworkKind::T:
            break;
    }
    return kinds.t;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += text;
    }
    return joined;
}

std::string StandardLine(std::string_view series, const MatchSolution& solution, bool e12,
                         std::string_view mark) {
    std::vector<std::string> values;
    for (const MatchElement& element : solution.elements) {
        values.push_back(
            ComponentValueText(element.component, e12 ? element.e12 : element.e24, mark));
    }
    std::string line(series);
    line += ": ";
    line += Joined(values, ", ");
    line += "; ROS ";
    line += SwrText(e12 ? solution.swrE12 : solution.swrE24, mark);
    return line;
}

std::vector<SchematicPart> Schematic(const MatchSolution& solution, MatchedLoad load,
                                     std::string_view mark) {
    std::vector<SchematicPart> parts;
    const std::size_t count = solution.elements.size();
    const double step = 0.84 / static_cast<double>(count + 1);
    const double middle = (kTopRail + kBottomRail) / 2;
    SchematicPart source{SchematicPart::Kind::Source, "Z0", {0.08, middle}, {}, true};
    source.label = {0.08 + 0.05, middle};
    parts.push_back(std::move(source));
    for (std::size_t i = 0; i < count; ++i) {
        const MatchElement& element = solution.elements[i];
        const double x = 0.08 + step * static_cast<double>(i + 1);
        const bool coil = element.component == Element::Coil;
        SchematicPart part;
        part.value = ComponentValueText(element.component, element.value, mark);
        if (element.connection == ElementConnection::Series) {
            part.kind =
                coil ? SchematicPart::Kind::SeriesCoil : SchematicPart::Kind::SeriesCapacitor;
            part.at = {x, kTopRail};
            part.label = {x, kTopRail + 0.15};
        } else {
            part.kind = coil ? SchematicPart::Kind::ShuntCoil : SchematicPart::Kind::ShuntCapacitor;
            part.at = {x, middle};
            part.label = {x + 0.05, middle};
            part.labelLeftAligned = true;
        }
        parts.push_back(std::move(part));
    }
    SchematicPart end{
        SchematicPart::Kind::Load, std::string(MatchedLoadSymbol(load)), {0.92, middle}, {}, false};
    end.label = {0.92 - 0.05, middle};
    parts.push_back(std::move(end));
    return parts;
}

MatchingSolutionView SolutionView(std::size_t number, const MatchSolution& solution,
                                  const MatchDesign& design, std::string_view mark) {
    MatchingSolutionView view;
    view.title = "Soluzione " + WholeNumberText(number) + ": " + NetworkName(solution.network);
    if (solution.network != NetworkKind::L && design.loadedQ) {
        view.title += " di Q ";
        view.title += QText(*design.loadedQ, mark);
    }
    view.title += ", ";
    view.title += ShapeName(solution.shape);

    view.parts = Schematic(solution, design.matchedLoad, mark);
    std::vector<std::string> elements;
    for (const MatchElement& element : solution.elements) {
        elements.push_back(ElementName(element) + " " +
                           ComponentValueText(element.component, element.value, mark));
    }
    view.lines = {StandardLine("E12", solution, true, mark),
                  StandardLine("E24", solution, false, mark), BandLine(solution.band, design, mark),
                  std::string(ShapeLine(solution.shape))};

    view.description = "Dalla sorgente Z0 al carico ";
    view.description += MatchedLoadSymbol(design.matchedLoad);
    view.description += ": ";
    view.description += Joined(elements, ", ");
    view.description += '.';
    view.spoken = view.title;
    view.spoken += ": ";
    view.spoken += Joined(elements, ", ");
    view.spoken += ". ";
    view.spoken += Joined(view.lines, ". ");
    view.spoken += '.';

    view.copied = view.title + '\n';
    view.copied += ImpedanceLine("Z0", design.source, mark);
    view.copied += '\n';
    for (std::size_t i = 0; i < solution.elements.size(); ++i) {
        const MatchElement& element = solution.elements[i];
        view.copied += elements[i];
        view.copied += " (";
        view.copied += WithMinusSign(
            EngineeringNotation(FormatResult(element.reactance, mark), mark, "\u03A9"));
        view.copied += ")\n";
    }
    view.copied += ImpedanceLine(MatchedLoadSymbol(design.matchedLoad), design.load, mark);
    view.copied += '\n';
    for (const std::string& line : view.lines) {
        view.copied += line;
        view.copied += '\n';
    }
    return view;
}
}  // namespace

MatchingView DescribeMatchingView(const MatchDesign& design, const NetworkKinds& kinds,
                                  std::string_view decimalMark) {
    MatchingView view;
    if (design.outcome == MatchOutcome::Stopped ||
        design.outcome == MatchOutcome::NoNetworkNeeded) {
        view.note = design.message.value_or(std::string());
        return view;
    }
    const std::string_view mark = decimalMark;
    view.header.push_back("Carico a " + FrequencyText(design.frequency, mark) + ": " +
                          ImpedanceLine(MatchedLoadSymbol(design.matchedLoad), design.load, mark));
    view.header.push_back("Sorgente: " + ImpedanceLine("Z0", design.source, mark));
    if (design.loadedQ && (kinds.pi || kinds.t)) {
        view.header.push_back("Q delle reti a \u03C0 e a T: " + QText(*design.loadedQ, mark) +
                              " (il minimo è " + SignificantText(design.leastQPi, 5, mark) +
                              " per \u03C0, " + SignificantText(design.leastQT, 5, mark) +
                              " per T)");
    }
    if (design.loadHeldConstant) {
        view.header.emplace_back(messages::kLoadHeldConstant);
    }
    if (design.measuredHeldConstant == MeasuredHeld::Alone) {
        view.header.emplace_back(messages::kMeasuredHeldConstant);
    } else if (design.measuredHeldConstant == MeasuredHeld::BesideComponents) {
        view.header.emplace_back(messages::kMeasuredHeldBesideComponents);
    }
    if (design.message && (kinds.pi || kinds.t)) {
        view.header.push_back(*design.message);
    }
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        if (Shown(design.solutions[i].network, kinds)) {
            view.solutions.push_back(
                SolutionView(view.solutions.size() + 1, design.solutions[i], design, mark));
            view.shown.push_back(i);
        }
    }
    if (kinds.stub && design.stubLine) {
        for (std::size_t i = 0; i < design.stubs.size(); ++i) {
            view.solutions.push_back(
                DescribeStubSolution(view.solutions.size() + 1, design.stubs[i], design, mark));
            view.shown.push_back(design.solutions.size() + i);
        }
        if (design.stubs.empty()) {
            view.header.emplace_back(kNoStubSolution);
        }
    }
    if (view.solutions.empty()) {
        view.note = design.message && (kinds.pi || kinds.t) ? *design.message
                    : kinds.stub && design.stubLine
                        ? std::string(kNoStubSolution)
                        : std::string(
                              "Nessuna rete dei tipi scelti: scegli L, \u03C0, T o Stub e premi "
                              "Applica.");
    }
    return view;
}

}  // namespace morvane
