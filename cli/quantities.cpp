// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/quantities.h"

#include "calc/commands.h"
#include "calc/entry_boxes.h"
#include "calc/selection.h"

namespace morvane::cli {

namespace {

bool Given(const GivenTexts& texts, Quantity q) {
    return !TextOf(texts, q).empty();
}

// The box the window gives to a quantity, found by the name the calculator's box table uses.
std::string FormState::*BoxFor(Quantity q) {
    const std::string_view name = kQuantityNames[static_cast<std::size_t>(q)];
    for (EntryBox box :
         {EntryBox::Text1, EntryBox::Text2, EntryBox::Text3, EntryBox::Text4, EntryBox::Text5,
          EntryBox::Text6, EntryBox::Text7, EntryBox::Text8, EntryBox::Text9}) {
        if (RuleOf(box).quantity == name) {
            return RuleOf(box).text;
        }
    }
    return nullptr;  // every quantity has its box
}

}  // namespace

std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (std::size_t i = 0; i < kQuantityNames.size(); ++i) {
        if (kQuantityNames[i] == name) {
            return static_cast<Quantity>(i);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CombinationProblem(const GivenTexts& texts) {
    using enum Quantity;
    const bool direct = Given(texts, X1) || Given(texts, X2);
    const bool components = Given(texts, f) || Given(texts, L1) || Given(texts, C1) ||
                            Given(texts, L2) || Given(texts, C2);
    if (direct && components) {
        return "Le reattanze X1 e X2 si danno da sole, senza f, L1, C1, L2 o C2: scegli se "
               "inserire le reattanze o i valori dei componenti.";
    }
    if (Given(texts, L1) && Given(texts, C1)) {
        return "Per Z1 dai L1 oppure C1, non entrambi.";
    }
    if (Given(texts, L2) && Given(texts, C2)) {
        return "Per Z2 dai L2 oppure C2, non entrambi.";
    }
    return std::nullopt;
}

CalculationOutcome RunCalculation(const GivenTexts& texts, std::string_view decimalMark) {
    using enum Quantity;
    CalculationOutcome outcome;
    FormState& form = outcome.form;
    form.decimalMark = decimalMark;
    if (Given(texts, X1) || Given(texts, X2)) {
        SelectEntryMode(form, EntryMode::DirectReactances);
    } else {
        // Removing the check from "R1,L1" (or "R2,L2") chooses the capacitor.
        if (Given(texts, C1)) {
            ToggleElementBox(form, ElementBox::Check1);
        }
        if (Given(texts, C2)) {
            ToggleElementBox(form, ElementBox::Check3);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].empty()) {
            form.*BoxFor(static_cast<Quantity>(i)) = texts[i];
        }
    }
    Calculate(form, [&outcome](const std::string& text) { outcome.message = text; });
    return outcome;
}

}  // namespace morvane::cli
