// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/match_in_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "arith/number_text.h"
#include "calc/entry_boxes.h"
#include "calc/frequency_text.h"
#include "calc/measured_impedance.h"
#include "calc/messages.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

constexpr std::string_view kNeedsDesignFrequency =
    "Per progettare la rete di adattamento per l'impedenza misurata serve la frequenza di "
    "progetto f in MHz.";

std::array<EntryBox, 4> BoxesOf(Impedance impedance) {
    return impedance == Impedance::Z1
               ? std::array{BoxOf("R1"), BoxOf("L1"), BoxOf("C1"), BoxOf("X1")}
               : std::array{BoxOf("R2"), BoxOf("L2"), BoxOf("C2"), BoxOf("X2")};
}

bool NoneGiven(const GivenTexts& given, Impedance impedance) {
    const std::array<EntryBox, 4> boxes = BoxesOf(impedance);
    return std::all_of(boxes.begin(), boxes.end(),
                       [&given](EntryBox box) { return TextOf(given, box).empty(); });
}

Impedance OtherThan(Impedance impedance) {
    return impedance == Impedance::Z1 ? Impedance::Z2 : Impedance::Z1;
}

// A design is Stopped until it is designed.
MatchDesign Stopped(MatchDesign design, std::string message) {
    design.message = std::move(message);
    return design;
}

std::string FileFrequency(const ImpedancePoint& point, std::string_view mark) {
    return WithDecimalMark(
        point.frequencyText.empty() ? EntryText(point.frequency) : point.frequencyText, mark);
}

// "dipolo.s1p va da 6,5 MHz a 7,5 MHz: a 8 MHz non ha misure."
std::string OutsideTheFile(const MeasuredLoad& load, std::string_view typed,
                           std::string_view mark) {
    return load.fileName + " va da " + FileFrequency(load.points.front(), mark) + " MHz a " +
           FileFrequency(load.points.back(), mark) + " MHz: a " + WithDecimalMark(typed, mark) +
           " MHz non ha misure per progettare la rete.";
}

}  // namespace

GivenTexts WithTheOtherImpedanceUnused(const GivenTexts& given, MatchedLoad load) {
    if (load != MatchedLoad::Z1 && load != MatchedLoad::Z2) {
        return given;
    }
    const Impedance designed = load == MatchedLoad::Z1 ? Impedance::Z1 : Impedance::Z2;
    const Impedance unused = OtherThan(designed);
    if (!NoneGiven(given, unused)) {
        return given;
    }
    GivenTexts texts = given;
    const std::array<EntryBox, 4> from = BoxesOf(designed);
    const std::array<EntryBox, 4> to = BoxesOf(unused);
    for (std::size_t i = 0; i < from.size(); ++i) {
        TextOf(texts, to[i]) = TextOf(given, from[i]);
    }
    return texts;
}

MatchDesign DesignMatchInFile(const MeasuredLoad& load, const GivenTexts& given,
                              const MatchRequest& request, std::string_view decimalMark,
                              const ElementChoice& elements,
                              const std::optional<StubRequest>& stubs) {
    MatchDesign design;
    const std::string& typed = TextOf(given, BoxOf("f"));
    if (typed.empty()) {
        return Stopped(design, std::string(kNeedsDesignFrequency));
    }
    const EntryBoxRule& box = RuleOf(BoxOf("f"));
    const BoxReading f =
        ReadEntryText(typed, {box.quantity, box.range, box.emptyMessage, box.badCharactersLeadIn});
    if (f.problem) {
        return Stopped(design, *f.problem);
    }
    if (!(f.value > 0.0)) {
        return Stopped(design, std::string(messages::kMatchFrequencyNotPositive));
    }
    const std::optional<ComplexImpedance> z = MeasuredImpedanceAt(load, f.value);
    if (!z) {
        return Stopped(design, OutsideTheFile(load, typed, decimalMark));
    }

    // The point at f, or the two around it.
    const auto above = std::lower_bound(
        load.points.begin(), load.points.end(), f.value,
        [](const ImpedancePoint& point, double frequency) { return point.frequency < frequency; });
    const bool atPoint = above->frequency == f.value;
    const ImpedancePoint at(f.value, z->real(), z->imag(), typed, atPoint ? above->line : 0);
    design.measuredPlace = atPoint ? load.fileName + ", riga " + WholeNumberText(above->line)
                                   : load.fileName + ", interpolata fra le righe " +
                                         WholeNumberText((above - 1)->line) + " e " +
                                         WholeNumberText(above->line);

    // An open circuit stops every load; a short circuit the measured impedance alone.
    const bool alone =
        request.load == (load.impedance == Impedance::Z1 ? MatchedLoad::Z1 : MatchedLoad::Z2);
    std::optional<std::string> unusable;
    if (atPoint) {
        unusable = MeasuredPointMessage(load.fileName, *above, decimalMark, alone);
    } else {
        unusable = MeasuredPointMessage(load.fileName, *(above - 1), decimalMark, false);
        if (!unusable) {
            unusable = MeasuredPointMessage(load.fileName, *above, decimalMark, false);
        }
        if (!unusable) {
            unusable = MeasuredPointMessage(load.fileName, at, decimalMark, alone);
        }
    }
    if (unusable) {
        return Stopped(design, *unusable);
    }

    // f is the point's, as RunMeasuredPoint types it.
    GivenTexts texts = given;
    const Impedance other = OtherThan(load.impedance);
    if (alone && NoneGiven(texts, other)) {
        const std::array<EntryBox, 4> boxes = BoxesOf(other);
        TextOf(texts, boxes[0]) = EntryText(z->real());
        TextOf(texts, boxes[3]) = EntryText(z->imag());
    }
    const CalculationOutcome calculation =
        RunMeasuredPoint(texts, load.impedance, at, decimalMark, elements, load.fileName);
    if (calculation.message) {
        return Stopped(design, *calculation.message);
    }
    if (std::optional<MatchDesign> stopped = ReadSource(design, request, stubs)) {
        return *stopped;
    }
    LoadModel model = LoadOfCalculatedForm(calculation.form, request.load);
    model.measured = &load;
    // The other impedance alone is the same at every frequency when typed as a reactance.
    design.loadHeldConstant = !HoldsMeasured(request.load, load.impedance) &&
                              calculation.form.entryMode == EntryMode::DirectReactances;
    return DesignFor(std::move(design), model, f.value, decimalMark);
}

}  // namespace morvane
