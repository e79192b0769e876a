// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Touchstone one-port files of every form, read whole and in pieces down to single bytes:
// the impedances against the textbook conversions of the file's own numbers, and every
// malformed file with its message.
#include "calc/touchstone_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"

namespace morvane {
namespace {

struct Reading {
    std::vector<ImpedancePoint> points;
    bool read = false;
    std::string problem;
};

// Feeds the text in pieces of `piece` bytes (0: all at once).
Reading Read(const std::string& text, std::size_t piece) {
    Reading reading;
    TouchstoneReader reader(
        "prova.s1p", [&reading](const ImpedancePoint& point) { reading.points.push_back(point); });
    const std::size_t step = piece == 0 ? text.size() + 1 : piece;
    bool fed = true;
    for (std::size_t at = 0; fed && at < text.size(); at += step) {
        fed = reader.Feed(std::string_view(text).substr(at, step));
    }
    reading.read = reader.Finish() && fed;
    reading.problem = reader.Problem();
    EXPECT_EQ(reader.Points(), reading.points.size());
    return reading;
}

constexpr std::size_t kPieces[] = {0, 1, 2, 7};

// ---- What the file says, and what the textbook makes of it ----

enum class Unit { Hz, KHz, MHz, GHz };
enum class Kind { S, Y, Z };
enum class Form { RI, MA, DB };

struct Options {
    Unit unit;
    Kind kind;
    Form form;
    double reference;
    bool normalized;  // version 1: Z and Y normalized to the reference
};

struct Numbers {
    double frequency;
    double a;
    double b;
};

struct Complex {
    double re;
    double im;
};

Complex Times(Complex x, Complex y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

Complex Over(Complex x, Complex y) {
    const double d = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / d, (x.im * y.re - x.re * y.im) / d};
}

double Megahertz(double frequency, Unit unit) {
    switch (unit) {
        case Unit::Hz:
            return frequency / 1e6;
        case Unit::KHz:
            return frequency / 1e3;
        case Unit::MHz:
            return frequency;
        case Unit::GHz:
            break;
    }
    return frequency * 1e3;
}

Complex TextbookImpedance(const Options& options, double a, double b) {
    const double pi = std::acos(-1.0);
    Complex value{a, b};
    if (options.form != Form::RI) {
        const double magnitude = options.form == Form::MA ? a : std::pow(10.0, a / 20);
        value = {magnitude * std::cos(b * pi / 180), magnitude * std::sin(b * pi / 180)};
    }
    const double r = options.reference;
    switch (options.kind) {
        case Kind::S:
            // Z = R (1 + S) / (1 - S)
            return Times({r, 0}, Over({1 + value.re, value.im}, {1 - value.re, -value.im}));
        case Kind::Z:
            return options.normalized ? Times(value, {r, 0}) : value;
        case Kind::Y:
            break;
    }
    // Z = 1 / Y, Y = y / R when normalized
    return Over({1, 0}, options.normalized ? Over(value, {r, 0}) : value);
}

struct FileCase {
    const char* name;
    std::string text;
    Options options;
    std::vector<Numbers> numbers;  // as the file writes them
};

MORVANE_PRINTS_AS_NAME(FileCase)

class TouchstoneFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(TouchstoneFileTest, GivesTheImpedanceOfEveryPoint) {
    const FileCase& row = GetParam();
    for (std::size_t piece : kPieces) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const Reading reading = Read(row.text, piece);
        EXPECT_TRUE(reading.read);
        EXPECT_EQ(reading.problem, "");
        ASSERT_EQ(reading.points.size(), row.numbers.size());
        for (std::size_t i = 0; i < row.numbers.size(); ++i) {
            const Numbers& n = row.numbers[i];
            const Complex z = TextbookImpedance(row.options, n.a, n.b);
            const double tolerance = 1e-12 * std::hypot(z.re, z.im);
            EXPECT_DOUBLE_EQ(reading.points[i].frequency, Megahertz(n.frequency, row.options.unit))
                << i;
            EXPECT_NEAR(reading.points[i].resistance, z.re, tolerance) << i;
            EXPECT_NEAR(reading.points[i].reactance, z.im, tolerance) << i;
        }
    }
}

constexpr Options kMhzSRi50{Unit::MHz, Kind::S, Form::RI, 50, true};
const std::vector<Numbers> kTwoPoints = {{1, 0.1, 0.2}, {2, 0.3, -0.4}};
const std::string kTwoPointLines = "1 0.1 0.2\n2 0.3 -0.4\n";

const FileCase kFiles[] = {
    {"RealImaginaryInMegahertz", "# MHZ S RI R 50\n" + kTwoPointLines, kMhzSRi50, kTwoPoints},
    {"MagnitudeAngleInGigahertz",
     "# GHZ S MA R 50\n1.5 0.5 45\n2.5 0.9 -170\n",
     {Unit::GHz, Kind::S, Form::MA, 50, true},
     {{1.5, 0.5, 45}, {2.5, 0.9, -170}}},
    {"DecibelAngleInKilohertz",
     "# KHZ S DB R 50\n100 -3 90\n200 -20.5 -90\n300 -1 180\n400 -40 270\n",
     {Unit::KHz, Kind::S, Form::DB, 50, true},
     {{100, -3, 90}, {200, -20.5, -90}, {300, -1, 180}, {400, -40, 270}}},
    {"HertzAgainstSeventyFiveOhm",
     "# HZ S RI R 75\n1000000 0 0\n1500000 -0.5 0.25\n",
     {Unit::Hz, Kind::S, Form::RI, 75, true},
     {{1000000, 0, 0}, {1500000, -0.5, 0.25}}},
    {"ImpedanceNormalizedToFiftyOhm",
     "# MHZ Z RI R 50\n10 1 0.5\n20 0.2 -3\n",
     {Unit::MHz, Kind::Z, Form::RI, 50, true},
     {{10, 1, 0.5}, {20, 0.2, -3}}},
    {"ImpedanceToOneOhmAsMagnitudeAngle",
     "# MHZ Z MA R 1\n10 50 30\n",
     {Unit::MHz, Kind::Z, Form::MA, 1, true},
     {{10, 50, 30}}},
    {"AdmittanceNormalizedToFiftyOhm",
     "# MHZ Y RI R 50\n10 1 -1\n",
     {Unit::MHz, Kind::Y, Form::RI, 50, true},
     {{10, 1, -1}}},
    {"AdmittanceInDecibelsToSeventyFiveOhm",
     "# MHZ Y DB R 75\n3 -6 10\n",
     {Unit::MHz, Kind::Y, Form::DB, 75, true},
     {{3, -6, 10}}},
    {"ABareOptionLineMeansGigahertzSMagnitudeAngleFiftyOhm",
     "#\n1 0.5 60\n",
     {Unit::GHz, Kind::S, Form::MA, 50, true},
     {{1, 0.5, 60}}},
    {"WhatTheOptionLineLeavesOutTakesItsDefault",
     "# MHZ\n1 0.5 60\n",
     {Unit::MHz, Kind::S, Form::MA, 50, true},
     {{1, 0.5, 60}}},
    {"OptionsInAnyOrderAndCase",
     "#ri r 75 z khz\n5 0.4 0.2\n",
     {Unit::KHz, Kind::Z, Form::RI, 75, true},
     {{5, 0.4, 0.2}}},
    {"CommentsEverywhere",
     "! Misura dell'antenna, 2026\n   ! rientrato\n# MHZ S RI R 50 ! in coda\n! fra le "
     "righe\n1 0.1 0.2 ! dopo i dati\n\n2 0.3 -0.4!attaccato\n! alla fine",
     kMhzSRi50, kTwoPoints},
    {"PointsOverTwoLines", "# MHZ S RI R 50\n1\n 0.1 0.2\n2 0.3\n-0.4\n", kMhzSRi50, kTwoPoints},
    {"CrLfAndTabs", "# MHZ S RI R 50\r\n1\t0.1\t0.2\r\n\t2 0.3 -0.4\r\n", kMhzSRi50, kTwoPoints},
    {"LoneCarriageReturns", "# MHZ S RI R 50\r1 0.1 0.2\r2 0.3 -0.4\r", kMhzSRi50, kTwoPoints},
    {"LastLineWithoutItsEnd", "# MHZ S RI R 50\n1 0.1 0.2\n2 0.3 -0.4", kMhzSRi50, kTwoPoints},
    {"ByteOrderMark", "\xEF\xBB\xBF# MHZ S RI R 50\n" + kTwoPointLines, kMhzSRi50, kTwoPoints},
    {"ExponentsAndSigns",
     "# HZ S RI R 50\n1.0E+06 +1.0e-1 2E-1\n2e6 .3 -4.E-1\n",
     {Unit::Hz, Kind::S, Form::RI, 50, true},
     {{1e6, 0.1, 0.2}, {2e6, 0.3, -0.4}}},
    {"ZeroFrequency", "# MHZ S RI R 50\n0 0.1 0.2\n", kMhzSRi50, {{0, 0.1, 0.2}}},
    // The format counts only the first option line.
    {"LaterOptionLinesAreIgnored",
     "# MHZ S RI R 50\n# GHZ Z MA R 75\n1 0.1 0.2\n# XYZ\n2 0.3 -0.4\n", kMhzSRi50, kTwoPoints},
    {"Version2ReferenceOverridesR",
     "[Version] 2.0\n# MHZ S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
     "[Reference] 75\n[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     {Unit::MHz, Kind::S, Form::RI, 75, false},
     kTwoPoints},
    {"Version2ReferenceOnALineOfItsOwn",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
     "[Reference]\n! il suo valore:\n75\n[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     {Unit::MHz, Kind::S, Form::RI, 75, false},
     kTwoPoints},
    {"Version2ImpedanceInOhm",
     "[Version] 2.0\n# MHZ Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n1 30 -40\n[End]\n",
     {Unit::MHz, Kind::Z, Form::RI, 50, false},
     {{1, 30, -40}}},
    {"Version2AdmittanceInSiemens",
     "[Version] 2.0\n# GHZ Y MA R 75\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n1 0.02 -30\n[End]\n",
     {Unit::GHz, Kind::Y, Form::MA, 75, false},
     {{1, 0.02, -30}}},
    {"Version2InAnyCaseWithCommentsAndNoEnd",
     "! intestazione\n[version] 2.0 ! commento\n# mhz s ri\n[NUMBER OF PORTS] 1\n"
     "[number of frequencies] 2\n[network data]\n" +
         kTwoPointLines,
     kMhzSRi50, kTwoPoints},
    {"SmallReference",
     "# MHZ S RI R 0.05\n1 0.1 0.2\n",
     {Unit::MHz, Kind::S, Form::RI, 0.05, true},
     {{1, 0.1, 0.2}}},
    {"Version2SmallReference",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Reference] 0.05\n[Network Data]\n1 0.1 0.2\n",
     {Unit::MHz, Kind::S, Form::RI, 0.05, false},
     {{1, 0.1, 0.2}}},
    {"WordOfTheLongestLength",
     "# MHZ S RI\n1 0." + std::string(254, '0') + " 0\n",
     kMhzSRi50,
     {{1, 0, 0}}},
    // Files as instruments and simulators write them.
    {"AnalyserInHertz",
     "! VNA export\n# Hz S RI R 50\n7000000 -0.1 0.2\n7050000 0.3 -0.4\n",
     {Unit::Hz, Kind::S, Form::RI, 50, true},
     {{7000000, -0.1, 0.2}, {7050000, 0.3, -0.4}}},
    {"PortImpedanceCommentsAfterEachPoint",
     "! Exported\n# GHZ S MA R 50\n! Gamma ! re im\n1.5 0.5 45\n! Port Impedance 50 0\n"
     "2.5 0.9 -170\n! Port Impedance50 0\n",
     {Unit::GHz, Kind::S, Form::MA, 50, true},
     {{1.5, 0.5, 45}, {2.5, 0.9, -170}}},
    {"Version21WithTheSyntaxOf20",
     "[Version] 2.1\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
     "[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     kMhzSRi50, kTwoPoints},
    {"MatrixFormatFull",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Matrix Format] Full\n"
     "[Number of Frequencies] 2\n[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     kMhzSRi50, kTwoPoints},
    {"MatrixFormatLowerInCapitals",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[MATRIX FORMAT] LOWER\n"
     "[Number of Frequencies] 2\n[Network Data]\n" +
         kTwoPointLines,
     kMhzSRi50, kTwoPoints},
    {"MatrixFormatUpper",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
     "[Matrix Format] upper\n[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     kMhzSRi50, kTwoPoints},
    {"InformationSkipped",
     "[Version] 2.1\n# MHZ S RI\n[Number of Ports] 1\n[Begin Information]\n"
     "[Manufacturer] Officina\n# GHZ Z MA R 75\n[Network Data]\n9 9 9\n[End]\n"
     "[End Information]\n[Number of Frequencies] 2\n[Network Data]\n" +
         kTwoPointLines + "[End]\n",
     kMhzSRi50, kTwoPoints},
    {"Version2StopsAtItsEnd",
     "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
     "[Network Data]\n" +
         kTwoPointLines + "[End]\nqualunque cosa\n3 2 1\n",
     kMhzSRi50, kTwoPoints},
};

INSTANTIATE_TEST_SUITE_P(Files, TouchstoneFileTest, testing::ValuesIn(kFiles),
                         testing_support::CaseName<FileCase>);

// S = 1 and Y = 0 are open circuits: the reader hands them on, the calculation refuses them.
TEST(TouchstoneReader, AnOpenCircuitIsInfinite) {
    for (const char* text : {"# MHZ S RI\n1 1 0\n", "# MHZ Y RI\n1 0 0\n"}) {
        const Reading reading = Read(text, 0);
        ASSERT_TRUE(reading.read) << text;
        ASSERT_EQ(reading.points.size(), 1U) << text;
        EXPECT_FALSE(std::isfinite(reading.points[0].resistance)) << text;
    }
}

// A magnitude beyond doubles (7000 dB) gives no finite impedance, whatever its angle, and the
// conversions carry it on without dividing by zero; the calculation then refuses the point.
TEST(TouchstoneReader, MagnitudesBeyondDoublesGiveNoFiniteImpedance) {
    for (const char* text :
         {"# MHZ S DB\n1 7000 0\n2 7000 90\n3 7000 180\n4 7000 30\n",
          "# MHZ Y DB\n1 7000 0\n2 7000 90\n3 7000 45\n", "# MHZ Z DB\n1 7000 0\n2 7000 -90\n"}) {
        const Reading reading = Read(text, 0);
        ASSERT_TRUE(reading.read) << text;
        for (const ImpedancePoint& point : reading.points) {
            EXPECT_FALSE(std::isfinite(point.resistance) && std::isfinite(point.reactance))
                << text << point.frequency;
        }
    }
}

// Angles on a quarter turn give exact parts: a short circuit is no resistance at all. An angle
// beyond a whole turn is that angle less the turns.
TEST(TouchstoneReader, AQuarterTurnIsExact) {
    const Reading reading =
        Read("# MHZ S MA R 50\n1 1 180\n2 1 90\n3 1 -90\n4 1 -270\n5 1 450\n6 1 -450\n", 0);
    ASSERT_EQ(reading.points.size(), 6U);
    EXPECT_EQ(reading.points[0].resistance, 0.0);
    EXPECT_EQ(reading.points[0].reactance, 0.0);
    // S = j: Z = 50 (1 + j) / (1 - j) = 50 j
    EXPECT_EQ(reading.points[1].resistance, 0.0);
    EXPECT_EQ(reading.points[1].reactance, 50.0);
    EXPECT_EQ(reading.points[2].reactance, -50.0);
    EXPECT_EQ(reading.points[3].reactance, 50.0);
    // 450 = 360 + 90: S = j; -450: S = -j
    EXPECT_EQ(reading.points[4].resistance, 0.0);
    EXPECT_EQ(reading.points[4].reactance, 50.0);
    EXPECT_EQ(reading.points[5].resistance, 0.0);
    EXPECT_EQ(reading.points[5].reactance, -50.0);
}

// A line of any length is read in constant memory: a comment of 4 MiB, a point after 1 MiB
// of spaces.
TEST(TouchstoneReader, ReadsLinesOfAnyLength) {
    const std::string text = "! " + std::string(4 << 20, 'x') + "\n# MHZ S RI\n" +
                             std::string(1 << 20, ' ') + "1 0.1 0.2\n";
    const Reading reading = Read(text, 65536);
    EXPECT_TRUE(reading.read) << reading.problem;
    EXPECT_EQ(reading.points.size(), 1U);
}

// ---- Malformed files ----

struct MalformedCase {
    const char* name;
    std::string text;
    std::string problem;
};

MORVANE_PRINTS_AS_NAME(MalformedCase)

class TouchstoneMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(TouchstoneMalformedTest, StopsWithItsMessage) {
    const MalformedCase& row = GetParam();
    for (std::size_t piece : kPieces) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const Reading reading = Read(row.text, piece);
        EXPECT_FALSE(reading.read);
        EXPECT_EQ(reading.problem, row.problem);
    }
}

const std::string kOptionsList =
    " non è un'opzione: le opzioni sono HZ, KHZ, MHZ, GHZ, S, Y, Z, DB, MA, RI e R con la "
    "resistenza di riferimento.";
const std::string kNoOptionLine =
    "manca la riga delle opzioni (per esempio «# MHZ S RI R 50») prima dei dati.";
const std::string kAfterR =
    "dopo R serve la resistenza di riferimento, un numero maggiore di zero.";
const std::string kVersion2Head = "[Version] 2.0\n# MHZ S RI\n[Number of Ports] 1\n";

const MalformedCase kMalformed[] = {
    {"NoOptionLine", "! misura\n1 0.1 0.2\n", "prova.s1p, riga 2: " + kNoOptionLine},
    {"OptionLineAfterTheData", "1 0.1 0.2\n# MHZ\n", "prova.s1p, riga 1: " + kNoOptionLine},
    {"UnknownOption", "# MHZ S XY\n", "prova.s1p, riga 1: «XY»" + kOptionsList},
    {"UnknownUnit", "# THZ\n", "prova.s1p, riga 1: «THZ»" + kOptionsList},
    {"OptionsRunTogether", "# MHZSRI\n", "prova.s1p, riga 1: «MHZSRI»" + kOptionsList},
    {"TwoUnits", "# MHZ S ghz\n",
     "prova.s1p, riga 1: «MHZ» e «ghz» nella stessa riga delle opzioni: se ne sceglie una sola."},
    {"TwoFormats", "# RI MA\n",
     "prova.s1p, riga 1: «RI» e «MA» nella stessa riga delle opzioni: se ne sceglie una sola."},
    {"TwoParameters", "# S Z\n",
     "prova.s1p, riga 1: «S» e «Z» nella stessa riga delle opzioni: se ne sceglie una sola."},
    {"TwoReferences", "# R 50 R 75\n",
     "prova.s1p, riga 1: «R» e «R» nella stessa riga delle opzioni: se ne sceglie una sola."},
    {"HybridParameters", "# MHZ H RI\n",
     "prova.s1p, riga 1: i parametri G e H sono di reti a due porte; Morvane legge soltanto reti "
     "a una porta."},
    {"ReferenceMissing", "# MHZ S RI R\n1 0 0\n", "prova.s1p, riga 1: " + kAfterR},
    {"ReferenceZero", "# MHZ S RI R 0\n", "prova.s1p, riga 1: " + kAfterR},
    {"ReferenceNegative", "# MHZ S RI R -50\n", "prova.s1p, riga 1: " + kAfterR},
    {"ReferenceNotANumber", "# MHZ S RI R cinquanta\n", "prova.s1p, riga 1: " + kAfterR},
    {"NotANumber", "# MHZ S RI\n1 0.1 abc\n", "prova.s1p, riga 2: «abc» non è un numero."},
    {"InfinityIsNoNumber", "# MHZ S RI\n1 inf 0\n", "prova.s1p, riga 2: «inf» non è un numero."},
    {"TwoPoints", "# MHZ S RI\n1 0..1 0\n", "prova.s1p, riga 2: «0..1» non è un numero."},
    {"ExponentWithoutDigits", "# MHZ S RI\n1 1e 0\n", "prova.s1p, riga 2: «1e» non è un numero."},
    {"ASignAlone", "# MHZ S RI\n1 - 0\n", "prova.s1p, riga 2: «-» non è un numero."},
    {"ControlCharactersShownAsQuestionMarks", "# MHZ S RI\n1 0\x01\xC3\xA8 0\n",
     "prova.s1p, riga 2: «0???» non è un numero."},
    {"NumberBeyondDoubles", "# MHZ S RI\n1 1e999 0\n",
     "prova.s1p, riga 2: «1e999» è un numero troppo grande."},
    {"FrequencyBeyondDoublesInMegahertz", "# GHZ S RI\n1e306 0 0\n",
     "prova.s1p, riga 2: «1e306» è un numero troppo grande."},
    {"WordTooLong", "# MHZ S RI\n1 0." + std::string(300, '0') + " 0\n",
     "prova.s1p, riga 2: «0.000000000000000000000000000000…» è troppo lungo per un file "
     "Touchstone."},
    {"FrequencyRepeated", "# MHZ S RI\n1 0 0\n! la stessa\n1 0.1 0\n",
     "prova.s1p, riga 4: la frequenza non cresce rispetto al punto precedente."},
    {"FrequencyFalling", "# MHZ S RI\n2 0 0\n1 0.1 0\n",
     "prova.s1p, riga 3: la frequenza non cresce rispetto al punto precedente."},
    {"NegativeFrequency", "# MHZ S RI\n-1 0 0\n",
     "prova.s1p, riga 2: la frequenza non può essere negativa."},
    {"TwoPortLine", "# MHZ S RI\n1 0 0 0 0 0 0 0 0\n",
     "prova.s1p, riga 2: la riga ha 9 numeri, ma un punto di una rete a una porta ne ha 3 (la "
     "frequenza e due valori): il file sembra di una rete a più porte."},
    {"PointRunningIntoTheNext", "# MHZ S RI\n1 0.1\n0.2 2 0.3 -0.4\n",
     "prova.s1p, riga 3: la riga ha 4 numeri, ma al punto cominciato prima ne manca 1: ogni "
     "punto comincia in una riga nuova."},
    {"PointRunningIntoTheNextAfterItsFrequency", "# MHZ S RI\n1\n0.1 0.2 2\n",
     "prova.s1p, riga 3: la riga ha 3 numeri, ma al punto cominciato prima ne mancano 2: ogni "
     "punto comincia in una riga nuova."},
    {"IncompletePoint", "# MHZ S RI\n1 0 0\n2 0.1\n\n",
     "prova.s1p, riga 3: il punto è incompleto: ogni punto è una frequenza e due valori."},
    {"NoPoints", "! soltanto commenti\n# MHZ\n\n",
     "prova.s1p, riga 3: il file non ha alcun punto."},
    {"EmptyFile", "", "prova.s1p, riga 1: il file non ha alcun punto."},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "prova.s1p, riga 1: il file non ha alcun punto."},
    // Bytes that only begin like the mark are the file's own: this line is no option line.
    {"HalfAByteOrderMarkIsTheFilesOwn", "\xEF\xBB# MHZ\n", "prova.s1p, riga 1: " + kNoOptionLine},
    {"KeywordInVersion1", "# MHZ\n[Number of Ports] 1\n",
     "prova.s1p, riga 2: [Number of Ports] vale soltanto in un file Touchstone 2.0, che comincia "
     "con [Version] 2.0."},
    {"VersionNotFirst", "# MHZ\n[Version] 2.0\n",
     "prova.s1p, riga 2: [Version] va nella prima riga del file, prima di ogni altra."},
    {"UnknownVersion", "[Version] 3.0\n",
     "prova.s1p, riga 1: versione «3.0» sconosciuta: Morvane legge i file Touchstone 1, 2.0 e "
     "2.1."},
    {"VersionAfterTwoPointOne", "[Version] 2.2\n",
     "prova.s1p, riga 1: versione «2.2» sconosciuta: Morvane legge i file Touchstone 1, 2.0 e "
     "2.1."},
    {"MatrixFormatOfNoKnownHalf", kVersion2Head + "[Matrix Format] Diagonal\n",
     "prova.s1p, riga 4: [Matrix Format] vuole Full, Lower o Upper, non «Diagonal»."},
    {"MatrixFormatAfterTheKnownWords", kVersion2Head + "[Matrix Format] Zigzag\n",
     "prova.s1p, riga 4: [Matrix Format] vuole Full, Lower o Upper, non «Zigzag»."},
    {"MatrixFormatWithoutItsValue", kVersion2Head + "[Matrix Format]\n",
     "prova.s1p, riga 4: manca il valore di [Matrix Format]."},
    {"MatrixFormatInVersion1", "# MHZ S RI\n[Matrix Format] Full\n",
     "prova.s1p, riga 2: [Matrix Format] vale soltanto in un file Touchstone 2.0, che comincia "
     "con [Version] 2.0."},
    {"MatrixFormatAfterNetworkData",
     kVersion2Head + "[Number of Frequencies] 1\n[Network Data]\n[Matrix Format] Full\n",
     "prova.s1p, riga 6: [Matrix Format] va prima di [Network Data]."},
    {"InformationNeverEnded",
     kVersion2Head + "[Begin Information]\n[Manufacturer] X\n[Network Data]\n1 0 0\n",
     "prova.s1p, riga 4: manca [End Information] dopo [Begin Information]."},
    {"EndOfInformationThatNeverBegan", kVersion2Head + "[End Information]\n",
     "prova.s1p, riga 4: [End Information] senza [Begin Information] prima."},
    {"WordsAfterTheEndOfInformation",
     kVersion2Head + "[Begin Information]\n[End Information] altro\n",
     "prova.s1p, riga 5: «altro» in più dopo [End Information]."},
    {"InformationInVersion1", "# MHZ S RI\n[Begin Information]\n",
     "prova.s1p, riga 2: [Begin Information] vale soltanto in un file Touchstone 2.0, che "
     "comincia con [Version] 2.0."},
    {"UnknownKeyword", kVersion2Head + "[Two-Port Data Order] 12_21\n",
     "prova.s1p, riga 4: parola chiave sconosciuta «[Two-Port Data Order]»."},
    {"KeywordNotClosed", "[Version 2.0\n",
     "prova.s1p, riga 1: la parola chiave «[Version 2.0» non si chiude con «]»."},
    {"KeywordTwice", kVersion2Head + "[Number of Ports] 1\n",
     "prova.s1p, riga 4: [Number of Ports] compare due volte."},
    {"VersionTwice", "[Version] 2.0\n[Version] 2.0\n",
     "prova.s1p, riga 2: [Version] compare due volte."},
    {"MorePorts", "[Version] 2.0\n# MHZ\n[Number of Ports] 2\n",
     "prova.s1p, riga 3: il file è di una rete a 2 porte; Morvane legge soltanto reti a una "
     "porta."},
    {"PortsNotAWholeNumber", "[Version] 2.0\n[Number of Ports] uno\n",
     "prova.s1p, riga 2: «uno» non è un numero intero maggiore di zero."},
    {"FrequenciesNotAWholeNumber", kVersion2Head + "[Number of Frequencies] 2.5\n",
     "prova.s1p, riga 4: «2.5» non è un numero intero maggiore di zero."},
    {"NoFrequencies", kVersion2Head + "[Number of Frequencies] 0\n",
     "prova.s1p, riga 4: «0» non è un numero intero maggiore di zero."},
    {"ValueMissing", "[Version] 2.0\n[Number of Ports]\n",
     "prova.s1p, riga 2: manca il valore di [Number of Ports]."},
    {"ValueTooMany", "[Version] 2.0\n[Number of Ports] 1 1\n",
     "prova.s1p, riga 2: «1» in più dopo [Number of Ports]."},
    {"ReferenceNotPositive", kVersion2Head + "[Reference] -75\n",
     "prova.s1p, riga 4: [Reference] vuole una resistenza di riferimento maggiore di zero."},
    {"ReferenceWithoutItsValue",
     kVersion2Head + "[Number of Frequencies] 1\n[Reference]\n! nulla\n[Network Data]\n",
     "prova.s1p, riga 5: manca il valore di [Reference]."},
    {"ReferenceWithTwoValues", kVersion2Head + "[Reference]\n50 75\n",
     "prova.s1p, riga 5: «75» in più dopo [Reference]."},
    {"DataBeforeNetworkData", kVersion2Head + "[Number of Frequencies] 1\n1 0 0\n",
     "prova.s1p, riga 5: in un file 2.0 i dati vengono dopo [Network Data]."},
    {"NetworkDataWithoutOptionLine",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n",
     "prova.s1p, riga 4: " + kNoOptionLine},
    {"NetworkDataWithoutPorts", "[Version] 2.0\n# MHZ\n[Number of Frequencies] 1\n[Network Data]\n",
     "prova.s1p, riga 4: manca [Number of Ports] prima di [Network Data]."},
    {"NetworkDataWithoutFrequencies", kVersion2Head + "[Network Data]\n",
     "prova.s1p, riga 4: manca [Number of Frequencies] prima di [Network Data]."},
    {"NoNetworkData", kVersion2Head + "[Number of Frequencies] 1\n",
     "prova.s1p, riga 4: manca [Network Data]: in un file 2.0 i dati vengono dopo questa parola "
     "chiave."},
    {"EndBeforeNetworkData", kVersion2Head + "[End]\n",
     "prova.s1p, riga 4: manca [Network Data] prima di [End]."},
    {"ReferenceAfterTheData",
     kVersion2Head + "[Number of Frequencies] 1\n[Network Data]\n1 0 0\n[Reference] 50\n",
     "prova.s1p, riga 7: [Reference] va prima di [Network Data]."},
    {"FewerPointsThanAnnounced",
     kVersion2Head + "[Number of Frequencies] 3\n[Network Data]\n1 0 0\n2 0 0\n[End]\n",
     "prova.s1p, riga 8: [Number of Frequencies] dice 3, ma i punti del file sono 2."},
    {"OnePointWhereTwoAreAnnounced",
     kVersion2Head + "[Number of Frequencies] 2\n[Network Data]\n1 0 0\n",
     "prova.s1p, riga 6: [Number of Frequencies] dice 2, ma il file ha un solo punto."},
    {"MorePointsThanAnnounced",
     kVersion2Head + "[Number of Frequencies] 1\n[Network Data]\n1 0 0\n2\n0 0\n",
     "prova.s1p, riga 7: [Number of Frequencies] dice 1, ma i punti del file sono di più."},
    {"IncompletePointAtTheEnd",
     kVersion2Head + "[Number of Frequencies] 1\n[Network Data]\n1 0\n[End]\n",
     "prova.s1p, riga 6: il punto è incompleto: ogni punto è una frequenza e due valori."},
    // A word is quoted with printable ASCII as it is, and anything else as "?".
    {"TildeAndDeleteQuoted", "# MHZ S RI\n1 0~\x7F 0\n",
     "prova.s1p, riga 2: «0~?» non è un numero."},
    {"NumberEndingInAColon", "# MHZ S RI\n1 0: 0\n", "prova.s1p, riga 2: «0:» non è un numero."},
    {"StarForASign", "# MHZ S RI\n1 *5 0\n", "prova.s1p, riga 2: «*5» non è un numero."},
    {"LetterAfterTheDigits", "# MHZ S RI\n1 1f5 0\n", "prova.s1p, riga 2: «1f5» non è un numero."},
    {"StarForTheExponentsSign", "# MHZ S RI\n1 1e*5 0\n",
     "prova.s1p, riga 2: «1e*5» non è un numero."},
    {"OptionOfTheLongestQuotedLength", "# " + std::string(32, 'X') + "\n",
     "prova.s1p, riga 1: «" + std::string(32, 'X') + "»" + kOptionsList},
    {"InverseHybridParameters", "# MHZ G RI\n",
     "prova.s1p, riga 1: i parametri G e H sono di reti a due porte; Morvane legge soltanto reti "
     "a una porta."},
    {"ReferenceBeyondDoubles", "# MHZ S RI R 1e999\n", "prova.s1p, riga 1: " + kAfterR},
    {"VersionBelowTwo", "[Version] 1.1\n",
     "prova.s1p, riga 1: versione «1.1» sconosciuta: Morvane legge i file Touchstone 1, 2.0 e "
     "2.1."},
    {"ReferenceZeroInVersion2", kVersion2Head + "[Reference] 0\n",
     "prova.s1p, riga 4: [Reference] vuole una resistenza di riferimento maggiore di zero."},
    // While the value of [Reference] is awaited, an option line, another keyword and the file's
    // end each tell it is missing.
    {"OptionLineWhileTheReferenceIsAwaited",
     kVersion2Head + "[Reference]\n# MHZ\n75\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n",
     "prova.s1p, riga 4: manca il valore di [Reference]."},
    {"KeywordWhileTheReferenceIsAwaited",
     kVersion2Head + "[Reference]\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n",
     "prova.s1p, riga 4: manca il valore di [Reference]."},
    {"FileEndingWhileTheReferenceIsAwaited",
     kVersion2Head + "[Number of Frequencies] 1\n[Reference]\n",
     "prova.s1p, riga 5: manca il valore di [Reference]."},
    {"NoPointWhereTwoAreAnnounced",
     kVersion2Head + "[Number of Frequencies] 2\n[Network Data]\n[End]\n",
     "prova.s1p, riga 6: [Number of Frequencies] dice 2, ma i punti del file sono 0."},
    {"WordOneCharacterTooLong", "# MHZ S RI\n1 0." + std::string(255, '0') + " 0\n",
     "prova.s1p, riga 2: «0.000000000000000000000000000000…» è troppo lungo per un file "
     "Touchstone."},
    {"KeywordOfTheLongestLength", "[" + std::string(256, 'x') + "]\n",
     "prova.s1p, riga 1: parola chiave sconosciuta «[" + std::string(31, 'x') + "…»."},
    {"FirstByteOfAMarkAlone", "\xEF", "prova.s1p, riga 1: " + kNoOptionLine},
    {"MarkWithinALineIsTheFilesOwn", "# MHZ S RI\n1 0\xEF\xBB\xBF 0\n",
     "prova.s1p, riga 2: «0???» non è un numero."},
    // After a lone CR, only an LF right after it is part of that line end.
    {"LoneCarriageReturnThenLineFeeds", "# MHZ S RI\r1 0 0\n-1 0 0\n",
     "prova.s1p, riga 3: la frequenza non può essere negativa."},
    {"ControlByteAfterACarriageReturn",
     "# MHZ S RI\r\x01"
     "1 0 0\n",
     "prova.s1p, riga 2: «?1» non è un numero."},
    // Only the first word of a line opens a keyword with "[".
    {"LetterStartingADataLine", "# MHZ S RI\nx 0 0\n", "prova.s1p, riga 2: «x» non è un numero."},
    {"BracketAfterAWord", "# MHZ S RI\n1 [0] 0\n", "prova.s1p, riga 2: «[0]» non è un numero."},
    {"PointOfAFrequencyAlone", "# MHZ S RI\n1 0 0\n2\n",
     "prova.s1p, riga 3: il punto è incompleto: ogni punto è una frequenza e due valori."},
    {"UnknownOptionSortingBeforeG", "# MHZ S ABC\n", "prova.s1p, riga 1: «ABC»" + kOptionsList},
    {"LongUnknownOptionIsCut", "# " + std::string(40, 'X') + "\n",
     "prova.s1p, riga 1: «" + std::string(32, 'X') + "…»" + kOptionsList},
    {"SecondOptionMark", "# # MHZ\n1 0 0\n", "prova.s1p, riga 1: «#»" + kOptionsList},
    {"OptionMarkAfterAWord", "# MHZ S RI\n1 # 0\n", "prova.s1p, riga 2: «#» non è un numero."},
    {"KeywordTooLong", "[" + std::string(300, 'x') + "]\n",
     "prova.s1p, riga 1: «[" + std::string(31, 'x') + "…» è troppo lungo per un file Touchstone."},
    // A CR LF is one line end, and the lines after it are counted so.
    {"CrLfLineEnds", "# MHZ S RI\r\n1 0 0\r\n-1 0 0\r\n",
     "prova.s1p, riga 3: la frequenza non può essere negativa."},
    // Three bytes that sort below the mark's, one by one, are no mark.
    {"BytesBelowTheMarksAreTheFilesOwn", "\xC3\xA8\xA9# MHZ S RI\n1 0 0\n",
     "prova.s1p, riga 1: " + kNoOptionLine},
};

INSTANTIATE_TEST_SUITE_P(Malformed, TouchstoneMalformedTest, testing::ValuesIn(kMalformed),
                         testing_support::CaseName<MalformedCase>);

// The points before the one that stops the reading are handed on, and that one is not.
struct StoppedCase {
    const char* name;
    std::string text;
    std::size_t points;
};

MORVANE_PRINTS_AS_NAME(StoppedCase)

class TouchstoneStoppedTest : public testing::TestWithParam<StoppedCase> {};

TEST_P(TouchstoneStoppedTest, HandsOnThePointsBeforeTheProblem) {
    for (std::size_t piece : kPieces) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const Reading reading = Read(GetParam().text, piece);
        EXPECT_FALSE(reading.read);
        EXPECT_EQ(reading.points.size(), GetParam().points);
    }
}

const StoppedCase kStopped[] = {
    {"NegativeFrequency", "# MHZ S RI\n1 0 0\n-1 0 0\n", 1},
    {"FrequencyFalling", "# MHZ S RI\n2 0 0\n1 0.1 0\n", 1},
    {"FrequencyBeyondDoubles", "# GHZ S RI\n1 0 0\n1e306 0 0\n", 1},
    {"NotANumber", "# MHZ S RI\n1 0 0\n2 0 x\n", 1},
    {"ValueBeyondDoubles", "# MHZ S RI\n1 0 0\n2 0 1e999\n", 1},
};

INSTANTIATE_TEST_SUITE_P(Stopped, TouchstoneStoppedTest, testing::ValuesIn(kStopped),
                         testing_support::CaseName<StoppedCase>);

struct FileNameCase {
    const char* name;
    std::string fileName;
    bool onePort;
};

MORVANE_PRINTS_AS_NAME(FileNameCase)

class OnePortFileNameTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(OnePortFileNameTest, EndsInS1pOrTsInAnyCase) {
    EXPECT_EQ(IsOnePortFileName(GetParam().fileName), GetParam().onePort);
}

const FileNameCase kFileNames[] = {
    {"Lower", "antenna.s1p", true},
    {"Upper", "MISURE/ANTENNA.S1P", true},
    {"Mixed", "a.S1p", true},
    {"OnlyTheEnding", ".s1p", true},
    {"Version2Name", "misure/dipolo.ts", true},
    {"Version2NameInCapitals", "DIPOLO.TS", true},
    {"Version2NameInsideAnother", "dipolo.ts.bak", false},
    {"Version2NameWithoutItsDot", "dipolots", false},
    {"TwoPorts", "amplificatore.s2p", false},
    {"AnotherEndingAfter", "a.s1p.txt", false},
    {"NoDot", "as1p", false},
    {"AnotherDigit", "misura.s0p", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(FileNames, OnePortFileNameTest, testing::ValuesIn(kFileNames),
                         testing_support::CaseName<FileNameCase>);

// ---- A frequency as the file wrote it, and where each point stands ----

struct FrequencyTextCase {
    const char* name;
    std::string text;
    std::vector<std::string> frequencyTexts;  // in MHz
    std::vector<double> frequencies;          // MHz, typed from the texts
    std::vector<std::size_t> lines;
};

MORVANE_PRINTS_AS_NAME(FrequencyTextCase)

class FrequencyTextTest : public testing::TestWithParam<FrequencyTextCase> {};

TEST_P(FrequencyTextTest, MovesTheFilesOwnDecimalPoint) {
    const FrequencyTextCase& row = GetParam();
    const Reading reading = Read(row.text, 0);
    EXPECT_TRUE(reading.read) << reading.problem;
    ASSERT_EQ(reading.points.size(), row.frequencyTexts.size());
    for (std::size_t i = 0; i < reading.points.size(); ++i) {
        EXPECT_EQ(reading.points[i].frequencyText, row.frequencyTexts[i]) << i;
        EXPECT_EQ(reading.points[i].frequency, row.frequencies[i]) << i;
        EXPECT_EQ(reading.points[i].line, row.lines[i]) << i;
    }
}

const FrequencyTextCase kFrequencyTexts[] = {
    // 75.35 × 1000 in doubles is 75349.99999999999.
    {"GigahertzToAWholeNumber",
     "# GHZ S RI\n75.35 0 0\n110 0 0\n",
     {"75350", "110000"},
     {75350, 110000},
     {2, 3}},
    {"HertzToAFraction",
     "# HZ S RI R 50\n7100000 0 0\n7125000 0 0\n",
     {"7.1", "7.125"},
     {7.1, 7.125},
     {2, 3}},
    {"KilohertzBelowOneMegahertz",
     "# KHZ S RI\n0.5 0 0\n136 0 0\n",
     {"5e-04", "0.136"},
     {0.0005, 0.136},
     {2, 3}},
    {"ExponentsAndSigns",
     "# HZ S RI\n+1.0E+09 0 0\n2.50e9 0 0\n",
     {"1000", "2500"},
     {1000, 2500},
     {2, 3}},
    {"LeadingAndTrailingZeros",
     "# MHZ S RI\n007.0500 0 0\n.1e2 0 0\n",
     {"7.05", "10"},
     {7.05, 10},
     {2, 3}},
    {"ZeroInAnyForm", "# GHZ S RI\n0.000 0 0\n", {"0"}, {0}, {2}},
    {"ScientificWhereShorter",
     "# GHZ S RI\n1e-12 0 0\n3e30 0 0\n",
     {"1e-09", "3e33"},
     {1e-9, 3e33},
     {2, 3}},
    {"PointsOverLines", "# MHZ S RI\n! primo\n1\n0 0\n\n2 0\n0\n", {"1", "2"}, {1, 2}, {3, 6}},
};

INSTANTIATE_TEST_SUITE_P(Texts, FrequencyTextTest, testing::ValuesIn(kFrequencyTexts),
                         testing_support::CaseName<FrequencyTextCase>);

// ---- What the reader notes of a file that reads ----

struct NoteCase {
    const char* name;
    std::string text;
    std::string note;
};

MORVANE_PRINTS_AS_NAME(NoteCase)

class TouchstoneNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(TouchstoneNoteTest, TellsOfAnotherPortImpedance) {
    const NoteCase& row = GetParam();
    for (std::size_t piece : kPieces) {
        TouchstoneReader reader("prova.s1p", [](const ImpedancePoint&) {});
        const std::size_t step = piece == 0 ? row.text.size() + 1 : piece;
        for (std::size_t at = 0; at < row.text.size(); at += step) {
            reader.Feed(std::string_view(row.text).substr(at, step));
        }
        EXPECT_TRUE(reader.Finish()) << reader.Problem();
        EXPECT_EQ(reader.Note(), row.note) << "pieces of " << piece;
    }
}

const NoteCase kNotes[] = {
    {"AnotherResistance",
     "# GHZ S MA R 50\n1 0.5 45\n! Port Impedance 42.3 0\n2 0.5 45\n! Port Impedance 42.3 0\n",
     "prova.s1p, riga 3: il commento «! Port Impedance 42.3 0» nomina un'impedenza di porta "
     "diversa da quella di riferimento; i dati sono letti rispetto a R = 50 ohm, come dice la "
     "riga delle opzioni."},
    {"WrittenAgainstTheWords", "# GHZ S MA R 75\n1 0.5 45\n!Port Impedance42.3\n",
     "prova.s1p, riga 3: il commento «! Port Impedance42.3» nomina un'impedenza di porta "
     "diversa da quella di riferimento; i dati sono letti rispetto a R = 75 ohm, come dice la "
     "riga delle opzioni."},
    {"AReactiveOne", "# GHZ S MA R 50\n1 0.5 45\n! port impedance 50.0 -0.003\n",
     "prova.s1p, riga 3: il commento «! port impedance 50.0 -0.003» nomina un'impedenza di porta "
     "diversa da quella di riferimento; i dati sono letti rispetto a R = 50 ohm, come dice la "
     "riga delle opzioni."},
    {"AgainstTheReferenceKeyword",
     "[Version] 2.0\n# GHZ S MA R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Reference] 75.0\n[Network Data]\n1 0.5 45\n! Port Impedance 50 0\n",
     "prova.s1p, riga 8: il commento «! Port Impedance 50 0» nomina un'impedenza di porta "
     "diversa da quella di riferimento; i dati sono letti rispetto a R = 75.0 ohm, come dice "
     "[Reference]."},
    {"TheSameResistance", "# GHZ S MA R 50\n1 0.5 45\n! Port Impedance 50.000 0\n", ""},
    {"TheSameWithoutItsReactance", "# GHZ S MA\n1 0.5 45\n! Port Impedance 5e1\n", ""},
    {"NoNumbersAfterTheWords", "# GHZ S MA\n1 0.5 45\n! Port Impedance of the feed\n", ""},
    {"OtherComments", "! R 42.3\n# GHZ S MA R 50\n1 0.5 45 ! Impedance 42.3\n", ""},
    {"BeforeTheOptionLine", "! Port Impedance 42.3\n# GHZ S MA R 50\n1 0.5 45\n", ""},
    {"InsideTheInformation",
     "[Version] 2.0\n# GHZ S MA R 50\n[Number of Ports] 1\n[Begin Information]\n"
     "! Port Impedance 42.3\n[End Information]\n[Number of Frequencies] 1\n"
     "[Network Data]\n1 0.5 45\n",
     ""},
    {"AWordForItsResistance", "# GHZ S MA\n1 0.5 45\n! Port Impedance abc 0\n", ""},
    {"AWordForItsReactance", "# GHZ S MA\n1 0.5 45\n! Port Impedance 42.3 abc\n", ""},
    {"SpacesAfterTheNumbers", "# GHZ S MA R 50\n1 0.5 45\n! Port Impedance 42.3 0  \t \n",
     "prova.s1p, riga 3: il commento «! Port Impedance 42.3 0» nomina un'impedenza di porta "
     "diversa da quella di riferimento; i dati sono letti rispetto a R = 50 ohm, come dice la "
     "riga delle opzioni."},
};

INSTANTIATE_TEST_SUITE_P(Notes, TouchstoneNoteTest, testing::ValuesIn(kNotes),
                         testing_support::CaseName<NoteCase>);

}  // namespace
}  // namespace morvane
