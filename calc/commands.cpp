// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/commands.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "arith/combination.h"
#include "arith/reactance.h"
#include "arith/result_format.h"
#include "calc/entry_boxes.h"
#include "calc/messages.h"
#include "calc/results.h"

namespace morvane {

namespace {

// The boxes and fields of one impedance in component mode.
struct ImpedanceBoxes {
    Impedance impedance;
    EntryBox resistance;
    EntryBox inductance;
    EntryBox capacitance;
    std::string_view zeroCapacitanceMessage;
    float FormState::*reactance;
    EntryBox reactanceBox;
    std::string FormState::*reactanceText;
};

constexpr ImpedanceBoxes kZ1{Impedance::Z1,   EntryBox::Text1,   EntryBox::Text2,
                             EntryBox::Text6, messages::kZeroC1, &FormState::X1,
                             EntryBox::Text8, &FormState::Text8};
constexpr ImpedanceBoxes kZ2{Impedance::Z2,   EntryBox::Text3,   EntryBox::Text4,
                             EntryBox::Text7, messages::kZeroC2, &FormState::X2,
                             EntryBox::Text9, &FormState::Text9};

// The boxes checked so far in one calculation, each read once, and the one message the
// calculation may show. A box is only used after its check has passed; the texts do not
// change while the calculation runs.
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

    // Shows a problem found after the checks and says the command must stop.
    bool Stop(std::string_view message) const {
        showMessage_(std::string(message));
        return false;
    }

  private:
    const FormState& state_;
    const ShowMessage& showMessage_;
    std::array<double, kEntryBoxCount> values_{};
};

// A reactance is written into its box as soon as it is known, even if a later box fails.
bool StoreReactance(FormState& state, const ImpedanceBoxes& z, float reactance,
                    const CheckedBoxes& boxes) {
    if (!std::isfinite(reactance)) {
        return boxes.Stop(messages::kResultOutOfRange);
    }
    state.*z.reactance = reactance;
    state.*z.reactanceText = FormatResult(reactance, state.decimalMark);
    return true;
}

// Reads the resistance and works out the reactance of one impedance from the element its
// check boxes choose.
bool ComponentImpedance(FormState& state, const ImpedanceBoxes& z, CheckedBoxes& boxes,
                        double& resistance) {
    if (ElementChosen(state, z.impedance) == Element::Coil) {
        if (!boxes.Pass({z.inductance})) {
            return false;
        }
        resistance = boxes[z.resistance];
        const double L = boxes[z.inductance];
        const double f = boxes[EntryBox::Text5];
        return StoreReactance(state, z, InductiveReactance(L, f), boxes);
    }
    if (!boxes.Pass({z.capacitance})) {
        return false;
    }
    resistance = boxes[z.resistance];
    const double C = boxes[z.capacitance];
    if (C == 0) {
        return boxes.Stop(z.zeroCapacitanceMessage);
    }
    const double f = boxes[EntryBox::Text5];
    if (f == 0) {
        return boxes.Stop(messages::kZeroFrequencyWithCapacitor);
    }
    return StoreReactance(state, z, CapacitiveReactance(C, f), boxes);
}

// Reads the resistance and the reactance of one impedance from their boxes, as the direct
// mode does.
bool TypedImpedance(FormState& state, const ImpedanceBoxes& z, CheckedBoxes& boxes,
                    double& resistance) {
    if (!boxes.Pass({z.reactanceBox})) {
        return false;
    }
    resistance = boxes[z.resistance];
    state.*z.reactance = RoundToSingle(boxes[z.reactanceBox]);
    return true;
}

bool AllFinite(const CombinationResult& r) {
    for (const ResultRule& result : kResults) {
        if (!std::isfinite(result.value(r))) {
            return false;
        }
    }
    return true;
}

// Z1 + Z2 is exactly zero, as the combination forms its divisor (the resistances in double,
// the reactances in single precision), while Z1 itself is not: the two are in resonance and
// the parallel is an open circuit. The combination's guard would show it as a short, so the
// calculation stops instead. Two shorts are no resonance: their parallel is a short.
bool InResonance(double R1, float X1, double R2, float X2) {
    const float reactanceSum = X1 + X2;
    return R1 + R2 == 0.0 && reactanceSum == 0.0F && (R1 != 0.0 || X1 != 0.0F);
}

std::optional<CombinationResult> ShowCombination(FormState& state, double R1, double R2,
                                                 const CheckedBoxes& boxes) {
    if (InResonance(R1, state.X1, R2, state.X2)) {
        boxes.Stop(messages::kResonance);
        return std::nullopt;
    }
    const CombinationResult r = CombineImpedances(R1, state.X1, R2, state.X2);
    if (!AllFinite(r)) {
        boxes.Stop(messages::kResultOutOfRange);
        return std::nullopt;
    }
    const std::string& mark = state.decimalMark;
    // Every text is made before any is written, so that none is left half done.
    std::array<std::string, kResults.size()> texts;
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        texts[i] = ResultText(kResults[i], kResults[i].value(r), mark);
    }
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        state.*kResults[i].text = std::move(texts[i]);
    }
    return r;
}

// The component mode's order: f, R1 and R2, then each impedance in turn.
std::optional<CombinationResult> CalculateBeside(FormState& state, std::optional<Impedance> typed,
                                                 const ShowMessage& showMessage) {
    CheckedBoxes boxes(state, showMessage);
    if (!boxes.Pass({EntryBox::Text5, EntryBox::Text1, EntryBox::Text3})) {
        return std::nullopt;
    }
    const auto impedance = [&](const ImpedanceBoxes& z, Impedance which, double& resistance) {
        return typed == which ? TypedImpedance(state, z, boxes, resistance)
                              : ComponentImpedance(state, z, boxes, resistance);
    };
    double R1 = 0;
    double R2 = 0;
    if (!impedance(kZ1, Impedance::Z1, R1) || !impedance(kZ2, Impedance::Z2, R2)) {
        return std::nullopt;
    }
    return ShowCombination(state, R1, R2, boxes);
}

std::optional<CombinationResult> CalculateFromReactances(FormState& state,
                                                         const ShowMessage& showMessage) {
    CheckedBoxes boxes(state, showMessage);
    if (!boxes.Pass({EntryBox::Text1, EntryBox::Text3, EntryBox::Text8, EntryBox::Text9})) {
        return std::nullopt;
    }
    const double R1 = boxes[EntryBox::Text1];
    state.X1 = RoundToSingle(boxes[EntryBox::Text8]);
    const double R2 = boxes[EntryBox::Text3];
    state.X2 = RoundToSingle(boxes[EntryBox::Text9]);
    return ShowCombination(state, R1, R2, boxes);
}

}  // namespace

std::optional<CombinationResult> Calculate(FormState& state, const ShowMessage& showMessage) {
    if (state.entryMode == EntryMode::ComponentValues) {
        return CalculateBeside(state, std::nullopt, showMessage);
    }
    return CalculateFromReactances(state, showMessage);
}

std::optional<CombinationResult> CalculateWithReactanceOf(FormState& state, Impedance typed,
                                                          const ShowMessage& showMessage) {
    return CalculateBeside(state, typed, showMessage);
}

void Reset(FormState& state) {
    for (const EntryBoxRule& box : kEntryBoxes) {
        (state.*box.text).clear();
    }
    for (const ResultRule& result : kResults) {
        (state.*result.text).clear();
    }
}

void Exit(const std::function<void()>& endProgram) {
    endProgram();
}

}  // namespace morvane
