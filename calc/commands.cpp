#include "calc/commands.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "arith/combination.h"
#include "arith/reactance.h"
#include "arith/result_format.h"
#include "calc/entry_boxes.h"
#include "calc/messages.h"

namespace morvane {

namespace {

// The boxes and fields of one impedance in component mode.
struct ImpedanceBoxes {
    bool FormState::*inductorChosen;
    bool FormState::*capacitorChosen;
    EntryBox resistance;
    EntryBox inductance;
    EntryBox capacitance;
    std::string_view zeroCapacitanceMessage;
    float FormState::*reactance;
    std::string FormState::*reactanceText;
};

constexpr ImpedanceBoxes kZ1{&FormState::Check1, &FormState::Check2, EntryBox::Text1,
                             EntryBox::Text2,    EntryBox::Text6,    messages::kZeroC1,
                             &FormState::X1,     &FormState::Text8};
constexpr ImpedanceBoxes kZ2{&FormState::Check3, &FormState::Check4, EntryBox::Text3,
                             EntryBox::Text4,    EntryBox::Text7,    messages::kZeroC2,
                             &FormState::X2,     &FormState::Text9};

// The boxes checked so far in one calculation, each read once. A box is only used after its
// check has passed; the texts do not change while the calculation runs.
class CheckedBoxes {
  public:
    CheckedBoxes(const FormState& state, const ShowMessage& showMessage)
        : state_(state), showMessage_(showMessage) {}

    // Checks the boxes in order; shows the first problem and then says the command must stop.
    bool Pass(std::initializer_list<EntryBox> boxes) {
        for (EntryBox box : boxes) {
            BoxReading reading = ReadBox(state_, box);
            if (reading.problem) {
                showMessage_(*reading.problem);
                return false;
            }
            values_[static_cast<std::size_t>(box)] = reading.value;
        }
        return true;
    }

    double operator[](EntryBox box) const { return values_[static_cast<std::size_t>(box)]; }

  private:
    const FormState& state_;
    const ShowMessage& showMessage_;
    std::array<double, 9> values_{};
};

bool Stop(const ShowMessage& showMessage, std::string_view message) {
    showMessage(std::string(message));
    return false;
}

// A reactance is written into its box as soon as it is known, even if a later box fails.
bool StoreReactance(FormState& state, const ImpedanceBoxes& z, float reactance,
                    const ShowMessage& showMessage) {
    if (!std::isfinite(reactance)) {
        return Stop(showMessage, messages::kResultOutOfRange);
    }
    state.*z.reactance = reactance;
    state.*z.reactanceText = FormatResult(reactance, state.decimalMark);
    return true;
}

// Reads the resistance and works out the reactance of one impedance from its element.
bool ComponentImpedance(FormState& state, const ImpedanceBoxes& z, CheckedBoxes& boxes,
                        double& resistance, const ShowMessage& showMessage) {
    if (state.*z.inductorChosen) {
        if (!boxes.Pass({z.inductance})) {
            return false;
        }
        resistance = boxes[z.resistance];
        const double L = boxes[z.inductance];
        const double f = boxes[EntryBox::Text5];
        if (!StoreReactance(state, z, InductiveReactance(L, f), showMessage)) {
            return false;
        }
    }
    if (state.*z.capacitorChosen) {
        if (!boxes.Pass({z.capacitance})) {
            return false;
        }
        resistance = boxes[z.resistance];
        const double C = boxes[z.capacitance];
        if (C == 0) {
            return Stop(showMessage, z.zeroCapacitanceMessage);
        }
        const double f = boxes[EntryBox::Text5];
        if (f == 0) {
            return Stop(showMessage, messages::kZeroFrequencyWithCapacitor);
        }
        if (!StoreReactance(state, z, CapacitiveReactance(C, f), showMessage)) {
            return false;
        }
    }
    return true;
}

bool AllFinite(const CombinationResult& r) {
    for (double value : {r.Rp, r.Xp, r.Mp, r.Pp, r.Rs, static_cast<double>(r.Xs), r.Ms, r.Ps}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

void ShowCombination(FormState& state, double R1, double R2, const ShowMessage& showMessage) {
    const CombinationResult r = CombineImpedances(R1, state.X1, R2, state.X2);
    if (!AllFinite(r)) {
        Stop(showMessage, messages::kResultOutOfRange);
        return;
    }
    const std::string& mark = state.decimalMark;
    state.Label14 = FormatResult(r.Rp, mark);
    state.Label17 = FormatResult(r.Xp, mark);
    state.Label20 = FormatResult(r.Mp, mark);
    state.Label21 = FormatPhase(r.Pp, mark);
    state.Label37 = FormatResult(r.Rs, mark);
    state.Label34 = FormatResult(r.Xs, mark);
    state.Label31 = FormatResult(r.Ms, mark);
    state.Label30 = FormatPhase(r.Ps, mark);
}

void CalculateFromComponents(FormState& state, const ShowMessage& showMessage) {
    CheckedBoxes boxes(state, showMessage);
    if (!boxes.Pass({EntryBox::Text5, EntryBox::Text1, EntryBox::Text3})) {
        return;
    }
    double R1 = 0;
    double R2 = 0;
    if (!ComponentImpedance(state, kZ1, boxes, R1, showMessage) ||
        !ComponentImpedance(state, kZ2, boxes, R2, showMessage)) {
        return;
    }
    ShowCombination(state, R1, R2, showMessage);
}

void CalculateFromReactances(FormState& state, const ShowMessage& showMessage) {
    CheckedBoxes boxes(state, showMessage);
    if (!boxes.Pass({EntryBox::Text1, EntryBox::Text3, EntryBox::Text8, EntryBox::Text9})) {
        return;
    }
    const double R1 = boxes[EntryBox::Text1];
    state.X1 = RoundToSingle(boxes[EntryBox::Text8]);
    const double R2 = boxes[EntryBox::Text3];
    state.X2 = RoundToSingle(boxes[EntryBox::Text9]);
    ShowCombination(state, R1, R2, showMessage);
}

}  // namespace

void Calculate(FormState& state, const ShowMessage& showMessage) {
    if (state.entryMode == EntryMode::ComponentValues) {
        CalculateFromComponents(state, showMessage);
    } else {
        CalculateFromReactances(state, showMessage);
    }
}

void Reset(FormState& state) {
    for (std::string* text :
         {&state.Text1, &state.Text2, &state.Text3, &state.Text4, &state.Text5, &state.Text6,
          &state.Text7, &state.Text8, &state.Text9, &state.Label14, &state.Label17, &state.Label20,
          &state.Label21, &state.Label37, &state.Label34, &state.Label31, &state.Label30}) {
        text->clear();
    }
}

void Exit(const std::function<void()>& endProgram) {
    endProgram();
}

}  // namespace morvane
