// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Adattamento" as data: each solution's schematic, texts, spoken text and copy, its path on
// the Smith chart, the admittance grid and the SWR circles.
#include "chart/matching_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/measured_response.h"
#include "chart/chart_forms.h"
#include "chart/schematic_shapes.h"

namespace morvane {
namespace {

// A resistance as Z1, typed with no reactance, at 100 MHz.
GivenTexts ResistanceAsZ1(std::string resistance) {
    GivenTexts given;
    TextOf(given, BoxOf("f")) = "100";
    TextOf(given, BoxOf("R1")) = std::move(resistance);
    TextOf(given, BoxOf("X1")) = "0";
    TextOf(given, BoxOf("R2")) = "1";
    TextOf(given, BoxOf("X2")) = "0";
    return given;
}

GivenTexts ThousandOhms() {
    return ResistanceAsZ1("1000");
}

MatchDesign HundredToThousand(std::optional<std::string> q = std::nullopt) {
    return DesignMatch(ThousandOhms(), {MatchedLoad::Z1, "100", "0", std::move(q)}, ".");
}

const MatchingSolutionView* Titled(const MatchingView& view, const std::string& title) {
    for (const MatchingSolutionView& solution : view.solutions) {
        if (solution.title == title) {
            return &solution;
        }
    }
    return nullptr;
}

std::vector<std::string> Values(const MatchingSolutionView& solution) {
    std::vector<std::string> values;
    for (const SchematicPart& part : solution.parts) {
        values.push_back(part.value);
    }
    return values;
}

// 100 ohm to 1000 ohm at 100 MHz: Q = 3, a series coil of 300 ohm and a shunt capacitor of
// 1000/3 ohm, the low-pass L network.
TEST(MatchingView, TheWorkedLNetworkInEveryText) {
    const MatchingView view = DescribeMatchingView(HundredToThousand(), {}, ",");
    ASSERT_FALSE(view.note);
    EXPECT_EQ(view.header, (std::vector<std::string>{
                               "Carico a 100,00 MHz: Z1 = 1,0000 k\u03A9 + j0 \u03A9",
                               "Sorgente: Z0 = 100,00 \u03A9 + j0 \u03A9",
                               "Con le reattanze date direttamente il carico resta uguale a ogni "
                               "frequenza: la banda segue soltanto la rete."}));
    ASSERT_EQ(view.solutions.size(), 2u);
    const MatchingSolutionView* lowPass = Titled(view, "Soluzione 1: rete a L, passa-basso");
    ASSERT_NE(lowPass, nullptr);
    EXPECT_EQ(Values(*lowPass), (std::vector<std::string>{"Z0", "477,46 nH", "4,7746 pF", "Z1"}));
    using Kind = SchematicPart::Kind;
    std::vector<Kind> kinds;
    for (const SchematicPart& part : lowPass->parts) {
        kinds.push_back(part.kind);
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Source, Kind::SeriesCoil, Kind::ShuntCapacitor,
                                        Kind::Load}));
    EXPECT_EQ(lowPass->lines,
              (std::vector<std::string>{
                  "E12: 470,00 nH, 4,7000 pF; ROS 1,092", "E24: 470,00 nH, 4,7000 pF; ROS 1,092",
                  "ROS fino a 2 da 86,692 MHz a 111,73 MHz", "Passa la continua (passa-basso)"}));
    EXPECT_EQ(lowPass->description,
              "Dalla sorgente Z0 al carico Z1: L in serie 477,46 nH, C in derivazione 4,7746 pF.");
    EXPECT_EQ(lowPass->spoken,
              "Soluzione 1: rete a L, passa-basso: L in serie 477,46 nH, C in derivazione 4,7746 "
              "pF. E12: 470,00 nH, 4,7000 pF; ROS 1,092. E24: 470,00 nH, 4,7000 pF; ROS 1,092. ROS "
              "fino a 2 da 86,692 MHz a 111,73 MHz. Passa la continua (passa-basso).");
    EXPECT_EQ(lowPass->copied,
              "Soluzione 1: rete a L, passa-basso\n"
              "Z0 = 100,00 \u03A9 + j0 \u03A9\n"
              "L in serie 477,46 nH (300,00 \u03A9)\n"
              "C in derivazione 4,7746 pF (\u2212333,33 \u03A9)\n"
              "Z1 = 1,0000 k\u03A9 + j0 \u03A9\n"
              "E12: 470,00 nH, 4,7000 pF; ROS 1,092\n"
              "E24: 470,00 nH, 4,7000 pF; ROS 1,092\n"
              "ROS fino a 2 da 86,692 MHz a 111,73 MHz\n"
              "Passa la continua (passa-basso)\n");
}

// A standard value that leaves the source unmatched without end has an SWR beyond every
// number: "infinito".
TEST(MatchingView, AnInfiniteSwrIsSaid) {
    MatchDesign design = HundredToThousand();
    ASSERT_FALSE(design.solutions.empty());
    design.solutions[0].swrE12 = std::numeric_limits<double>::infinity();
    const MatchingView view = DescribeMatchingView(design, {}, ",");
    const MatchingSolutionView* lowPass = Titled(view, "Soluzione 1: rete a L, passa-basso");
    ASSERT_NE(lowPass, nullptr);
    ASSERT_FALSE(lowPass->lines.empty());
    EXPECT_EQ(lowPass->lines[0], "E12: 470,00 nH, 4,7000 pF; ROS infinito");
}

// The schematic's parts stand from left to right, series ones on the top rail.
TEST(MatchingView, SchematicPartsInOrderOnTheirRails) {
    const MatchingView view = DescribeMatchingView(HundredToThousand("5"), {true, true, true}, ".");
    for (const MatchingSolutionView& solution : view.solutions) {
        ASSERT_GE(solution.parts.size(), 3u) << solution.title;
        EXPECT_EQ(solution.parts.front().kind, SchematicPart::Kind::Source);
        EXPECT_EQ(solution.parts.back().kind, SchematicPart::Kind::Load);
        for (std::size_t i = 1; i < solution.parts.size(); ++i) {
            EXPECT_LT(solution.parts[i - 1].at.x, solution.parts[i].at.x) << solution.title;
            const SchematicPart::Kind kind = solution.parts[i].kind;
            if (kind == SchematicPart::Kind::SeriesCoil ||
                kind == SchematicPart::Kind::SeriesCapacitor) {
                EXPECT_EQ(solution.parts[i].at.y, kTopRail) << solution.title;
            }
        }
        EXPECT_GT(solution.parts.back().at.x, 0.5);
        EXPECT_LT(solution.parts.back().at.x, 1.0);
        // The source's name right of it, the load's left of it.
        EXPECT_GT(solution.parts.front().label.x, solution.parts.front().at.x);
        EXPECT_LT(solution.parts.back().label.x, solution.parts.back().at.x);
    }
}

TEST(MatchingView, NetworkKindsChooseTheSolutionsAndQIsSaid) {
    const MatchDesign design = HundredToThousand("5");
    const MatchingView onlyPi = DescribeMatchingView(design, {false, true, false}, ".");
    ASSERT_EQ(onlyPi.solutions.size(), 4u);
    EXPECT_EQ(onlyPi.solutions[0].title.substr(0, 30), "Soluzione 1: rete a \u03C0 di Q 5,");
    EXPECT_EQ(onlyPi.header[2],
              "Q delle reti a \u03C0 e a T: 5 (il minimo è 3.0000 per \u03C0, "
              "3.0000 per T)");
    const MatchingView none = DescribeMatchingView(design, {false, false, false}, ".");
    EXPECT_TRUE(none.solutions.empty());
    EXPECT_EQ(none.note,
              "Nessuna rete dei tipi scelti: scegli L, \u03C0, T o Stub e premi Applica.");
}

std::vector<std::string> Titles(const MatchingView& view) {
    std::vector<std::string> titles;
    for (const MatchingSolutionView& solution : view.solutions) {
        titles.push_back(solution.title);
    }
    return titles;
}

// Q is said in the titles of π and T networks alone, and in the header only where they are
// shown; a Q of 4.5 in the user's mark.
TEST(MatchingView, TheTNetworksTitlesSayTheirQAndShape) {
    const MatchDesign design = HundredToThousand("4.5");
    const MatchingView onlyT = DescribeMatchingView(design, {false, false, true}, ",");
    EXPECT_EQ(Titles(onlyT),
              (std::vector<std::string>{"Soluzione 1: rete a T di Q 4,5, passa-basso",
                                        "Soluzione 2: rete a T di Q 4,5, passa-banda",
                                        "Soluzione 3: rete a T di Q 4,5, passa-banda",
                                        "Soluzione 4: rete a T di Q 4,5, passa-alto"}));
    EXPECT_EQ(onlyT.solutions[1].lines.back(), "Blocca la continua (passa-banda)");
    EXPECT_EQ(onlyT.header[2],
              "Q delle reti a \u03C0 e a T: 4,5 (il minimo è 3,0000 per \u03C0, 3,0000 per T)");
    // Without a Q there is no Q to say.
    for (const std::string& line :
         DescribeMatchingView(HundredToThousand(), {true, true, true}, ",").header) {
        EXPECT_EQ(line.find("Q delle reti"), std::string::npos) << line;
    }
    const MatchingView onlyL = DescribeMatchingView(design, {true, false, false}, ",");
    EXPECT_EQ(Titles(onlyL), (std::vector<std::string>{"Soluzione 1: rete a L, passa-basso",
                                                       "Soluzione 2: rete a L, passa-alto"}));
    EXPECT_EQ(onlyL.solutions[1].lines.back(), "Blocca la continua (passa-alto)");
    EXPECT_EQ(onlyL.header.size(), 3u);  // the load, the source, the load held constant
}

// A Q below the least the resistances allow stops the π and T networks: its message is said
// where they are chosen, in place of their solutions when they are the only ones.
TEST(MatchingView, AQTooLowIsSaidWherePiAndTAreChosen) {
    const MatchDesign design = HundredToThousand("2");
    const std::string message = "Q = 2 è sotto il Q minimo 3 che le resistenze consentono.";
    for (const NetworkKinds kinds :
         {NetworkKinds{false, false, true}, NetworkKinds{false, true, false}}) {
        const MatchingView view = DescribeMatchingView(design, kinds, ",");
        EXPECT_TRUE(view.solutions.empty());
        EXPECT_EQ(view.note, message);
        EXPECT_EQ(view.header.back(), message);
    }
    const MatchingView onlyL = DescribeMatchingView(design, {true, false, false}, ",");
    EXPECT_FALSE(onlyL.note.has_value());
    EXPECT_EQ(onlyL.solutions.size(), 2u);
    EXPECT_EQ(onlyL.header.size(), 3u);
    const MatchingView none = DescribeMatchingView(design, {false, false, false}, ",");
    EXPECT_EQ(none.note,
              "Nessuna rete dei tipi scelti: scegli L, \u03C0, T o Stub e premi Applica.");
}

// 110 ohm from 100 ohm: a band wider than the hundredth to a hundred times f that is looked at.
TEST(MatchingView, ABandBeyondTheSpanLookedAtIsOpen) {
    const MatchDesign design =
        DesignMatch(ResistanceAsZ1("110"), {MatchedLoad::Z1, "100", "0", std::nullopt}, ".");
    const MatchingView view = DescribeMatchingView(design, {}, ",");
    ASSERT_EQ(view.solutions.size(), 2u);
    EXPECT_EQ(view.solutions[0].lines[2], "ROS fino a 2 da sotto 1,0000 MHz a 290,11 MHz");
    EXPECT_EQ(view.solutions[1].lines[2], "ROS fino a 2 da 34,470 MHz a oltre 10,000 GHz");
}

// At a point of a measured file the measured impedance is held there for the band, alone or
// beside the other impedance's components; a load of the other impedance alone says nothing.
TEST(MatchingView, AMeasuredLoadHeldAtItsPointIsSaid) {
    const FrequencyResponse response =
        testing_support::MeasuredCoils(".", Impedance::Z2, {{1, 30, -40}, {2, 50, 0}});
    const auto header = [&response](MatchedLoad load) {
        return DescribeMatchingView(
                   DesignMatchAtPoint(response, 0, {load, "50", "0", std::nullopt}), {}, ".")
            .header;
    };
    EXPECT_EQ(
        header(MatchedLoad::Z2),
        (std::vector<std::string>{
            "Carico a 1.0000 MHz: Z2 = 30.000 \u03A9 \u2212 j40.000 \u03A9",
            "Sorgente: Z0 = 50.000 \u03A9 + j0 \u03A9",
            "Il carico misurato è quello del punto scelto e resta uguale a ogni frequenza: la "
            "banda segue soltanto la rete."}));
    EXPECT_EQ(header(MatchedLoad::Parallel).back(),
              "L'impedenza misurata è quella del punto scelto e resta uguale a ogni frequenza: la "
              "banda segue la rete e i componenti dell'altra impedenza.");
    EXPECT_EQ(header(MatchedLoad::Z1).size(), 2u);
}

TEST(MatchingView, AStoppedDesignIsANote) {
    const MatchDesign design =
        DesignMatch(ThousandOhms(), {MatchedLoad::Z1, "1000", "0", std::nullopt}, ".");
    const MatchingView view = DescribeMatchingView(design, {}, ".");
    EXPECT_EQ(view.note,
              "Il carico è già il coniugato della sorgente: non serve una rete di adattamento.");
    EXPECT_TRUE(view.solutions.empty());
}

double Distance(Place a, Place b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Place ArcEnd(const GridArc& arc, double degrees) {
    const double angle = degrees * 3.14159265358979323846 / 180;
    return {arc.centre.x + arc.radius * std::cos(angle),
            arc.centre.y + arc.radius * std::sin(angle)};
}

// Every solution's path runs from the load (Γ = 9/11 against 100 ohm) to the centre, each arc
// from one point to the next on a circle of constant r or g.
TEST(MatchPath, FromTheLoadToTheCentre) {
    const MatchDesign design = HundredToThousand("5");
    ASSERT_EQ(design.solutions.size(), 10u);
    for (const MatchSolution& solution : design.solutions) {
        const MatchPath path = DescribeMatchPath(solution.elements, design.load, 100.0);
        ASSERT_EQ(path.points.size(), solution.elements.size() + 1);
        ASSERT_EQ(path.arcs.size(), solution.elements.size());
        EXPECT_NEAR(path.points.front().x, 9.0 / 11, 1e-12);
        EXPECT_NEAR(path.points.front().y, 0.0, 1e-12);
        EXPECT_NEAR(path.points.back().x, 0.0, 1e-9);
        EXPECT_NEAR(path.points.back().y, 0.0, 1e-9);
        for (std::size_t i = 0; i < path.arcs.size(); ++i) {
            const GridArc& arc = path.arcs[i];
            EXPECT_NEAR(Distance(ArcEnd(arc, arc.startDegrees), path.points[i]), 0.0, 1e-9);
            EXPECT_NEAR(
                Distance(ArcEnd(arc, arc.startDegrees + arc.spanDegrees), path.points[i + 1]), 0.0,
                1e-9);
            EXPECT_LT(std::fabs(arc.spanDegrees), 360.0);
        }
    }
}

// Whether an arc passes the angle `excluded` (from its centre, in degrees) on its way.
bool Passes(const GridArc& arc, double excluded) {
    const double from = std::min(arc.startDegrees, arc.startDegrees + arc.spanDegrees);
    const double to = std::max(arc.startDegrees, arc.startDegrees + arc.spanDegrees);
    return std::floor((to - excluded) / 360.0) * 360.0 + excluded > from;
}

// From just beside the point an element reaches only when infinite, the arc goes the long
// way round: a series coil from 10 - j75000 ohm, 0.09 degrees below the open circuit seen
// from the centre of r = 0.2, up to 10 + j50 ohm; a shunt coil from g = 0.05, b = 1000 (just
// beside the short circuit) to g = 0.05, b = -1.
TEST(MatchPath, AnArcBesideTheInfiniteElementGoesTheLongWay) {
    const MatchElement coil{ElementConnection::Series, Element::Coil, 0, 75050, 0, 0};
    const MatchPath series = DescribeMatchPath({coil}, {10, -75000}, 50.0);
    ASSERT_EQ(series.arcs.size(), 1u);
    EXPECT_FALSE(Passes(series.arcs[0], 0.0));
    EXPECT_GT(std::fabs(series.arcs[0].spanDegrees), 180.0);
    const MatchElement shuntCoil{
        ElementConnection::Shunt, Element::Coil, 0, 50.0 / 1001, 0, 0};
    const MatchPath shunt =
        DescribeMatchPath({shuntCoil}, 50.0 / std::complex<double>(0.05, 1000), 50.0);
    ASSERT_EQ(shunt.arcs.size(), 1u);
    EXPECT_FALSE(Passes(shunt.arcs[0], 180.0));
    EXPECT_GT(std::fabs(shunt.arcs[0].spanDegrees), 180.0);
}

// The low-pass L network: the shunt capacitor beside the load moves along g = 0.1 (the
// circle of centre -1/11 and radius 10/11) to r = 1, then the series coil along r = 1 (centre
// 1/2, radius 1/2) to the centre; neither arc passes the open or the short circuit.
TEST(MatchPath, ArcsOfConstantConductanceThenResistance) {
    const MatchDesign design = HundredToThousand();
    const MatchSolution& lowPass =
        design.solutions[design.solutions[0].shape == FilterShape::LowPass ? 0 : 1];
    const MatchPath path = DescribeMatchPath(lowPass.elements, design.load, 100.0);
    ASSERT_EQ(path.arcs.size(), 2u);
    EXPECT_NEAR(path.arcs[0].centre.x, -1.0 / 11, 1e-12);
    EXPECT_NEAR(path.arcs[0].radius, 10.0 / 11, 1e-12);
    EXPECT_NEAR(path.arcs[0].startDegrees, 0.0, 1e-9);
    // The capacitor adds +j0.3 to y = 0.1: into the lower half, clockwise.
    EXPECT_LT(path.arcs[0].spanDegrees, 0.0);
    EXPECT_GT(path.arcs[0].spanDegrees, -180.0);
    EXPECT_NEAR(path.arcs[1].centre.x, 0.5, 1e-12);
    EXPECT_NEAR(path.arcs[1].radius, 0.5, 1e-12);
    EXPECT_NEAR(path.arcs[1].startDegrees + path.arcs[1].spanDegrees, -180.0, 1e-9);
    // The coil takes x from -3 up to 0: clockwise, short of the open circuit at angle 0.
    EXPECT_NEAR(path.arcs[1].spanDegrees, -112.619864948, 1e-6);
}

TEST(SmithOverlays, SwrCirclesAndTheAdmittanceGrid) {
    SmithInput input;
    input.fontSize = 0.045;
    input.swrCircles = true;
    input.admittanceGrid = true;
    const SmithView view = DescribeSmithView(input);
    ASSERT_EQ(view.swrCircles.size(), 3u);
    const double radii[] = {0.2, 1.0 / 3, 0.5};
    const char* texts[] = {"ROS 1.5", "ROS 2", "ROS 3"};
    std::vector<Box> taken;
    for (const TextLabel& label : view.gridLabels) {
        taken.push_back(label.Bounds());
    }
    taken.push_back(view.reference.Bounds());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(view.swrCircles[i].circle.radius, radii[i] * view.radius, 1e-12);
        EXPECT_EQ(view.swrCircles[i].label.text, texts[i]);
        for (const Box& box : taken) {
            EXPECT_FALSE(Overlap(box, view.swrCircles[i].label.Bounds())) << texts[i];
        }
        taken.push_back(view.swrCircles[i].label.Bounds());
    }
    ASSERT_EQ(view.admittanceArcs.size(), view.arcs.size() - 1);
    // Mirrored about the vertical axis: an angle a becomes 180 - a, and turns the other way.
    EXPECT_EQ(view.admittanceArcs[0].startDegrees, 180.0);
    EXPECT_EQ(view.admittanceArcs[9].startDegrees, 270.0);  // the arc of +j1
    EXPECT_NEAR(view.admittanceArcs[9].spanDegrees, 90.0, 1e-9);
    // g = 1 passes through the centre and the short circuit.
    EXPECT_NEAR(view.admittanceArcs[2].centre.x, -view.radius / 2, 1e-12);
    EXPECT_NEAR(view.admittanceArcs[2].radius, view.radius / 2, 1e-12);
    const SmithView plain = DescribeSmithView(SmithInput{});
    EXPECT_TRUE(plain.swrCircles.empty());
    EXPECT_TRUE(plain.admittanceArcs.empty());
}

// The coil both front ends draw: four half turns side by side along the element, each as wide
// as a quarter of it and 4 px taller than wide.
TEST(SchematicShapes, ACoilIsFourHalfTurnsAlongItsElement) {
    const std::vector<CoilLoop> loops = CoilLoops(40);
    ASSERT_EQ(loops.size(), 4u);
    const double ends[][2] = {{0, 10}, {10, 20}, {20, 30}, {30, 40}};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loops[i].from, ends[i][0]);
        EXPECT_EQ(loops[i].to, ends[i][1]);
        EXPECT_EQ(loops[i].radiusAlong, 5);
        EXPECT_EQ(loops[i].radiusAcross, 7);
    }
    const std::vector<CoilLoop> half = CoilLoops(20);
    ASSERT_EQ(half.size(), 4u);
    EXPECT_EQ(half[3].from, 15);
    EXPECT_EQ(half[3].to, 20);
    EXPECT_EQ(half[3].radiusAlong, 2.5);
    EXPECT_EQ(half[3].radiusAcross, 4.5);
    EXPECT_EQ(kSchematicElementLength, 40);
}

// The capacitor both front ends draw: two plates 6 px apart about the element's middle, each
// 20 px tall and 2 px thick.
TEST(SchematicShapes, ACapacitorIsTwoPlatesAboutTheMiddle) {
    const CapacitorPlates plates = CapacitorShape(40);
    EXPECT_EQ(plates.firstPlate, 17);
    EXPECT_EQ(plates.secondPlate, 23);
    EXPECT_EQ(plates.plateHalfHeight, 10);
    EXPECT_EQ(plates.plateStroke, 2);
    const CapacitorPlates shorter = CapacitorShape(30);
    EXPECT_EQ(shorter.firstPlate, 12);
    EXPECT_EQ(shorter.secondPlate, 18);
}

}  // namespace
}  // namespace morvane
