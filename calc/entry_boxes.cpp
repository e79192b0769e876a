// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/entry_boxes.h"

#include <array>
#include <cmath>

#include "arith/combination.h"
#include "arith/entry.h"
#include "calc/messages.h"

namespace morvane {

namespace {

// The lead-ins for Z2's inductance and reactance have no "per": these are the calculator's
// own texts, kept as users know them.
const std::array<EntryBoxRule, 9> kRules = {{
    {EntryBox::Text1, &FormState::Text1, "R1",
     "Hai dimenticato di scrivere la parte resistiva di Z1 in ohm",
     "Errore di inserimento dati per la parte resistiva di Z1.", NumberRange::Double},
    {EntryBox::Text2, &FormState::Text2, "L1",
     "Hai dimenticato di scrivere la induttanza di Z1 in uH",
     "Errore di inserimento dati per la induttanza di Z1.", NumberRange::Double},
    {EntryBox::Text3, &FormState::Text3, "R2",
     "Hai dimenticato di scrivere la parte resistiva di Z2 in ohm",
     "Errore di inserimento dati per la parte resistiva di Z2.", NumberRange::Double},
    {EntryBox::Text4, &FormState::Text4, "L2",
     "Hai dimenticato di scrivere la induttanza di Z2 in uH",
     "Errore di inserimento dati la induttanza di Z2.", NumberRange::Double},
    {EntryBox::Text5, &FormState::Text5, "f", "Hai dimenticato di scrivere la frequenza in MHz",
     "Errore di inserimento dati per la frequenza.", NumberRange::Double},
    {EntryBox::Text6, &FormState::Text6, "C1",
     "Hai dimenticato di scrivere la capacità di Z1 in pF",
     "Errore di inserimento dati per la capacità di Z1.", NumberRange::Double},
    {EntryBox::Text7, &FormState::Text7, "C2",
     "Hai dimenticato di scrivere la capacità di Z2 in pF",
     "Errore di inserimento dati per la capacità di Z2.", NumberRange::Double},
    {EntryBox::Text8, &FormState::Text8, "X1",
     "Hai dimenticato di scrivere la parte reattiva di Z1 in ohm",
     "Errore di inserimento dati per la parte reattiva di Z1.", NumberRange::Single},
    {EntryBox::Text9, &FormState::Text9, "X2",
     "Hai dimenticato di scrivere la parte reattiva di Z2 in ohm",
     "Errore di inserimento dati la parte reattiva di Z2.", NumberRange::Single},
}};

bool FitsRange(double value, NumberRange range) {
    return range == NumberRange::Double ? std::isfinite(value)
                                        : std::isfinite(RoundToSingle(value));
}

}  // namespace

const EntryBoxRule& RuleOf(EntryBox box) {
    return kRules.at(static_cast<std::size_t>(box));
}

BoxReading ReadBox(const FormState& state, EntryBox box) {
    const EntryBoxRule& rule = RuleOf(box);
    const std::string& text = state.*rule.text;
    switch (CheckEntry(text)) {
        case EntryVerdict::Empty:
            return {std::string(rule.emptyMessage)};
        case EntryVerdict::BadCharacters:
            return {std::string(rule.badCharactersLeadIn) +
                    std::string(messages::kBadCharactersTail)};
        case EntryVerdict::Accepted:
            break;
    }
    const double value = ReadNumber(text);
    if (!FitsRange(value, rule.range)) {
        return {messages::ValueOutOfRange(rule.quantity)};
    }
    return {std::nullopt, value};
}

}  // namespace morvane
