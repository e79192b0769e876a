// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/measured_match.h"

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
    return ReadMeasuredFile(
        fileName, [&load](const ImpedancePoint& point) { load.points.push_back(point); }, &note);
}

}  // namespace morvane::cli
