// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/line_view.h"

#include "chart/readout_table.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include "arith/engineering_notation.h"
#include "arith/result_format.h"
#include "calc/sweep.h"
#include "chart/chart_numbers.h"
#include "chart/readout_table.h"

namespace morvane {

namespace {

// A full turn of the chart for each half wavelength of line: enough points that the circle
// looks round, and no more than a long line needs.
constexpr double kPointsPerWavelength = 128.0;
// Lower bound on the steps: a line of 0.1 wavelengths asks for 13 and still gets 64, so its short
// arc stays smooth.
constexpr std::size_t kFewestPathSteps = 64;
// Upper bound, reached at 64 wavelengths (64 × 128 = 8192); on a longer line the points lie
// further apart instead of growing in number.
constexpr std::size_t kMostPathSteps = 8192;

// Zero when z equals z0 and −1 for a short circuit; 100 Ω against 50 Ω gives 50/150 = 1/3. It
// divides by zero at z = −z0, which ChartPlace rules out for a positive z0 by refusing negative
// resistances first.
std::complex<double> Reflection(ComplexImpedance z, double z0) {
    return (z - z0) / (z + z0);
}

// Where an impedance lies on a chart of radius 1, or none outside it (a negative resistance)
// or at no finite place.
std::optional<Place> ChartPlace(ComplexImpedance z, double z0) {
    // Written as a negated >= so that a NaN resistance is refused too, which `z.real() < 0.0`
    // would let through. An infinite impedance also gets no place, even though an open circuit has
    // a limit point on the rim.
    if (!(z.real() >= 0.0) || !std::isfinite(z.real()) || !std::isfinite(z.imag())) {
        return std::nullopt;
    }
    std::complex<double> gamma = Reflection(z, z0);
    // Finite operands can still give no finite quotient, as 0/0 does when both z and z0 are zero.
    if (!std::isfinite(gamma.real()) || !std::isfinite(gamma.imag())) {
        return std::nullopt;
    }
    // A resistance of zero lies on the rim; rounding may put it a hair beyond.
    if (std::abs(gamma) > 1.0) {
        // Dividing by its own magnitude keeps the angle and moves the point just onto the rim.
        gamma /= std::abs(gamma);
    }
    return Place{gamma.real(), gamma.imag()};
}

// Gives the load the colour role it has in the other charts. Parallel leaves the switch and shares
// the final return, so the function returns a value on every path.
Trace TraceOfLoad(MatchedLoad load) {
    switch (load) {
        case MatchedLoad::Z1:
            return Trace::Z1;
        case MatchedLoad::Z2:
            return Trace::Z2;
        case MatchedLoad::Series:
            return Trace::Series;
        case MatchedLoad::Parallel:
            break;
    }
    return Trace::Parallel;
}

// One impedance of each row over the sweep, with gaps where it is none or off the chart.
SmithPath PathOver(const std::vector<LineRow>& rows, bool other, double z0, SmithPath path) {
    // True while the previous row had a place; a row without one closes the run, and the next
    // place opens another.
    bool inRun = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<ComplexImpedance>& z = other ? rows[i].other : rows[i].given;
        const std::optional<Place> at = z ? ChartPlace(*z, z0) : std::nullopt;
        if (!at) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            // The run records the row that starts it, so a point's row is that index plus its
            // position in the run. With places at rows 0, 1 and 3, the runs are two points from 0
            // and one point from 3.
            path.runs.push_back({i, {}});
            inRun = true;
        }
        path.runs.back().points.push_back(*at);
    }
    return path;
}

// Changes the first point alone, "7.1" to "7,1" for a comma, and returns text without a point as
// it came.
std::string WithMark(std::string text, std::string_view mark) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, mark);
    }
    return text;
}

// The same mark goes to both calls, since EngineeringNotation receives the text that FormatResult
// has already written with it. The minus sign is replaced last, on the finished text.
std::string Ohms(double value, std::string_view mark) {
    return WithMinusSign(EngineeringNotation(FormatResult(value, mark), mark, "\u03A9"));
}

// The sign of the reactance goes before the j and its magnitude after, so 36 − j40 does not become
// "+ j−40". A reactance of zero, negative zero included, reads "+ j"; the resistance keeps its own
// sign through Ohms.
std::string ImpedanceWords(ComplexImpedance z, std::string_view mark) {
    return Ohms(z.real(), mark) + (z.imag() < 0.0 ? " \u2212 j" : " + j") +
           Ohms(std::abs(z.imag()), mark);
}

std::string SwrWords(const std::optional<double>& swr, std::string_view mark) {
    return swr ? "ROS " + FixedText(*swr, 3, mark) : std::string("ROS non definito");
}

// The dash stands for a value that is undefined in a computed row; LineTableCell leaves the cell
// empty when the row has no impedance at that end.
std::string Decimals(const std::optional<double>& value, std::string_view mark) {
    return value ? WithMinusSign(FixedText(*value, 3, mark)) : std::string("\u2014");
}

}  // namespace

// Shortens a copy of the line to each fraction of its length and transforms the antenna's
// impedance through it. Each point starts afresh from `antenna`, not from the point before, so
// rounding does not build up along the path.
std::vector<Place> PathAlongLine(const LineSection& line, ComplexImpedance antenna, double f,
                                 double z0) {
    const double wavelengths = line.length / WavelengthOnLine(line.velocityFactor, f);
    const double wanted =
        std::ceil(kPointsPerWavelength * (std::isfinite(wavelengths) ? wavelengths : 0.0));
    // The cap at 1e9 comes before the cast because converting a double too large for size_t is
    // undefined. A length of 2.5 wavelengths gives 320 steps; one that is not finite counted as 0
    // above and gives 64.
    const std::size_t steps = std::clamp(static_cast<std::size_t>(std::min(wanted, 1e9)),
                                         kFewestPathSteps, kMostPathSteps);
    std::vector<Place> places;
    // One more than the steps, for both ends of the line are included.
    places.reserve(steps + 1);
    LineSection part = line;
    for (std::size_t step = 0; step <= steps; ++step) {
        part.length = line.length * static_cast<double>(step) / static_cast<double>(steps);
        // An impedance with no place is passed over, so the result can hold fewer than steps + 1
        // places and an index in it need not be a step.
        if (const std::optional<Place> at = ChartPlace(TowardTransmitter(part, antenna, f), z0)) {
            places.push_back(*at);
        }
    }
    return places;
}

SmithView DescribeLineSmith(const LineViewInput& input) {
    SmithInput grid;
    grid.reference = input.request.z0;
    grid.referenceText = input.referenceText;
    grid.fontSize = input.fontSize;
    grid.markRadius = input.markRadius;
    grid.swrCircles = input.swrCircles;
    SmithView view = DescribeSmithView(grid);
    // Without rows the grid goes back as DescribeSmithView made it, its description included.
    if (input.rows == nullptr || input.rows->empty()) {
        return view;
    }
    const std::vector<LineRow>& rows = *input.rows;
    const double z0 = input.request.z0;
    // Toward the transmitter, the impedance given is the antenna's; otherwise it is the
    // transmitter's. The names of the ends, the antenna's impedance below and the readout all
    // depend on this.
    const bool toTransmitter = input.request.direction == LineDirection::TowardTransmitter;
    const std::string symbol(MatchedLoadSymbol(input.request.load));
    const std::string givenEnd = toTransmitter ? "all'antenna" : "al trasmettitore";
    const std::string otherEnd = toTransmitter ? "al trasmettitore" : "all'antenna";
    view.paths.push_back(
        PathOver(rows, false, z0, {TraceOfLoad(input.request.load), {}, symbol + " " + givenEnd}));
    view.paths.push_back(PathOver(rows, true, z0, {Trace::LineEnd, {}, symbol + " " + otherEnd}));

    std::vector<std::string> values;
    // Tests `other` alone, yet `given` is read below as well: a row that has the far end's
    // impedance must also have the given one.
    if (input.point && *input.point < rows.size() && rows[*input.point].other) {
        const LineRow& row = rows[*input.point];
        // PathAlongLine starts from the antenna whichever end was given, so the far end's
        // impedance is used when the direction is toward the antenna.
        const ComplexImpedance antenna = toTransmitter ? *row.given : *row.other;
        SmithPath along{Trace::AlongLine, {}, "lungo la linea"};
        along.runs.push_back(
            {*input.point, PathAlongLine(input.request.line, antenna, row.frequency, z0)});
        view.paths.push_back(std::move(along));
        const std::pair<std::string, ComplexImpedance> ends[] = {{givenEnd, *row.given},
                                                                 {otherEnd, *row.other}};
        for (const auto& [end, z] : ends) {
            const std::optional<Place> at = ChartPlace(z, z0);
            if (!at) {
                continue;
            }
            const std::string value =
                symbol + " " + end + " = " + ImpedanceWords(z, input.decimalMark);
            // The two end names differ, so comparing them tells which end this is: the given one
            // takes the bare symbol and the load's trace, the other a prime and the trace of its
            // own sweep path.
            SmithMark mark{end == givenEnd ? symbol : symbol + "\u2032",
                           end == givenEnd ? TraceOfLoad(input.request.load) : Trace::LineEnd,
                           *at,
                           false,
                           MakeLabel(end == givenEnd ? symbol : symbol + "\u2032", input.fontSize),
                           value,
                           value + ": " + ReflectionText(z, z0, input.decimalMark),
                           {},
                           {}};
            mark.table.heading =
                mark.name + " a f = " + FrequencyText(row.frequency, input.decimalMark);
            mark.table.columns = {mark.name};
            mark.table.rows = ReflectionRows({ImpedanceWords(z, input.decimalMark)},
                                             {ReflectionOf(z, z0, input.decimalMark)});
            // Made from the table, so the heading, columns and rows must be filled in first.
            mark.tooltip = ReadoutTableText(mark.table);
            // Beside its dot, up and to the right, as far as the chart's square allows.
            mark.label.centre = {std::min(at->x + input.markRadius + mark.label.width / 2,
                                          1.0 - mark.label.width / 2),
                                 std::min(at->y + input.markRadius + mark.label.height / 2,
                                          1.0 - mark.label.height / 2)};
            values.push_back(mark.readout);
            view.marks.push_back(std::move(mark));
        }
    }
    view.description = "Z0 = " + input.referenceText + " \u03A9. " + symbol + " " + givenEnd +
                       " e " + otherEnd + " sulla carta di Smith";
    // Looser than the test for drawing the path: a stopped row has no path, but its message still
    // belongs in the description.
    if (input.point && *input.point < rows.size()) {
        view.description +=
            "; " + LineReadout(rows[*input.point], input.request, input.decimalMark);
    } else {
        view.description += '.';
    }
    return view;
}

std::string LineReadout(const LineRow& row, const LineRequest& request,
                        std::string_view decimalMark) {
    std::string text = "f = ";
    // Without a given impedance the row's frequency is shown as its text, not as a formatted
    // number.
    text += row.given ? FrequencyText(row.frequency, decimalMark) : row.frequencyText + " MHz";
    // Must come before the rest: below, `given` and `other` are dereferenced unchecked, so a row
    // without a message has to hold both.
    if (row.message) {
        return text + ": " + *row.message;
    }
    const bool toTransmitter = request.direction == LineDirection::TowardTransmitter;
    const std::string symbol(MatchedLoadSymbol(request.load));
    text += toTransmitter ? ". All'antenna: " : ". Al trasmettitore: ";
    text += symbol + " = " + ImpedanceWords(*row.given, decimalMark) + ", " +
            SwrWords(row.swr, decimalMark);
    text += toTransmitter ? ". Al trasmettitore: " : ". All'antenna: ";
    text += ImpedanceWords(*row.other, decimalMark) + ", " + SwrWords(row.otherSwr, decimalMark);
    text += ". Perdita della linea " + FixedText(row.matchedLossDb, 3, decimalMark) +
            " dB, con il disadattamento ";
    text += row.totalLossDb ? FixedText(*row.totalLossDb, 3, decimalMark) + " dB."
                            : std::string("non definita.");
    return text;
}

// Columns 1 to 3 belong to the end given and 4 to 6 to the other, so the direction swaps the names
// and not the order. The numbering must match LineTableCell's; 9 and above fall through to the
// message.
std::string LineTableHeader(std::size_t column, LineDirection direction) {
    const bool toTransmitter = direction == LineDirection::TowardTransmitter;
    const std::string here = toTransmitter ? "antenna" : "trasm.";
    const std::string there = toTransmitter ? "trasm." : "antenna";
    switch (column) {
        case 0:
            return "f [MHz]";
        case 1:
            return "R " + here + " [\u03A9]";
        case 2:
            return "X " + here + " [\u03A9]";
        case 3:
            return "ROS " + here;
        case 4:
            return "R " + there + " [\u03A9]";
        case 5:
            return "X " + there + " [\u03A9]";
        case 6:
            return "ROS " + there;
        case 7:
            return "Perdita [dB]";
        case 8:
            return "Perdita totale [dB]";
        default:
            break;
    }
    return "Messaggio";
}

std::string LineTableCell(const LineRow& row, std::size_t column, std::string_view decimalMark) {
    const auto result = [&decimalMark](double value) { return FormatResult(value, decimalMark); };
    switch (column) {
        case 0:
            // WithMark looks for a point, so the mark is put in after EntryText has written the
            // number.
            return row.given ? WithMark(EntryText(row.frequency), decimalMark) : row.frequencyText;
        case 1:
            return row.given ? result(row.given->real()) : std::string();
        case 2:
            return row.given ? result(row.given->imag()) : std::string();
        case 3:
            return row.given ? Decimals(row.swr, decimalMark) : std::string();
        case 4:
            return row.other ? result(row.other->real()) : std::string();
        case 5:
            return row.other ? result(row.other->imag()) : std::string();
        case 6:
            return row.other ? Decimals(row.otherSwr, decimalMark) : std::string();
        case 7:
            // The losses depend on `other`, so a row without the far end's impedance shows an
            // empty cell here and not a number.
            return row.other ? Decimals(row.matchedLossDb, decimalMark) : std::string();
        case 8:
            return row.other ? Decimals(row.totalLossDb, decimalMark) : std::string();
        default:
            break;
    }
    return row.message.value_or(std::string());
}

}  // namespace morvane
