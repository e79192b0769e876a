// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/exported_pictures.h"

#include "chart/chart_numbers.h"
#include "session/chart_session.h"

namespace morvane {

namespace {

// The frequency a design was made at, in the session's decimal mark.
std::string DesignFrequency(const ChartSession& session) {
    return "f = " + FrequencyText(session.Design()->frequency, session.DecimalMark());
}

// The line naming the measured point designed at, without the hint on choosing another,
// which a picture cannot take.
std::optional<std::string> DesignPoint(const ChartSession& session) {
    const std::vector<std::string> lines = session.MatchingPointLines();
    return lines.empty() ? std::nullopt : std::make_optional(lines.front());
}

}  // namespace

std::vector<std::string> SmithSolutionLines(const ChartSession& session) {
    // A solution is chosen only in a design's list.
    const std::optional<std::size_t> chosen = session.ChosenSolution();
    if (!chosen) {
        return {};
    }
    std::vector<std::string> lines = {
        "Percorso di adattamento: " + session.Matching().solutions[*chosen].title +
        ", progettata a " + DesignFrequency(session)};
    if (const std::optional<std::string> point = DesignPoint(session)) {
        lines.push_back(*point);
    }
    return lines;
}

std::vector<std::string> MatchingCaptionLines(const ChartSession& session) {
    // Without a design, or with no solution to show, the view is a note: nothing was designed
    // to be named.
    if (session.Matching().note) {
        return {};
    }
    std::vector<std::string> lines = {"Progetto a " + DesignFrequency(session)};
    if (const std::optional<std::size_t> chosen = session.ChosenSolution()) {
        lines.push_back(session.Matching().solutions[*chosen].title);
    }
    return lines;
}

MatchingPicture MatchingPictureOf(const ChartSession& session) {
    const std::optional<std::string> point = DesignPoint(session);
    return DescribeMatchingPicture(
        session.Matching(), session.ChosenSolution(),
        point ? std::vector<std::string>{*point} : std::vector<std::string>{},
        session.MatchingHint());
}

}  // namespace morvane
