// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart session's rules as tables of events and what the session then describes. The
// same tables run natively and, compiled to WebAssembly, under node.
#include "session/chart_session.h"
#include "session/follow_calcola.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "calc/measured_response.h"
#include "case_name.h"
#include "chart/chart_forms.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

using testing_support::CaseName;
using testing_support::TwoCoils;

// A readout or a description begins as expected.
void ExpectOpening(const std::string& text, const std::string& expected) {
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
}

// The coils of TwoCoils calculated at 7 MHz, in the given mark.
FormState CoilsAt7(const char* mark) {
    FormState form = TwoCoils(mark);
    testing_support::Type(form, {{EntryBox::Text5, "7"}});
    return testing_support::Calculated(form);
}

// A measured antenna as Z1 in ohm at 6.5, 7.1 and 7.5 MHz, read as a front end reads it.
MeasuredLoadReading Antenna(const std::string& text =
                                "# MHz Z RI R 1\n"
                                "6.5 30 -40\n"
                                "7.1 50 10\n"
                                "7.5 20 5\n") {
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, "antenna.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

// The sessions the rows start from.
enum class Start {
    Nothing,        // no Calcola yet
    Coils,          // the coils at 1 MHz: 0.1 to 10 MHz, 1001 points, 1 MHz at point 500
    CoilsOutside,   // the same with 20 to 30 MHz applied: f lies outside
    Direct,         // reactances typed directly
    MeasuredAt7,    // the coils at 7 MHz with the antenna as Z1: 7.1 MHz is the nearest point
    MeasuredFirst,  // the antenna opened before any Calcola
    // MeasuredAt7 with the parallel applied in "Adattamento", whose L networks keep their
    // titles across the file's points
    MeasuredParallel,
};

void StartFrom(ChartSession& session, Start start) {
    switch (start) {
        case Start::Nothing:
            return;
        case Start::Coils:
            FollowCalcola(session, TwoCoils("."));
            return;
        case Start::CoilsOutside:
            FollowCalcola(session, TwoCoils("."));
            ASSERT_FALSE(session.ApplyRange("20", "30", true));
            return;
        case Start::Direct:
            FollowCalcola(session, testing_support::Direct("10", "5", "20", "7"));
            return;
        case Start::MeasuredAt7:
            FollowCalcola(session, CoilsAt7("."));
            ASSERT_FALSE(session.OpenMeasured(Antenna()));
            return;
        case Start::MeasuredFirst:
            ASSERT_FALSE(session.OpenMeasured(Antenna()));
            return;
        case Start::MeasuredParallel:
            FollowCalcola(session, CoilsAt7("."));
            ASSERT_FALSE(session.OpenMeasured(Antenna()));
            ASSERT_FALSE(session.ApplyMatching(
                {MatchedLoad::Parallel, "50", "0", true, false, false, "", ""}));
            return;
    }
}

// ---- The chosen point and the keys ----

struct StepCase {
    const char* name;
    Start start;
    std::vector<PointStep> steps;
    std::optional<std::size_t> chosen;
    std::optional<std::size_t> pointed = std::nullopt;  // a point chosen before the keys
};
MORVANE_PRINTS_AS_NAME(StepCase)

using S = PointStep;
const StepCase kSteps[] = {
    {"FirstRightLandsOnTheCalculatedF", Start::Coils, {S::Next}, 500},
    {"FirstLeftLandsOnTheCalculatedF", Start::Coils, {S::Previous}, 500},
    {"FirstPageUpLandsOnTheCalculatedF", Start::Coils, {S::PageUp}, 500},
    {"RightThenRight", Start::Coils, {S::Next, S::Next}, 501},
    {"RightThenLeft", Start::Coils, {S::Next, S::Previous}, 499},
    {"PageUpIsATwentiethOfThePoints", Start::Coils, {S::Next, S::PageUp}, 550},
    {"PageDownIsATwentiethOfThePoints", Start::Coils, {S::Next, S::PageDown}, 450},
    {"HomeBeforeAnyPoint", Start::Coils, {S::First}, 0},
    {"EndBeforeAnyPoint", Start::Coils, {S::Last}, 1000},
    {"LeftAtTheFirstPointStays", Start::Coils, {S::First, S::Previous}, 0},
    {"RightAtTheLastPointStays", Start::Coils, {S::Last, S::Next}, 1000},
    {"PageDownStopsAtTheFirstPoint", Start::Coils, {S::First, S::Next, S::Next, S::PageDown}, 0},
    {"PageUpStopsAtTheLastPoint", Start::Coils, {S::Last, S::Previous, S::PageUp}, 1000},
    {"OutsideTheRangeRightStartsAtTheFirst", Start::CoilsOutside, {S::Next}, 0},
    {"OutsideTheRangeLeftStartsAtTheLast", Start::CoilsOutside, {S::Previous}, 1000},
    {"OutsideTheRangePageDownStartsAtTheLast", Start::CoilsOutside, {S::PageDown}, 1000},
    {"DirectModeMovesNothing", Start::Direct, {S::Next, S::Last, S::First}, std::nullopt},
    {"NoCalculationMovesNothing", Start::Nothing, {S::Next, S::Last}, std::nullopt},
    {"MeasuredFileFirstRightLandsNearestF", Start::MeasuredAt7, {S::Next}, 1},
    {"MeasuredFileFirstLeftLandsNearestF", Start::MeasuredAt7, {S::Previous}, 1},
    // Three points: a twentieth of them is less than one, and a page is one point.
    {"MeasuredFilePageIsOnePoint", Start::MeasuredAt7, {S::First, S::PageUp}, 1},
    {"MeasuredFileHome", Start::MeasuredAt7, {S::Last, S::First}, 0},
    {"MeasuredFileWithoutCalcolaMovesNothing", Start::MeasuredFirst, {S::Next}, std::nullopt},
    {"ThePointerChoosesAPoint", Start::Coils, {}, 7, 7},
    {"KeysStepFromThePointersPoint", Start::Coils, {S::Next}, 8, 7},
    {"ThePointerOnTheLastPoint", Start::Coils, {}, 1000, 1000},
    {"NoPointJustBeyondTheSweep", Start::Coils, {}, std::nullopt, 1001},
    {"NoPointFarBeyondTheSweep", Start::Coils, {}, std::nullopt, 5000},
    {"NoPointerWithoutASweep", Start::Nothing, {}, std::nullopt, 0},
    {"NoPointerInDirectMode", Start::Direct, {}, std::nullopt, 0},
};

class ChosenPointTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChosenPointTest, KeysMoveTheOnePoint) {
    const StepCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    if (row.pointed) {
        session.ChoosePoint(*row.pointed);
    }
    for (const PointStep step : row.steps) {
        session.StepPoint(step);
    }
    EXPECT_EQ(session.ChosenPoint(), row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Steps, ChosenPointTest, ::testing::ValuesIn(kSteps), CaseName<StepCase>);

// ---- What stands in place of the views, and the range's boxes ----

struct RangeCase {
    const char* name;
    Start start;
    void (*then)(ChartSession&);
    std::optional<std::string> note;
    RangeBoxes boxes;
    bool canSave;
};
MORVANE_PRINTS_AS_NAME(RangeCase)

const char* const kNoCalculation =
    "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.";
const char* const kDirect =
    "Con le reattanze inserite direttamente non c'è una frequenza da far variare: scegli "
    "«Inserisci i valori di L o di C» per vedere le curve.";

const RangeCase kRanges[] = {
    {"NoCalculation", Start::Nothing, nullptr, kNoCalculation, {"", "", true, true}, false},
    {"ACalcolaGivesItsRange", Start::Coils, nullptr, std::nullopt, {"0.1", "10", true, true}, true},
    {"DirectModeHasNoFrequency", Start::Direct, nullptr, kDirect, {"", "", true, true}, false},
    {"AnAppliedRangeStaysAcrossACalcola",
     Start::Nothing,
     [](ChartSession& session) {
         ASSERT_FALSE(session.ApplyRange("2", "3", false));
         FollowCalcola(session, TwoCoils("."));
     },
     std::nullopt,
     {"2", "3", false, true},
     true},
    {"ARefusedRangeKeepsWhatWasTyped",
     Start::Coils,
     [](ChartSession& session) {
         EXPECT_EQ(session.ApplyRange("20", "10", true),
                   "L'inizio dell'intervallo deve essere minore della fine.");
         EXPECT_DOUBLE_EQ(session.Response()->sweep.start, 0.1);
     },
     std::nullopt,
     {"20", "10", true, true},
     true},
    {"AMeasuredFileShowsItsEnds",
     Start::MeasuredAt7,
     nullptr,
     std::nullopt,
     {"6.5", "7.5", true, false},
     true},
    {"AMeasuredFileTakesNoRange",
     Start::MeasuredAt7,
     [](ChartSession& session) { EXPECT_FALSE(session.ApplyRange("1", "2", false)); },
     std::nullopt,
     {"6.5", "7.5", true, false},
     true},
    {"ARemovedFileGivesBackTheRange",
     Start::MeasuredAt7,
     [](ChartSession& session) { session.RemoveMeasured(); },
     std::nullopt,
     {"0.7", "70", true, true},
     true},
    {"AMeasuredFileInDirectModeIsSwept",
     Start::Direct,
     [](ChartSession& session) { ASSERT_FALSE(session.OpenMeasured(Antenna())); },
     std::nullopt,
     {"6.5", "7.5", true, false},
     true},
    {"AMeasuredFileBeforeAnyCalcola",
     Start::MeasuredFirst,
     nullptr,
     kNoCalculation,
     {"6.5", "7.5", true, false},
     false},
    {"ARemovedFileGivesBackAnAppliedLinearRange",
     Start::Nothing,
     [](ChartSession& session) {
         ASSERT_FALSE(session.ApplyRange("2", "3", false));
         FollowCalcola(session, TwoCoils("."));
         ASSERT_FALSE(session.OpenMeasured(Antenna()));
         session.RemoveMeasured();
     },
     std::nullopt,
     {"2", "3", false, true},
     true},
    // A file that starts at 0 Hz cannot be swept by ratio.
    {"AFileFromZeroIsLinear",
     Start::Coils,
     [](ChartSession& session) {
         ASSERT_FALSE(session.OpenMeasured(Antenna("# MHz Z RI R 1\n0 50 0\n1 50 0\n")));
     },
     std::nullopt,
     {"0", "1", false, false},
     true},
    {"AFileJustAboveZeroIsByRatio",
     Start::Coils,
     [](ChartSession& session) {
         ASSERT_FALSE(session.OpenMeasured(Antenna("# MHz Z RI R 1\n0.05 50 0\n1 50 0\n")));
     },
     std::nullopt,
     {"0.05", "1", true, false},
     true},
    // In direct mode f is not read: the range stays as it was, and no sweep is shown.
    {"DirectModeAfterASweepKeepsTheRange",
     Start::Coils,
     [](ChartSession& session) {
         FormState direct = testing_support::Direct("10", "5", "20", "7");
         testing_support::Type(direct, {{EntryBox::Text5, "5"}});
         FollowCalcola(session, direct);
     },
     kDirect,
     {"0.1", "10", true, true},
     false},
    {"AMalformedFileChangesNothing",
     Start::Coils,
     [](ChartSession& session) {
         EXPECT_TRUE(session.OpenMeasured(Antenna("# MHz Z RI R 1\n6.5 30\n")));
     },
     std::nullopt,
     {"0.1", "10", true, true},
     true},
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, NotesAndBoxes) {
    const RangeCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    if (row.then != nullptr) {
        row.then(session);
    }
    EXPECT_EQ(session.Note(), row.note);
    EXPECT_EQ(session.Range().from, row.boxes.from);
    EXPECT_EQ(session.Range().to, row.boxes.to);
    EXPECT_EQ(session.Range().logarithmic, row.boxes.logarithmic);
    EXPECT_EQ(session.Range().editable, row.boxes.editable);
    EXPECT_EQ(session.CanSave(), row.canSave);
    EXPECT_EQ(session.Frequency() != nullptr, row.canSave);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest, ::testing::ValuesIn(kRanges), CaseName<RangeCase>);

// ---- The readouts ----

TEST(ChartSessionReadouts, HintsUntilAPointIsChosen) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    EXPECT_EQ(session.FrequencyReadoutText(),
              "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.");
    EXPECT_EQ(session.SmithReadoutText(),
              "Punta un'impedenza o un percorso, o usa le frecce "
              "sulla carta, per leggerne i valori.");
    ExpectOpening(session.PlotsDescription(), "Da 100.00 kHz a 10.000");
    session.StepPoint(PointStep::Next);
    ExpectOpening(session.FrequencyReadoutText(), "f = 1.0000 MHz: |Z");
    EXPECT_EQ(session.PlotsDescription(), session.FrequencyReadoutText());
    ExpectOpening(session.SmithReadoutText(), "f = 1.0000 MHz. ");
    EXPECT_EQ(session.SmithDescription(), session.SmithReadoutText());
    // A new sweep chooses nothing yet.
    FollowCalcola(session, TwoCoils("."));
    EXPECT_FALSE(session.ChosenPoint().has_value());
}

TEST(ChartSessionReadouts, AnImpedancePointedAtIsReadOutUntilAPointIsChosen) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    const SmithView shown = session.Smith(0.05, 0.02);
    session.PointAtSmith(shown, shown.marks.at(0).at, 0.01);
    ExpectOpening(session.SmithReadoutText(),
                  "Z1 = 10.000 \u03A9 + j6.2832 \u03A9: |\u0393| = 0.6712");
    EXPECT_FALSE(session.ChosenPoint().has_value());
    EXPECT_EQ(session.SmithDescription(), session.SmithReadoutText());
    session.StepPoint(PointStep::First);
    ExpectOpening(session.SmithReadoutText(), "f = 100.00 kHz. ");
    // The pointer on an impedance again, then on the point already chosen: the impedance's
    // readout stays; a new sweep gives the hint.
    session.PointAtSmith(shown, shown.marks.at(0).at, 0.01);
    session.ChoosePoint(0);
    ExpectOpening(session.SmithReadoutText(), "Z1 = 10.000 \u03A9 + j6.2832 \u03A9");
    FollowCalcola(session, TwoCoils("."));
    EXPECT_EQ(session.SmithReadoutText(),
              "Punta un'impedenza o un percorso, o usa le frecce "
              "sulla carta, per leggerne i valori.");
}

TEST(ChartSessionReadouts, TheSmithChartAsDrawnIsWhatIsDescribed) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    SmithView drawn;
    drawn.description = "Z0 = 50 \u03A9. as drawn";
    EXPECT_EQ(session.SmithDescription(&drawn), "Z0 = 50 \u03A9. as drawn");
    ExpectOpening(session.SmithDescription(),
                  "Z0 = 50 \u03A9. Z1 = 10.000 \u03A9 + j6.2832 \u03A9");
}

TEST(ChartSessionReadouts, ZeroIsNoReference) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    EXPECT_EQ(session.ApplyReference("0"), "Z0 deve essere maggiore di zero.");
    EXPECT_EQ(session.ReferenceText(), "50");
    EXPECT_FALSE(session.ApplyReference("75"));
    ExpectOpening(session.Smith(0.05, 0.02).description, "Z0 = 75 \u03A9. ");
}

// ---- The marks and the design at the chosen point of a measured file ----

struct MeasuredPointCase {
    const char* name;
    std::vector<PointStep> steps;
    std::string z1;     // the Smith chart's mark of the measured Z1
    std::string named;  // the line above the design
    double designedAt;  // the design's f, MHz
};
MORVANE_PRINTS_AS_NAME(MeasuredPointCase)

const MeasuredPointCase kMeasuredPoints[] = {
    {"BeforeAnyPointTheNearest",
     {},
     "Z1 misurata = 50.000 \u03A9 + j10.000 \u03A9",
     "Misura: antenna.s1p come Z1, punto 2 di 3, a 7.1000 MHz: il più vicino a f = 7.0000 MHz "
     "del calcolo.",
     7.1},
    {"TheFirstChosen",
     {S::First},
     "Z1 misurata = 30.000 \u03A9 \u2212 j40.000 \u03A9",
     "Misura: antenna.s1p come Z1, punto 1 di 3, a 6.5000 MHz, scelto sui grafici.",
     6.5},
    {"TheLastChosen",
     {S::Next, S::Next},
     "Z1 misurata = 20.000 \u03A9 + j5.0000 \u03A9",
     "Misura: antenna.s1p come Z1, punto 3 di 3, a 7.5000 MHz, scelto sui grafici.",
     7.5},
};

class MeasuredPointTest : public ::testing::TestWithParam<MeasuredPointCase> {};

TEST_P(MeasuredPointTest, MarksAndDesignFollowTheChosenPoint) {
    const MeasuredPointCase& row = GetParam();
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    for (const PointStep step : row.steps) {
        session.StepPoint(step);
    }
    const SmithView view = session.Smith(0.05, 0.02);
    ASSERT_EQ(view.marks.size(), 4u);
    EXPECT_EQ(view.marks[0].value, row.z1);
    ASSERT_FALSE(session.MatchingPointLines().empty());
    EXPECT_EQ(session.MatchingPointLines().front(), row.named);
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_DOUBLE_EQ(session.Design()->frequency, row.designedAt);
}

INSTANTIATE_TEST_SUITE_P(MeasuredPoints, MeasuredPointTest, ::testing::ValuesIn(kMeasuredPoints),
                         CaseName<MeasuredPointCase>);

// ---- The chosen solution ----

struct SolutionCase {
    const char* name;
    Start start;
    void (*then)(ChartSession&);
    bool kept;  // the solution chosen first is chosen still, by its title
};
MORVANE_PRINTS_AS_NAME(SolutionCase)

const SolutionCase kSolutions[] = {
    {"AnotherPointOfTheFileKeepsIt", Start::MeasuredParallel,
     [](ChartSession& session) { session.StepPoint(PointStep::First); }, true},
    {"ThePointerOnAnotherPointKeepsIt", Start::MeasuredParallel,
     [](ChartSession& session) { session.ChoosePoint(2); }, true},
    {"TheSamePointAgainKeepsIt", Start::MeasuredAt7,
     [](ChartSession& session) {
         session.ChoosePoint(1);
         session.ChoosePoint(1);
     },
     true},
    {"ANewCalcolaClearsIt", Start::MeasuredAt7,
     [](ChartSession& session) { FollowCalcola(session, CoilsAt7(".")); }, false},
    {"ANewCalcolaOfTheFormClearsIt", Start::Coils,
     [](ChartSession& session) { FollowCalcola(session, TwoCoils(".")); }, false},
    {"RemovingTheFileClearsIt", Start::MeasuredAt7,
     [](ChartSession& session) { session.RemoveMeasured(); }, false},
    {"OpeningTheFileAgainClearsIt", Start::MeasuredAt7,
     [](ChartSession& session) { ASSERT_FALSE(session.OpenMeasured(Antenna())); }, false},
    {"ApplicaClearsIt", Start::Coils,
     [](ChartSession& session) {
         ASSERT_FALSE(
             session.ApplyMatching({MatchedLoad::Parallel, "50", "0", true, false, false, "", ""}));
     },
     false},
    {"ARefusedApplicaKeepsIt", Start::Coils,
     [](ChartSession& session) {
         EXPECT_EQ(
             session.ApplyMatching({MatchedLoad::Parallel, "0", "0", true, false, false, "", ""}),
             "La resistenza della sorgente Z0 deve essere maggiore di zero.");
     },
     true},
    {"AnotherPointOfASweepKeepsIt", Start::Coils,
     [](ChartSession& session) { session.StepPoint(PointStep::Last); }, true},
    {"AnotherZ0KeepsIt", Start::Coils,
     [](ChartSession& session) { ASSERT_FALSE(session.ApplyReference("75")); }, true},
};

class ChosenSolutionTest : public ::testing::TestWithParam<SolutionCase> {};

TEST_P(ChosenSolutionTest, KeptOrCleared) {
    const SolutionCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    ASSERT_GE(session.Matching().solutions.size(), 2u);
    session.ChooseSolution(1);
    const std::string title = session.Matching().solutions[1].title;
    ASSERT_TRUE(session.ChosenMatchPath().has_value());
    EXPECT_EQ(session.MatchingHint(), "");
    row.then(session);
    if (row.kept) {
        ASSERT_TRUE(session.ChosenSolution().has_value());
        EXPECT_EQ(session.Matching().solutions[*session.ChosenSolution()].title, title);
        EXPECT_TRUE(session.ChosenMatchPath().has_value());
        EXPECT_FALSE(session.Smith(0.05, 0.02).matchPath.arcs.empty());
    } else {
        EXPECT_FALSE(session.ChosenSolution().has_value());
        EXPECT_FALSE(session.ChosenMatchPath().has_value());
        EXPECT_TRUE(session.Smith(0.05, 0.02).matchPath.arcs.empty());
        EXPECT_EQ(session.MatchingHint(),
                  "Scegli una soluzione nell'elenco per vederne lo schema e il percorso sulla "
                  "carta di Smith.");
    }
}

INSTANTIATE_TEST_SUITE_P(Solutions, ChosenSolutionTest, ::testing::ValuesIn(kSolutions),
                         CaseName<SolutionCase>);

struct ApplyCase {
    const char* name;
    Start start;
    MatchingBoxes boxes;
    std::optional<std::string> message;  // the refusal, and the design stays
    std::optional<std::string> note;     // of the design taken
    const char* titled;                  // the opening of a solution's title it lists, or none
};
MORVANE_PRINTS_AS_NAME(ApplyCase)

const ApplyCase kApplied[] = {
    {"TheLNetworks",
     Start::Coils,
     {MatchedLoad::Parallel, "50", "0", true, false, false, "", ""},
     std::nullopt,
     std::nullopt,
     "Soluzione 1: rete a L"},
    {"PiNetworksOfAQ",
     Start::Coils,
     {MatchedLoad::Parallel, "50", "0", false, true, false, "5", ""},
     std::nullopt,
     std::nullopt,
     "Soluzione 1: rete a \u03C0 di Q 5"},
    {"TNetworksAloneWithoutQ",
     Start::Coils,
     {MatchedLoad::Parallel, "50", "0", false, false, true, "", ""},
     "Hai dimenticato di scrivere il Q della rete",
     std::nullopt,
     nullptr},
    // 50 + j10 ohm at 7.1 MHz is already the conjugate of 50 - j10 ohm: a note, no refusal.
    {"AMatchedLoadNeedsNoNetwork",
     Start::MeasuredAt7,
     {MatchedLoad::Z1, "50", "-10", true, false, false, "", ""},
     std::nullopt,
     "Il carico è già il coniugato della sorgente: non serve una rete di adattamento.",
     nullptr},
    // A Q below the least a pi network allows rules pi out with a message, the L networks stay.
    {"AQBelowTheLeastIsNoRefusal",
     Start::Coils,
     {MatchedLoad::Parallel, "50", "0", true, true, false, "0.1", ""},
     std::nullopt,
     std::nullopt,
     "Soluzione 1: rete a L"},
};

class ApplyMatchingTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyMatchingTest, TakenOrRefused) {
    const ApplyCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Series, "75", "0", true, false, false, "", ""}));
    const std::string before = session.Matching().header.front();
    EXPECT_EQ(session.ApplyMatching(row.boxes), row.message);
    if (row.message) {
        EXPECT_EQ(session.Matching().header.front(), before);
        return;
    }
    EXPECT_EQ(session.Matching().note, row.note);
    bool listed = row.titled == nullptr;
    for (const MatchingSolutionView& solution : session.Matching().solutions) {
        listed = listed || solution.title.rfind(row.titled, 0) == 0;
    }
    EXPECT_TRUE(listed) << (row.titled == nullptr ? "" : row.titled);
    if (session.Matching().solutions.empty()) {
        EXPECT_EQ(session.MatchingHint(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Applied, ApplyMatchingTest, ::testing::ValuesIn(kApplied),
                         CaseName<ApplyCase>);

TEST(ChartSessionMatching, OnlyARowOfTheListIsChosen) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    const std::size_t rows = session.Matching().solutions.size();
    ASSERT_GE(rows, 1u);
    session.ChooseSolution(0);
    session.ChooseSolution(rows);
    EXPECT_FALSE(session.ChosenSolution().has_value());
    session.ChooseSolution(0);
    session.ChooseSolution(99);
    EXPECT_FALSE(session.ChosenSolution().has_value());
    session.ChooseSolution(0);
    session.ChooseSolution(std::nullopt);
    EXPECT_FALSE(session.ChosenSolution().has_value());
    session.ChooseSolution(rows - 1);
    EXPECT_EQ(session.ChosenSolution(), rows - 1);
}

TEST(ChartSessionMatching, AFileOpenedBeforeAnyCalcolaIsDesignedForAtNoPoint) {
    ChartSession session;
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    EXPECT_TRUE(session.MatchingPointLines().empty());
    EXPECT_FALSE(session.MeasuredPoint().has_value());
    EXPECT_EQ(session.Smith(0.05, 0.02).marks.size(), 0u);
}

// At 7.1 MHz the antenna is the conjugate of 50 - j10 ohm: no network, and no row to keep.
TEST(ChartSessionMatching, APointWithoutSolutionsKeepsNoneChosen) {
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    ASSERT_FALSE(session.ApplyMatching({MatchedLoad::Z1, "50", "-10", true, false, false, "", ""}));
    session.StepPoint(PointStep::First);
    ASSERT_FALSE(session.Matching().solutions.empty());
    session.ChooseSolution(0);
    session.ChoosePoint(1);
    EXPECT_TRUE(session.Matching().solutions.empty());
    EXPECT_FALSE(session.ChosenSolution().has_value());
    EXPECT_FALSE(session.ChosenMatchPath().has_value());
}

// Matched in series, the file's first point lists the high-pass L network first and 7.1 MHz
// the low-pass one: "Soluzione 1" names another network there, and none stays chosen.
TEST(ChartSessionMatching, ATitleNumberedAnewIsAnotherSolution) {
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    ASSERT_FALSE(
        session.ApplyMatching({MatchedLoad::Series, "50", "0", true, false, false, "", ""}));
    session.StepPoint(PointStep::First);
    ASSERT_GE(session.Matching().solutions.size(), 2u);
    EXPECT_EQ(session.Matching().solutions[0].title, "Soluzione 1: rete a L, passa-alto");
    session.ChooseSolution(0);
    session.ChoosePoint(1);
    ASSERT_GE(session.Matching().solutions.size(), 2u);
    EXPECT_EQ(session.Matching().solutions[0].title, "Soluzione 1: rete a L, passa-basso");
    EXPECT_EQ(session.Matching().solutions[1].title, "Soluzione 2: rete a L, passa-alto");
    EXPECT_FALSE(session.ChosenSolution().has_value());
}

TEST(ChartSessionMatching, BeforeAnyCalcolaTheNoteAndTheRequestWaits) {
    ChartSession session;
    EXPECT_EQ(session.Matching().note, kNoCalculation);
    // Taken without a design to check it against, and used by the first Calcola.
    EXPECT_FALSE(
        session.ApplyMatching({MatchedLoad::Series, "75", "0", true, false, false, "", ""}));
    FollowCalcola(session, TwoCoils("."));
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_EQ(session.Design()->matchedLoad, MatchedLoad::Series);
    EXPECT_DOUBLE_EQ(session.Design()->source.real(), 75.0);
}

TEST(ChartSessionMatching, TheFormsDefaultsAreFiftyAndZero) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_EQ(session.Design()->source, ComplexImpedance(50.0, 0.0));
    EXPECT_EQ(session.Design()->matchedLoad, MatchedLoad::Parallel);
}

// ---- A measured file without a Calcola ----

// The form as typed, never calculated: Z2 a coil of 20 ohm and 2 uH, Z1's boxes and f empty.
FormState OnlyZ2Typed() {
    FormState form;
    testing_support::Type(form, {{EntryBox::Text3, "20"}, {EntryBox::Text4, "2"}});
    return form;
}

struct OpenedCase {
    const char* name;
    FormState form;                           // as it stands when the file is opened
    std::optional<std::string> pointMessage;  // what the combination says at each point
    MatchedLoad load;                         // "Adattamento" then designs for
    std::optional<std::string> designNote;
};
MORVANE_PRINTS_AS_NAME(OpenedCase)

const OpenedCase kOpened[] = {
    {"TheOtherImpedanceTyped", OnlyZ2Typed(), std::nullopt, MatchedLoad::Z1, std::nullopt},
    // Only the other impedance's boxes are read, by the form's rules and messages.
    {"TheOtherImpedanceMissing", FormState{},
     "Hai dimenticato di scrivere la parte resistiva di Z2 in ohm", MatchedLoad::Z1, std::nullopt},
    {"TheOtherImpedanceRefused",
     [] {
         FormState form = OnlyZ2Typed();
         testing_support::Type(form, {{EntryBox::Text4, "2x"}});
         return form;
     }(),
     "Errore di inserimento dati la induttanza di Z2. Puoi scrivere soltanto numeri razionali "
     "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
     "5E3",
     MatchedLoad::Z1, std::nullopt},
};

class OpenedTest : public ::testing::TestWithParam<OpenedCase> {};

TEST_P(OpenedTest, TheFileIsShownAtOnce) {
    const OpenedCase& row = GetParam();
    ChartSession session;
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &row.form));
    EXPECT_EQ(session.Note(), std::nullopt);
    EXPECT_TRUE(session.CanSave());
    EXPECT_EQ(session.Calculated(), nullptr);
    ASSERT_NE(session.Response(), nullptr);
    ASSERT_EQ(session.Response()->points.size(), 3u);
    for (const CalculationOutcome& point : session.Response()->points) {
        EXPECT_EQ(point.message, row.pointMessage);
    }
    EXPECT_EQ(session.AppliedMatching().load, row.load);
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_EQ(session.Design()->matchedLoad, row.load);
    // Before a point is chosen, with no f in the form, the file's first: 30 - j40 ohm.
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 6.5);
    EXPECT_EQ(session.Design()->load, ComplexImpedance(30.0, -40.0));
    EXPECT_EQ(session.Matching().note, row.designNote);
    EXPECT_FALSE(session.Matching().solutions.empty());
    EXPECT_EQ(session.MatchingPointLines().front(),
              "Misura: antenna.s1p come Z1, punto 1 di 3, a 6.5000 MHz: il primo del file.");
}

INSTANTIATE_TEST_SUITE_P(Opened, OpenedTest, ::testing::ValuesIn(kOpened), CaseName<OpenedCase>);

TEST(ChartSessionMeasured, TheCombinationNeedsTheOtherImpedance) {
    ChartSession session;
    const FormState form;
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &form));
    EXPECT_EQ(session.ApplyMatching({MatchedLoad::Parallel, "50", "0", true, false, false, "", ""}),
              "Hai dimenticato di scrivere la parte resistiva di Z2 in ohm");
    EXPECT_EQ(session.Design()->matchedLoad, MatchedLoad::Z1);
}

TEST(ChartSessionMeasured, EachCalcolaGivesTheOtherImpedanceAnew) {
    ChartSession session;
    const FormState empty;
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &empty));
    ASSERT_TRUE(session.Response()->points[0].message.has_value());
    FollowCalcola(session, CoilsAt7("."));
    EXPECT_FALSE(session.Response()->points[0].message.has_value());
    // The form's f chooses the point designed for: 7.1 MHz is the nearest to 7 MHz.
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 7.1);
    // The Calcola's own results stay for when the file is removed.
    session.RemoveMeasured();
    EXPECT_EQ(session.Range().from, "0.7");
}

// An open point of the file is named by the file, its line and its frequency, in the saved
// data as in the table, as morvane-calc names it.
TEST(ChartSessionMeasured, AnOpenPointIsNamedByItsFileInTheSavedData) {
    ChartSession session;
    const FormState form = OnlyZ2Typed();
    ASSERT_FALSE(
        session.OpenMeasured(Antenna("# MHz S RI R 50\n6.5 0.2 0.1\n7.1 1 0\n7.5 0.1 0\n"), &form));
    const std::string named = "antenna.s1p, riga 3: a 7.1 MHz l'impedenza misurata è infinita";
    ASSERT_TRUE(session.Response()->points[1].message.has_value());
    EXPECT_NE(session.Response()->points[1].message->find(named), std::string::npos)
        << *session.Response()->points[1].message;
    EXPECT_NE(session.Csv().find(named), std::string::npos) << session.Csv();
}

TEST(ChartSessionMeasured, RemovedWithoutACalcolaNothingIsShown) {
    ChartSession session;
    const FormState form = OnlyZ2Typed();
    ASSERT_FALSE(session.OpenMeasured(Antenna(), &form));
    session.RemoveMeasured();
    EXPECT_EQ(session.Note(), kNoCalculation);
    EXPECT_FALSE(session.CanSave());
}

// Without a form or a Calcola there is no sweep, and no point to choose.
TEST(ChartSessionMeasured, AFrequencyOfTheFileWithoutASweepChoosesNoPoint) {
    ChartSession session;
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    MatchingBoxes boxes = session.AppliedMatching();
    boxes.frequency = "7.1";
    EXPECT_FALSE(session.ApplyMatching(boxes));
    EXPECT_FALSE(session.ChosenPoint().has_value());
}

TEST(ChartSessionMeasured, AFileOpenedAgainEmptiesTheDesignFrequency) {
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    session.ChoosePoint(2);
    ASSERT_EQ(session.DesignFrequencyText(), "7.5");
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    EXPECT_EQ(session.DesignFrequencyText(), "");
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 7.1);
}

TEST(ChartSessionMeasured, AZ2FileTurnsAdattamentoToZ2) {
    ChartSession session;
    std::size_t offset = 0;
    const std::string text = "# MHz Z RI R 1\n7 40 5\n8 30 5\n";
    const MeasuredLoadReading reading = ReadMeasuredLoad(
        Impedance::Z2, "z2.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
    const FormState form;
    ASSERT_FALSE(session.OpenMeasured(reading, &form));
    EXPECT_EQ(session.AppliedMatching().load, MatchedLoad::Z2);
    EXPECT_EQ(session.Design()->load, ComplexImpedance(40.0, 5.0));
    // Halfway between its points, Z2's own R and X interpolated.
    MatchingBoxes boxes = session.AppliedMatching();
    boxes.frequency = "7.5";
    ASSERT_FALSE(session.ApplyMatching(boxes));
    EXPECT_NEAR(session.Design()->load.real(), 35.0, 1E-12);
    EXPECT_NEAR(session.Design()->load.imag(), 5.0, 1E-12);
    EXPECT_EQ(session.MatchingPointLines().front(),
              "Misura: z2.s1p come Z2, a 7.5000 MHz, tra i punti 1 e 2 di 2: R e X interpolati "
              "in linea retta tra i due.");
}

// ---- "Adattamento" edited, not yet applied ----

struct EditCase {
    const char* name;
    MatchingBoxes boxes;
    std::optional<std::string> note;  // the list cleared, with its note
    double sourceResistance;          // of the design shown, ohm
    MatchedLoad load;
};
MORVANE_PRINTS_AS_NAME(EditCase)

const EditCase kEdits[] = {
    {"AnotherZ0DesignsAtOnce",
     {MatchedLoad::Parallel, "75", "0", true, false, false, "", ""},
     std::nullopt,
     75.0,
     MatchedLoad::Parallel},
    {"AnotherLoadDesignsAtOnce",
     {MatchedLoad::Series, "50", "0", true, false, false, "", ""},
     std::nullopt,
     50.0,
     MatchedLoad::Series},
    {"AZ0BeingTypedClearsTheList",
     {MatchedLoad::Parallel, "", "0", true, false, false, "", ""},
     "Hai dimenticato di scrivere la resistenza della sorgente Z0",
     0.0,
     MatchedLoad::Parallel},
    {"AQMissingClearsTheList",
     {MatchedLoad::Parallel, "50", "0", false, true, false, "", ""},
     "Hai dimenticato di scrivere il Q della rete",
     0.0,
     MatchedLoad::Parallel},
};

class EditMatchingTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditMatchingTest, NoSolutionOfOtherValuesStays) {
    const EditCase& row = GetParam();
    ChartSession session;
    StartFrom(session, Start::Coils);
    session.ChooseSolution(0);
    const unsigned design = session.Revisions().design;
    session.EditMatching(row.boxes);
    EXPECT_GT(session.Revisions().design, design);
    EXPECT_FALSE(session.ChosenSolution().has_value());
    if (row.note) {
        ASSERT_TRUE(session.Matching().note.has_value());
        ExpectOpening(*session.Matching().note, *row.note);
        EXPECT_TRUE(session.Matching().solutions.empty());
        EXPECT_EQ(session.Design(), nullptr);
        EXPECT_TRUE(session.Smith(0.05, 0.02).matchPath.arcs.empty());
        return;
    }
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_DOUBLE_EQ(session.Design()->source.real(), row.sourceResistance);
    EXPECT_EQ(session.Design()->matchedLoad, row.load);
    EXPECT_FALSE(session.Matching().solutions.empty());
    EXPECT_EQ(session.AppliedMatching(), row.boxes);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditMatchingTest, ::testing::ValuesIn(kEdits), CaseName<EditCase>);

TEST(ChartSessionMatching, TypedBackTheClearedListReturns) {
    ChartSession session;
    StartFrom(session, Start::Coils);
    session.EditMatching({MatchedLoad::Parallel, "5x", "0", true, false, false, "", ""});
    EXPECT_EQ(session.Design(), nullptr);
    session.EditMatching({MatchedLoad::Parallel, "50", "0", true, false, false, "", ""});
    ASSERT_NE(session.Design(), nullptr);
    EXPECT_FALSE(session.Matching().solutions.empty());
    EXPECT_EQ(session.Matching().note, std::nullopt);
}

// ---- The design frequency ----

struct DesignFrequencyCase {
    const char* name;
    Start start;
    const char* typed;
    std::optional<std::string> message;  // the refusal's opening
    double frequency = 0.0;              // designed at, MHz
    ComplexImpedance load;               // designed for
    const char* named = "";              // the line above the design, where a file is open
};
MORVANE_PRINTS_AS_NAME(DesignFrequencyCase)

// The antenna: 30 - j40 ohm at 6.5 MHz, 50 + j10 at 7.1, 20 + j5 at 7.5.
const DesignFrequencyCase kDesignFrequencies[] = {
    {"AtAPointThePoint",
     Start::MeasuredAt7,
     "7.5",
     std::nullopt,
     7.5,
     {20.0, 5.0},
     "Misura: antenna.s1p come Z1, punto 3 di 3, a 7.5000 MHz, scelto sui grafici."},
    {"AtTheFirstPoint",
     Start::MeasuredAt7,
     "6.5",
     std::nullopt,
     6.5,
     {30.0, -40.0},
     "Misura: antenna.s1p come Z1, punto 1 di 3, a 6.5000 MHz, scelto sui grafici."},
    // Halfway from 7.1 to 7.5 MHz: R halfway from 50 to 20, X from 10 to 5.
    {"BetweenTwoPointsInterpolated",
     Start::MeasuredAt7,
     "7.3",
     std::nullopt,
     7.3,
     {35.0, 7.5},
     "Misura: antenna.s1p come Z1, a 7.3000 MHz, tra i punti 2 e 3 di 3: R e X interpolati in "
     "linea retta tra i due."},
    // A quarter of the way from 6.5 to 7.1 MHz.
    {"AQuarterOfTheWay",
     Start::MeasuredAt7,
     "6.65",
     std::nullopt,
     6.65,
     {35.0, -27.5},
     "Misura: antenna.s1p come Z1, a 6.6500 MHz, tra i punti 1 e 2 di 3: R e X interpolati in "
     "linea retta tra i due."},
    {"AboveTheFile",
     Start::MeasuredAt7,
     "7.51",
     "La frequenza di progetto è fuori dal file: antenna.s1p va da 6.5000 MHz a 7.5000 MHz.",
     0.0,
     {},
     ""},
    {"BelowTheFile",
     Start::MeasuredAt7,
     "6.49",
     "La frequenza di progetto è fuori dal file: antenna.s1p va da 6.5000 MHz a 7.5000 MHz.",
     0.0,
     {},
     ""},
    {"ByTheEntryRules", Start::MeasuredAt7, "7,1x", "Errore di inserimento dati", 0.0, {}, ""},
    // Without a file, the form's parts at that frequency: Zp of 10 + j2pi2 and 20 + j2pi4.
    {"WithoutAFileTheFormAtF", Start::Coils, "2", std::nullopt, 2.0,
     ComplexImpedance(10.0, 4.0 * 3.14159265358979) *
         ComplexImpedance(20.0, 8.0 * 3.14159265358979) /
         ComplexImpedance(30.0, 12.0 * 3.14159265358979)},
};

class DesignFrequencyTest : public ::testing::TestWithParam<DesignFrequencyCase> {};

TEST_P(DesignFrequencyTest, TheLoadAtF) {
    const DesignFrequencyCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    MatchingBoxes boxes = session.AppliedMatching();
    const double before = session.Design()->frequency;
    boxes.frequency = row.typed;
    const std::optional<std::string> message = session.ApplyMatching(boxes);
    if (row.message) {
        ASSERT_TRUE(message.has_value());
        ExpectOpening(*message, *row.message);
        EXPECT_DOUBLE_EQ(session.Design()->frequency, before);
        return;
    }
    ASSERT_FALSE(message) << *message;
    EXPECT_EQ(session.DesignFrequencyText(), row.typed);
    EXPECT_DOUBLE_EQ(session.Design()->frequency, row.frequency);
    EXPECT_NEAR(session.Design()->load.real(), row.load.real(), 1E-9);
    EXPECT_NEAR(session.Design()->load.imag(), row.load.imag(), 1E-9);
    if (session.Measured()) {
        EXPECT_EQ(session.MatchingPointLines().front(), row.named);
        // At a point of the file, that point is the chosen one, which the Smith chart marks;
        // between two, the point chosen before stays.
        const std::optional<std::size_t> chosen = session.ChosenPoint();
        const bool atPoint = std::string(row.named).find(", punto ") != std::string::npos;
        EXPECT_EQ(chosen.has_value(), atPoint);
        if (chosen) {
            EXPECT_DOUBLE_EQ(session.Measured()->points[*chosen].frequency, row.frequency);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesignFrequencies, DesignFrequencyTest,
                         ::testing::ValuesIn(kDesignFrequencies), CaseName<DesignFrequencyCase>);

TEST(ChartSessionDesignFrequency, AChosenPointFillsTheBoxAndACalcolaEmptiesIt) {
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    EXPECT_EQ(session.DesignFrequencyText(), "");
    session.StepPoint(PointStep::First);
    EXPECT_EQ(session.DesignFrequencyText(), "6.5");
    session.ChoosePoint(2);
    EXPECT_EQ(session.DesignFrequencyText(), "7.5");
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 7.5);
    FollowCalcola(session, CoilsAt7("."));
    EXPECT_EQ(session.DesignFrequencyText(), "");
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 7.1);
}

TEST(ChartSessionDesignFrequency, RemovingTheFileEmptiesIt) {
    ChartSession session;
    StartFrom(session, Start::MeasuredAt7);
    session.ChoosePoint(2);
    session.RemoveMeasured();
    EXPECT_EQ(session.DesignFrequencyText(), "");
    EXPECT_DOUBLE_EQ(session.Design()->frequency, 7.0);
}

// ---- "Copia soluzione" ----

struct CopyCase {
    const char* name;
    Start start;
    const char* opening;  // the lines before the solution's own
};
MORVANE_PRINTS_AS_NAME(CopyCase)

const CopyCase kCopies[] = {
    {"TheFormsQuantities", Start::Coils,
     "Progetto a f = 1.0000 MHz\n"
     "Dal calcolo: R1 = 10 ohm, L1 = 1 uH, R2 = 20 ohm, L2 = 2 uH, f = 1 MHz.\n"
     "Soluzione 1: rete a L, "},
    {"TheFileAndItsPoint", Start::MeasuredAt7,
     "Progetto a f = 7.1000 MHz\n"
     "Misura: antenna.s1p come Z1, punto 2 di 3, a 7.1000 MHz: il più vicino a f = 7.0000 MHz "
     "del calcolo.\n"
     "Soluzione 1: rete a L, "},
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, TheFrequencyAndTheLoadComeFirst) {
    const CopyCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    EXPECT_EQ(session.SolutionCopy(), "");
    ASSERT_FALSE(session.Matching().solutions.empty());
    session.ChooseSolution(0);
    const std::string copied = session.SolutionCopy();
    ExpectOpening(copied, row.opening);
    // Then Z0, the elements, the E12 and E24 values with their SWRs, and the band.
    for (const char* part : {"\nZ0 = 50.000 \u03A9 + j0 \u03A9\n", "\nE12: ", "; ROS ",
                             "\nE24: ", "\nROS fino a 2 da "}) {
        EXPECT_NE(copied.find(part), std::string::npos) << part << " in " << copied;
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, CopyTest, ::testing::ValuesIn(kCopies), CaseName<CopyCase>);

// ---- Captions ----

TEST(ChartSessionCaptions, EachViewAddsItsOwnLines) {
    ChartSession session;
    FollowCalcola(session, testing_support::Trap());
    const std::vector<std::string> frequency = session.Caption(ChartTab::Frequency);
    ASSERT_GE(frequency.size(), 2u);
    EXPECT_EQ(frequency.back(), "Risonanza parallelo: 15.915 MHz");
    EXPECT_EQ(frequency[frequency.size() - 2], "Risonanza serie: 15.915 MHz");
    const std::vector<std::string> table = session.Caption(ChartTab::Table);
    EXPECT_EQ(table.size(), frequency.size() - 2);
    const std::vector<std::string> smith = session.Caption(ChartTab::Smith);
    EXPECT_EQ(smith.size(), table.size() + 1);
    EXPECT_EQ(session.Caption(ChartTab::Matching), table);
}

TEST(ChartSessionCaptions, TheSmithChartsNotesGoUnderIt) {
    ChartSession session;
    FollowCalcola(session, testing_support::Direct("-10", "5", "20", "7"));
    const std::vector<std::string> smith = session.Caption(ChartTab::Smith);
    const std::vector<std::string> table = session.Caption(ChartTab::Table);
    ASSERT_GT(smith.size(), table.size() + 1);
    EXPECT_EQ(smith[table.size() + 1],
              "Z1 ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta.");
    EXPECT_EQ(session.Caption(ChartTab::Frequency), table);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// ---- The readouts as tables, and the texts of a touch screen ----

TEST(ChartSessionReadoutTables, TheHintAloneThenThePointOneItemALine) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    const ReadoutTable hint = session.SmithReadoutTable();
    EXPECT_EQ(hint.heading, "");
    EXPECT_EQ(hint.note,
              "Punta un'impedenza o un percorso, o usa le frecce sulla carta, per leggerne i "
              "valori.");
    EXPECT_TRUE(hint.rows.empty());
    EXPECT_EQ(session.FrequencyReadoutTable().note,
              "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.");
    session.StepPoint(PointStep::Next);
    const ReadoutTable smith = session.SmithReadoutTable();
    EXPECT_EQ(smith.heading, "f = 1.0000 MHz");
    EXPECT_EQ(smith.columns, (std::vector<std::string>{"Zp", "Zs"}));
    ASSERT_EQ(smith.rows.size(), 5u);
    EXPECT_EQ(smith.rows[3].name, "ROS");
    EXPECT_EQ(smith.rows[3].values, (std::vector<std::string>{"7.55", "2.00"}));
    const ReadoutTable plots = session.FrequencyReadoutTable();
    EXPECT_EQ(plots.heading, "f = 1.0000 MHz");
    ASSERT_EQ(plots.rows.size(), 2u);
    EXPECT_EQ(plots.rows[0].name, "|Z|");
}

TEST(ChartSessionReadoutTables, AnImpedancePointedAtIsItsOwnTable) {
    ChartSession session;
    FollowCalcola(session, TwoCoils("."));
    const SmithView shown = session.Smith(0.05, 0.02);
    session.PointAtSmith(shown, shown.marks.at(1).at, 0.01);
    const ReadoutTable table = session.SmithReadoutTable();
    EXPECT_EQ(table.heading, "Z2 a f = 1.0000 MHz");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Z2"}));
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[0].values, (std::vector<std::string>{"20.000 \u03A9 + j12.566 \u03A9"}));
    // A point chosen on a path takes its place.
    session.ChoosePoint(0);
    session.PointAtSmith(shown, *SmithPathPointAt(shown.paths.at(0), 3), 0.001);
    EXPECT_EQ(session.SmithReadoutTable().heading, "f = 101.39 kHz");
}

struct TouchCase {
    const char* name;
    Start start;
    std::string (*text)(const ChartSession&);
    const char* pointer;
    const char* touch;
};
MORVANE_PRINTS_AS_NAME(TouchCase)

const TouchCase kTouchTexts[] = {
    {"ThePlotsHint", Start::Coils, [](const ChartSession& s) { return s.FrequencyReadoutText(); },
     "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.",
     "Tocca una curva, o fai scorrere il dito sul grafico, per leggere i valori di un punto."},
    {"ThePlotsTable", Start::Coils,
     [](const ChartSession& s) { return s.FrequencyReadoutTable().note; },
     "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.",
     "Tocca una curva, o fai scorrere il dito sul grafico, per leggere i valori di un punto."},
    {"TheSmithChartsHint", Start::MeasuredAt7,
     [](const ChartSession& s) { return s.SmithReadoutTable().note; },
     "Punta un'impedenza o un percorso, o usa le frecce sulla carta, per leggerne i valori.",
     "Tocca un'impedenza o un percorso, o fai scorrere il dito sulla carta, per leggerne i "
     "valori."},
    {"TheNoteBeforeACalcola", Start::Nothing,
     [](const ChartSession& s) { return s.Note().value_or("none"); },
     "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.",
     "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane."},
    {"TheSmithChartBeforeACalcola", Start::Nothing,
     [](const ChartSession& s) { return s.SmithDescription(); },
     "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.",
     "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane."},
    {"AdattamentoBeforeACalcola", Start::Nothing,
     [](const ChartSession& s) { return s.Matching().note.value_or("none"); },
     "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.",
     "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane."},
    {"AnotherPointOfTheFile", Start::MeasuredAt7,
     [](const ChartSession& s) { return s.MatchingPointLines().at(1); },
     "Per progettare a un altro punto del file, sceglilo in «Modulo e fase» o nella «Carta di "
     "Smith», con il puntatore o con le frecce.",
     "Per progettare a un altro punto del file, toccalo in «Modulo e fase» o nella «Carta di "
     "Smith»."},
};

class TouchTextTest : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchTextTest, SpeaksOfTapsOnATouchScreen) {
    const TouchCase& row = GetParam();
    ChartSession session;
    StartFrom(session, row.start);
    EXPECT_EQ(row.text(session), row.pointer);
    const ChartRevisions before = session.Revisions();
    session.UseTouchTexts(true);
    EXPECT_EQ(row.text(session), row.touch);
    // Every view that shows a hint or a note draws again.
    EXPECT_GT(session.Revisions().sweep, before.sweep);
    EXPECT_GT(session.Revisions().point, before.point);
    EXPECT_GT(session.Revisions().smith, before.smith);
    EXPECT_GT(session.Revisions().design, before.design);
    const ChartRevisions touched = session.Revisions();
    session.UseTouchTexts(true);
    EXPECT_EQ(session.Revisions().point, touched.point);
    session.UseTouchTexts(false);
    EXPECT_EQ(row.text(session), row.pointer);
}

INSTANTIATE_TEST_SUITE_P(TouchTexts, TouchTextTest, ::testing::ValuesIn(kTouchTexts),
                         CaseName<TouchCase>);

// Taps chosen before anything else stay through a file opened and removed.
TEST(TouchTextTest, StayThroughTheSessionsEvents) {
    ChartSession session;
    session.UseTouchTexts(true);
    EXPECT_EQ(session.Matching().note.value_or("none"),
              "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane.");
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    session.RemoveMeasured();
    EXPECT_EQ(session.Note().value_or("none"),
              "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane.");
    EXPECT_EQ(session.Matching().note.value_or("none"),
              "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane.");
}

}  // namespace
}  // namespace morvane
