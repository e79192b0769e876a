// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"

namespace morvane {

void PrintTo(const FormState& s, std::ostream* os) {
    *os << "{mode " << (s.entryMode == EntryMode::ComponentValues ? "components" : "reactances")
        << ", checks " << s.Check1 << s.Check2 << s.Check3 << s.Check4 << ", texts";
    for (const std::string* text : {&s.Text1, &s.Text2, &s.Text3, &s.Text4, &s.Text5, &s.Text6,
                                    &s.Text7, &s.Text8, &s.Text9}) {
        *os << " \"" << *text << '"';
    }
    *os << ", results";
    for (const std::string& text : testing_support::Results(s)) {
        *os << " \"" << text << '"';
    }
    *os << ", X1 " << s.X1 << ", X2 " << s.X2 << '}';
}

namespace testing_support {

std::string& BoxText(FormState& state, EntryBox box) {
    switch (box) {
        case EntryBox::Text1:
            return state.Text1;
        case EntryBox::Text2:
            return state.Text2;
        case EntryBox::Text3:
            return state.Text3;
        case EntryBox::Text4:
            return state.Text4;
        case EntryBox::Text5:
            return state.Text5;
        case EntryBox::Text6:
            return state.Text6;
        case EntryBox::Text7:
            return state.Text7;
        case EntryBox::Text8:
            return state.Text8;
        case EntryBox::Text9:
            break;
    }
    return state.Text9;
}

void Type(FormState& state, const TypedTexts& texts) {
    for (const auto& [box, text] : texts) {
        BoxText(state, box) = text;
    }
}

ResultTexts Results(const FormState& s) {
    return {s.Label14, s.Label17, s.Label20, s.Label21, s.Label37, s.Label34, s.Label31, s.Label30};
}

void SetResults(FormState& s, const ResultTexts& texts) {
    s.Label14 = texts[0];
    s.Label17 = texts[1];
    s.Label20 = texts[2];
    s.Label21 = texts[3];
    s.Label37 = texts[4];
    s.Label34 = texts[5];
    s.Label31 = texts[6];
    s.Label30 = texts[7];
}

}  // namespace testing_support
}  // namespace morvane
