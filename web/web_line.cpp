// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_line.h"

#include <emscripten/bind.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/line_view.h"
#include "session/chart_texts.h"
#include "session/line_part.h"
#include "web/js_values.h"

namespace morvane {

using emscripten::val;

// Carries the script's line events to a ChartSession shared with the chart and returns the results
// as plain JavaScript values or text. Applying the boxes updates the session, and the chart, rows,
// header and SWR series are then read back from it on request. The one state kept here is the last
// Smith view described, which later pointer events and the spoken description refer to. The script
// therefore has to ask for the view before pointing at it.
std::string WebLine::Apply(int load, const std::string& cable, const std::string& zc,
                           const std::string& vf, const std::string& loss,
                           const std::string& lossFrequency, const std::string& length,
                           int direction) {
    LineBoxes boxes;
    boxes.load = static_cast<MatchedLoad>(load);
    boxes.cable = cable;
    boxes.characteristicImpedance = zc;
    boxes.velocityFactor = vf;
    boxes.loss = loss;
    boxes.lossFrequency = lossFrequency;
    boxes.length = length;
    boxes.direction =
        direction == 1 ? LineDirection::TowardAntenna : LineDirection::TowardTransmitter;
    return session_->ApplyLine(boxes).value_or(std::string());
}

// Mirrors the numbering that Apply takes, so the script can put these values straight back into
// its boxes.
val WebLine::Applied() const {
    const LineBoxes& boxes = session_->Line().applied;
    val applied = val::object();
    applied.set("load", static_cast<int>(boxes.load));
    applied.set("cable", boxes.cable);
    applied.set("zc", boxes.characteristicImpedance);
    applied.set("vf", boxes.velocityFactor);
    applied.set("loss", boxes.loss);
    applied.set("lossFrequency", boxes.lossFrequency);
    applied.set("length", boxes.length);
    applied.set("direction", boxes.direction == LineDirection::TowardAntenna ? 1 : 0);
    return applied;
}

val WebLine::SmithViewValue(double scale, double fontPixels, double markPixels) {
    // Dividing by the half side turns pixels into chart units: with a scale of 200, a 12 pixel
    // font becomes 0.06. The view is kept because PointAt must test against the same layout the
    // page has drawn.
    smith_ = session_->LineSmith(fontPixels / scale, markPixels / scale);
    return val(*smith_);
}

void WebLine::PointAt(double x, double y, double distance) {
    // Until a view has been described there is nothing to hit, so the event is dropped.
    if (smith_) {
        session_->PointAtLineSmith(*smith_, Place{x, y}, distance);
    }
}

std::string WebLine::Description() const {
    return session_->LineDescription(smith_ ? &*smith_ : nullptr);
}

val WebLine::TableHeader() const {
    std::vector<std::string> header;
    for (std::size_t column = 0; column < kLineTableColumns; ++column) {
        // The header depends on the applied direction, so it has to be read again after an Apply
        // that changes it.
        header.push_back(LineTableHeader(column, session_->Line().applied.direction));
    }
    return ArrayOf(header);
}

std::string WebLine::TableText() const {
    std::string text;
    // While a note stands in place of the rows, the table is an empty text.
    if (session_->LineNote()) {
        return text;
    }
    const std::string mark = session_->DecimalMark();
    for (const LineRow& row : session_->LineRows()) {
        // Separators go between rows and never after the last: two rows of two cells give a,
        // U+001F, b, U+001E, c, U+001F, d.
        if (!text.empty()) {
            text += '\x1e';
        }
        for (std::size_t column = 0; column < kLineTableColumns; ++column) {
            if (column > 0) {
                text += '\x1f';
            }
            text += LineTableCell(row, column, mark);
        }
    }
    return text;
}

bool WebLine::TableColumnIsNumber(int column) const {
    // Every column but the last holds numbers. The sign is tested before the cast because -1 would
    // become the largest size_t, wrap to 0 when 1 is added, and pass as a number.
    return column >= 0 && static_cast<std::size_t>(column) + 1 < kLineTableColumns;
}

val WebLine::Swr() const {
    const LineSwrSeries series = session_->LineSwr();
    // A missing SWR becomes NaN instead of being skipped, so that index i means the same point in
    // all three arrays.
    const auto numbers = [](const std::vector<std::optional<double>>& values) {
        std::vector<double> out;
        out.reserve(values.size());
        for (const std::optional<double>& value : values) {
            out.push_back(value.value_or(std::numeric_limits<double>::quiet_NaN()));
        }
        return NumberArray(out);
    };
    val swr = val::object();
    swr.set("frequency", NumberArray(series.frequency));
    swr.set("antenna", numbers(series.antenna));
    swr.set("transmitter", numbers(series.transmitter));
    return swr;
}

val WebLine::Texts() {
    val texts = val::object();
    val cables = val::array();
    for (const std::string& cable : LineCableChoices()) {
        cables.call<void>("push", cable);
    }
    val directions = val::array();
    for (std::string_view direction : kLineDirectionCaptions) {
        // The captions are string views, copied into std::string because that is the text type
        // embind converts to a JavaScript string.
        directions.call<void>("push", std::string(direction));
    }
    texts.set("cables", cables);
    texts.set("otherCable", std::string(kOtherCable));
    texts.set("directions", directions);
    texts.set("dataName", std::string(kLineDataName));
    texts.set("touchstoneName", std::string(kLineTouchstoneName));
    return texts;
}

}  // namespace morvane

EMSCRIPTEN_BINDINGS(morvane_line) {
    // No constructor is bound, so the script cannot create a WebLine itself; it gets the one that
    // WebChart holds as a member and hands out by pointer, which lives only as long as that
    // WebChart.
    emscripten::class_<morvane::WebLine>("WebLine")
        .function("apply", &morvane::WebLine::Apply)
        .function("applied", &morvane::WebLine::Applied)
        .function("hasLine", &morvane::WebLine::HasLine)
        .function("note", &morvane::WebLine::Note)
        .function("smithView", &morvane::WebLine::SmithViewValue)
        .function("pointAt", &morvane::WebLine::PointAt)
        .function("readout", &morvane::WebLine::Readout)
        .function("description", &morvane::WebLine::Description)
        .function("tableHeader", &morvane::WebLine::TableHeader)
        .function("tableText", &morvane::WebLine::TableText)
        .function("tableColumnIsNumber", &morvane::WebLine::TableColumnIsNumber)
        .function("csv", &morvane::WebLine::Csv)
        .function("touchstone", &morvane::WebLine::Touchstone)
        .function("swr", &morvane::WebLine::Swr)
        .class_function("texts", &morvane::WebLine::Texts);
}
