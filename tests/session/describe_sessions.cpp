// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays sessions of the chart window read from standard input and prints, after each event,
// everything the chart session tells a front end: the notes, the boxes, the revisions, the
// chosen point and the readouts, the Smith chart as described at two sizes, "Adattamento"
// with its list, hint and copy, the captions, and the data saved (by a checksum of its bytes).
// Two builds that print the same bytes for a set of sessions keep the same session; the
// mutation tool compares a fault's build with the unmutated one through it.
//
// A line of input is one session: events parted by " ; ", each a word and its arguments.
//   calcola WORDS...       a Calcola of the quantities as morvane-calc names them (f=1 R1=10
//                          ...), mark=, for the decimal comma; Follow when it succeeds
//   range FROM TO [log]    Applica of the range
//   z0 TEXT                Applica of Z0
//   open Z1|Z2 FILE [WORDS...]  a measured file read from the working folder, beside the form
//                          of WORDS as typed (none: as the last Calcola left it)
//   remove                 Rimuovi misura
//   plot X                 the pointer across the plots
//   smith X Y DISTANCE     the pointer on the Smith chart as drawn at the usual size
//   step next|previous|pageup|pagedown|first|last
//   choose INDEX
//   grid on|off, swr on|off
//   match|edit [load=parallelo|serie|Z1|Z2] [r0=TEXT] [x0=TEXT] [l] [pi] [t] [q=TEXT] [f=TEXT]
//                          Applica of "Adattamento", or an edit of its boxes; no kind of
//                          network named: the L networks
//   solution INDEX|none
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/given_quantities.h"
#include "calc/measured_response.h"
#include "session/chart_session.h"

namespace morvane {
namespace {

std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string PlaceText(const Place& place) {
    return "(" + Number(place.x) + ", " + Number(place.y) + ")";
}

std::string Index(const std::optional<std::size_t>& index) {
    return index ? std::to_string(*index) : std::string("none");
}

// FNV-1a: any byte of a long text that differs moves it.
std::string Checksum(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return std::to_string(text.size()) + " bytes, " + std::to_string(hash);
}

void Print(const std::string& what, const std::string& text) {
    std::cout << what << ": " << text << "\n";
}

void PrintLabel(const std::string& what, const TextLabel& label) {
    Print(what, label.text + " at " + PlaceText(label.centre) + " " + Number(label.width) + " x " +
                    Number(label.height));
}

void PrintSmith(const std::string& what, const SmithView& view) {
    Print(what + " radius", Number(view.radius));
    for (const TextLabel& label : view.gridLabels) {
        PrintLabel(what + " grid label", label);
    }
    PrintLabel(what + " reference", view.reference);
    for (const SmithPath& path : view.paths) {
        std::string runs;
        for (const SmithRun& run : path.runs) {
            runs += " from " + std::to_string(run.first) + " " + std::to_string(run.points.size());
            if (!run.points.empty()) {
                runs += " " + PlaceText(run.points.front()) + " " + PlaceText(run.points.back());
            }
        }
        Print(what + " path", path.name + " trace " + std::to_string(int(path.trace)) + runs);
    }
    for (const SmithMark& mark : view.marks) {
        Print(what + " mark", mark.name + " at " + PlaceText(mark.at) +
                                  (mark.onEdge ? " on edge" : "") + " " + mark.value + " | " +
                                  mark.readout);
        PrintLabel(what + " mark label", mark.label);
    }
    for (const std::string& note : view.notes) {
        Print(what + " note", note);
    }
    Print(what + " description", view.description);
    Print(what + " grids", std::to_string(view.admittanceArcs.size()) + " admittance arcs, " +
                               std::to_string(view.swrCircles.size()) + " circles");
    for (const Place& place : view.matchPath.points) {
        Print(what + " match point", PlaceText(place));
    }
}

void PrintMatching(const ChartSession& session) {
    const MatchingView& view = session.Matching();
    Print("matching note", view.note ? *view.note : std::string("none"));
    for (const std::string& line : view.header) {
        Print("matching header", line);
    }
    for (const MatchingSolutionView& solution : view.solutions) {
        Print("solution", solution.title + " | " + solution.spoken);
    }
    std::string shown;
    for (std::size_t index : view.shown) {
        shown += " " + std::to_string(index);
    }
    Print("shown", shown);
    for (const std::string& line : session.MatchingPointLines()) {
        Print("matching point", line);
    }
    Print("chosen solution", Index(session.ChosenSolution()));
    Print("hint", session.MatchingHint());
    Print("copy", session.SolutionCopy());
    if (const std::optional<MatchPath> path = session.ChosenMatchPath()) {
        for (const Place& place : path->points) {
            Print("chosen path point", PlaceText(place));
        }
    }
    const MatchingBoxes& boxes = session.AppliedMatching();
    Print("applied", std::to_string(int(boxes.load)) + " r0 " + boxes.sourceResistance + " x0 " +
                         boxes.sourceReactance + (boxes.l ? " l" : "") + (boxes.pi ? " pi" : "") +
                         (boxes.t ? " t" : "") + " q " + boxes.loadedQ + " f " + boxes.frequency);
    Print("design", session.Design() == nullptr
                        ? std::string("none")
                        : Number(session.Design()->frequency) + " " +
                              std::to_string(session.Design()->solutions.size()) + " solutions");
}

void PrintState(const ChartSession& session) {
    const std::optional<std::string> note = session.Note();
    Print("note", note ? *note : std::string("none"));
    const RangeBoxes& range = session.Range();
    Print("range", range.from + " " + range.to + (range.logarithmic ? " log" : " lin") +
                       (range.editable ? " editable" : " fixed"));
    Print("z0", Number(session.Reference()) + " " + session.ReferenceText());
    const ChartRevisions& revisions = session.Revisions();
    Print("revisions", std::to_string(revisions.sweep) + " " + std::to_string(revisions.point) +
                           " " + std::to_string(revisions.smith) + " " +
                           std::to_string(revisions.design) + " " +
                           std::to_string(revisions.solution));
    Print("chosen point", Index(session.ChosenPoint()));
    Print("start point", Index(session.StartPoint()));
    const std::optional<MeasuredMatchPoint> measured = session.MeasuredPoint();
    Print("measured point", measured ? std::to_string(measured->index) : std::string("none"));
    if (const FrequencyView* view = session.Frequency()) {
        Print("points",
              std::to_string(view->pointX.size()) + " calculated " + Index(view->calculatedPoint));
        Print("resonances", view->resonances);
    }
    Print("frequency readout", session.FrequencyReadoutText());
    Print("plots description", session.PlotsDescription());
    Print("smith readout", session.SmithReadoutText());
    Print("smith description", session.SmithDescription());
    for (const std::string& line : session.SmithNotes()) {
        Print("smith note", line);
    }
    if (session.Subject() != nullptr) {
        PrintSmith("smith", session.Smith(0.05, 0.02));
        PrintSmith("smith large", session.Smith(0.09, 0.04));
    }
    PrintMatching(session);
    for (ChartTab tab :
         {ChartTab::Frequency, ChartTab::Smith, ChartTab::Table, ChartTab::Matching}) {
        for (const std::string& line : session.Caption(tab)) {
            Print("caption " + std::to_string(int(tab)), line);
        }
    }
    Print("can save", session.CanSave() ? "yes" : "no");
    Print("csv", Checksum(session.Csv()));
    Print("touchstone parallel", Checksum(session.Touchstone(Connection::Parallel)));
    Print("touchstone series", Checksum(session.Touchstone(Connection::Series)));
}

std::optional<MatchedLoad> LoadNamed(const std::string& name) {
    if (name == "parallelo") {
        return MatchedLoad::Parallel;
    }
    if (name == "serie") {
        return MatchedLoad::Series;
    }
    if (name == "Z1") {
        return MatchedLoad::Z1;
    }
    if (name == "Z2") {
        return MatchedLoad::Z2;
    }
    return std::nullopt;
}

// The quantities typed, and the decimal mark.
struct Typing {
    GivenTexts given{};
    std::string mark = ".";
};

Typing TypingOf(const std::vector<std::string>& words) {
    Typing typing;
    GivenTexts& given = typing.given;
    std::string& mark = typing.mark;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (name == "mark") {
            mark = value;
        } else if (const std::optional<EntryBox> box = BoxOfQuantity(name)) {
            TextOf(given, *box) = value;
        }
    }
    return typing;
}

// Calcola's outcome of a form as typed.
CalculationOutcome Calculate(const std::vector<std::string>& words) {
    const Typing typing = TypingOf(words);
    return RunCalculation(typing.given, typing.mark);
}

// A form as typed, before any Calcola.
FormState Typed(const std::vector<std::string>& words) {
    const Typing typing = TypingOf(words);
    return FilledForm(typing.given, typing.mark);
}

MatchingBoxes BoxesOf(const std::vector<std::string>& words) {
    MatchingBoxes boxes;
    boxes.sourceResistance = "50";
    boxes.sourceReactance = "0";
    boxes.l = false;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (name == "load") {
            boxes.load = LoadNamed(value).value_or(MatchedLoad::Parallel);
        } else if (name == "r0") {
            boxes.sourceResistance = value;
        } else if (name == "x0") {
            boxes.sourceReactance = value;
        } else if (name == "q") {
            boxes.loadedQ = value;
        } else if (name == "f") {
            boxes.frequency = value;
        } else if (word == "l") {
            boxes.l = true;
        } else if (word == "pi") {
            boxes.pi = true;
        } else if (word == "t") {
            boxes.t = true;
        }
    }
    if (!boxes.l && !boxes.pi && !boxes.t) {
        boxes.l = true;
    }
    return boxes;
}

MeasuredLoadReading ReadFile(Impedance impedance, const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        MeasuredLoadReading reading;
        reading.problem = "no file " + name;
        return reading;
    }
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::size_t offset = 0;
    // Pieces of 7 bytes, so that the reader meets lines cut anywhere.
    return ReadMeasuredLoad(
        impedance, name,
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            const std::size_t n = text.copy(buffer, std::min<std::size_t>(capacity, 7), offset);
            offset += n;
            return n;
        });
}

double NumberOf(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? std::strtod(words[index].c_str(), nullptr) : 0.0;
}

void Report(const std::optional<std::string>& message) {
    Print("message", message ? *message : std::string("none"));
}

void Play(ChartSession& session, const std::vector<std::string>& words) {
    const std::string& event = words.front();
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const std::string first = rest.empty() ? std::string() : rest.front();
    if (event == "calcola") {
        const CalculationOutcome outcome = Calculate(rest);
        Report(outcome.message);
        if (!outcome.message && outcome.values) {
            session.Follow(outcome.form, *outcome.values);
        }
    } else if (event == "range") {
        Report(session.ApplyRange(first, rest.size() > 1 ? rest[1] : "",
                                  rest.size() > 2 && rest[2] == "log"));
    } else if (event == "z0") {
        Report(session.ApplyReference(first));
    } else if (event == "open") {
        const Impedance impedance = first == "Z2" ? Impedance::Z2 : Impedance::Z1;
        MeasuredLoadReading reading = ReadFile(impedance, rest.size() > 1 ? rest[1] : "");
        if (rest.size() > 2) {
            const FormState typed = Typed({rest.begin() + 2, rest.end()});
            Report(session.OpenMeasured(std::move(reading), &typed));
        } else {
            Report(session.OpenMeasured(std::move(reading)));
        }
    } else if (event == "remove") {
        session.RemoveMeasured();
    } else if (event == "plot") {
        session.PointAtPlot(NumberOf(rest, 0));
    } else if (event == "smith") {
        session.PointAtSmith(session.Smith(0.05, 0.02), {NumberOf(rest, 0), NumberOf(rest, 1)},
                             NumberOf(rest, 2));
    } else if (event == "step") {
        const PointStep step = first == "next"       ? PointStep::Next
                               : first == "previous" ? PointStep::Previous
                               : first == "pageup"   ? PointStep::PageUp
                               : first == "pagedown" ? PointStep::PageDown
                               : first == "first"    ? PointStep::First
                                                     : PointStep::Last;
        session.StepPoint(step);
    } else if (event == "choose") {
        session.ChoosePoint(static_cast<std::size_t>(NumberOf(rest, 0)));
    } else if (event == "grid") {
        session.ShowAdmittanceGrid(first == "on");
    } else if (event == "swr") {
        session.ShowSwrCircles(first == "on");
    } else if (event == "match") {
        Report(session.ApplyMatching(BoxesOf(rest)));
    } else if (event == "edit") {
        session.EditMatching(BoxesOf(rest));
    } else if (event == "solution") {
        session.ChooseSolution(first == "none"
                                   ? std::nullopt
                                   : std::optional(static_cast<std::size_t>(NumberOf(rest, 0))));
    } else {
        Print("unknown event", event);
    }
}

}  // namespace
}  // namespace morvane

int main() {
    morvane::PrintState(morvane::ChartSession());
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << "== " << line << "\n";
        morvane::ChartSession session;
        std::istringstream events(line + " ; ");
        std::vector<std::string> words;
        for (std::string word; events >> word;) {
            if (word != ";") {
                words.push_back(word);
                continue;
            }
            if (!words.empty()) {
                std::cout << "-- " << words.front() << "\n";
                morvane::Play(session, words);
                morvane::PrintState(session);
            }
            words.clear();
        }
    }
    return 0;
}
