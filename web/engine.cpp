// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator for the web page: one FormState, driven by the same operations as the
// window's, read back whole after every click. No number is computed here.
#include <emscripten/bind.h>

#include <string>

#include "calc/entry_boxes.h"
#include "calc/form_controls.h"
#include "calc/result_readings.h"
#include "calc/results.h"
#include "calc/selection.h"
#include "web/web_chart.h"

namespace morvane {

namespace {

std::string* TextOf(FormState& state, const std::string& control) {
    for (const EntryBoxRule& rule : kEntryBoxes) {
        if (rule.control == control) {
            return &(state.*rule.text);
        }
    }
    for (const ResultRule& rule : kResults) {
        if (rule.control == control) {
            return &(state.*rule.text);
        }
    }
    return nullptr;
}

}  // namespace

class WebForm {
  public:
    explicit WebForm(const std::string& decimalMark) {
        state_.decimalMark = decimalMark;
        chart_.ReadFormFrom(&state_);
        // Nothing of the chart shows before its window first opens.
        chart_.ShowViews(false);
    }
    WebForm(const WebForm&) = delete;
    WebForm& operator=(const WebForm&) = delete;

    // What the user typed in a box; nothing else changes.
    void Type(const std::string& control, const std::string& text) {
        for (const EntryBoxRule& rule : kEntryBoxes) {
            if (rule.control == control) {
                state_.*rule.text = text;
            }
        }
    }

    // A click; returns the message it showed, or an empty text.
    // The chart follows every Calcola that succeeds, as the window's does.
    std::string Click(const std::string& control) {
        std::string message;
        const ClickOutcome outcome = ClickControl(
            state_, control, [&message](const std::string& text) { message = text; },
            [this] { ended_ = true; });
        calculated_ = outcome.effect == ClickEffect::Calculated;
        if (calculated_) {
            chart_.Follow(state_, *outcome.result);
        }
        return message;
    }

    WebChart* Chart() { return &chart_; }

    std::string Text(const std::string& control) {
        const std::string* text = TextOf(state_, control);
        return text == nullptr ? std::string() : *text;
    }

    std::string Reading(const std::string& control) const {
        for (const ResultRule& rule : kResults) {
            if (rule.control == control) {
                return ReadingOf(state_, rule);
            }
        }
        return {};
    }

    bool Shown(const std::string& control) const { return IsControlShown(state_, control); }

    bool Checked(const std::string& control) const {
        for (const CheckBoxBinding& binding : kCheckBoxBindings) {
            if (binding.control == control) {
                return state_.*binding.checked;
            }
        }
        for (const OptionBinding& binding : kOptionBindings) {
            if (binding.control == control) {
                return state_.entryMode == binding.mode;
            }
        }
        return false;
    }

    std::string AllResults() const { return AllResultsTable(state_); }
    bool Ended() const { return ended_; }
    // The last click was a Calcola that succeeded, which the chart follows.
    bool Calculated() const { return calculated_; }

  private:
    FormState state_;
    WebChart chart_;
    bool ended_ = false;
    bool calculated_ = false;
};

}  // namespace morvane

EMSCRIPTEN_BINDINGS(morvane) {
    // The descriptions that cross to the script as objects: their fields named once, here.
    emscripten::value_object<morvane::RangeBoxes>("RangeBoxes")
        .field("from", &morvane::RangeBoxes::from)
        .field("to", &morvane::RangeBoxes::to)
        .field("logarithmic", &morvane::RangeBoxes::logarithmic)
        .field("editable", &morvane::RangeBoxes::editable);
    emscripten::value_object<morvane::ChartRevisions>("ChartRevisions")
        .field("sweep", &morvane::ChartRevisions::sweep)
        .field("point", &morvane::ChartRevisions::point)
        .field("smith", &morvane::ChartRevisions::smith)
        .field("design", &morvane::ChartRevisions::design)
        .field("solution", &morvane::ChartRevisions::solution)
        .field("line", &morvane::ChartRevisions::line);
    emscripten::class_<morvane::WebChart>("WebChart")
        .function("note", &morvane::WebChart::Note)
        .function("showViews", &morvane::WebChart::ShowViews)
        .function("range", &morvane::WebChart::Range)
        .function("revisions", &morvane::WebChart::Revisions)
        .function("applyRange", &morvane::WebChart::ApplyRange)
        .function("applyReference", &morvane::WebChart::ApplyReference)
        .function("openMeasured", &morvane::WebChart::OpenMeasured)
        .function("removeMeasured", &morvane::WebChart::RemoveMeasured)
        .function("measured", &morvane::WebChart::Measured)
        .function("touchstone", &morvane::WebChart::Touchstone)
        .function("frequencyView", &morvane::WebChart::FrequencyViewValue)
        .function("swrView", &morvane::WebChart::SwrViewValue)
        .function("swrReadout", &morvane::WebChart::SwrReadoutText)
        .function("swrReadoutTable", &morvane::WebChart::SwrReadoutTable)
        .function("swrDescription", &morvane::WebChart::SwrPlotsDescription)
        .function("solutionTouchstone", &morvane::WebChart::SolutionTouchstone)
        .function("smithView", &morvane::WebChart::SmithViewValue)
        .function("pointAtPlot", &morvane::WebChart::PointAtPlot)
        .function("pointAtSmith", &morvane::WebChart::PointAtSmith)
        .function("stepPoint", &morvane::WebChart::StepPoint)
        .function("chosenPoint", &morvane::WebChart::ChosenPoint)
        .function("frequencyReadout", &morvane::WebChart::FrequencyReadoutText)
        .function("plotsDescription", &morvane::WebChart::PlotsDescription)
        .function("smithReadout", &morvane::WebChart::SmithReadoutText)
        .function("frequencyReadoutTable", &morvane::WebChart::FrequencyReadoutTable)
        .function("smithReadoutTable", &morvane::WebChart::SmithReadoutTable)
        .function("useTouchTexts", &morvane::WebChart::UseTouchTexts)
        .function("smithDescription", &morvane::WebChart::SmithDescription)
        .function("points", &morvane::WebChart::Points)
        .function("tableHeader", &morvane::WebChart::TableHeader)
        .function("tableText", &morvane::WebChart::TableText)
        .function("tableColumnIsNumber", &morvane::WebChart::TableColumnIsNumber)
        .function("csv", &morvane::WebChart::Csv)
        .function("caption", &morvane::WebChart::Caption)
        .function("applyMatching", &morvane::WebChart::ApplyMatching)
        .function("editMatching", &morvane::WebChart::EditMatching)
        .function("appliedLoad", &morvane::WebChart::AppliedLoad)
        .function("solutionCopy", &morvane::WebChart::SolutionCopy)
        .function("designFrequency", &morvane::WebChart::DesignFrequency)
        .function("matchingView", &morvane::WebChart::MatchingViewValue)
        .function("matchingHint", &morvane::WebChart::MatchingHint)
        .function("chooseSolution", &morvane::WebChart::ChooseSolution)
        .function("chosenSolution", &morvane::WebChart::ChosenSolution)
        .function("showAdmittanceGrid", &morvane::WebChart::ShowAdmittanceGrid)
        .function("showSwrCircles", &morvane::WebChart::ShowSwrCircles)
        .class_function("controls", &morvane::WebChart::Controls)
        .class_function("texts", &morvane::WebChart::Texts)
        .class_function("coilLoops", &morvane::WebChart::CoilLoops)
        .class_function("capacitorShape", &morvane::WebChart::CapacitorShape)
        .class_function("lineSections", &morvane::WebChart::LineSections)
        .function("line", &morvane::WebChart::Line, emscripten::allow_raw_pointers());
    emscripten::class_<morvane::WebForm>("WebForm")
        .function("chart", &morvane::WebForm::Chart, emscripten::allow_raw_pointers())
        .constructor<std::string>()
        .function("type", &morvane::WebForm::Type)
        .function("click", &morvane::WebForm::Click)
        .function("text", &morvane::WebForm::Text)
        .function("reading", &morvane::WebForm::Reading)
        .function("shown", &morvane::WebForm::Shown)
        .function("checked", &morvane::WebForm::Checked)
        .function("allResults", &morvane::WebForm::AllResults)
        .function("ended", &morvane::WebForm::Ended)
        .function("calculated", &morvane::WebForm::Calculated);
}
