// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/match_network.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arith/reactance.h"
#include "calc/design_reactance.h"
#include "calc/standard_values.h"
#include "calc/swr_band.h"

namespace morvane {

namespace {

double ValueIn(const MatchElement& element, ValueSet values) {
    switch (values) {
        case ValueSet::Exact:
            return element.value;
        case ValueSet::E12:
            return element.e12;
        case ValueSet::E24:
            break;
    }
    return element.e24;
}

double ReactanceAt(const MatchElement& element, ValueSet values, double f) {
    const double value = ValueIn(element, values);
    return element.component == Element::Coil ? InductiveReactanceInDouble(value, f)
                                              : CapacitiveReactanceInDouble(value, f);
}

double SquaredModulus(ComplexImpedance z) {
    return z.real() * z.real() + z.imag() * z.imag();
}

}  // namespace

MatchNetwork ComponentsOf(const Ladder& ladder, double f) {
    MatchNetwork network;
    network.reserve(ladder.size());
    for (const LadderElement& element : ladder) {
        MatchElement component;
        component.connection = element.connection;
        component.reactance = element.connection == ElementConnection::Series
                                  ? element.immittance
                                  : -1.0 / element.immittance;
        // No element of zero reactance comes here: one that vanishes is left out.
        const bool coil = component.reactance > 0.0;
        component.component = coil ? Element::Coil : Element::Capacitor;
        component.value = coil ? InductanceOfReactance(component.reactance, f)
                               : CapacitanceOfReactance(component.reactance, f);
        component.e12 = NearestStandardValue(component.value, StandardSeries::E12);
        component.e24 = NearestStandardValue(component.value, StandardSeries::E24);
        network.push_back(component);
    }
    return network;
}

ComplexImpedance InputImpedance(std::span<const MatchElement> network, ValueSet values,
                                const LoadModel& load, double f) {
    ComplexImpedance z = LoadImpedanceAt(load, f);
    for (auto element = network.rbegin(); element != network.rend(); ++element) {
        const double reactance = ReactanceAt(*element, values, f);
        if (element->connection == ElementConnection::Series) {
            z += ComplexImpedance(0.0, reactance);
        } else {
            z = Reciprocal(Reciprocal(z) + ComplexImpedance(0.0, -1.0 / reactance));
        }
    }
    return z;
}

double SquaredReflection(std::span<const MatchElement> network, ValueSet values,
                         const LoadModel& load, ComplexImpedance source, double f) {
    const ComplexImpedance z = InputImpedance(network, values, load, f);
    return SquaredModulus(z - std::conj(source)) / SquaredModulus(z + source);
}

double StandingWaveRatio(double squaredReflection) {
    const double reflection = std::sqrt(squaredReflection);
    if (!(reflection < 1.0)) {
        return std::numeric_limits<double>::infinity();
    }
    return (1.0 + reflection) / (1.0 - reflection);
}

SwrBand BandOfSwrTwo(std::span<const MatchElement> network, const LoadModel& load,
                     ComplexImpedance source, double f) {
    return BandWhereSwrIsTwo(
        [&](double frequency) {
            return SquaredReflection(network, ValueSet::Exact, load, source, frequency);
        },
        f, MeasuredRangeOf(load));
}

FilterShape ShapeOf(std::span<const MatchElement> network) {
    const auto lowPassElement = [](const MatchElement& element) {
        return (element.connection == ElementConnection::Series) ==
               (element.component == Element::Coil);
    };
    if (std::all_of(network.begin(), network.end(), lowPassElement)) {
        return FilterShape::LowPass;
    }
    if (std::none_of(network.begin(), network.end(), lowPassElement)) {
        return FilterShape::HighPass;
    }
    return FilterShape::BandPass;
}

}  // namespace morvane
