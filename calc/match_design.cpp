// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/match_design.h"

#include <algorithm>
#include <cmath>

#include "arith/number_text.h"
#include "calc/entry_boxes.h"
#include "calc/messages.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

constexpr EntryTextRule kSourceResistance{
    "Z0", NumberRange::Double, "Hai dimenticato di scrivere la resistenza della sorgente Z0 in ohm",
    "Errore di inserimento dati per la resistenza della sorgente Z0."};
constexpr EntryTextRule kSourceReactance{
    "X0", NumberRange::Double, "Hai dimenticato di scrivere la reattanza della sorgente X0 in ohm",
    "Errore di inserimento dati per la reattanza della sorgente X0."};
constexpr EntryTextRule kStubImpedance{
    "Zc", NumberRange::Double,
    "Hai dimenticato di scrivere l'impedenza caratteristica Zc degli stub in ohm",
    "Errore di inserimento dati per l'impedenza caratteristica Zc degli stub."};
constexpr EntryTextRule kStubVelocityFactor{
    "VF", NumberRange::Double, "Hai dimenticato di scrivere il fattore di velocità degli stub",
    "Errore di inserimento dati per il fattore di velocità degli stub."};
constexpr EntryTextRule kLoadedQ{"Q", NumberRange::Double,
                                 "Hai dimenticato di scrivere il Q della rete",
                                 "Errore di inserimento dati per il Q della rete."};

// A load this close to the conjugate of the source reflects less than rounding would.
constexpr double kNoNetworkReflection = 1e-12;

BoxReading ReadFrequency(const CalculationOutcome& calculation, const GivenTexts& given) {
    BoxReading f;
    if (calculation.form.entryMode == EntryMode::ComponentValues) {
        f.value = ReadBox(calculation.form, BoxOf("f")).value;
    } else {
        const std::string& text = TextOf(given, BoxOf("f"));
        if (text.empty()) {
            return {std::string(messages::kMatchNeedsFrequency)};
        }
        const EntryBoxRule& box = RuleOf(BoxOf("f"));
        f = ReadEntryText(text,
                          {box.quantity, box.range, box.emptyMessage, box.badCharactersLeadIn});
        if (f.problem) {
            return f;
        }
    }
    if (!(f.value > 0.0)) {
        return {std::string(messages::kMatchFrequencyNotPositive)};
    }
    return f;
}

// A least Q is shown to five significant digits, with the decimal mark given.
double FiveDigits(double value) {
    char buffer[kLongestNumberText];
    const char* end = WriteScientific(buffer, value, 4);
    double rounded = value;
    ReadDouble(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), rounded);
    return rounded;
}

// A least Q is rounded up, so that the Q shown is one the design takes.
double FiveDigitsUp(double value) {
    const double rounded = FiveDigits(value);
    if (rounded >= value) {
        return rounded;
    }
    return FiveDigits(rounded + std::pow(10.0, std::floor(std::log10(rounded)) - 4));
}

std::string ShownNumber(double value, std::string_view decimalMark) {
    std::string text = EntryText(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, decimalMark);
    }
    return text;
}

std::string QMessage(double q, bool piRefused, bool tRefused, double leastPi, double leastT,
                     std::string_view mark) {
    const std::string shownQ = ShownNumber(q, mark);
    const std::string shownPi = ShownNumber(FiveDigitsUp(leastPi), mark);
    const std::string shownT = ShownNumber(FiveDigitsUp(leastT), mark);
    if (piRefused && tRefused) {
        return shownPi == shownT ? messages::QBelowLeast(shownQ, shownPi)
                                 : messages::QBelowLeastOfBoth(shownQ, shownPi, shownT);
    }
    return piRefused ? messages::QBelowLeastOf(shownQ, shownPi, "π")
                     : messages::QBelowLeastOf(shownQ, shownT, "T");
}

double ParallelResistance(ComplexImpedance z) {
    return (z.real() * z.real() + z.imag() * z.imag()) / z.real();
}

double LeastQ(double a, double b) {
    return std::sqrt(std::max(a, b) / std::min(a, b) - 1.0);
}

struct Candidate {
    NetworkKind network;
    Ladder ladder;
};

// Every network once: one found again, of any kind, is left out, and so is none at all.
void AddNetwork(std::vector<Candidate>& found, NetworkKind network, Ladder ladder) {
    if (ladder.empty()) {
        return;
    }
    for (const Candidate& known : found) {
        if (SameLadder(known.ladder, ladder)) {
            return;
        }
    }
    found.push_back({network, std::move(ladder)});
}

void AddLNetworks(std::vector<Candidate>& found, ComplexImpedance load, ComplexImpedance target) {
    for (ShuntSide side : {ShuntSide::BesideSource, ShuntSide::BesideLoad}) {
        for (Ladder& ladder : LSections(load, target, side)) {
            AddNetwork(found, NetworkKind::L, std::move(ladder));
        }
    }
}

// False when the virtual resistance leaves the doubles' range (a Q beyond 1E150 or so).
bool AddPiNetworks(std::vector<Candidate>& found, ComplexImpedance load, ComplexImpedance source,
                   double q) {
    const double virtualResistance =
        std::max(ParallelResistance(source), ParallelResistance(load)) / (q * q + 1.0);
    if (!std::isnormal(virtualResistance)) {
        return false;
    }
    const ComplexImpedance junction(virtualResistance);
    for (const Ladder& sourceSide :
         LSections(junction, std::conj(source), ShuntSide::BesideSource)) {
        for (const Ladder& loadSide : LSections(load, junction, ShuntSide::BesideLoad)) {
            AddNetwork(found, NetworkKind::Pi, Join(sourceSide, loadSide));
        }
    }
    return true;
}

bool AddTNetworks(std::vector<Candidate>& found, ComplexImpedance load, ComplexImpedance source,
                  double q) {
    const double virtualResistance = std::min(source.real(), load.real()) * (q * q + 1.0);
    if (!std::isnormal(virtualResistance)) {
        return false;
    }
    const ComplexImpedance junction(virtualResistance);
    for (const Ladder& sourceSide : LSections(junction, std::conj(source), ShuntSide::BesideLoad)) {
        for (const Ladder& loadSide : LSections(load, junction, ShuntSide::BesideSource)) {
            AddNetwork(found, NetworkKind::T, Join(sourceSide, loadSide));
        }
    }
    return true;
}

// Every value a positive double: beyond the doubles' range it is infinite, zero or not a
// number, and so are the reactance and standard values made from it.
bool AllFinite(const MatchNetwork& network) {
    return std::all_of(network.begin(), network.end(), [](const MatchElement& e) {
        return std::isfinite(e.value) && e.value > 0.0;
    });
}

MatchDesign Stop(MatchDesign design, std::string_view message, MatchOutcome outcome) {
    design.outcome = outcome;
    design.message = std::string(message);
    return design;
}

}  // namespace

std::optional<MatchDesign> ReadSource(MatchDesign& design, const MatchRequest& request,
                                      const std::optional<StubRequest>& stubs) {
    const BoxReading z0 = ReadEntryText(request.sourceResistance, kSourceResistance);
    if (z0.problem) {
        return Stop(design, *z0.problem, MatchOutcome::Stopped);
    }
    if (!(z0.value > 0.0)) {
        return Stop(design, messages::kSourceResistanceNotPositive, MatchOutcome::Stopped);
    }
    const BoxReading x0 = ReadEntryText(request.sourceReactance, kSourceReactance);
    if (x0.problem) {
        return Stop(design, *x0.problem, MatchOutcome::Stopped);
    }
    if (request.loadedQ) {
        const BoxReading q = ReadEntryText(*request.loadedQ, kLoadedQ);
        if (q.problem) {
            return Stop(design, *q.problem, MatchOutcome::Stopped);
        }
        if (!(q.value > 0.0)) {
            return Stop(design, messages::kLoadedQNotPositive, MatchOutcome::Stopped);
        }
        design.loadedQ = q.value;
    }
    if (stubs) {
        StubLine line{z0.value, 1.0};
        if (stubs->characteristicImpedance) {
            const BoxReading zc = ReadEntryText(*stubs->characteristicImpedance, kStubImpedance);
            if (zc.problem) {
                return Stop(design, *zc.problem, MatchOutcome::Stopped);
            }
            if (!(zc.value > 0.0)) {
                return Stop(design, messages::kStubImpedanceNotPositive, MatchOutcome::Stopped);
            }
            line.characteristicImpedance = zc.value;
        }
        const BoxReading vf = ReadEntryText(stubs->velocityFactor, kStubVelocityFactor);
        if (vf.problem) {
            return Stop(design, *vf.problem, MatchOutcome::Stopped);
        }
        if (!(vf.value > 0.0 && vf.value <= 1.0)) {
            return Stop(design, messages::kStubVelocityFactorOutside, MatchOutcome::Stopped);
        }
        line.velocityFactor = vf.value;
        design.stubLine = line;
    }
    design.matchedLoad = request.load;
    design.source = ComplexImpedance(z0.value, x0.value);
    return std::nullopt;
}

MatchDesign DesignFor(MatchDesign design, const LoadModel& model, double f,
                      std::string_view decimalMark) {
    design.frequency = f;
    design.model = model;
    if (const std::optional<FrequencyRange> range = MeasuredRangeOf(model)) {
        design.bandWithinFile = *range;
    }
    design.load = LoadImpedanceAt(model, f);
    // Not a number, too, where the load is a short circuit (a parallel of nothing).
    if (!(design.load.real() > 0.0)) {
        return Stop(design, messages::kLoadNotMatchable, MatchOutcome::Stopped);
    }
    if (SquaredReflection({}, ValueSet::Exact, model, design.source, f) <=
        kNoNetworkReflection * kNoNetworkReflection) {
        return Stop(design, messages::kNoNetworkNeeded, MatchOutcome::NoNetworkNeeded);
    }

    std::vector<Candidate> found;
    AddLNetworks(found, design.load, std::conj(design.source));
    bool piRefused = false;
    bool tRefused = false;
    if (design.loadedQ) {
        const double q = *design.loadedQ;
        design.leastQPi =
            LeastQ(ParallelResistance(design.source), ParallelResistance(design.load));
        design.leastQT = LeastQ(design.source.real(), design.load.real());
        piRefused = q < design.leastQPi;
        tRefused = q < design.leastQT;
        if ((!piRefused && !AddPiNetworks(found, design.load, design.source, q)) ||
            (!tRefused && !AddTNetworks(found, design.load, design.source, q))) {
            return Stop(design, messages::kResultOutOfRange, MatchOutcome::Stopped);
        }
    }
    if (found.empty()) {
        // Every element vanished: the load is the conjugate of the source to rounding.
        return Stop(design, messages::kNoNetworkNeeded, MatchOutcome::NoNetworkNeeded);
    }

    // Kept apart until all are made, so that a design stopped on the way shows none.
    std::vector<MatchSolution> solutions;
    for (const Candidate& candidate : found) {
        MatchSolution solution;
        solution.network = candidate.network;
        solution.elements = ComponentsOf(candidate.ladder, f);
        if (!AllFinite(solution.elements)) {
            // A Q or a load so far out that a component's value leaves the doubles' range.
            return Stop(design, messages::kResultOutOfRange, MatchOutcome::Stopped);
        }
        solution.swrE12 = StandingWaveRatio(
            SquaredReflection(solution.elements, ValueSet::E12, model, design.source, f));
        solution.swrE24 = StandingWaveRatio(
            SquaredReflection(solution.elements, ValueSet::E24, model, design.source, f));
        solution.band = BandOfSwrTwo(solution.elements, model, design.source, f);
        solution.shape = ShapeOf(solution.elements);
        solutions.push_back(std::move(solution));
    }
    design.solutions = std::move(solutions);
    if (design.stubLine) {
        design.stubs = DesignStubs(model, design.source, *design.stubLine, f);
    }
    if (piRefused || tRefused) {
        design.outcome = MatchOutcome::QBelowLeast;
        design.message = QMessage(*design.loadedQ, piRefused, tRefused, design.leastQPi,
                                  design.leastQT, decimalMark);
    } else {
        design.outcome = MatchOutcome::Designed;
    }
    return design;
}

MatchDesign DesignMatch(const GivenTexts& given, const MatchRequest& request,
                        std::string_view decimalMark, const ElementChoice& elements,
                        const std::optional<StubRequest>& stubs) {
    MatchDesign design;
    const CalculationOutcome calculation = RunCalculation(given, decimalMark, elements);
    if (calculation.message) {
        return Stop(design, *calculation.message, MatchOutcome::Stopped);
    }
    const BoxReading f = ReadFrequency(calculation, given);
    if (f.problem) {
        return Stop(design, *f.problem, MatchOutcome::Stopped);
    }
    if (std::optional<MatchDesign> stopped = ReadSource(design, request, stubs)) {
        return *stopped;
    }
    const LoadModel model = LoadOfCalculatedForm(calculation.form, request.load);
    design.loadHeldConstant = HeldConstant(model);
    return DesignFor(std::move(design), model, f.value, decimalMark);
}

MatchDesign DesignMatchAtPoint(const FrequencyResponse& measuredResponse, std::size_t index,
                               const MatchRequest& request,
                               const std::optional<StubRequest>& stubs) {
    MatchDesign design;
    const MeasuredLoad& measured = *measuredResponse.measured;
    const CalculationOutcome& calculation = measuredResponse.points.at(index);
    // The measured impedance alone needs nothing of the other one's boxes.
    const bool alone =
        request.load == (measured.impedance == Impedance::Z1 ? MatchedLoad::Z1 : MatchedLoad::Z2);
    if (calculation.message && !alone) {
        return Stop(design, *calculation.message, MatchOutcome::Stopped);
    }
    const ImpedancePoint& point = measured.points.at(index);
    if (!(point.frequency > 0.0)) {
        return Stop(design, messages::kMatchFrequencyNotPositive, MatchOutcome::Stopped);
    }
    if (std::optional<MatchDesign> stopped = ReadSource(design, request, stubs)) {
        return *stopped;
    }
    // The other impedance as Calcola read it at the point; the measured one as the file gives
    // it, in double, rather than as the form shows it.
    LoadModel model = LoadOfCalculatedForm(calculation.form, request.load);
    const bool z1 = measured.impedance == Impedance::Z1;
    const ImpedanceParts other = z1 ? model.z2 : model.z1;
    (z1 ? model.z1 : model.z2) = PartsOf(point);
    if (HoldsMeasured(request.load, measured.impedance)) {
        const bool otherFollows = request.load != MatchedLoad::Z1 &&
                                  request.load != MatchedLoad::Z2 && other.element.has_value();
        design.measuredHeldConstant =
            otherFollows ? MeasuredHeld::BesideComponents : MeasuredHeld::Alone;
    } else {
        design.loadHeldConstant = !other.element;
    }
    return DesignFor(std::move(design), model, point.frequency, calculation.form.decimalMark);
}

MatchDesign DesignMatchFor(const FormState& calculated, const MatchRequest& request,
                           const std::optional<StubRequest>& stubs) {
    GivenTexts given = QuantitiesReadBy(calculated);
    if (calculated.entryMode == EntryMode::DirectReactances) {
        TextOf(given, BoxOf("f")) = calculated.*RuleOf(BoxOf("f")).text;
    }
    const ElementChoice elements{ElementChosen(calculated, Impedance::Z1),
                                 ElementChosen(calculated, Impedance::Z2)};
    return DesignMatch(given, request, calculated.decimalMark, elements, stubs);
}

}  // namespace morvane
