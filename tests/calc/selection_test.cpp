// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"

namespace morvane {
namespace {

using Names = std::vector<std::string>;

// Every control of the window, by its window name.
const Names kWindowControls = {
    "Image1",  "Image2",  "Image3",  "Image4",  "Label1",  "Label2",  "Label3",   "Label4",
    "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label11",  "Label12",
    "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",  "Label20",
    "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27",  "Label28",
    "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35",  "Label36",
    "Label37", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43",  "Label44",
    "Label45", "Label46", "Label47", "Label48", "Label49", "Label50", "Label51",  "Text1",
    "Text2",   "Text3",   "Text4",   "Text5",   "Text6",   "Text7",   "Text8",    "Text9",
    "Check1",  "Check2",  "Check3",  "Check4",  "Option1", "Option2", "Command1", "Command2",
    "Command3"};

// The groups that are shown and hidden together.
const Names kFrequency = {"Label4", "Text5", "Label9"};
const Names kL1 = {"Label10", "Text2", "Label13"};
const Names kC1 = {"Label5", "Text6", "Label40"};
const Names kL2 = {"Label12", "Text4", "Label41"};
const Names kC2 = {"Label7", "Text7", "Label43"};
const Names kSelection = {"Label46", "Label2", "Label3", "Check1", "Check2",
                          "Check3",  "Check4", "Image1", "Image2"};

Names Joined(std::initializer_list<Names> groups) {
    Names all;
    for (const Names& g : groups) {
        all.insert(all.end(), g.begin(), g.end());
    }
    std::sort(all.begin(), all.end());
    return all;
}

Names HiddenControls(const FormState& s) {
    Names hidden;
    for (const std::string& name : kWindowControls) {
        if (!IsControlShown(s, name)) {
            hidden.push_back(name);
        }
    }
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

// What must hold in component mode after every handled click: one box of each pair checked,
// and exactly the groups of the unchecked elements hidden.
void ExpectComponentInvariants(const FormState& s) {
    ASSERT_NE(s.Check1, s.Check2);
    ASSERT_NE(s.Check3, s.Check4);
    ASSERT_EQ(HiddenControls(s), Joined({s.Check1 ? kC1 : kL1, s.Check3 ? kC2 : kL2}));
}

TEST(InitialForm, ShowsFrequencyInductorsAndSelection) {
    const FormState s;
    EXPECT_EQ(s.entryMode, EntryMode::ComponentValues);
    EXPECT_TRUE(s.Check1);
    EXPECT_FALSE(s.Check2);
    EXPECT_TRUE(s.Check3);
    EXPECT_FALSE(s.Check4);
    EXPECT_EQ(HiddenControls(s),
              (Names{"Label40", "Label43", "Label5", "Label7", "Text6", "Text7"}));
}

const Names kHiddenInDirectMode = Joined({kFrequency, kL1, kC1, kL2, kC2, kSelection});

struct VisibilityCase {
    const char* name;
    std::vector<ElementBox> clicks;  // element boxes the user clicks, in order
    std::vector<EntryMode> modes;    // then the options selected, in order
    Names hidden;                    // sorted
};

MORVANE_PRINTS_AS_NAME(VisibilityCase)

class VisibilityTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityTest, ShowsExactlyTheControlsOfTheState) {
    const VisibilityCase& row = GetParam();
    FormState s;
    for (ElementBox box : row.clicks) {
        ToggleElementBox(s, box);
    }
    for (EntryMode mode : row.modes) {
        SelectEntryMode(s, mode);
    }
    EXPECT_EQ(HiddenControls(s), row.hidden);
}

using enum ElementBox;
constexpr EntryMode kDirect = EntryMode::DirectReactances;
constexpr EntryMode kComponents = EntryMode::ComponentValues;

const VisibilityCase kVisibilityCases[] = {
    {"BothCoils", {}, {}, {"Label40", "Label43", "Label5", "Label7", "Text6", "Text7"}},
    {"CapacitorForZ1", {Check1}, {}, {"Label10", "Label13", "Label43", "Label7", "Text2", "Text7"}},
    {"CapacitorForZ2", {Check3}, {}, {"Label12", "Label40", "Label41", "Label5", "Text4", "Text6"}},
    {"BothCapacitors",
     {Check1, Check3},
     {},
     {"Label10", "Label12", "Label13", "Label41", "Text2", "Text4"}},
    {"BackToCoilOfZ1",
     {Check1, Check2},
     {},
     {"Label40", "Label43", "Label5", "Label7", "Text6", "Text7"}},
    {"DirectMode", {Check1}, {kDirect}, {"Check1",  "Check2",  "Check3",  "Check4",  "Image1",
                                         "Image2",  "Label10", "Label12", "Label13", "Label2",
                                         "Label3",  "Label4",  "Label40", "Label41", "Label43",
                                         "Label46", "Label5",  "Label7",  "Label9",  "Text2",
                                         "Text4",   "Text5",   "Text6",   "Text7"}},
    {"BackToComponentsFromBothCapacitors",
     {Check1, Check3},
     {kDirect, kComponents},
     {"Label40", "Label43", "Label5", "Label7", "Text6", "Text7"}},
};

INSTANTIATE_TEST_SUITE_P(States, VisibilityTest, testing::ValuesIn(kVisibilityCases),
                         testing_support::CaseName<VisibilityCase>);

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
        const Names* inductorGroup;
        const Names* capacitorGroup;
    };
    static inline const std::array<Pair, 2> kPairs = {{
        {ElementBox::Check1, ElementBox::Check2, &FormState::Check1, &FormState::Check2, &kL1,
         &kC1},
        {ElementBox::Check3, ElementBox::Check4, &FormState::Check3, &FormState::Check4, &kL2,
         &kC2},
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
        for (const std::string& name : *pair.capacitorGroup) {
            EXPECT_EQ(IsControlShown(s, name), row.capacitorAfter) << name;
        }
        for (const std::string& name : *pair.inductorGroup) {
            EXPECT_EQ(IsControlShown(s, name), !row.capacitorAfter) << name;
        }
        ExpectComponentInvariants(s);
        // The other impedance is not touched.
        const Pair& other = kPairs[&pair == &kPairs[0] ? 1 : 0];
        EXPECT_EQ(s.*other.inductor, otherPairBefore.*other.inductor);
        EXPECT_EQ(IsControlShown(s, other.capacitorGroup->front()),
                  IsControlShown(otherPairBefore, other.capacitorGroup->front()));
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
    EXPECT_EQ(HiddenControls(s), kHiddenInDirectMode);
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
            ASSERT_EQ(HiddenControls(s), kHiddenInDirectMode) << "at step " << step;
        }
        if (testing::Test::HasFatalFailure()) {
            FAIL() << "at step " << step;
        }
    }
}

}  // namespace
}  // namespace morvane
