// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines and the picture a saved view adds of the chosen solution: part of the session.
#include "chart/chart_numbers.h"
#include "chart/matching_picture.h"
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

std::vector<std::string> ChartSession::SmithSolutionLines() const {
    const ChartSession& session = *this;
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

std::vector<std::string> ChartSession::MatchingCaptionLines() const {
    const ChartSession& session = *this;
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

MatchingPicture ChartSession::MatchingPictureOf() const {
    const ChartSession& session = *this;
    const std::optional<std::string> point = DesignPoint(session);
    return DescribeMatchingPicture(
        session.Matching(), session.ChosenSolution(),
        point ? std::vector<std::string>{*point} : std::vector<std::string>{},
        session.MatchingHint());
}

}  // namespace morvane
