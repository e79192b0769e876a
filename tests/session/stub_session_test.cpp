// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Stub" in "Adattamento": the boxes as the session takes them, the solutions it lists beside
// the L networks, their schematics, copies and paths on the Smith chart. The lengths are those
// that morvane-calc --adatta Z1 --stub f=14.2 R1=25 X1=-30 writes (with --zc 75 --vf 0.66 where
// a row says so).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

using testing_support::CaseName;

// Z1 = 25 − j30 Ω typed directly at 14.2 MHz, Z2 beside it, in the given mark.
FormState LoadAt14(const char* mark) {
    FormState form;
    form.entryMode = EntryMode::DirectReactances;
    form.decimalMark = mark;
    testing_support::Type(form, {{EntryBox::Text1, "25"},
                                 {EntryBox::Text8, "-30"},
                                 {EntryBox::Text3, "50"},
                                 {EntryBox::Text9, "10"},
                                 {EntryBox::Text5, "14.2"}});
    return testing_support::Calculated(form);
}

MatchingBoxes StubBoxes(bool l, const char* zc, const char* vf, const char* z0 = "50") {
    MatchingBoxes boxes;
    boxes.load = MatchedLoad::Z1;
    boxes.sourceResistance = z0;
    boxes.sourceReactance = "0";
    boxes.l = l;
    boxes.stub = true;
    boxes.stubImpedance = zc;
    boxes.stubVelocityFactor = vf;
    return boxes;
}

void ExpectNear(Place at, double x, double y) {
    EXPECT_NEAR(at.x, x, 1e-9);
    EXPECT_NEAR(at.y, y, 1e-9);
}

// ---- What Applica lists ----

struct ListCase {
    const char* name;
    const char* mark;
    MatchingBoxes boxes;
    std::vector<std::string> titles;
    // The first stub's lines, or none.
    std::vector<std::string> firstStubLines;
    std::vector<std::string> header = {};  // lines of the header after the load and the source
    std::optional<std::string> note = std::nullopt;
};
MORVANE_PRINTS_AS_NAME(ListCase)

const ListCase kLists[] = {
    {"StubsAfterTheLNetworks",
     ".",
     StubBoxes(true, "", ""),
     {"Soluzione 1: rete a L, passa-basso", "Soluzione 2: rete a L, passa-banda",
      "Soluzione 3: rete a L, passa-banda", "Soluzione 4: rete a L, passa-alto",
      "Soluzione 5: stub aperto (Zc 50 \u03A9, VF 1)",
      "Soluzione 6: stub aperto (Zc 50 \u03A9, VF 1)",
      "Soluzione 7: stub in corto (Zc 50 \u03A9, VF 1)",
      "Soluzione 8: stub in corto (Zc 50 \u03A9, VF 1)"},
     {"Stub aperto in derivazione dalla parte della sorgente: 7.7503 m (0.3671 \u03BB), "
      "reattanza 45.268 \u03A9",
      "Linea in serie verso il carico: 0.3198 m (0.0151 \u03BB)",
      "ROS fino a 2 da 12.803 MHz a 16.965 MHz"}},
    {"StubsAloneInTheUsersMark",
     ",",
     StubBoxes(false, "", ""),
     {"Soluzione 1: stub aperto (Zc 50 \u03A9, VF 1)",
      "Soluzione 2: stub aperto (Zc 50 \u03A9, VF 1)",
      "Soluzione 3: stub in corto (Zc 50 \u03A9, VF 1)",
      "Soluzione 4: stub in corto (Zc 50 \u03A9, VF 1)"},
     {"Stub aperto in derivazione dalla parte della sorgente: 7,7503 m (0,3671 \u03BB), "
      "reattanza 45,268 \u03A9",
      "Linea in serie verso il carico: 0,3198 m (0,0151 \u03BB)",
      "ROS fino a 2 da 12,803 MHz a 16,965 MHz"}},
    {"ALineOfItsOwn",
     ".",
     StubBoxes(false, "75", "0.66"),
     {"Soluzione 1: stub aperto (Zc 75 \u03A9, VF 0.66)",
      "Soluzione 2: stub aperto (Zc 75 \u03A9, VF 0.66)",
      "Soluzione 3: stub in corto (Zc 75 \u03A9, VF 0.66)",
      "Soluzione 4: stub in corto (Zc 75 \u03A9, VF 0.66)"},
     {"Stub aperto in derivazione dalla parte della sorgente: 4.7402 m (0.3402 \u03BB), "
      "reattanza 47.721 \u03A9",
      "Linea in serie verso il carico: 0.1445 m (0.0104 \u03BB)",
      "ROS fino a 2 da 12.863 MHz a 17.766 MHz"}},
    // Zc empty is the source's resistance, not 50 ohm.
    {"ZcEmptyIsTheSourcesResistance",
     ".",
     StubBoxes(false, "", "", "75"),
     {"Soluzione 1: stub aperto (Zc 75 \u03A9, VF 1)",
      "Soluzione 2: stub aperto (Zc 75 \u03A9, VF 1)",
      "Soluzione 3: stub in corto (Zc 75 \u03A9, VF 1)",
      "Soluzione 4: stub in corto (Zc 75 \u03A9, VF 1)"},
     {}},
    // 25 - j30 ohm on a line of 10 ohm never reaches the conductance a 75 ohm source asks for.
    {"NoStubReachesTheMatchBesideLNetworks",
     ".",
     StubBoxes(true, "10", "", "75"),
     {"Soluzione 1: rete a L, passa-basso", "Soluzione 2: rete a L, passa-alto"},
     {},
     {"Nessuna soluzione a stub: con questa Zc la linea non porta il carico dove uno stub lo "
      "adatta."}},
};

class StubListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(StubListTest, ListedBesideTheNetworks) {
    const ListCase& row = GetParam();
    ChartSession session;
    FollowCalcola(session, LoadAt14(row.mark));
    ASSERT_EQ(session.ApplyMatching(row.boxes), std::nullopt);
    const MatchingView& view = session.Matching();
    EXPECT_EQ(view.note, row.note);
    std::vector<std::string> titles;
    const MatchingSolutionView* firstStub = nullptr;
    for (const MatchingSolutionView& solution : view.solutions) {
        titles.push_back(solution.title);
        if (firstStub == nullptr && solution.title.find("stub") != std::string::npos) {
            firstStub = &solution;
        }
    }
    EXPECT_EQ(titles, row.titles);
    if (!row.firstStubLines.empty()) {
        ASSERT_NE(firstStub, nullptr);
        EXPECT_EQ(firstStub->lines, row.firstStubLines);
    }
    ASSERT_GE(view.header.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(view.header.begin() + 3, view.header.end()), row.header);
}

INSTANTIATE_TEST_SUITE_P(Lists, StubListTest, ::testing::ValuesIn(kLists), CaseName<ListCase>);

// Only a load of its own, Zc = 75 ohm = the load, finds no stub at all: the list's note says so.
TEST(StubList, NoStubAndNoOtherKindIsANote) {
    FormState form;
    form.entryMode = EntryMode::DirectReactances;
    testing_support::Type(form, {{EntryBox::Text1, "75"},
                                 {EntryBox::Text8, "0"},
                                 {EntryBox::Text3, "50"},
                                 {EntryBox::Text9, "10"},
                                 {EntryBox::Text5, "14.2"}});
    ChartSession session;
    FollowCalcola(session, testing_support::Calculated(form));
    ASSERT_EQ(session.ApplyMatching(StubBoxes(false, "75", "")), std::nullopt);
    EXPECT_TRUE(session.Matching().solutions.empty());
    EXPECT_EQ(session.Matching().note,
              "Nessuna soluzione a stub: con questa Zc la linea non porta il carico dove uno stub "
              "lo adatta.");
    EXPECT_EQ(session.MatchingHint(), "");
}

// Z1 = 40 − j20 ohm already has the source's conductance, 1/50 S: the first stub stands at the
// load, with no series section (the design's d is 4.7E-16 m, a rounding of none).
TEST(StubAtTheLoad, NoSeriesLineIsDrawnNorWalked) {
    FormState form;
    form.entryMode = EntryMode::DirectReactances;
    testing_support::Type(form, {{EntryBox::Text1, "40"},
                                 {EntryBox::Text8, "-20"},
                                 {EntryBox::Text3, "50"},
                                 {EntryBox::Text9, "10"},
                                 {EntryBox::Text5, "14.2"}});
    ChartSession session;
    FollowCalcola(session, testing_support::Calculated(form));
    ASSERT_EQ(session.ApplyMatching(StubBoxes(false, "", "")), std::nullopt);
    ASSERT_EQ(session.Matching().solutions.size(), 4u);
    const MatchingSolutionView& first = session.Matching().solutions[0];
    ASSERT_EQ(first.parts.size(), 3u);
    EXPECT_EQ(first.parts[1].kind, SchematicPart::Kind::OpenStub);
    EXPECT_EQ(first.parts[1].value, "8.9982 m (0.4262 \u03BB)");
    EXPECT_EQ(first.parts[2].kind, SchematicPart::Kind::Load);
    EXPECT_EQ(first.description,
              "Dalla sorgente Z0 al carico Z1: stub aperto in derivazione di 8.9982 m "
              "(0.4262 \u03BB), sul carico stesso.");
    EXPECT_EQ(first.lines[1], "Linea in serie verso il carico: 0.0000 m (0.0000 \u03BB)");
    // The second has its line: 4.4549 m.
    EXPECT_EQ(session.Matching().solutions[1].parts.size(), 4u);
    session.ChooseSolution(0);
    const std::optional<MatchPath> path = session.ChosenMatchPath();
    ASSERT_TRUE(path);
    ASSERT_EQ(path->points.size(), 2u);
    ASSERT_EQ(path->arcs.size(), 1u);
    ExpectNear(path->points[0], -0.058823529411764705, -0.23529411764705882);
    ExpectNear(path->points[1], 0.0, 0.0);
    ExpectNear(path->arcs[0].centre, -0.5, 0.0);
    EXPECT_NEAR(path->arcs[0].startDegrees, -28.07248693585296, 1e-7);
    EXPECT_NEAR(path->arcs[0].spanDegrees, 28.07248693585296, 1e-7);
}

TEST(StubBoxesAtStart, AsTheControlsTableHasThem) {
    const ChartSession session;
    EXPECT_EQ(session.AppliedMatching(), (MatchingBoxes{MatchedLoad::Parallel, "50", "0", true,
                                                        false, false, "", "", false, "", ""}));
}

// The line applied stays asked for: a new Calcola designs its stubs again.
TEST(StubRedesign, AnotherCalcolaKeepsTheLine) {
    ChartSession session;
    FollowCalcola(session, LoadAt14("."));
    ASSERT_EQ(session.ApplyMatching(StubBoxes(false, "75", "0.66")), std::nullopt);
    FollowCalcola(session, LoadAt14(","));
    ASSERT_EQ(session.Matching().solutions.size(), 4u);
    EXPECT_EQ(session.Matching().solutions[0].title,
              "Soluzione 1: stub aperto (Zc 75 \u03A9, VF 0,66)");
}

// ---- The boxes' rules ----

struct RefusalCase {
    const char* name;
    MatchingBoxes boxes;
    std::optional<std::string> message;
};
MORVANE_PRINTS_AS_NAME(RefusalCase)

MatchingBoxes WithoutStub(MatchingBoxes boxes) {
    boxes.stub = false;
    return boxes;
}

const RefusalCase kRefusals[] = {
    {"ZcZero", StubBoxes(true, "0", ""),
     "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero."},
    {"ZcNegative", StubBoxes(true, "-50", ""),
     "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero."},
    {"ZcNotANumber", StubBoxes(true, "5O", ""),
     "Errore di inserimento dati per l'impedenza caratteristica Zc degli stub. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"ZcWithAComma", StubBoxes(true, "50,5", ""),
     "Errore di inserimento dati per l'impedenza caratteristica Zc degli stub. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"VfZero", StubBoxes(true, "", "0"),
     "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1."},
    {"VfAboveOne", StubBoxes(true, "", "1.0000001"),
     "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1."},
    {"VfOneIsTaken", StubBoxes(true, "", "1"), std::nullopt},
    {"VfNotANumber", StubBoxes(true, "", "x"),
     "Errore di inserimento dati per il fattore di velocità degli stub. Puoi scrivere soltanto "
     "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad "
     "es: 1.23 , 1E-5 , 5E3"},
    // Without "Stub" its boxes are not read.
    {"BoxesUnreadWithoutStub", WithoutStub(StubBoxes(true, "0", "x")), std::nullopt},
};

class StubRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StubRefusalTest, RefusedWithItsMessage) {
    const RefusalCase& row = GetParam();
    ChartSession session;
    FollowCalcola(session, LoadAt14("."));
    ASSERT_EQ(session.ApplyMatching(StubBoxes(true, "", "")), std::nullopt);
    const std::size_t before = session.Matching().solutions.size();
    EXPECT_EQ(session.ApplyMatching(row.boxes), row.message);
    if (row.message) {
        // What was shown stays; an edit to the same boxes clears it with the message.
        EXPECT_EQ(session.Matching().solutions.size(), before);
        session.EditMatching(row.boxes);
        EXPECT_TRUE(session.Matching().solutions.empty());
        EXPECT_EQ(session.Matching().note, row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, StubRefusalTest, ::testing::ValuesIn(kRefusals),
                         CaseName<RefusalCase>);

// ---- A chosen stub ----

class ChosenStubTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FollowCalcola(session_, LoadAt14("."));
        ASSERT_EQ(session_.ApplyMatching(StubBoxes(false, "", "")), std::nullopt);
    }
    ChartSession session_;
};

TEST_F(ChosenStubTest, SchematicOfAnOpenAndAShortStub) {
    const std::vector<SchematicPart>& open = session_.Matching().solutions[0].parts;
    ASSERT_EQ(open.size(), 4u);
    EXPECT_EQ(open[0].kind, SchematicPart::Kind::Source);
    EXPECT_EQ(open[1].kind, SchematicPart::Kind::OpenStub);
    EXPECT_EQ(open[1].value, "7.7503 m (0.3671 \u03BB)");
    EXPECT_EQ(open[2].kind, SchematicPart::Kind::SeriesLine);
    EXPECT_EQ(open[2].value, "0.3198 m (0.0151 \u03BB)");
    EXPECT_EQ(open[3].kind, SchematicPart::Kind::Load);
    EXPECT_EQ(open[3].value, "Z1");
    // The stub at the source's side: left of the line, both on the top rail.
    EXPECT_LT(open[1].at.x, open[2].at.x);
    EXPECT_EQ(open[1].at.y, kTopRail);
    EXPECT_EQ(open[2].at.y, kTopRail);

    const std::vector<SchematicPart>& shorted = session_.Matching().solutions[3].parts;
    ASSERT_EQ(shorted.size(), 4u);
    EXPECT_EQ(shorted[1].kind, SchematicPart::Kind::ShortStub);
    EXPECT_EQ(shorted[1].value, "8.0838 m (0.3829 \u03BB)");
    EXPECT_EQ(shorted[2].value, "3.9024 m (0.1848 \u03BB)");
    EXPECT_EQ(session_.Matching().solutions[3].description,
              "Dalla sorgente Z0 al carico Z1: stub in corto in derivazione di 8.0838 m "
              "(0.3829 \u03BB), linea in serie di 3.9024 m (0.1848 \u03BB).");
}

// The first stub chosen, after the networks or alone, is a stub and no network.
TEST(ChosenStub, TheFirstStubIsNoNetwork) {
    for (const bool l : {true, false}) {
        SCOPED_TRACE(l);
        ChartSession session;
        FollowCalcola(session, LoadAt14("."));
        ASSERT_EQ(session.ApplyMatching(StubBoxes(l, "", "")), std::nullopt);
        session.ChooseSolution(l ? 4 : 0);
        EXPECT_EQ(session.ChosenSolutionDesign(), nullptr);
        ASSERT_NE(session.ChosenStubDesign(), nullptr);
        EXPECT_EQ(session.ChosenStubDesign()->end, StubEnd::Open);
        EXPECT_NEAR(session.ChosenStubDesign()->stubLength, 7.75028907683641, 1e-12);
    }
}

TEST_F(ChosenStubTest, CopiedWithTheLoadAndTheLengths) {
    session_.ChooseSolution(1);
    EXPECT_EQ(session_.ChosenSolutionDesign(), nullptr);
    ASSERT_NE(session_.ChosenStubDesign(), nullptr);
    EXPECT_EQ(session_.SolutionCopy(),
              "Progetto a f = 14.200 MHz\n"
              "Dal calcolo: R1 = 25 ohm, R2 = 50 ohm, X1 = -30 ohm, X2 = 10 ohm.\n"
              "Soluzione 2: stub aperto (Zc 50 \u03A9, VF 1)\n"
              "Z0 = 50.000 \u03A9 + j0 \u03A9\n"
              "Stub aperto in derivazione dalla parte della sorgente: 2.8058 m (0.1329 \u03BB), "
              "reattanza \u221245.268 \u03A9\n"
              "Linea in serie verso il carico: 3.9024 m (0.1848 \u03BB)\n"
              "ROS fino a 2 da 11.150 MHz a 16.253 MHz\n"
              "Z1 = 25.000 \u03A9 \u2212 j30.000 \u03A9\n");
    EXPECT_EQ(session_.Matching().solutions[1].spoken,
              "Soluzione 2: stub aperto (Zc 50 \u03A9, VF 1). Stub aperto in derivazione dalla "
              "parte della sorgente: 2.8058 m (0.1329 \u03BB), reattanza \u221245.268 \u03A9. "
              "Linea in serie verso il carico: 3.9024 m (0.1848 \u03BB). ROS fino a 2 da 11.150 "
              "MHz a 16.253 MHz.");
}

// Zc = Z0 = the chart's 50 ohm: the line turns the load's Γ clockwise about the centre by
// 2βd, 10.906°, then the stub runs on the circle g = 1 to the centre.
TEST_F(ChosenStubTest, PathAboutTheCentreThenOnTheUnitConductance) {
    session_.ChooseSolution(0);
    const std::optional<MatchPath> path = session_.ChosenMatchPath();
    ASSERT_TRUE(path);
    ASSERT_EQ(path->points.size(), 3u);
    ASSERT_EQ(path->arcs.size(), 2u);
    ExpectNear(path->points[0], -0.14942528735632185, -0.45977011494252873);
    ExpectNear(path->points[1], -0.23371647509578533, -0.42319390870449286);
    ExpectNear(path->points[2], 0.0, 0.0);
    const GridArc& line = path->arcs[0];
    ExpectNear(line.centre, 0.0, 0.0);
    EXPECT_NEAR(line.radius, 0.4834423182715653, 1e-9);
    EXPECT_NEAR(line.startDegrees, -108.0041616059134, 1e-7);
    EXPECT_NEAR(line.spanDegrees, -10.90630605248504, 1e-7);
    const GridArc& stub = path->arcs[1];
    ExpectNear(stub.centre, -0.5, 0.0);
    EXPECT_NEAR(stub.radius, 0.5, 1e-9);
    EXPECT_NEAR(stub.startDegrees, -57.82093531679684, 1e-7);
    EXPECT_NEAR(stub.spanDegrees, 57.82093531679684, 1e-7);
    // The Smith chart draws it.
    EXPECT_EQ(session_.Smith(0.05, 0.02).matchPath.arcs.size(), 2u);
}

// Zc = 75 ohm on the chart of 50 ohm: the circle of constant |Γ| against 75 ohm is centred at
// 0.13935 on the axis, through the images of Γ = ±ρ, 0.68229 and −0.40358.
TEST(StubPath, ALineOfAnotherZcIsACircleOffTheCentre) {
    ChartSession session;
    FollowCalcola(session, LoadAt14("."));
    ASSERT_EQ(session.ApplyMatching(StubBoxes(false, "75", "0.66")), std::nullopt);
    session.ChooseSolution(0);
    const std::optional<MatchPath> path = session.ChosenMatchPath();
    ASSERT_TRUE(path);
    ASSERT_EQ(path->arcs.size(), 2u);
    ExpectNear(path->points[1], -0.2153443766346992, -0.4110610369355286);
    ExpectNear(path->points[2], 0.0, 0.0);
    const GridArc& line = path->arcs[0];
    ExpectNear(line.centre, 0.13935340022296536, 0.0);
    EXPECT_NEAR(line.radius, 0.5429380157939594, 1e-9);
    EXPECT_NEAR(line.startDegrees, -122.13266872921649, 1e-7);
    EXPECT_NEAR(line.spanDegrees, -8.657697758737456, 1e-7);
}

// A chart of 75 ohm draws the same path against its own reference: the stub's arc still ends
// at the 50 ohm source's point, Γ = −0.2.
TEST_F(ChosenStubTest, AnotherChartReferenceMovesThePath) {
    ASSERT_EQ(session_.ApplyReference("75"), std::nullopt);
    session_.ChooseSolution(2);
    const std::optional<MatchPath> path = session_.ChosenMatchPath();
    ASSERT_TRUE(path);
    ASSERT_EQ(path->points.size(), 3u);
    ExpectNear(path->points[2], -0.2, 0.0);
    // 50 ohm is Γ = −0.2 against 75 ohm; ±ρ of the load against 50 ohm land at 0.31378 and
    // −0.62319 on the axis.
    EXPECT_NEAR(path->arcs[0].centre.x, -0.15470297029702973, 1e-9);
    EXPECT_NEAR(path->arcs[0].radius, 0.4684843257507867, 1e-9);
}

}  // namespace
}  // namespace morvane
