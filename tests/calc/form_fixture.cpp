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
    for (const std::string* text : {&s.Label14, &s.Label17, &s.Label20, &s.Label21, &s.Label37,
                                    &s.Label34, &s.Label31, &s.Label30}) {
        *os << " \"" << *text << '"';
    }
    *os << ", X1 " << s.X1 << ", X2 " << s.X2 << '}';
}

namespace testing_support {

void Type(FormState& state, const TypedTexts& texts) {
    for (const auto& [box, text] : texts) {
        state.*RuleOf(box).text = text;
    }
}

}  // namespace testing_support
}  // namespace morvane
