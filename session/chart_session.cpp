// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/chart_session.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "arith/number_text.h"
#include "calc/csv_writer.h"
#include "calc/entry_boxes.h"
#include "calc/frequency_text.h"
#include "calc/match_in_file.h"
#include "calc/match_load.h"
#include "calc/measured_impedance.h"
#include "chart/captions.h"
#include "chart/chart_numbers.h"
#include "chart/stub_view.h"
#include "session/chart_controls.h"

namespace morvane {

namespace {

// A text cut at each line break, an empty text being one empty line, as a caption takes it.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// Labels and marks at the size they have in a window of the chart's usual size, for what does
// not depend on where the labels go: the description and the notes.
constexpr double kUsualFontSize = 0.05;
constexpr double kUsualMarkRadius = 0.02;

// "Adattamento" before any Calcola.
MatchingView NoDesign(bool touch = false) {
    MatchingView view;
    view.note = std::string(touch ? kNoCalculationTouchNote : kNoCalculationNote);
    return view;
}

// A file by its name alone, as "Adattamento" names it.
std::string_view MeasuredFileName(const MeasuredLoad& measured) {
    // Without a slash, npos + 1 is 0: the whole name.
    return std::string_view(measured.fileName).substr(measured.fileName.rfind('/') + 1);
}

// A point's frequency in MHz as its file wrote it, plain, as a box shows it: "75350", "500000".
std::string MeasuredFrequencyText(const ImpedancePoint& point) {
    return point.frequencyText.empty() ? EntryText(point.frequency)
                                       : PlainNumberText(point.frequencyText);
}

// How far a key moves a point already chosen.
long long StepsOf(PointStep step, long long page) {
    switch (step) {
        case PointStep::Next:
            return 1;
        case PointStep::Previous:
            return -1;
        case PointStep::PageUp:
            return page;
        case PointStep::PageDown:
            return -page;
        case PointStep::First:
        case PointStep::Last:
            break;
    }
    return 0;
}

// "Adattamento"'s boxes as the controls' table has them first.
MatchingBoxes InitialMatchingBoxes() {
    return {MatchedLoad::Parallel,
            std::string(ChartControlOf("sourceResistance").initial),
            std::string(ChartControlOf("sourceReactance").initial),
            ChartControlOf("networkL").checked,
            ChartControlOf("networkPi").checked,
            ChartControlOf("networkT").checked,
            std::string(ChartControlOf("loadedQ").initial),
            std::string(ChartControlOf("designFrequency").initial),
            ChartControlOf("networkStub").checked,
            std::string(ChartControlOf("stubImpedance").initial),
            std::string(ChartControlOf("stubVelocityFactor").initial)};
}

// The stubs' line as the boxes ask for it, with "Stub" chosen: Zc empty is Z0, VF empty is 1.
std::optional<StubRequest> StubRequestOf(const MatchingBoxes& boxes) {
    if (!boxes.stub) {
        return std::nullopt;
    }
    StubRequest stubs;
    if (!boxes.stubImpedance.empty()) {
        stubs.characteristicImpedance = boxes.stubImpedance;
    }
    if (!boxes.stubVelocityFactor.empty()) {
        stubs.velocityFactor = boxes.stubVelocityFactor;
    }
    return stubs;
}

// The form's quantities beside a measured impedance; with that impedance matched alone, none of
// the other's, which the design never reads: a box of it left wrong in the form stops nothing.
GivenTexts QuantitiesForDesign(const FormState& form, const MeasuredLoad& measured,
                               MatchedLoad load) {
    GivenTexts given = QuantitiesBeside(form, measured.impedance);
    const bool z1 = measured.impedance == Impedance::Z1;
    if (load == (z1 ? MatchedLoad::Z1 : MatchedLoad::Z2)) {
        for (const EntryBox box :
             z1 ? std::array{BoxOf("R2"), BoxOf("L2"), BoxOf("C2"), BoxOf("X2")}
                : std::array{BoxOf("R1"), BoxOf("L1"), BoxOf("C1"), BoxOf("X1")}) {
            TextOf(given, box).clear();
        }
    }
    return given;
}

}  // namespace

// Every box and check box starts as the controls' table has it.
ChartSession::ChartSession()
    : rangeBoxes_{"", "", ChartControlOf("logarithmicScale").checked, true},
      reference_(ReadReferenceImpedance(ChartControlOf("referenceImpedance").initial).value),
      referenceText_(ChartControlOf("referenceImpedance").initial),
      request_{MatchedLoad::Parallel, std::string(ChartControlOf("sourceResistance").initial),
               std::string(ChartControlOf("sourceReactance").initial), std::nullopt},
      stubRequest_(StubRequestOf(InitialMatchingBoxes())),
      appliedBoxes_(InitialMatchingBoxes()),
      kinds_{ChartControlOf("networkL").checked, ChartControlOf("networkPi").checked,
             ChartControlOf("networkT").checked, ChartControlOf("networkStub").checked},
      matching_(NoDesign()) {
    line_.applied = InitialLineBoxes();
}

const FormState* ChartSession::Subject() const {
    if (measured_ && beside_) {
        return &*beside_;
    }
    return Calculated();
}

const std::string& ChartSession::DecimalMark() const {
    return Subject()->decimalMark;
}

// ---- Events ----

void ChartSession::Follow(const FormState& calculated, const CombinationResult& numbers) {
    calculated_ = calculated;
    calculatedNumbers_ = numbers;
    beside_ = calculated;
    // A new Calcola is designed at its own f, or at the file's point nearest to it.
    designFrequency_.reset();
    appliedBoxes_.frequency.clear();
    if (calculated.entryMode == EntryMode::ComponentValues && !rangeChosen_) {
        const BoxReading f = ReadBox(calculated, BoxOf("f"));
        range_ = f.problem ? std::nullopt : DefaultRange(f.value);
        if (!measured_) {
            ShowRangeOf(range_);
        }
    }
    if (!viewsShown_) {
        sweepWaiting_ = true;
        return;
    }
    Resweep();
    Redesign(false);
}

std::optional<std::string> ChartSession::ApplyRange(const std::string& from, const std::string& to,
                                                    bool logarithmic) {
    if (measured_) {
        return std::nullopt;
    }
    // The boxes keep what was typed, taken or not.
    rangeBoxes_.from = from;
    rangeBoxes_.to = to;
    rangeBoxes_.logarithmic = logarithmic;
    const RangeReading reading = ReadRange(from, to, logarithmic);
    if (reading.problem) {
        return reading.problem;
    }
    range_ = reading.sweep;
    rangeChosen_ = true;
    Resweep();
    return std::nullopt;
}

std::optional<std::string> ChartSession::ApplyReference(const std::string& text) {
    const BoxReading reading = ReadReferenceImpedance(text);
    if (reading.problem) {
        return reading.problem;
    }
    reference_ = reading.value;
    referenceText_ = text;
    // The point chosen is read out again against the new Z0.
    pointedReadout_.reset();
    ++revisions_.smith;
    ++revisions_.point;
    return std::nullopt;
}

std::optional<std::string> ChartSession::OpenMeasured(MeasuredLoadReading reading,
                                                      const FormState* form) {
    if (reading.problem) {
        return reading.problem;
    }
    measured_ = std::make_shared<const MeasuredLoad>(std::move(reading.load));
    if (form != nullptr) {
        beside_ = *form;
    }
    // The file is what the user came to match.
    request_.load = measured_->impedance == Impedance::Z1 ? MatchedLoad::Z1 : MatchedLoad::Z2;
    appliedBoxes_.load = request_.load;
    line_.applied.load = request_.load;
    ++revisions_.line;
    designFrequency_.reset();
    appliedBoxes_.frequency.clear();
    ShowRangeOf(range_);
    Resweep();
    Redesign(false);
    return std::nullopt;
}

void ChartSession::RemoveMeasured() {
    if (!measured_) {
        return;
    }
    measured_.reset();
    // The file's frequencies go with it: the design is at the form's f again.
    designFrequency_.reset();
    appliedBoxes_.frequency.clear();
    ShowRangeOf(range_);
    Resweep();
    Redesign(false);
}

void ChartSession::PointAtPlot(double x) {
    if (frequency_) {
        if (const std::optional<std::size_t> nearest = NearestPoint(*frequency_, x)) {
            SetPoint(*nearest);
        }
    }
}

void ChartSession::PointAtSmith(const SmithView& shown, Place place, double distance) {
    const SmithHit hit = SmithHitAt(shown, place, distance);
    if (hit.mark) {
        pointedReadout_ = PointedMark{shown.marks[*hit.mark].readout, shown.marks[*hit.mark].table};
        ++revisions_.point;
    } else if (hit.sweepPoint) {
        SetPoint(*hit.sweepPoint);
    }
}

// A sweep and a measured file (which the reader takes only with a point) have a point at least.
void ChartSession::StepPoint(PointStep step) {
    if (!response_) {
        return;
    }
    const std::size_t points = response_->points.size();
    const auto last = static_cast<long long>(points) - 1;
    switch (step) {
        case PointStep::First:
            SetPoint(0);
            return;
        case PointStep::Last:
            SetPoint(points - 1);
            return;
        case PointStep::Next:
        case PointStep::Previous:
        case PointStep::PageUp:
        case PointStep::PageDown:
            break;
    }
    const long long steps =
        StepsOf(step, std::max<long long>(1, static_cast<long long>(points / 20)));
    if (!chosenPoint_) {
        // The first step lands on the start point, where there is one; else on the end it
        // steps away from.
        const std::optional<std::size_t> start = StartPoint();
        SetPoint(start ? *start : static_cast<std::size_t>(steps > 0 ? 0 : last));
        return;
    }
    SetPoint(static_cast<std::size_t>(
        std::clamp(static_cast<long long>(*chosenPoint_) + steps, 0LL, last)));
}

void ChartSession::ChoosePoint(std::size_t index) {
    SetPoint(index);
}

void ChartSession::SetPoint(std::size_t index) {
    if (!response_ || index >= response_->points.size() || chosenPoint_ == index) {
        return;
    }
    chosenPoint_ = index;
    pointedReadout_.reset();
    ++revisions_.point;
    if (measured_) {
        // The marks stand at the chosen point of the file, and the design is made there: its
        // frequency fills the box "f".
        designFrequency_ = measured_->points[index].frequency;
        appliedBoxes_.frequency = MeasuredFrequencyText(measured_->points[index]);
        ++revisions_.smith;
        Redesign(true);
    }
}

void ChartSession::UseTouchTexts(bool touch) {
    if (touch == touch_) {
        return;
    }
    touch_ = touch;
    if (Subject() == nullptr) {
        matching_.note = std::string(touch ? kNoCalculationTouchNote : kNoCalculationNote);
    }
    // Every view may show a hint or a note.
    ++revisions_.sweep;
    ++revisions_.point;
    ++revisions_.smith;
    ++revisions_.design;
}

void ChartSession::ShowAdmittanceGrid(bool shown) {
    admittanceGrid_ = shown;
    ++revisions_.smith;
}

void ChartSession::ShowSwrCircles(bool shown) {
    swrCircles_ = shown;
    ++revisions_.smith;
}

std::optional<std::string> ChartSession::ApplyMatching(const MatchingBoxes& boxes) {
    std::optional<double> frequency;
    if (!boxes.frequency.empty()) {
        const BoxReading reading = ReadBoxText(boxes.frequency, BoxOf("f"));
        if (reading.problem) {
            return reading.problem;
        }
        // The file says nothing beyond its ends.
        const std::string mark = Subject() != nullptr ? Subject()->decimalMark : ".";
        if (measured_ && (reading.value < measured_->points.front().frequency ||
                          reading.value > measured_->points.back().frequency)) {
            return "La frequenza di progetto è fuori dal file: " +
                   std::string(MeasuredFileName(*measured_)) + " va da " +
                   FrequencyText(measured_->points.front().frequency, mark) + " a " +
                   FrequencyText(measured_->points.back().frequency, mark) + ".";
        }
        frequency = reading.value;
    }
    const std::optional<double> before = designFrequency_;
    designFrequency_ = frequency;
    MatchRequest request;
    request.load = boxes.load;
    request.sourceResistance = boxes.sourceResistance;
    request.sourceReactance = boxes.sourceReactance;
    if (boxes.pi || boxes.t) {
        request.loadedQ = boxes.loadedQ;
    }
    std::optional<StubRequest> stubs = StubRequestOf(boxes);
    if (Subject() != nullptr) {
        MatchDesign design = DesignFor(request, stubs);
        // A box the rules refuse, or a load that cannot be matched, stops it with its
        // message, and what was shown stays.
        if (design.outcome == MatchOutcome::Stopped) {
            designFrequency_ = before;
            return design.message;
        }
        design_ = std::move(design);
    }
    request_ = std::move(request);
    stubRequest_ = std::move(stubs);
    kinds_ = {boxes.l, boxes.pi, boxes.t, boxes.stub};
    appliedBoxes_ = boxes;
    // A frequency of the file is its point, chosen as on the plots: the marks and the readouts
    // follow it.
    if (measured_ && response_ && frequency) {
        const std::vector<ImpedancePoint>& points = measured_->points;
        for (std::size_t index = 0; index < points.size(); ++index) {
            if (points[index].frequency == *frequency && chosenPoint_ != index) {
                chosenPoint_ = index;
                pointedReadout_.reset();
                ++revisions_.point;
            }
        }
    }
    DescribeMatching();
    chosenSolution_.reset();
    ++revisions_.design;
    ++revisions_.solution;
    ++revisions_.smith;
    return std::nullopt;
}

void ChartSession::EditMatching(const MatchingBoxes& boxes) {
    if (boxes == appliedBoxes_) {
        // Typed back to what is shown: a list cleared by an edit comes back.
        if (!design_ && Subject() != nullptr) {
            Redesign(false);
        }
        return;
    }
    if (const std::optional<std::string> message = ApplyMatching(boxes)) {
        // What is on screen was made for other values: none of it may stay.
        design_.reset();
        matching_ = MatchingView{};
        matching_.note = *message;
        chosenSolution_.reset();
        ++revisions_.design;
        ++revisions_.solution;
        ++revisions_.smith;
    }
}

void ChartSession::ChooseSolution(std::optional<std::size_t> row) {
    if (row && *row >= matching_.solutions.size()) {
        row.reset();
    }
    if (row != chosenSolution_) {
        chosenSolution_ = row;
        ++revisions_.solution;
        ++revisions_.smith;
    }
}

// ---- What follows from the events ----

// The range's boxes show the range swept; with a measured file, whose points are the sweep,
// its first and last frequency, and they take nothing.
void ChartSession::ShowRangeOf(const std::optional<Sweep>& range) {
    rangeBoxes_.editable = measured_ == nullptr;
    if (measured_) {
        // As the file wrote them: 75.35 GHz is "75350", never the double's "75349.9999…".
        rangeBoxes_.from = MeasuredFrequencyText(measured_->points.front());
        rangeBoxes_.to = MeasuredFrequencyText(measured_->points.back());
        rangeBoxes_.logarithmic = measured_->points.front().frequency > 0.0;
        return;
    }
    rangeBoxes_.from = range ? EntryText(range->start) : std::string();
    rangeBoxes_.to = range ? EntryText(range->end) : std::string();
    rangeBoxes_.logarithmic = range ? range->logarithmic : true;
}

// A new sweep, of which no point is chosen yet.
void ChartSession::Resweep() {
    chosenPoint_.reset();
    pointedReadout_.reset();
    response_.reset();
    frequency_.reset();
    ++revisions_.sweep;
    ++revisions_.point;
    ++revisions_.smith;
    if (Note()) {
        return;
    }
    std::optional<double> calculatedFrequency;
    if (measured_) {
        // The form's f is not one of the file's: nothing is marked for it.
        response_ = std::make_shared<const FrequencyResponse>(SweepMeasured(*Subject(), measured_));
    } else {
        response_ =
            std::make_shared<const FrequencyResponse>(SweepFrequency(*calculated_, *range_));
        // The calculated f is marked where Calcola read one.
        const BoxReading f = ReadBox(*calculated_, BoxOf("f"));
        if (!f.problem) {
            calculatedFrequency = f.value;
        }
    }
    frequency_ = DescribeFrequencyView(*response_, calculatedFrequency, DecimalMark());
}

// Designs again with the request as last applied. Another point of the same file keeps the
// solution chosen where the new design has one of its title, so that its path follows the
// point; anything else leaves none chosen.
void ChartSession::Redesign(bool keepSolution) {
    if (Subject() == nullptr) {
        return;
    }
    std::optional<std::string> kept;
    if (keepSolution && chosenSolution_) {
        kept = matching_.solutions[*chosenSolution_].title;
    }
    design_ = DesignFor(request_, stubRequest_);
    DescribeMatching();
    chosenSolution_.reset();
    if (kept) {
        for (std::size_t row = 0; row < matching_.solutions.size(); ++row) {
            if (matching_.solutions[row].title == *kept) {
                chosenSolution_ = row;
                break;
            }
        }
    }
    ++revisions_.design;
    ++revisions_.solution;
    ++revisions_.smith;
}

void ChartSession::DescribeMatching() {
    matching_ = design_ ? DescribeMatchingView(*design_, kinds_, DecimalMark()) : NoDesign(touch_);
}

MatchDesign ChartSession::DesignFor(const MatchRequest& request,
                                    const std::optional<StubRequest>& stubs) const {
    if (measured_) {
        // At the box's frequency, a point of the file being written as the file wrote it; else
        // at the file's point designed for.
        const std::vector<ImpedancePoint>& points = measured_->points;
        std::string frequency;
        if (designFrequency_) {
            const auto at =
                std::find_if(points.begin(), points.end(), [this](const ImpedancePoint& point) {
                    return point.frequency == *designFrequency_;
                });
            frequency =
                at != points.end() ? MeasuredFrequencyText(*at) : EntryText(*designFrequency_);
        } else {
            frequency = MeasuredFrequencyText(points[MeasuredPoint()->index]);
        }
        return DesignInFile(request, stubs, frequency);
    }
    if (designFrequency_) {
        FormState form = *calculated_;
        form.*RuleOf(BoxOf("f")).text = EntryText(*designFrequency_);
        return DesignMatchFor(form, request, stubs);
    }
    return DesignMatchFor(*calculated_, request, stubs);
}

// Between two points the load is on the straight line in R and X, and the band is reckoned with
// the measured impedance at each frequency, within the file, as morvane-calc designs in a file.
MatchDesign ChartSession::DesignInFile(const MatchRequest& request,
                                       const std::optional<StubRequest>& stubs,
                                       const std::string& frequency) const {
    GivenTexts given = QuantitiesForDesign(*Subject(), *measured_, request.load);
    TextOf(given, BoxOf("f")) = frequency;
    return DesignMatchInFile(*measured_, given, request, DecimalMark(), {}, stubs);
}

// ---- State ----

std::optional<std::size_t> ChartSession::StartPoint() const {
    if (!frequency_) {
        return std::nullopt;
    }
    if (frequency_->calculatedPoint) {
        return frequency_->calculatedPoint;
    }
    if (MeasuredPoint()) {
        return MatchPointOf(*measured_, *Subject(), std::nullopt).index;
    }
    return std::nullopt;
}

std::optional<MeasuredMatchPoint> ChartSession::MeasuredPoint() const {
    // A sweep of the file is made only with a Calcola.
    if (!measured_ || !response_) {
        return std::nullopt;
    }
    return MatchPointOf(*measured_, *Subject(), chosenPoint_);
}

// ---- Descriptions ----

std::optional<std::string> ChartSession::Note() const {
    if (Subject() == nullptr) {
        return std::string(touch_ ? kNoCalculationTouchNote : kNoCalculationNote);
    }
    if (!measured_ && calculated_->entryMode == EntryMode::DirectReactances) {
        return std::string(kDirectModeNote);
    }
    if (!range_ && !measured_) {
        return std::string(kNoRangeNote);
    }
    return std::nullopt;
}

std::string ChartSession::FrequencyReadoutText() const {
    // A point is chosen only in a sweep.
    if (!chosenPoint_) {
        return std::string(touch_ ? kFrequencyReadoutTouchHint : kFrequencyReadoutHint);
    }
    return FrequencyReadout(*response_, *chosenPoint_, DecimalMark());
}

ReadoutTable ChartSession::FrequencyReadoutTable() const {
    if (!chosenPoint_) {
        return NoteReadout(FrequencyReadoutText());
    }
    return morvane::FrequencyReadoutTable(*response_, *chosenPoint_, DecimalMark());
}

std::string ChartSession::PlotsDescription() const {
    if (chosenPoint_) {
        return FrequencyReadoutText();
    }
    return frequency_ ? frequency_->description : std::string();
}

SmithView ChartSession::Smith(double fontSize, double markRadius) const {
    SmithInput input;
    input.calculated = Subject();
    // The Calcola's numbers; with a measured file the marks stand at its point instead.
    input.numbers = calculatedNumbers_;
    input.response = response_.get();
    // A measured impedance's marks stand at the chosen point of its file, or the start point.
    if (const std::optional<MeasuredMatchPoint> point = MeasuredPoint()) {
        input.measuredPoint = point->index;
    }
    input.reference = reference_;
    input.referenceText = referenceText_;
    input.fontSize = fontSize;
    input.markRadius = markRadius;
    input.admittanceGrid = admittanceGrid_;
    input.swrCircles = swrCircles_;
    const std::optional<MatchPath> path = ChosenMatchPath();
    input.matchPath = path ? &*path : nullptr;
    return DescribeSmithView(input);
}

std::string ChartSession::SmithReadoutText() const {
    if (pointedReadout_) {
        return pointedReadout_->readout;
    }
    if (chosenPoint_) {
        return SmithReadout(*response_, *chosenPoint_, reference_, DecimalMark());
    }
    return std::string(touch_ ? kSmithReadoutTouchHint : kSmithReadoutHint);
}

ReadoutTable ChartSession::SmithReadoutTable() const {
    if (pointedReadout_) {
        return pointedReadout_->table;
    }
    if (chosenPoint_) {
        return morvane::SmithReadoutTable(*response_, *chosenPoint_, reference_, DecimalMark());
    }
    return NoteReadout(SmithReadoutText());
}

std::string ChartSession::SmithDescription(const SmithView* shown) const {
    if (pointedReadout_ || chosenPoint_) {
        return SmithReadoutText();
    }
    if (Subject() == nullptr) {
        return *Note();
    }
    return shown != nullptr ? shown->description
                            : Smith(kUsualFontSize, kUsualMarkRadius).description;
}

std::vector<std::string> ChartSession::SmithNotes() const {
    return Smith(kUsualFontSize, kUsualMarkRadius).notes;
}

std::vector<std::string> ChartSession::MatchingPointLines() const {
    const std::optional<MeasuredMatchPoint> point = MeasuredPoint();
    if (!point) {
        return {};
    }
    if (designFrequency_) {
        const std::vector<ImpedancePoint>& points = measured_->points;
        const auto above =
            std::lower_bound(points.begin(), points.end(), *designFrequency_,
                             [](const ImpedancePoint& at, double f) { return at.frequency < f; });
        if (above->frequency != *designFrequency_) {
            const auto index = static_cast<std::size_t>(above - points.begin());
            return {"Misura: " + std::string(MeasuredFileName(*measured_)) + " come " +
                    (measured_->impedance == Impedance::Z1 ? "Z1" : "Z2") + ", a " +
                    FrequencyText(*designFrequency_, DecimalMark()) + ", tra i punti " +
                    WholeNumberText(index) + " e " + WholeNumberText(index + 1) + " di " +
                    WholeNumberText(points.size()) +
                    ": R e X interpolati in linea retta tra i due."};
        }
        // A frequency of the file is its point.
        return MeasuredPointLines(
            *measured_,
            MeasuredMatchPoint{static_cast<std::size_t>(above - points.begin()), true, {}},
            DecimalMark(), touch_);
    }
    return MeasuredPointLines(*measured_, *point, DecimalMark(), touch_);
}

std::string ChartSession::MatchingHint() const {
    if (matching_.solutions.empty() || chosenSolution_) {
        return {};
    }
    return std::string(kChooseSolutionHint);
}

const MatchSolution* ChartSession::ChosenSolutionDesign() const {
    // A row is chosen only in a design's list, of which `shown` names each row's solution.
    if (!chosenSolution_) {
        return nullptr;
    }
    const std::size_t index = matching_.shown[*chosenSolution_];
    return index < design_->solutions.size() ? &design_->solutions[index] : nullptr;
}

const StubSolution* ChartSession::ChosenStubDesign() const {
    if (!chosenSolution_) {
        return nullptr;
    }
    // The stubs are counted on after the networks.
    const std::size_t index = matching_.shown[*chosenSolution_];
    return index < design_->solutions.size() ? nullptr
                                             : &design_->stubs[index - design_->solutions.size()];
}

std::string ChartSession::SolutionCopy() const {
    if (!chosenSolution_) {
        return {};
    }
    const std::string& mark = DecimalMark();
    std::string text = "Progetto a f = " + FrequencyText(design_->frequency, mark) + "\n";
    if (const std::optional<MeasuredMatchPoint> point = MeasuredPoint()) {
        text += MeasuredPointLines(*measured_, *point, mark).front();
    } else {
        // The quantities as typed, in the window's names and units.
        const GivenTexts given = QuantitiesReadBy(*calculated_);
        text += "Dal calcolo:";
        const char* separator = " ";
        for (const EntryBoxRule& rule : kEntryBoxes) {
            const std::string& typed = TextOf(given, rule.box);
            if (!typed.empty()) {
                text += separator;
                text += std::string(rule.quantity) + " = " + typed + " " + std::string(rule.unit);
                separator = ", ";
            }
        }
        text += '.';
    }
    text += '\n';
    return text + matching_.solutions[*chosenSolution_].copied;
}

std::optional<MatchPath> ChartSession::ChosenMatchPath() const {
    if (const StubSolution* stub = ChosenStubDesign()) {
        return DescribeStubPath(*stub, *design_->stubLine, design_->load, reference_,
                                design_->frequency);
    }
    const MatchSolution* solution = ChosenSolutionDesign();
    if (solution == nullptr) {
        return std::nullopt;
    }
    return DescribeMatchPath(solution->elements, design_->load, reference_);
}

std::vector<std::string> ChartSession::Caption(ChartTab tab) const {
    CaptionInput input;
    input.calculated = Subject();
    input.response = response_.get();
    switch (tab) {
        case ChartTab::Frequency:
            if (frequency_) {
                input.more = LinesOf(frequency_->resonances);
            }
            break;
        case ChartTab::Smith: {
            input.referenceText = referenceText_;
            input.more = SmithNotes();
            const std::vector<std::string> solution = SmithSolutionLines();
            input.more.insert(input.more.end(), solution.begin(), solution.end());
            break;
        }
        case ChartTab::Matching:
            input.more = MatchingCaptionLines();
            break;
        case ChartTab::Line:
            input.referenceText = referenceText_;
            if (line_.line) {
                input.more = {LineSummary(line_, Subject() != nullptr ? DecimalMark() : ".")};
            }
            break;
        case ChartTab::Swr:
            input.referenceText = referenceText_;
            break;
        case ChartTab::Table:
            break;
    }
    return ExportCaption(input);
}

std::string ChartSession::Csv() const {
    if (!response_) {
        return {};
    }
    // Exactly what morvane-calc --csv writes for the same quantities and range.
    std::string csv;
    if (measured_) {
        for (const ImpedancePoint& point : measured_->points) {
            AppendCsvRow(csv, RunMeasuredPoint(response_->given, measured_->impedance, point, ".",
                                               {}, measured_->fileName));
        }
    } else {
        RunSweep(response_->given, BoxOf("f"), response_->sweep, ".",
                 [&csv](std::size_t /*index*/, const CalculationOutcome& outcome) {
                     AppendCsvRow(csv, outcome);
                 });
    }
    return WithExtraCsvColumns(CsvHeader(), csv, ExtraColumns());
}

std::string ChartSession::Touchstone(Connection connection) const {
    if (!response_) {
        return {};
    }
    return ResponseTouchstone(*response_, connection, reference_);
}

}  // namespace morvane
