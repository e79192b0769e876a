#include "calc/selection.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"

namespace morvane {
namespace {

// What must hold in component mode after every handled click: one box of each pair checked,
// and each element's group shown exactly when its box is checked.
void ExpectComponentInvariants(const FormState& s) {
    ASSERT_NE(s.Check1, s.Check2);
    ASSERT_NE(s.Check3, s.Check4);
    ASSERT_EQ(IsGroupShown(s, ControlGroup::L1), s.Check1);
    ASSERT_EQ(IsGroupShown(s, ControlGroup::C1), s.Check2);
    ASSERT_EQ(IsGroupShown(s, ControlGroup::L2), s.Check3);
    ASSERT_EQ(IsGroupShown(s, ControlGroup::C2), s.Check4);
    ASSERT_TRUE(IsGroupShown(s, ControlGroup::Frequency));
    ASSERT_TRUE(IsGroupShown(s, ControlGroup::Selection));
    // A group is never half shown.
    for (ControlGroup g :
         {ControlGroup::L1, ControlGroup::C1, ControlGroup::L2, ControlGroup::C2}) {
        bool anyShown = false;
        for (const SwitchableControl& c : kSwitchableControls) {
            anyShown = anyShown || (c.group == g && s.visible.*c.shown);
        }
        ASSERT_EQ(anyShown, IsGroupShown(s, g));
    }
}

TEST(InitialForm, ShowsFrequencyInductorsAndSelection) {
    const FormState s;
    EXPECT_EQ(s.entryMode, EntryMode::ComponentValues);
    ExpectComponentInvariants(s);
    EXPECT_TRUE(s.Check1);
    EXPECT_TRUE(s.Check3);
    EXPECT_TRUE(IsControlShown(s, "Text1"));
    EXPECT_FALSE(IsControlShown(s, "Text6"));
    EXPECT_FALSE(IsControlShown(s, "Label40"));
}

struct PairCase {
    const char* name;
    bool startWithCapacitor;
    bool clickCapacitorBox;
    bool capacitorAfter;
};

MORVANE_PRINTS_AS_NAME(PairCase)

// The four rows of what the user sees when clicking a box of a pair, for both pairs.
class ElementPairTest : public testing::TestWithParam<PairCase> {
  protected:
    struct Pair {
        ElementBox inductorBox;
        ElementBox capacitorBox;
        bool FormState::*inductor;
        bool FormState::*capacitor;
        ControlGroup inductorGroup;
        ControlGroup capacitorGroup;
    };
    static constexpr std::array<Pair, 2> kPairs = {{
        {ElementBox::Check1, ElementBox::Check2, &FormState::Check1, &FormState::Check2,
         ControlGroup::L1, ControlGroup::C1},
        {ElementBox::Check3, ElementBox::Check4, &FormState::Check3, &FormState::Check4,
         ControlGroup::L2, ControlGroup::C2},
    }};
};

TEST_P(ElementPairTest, ClickGivesOutcome) {
    const PairCase& row = GetParam();
    for (const Pair& pair : kPairs) {
        FormState s;
        if (row.startWithCapacitor) {
            ToggleElementBox(s, pair.inductorBox);
        }
        const FormState otherPairBefore = s;
        ToggleElementBox(s, row.clickCapacitorBox ? pair.capacitorBox : pair.inductorBox);

        EXPECT_EQ(s.*pair.capacitor, row.capacitorAfter);
        EXPECT_EQ(s.*pair.inductor, !row.capacitorAfter);
        EXPECT_EQ(IsGroupShown(s, pair.capacitorGroup), row.capacitorAfter);
        EXPECT_EQ(IsGroupShown(s, pair.inductorGroup), !row.capacitorAfter);
        ExpectComponentInvariants(s);
        // The other impedance is not touched.
        const Pair& other = kPairs[&pair == &kPairs[0] ? 1 : 0];
        EXPECT_EQ(s.*other.inductor, otherPairBefore.*other.inductor);
        EXPECT_EQ(IsGroupShown(s, other.capacitorGroup),
                  IsGroupShown(otherPairBefore, other.capacitorGroup));
    }
}

const PairCase kPairCases[] = {
    {"RemovingInductorCheckChoosesCapacitor", false, false, true},
    {"CheckingCapacitorBoxIsUndone", false, true, false},
    {"RemovingCapacitorCheckChoosesInductor", true, true, false},
    {"CheckingInductorBoxIsUndone", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, ElementPairTest, testing::ValuesIn(kPairCases),
                         testing_support::CaseName<PairCase>);

TEST(ElementBoxHandlers, RemovingCheck1RunsFourHandlersAndEndsOnCapacitor) {
    // The nesting must end; it does so with C1 shown and "[pF]" in place of "[uH]".
    FormState s;
    ToggleElementBox(s, ElementBox::Check1);
    EXPECT_FALSE(s.Check1);
    EXPECT_TRUE(s.Check2);
    EXPECT_TRUE(IsControlShown(s, "Label5"));
    EXPECT_TRUE(IsControlShown(s, "Label40"));
    EXPECT_FALSE(IsControlShown(s, "Label13"));
}

TEST(EntryMode, DirectModeHidesEveryGroupAndKeepsTexts) {
    FormState s;
    s.Text1 = "10";
    s.Text5 = "1";
    s.Text8 = "628.32E-02";
    s.Label14 = "666.67E-02";
    ToggleElementBox(s, ElementBox::Check1);
    const FormState before = s;

    SelectEntryMode(s, EntryMode::DirectReactances);

    EXPECT_EQ(s.entryMode, EntryMode::DirectReactances);
    for (const SwitchableControl& c : kSwitchableControls) {
        EXPECT_FALSE(s.visible.*c.shown) << c.name;
    }
    for (const char* name : {"Text1", "Text3", "Text8", "Text9", "Label45", "Label49"}) {
        EXPECT_TRUE(IsControlShown(s, name)) << name;
    }
    FormState expected = before;
    expected.entryMode = EntryMode::DirectReactances;
    expected.visible = s.visible;
    EXPECT_EQ(s, expected);
}

TEST(EntryMode, BackToComponentsReturnsBothImpedancesToInductors) {
    FormState s;
    ToggleElementBox(s, ElementBox::Check1);
    ToggleElementBox(s, ElementBox::Check3);
    s.Text6 = "100";
    SelectEntryMode(s, EntryMode::DirectReactances);
    SelectEntryMode(s, EntryMode::ComponentValues);

    const FormState initial;
    EXPECT_EQ(s.visible, initial.visible);
    EXPECT_TRUE(s.Check1);
    EXPECT_FALSE(s.Check2);
    EXPECT_TRUE(s.Check3);
    EXPECT_FALSE(s.Check4);
    EXPECT_EQ(s.Text6, "100") << "a hidden box keeps its text";
}

TEST(EntryMode, ComponentsWithCapacitorsChosenTurnsBackToInductors) {
    FormState s;
    ToggleElementBox(s, ElementBox::Check1);
    ToggleElementBox(s, ElementBox::Check3);
    SelectEntryMode(s, EntryMode::ComponentValues);
    ExpectComponentInvariants(s);
    EXPECT_TRUE(s.Check1);
    EXPECT_TRUE(s.Check3);
}

TEST(ElementBoxHandlers, InvariantsHoldAfterLongRandomSequenceOfClicks) {
    std::mt19937_64 random(42);
    FormState s;
    for (int step = 0; step < 20000; ++step) {
        const auto action = random() % 6;
        if (action < 4) {
            // Only what the user can reach: the boxes are hidden in direct mode.
            if (s.entryMode == EntryMode::ComponentValues) {
                ToggleElementBox(s, static_cast<ElementBox>(action));
            }
        } else {
            SelectEntryMode(s,
                            action == 4 ? EntryMode::ComponentValues : EntryMode::DirectReactances);
        }
        if (s.entryMode == EntryMode::ComponentValues) {
            ExpectComponentInvariants(s);
        } else {
            for (const SwitchableControl& c : kSwitchableControls) {
                ASSERT_FALSE(s.visible.*c.shown) << c.name << " at step " << step;
            }
        }
        if (testing::Test::HasFatalFailure()) {
            FAIL() << "at step " << step;
        }
    }
}

}  // namespace
}  // namespace morvane
