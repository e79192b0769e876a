// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/commands.h"
#include "calc/form_fixture.h"
#include "calc/measured_response.h"

namespace morvane::testing_support {

// Builds the forms and responses that the charts' tests start from. Each builder fills a default
// FormState, types texts into its boxes with Type and, except for ZeroCapacitance, passes it
// through Calculated, so the form already holds its results. A message from Calculate becomes a
// test failure here, not in the test's own checks.
FormState Calculated(FormState form) {
    Calculate(form, [](const std::string& message) { ADD_FAILURE() << message; });
    return form;
}

// Runs Calculate again on its own copy of the form. Without a value it returns a default
// CombinationResult, so the test goes on to its other checks.
CombinationResult NumbersOf(FormState calculated) {
    return Calculate(calculated, [](const std::string& message) { ADD_FAILURE() << message; })
        .value_or(CombinationResult{});
}

FormState TwoCoils(const char* mark) {
    FormState form;
    form.decimalMark = mark;
    Type(form, {{EntryBox::Text5, "1"},
                {EntryBox::Text1, "10"},
                {EntryBox::Text2, "1"},
                {EntryBox::Text3, "20"},
                {EntryBox::Text4, "2"}});
    return Calculated(form);
}

FormState Trap() {
    FormState form;
    form.Check3 = false;
    form.Check4 = true;
    form.visible.Text4 = false;
    form.visible.Text7 = true;
    Type(form, {{EntryBox::Text5, "15"},
                {EntryBox::Text1, "0"},
                {EntryBox::Text2, "1"},
                {EntryBox::Text3, "0"},
                {EntryBox::Text7, "100"}});
    return Calculated(form);
}

// Returned without Calculated: the zero capacitance makes Calcola show a message, which would fail
// the test. The results still in the form are those of TwoCoils.
FormState ZeroCapacitance() {
    FormState form = TwoCoils(".");
    form.Check1 = false;
    form.Check2 = true;
    Type(form, {{EntryBox::Text6, "0"}});
    return form;
}

FormState Direct(const char* r1, const char* x1, const char* r2, const char* x2) {
    FormState form;
    form.entryMode = EntryMode::DirectReactances;
    Type(form, {{EntryBox::Text1, r1},
                {EntryBox::Text8, x1},
                {EntryBox::Text3, r2},
                {EntryBox::Text9, x2}});
    return Calculated(form);
}

FrequencyResponse MeasuredCoils(const char* mark, Impedance measured,
                                std::vector<ImpedancePoint> points) {
    auto load = std::make_shared<MeasuredLoad>();
    load->impedance = measured;
    load->fileName = "antenna.s1p";
    // The points are moved into the load, and the load into the sweep; neither is used here
    // afterwards.
    load->points = std::move(points);
    return SweepMeasured(TwoCoils(mark), std::move(load));
}

}  // namespace morvane::testing_support
