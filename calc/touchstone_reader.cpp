// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/touchstone_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "arith/number_text.h"
#include "calc/frequency_text.h"
#include "calc/network_parameters.h"
#include "calc/touchstone_words.h"

namespace morvane {

namespace {

// Of a word quoted in a message, this many characters are shown.
constexpr std::size_t kShownCharacters = 32;

enum class FrequencyUnit { Hz, KHz, MHz, GHz };
enum class Parameter { S, Y, Z };
enum class Format { DB, MA, RI };

struct UnitWord {
    std::string_view upper;
    FrequencyUnit unit;
};
constexpr std::array<UnitWord, 4> kUnits = {{{"HZ", FrequencyUnit::Hz},
                                             {"KHZ", FrequencyUnit::KHz},
                                             {"MHZ", FrequencyUnit::MHz},
                                             {"GHZ", FrequencyUnit::GHz}}};

struct ParameterWord {
    std::string_view upper;
    Parameter parameter;
};
constexpr std::array<ParameterWord, 3> kParameters = {
    {{"S", Parameter::S}, {"Y", Parameter::Y}, {"Z", Parameter::Z}}};

struct FormatWord {
    std::string_view upper;
    Format format;
};
constexpr std::array<FormatWord, 3> kFormats = {
    {{"DB", Format::DB}, {"MA", Format::MA}, {"RI", Format::RI}}};

enum class Keyword {
    Version,
    NumberOfPorts,
    NumberOfFrequencies,
    Reference,
    MatrixFormat,
    BeginInformation,
    EndInformation,
    NetworkData,
    End
};

struct KeywordRule {
    std::string_view upper;  // between the brackets, in capitals
    std::string_view shown;  // as messages write it
    Keyword keyword;
    std::size_t arguments;
};

constexpr std::array<KeywordRule, 9> kKeywords = {{
    {"VERSION", "[Version]", Keyword::Version, 1},
    {"NUMBER OF PORTS", "[Number of Ports]", Keyword::NumberOfPorts, 1},
    {"NUMBER OF FREQUENCIES", "[Number of Frequencies]", Keyword::NumberOfFrequencies, 1},
    {"REFERENCE", "[Reference]", Keyword::Reference, 1},
    {"MATRIX FORMAT", "[Matrix Format]", Keyword::MatrixFormat, 1},
    {"BEGIN INFORMATION", "[Begin Information]", Keyword::BeginInformation, 0},
    {"END INFORMATION", "[End Information]", Keyword::EndInformation, 0},
    {"NETWORK DATA", "[Network Data]", Keyword::NetworkData, 0},
    {"END", "[End]", Keyword::End, 0},
}};

constexpr const KeywordRule& RuleOf(Keyword keyword) {
    return kKeywords[static_cast<std::size_t>(keyword)];
}

constexpr bool KeywordsInEnumOrder() {
    for (std::size_t i = 0; i < kKeywords.size(); ++i) {
        if (kKeywords[i].keyword != static_cast<Keyword>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(KeywordsInEnumOrder(), "kKeywords is indexed by Keyword");

constexpr std::string_view kNoOptionLine =
    "manca la riga delle opzioni (per esempio «# MHZ S RI R 50») prima dei dati.";
constexpr std::string_view kReferenceAfterR =
    "dopo R serve la resistenza di riferimento, un numero maggiore di zero.";

std::string Upper(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// A word as a message quotes it: its first characters, anything but printable ASCII as "?".
std::string Quoted(std::string_view word, bool cut = false) {
    std::string shown = "«";
    for (char c : word.substr(0, kShownCharacters)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    if (cut || word.size() > kShownCharacters) {
        shown += "…";
    }
    return shown + "»";
}

// "[name]", or "[name" for a keyword left open. Appended piece by piece: GCC 12 at -O3 takes
// a concatenation onto a short literal for an overlapping copy.
std::string InBrackets(std::string_view name, bool closed = true) {
    std::string keyword(1, '[');
    keyword.append(name);
    if (closed) {
        keyword.push_back(']');
    }
    return keyword;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as Touchstone writes it: an optional sign, digits with at most one point, and an
// optional exponent with its own optional sign: "-1.5", "+.5", "1.0E+09".
bool IsNumber(std::string_view word) {
    std::size_t i = 0;
    const auto digits = [&word, &i] {
        const std::size_t from = i;
        while (i < word.size() && IsDigit(word[i])) {
            ++i;
        }
        return i - from;
    };
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        ++i;
    }
    std::size_t significand = digits();
    if (i < word.size() && word[i] == '.') {
        ++i;
        significand += digits();
    }
    if (significand == 0) {
        return false;
    }
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == word.size();
}

// The value of a word that IsNumber accepts.
double ValueOf(std::string_view word) {
    if (word.front() == '+') {
        word.remove_prefix(1);  // the number reader takes a minus sign only
    }
    double value = 0.0;
    ReadDouble(word, value);
    return value;
}

// How far the decimal point moves from the file's unit to MHz.
int PowerOfTenToMegahertz(FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::Hz:
            return -6;
        case FrequencyUnit::KHz:
            return -3;
        case FrequencyUnit::MHz:
            return 0;
        case FrequencyUnit::GHz:
            break;
    }
    return 3;
}

// The "Port Impedance" comment's numbers, as a simulator writes one after each point; the
// first may stand right after the words ("! Port Impedance50 0").
constexpr std::string_view kPortImpedance = "PORT IMPEDANCE";

}  // namespace

bool IsOnePortFileName(std::string_view name) {
    const auto endsIn = [&name](std::string_view ending) {
        return name.size() >= ending.size() &&
               Upper(name.substr(name.size() - ending.size())) == ending;
    };
    return endsIn(".S1P") || endsIn(".TS");
}

std::string MissingFileMessage(std::string_view fileName) {
    return std::string(fileName) + ": il file non esiste.";
}

std::string UnreadableFileMessage(std::string_view fileName) {
    return std::string(fileName) + ": il file non si può leggere.";
}

class TouchstoneReader::Parser final : private TouchstoneWords::Sink {
  public:
    Parser(std::string fileName, PointVisitor visit)
        : fileName_(std::move(fileName)), visit_(std::move(visit)) {}

    bool Feed(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size() && !failed_ && !ended_;) {
            const std::size_t run = words_.TakeWithinWord(bytes.substr(at));
            if (run > 0) {
                at += run;
            } else {
                words_.Take(bytes[at]);
                at += 1;
            }
        }
        return !failed_;
    }

    bool Finish() {
        if (!failed_ && !ended_) {
            const std::size_t lastLine = words_.Finish();
            if (!failed_) {
                CheckTheEnd(lastLine);
            }
        }
        return !failed_;
    }

    const std::string& Problem() const { return problem_; }
    const std::string& Note() const { return note_; }
    std::size_t Points() const { return points_; }

  private:
    enum class Version { NotYetKnown, One, Two };
    enum class LineKind { Empty, Options, Keyword, Data };

    std::size_t Line() const { return words_.Line(); }

    void OptionMark() override {
        if (!inInformation_) {
            OptionLineBegins();
        }
    }

    void BracketedKeyword(std::string_view name, bool closed) override {
        if (inInformation_) {
            // Whatever the block holds is the file's own, up to the keyword that ends it.
            if (closed && Upper(name) == RuleOf(Keyword::EndInformation).upper) {
                inInformation_ = false;
                lineKind_ = LineKind::Keyword;
                keyword_ = &RuleOf(Keyword::EndInformation);
                argumentsGiven_ = 0;
            }
            return;
        }
        if (closed) {
            KeywordClosed(std::string(name));
        } else {
            Fail(Line(),
                 "la parola chiave " + Quoted(InBrackets(name, false)) + " non si chiude con «]».");
        }
    }

    void TooLong(std::string_view start) override {
        Fail(Line(), Quoted(start, true) + " è troppo lungo per un file Touchstone.");
    }

    void Comment(std::string_view text) override {
        if (inInformation_ || !note_.empty() || !haveOptions_) {
            return;
        }
        const std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            return;
        }
        const std::string_view comment = text.substr(start);
        if (Upper(comment.substr(0, kPortImpedance.size())) != kPortImpedance) {
            return;
        }
        std::string_view rest = comment.substr(kPortImpedance.size());
        std::array<std::string_view, 2> parts{};
        std::size_t count = 0;
        while (count < parts.size()) {
            const std::size_t from = rest.find_first_not_of(" \t");
            if (from == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(from);
            const std::size_t to = std::min(rest.find_first_of(" \t"), rest.size());
            parts[count++] = rest.substr(0, to);
            rest.remove_prefix(to);
        }
        if (count == 0 || !IsNumber(parts[0]) || (count == 2 && !IsNumber(parts[1]))) {
            return;  // not the numbers of a port impedance: a comment like any other
        }
        const double reference = keywordReference_.value_or(optionReference_);
        const bool same = ValueOf(parts[0]) == reference && (count < 2 || ValueOf(parts[1]) == 0.0);
        if (same) {
            return;
        }
        const std::size_t end = comment.find_last_not_of(" \t");
        const std::string_view against =
            keywordReference_ ? "[Reference]" : "la riga delle opzioni";
        note_ = fileName_ + ", riga " + WholeNumberText(Line()) + ": il commento " +
                Quoted("! " + std::string(comment.substr(0, end + 1))) +
                " nomina un'impedenza di porta diversa da quella di riferimento; i dati sono "
                "letti rispetto a R = " +
                referenceText_ + " ohm, come dice " + std::string(against) + ".";
    }

    void Word(std::string_view text) override {
        if (inInformation_) {
            return;
        }
        const std::string word(text);
        switch (lineKind_) {
            case LineKind::Options:
                OptionWord(word);
                return;
            case LineKind::Keyword:
                KeywordArgument(word);
                return;
            case LineKind::Empty:
                if (awaitingReference_) {
                    // The value of [Reference] may stand on a line of its own.
                    lineKind_ = LineKind::Keyword;
                    keyword_ = &RuleOf(Keyword::Reference);
                    argumentsGiven_ = 0;
                    KeywordArgument(word);
                    return;
                }
                lineKind_ = LineKind::Data;
                break;
            case LineKind::Data:
                break;
        }
        DataWord(word);
    }

    void LineEnd() override {
        if (!failed_) {
            LineEnded();
        }
        lineKind_ = LineKind::Empty;
        numbersOnLine_ = 0;
    }

    void LineEnded() {
        switch (lineKind_) {
            case LineKind::Empty:
                return;
            case LineKind::Options:
                if (countingOptions_) {
                    if (expectingReference_) {
                        Fail(Line(), kReferenceAfterR);
                        return;
                    }
                    haveOptions_ = true;
                }
                return;
            case LineKind::Keyword:
                if (argumentsGiven_ < keyword_->arguments) {
                    if (keyword_->keyword == Keyword::Reference) {
                        awaitingReference_ = true;
                        referenceLine_ = Line();
                    } else {
                        Fail(Line(), "manca il valore di " + std::string(keyword_->shown) + ".");
                    }
                }
                return;
            case LineKind::Data:
                break;
        }
        if (numbersOnLine_ > roomOnLine_) {
            const std::string count = WholeNumberText(numbersOnLine_);
            if (roomOnLine_ == 3) {
                Fail(Line(), "la riga ha " + count +
                                 " numeri, ma un punto di una rete a una porta ne ha 3 (la "
                                 "frequenza e due valori): il file sembra di una rete a più "
                                 "porte.");
            } else {
                Fail(Line(), "la riga ha " + count + " numeri, ma al punto cominciato prima ne " +
                                 (roomOnLine_ == 1 ? "manca 1" : "mancano 2") +
                                 ": ogni punto comincia in una riga nuova.");
            }
        }
    }

    void SeeContent(Version ifFirst) {
        if (version_ == Version::NotYetKnown) {
            version_ = ifFirst;
        }
    }

    // The option line. Only the first counts; later ones are ignored, as the format says.
    void OptionLineBegins() {
        lineKind_ = LineKind::Options;
        if (awaitingReference_) {
            MissingReference();
            return;
        }
        SeeContent(Version::One);
        countingOptions_ = !haveOptions_;
    }

    void OptionWord(const std::string& word) {
        if (!countingOptions_) {
            return;
        }
        if (expectingReference_) {
            expectingReference_ = false;
            const double value = IsNumber(word) ? ValueOf(word) : 0.0;
            if (!(value > 0.0) || !std::isfinite(value)) {
                Fail(Line(), kReferenceAfterR);
                return;
            }
            optionReference_ = value;
            referenceText_ = word;
            return;
        }
        const std::string upper = Upper(word);
        for (const UnitWord& unit : kUnits) {
            if (upper == unit.upper) {
                if (Choose(unitWord_, word)) {
                    unit_ = unit.unit;
                }
                return;
            }
        }
        for (const ParameterWord& parameter : kParameters) {
            if (upper == parameter.upper) {
                if (Choose(parameterWord_, word)) {
                    parameter_ = parameter.parameter;
                }
                return;
            }
        }
        for (const FormatWord& format : kFormats) {
            if (upper == format.upper) {
                if (Choose(formatWord_, word)) {
                    format_ = format.format;
                }
                return;
            }
        }
        if (upper == "R") {
            expectingReference_ = Choose(referenceWord_, word);
            return;
        }
        if (upper == "G" || upper == "H") {
            Fail(Line(),
                 "i parametri G e H sono di reti a due porte; Morvane legge soltanto reti "
                 "a una porta.");
            return;
        }
        Fail(Line(), Quoted(word) +
                         " non è un'opzione: le opzioni sono HZ, KHZ, MHZ, GHZ, S, Y, Z, DB, MA, "
                         "RI e R con la resistenza di riferimento.");
    }

    // One choice of each kind on the option line.
    bool Choose(std::string& chosen, const std::string& word) {
        if (!chosen.empty()) {
            Fail(Line(), Quoted(chosen) + " e " + Quoted(word) +
                             " nella stessa riga delle opzioni: se ne sceglie una sola.");
            return false;
        }
        chosen = word;
        return true;
    }

    void KeywordClosed(const std::string& name) {
        const std::string upper = Upper(name);
        if (upper == RuleOf(Keyword::EndInformation).upper) {
            Fail(Line(), "[End Information] senza [Begin Information] prima.");
            return;
        }
        const auto rule = std::find_if(kKeywords.begin(), kKeywords.end(),
                                       [&upper](const KeywordRule& k) { return k.upper == upper; });
        if (rule == kKeywords.end()) {
            Fail(Line(), "parola chiave sconosciuta " + Quoted(InBrackets(name)) + ".");
            return;
        }
        lineKind_ = LineKind::Keyword;
        keyword_ = &*rule;
        argumentsGiven_ = 0;
        if (awaitingReference_) {
            MissingReference();
            return;
        }
        const std::string shown(rule->shown);
        if (rule->keyword == Keyword::Version) {
            if (version_ == Version::NotYetKnown) {
                version_ = Version::Two;
            } else if (version_ == Version::Two) {
                Fail(Line(), shown + " compare due volte.");
            } else {
                Fail(Line(), shown + " va nella prima riga del file, prima di ogni altra.");
            }
            return;
        }
        if (version_ != Version::Two) {
            Fail(Line(), shown +
                             " vale soltanto in un file Touchstone 2.0, che comincia con [Version] "
                             "2.0.");
            return;
        }
        if (rule->keyword == Keyword::BeginInformation) {
            // Its lines are what the file says of itself, in any words: skipped to its end.
            inInformation_ = true;
            informationLine_ = Line();
            return;
        }
        const auto index = static_cast<std::size_t>(rule->keyword);
        if (seen_[index]) {
            Fail(Line(), shown + " compare due volte.");
            return;
        }
        seen_[index] = true;
        switch (rule->keyword) {
            case Keyword::Version:
                break;
            case Keyword::NumberOfPorts:
            case Keyword::NumberOfFrequencies:
            case Keyword::Reference:
            case Keyword::MatrixFormat:
                if (inNetworkData_) {
                    Fail(Line(), shown + " va prima di [Network Data].");
                }
                break;
            case Keyword::BeginInformation:
            case Keyword::EndInformation:
                break;
            case Keyword::NetworkData:
                NetworkDataBegins();
                break;
            case Keyword::End:
                if (!inNetworkData_) {
                    Fail(Line(), "manca [Network Data] prima di [End].");
                    return;
                }
                CheckTheEnd(Line());
                ended_ = true;
                break;
        }
    }

    void NetworkDataBegins() {
        if (!haveOptions_) {
            Fail(Line(), kNoOptionLine);
        } else if (!seen_[static_cast<std::size_t>(Keyword::NumberOfPorts)]) {
            Fail(Line(), "manca [Number of Ports] prima di [Network Data].");
        } else if (!seen_[static_cast<std::size_t>(Keyword::NumberOfFrequencies)]) {
            Fail(Line(), "manca [Number of Frequencies] prima di [Network Data].");
        } else {
            inNetworkData_ = true;
        }
    }

    void MissingReference() { Fail(referenceLine_, "manca il valore di [Reference]."); }

    void KeywordArgument(const std::string& word) {
        const std::string shown(keyword_->shown);
        if (argumentsGiven_ == keyword_->arguments) {
            Fail(Line(), Quoted(word) + " in più dopo " + shown + ".");
            return;
        }
        ++argumentsGiven_;
        switch (keyword_->keyword) {
            case Keyword::Version:
                // 2.1 adds to 2.0 only what a one-port file does not use; a keyword of its
                // own is told as unknown where it stands.
                if (word != "2.0" && word != "2.1") {
                    Fail(Line(), "versione " + Quoted(word) +
                                     " sconosciuta: Morvane legge i file Touchstone 1, 2.0 e "
                                     "2.1.");
                }
                return;
            case Keyword::MatrixFormat: {
                // A one-port's matrix is its one element, whichever half is written.
                const std::string upper = Upper(word);
                if (upper != "FULL" && upper != "LOWER" && upper != "UPPER") {
                    Fail(Line(),
                         "[Matrix Format] vuole Full, Lower o Upper, non " + Quoted(word) + ".");
                }
                return;
            }
            case Keyword::NumberOfPorts: {
                std::size_t ports = 0;
                if (ReadCount(word, ports) && ports != 1) {
                    Fail(Line(), "il file è di una rete a " + WholeNumberText(ports) +
                                     " porte; Morvane legge soltanto reti a una porta.");
                }
                return;
            }
            case Keyword::NumberOfFrequencies:
                ReadCount(word, declaredPoints_);
                return;
            case Keyword::Reference: {
                awaitingReference_ = false;
                double value = 0.0;
                if (!ReadValue(word, value)) {
                    return;
                }
                if (!(value > 0.0)) {
                    Fail(Line(),
                         "[Reference] vuole una resistenza di riferimento maggiore di zero.");
                    return;
                }
                keywordReference_ = value;
                referenceText_ = word;
                return;
            }
            case Keyword::BeginInformation:
            case Keyword::EndInformation:
            case Keyword::NetworkData:
            case Keyword::End:
                return;
        }
    }

    // A whole number above zero.
    bool ReadCount(const std::string& word, std::size_t& count) {
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, count);
        if (error != std::errc() || stop != end || count == 0) {
            Fail(Line(), Quoted(word) + " non è un numero intero maggiore di zero.");
            return false;
        }
        return true;
    }

    bool ReadValue(const std::string& word, double& value) {
        if (!IsNumber(word)) {
            Fail(Line(), Quoted(word) + " non è un numero.");
            return false;
        }
        value = ValueOf(word);
        if (!std::isfinite(value)) {
            Fail(Line(), Quoted(word) + " è un numero troppo grande.");
            return false;
        }
        return true;
    }

    void DataWord(const std::string& word) {
        if (version_ == Version::Two && !inNetworkData_) {
            Fail(Line(), "in un file 2.0 i dati vengono dopo [Network Data].");
            return;
        }
        // The option line that data need has told the version already.
        if (!haveOptions_) {
            Fail(Line(), kNoOptionLine);
            return;
        }
        ++numbersOnLine_;
        if (numbersOnLine_ == 1) {
            roomOnLine_ = 3 - valueCount_;  // a point begun on an earlier line, or a new one
        }
        if (numbersOnLine_ > roomOnLine_) {
            return;  // counted, and told at the line's end
        }
        double value = 0.0;
        if (!ReadValue(word, value)) {
            return;
        }
        if (valueCount_ == 0) {
            if (!AcceptFrequency(word, value)) {
                return;
            }
            value = frequency_;
        }
        values_[valueCount_++] = value;
        if (valueCount_ == values_.size()) {
            PointComplete();
        }
    }

    bool AcceptFrequency(const std::string& word, double frequency) {
        pointLine_ = Line();
        if (frequency < 0.0) {
            Fail(Line(), "la frequenza non può essere negativa.");
            return false;
        }
        rawFrequency_ = frequency;
        if (points_ > 0 && !(frequency > previousFrequency_)) {
            Fail(Line(), "la frequenza non cresce rispetto al punto precedente.");
            return false;
        }
        frequencyText_ = MegahertzText(word, PowerOfTenToMegahertz(unit_));
        frequency_ = 0.0;
        ReadDouble(frequencyText_, frequency_);
        if (!std::isfinite(frequency_)) {
            Fail(Line(), Quoted(word) + " è un numero troppo grande.");
            return false;
        }
        return true;
    }

    void PointComplete() {
        valueCount_ = 0;
        if (version_ == Version::Two && points_ == declaredPoints_) {
            Fail(pointLine_, "[Number of Frequencies] dice " + WholeNumberText(declaredPoints_) +
                                 ", ma i punti del file sono di più.");
            return;
        }
        ++points_;
        previousFrequency_ = rawFrequency_;
        visit_(PointOf(values_[0], values_[1], values_[2]));
    }

    ImpedancePoint PointOf(double frequency, double a, double b) const {
        Complex value{a, b};
        if (format_ == Format::MA) {
            value = FromMagnitudeAngle(a, b);
        } else if (format_ == Format::DB) {
            value = FromDecibelAngle(a, b);
        }
        const bool two = version_ == Version::Two;
        // Only a version 2 file has a [Reference] value: version 1 refuses the keyword.
        const double reference = keywordReference_.value_or(optionReference_);
        Complex z;
        switch (parameter_) {
            case Parameter::S:
                z = ImpedanceOfReflection(value, reference);
                break;
            case Parameter::Z:
                // Version 1 normalizes Z and Y to the reference; version 2 gives ohm and siemens.
                z = two ? value : Complex{value.re * reference, value.im * reference};
                break;
            case Parameter::Y:
                z = ImpedanceOfAdmittance(
                    two ? value : Complex{value.re / reference, value.im / reference});
                break;
        }
        return {frequency, z.re, z.im, frequencyText_, pointLine_};
    }

    // What only the end of the data tells: at [End], or at the file's end.
    void CheckTheEnd(std::size_t line) {
        if (inInformation_) {
            Fail(informationLine_, "manca [End Information] dopo [Begin Information].");
        } else if (awaitingReference_) {
            MissingReference();
        } else if (version_ == Version::Two && !inNetworkData_) {
            Fail(line,
                 "manca [Network Data]: in un file 2.0 i dati vengono dopo questa parola "
                 "chiave.");
        } else if (valueCount_ > 0) {
            Fail(pointLine_, "il punto è incompleto: ogni punto è una frequenza e due valori.");
        } else if (version_ == Version::Two && points_ != declaredPoints_) {
            Fail(line, "[Number of Frequencies] dice " + WholeNumberText(declaredPoints_) +
                           (points_ == 1
                                ? ", ma il file ha un solo punto."
                                : ", ma i punti del file sono " + WholeNumberText(points_) + "."));
        } else if (points_ == 0) {
            Fail(line, "il file non ha alcun punto.");
        }
    }

    void Fail(std::size_t line, std::string_view why) {
        problem_ = fileName_ + ", riga " + WholeNumberText(line) + ": " + std::string(why);
        failed_ = true;
    }

    std::string fileName_;
    PointVisitor visit_;
    std::string problem_;
    bool failed_ = false;
    bool ended_ = false;

    TouchstoneWords words_{*this};
    LineKind lineKind_ = LineKind::Empty;

    // What the lines so far said.
    Version version_ = Version::NotYetKnown;
    bool haveOptions_ = false;
    bool countingOptions_ = false;  // on the first option line
    bool expectingReference_ = false;
    std::string unitWord_;
    std::string parameterWord_;
    std::string formatWord_;
    std::string referenceWord_;
    FrequencyUnit unit_ = FrequencyUnit::GHz;
    Parameter parameter_ = Parameter::S;
    Format format_ = Format::MA;
    double optionReference_ = 50.0;
    std::string referenceText_ = "50";  // the reference as the file wrote it
    std::string note_;
    bool inInformation_ = false;
    std::size_t informationLine_ = 0;

    const KeywordRule* keyword_ = nullptr;
    std::size_t argumentsGiven_ = 0;
    std::array<bool, kKeywords.size()> seen_{};
    std::size_t declaredPoints_ = 0;
    std::optional<double> keywordReference_;
    bool awaitingReference_ = false;
    std::size_t referenceLine_ = 0;
    bool inNetworkData_ = false;

    // The point being read, perhaps over several lines.
    std::array<double, 3> values_{};
    std::size_t valueCount_ = 0;
    std::size_t pointLine_ = 0;
    std::size_t numbersOnLine_ = 0;
    std::size_t roomOnLine_ = 3;
    std::size_t points_ = 0;
    double previousFrequency_ = 0.0;  // as the file wrote it, in its unit
    double rawFrequency_ = 0.0;       // the point's, as the file wrote it
    std::string frequencyText_;       // the point's, in MHz
    double frequency_ = 0.0;          // its value
};

TouchstoneReader::TouchstoneReader(std::string fileName, PointVisitor visit)
    : parser_(std::make_unique<Parser>(std::move(fileName), std::move(visit))) {}

TouchstoneReader::~TouchstoneReader() = default;

bool TouchstoneReader::Feed(std::string_view bytes) {
    return parser_->Feed(bytes);
}

bool TouchstoneReader::Finish() {
    return parser_->Finish();
}

const std::string& TouchstoneReader::Problem() const {
    return parser_->Problem();
}

const std::string& TouchstoneReader::Note() const {
    return parser_->Note();
}

std::size_t TouchstoneReader::Points() const {
    return parser_->Points();
}

}  // namespace morvane
