// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/measured_match.h"

#include "calc/match_in_file.h"
#include "cli/measured_file.h"
#include "cli/quantities.h"

namespace morvane::cli {

std::optional<std::string> MeasuredMatchProblem(const GivenTexts& texts, Impedance measured,
                                                const std::string& fileName) {
    const std::string name = measured == Impedance::Z1 ? "Z1" : "Z2";
    if (TextOf(texts, BoxOf("f")).empty()) {
        return "Con " + name + " da un file, --adatta progetta alla frequenza f in MHz: dalla, " +
               "per esempio f=7.1.";
    }
    GivenTexts withoutFrequency = texts;
    TextOf(withoutFrequency, BoxOf("f")).clear();
    return MeasuredProblem(withoutFrequency, measured, fileName);
}

std::optional<std::string> ReadMeasuredLoadFile(const std::string& fileName, Impedance impedance,
                                                MeasuredLoad& load, std::string& note) {
    load.impedance = impedance;
    load.fileName = fileName;
    load.points.clear();
    std::optional<std::string> problem = ReadMeasuredFile(
        fileName, [&load](const ImpedancePoint& point) { load.points.push_back(point); }, &note);
    load.note = note;
    return problem;
}

DesignQuantities WithoutTheUnusedImpedance(const GivenTexts& given, const ElementChoice& elements,
                                           MatchedLoad load) {
    DesignQuantities quantities{WithTheOtherImpedanceUnused(given, load), elements};
    const bool z1Unused = load == MatchedLoad::Z2 && TextOf(given, BoxOf("R1")).empty() &&
                          TextOf(given, BoxOf("L1")).empty() &&
                          TextOf(given, BoxOf("C1")).empty() && TextOf(given, BoxOf("X1")).empty();
    const bool z2Unused = load == MatchedLoad::Z1 && TextOf(given, BoxOf("R2")).empty() &&
                          TextOf(given, BoxOf("L2")).empty() &&
                          TextOf(given, BoxOf("C2")).empty() && TextOf(given, BoxOf("X2")).empty();
    if (z1Unused) {
        quantities.elements.z1 = elements.z2;
    }
    if (z2Unused) {
        quantities.elements.z2 = elements.z1;
    }
    return quantities;
}

}  // namespace morvane::cli
