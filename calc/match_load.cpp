// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/match_load.h"

#include <algorithm>
#include <limits>

#include "calc/entry_boxes.h"

namespace morvane {

namespace {

double ValueOf(const FormState& form, EntryBox box) {
    return ReadBox(form, box).value;
}

ImpedanceParts PartsOf(const FormState& form, Impedance impedance, EntryBox resistance,
                       EntryBox coil, EntryBox capacitor, EntryBox reactance) {
    if (form.entryMode == EntryMode::DirectReactances) {
        return {ValueOf(form, resistance), std::nullopt, ValueOf(form, reactance)};
    }
    if (ElementChosen(form, impedance) == Element::Coil) {
        return {ValueOf(form, resistance), Element::Coil, ValueOf(form, coil)};
    }
    return {ValueOf(form, resistance), Element::Capacitor, ValueOf(form, capacitor)};
}

ComplexImpedance ImpedanceAt(const ImpedanceParts& parts, double f) {
    return {parts.resistance, ReactanceAt(parts, f)};
}

}  // namespace

LoadModel LoadOfCalculatedForm(const FormState& calculated, MatchedLoad load) {
    LoadModel model;
    model.load = load;
    model.z1 =
        PartsOf(calculated, Impedance::Z1, BoxOf("R1"), BoxOf("L1"), BoxOf("C1"), BoxOf("X1"));
    model.z2 =
        PartsOf(calculated, Impedance::Z2, BoxOf("R2"), BoxOf("L2"), BoxOf("C2"), BoxOf("X2"));
    return model;
}

std::optional<ComplexImpedance> MeasuredImpedanceAt(const MeasuredLoad& load, double f) {
    const std::vector<ImpedancePoint>& points = load.points;
    if (points.empty() || !(f >= points.front().frequency) || !(f <= points.back().frequency)) {
        return std::nullopt;
    }
    const auto above = std::lower_bound(
        points.begin(), points.end(), f,
        [](const ImpedancePoint& point, double frequency) { return point.frequency < frequency; });
    if (above->frequency == f) {
        return ComplexImpedance(above->resistance, above->reactance);
    }
    const ImpedancePoint& below = *(above - 1);
    const double share = (f - below.frequency) / (above->frequency - below.frequency);
    return ComplexImpedance(below.resistance + share * (above->resistance - below.resistance),
                            below.reactance + share * (above->reactance - below.reactance));
}

ComplexImpedance LoadImpedanceAt(const LoadModel& model, double f) {
    ComplexImpedance z1 = ImpedanceAt(model.z1, f);
    ComplexImpedance z2 = ImpedanceAt(model.z2, f);
    if (model.measured != nullptr) {
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        const ComplexImpedance measured =
            MeasuredImpedanceAt(*model.measured, f).value_or(ComplexImpedance(kUnknown, kUnknown));
        (model.measured->impedance == Impedance::Z1 ? z1 : z2) = measured;
    }
    switch (model.load) {
        case MatchedLoad::Parallel: {
            const ComplexImpedance product = z1 * z2;
            return product * Reciprocal(z1 + z2);
        }
        case MatchedLoad::Series:
            return z1 + z2;
        case MatchedLoad::Z1:
            return z1;
        case MatchedLoad::Z2:
            break;
    }
    return z2;
}

bool HeldConstant(const LoadModel& model) {
    return !model.z1.element;
}

bool HoldsMeasured(MatchedLoad load, Impedance measured) {
    switch (load) {
        case MatchedLoad::Parallel:
        case MatchedLoad::Series:
            return true;
        case MatchedLoad::Z1:
            return measured == Impedance::Z1;
        case MatchedLoad::Z2:
            break;
    }
    return measured == Impedance::Z2;
}

std::optional<FrequencyRange> MeasuredRangeOf(const LoadModel& model) {
    if (model.measured == nullptr || model.measured->points.empty() ||
        !HoldsMeasured(model.load, model.measured->impedance)) {
        return std::nullopt;
    }
    return FrequencyRange{model.measured->points.front().frequency,
                          model.measured->points.back().frequency};
}

std::string_view MatchedLoadSymbol(MatchedLoad load) {
    switch (load) {
        case MatchedLoad::Parallel:
            return "Zp";
        case MatchedLoad::Series:
            return "Zs";
        case MatchedLoad::Z1:
            return "Z1";
        case MatchedLoad::Z2:
            break;
    }
    return "Z2";
}

}  // namespace morvane
