// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/matched_sweep.h"

#include <cmath>

#include "calc/network_parameters.h"
#include "calc/touchstone_writer.h"

namespace morvane {

// Evaluates a load behind a matching network over a list of frequencies, as squared reflections or
// as the text of a Touchstone file. Both walks use the design's load model, but against different
// references: SolutionReflections takes the design's complex source, SolutionTouchstone the real
// z0 it is given.
double SquaredReflectionAgainst(ComplexImpedance z, double z0) {
    const ComplexImpedance gamma = (z - z0) / (z + z0);
    return gamma.real() * gamma.real() + gamma.imag() * gamma.imag();
}

// The argument is squared already, hence 10 and not 20: 0.01 gives 20 dB.
double ReturnLoss(double squaredReflection) {
    return -10.0 * std::log10(squaredReflection);
}

std::vector<double> SolutionReflections(const MatchDesign& design, const MatchSolution& solution,
                                        ValueSet values, const std::vector<double>& frequencies) {
    std::vector<double> reflections;
    reflections.reserve(frequencies.size());
    for (const double f : frequencies) {
        // Values that are not numbers are kept, so that each result has the index of its
        // frequency.
        reflections.push_back(
            SquaredReflection(solution.elements, values, design.model, design.source, f));
    }
    return reflections;
}

std::string SolutionTouchstone(const MatchDesign& design, const MatchSolution& solution,
                               ValueSet values, const std::vector<double>& frequencies, double z0,
                               std::string_view description) {
    std::string out = TouchstoneHead(description, z0);
    for (const double f : frequencies) {
        const ComplexImpedance z = InputImpedance(solution.elements, values, design.model, f);
        const Complex s11 = ReflectionOfImpedance({z.real(), z.imag()}, z0);
        // A point without a finite S11 is left out, so the text can hold fewer points than
        // `frequencies`.
        if (std::isfinite(s11.re) && std::isfinite(s11.im)) {
            AppendTouchstonePoint(out, f, s11);
        }
    }
    return out;
}

}  // namespace morvane
