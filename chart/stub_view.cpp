// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/stub_view.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "arith/engineering_notation.h"
#include "arith/number_text.h"
#include "arith/result_format.h"
#include "calc/stub_csv.h"
#include "calc/transmission_line.h"
#include "chart/chart_numbers.h"
#include "chart/match_path.h"

namespace morvane {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// A series section shorter than this many wavelengths is none but for rounding (a load already
// on the source's conductance has a d of some 1E-16 m): the stub stands at the load.
constexpr double kNoSeriesSection = 1e-12;

bool HasSeriesSection(const StubSolution& stub) {
    return stub.lineWavelengths > kNoSeriesSection;
}

// Where the stub joins the top rail, and the middle of the series line on it.
constexpr double kStubAt = 0.32;
constexpr double kLineAt = 0.62;

std::complex<double> Reflection(std::complex<double> impedance, double reference) {
    const std::complex<double> z = impedance / reference;
    return (z - 1.0) / (z + 1.0);
}

Place PlaceOf(std::complex<double> reflection) {
    return {reflection.real(), reflection.imag()};
}

// A number as the user typed it: the shortest text that reads back as the same double.
std::string ShortestText(double value, std::string_view mark) {
    char buffer[kLongestNumberText];
    std::string text(buffer, WriteShortest(buffer, value));
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, mark);
    }
    return text;
}

// "1,2345 m (0,1234 λ)": to a tenth of a millimetre, as a line is cut, and its wavelengths.
std::string LengthText(double metres, double wavelengths, std::string_view mark) {
    return FixedText(metres, 4, mark) + " m (" + FixedText(wavelengths, 4, mark) + " \u03BB)";
}

std::string OhmsText(double ohms, std::string_view mark) {
    return WithMinusSign(EngineeringNotation(FormatResult(ohms, mark), mark, "\u03A9"));
}

std::string ImpedanceLine(std::string_view name, std::complex<double> z, std::string_view mark) {
    return ImpedanceText(name, FormatResult(z.real(), mark), FormatResult(z.imag(), mark), mark);
}

std::string Sentence(std::string text) {
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

SchematicPart::Kind StubKind(StubEnd end) {
    switch (end) {
        case StubEnd::Open:
            return SchematicPart::Kind::OpenStub;
        case StubEnd::Short:
            break;
    }
    return SchematicPart::Kind::ShortStub;
}

std::vector<SchematicPart> StubSchematic(const StubSolution& stub, MatchedLoad load,
                                         std::string_view mark) {
    const double middle = (kTopRail + kBottomRail) / 2;
    std::vector<SchematicPart> parts;
    SchematicPart source{SchematicPart::Kind::Source, "Z0", {0.08, middle}, {}, true};
    source.label = {0.08 + 0.05, middle};
    parts.push_back(std::move(source));
    SchematicPart shunt;
    shunt.kind = StubKind(stub.end);
    shunt.value = LengthText(stub.stubLength, stub.stubWavelengths, mark);
    shunt.at = {kStubAt, kTopRail};
    shunt.label = {kStubAt + 0.04, middle};
    shunt.labelLeftAligned = true;
    parts.push_back(std::move(shunt));
    // A series section of no length is no part: the stub stands at the load.
    if (HasSeriesSection(stub)) {
        SchematicPart line;
        line.kind = SchematicPart::Kind::SeriesLine;
        line.value = LengthText(stub.lineLength, stub.lineWavelengths, mark);
        line.at = {kLineAt, kTopRail};
        line.label = {kLineAt, kTopRail + 0.15};
        parts.push_back(std::move(line));
    }
    SchematicPart end{
        SchematicPart::Kind::Load, std::string(MatchedLoadSymbol(load)), {0.92, middle}, {}, false};
    end.label = {0.92 - 0.05, middle};
    parts.push_back(std::move(end));
    return parts;
}

}  // namespace

MatchingSolutionView DescribeStubSolution(std::size_t number, const StubSolution& stub,
                                          const MatchDesign& design, std::string_view decimalMark) {
    const std::string_view mark = decimalMark;
    const StubLine line = design.stubLine.value_or(StubLine{});
    const std::string name(StubName(stub.end));
    MatchingSolutionView view;
    view.title = "Soluzione " + WholeNumberText(number) + ": " + name + " (Zc " +
                 ShortestText(line.characteristicImpedance, mark) + " \u03A9, VF " +
                 ShortestText(line.velocityFactor, mark) + ")";
    view.parts = StubSchematic(stub, design.matchedLoad, mark);

    const std::string stubPart = name + " in derivazione dalla parte della sorgente: " +
                                 LengthText(stub.stubLength, stub.stubWavelengths, mark) +
                                 ", reattanza " + OhmsText(stub.stubReactance, mark);
    const std::string linePart = "linea in serie verso il carico: " +
                                 LengthText(stub.lineLength, stub.lineWavelengths, mark);
    view.lines = {Sentence(stubPart), Sentence(linePart), BandLine(stub.band, design, mark)};

    view.description = "Dalla sorgente Z0 al carico ";
    view.description += MatchedLoadSymbol(design.matchedLoad);
    view.description += ": " + name + " in derivazione di " +
                        LengthText(stub.stubLength, stub.stubWavelengths, mark);
    view.description +=
        HasSeriesSection(stub)
            ? ", linea in serie di " + LengthText(stub.lineLength, stub.lineWavelengths, mark) + "."
            : ", sul carico stesso.";

    view.spoken = view.title + ". ";
    for (const std::string& text : view.lines) {
        view.spoken += text + ". ";
    }
    view.spoken.pop_back();

    view.copied = view.title + '\n';
    view.copied += ImpedanceLine("Z0", design.source, mark);
    view.copied += '\n';
    for (const std::string& text : view.lines) {
        view.copied += text;
        view.copied += '\n';
    }
    view.copied += ImpedanceLine(MatchedLoadSymbol(design.matchedLoad), design.load, mark);
    view.copied += '\n';
    return view;
}

MatchPath DescribeStubPath(const StubSolution& stub, const StubLine& line,
                           std::complex<double> load, double reference, double f) {
    const double zc = line.characteristicImpedance;
    // What the line turns the load into, lossless, as the line's own view reckons it.
    const ComplexImpedance afterLine =
        TowardTransmitter(LineSection{zc, line.velocityFactor, stub.lineLength, {}}, load, f);

    MatchPath path;
    path.points.push_back(PlaceOf(Reflection(load, reference)));
    if (HasSeriesSection(stub)) {
        // |Γ| against Zc is kept along the line: a circle about the centre of Zc's chart, which
        // on the reference's chart is a circle through the images of Γ = ρ and Γ = −ρ, both on
        // the real axis (k, Zc's own Γ against the reference, is real).
        const double rho = std::abs(Reflection(load, zc));
        const double k = (zc - reference) / (zc + reference);
        const double a = (rho + k) / (1.0 + k * rho);
        const double b = (k - rho) / (1.0 - k * rho);
        const double centre = (a + b) / 2.0;
        const Place from = path.points.back();
        const Place to = PlaceOf(Reflection(afterLine, reference));
        const auto angle = [centre](Place at) {
            return std::atan2(at.y, at.x - centre) * kDegrees;
        };
        // Towards the source the reflection turns clockwise, by 2 βd on Zc's chart, and the
        // transformation keeps the sense. Only a circle too small to be seen (the load a
        // rounding away from Zc) has its ends closer than the angles' rounding.
        const double span = -std::fmod(angle(from) - angle(to) + 720.0, 360.0);
        path.arcs.push_back({{centre, 0.0}, std::fabs(a - b) / 2.0, angle(from), span});
        path.points.push_back(to);
    }
    // The stub adds its susceptance alone: the shunt element's arc of constant conductance.
    MatchElement shunt;
    shunt.connection = ElementConnection::Shunt;
    shunt.reactance = stub.stubReactance;
    const MatchPath stubArc = DescribeMatchPath({shunt}, afterLine, reference);
    path.arcs.push_back(stubArc.arcs.front());
    path.points.push_back(stubArc.points.back());
    return path;
}

}  // namespace morvane
