// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Calcola while no view shows: nothing is swept until the views show, and then they show what
// they would have shown had they been open all along: the last Calcola, the range, the file,
// the design.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "calc/frequency_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

using testing_support::CaseName;
using testing_support::TwoCoils;

// The coils of TwoCoils calculated at `mhz`.
FormState CoilsAt(const char* mhz) {
    FormState form = TwoCoils(".");
    testing_support::Type(form, {{EntryBox::Text5, mhz}});
    return testing_support::Calculated(form);
}

MeasuredLoadReading Antenna() {
    const std::string text =
        "# MHz Z RI R 1\n"
        "6.5 30 -40\n"
        "7.1 50 10\n"
        "7.5 20 5\n";
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, "antenna.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

// What a user can see or save of every view, in one text.
std::string Shown(const ChartSession& session) {
    std::string shown =
        "note " + session.Note().value_or("-") + "\nrange " + session.Range().from + " " +
        session.Range().to + " " + (session.Range().logarithmic ? "log" : "lin") + " " +
        (session.Range().editable ? "editable" : "fixed") + "\nreadout " +
        session.FrequencyReadoutText() + "\nplots " + session.PlotsDescription() + "\nsmith " +
        session.SmithReadoutText() + "\n" + session.SmithDescription() + "\ndesign at " +
        session.DesignFrequencyText() + "\ndesign note " + session.Matching().note.value_or("-") +
        "\nhint " + session.MatchingHint() + "\n";
    for (const std::string& line : session.MatchingPointLines()) {
        shown += "point " + line + "\n";
    }
    for (const MatchingSolutionView& solution : session.Matching().solutions) {
        shown += "solution " + solution.title + "\n";
    }
    shown += "chosen solution " + std::to_string(session.ChosenSolution().value_or(99)) + "\n";
    shown += "copy " + session.SolutionCopy() + "\n";
    return shown + "csv\n" + session.Csv();
}

using Events = std::function<void(ChartSession&)>;

struct HiddenCase {
    const char* name;
    Events before;       // with the views shown
    Events whileHidden;  // Calcola only, as a front end passes while no view shows
    std::string from;    // the range's boxes once the views show
    std::string to;
    std::string csvHead;  // how the saved sweep's first row begins, or empty for none
};
MORVANE_PRINTS_AS_NAME(HiddenCase)

const HiddenCase kHidden[] = {
    {"TheFirstCalcola", [](ChartSession&) {},
     [](ChartSession& session) { FollowCalcola(session, CoilsAt("1")); }, "0.1", "10", "0.1,10,"},
    {"OnlyTheLastOfSeveral", [](ChartSession&) {},
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("1"));
         FollowCalcola(session, CoilsAt("2"));
     },
     "0.2", "20", "0.2,10,"},
    // Direct reactances read no f: the range of the Calcola before them stays.
    {"ReactancesAfterCoilsKeepTheCoilsRange", [](ChartSession&) {},
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("3"));
         FollowCalcola(session, testing_support::Direct("10", "5", "20", "7"));
     },
     "0.3", "30", ""},
    {"AnAppliedRangeStays",
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("1"));
         ASSERT_FALSE(session.ApplyRange("20", "30", true));
     },
     [](ChartSession& session) { FollowCalcola(session, CoilsAt("2")); }, "20", "30", "20,10,"},
    {"AChosenPointIsLeft",
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("1"));
         session.StepPoint(PointStep::Next);
         session.StepPoint(PointStep::Next);
     },
     [](ChartSession& session) { FollowCalcola(session, CoilsAt("1")); }, "0.1", "10", "0.1,10,"},
    {"AMeasuredFileStaysWithTheNewCalcolaBesideIt",
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("7"));
         ASSERT_FALSE(session.OpenMeasured(Antenna()));
     },
     [](ChartSession& session) { FollowCalcola(session, CoilsAt("7.5")); }, "6.5", "7.5",
     "6.5,300.00E-01,"},
    {"AnAppliedDesignIsMadeAgainAtTheNewF",
     [](ChartSession& session) {
         FollowCalcola(session, CoilsAt("7"));
         ASSERT_FALSE(session.OpenMeasured(Antenna()));
         ASSERT_FALSE(session.ApplyMatching(
             {MatchedLoad::Parallel, "50", "0", true, false, false, "", "7.3"}));
         ASSERT_FALSE(session.Matching().solutions.empty());
         session.ChooseSolution(0);
     },
     [](ChartSession& session) { FollowCalcola(session, CoilsAt("6.5")); }, "6.5", "7.5",
     "6.5,300.00E-01,"},
};

class HiddenViewsTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenViewsTest, ShownAsIfOpenAllAlong) {
    const HiddenCase& row = GetParam();
    ChartSession open;
    row.before(open);
    row.whileHidden(open);

    ChartSession hidden;
    row.before(hidden);
    const ChartRevisions before = hidden.Revisions();
    hidden.ShowViews(false);
    row.whileHidden(hidden);
    // The range's boxes follow at once; the sweep and the design wait.
    EXPECT_EQ(hidden.Range().from, row.from);
    EXPECT_EQ(hidden.Range().to, row.to);
    EXPECT_EQ(hidden.Revisions().sweep, before.sweep);
    EXPECT_EQ(hidden.Revisions().design, before.design);

    hidden.ShowViews(true);
    EXPECT_GT(hidden.Revisions().sweep, before.sweep);
    EXPECT_GT(hidden.Revisions().design, before.design);
    EXPECT_GT(hidden.Revisions().smith, before.smith);
    EXPECT_EQ(Shown(hidden), Shown(open));
    EXPECT_EQ(hidden.ChosenPoint(), std::nullopt);
    const std::string csv = hidden.Csv();
    const std::string firstData = csv.substr(csv.find('\n') + 1, row.csvHead.size());
    EXPECT_EQ(firstData, row.csvHead) << csv.substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(ViewsShown, HiddenViewsTest, ::testing::ValuesIn(kHidden),
                         CaseName<HiddenCase>);

TEST(HiddenViews, NothingIsSweptUntilTheyShow) {
    ChartSession session;
    session.ShowViews(false);
    FollowCalcola(session, CoilsAt("1"));
    // Still hidden, told so again.
    session.ShowViews(false);
    EXPECT_EQ(session.Response(), nullptr);
    EXPECT_FALSE(session.CanSave());
    EXPECT_EQ(session.Design(), nullptr);
    session.ShowViews(true);
    ASSERT_NE(session.Response(), nullptr);
    EXPECT_EQ(session.Response()->points.size(), 1001u);
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 1.0);
}

// Shown again with no Calcola between, the views have nothing to draw anew, and the point
// chosen stays; whether the last Calcola came while they were shown or hidden.
TEST(HiddenViews, ShownAgainWithoutACalcolaChangesNothing) {
    for (const bool hiddenAtTheCalcola : {false, true}) {
        SCOPED_TRACE(hiddenAtTheCalcola ? "hidden at the Calcola" : "shown at the Calcola");
        ChartSession session;
        session.ShowViews(!hiddenAtTheCalcola);
        FollowCalcola(session, CoilsAt("1"));
        session.ShowViews(true);
        session.StepPoint(PointStep::Next);
        const ChartRevisions before = session.Revisions();
        session.ShowViews(false);
        session.ShowViews(true);
        session.ShowViews(true);
        EXPECT_EQ(session.Revisions().sweep, before.sweep);
        EXPECT_EQ(session.Revisions().design, before.design);
        EXPECT_EQ(session.ChosenPoint(), std::optional<std::size_t>(500));
    }
}

// Once shown, a Calcola is swept at once, as from the start.
TEST(HiddenViews, ShownAgainACalcolaSweepsAtOnce) {
    ChartSession session;
    session.ShowViews(false);
    FollowCalcola(session, CoilsAt("1"));
    session.ShowViews(true);
    FollowCalcola(session, CoilsAt("2"));
    ASSERT_NE(session.Response(), nullptr);
    EXPECT_DOUBLE_EQ(PointFrequency(*session.Response(), 0), 0.2);
}

}  // namespace
}  // namespace morvane
