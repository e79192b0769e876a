// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A stub solution as "Adattamento" describes it, for a design made by hand: its schematic's
// parts where the front ends place them, its texts, and a length of line as both front ends
// stroke it.
#include "chart/stub_view.h"
#include "chart/matching_view.h"

#include <gtest/gtest.h>

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "chart/schematic_shapes.h"

namespace morvane {
namespace {

// Z2 = 20 − j10 ohm at 14.2 MHz from 50 ohm, through a line of 75 ohm and VF 0.66.
MatchDesign Design() {
    MatchDesign design;
    design.outcome = MatchOutcome::Designed;
    design.frequency = 14.2;
    design.matchedLoad = MatchedLoad::Z2;
    design.load = {20.0, -10.0};
    design.source = {50.0, 0.0};
    design.stubLine = StubLine{75.0, 0.66};
    return design;
}

StubSolution ShortStub(double lineWavelengths) {
    StubSolution stub;
    stub.end = StubEnd::Short;
    stub.lineLength = 1.25;
    stub.stubLength = 2.5;
    stub.lineWavelengths = lineWavelengths;
    stub.stubWavelengths = 0.2;
    stub.stubReactance = -12.5;
    stub.band = {13.0, std::nullopt};
    return stub;
}

void ExpectPart(const SchematicPart& part, SchematicPart::Kind kind, const std::string& value,
                Place at, Place label, bool leftAligned) {
    EXPECT_EQ(part.kind, kind);
    EXPECT_EQ(part.value, value);
    EXPECT_NEAR(part.at.x, at.x, 1e-12);
    EXPECT_NEAR(part.at.y, at.y, 1e-12);
    EXPECT_NEAR(part.label.x, label.x, 1e-12);
    EXPECT_NEAR(part.label.y, label.y, 1e-12);
    EXPECT_EQ(part.labelLeftAligned, leftAligned);
}

TEST(StubView, ASolutionsPartsTextsAndCopy) {
    const MatchingSolutionView view = DescribeStubSolution(7, ShortStub(0.1), Design(), ",");
    EXPECT_EQ(view.title, "Soluzione 7: stub in corto (Zc 75 \u03A9, VF 0,66)");
    ASSERT_EQ(view.parts.size(), 4u);
    using Kind = SchematicPart::Kind;
    // The source at the left, the stub on the top rail at the source's side with its length to
    // its right, the line on the top rail with its length above, the load at the right.
    ExpectPart(view.parts[0], Kind::Source, "Z0", {0.08, 0.45}, {0.13, 0.45}, true);
    ExpectPart(view.parts[1], Kind::ShortStub, "2,5000 m (0,2000 \u03BB)", {0.32, 0.75},
               {0.36, 0.45}, true);
    ExpectPart(view.parts[2], Kind::SeriesLine, "1,2500 m (0,1000 \u03BB)", {0.62, 0.75},
               {0.62, 0.90}, false);
    ExpectPart(view.parts[3], Kind::Load, "Z2", {0.92, 0.45}, {0.87, 0.45}, false);
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "Stub in corto in derivazione dalla parte della sorgente: 2,5000 m "
                              "(0,2000 \u03BB), reattanza \u221212,500 \u03A9",
                              "Linea in serie verso il carico: 1,2500 m (0,1000 \u03BB)",
                              "ROS fino a 2 da 13,000 MHz a oltre 1,4200 GHz"}));
    EXPECT_EQ(view.description,
              "Dalla sorgente Z0 al carico Z2: stub in corto in derivazione di 2,5000 m "
              "(0,2000 \u03BB), linea in serie di 1,2500 m (0,1000 \u03BB).");
    EXPECT_EQ(view.copied,
              "Soluzione 7: stub in corto (Zc 75 \u03A9, VF 0,66)\n"
              "Z0 = 50,000 \u03A9 + j0 \u03A9\n"
              "Stub in corto in derivazione dalla parte della sorgente: 2,5000 m (0,2000 \u03BB), "
              "reattanza \u221212,500 \u03A9\n"
              "Linea in serie verso il carico: 1,2500 m (0,1000 \u03BB)\n"
              "ROS fino a 2 da 13,000 MHz a oltre 1,4200 GHz\n"
              "Z2 = 20,000 \u03A9 \u2212 j10,000 \u03A9\n");
}

TEST(StubView, AnOpenStubIsDrawnOpen) {
    StubSolution open = ShortStub(0.1);
    open.end = StubEnd::Open;
    const MatchingSolutionView view = DescribeStubSolution(1, open, Design(), ".");
    EXPECT_EQ(view.title, "Soluzione 1: stub aperto (Zc 75 \u03A9, VF 0.66)");
    ASSERT_EQ(view.parts.size(), 4u);
    EXPECT_EQ(view.parts[1].kind, SchematicPart::Kind::OpenStub);
}

// A series section of a millionth of a millionth of a wavelength or less is a rounding of none.
struct SectionCase {
    const char* name;
    double wavelengths;
    bool drawn;
};

class StubSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(StubSectionTest, DrawnOrLeftOut) {
    const MatchingSolutionView view =
        DescribeStubSolution(1, ShortStub(GetParam().wavelengths), Design(), ".");
    EXPECT_EQ(view.parts.size(), GetParam().drawn ? 4u : 3u);
    EXPECT_EQ(view.description.ends_with(", sul carico stesso."), !GetParam().drawn)
        << view.description;
    const std::complex<double> load(20.0, -10.0);
    const MatchPath path =
        DescribeStubPath(ShortStub(GetParam().wavelengths), StubLine{75.0, 0.66}, load, 50.0, 14.2);
    EXPECT_EQ(path.arcs.size(), GetParam().drawn ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Sections, StubSectionTest,
                         ::testing::Values(SectionCase{"None", 0.0, false},
                                           SectionCase{"ARoundingOfNone", 1e-12, false},
                                           SectionCase{"JustAboveTheRounding", 1.5e-12, true},
                                           SectionCase{"ATenthOfAWave", 0.1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which kinds are listed, and what the list says when none is: the stubs only where both
// chosen and asked of the design.
struct KindsCase {
    const char* name;
    NetworkKinds kinds;
    bool stubsAsked;  // the design has the stubs' line
    bool stubFound;   // and a stub solution
    std::size_t listed;
    std::optional<std::string> note;
    bool noStubLine;  // the header says no stub reaches the match
};

const char* const kNoKind =
    "Nessuna rete dei tipi scelti: scegli L, \u03C0, T o Stub e premi Applica.";
const char* const kNoStub =
    "Nessuna soluzione a stub: con questa Zc la linea non porta il carico dove uno stub lo "
    "adatta.";

const KindsCase kKinds[] = {
    {"StubChosenAndFound", {false, false, false, true}, true, true, 1, std::nullopt, false},
    {"StubFoundButNotChosen", {true, false, false, false}, true, true, 0, kNoKind, false},
    {"StubChosenNoneFound", {false, false, false, true}, true, false, 0, kNoStub, true},
    {"StubAskedNotChosenNoneFound", {true, false, false, false}, true, false, 0, kNoKind, false},
    {"StubChosenNotAsked", {false, false, false, true}, false, false, 0, kNoKind, false},
    // A pi network chosen, none found and no message: the kinds' note, not a message.
    {"PiChosenNoneFoundNoMessage", {false, true, false, false}, false, false, 0, kNoKind, false},
};

class StubKindsTest : public ::testing::TestWithParam<KindsCase> {};

TEST_P(StubKindsTest, ListedOrNoted) {
    const KindsCase& row = GetParam();
    MatchDesign design = Design();
    if (!row.stubsAsked) {
        design.stubLine.reset();
    }
    if (row.stubFound) {
        design.stubs.push_back(ShortStub(0.1));
    }
    const MatchingView view = DescribeMatchingView(design, row.kinds, ".");
    EXPECT_EQ(view.solutions.size(), row.listed);
    EXPECT_EQ(view.note, row.note);
    ASSERT_GE(view.header.size(), 2u);
    EXPECT_EQ(view.header.size(), row.noStubLine ? 3u : 2u);
    if (row.noStubLine) {
        EXPECT_EQ(view.header[2], kNoStub);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StubKindsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The strokes both front ends draw: a sheath 10 px wide about the conductor, closed at the near
// end; at the far end closed, with the conductor reaching it, or left open, the conductor
// stopping 10 px short.
TEST(SchematicShapes, ALengthOfLineAsASheathAboutItsConductor) {
    const auto strokes = [](double length, LineSectionEnd end) {
        std::vector<std::vector<double>> all;
        for (const ShapeSegment& s : LineSectionSegments(length, end)) {
            all.push_back({s.fromX, s.fromY, s.toX, s.toY});
        }
        return all;
    };
    using Strokes = std::vector<std::vector<double>>;
    EXPECT_EQ(
        strokes(100, LineSectionEnd::Through),
        (Strokes{
            {0, -5, 100, -5}, {0, 5, 100, 5}, {0, -5, 0, 5}, {100, -5, 100, 5}, {0, 0, 100, 0}}));
    EXPECT_EQ(
        strokes(40, LineSectionEnd::Short),
        (Strokes{{0, -5, 40, -5}, {0, 5, 40, 5}, {0, -5, 0, 5}, {40, -5, 40, 5}, {0, 0, 40, 0}}));
    EXPECT_EQ(strokes(40, LineSectionEnd::Open),
              (Strokes{{0, -5, 40, -5}, {0, 5, 40, 5}, {0, -5, 0, 5}, {0, 0, 30, 0}}));
    EXPECT_EQ(kSchematicLineLength, 100);
}

}  // namespace
}  // namespace morvane
