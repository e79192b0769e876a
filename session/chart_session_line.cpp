// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Linea" in the chart session: the load of the views moved through a feed line.

#include <algorithm>
#include <cstddef>

#include "chart/line_view.h"
#include "session/chart_session.h"

namespace morvane {

namespace {

// The chart built with these two sizes is never drawn: LineDescription takes only its description
// text, for callers that have no drawn chart to pass.
constexpr double kUsualFontSize = 0.05;
constexpr double kUsualMarkRadius = 0.02;

}  // namespace

// A problem returns before anything is stored, so the earlier line and its count stay. The boxes
// and the line read from them are replaced together, because LineSmith and LineReadoutText combine
// the load and direction of one with the other.
std::optional<std::string> ChartSession::ApplyLine(const LineBoxes& boxes) {
    LineBoxesReading reading = ReadLineBoxes(boxes);
    if (reading.problem) {
        return reading.problem;
    }
    line_.applied = boxes;
    line_.line = reading.line;
    // DescribeSwr compares this count with the one its cached view was made at; without the step,
    // Swr() would go on showing the previous line's trace.
    ++revisions_.line;
    return std::nullopt;
}

void ChartSession::PointAtLineSmith(const SmithView& shown, Place place, double distance) {
    SmithView sweeps;
    // Only the first two paths, those of the line's ends, are copied, so neither the path along
    // the line nor a dot can be hit. The minimum keeps the range valid when fewer are drawn, as
    // with the bare grid.
    sweeps.paths.assign(shown.paths.begin(),
                        shown.paths.begin() + static_cast<std::ptrdiff_t>(
                                                  std::min<std::size_t>(shown.paths.size(), 2)));
    const SmithHit hit = SmithHitAt(sweeps, place, distance);
    if (hit.sweepPoint) {
        SetPoint(*hit.sweepPoint);
    }
}

std::optional<std::size_t> ChartSession::LinePoint() const {
    // The test is for presence, not value, so a chosen point 0 still wins over the start point.
    return chosenPoint_ ? chosenPoint_ : StartPoint();
}

std::vector<LineRow> ChartSession::LineRows() const {
    if (!response_) {
        return {};
    }
    return LineRowsOf(*response_, line_, reference_);
}

LineSwrSeries ChartSession::LineSwr() const {
    // Nothing is cached here: each call works the rows out again through LineRows().
    return SwrSeriesOf(LineRows(), line_.applied.direction);
}

std::optional<std::string> ChartSession::LineNote() const {
    // The sweep's own note comes before the missing line's. When neither applies, line_.line is
    // set, which LineReadoutText relies on when it dereferences it.
    if (const std::optional<std::string> note = Note()) {
        return note;
    }
    if (!line_.line) {
        return std::string(kNoLineNote);
    }
    return std::nullopt;
}

SmithView ChartSession::LineSmith(double fontSize, double markRadius) const {
    const std::vector<LineRow> rows = LineRows();
    LineViewInput input;
    // The input holds only a pointer to the local rows, so they have to live until
    // DescribeLineSmith returns.
    input.rows = &rows;
    // Without a line there are no rows, and the grid alone is drawn.
    if (line_.line) {
        input.request = {line_.applied.load, *line_.line, line_.applied.direction, reference_};
    }
    input.referenceText = referenceText_;
    input.point = LinePoint();
    input.fontSize = fontSize;
    input.markRadius = markRadius;
    input.swrCircles = swrCircles_;
    // DecimalMark() has an answer only with a form to take it from; otherwise the input keeps its
    // default mark.
    if (Subject() != nullptr) {
        input.decimalMark = DecimalMark();
    }
    return DescribeLineSmith(input);
}

std::string ChartSession::LineReadoutText() const {
    if (const std::optional<std::string> note = LineNote()) {
        return *note;
    }
    const std::optional<std::size_t> point = LinePoint();
    if (!point) {
        return std::string(kSmithReadoutHint);
    }
    const LineRequest request{line_.applied.load, *line_.line, line_.applied.direction, reference_};
    // Row i belongs to sweep point i, so the point indexes the rows directly; at() throws if it
    // lies beyond them.
    return LineReadout(LineRows().at(*point), request, DecimalMark());
}

std::string ChartSession::LineDescription(const SmithView* shown) const {
    if (const std::optional<std::string> note = LineNote()) {
        return *note;
    }
    // Passing the drawn chart spares working out the rows and the whole chart again just for its
    // text.
    return shown != nullptr ? shown->description
                            : LineSmith(kUsualFontSize, kUsualMarkRadius).description;
}

// Without a line, LineCsvOf and LineTouchstoneOf write nothing.
std::string ChartSession::LineCsv() const {
    if (!response_) {
        return {};
    }
    return LineCsvOf(*response_, line_, reference_);
}

std::string ChartSession::LineTouchstone() const {
    if (!response_) {
        return {};
    }
    return LineTouchstoneOf(*response_, line_, reference_);
}

}  // namespace morvane
