// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_chart.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/measured_response.h"
#include "calc/touchstone_reader.h"
#include "chart/schematic_shapes.h"
#include "chart/sweep_table_text.h"
#include "session/chart_controls.h"
#include "session/chart_texts.h"
#include "web/chart_schema.h"
#include "web/js_values.h"

namespace morvane {

using emscripten::val;

std::string WebChart::Note() const {
    return session_.Note().value_or(std::string());
}

std::string WebChart::OpenMeasured(int impedance, const std::string& fileName,
                                   const std::string& bytes, bool readable) {
    MeasuredLoadReading reading;
    if (!readable) {
        reading.problem = UnreadableFileMessage(fileName);
    } else {
        std::size_t offset = 0;
        reading = ReadMeasuredLoad(
            impedance == 1 ? Impedance::Z2 : Impedance::Z1, fileName,
            [&bytes, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
                const std::size_t n = bytes.copy(buffer, capacity, offset);
                offset += n;
                return n;
            });
    }
    return session_.OpenMeasured(std::move(reading), form_).value_or(std::string());
}

std::string WebChart::Touchstone(int connection) const {
    return session_.Touchstone(connection == 1 ? Connection::Series : Connection::Parallel);
}

std::string WebChart::ApplyRange(const std::string& from, const std::string& to, bool logarithmic) {
    return session_.ApplyRange(from, to, logarithmic).value_or(std::string());
}

std::string WebChart::ApplyReference(const std::string& text) {
    return session_.ApplyReference(text).value_or(std::string());
}

val WebChart::FrequencyViewValue() const {
    const FrequencyView* frequency = session_.Frequency();
    if (frequency == nullptr) {
        return val::null();
    }
    return val(*frequency);
}

std::string WebChart::SolutionTouchstone(int values) const {
    return session_.SolutionTouchstone(values == 1 ? ValueSet::E24 : ValueSet::Exact);
}

val WebChart::SwrViewValue() const {
    const SwrView* swr = session_.Swr();
    if (swr == nullptr) {
        return val::null();
    }
    return val(*swr);
}

val WebChart::SmithViewValue(double scale, double fontPixels, double markPixels) {
    smith_ = session_.Smith(fontPixels / scale, markPixels / scale);
    SmithView shown = *smith_;
    shown.description = session_.SmithDescription(&*smith_);
    return val(shown);
}

void WebChart::PointAtSmith(double x, double y, double distance) {
    if (smith_) {
        session_.PointAtSmith(*smith_, Place{x, y}, distance);
    }
}

bool WebChart::StepPoint(const std::string& key) {
    static constexpr std::pair<std::string_view, PointStep> kKeys[] = {
        {"ArrowRight", PointStep::Next}, {"ArrowLeft", PointStep::Previous},
        {"PageUp", PointStep::PageUp},   {"PageDown", PointStep::PageDown},
        {"Home", PointStep::First},      {"End", PointStep::Last},
    };
    for (const auto& [name, step] : kKeys) {
        if (key == name) {
            session_.StepPoint(step);
            return true;
        }
    }
    return false;
}

int WebChart::ChosenPoint() const {
    const std::optional<std::size_t> chosen = session_.ChosenPoint();
    return chosen ? static_cast<int>(*chosen) : -1;
}

std::string WebChart::SmithDescription() const {
    return session_.SmithDescription(smith_ ? &*smith_ : nullptr);
}

int WebChart::Points() const {
    return session_.Response() != nullptr ? static_cast<int>(session_.Response()->points.size())
                                          : 0;
}

val WebChart::TableHeader() const {
    std::vector<std::string> header;
    for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
        header.push_back(SweepTableHeader(column));
    }
    if (session_.Response() != nullptr) {
        for (const ExtraColumn& column : session_.ExtraColumns()) {
            header.push_back(column.header);
        }
    }
    return ArrayOf(header);
}

std::string WebChart::TableText() const {
    std::string text;
    if (session_.Response() != nullptr) {
        const std::string mark = session_.DecimalMark();
        const std::vector<ExtraColumn>& extra = session_.ExtraColumns();
        const std::vector<CalculationOutcome>& points = session_.Response()->points;
        for (std::size_t row = 0; row < points.size(); ++row) {
            if (row > 0) {
                text += '\x1e';
            }
            for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
                if (column > 0) {
                    text += '\x1f';
                }
                text += SweepTableCell(points[row], column, mark);
            }
            for (const ExtraColumn& column : extra) {
                text += '\x1f';
                if (row < column.cells.size()) {
                    text += column.cells[row];
                }
            }
        }
    }
    return text;
}

bool WebChart::TableColumnIsNumber(int column) const {
    return column >= 0 && SweepTableColumnIsNumber(static_cast<std::size_t>(column));
}

val WebChart::Caption(const std::string& view) const {
    ChartTab tab = ChartTab::Matching;
    if (view == "frequency") {
        tab = ChartTab::Frequency;
    } else if (view == "smith") {
        tab = ChartTab::Smith;
    } else if (view == "table") {
        tab = ChartTab::Table;
    } else if (view == "line") {
        tab = ChartTab::Line;
    } else if (view == "swr") {
        tab = ChartTab::Swr;
    }
    return ArrayOf(session_.Caption(tab));
}

std::string WebChart::ApplyMatching(int load, const std::string& z0, const std::string& x0, bool l,
                                    bool pi, bool t, const std::string& q, const std::string& f,
                                    bool stub, const std::string& zc, const std::string& vf) {
    return session_
        .ApplyMatching({static_cast<MatchedLoad>(load), z0, x0, l, pi, t, q, f, stub, zc, vf})
        .value_or(std::string());
}

val WebChart::MatchingViewValue() const {
    MatchingShown shown{session_.Matching(), std::nullopt};
    const std::vector<std::string> point = session_.MatchingPointLines();
    if (!point.empty()) {
        std::string joined;
        for (const std::string& line : point) {
            joined += (joined.empty() ? "" : "\n") + line;
        }
        shown.point = joined;
    }
    return val(shown);
}

void WebChart::ChooseSolution(int index) {
    session_.ChooseSolution(index < 0 ? std::nullopt
                                      : std::make_optional(static_cast<std::size_t>(index)));
}

val WebChart::Controls() {
    val controls = val::object();
    for (const ChartControl& control : kChartControls) {
        std::string caption(control.caption);
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        val item = val::object();
        item.set("caption", caption);
        item.set("spoken", std::string(control.spoken));
        item.set("unit", std::string(control.unit));
        item.set("initial", std::string(control.initial));
        item.set("checked", control.checked);
        controls.set(std::string(control.id), item);
    }
    return controls;
}

val WebChart::Texts() {
    val texts = val::object();
    val tabs = val::array();
    for (std::string_view caption : kChartTabCaptions) {
        tabs.call<void>("push", std::string(caption));
    }
    val loads = val::array();
    for (std::string_view caption : kMatchedLoadCaptions) {
        loads.call<void>("push", std::string(caption));
    }
    texts.set("tabs", tabs);
    texts.set("loads", loads);
    texts.set("networks", std::string(kNetworksCaption));
    texts.set("solutionCopied", std::string(kSolutionCopiedNotice));
    texts.set("dataName", std::string(kSaveDataName));
    texts.set("touchstoneName", std::string(kSaveTouchstoneName));
    texts.set("elementLength", kSchematicElementLength);
    texts.set("lineLength", kSchematicLineLength);
    texts.set("readoutLines", static_cast<int>(kReadoutLines));
    texts.set("frequencyReadoutLines", static_cast<int>(kFrequencyReadoutLines));
    val choiceLists = val::array();
    for (const ChoiceList& list : kPageChoiceLists) {
        val items = val::array();
        for (std::string_view item : list.items) {
            items.call<void>("push", std::string(item));
        }
        val each = val::object();
        each.set("id", std::string(list.id));
        each.set("spoken", std::string(list.spoken));
        each.set("items", items);
        choiceLists.call<void>("push", each);
    }
    texts.set("choiceLists", choiceLists);
    val solutionTouchstone = val::array();
    for (std::string_view item : kPageSolutionTouchstoneItems) {
        solutionTouchstone.call<void>("push", std::string(item));
    }
    texts.set("solutionTouchstone", solutionTouchstone);
    return texts;
}

val WebChart::CoilLoops() {
    return ArrayOf(morvane::CoilLoops(kSchematicElementLength));
}

CapacitorPlates WebChart::CapacitorShape() {
    return morvane::CapacitorShape(kSchematicElementLength);
}

val WebChart::LineSections() {
    val sections = val::object();
    sections.set("through",
                 ArrayOf(LineSectionSegments(kSchematicLineLength, LineSectionEnd::Through)));
    sections.set("open",
                 ArrayOf(LineSectionSegments(kSchematicElementLength, LineSectionEnd::Open)));
    sections.set("short",
                 ArrayOf(LineSectionSegments(kSchematicElementLength, LineSectionEnd::Short)));
    return sections;
}

int WebChart::ChosenSolution() const {
    const std::optional<std::size_t> chosen = session_.ChosenSolution();
    return chosen ? static_cast<int>(*chosen) : -1;
}

}  // namespace morvane
