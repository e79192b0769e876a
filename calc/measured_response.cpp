// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/measured_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "arith/entry.h"
#include "arith/number_text.h"
#include "arith/reactance_sign.h"
#include "calc/component_impedances.h"
#include "calc/measured_impedance.h"
#include "calc/touchstone_writer.h"

namespace morvane {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

std::array<EntryBox, 4> OwnBoxes(Impedance impedance) {
    return impedance == Impedance::Z1
               ? std::array{BoxOf("R1"), BoxOf("L1"), BoxOf("C1"), BoxOf("X1")}
               : std::array{BoxOf("R2"), BoxOf("L2"), BoxOf("C2"), BoxOf("X2")};
}

// The impedance beside the measured one, as the given quantities make it: its components,
// or its typed resistance and reactance.
std::optional<ImpedanceParts> ReadOther(const GivenTexts& given, Impedance measured) {
    const bool z1 = measured == Impedance::Z1;
    const EntryBox reactance = z1 ? BoxOf("X2") : BoxOf("X1");
    const EntryBox resistance = z1 ? BoxOf("R2") : BoxOf("R1");
    if (!TextOf(given, reactance).empty()) {
        const std::string& r = TextOf(given, resistance);
        const std::string& x = TextOf(given, reactance);
        if (CheckEntry(r) != EntryVerdict::Accepted || CheckEntry(x) != EntryVerdict::Accepted) {
            return std::nullopt;
        }
        return ImpedanceParts{ReadNumber(r), std::nullopt, ReadNumber(x)};
    }
    // Read beside a coil standing in for the measured impedance, which the reading needs.
    GivenTexts filled = given;
    // Written a character at a time: GCC 12 at -O3 takes a literal assigned here for an
    // overlapping copy.
    std::string& ownResistance = TextOf(filled, z1 ? BoxOf("R1") : BoxOf("R2"));
    ownResistance.clear();
    ownResistance.push_back('0');
    std::string& coil = TextOf(filled, z1 ? BoxOf("L1") : BoxOf("L2"));
    coil.clear();
    coil.push_back('1');
    const std::optional<ComponentImpedances> z = ReadComponentImpedances(filled);
    if (!z) {
        return std::nullopt;
    }
    return z1 ? z->z2 : z->z1;
}

// The connection's reactance in double at a point, with its sign as the resonances of a
// component sweep judge it (none within the rounding of its terms); nothing where a part is
// infinite.
struct SignedReactance {
    int sign;
    double reactance;
};
std::optional<SignedReactance> ReactanceOf(Complex z1, Complex z2, Connection connection) {
    if (!std::isfinite(z1.re) || !std::isfinite(z1.im) || !std::isfinite(z2.re) ||
        !std::isfinite(z2.im)) {
        return std::nullopt;
    }
    if (connection == Connection::Series) {
        return SignedReactance{SeriesReactanceSign(z1.im, z2.im), z1.im + z2.im};
    }
    const Complex product{z1.re * z2.re - z1.im * z2.im, z1.re * z2.im + z1.im * z2.re};
    const Complex parallel = Divide(product, {z1.re + z2.re, z1.im + z2.im});
    if (!std::isfinite(parallel.im)) {
        return std::nullopt;
    }
    return SignedReactance{ParallelReactanceSign(z1.re, z1.im, z2.re, z2.im), parallel.im};
}

void FindFor(Connection connection, const FrequencyResponse& response, const ImpedanceParts& other,
             ResonanceReport& report) {
    struct Point {
        double frequency;
        double reactance;
        int sign;
    };
    const MeasuredLoad& load = *response.measured;
    std::optional<Point> last;  // the last point with a reactance
    bool anyPoint = false;
    for (std::size_t i = 0; i < load.points.size(); ++i) {
        if (response.points.at(i).message) {
            continue;
        }
        const ImpedancePoint& point = load.points[i];
        const Complex measured{point.resistance, point.reactance};
        const Complex beside{other.resistance, ReactanceAt(other, point.frequency)};
        const std::optional<SignedReactance> x = load.impedance == Impedance::Z1
                                                     ? ReactanceOf(measured, beside, connection)
                                                     : ReactanceOf(beside, measured, connection);
        if (!x) {
            continue;
        }
        anyPoint = true;
        if (x->sign == 0) {
            continue;
        }
        if (last && last->sign != x->sign) {
            // Where the straight line between the two reactances crosses zero, kept between
            // the two points.
            const double share =
                std::clamp(last->reactance / (last->reactance - x->reactance), 0.0, 1.0);
            report.resonances.push_back(
                {connection, last->frequency + share * (point.frequency - last->frequency)});
        }
        last = Point{point.frequency, x->reactance, x->sign};
    }
    if (anyPoint && !last) {
        report.resistive.push_back(connection);
    }
}

}  // namespace

MeasuredLoadReading ReadMeasuredLoad(
    Impedance impedance, const std::string& fileName,
    const std::function<std::optional<std::size_t>(char* buffer, std::size_t capacity)>& read) {
    MeasuredLoadReading reading;
    reading.load.impedance = impedance;
    reading.load.fileName = fileName;
    TouchstoneReader reader(fileName, [&reading](const ImpedancePoint& point) {
        reading.load.points.push_back(point);
    });
    std::vector<char> buffer(kChunkBytes);
    while (true) {
        const std::optional<std::size_t> n = read(buffer.data(), buffer.size());
        if (!n) {
            reading.problem = UnreadableFileMessage(fileName);
            return reading;
        }
        if (*n == 0) {
            break;
        }
        if (!reader.Feed({buffer.data(), *n})) {
            reading.problem = reader.Problem();
            return reading;
        }
    }
    if (!reader.Finish()) {
        reading.problem = reader.Problem();
    }
    reading.load.note = reader.Note();
    return reading;
}

GivenTexts QuantitiesBeside(const FormState& calculated, Impedance measured) {
    GivenTexts given = QuantitiesReadBy(calculated);
    TextOf(given, BoxOf("f")).clear();
    for (EntryBox box : OwnBoxes(measured)) {
        TextOf(given, box).clear();
    }
    return given;
}

ResonanceReport ResonancesOfPoints(const FrequencyResponse& response) {
    ResonanceReport report;
    if (!response.measured) {
        return report;
    }
    const std::optional<ImpedanceParts> other =
        ReadOther(response.given, response.measured->impedance);
    if (!other) {
        return report;
    }
    FindFor(Connection::Parallel, response, *other, report);
    FindFor(Connection::Series, response, *other, report);
    std::stable_sort(report.resonances.begin(), report.resonances.end(),
                     [](const Resonance& a, const Resonance& b) {
                         return std::pair(a.frequency, a.connection == Connection::Parallel) <
                                std::pair(b.frequency, b.connection == Connection::Parallel);
                     });
    return report;
}

FrequencyResponse SweepMeasured(const FormState& calculated,
                                std::shared_ptr<const MeasuredLoad> load) {
    FrequencyResponse response;
    response.given = QuantitiesBeside(calculated, load->impedance);
    const std::vector<ImpedancePoint>& points = load->points;
    if (!points.empty()) {
        const double first = points.front().frequency;
        response.sweep = Sweep{first, points.back().frequency, points.size(), first > 0.0};
    }
    response.points.reserve(points.size());
    for (const ImpedancePoint& point : points) {
        response.points.push_back(RunMeasuredPoint(response.given, load->impedance, point,
                                                   calculated.decimalMark, {}, load->fileName));
    }
    response.measured = std::move(load);
    response.resonances = ResonancesOfPoints(response);
    return response;
}

std::string ResponseTouchstone(const FrequencyResponse& response, Connection connection,
                               double z0) {
    // The quantities as morvane-calc is given them: the file or the range first, then the rest
    // by column.
    std::vector<std::string> arguments;
    if (response.measured) {
        arguments.push_back((response.measured->impedance == Impedance::Z1 ? "Z1=" : "Z2=") +
                            response.measured->fileName);
    } else {
        std::string range = "f=";
        range += EntryText(response.sweep.start);
        range += ':';
        range += EntryText(response.sweep.end);
        range += ':';
        range += WholeNumberText(response.sweep.points);
        if (response.sweep.logarithmic) {
            range += ":log";
        }
        arguments.push_back(std::move(range));
    }
    for (EntryBox box : kBoxesByColumn) {
        const std::string& text = TextOf(response.given, box);
        if (!text.empty() && box != BoxOf("f")) {
            arguments.push_back(std::string(RuleOf(box).quantity) + "=" + text);
        }
    }
    std::string out = TouchstoneHead(TouchstoneDescription(connection, z0, arguments), z0);
    for (const CalculationOutcome& point : response.points) {
        if (point.message || !point.values) {
            continue;
        }
        if (const std::optional<Complex> s11 = ReflectionOf(*point.values, connection, z0)) {
            // The frequency as Calcola read it: the box holds it as the file wrote it, or in
            // its shortest exact text.
            AppendTouchstonePoint(out, point.form.Text5, *s11);
        }
    }
    return out;
}

}  // namespace morvane
