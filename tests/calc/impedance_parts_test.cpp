// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// One impedance given by its parts, as the form, the matching design and the measured sweep
// describe it, and the element the form's check boxes choose.

#include "calc/impedance_parts.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "calc/form_controls.h"
#include "case_name.h"

namespace morvane {
namespace {

using testing_support::CaseName;

struct ReactanceCase {
    std::string name;
    ImpedanceParts parts;
    double f;  // MHz
    double reactance;
};
MORVANE_PRINTS_AS_NAME(ReactanceCase)

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// X = 2 pi f L and -1 / (2 pi f C), with pi as the calculator takes it (3.14159265358979).
const ReactanceCase kReactances[] = {
    {"CoilOfOneMicrohenryAtOneMegahertz", {10, Element::Coil, 1}, 1, 6.28318530717958},
    {"CoilAtZeroHertz", {10, Element::Coil, 1}, 0, 0},
    {"CapacitorOfAHundredPicofarads", {0, Element::Capacitor, 100}, 1, -1591.549430918955},
    {"CapacitorAtZeroHertz", {0, Element::Capacitor, 100}, 0, -kInfinity},
    {"CapacitorOfZeroPicofarads", {0, Element::Capacitor, 0}, 7, -kInfinity},
    {"TypedReactanceAtAnyFrequency", {50, std::nullopt, -7.5}, 123, -7.5},
    {"TypedReactanceAtZeroHertz", {50, std::nullopt, 7.5}, 0, 7.5},
};

class ReactanceTest : public testing::TestWithParam<ReactanceCase> {};

TEST_P(ReactanceTest, AtTheFrequency) {
    const ReactanceCase& row = GetParam();
    EXPECT_EQ(ReactanceAt(row.parts, row.f), row.reactance);
}

INSTANTIATE_TEST_SUITE_P(Parts, ReactanceTest, testing::ValuesIn(kReactances),
                         CaseName<ReactanceCase>);

TEST(ImpedancePartsTest, AMeasuredPointIsItsResistanceAndReactanceAsTyped) {
    const ImpedanceParts parts = PartsOf(ImpedancePoint(7.1, 50, -10, "7.1", 3));
    EXPECT_EQ(parts, (ImpedanceParts{50, std::nullopt, -10}));
    EXPECT_EQ(ReactanceAt(parts, 1), -10);
}

// Clicks on the four element boxes as the user makes them, and the element each impedance
// then has: the form's pairs keep exactly one box of each checked, so that reading the coil's
// box or the capacitor's gives the same choice.
struct ChoiceCase {
    std::string name;
    std::vector<std::string> clicks;
    Element z1;
    Element z2;
};
MORVANE_PRINTS_AS_NAME(ChoiceCase)

const ChoiceCase kChoices[] = {
    {"FirstOpening", {}, Element::Coil, Element::Coil},
    {"UncheckingL1MovesTheMarkToC1", {"Check1"}, Element::Capacitor, Element::Coil},
    {"UncheckingL2MovesTheMarkToC2", {"Check3"}, Element::Coil, Element::Capacitor},
    {"ClickOnTheUncheckedC1LeavesL1", {"Check2"}, Element::Coil, Element::Coil},
    {"ClickOnTheUncheckedC2LeavesL2", {"Check4"}, Element::Coil, Element::Coil},
    {"UncheckingC1MovesTheMarkBack", {"Check1", "Check2"}, Element::Coil, Element::Coil},
    {"UncheckingC2MovesTheMarkBack", {"Check3", "Check4"}, Element::Coil, Element::Coil},
    {"BothCapacitors", {"Check1", "Check3"}, Element::Capacitor, Element::Capacitor},
};

class ElementChoiceTest : public testing::TestWithParam<ChoiceCase> {};

void ClickAll(FormState& form, const std::vector<std::string>& clicks) {
    for (const std::string& control : clicks) {
        ClickControl(
            form, control, [](const std::string& message) { ADD_FAILURE() << message; }, [] {});
    }
}

TEST_P(ElementChoiceTest, ChosenByTheCheckBoxes) {
    const ChoiceCase& row = GetParam();
    FormState form;
    ClickAll(form, row.clicks);
    EXPECT_EQ(ElementChosen(form, Impedance::Z1), row.z1);
    EXPECT_EQ(ElementChosen(form, Impedance::Z2), row.z2);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ElementChoiceTest, testing::ValuesIn(kChoices),
                         CaseName<ChoiceCase>);

// Every sequence of up to five clicks on the element boxes, the entry modes' options and
// Azzera leaves one box of each pair checked.
TEST(ElementChoiceTest, EachPairKeepsExactlyOneBoxChecked) {
    const std::array<std::string, 7> controls = {"Check1",  "Check2",  "Check3",  "Check4",
                                                 "Option1", "Option2", "Command2"};
    std::vector<std::vector<std::string>> sequences = {{}};
    for (std::size_t first = 0; first < sequences.size(); ++first) {
        const std::vector<std::string> clicks = sequences[first];
        FormState form;
        ClickAll(form, clicks);
        ASSERT_NE(form.Check1, form.Check2) << testing::PrintToString(clicks);
        ASSERT_NE(form.Check3, form.Check4) << testing::PrintToString(clicks);
        if (clicks.size() < 5) {
            for (const std::string& control : controls) {
                sequences.push_back(clicks);
                sequences.back().push_back(control);
            }
        }
    }
    EXPECT_EQ(sequences.size(), 1u + 7 + 49 + 343 + 2401 + 16807);
}

}  // namespace
}  // namespace morvane
