#include "form_fixture.h"

namespace morvane {

void PrintTo(const FormState& s, std::ostream* os) {
    *os << "{mode " << (s.entryMode == EntryMode::ComponentValues ? "components" : "reactances")
        << ", checks " << s.Check1 << s.Check2 << s.Check3 << s.Check4 << ", texts";
    for (std::string FormState::*text : kEntryTexts) {
        *os << " \"" << s.*text << '"';
    }
    *os << ", results";
    for (std::string FormState::*text : kResultTexts) {
        *os << " \"" << s.*text << '"';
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
