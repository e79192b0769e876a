// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the chart window reads from its boxes, and what it tells a screen reader of the curves.
#include "calc/frequency_response.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "calc/commands.h"
#include "calc/measured_response.h"
#include "case_name.h"

namespace morvane {
namespace {

struct RangeCase {
    const char* name;
    const char* from;
    const char* to;
    bool logarithmic;
    const char* problem;  // the message's start, or nullptr when the range is read
    Sweep sweep = {};
};

MORVANE_PRINTS_AS_NAME(RangeCase)

class RangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, ReadsDaAndAByTheEntryRules) {
    const RangeCase& row = GetParam();
    const RangeReading reading = ReadRange(row.from, row.to, row.logarithmic);
    if (row.problem != nullptr) {
        ASSERT_TRUE(reading.problem.has_value());
        EXPECT_EQ(reading.problem->rfind(row.problem, 0), 0u) << *reading.problem;
        return;
    }
    ASSERT_FALSE(reading.problem.has_value()) << *reading.problem;
    EXPECT_EQ(reading.sweep.start, row.sweep.start);
    EXPECT_EQ(reading.sweep.end, row.sweep.end);
    EXPECT_EQ(reading.sweep.points, 1001u);
    EXPECT_EQ(reading.sweep.logarithmic, row.logarithmic);
}

const RangeCase kRanges[] = {
    {"Logarithmic", "1", "10", true, nullptr, {1, 10, 1001, true}},
    {"EvenSteps", "0.5", "2e1", false, nullptr, {0.5, 20, 1001, false}},
    {"FromZeroInEvenSteps", "0", "10", false, nullptr, {0, 10, 1001, false}},
    {"EmptyStart", "", "10", true, "Hai dimenticato di scrivere l'inizio dell'intervallo in MHz"},
    {"EmptyEnd", "1", "", true, "Hai dimenticato di scrivere la fine dell'intervallo in MHz"},
    {"BadStart", "1,5", "10", true, "Errore di inserimento dati per l'inizio dell'intervallo. "},
    {"BadEnd", "1", "1x", true, "Errore di inserimento dati per la fine dell'intervallo. "},
    {"BelowZero", "-1", "10", false, "L'intervallo non può cominciare sotto zero."},
    {"StartBeyondDoubles", "1E400", "10", false,
     "Il valore di Da è fuori dall'intervallo di calcolo."},
    {"EndBeyondDoubles", "1", "1E400", false, "Il valore di A è fuori dall'intervallo di calcolo."},
    {"ZeroOnALogarithmicScale", "0", "10", true,
     "In scala logaritmica l'intervallo comincia sopra zero."},
    {"StartAtTheEnd", "10", "10", true, "L'inizio dell'intervallo deve essere minore della fine."},
    {"StartAfterTheEnd", "20", "10", false,
     "L'inizio dell'intervallo deve essere minore della fine."},
};

INSTANTIATE_TEST_SUITE_P(Boxes, RangeTest, testing::ValuesIn(kRanges),
                         testing_support::CaseName<RangeCase>);

struct ReferenceCase {
    const char* name;
    const char* text;
    const char* problem;  // the message's start, or nullptr
    double value = 0;
};

MORVANE_PRINTS_AS_NAME(ReferenceCase)

class ReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceTest, ReadsZ0ByTheEntryRules) {
    const ReferenceCase& row = GetParam();
    const BoxReading reading = ReadReferenceImpedance(row.text);
    if (row.problem != nullptr) {
        ASSERT_TRUE(reading.problem.has_value());
        EXPECT_EQ(reading.problem->rfind(row.problem, 0), 0u) << *reading.problem;
        return;
    }
    ASSERT_FALSE(reading.problem.has_value()) << *reading.problem;
    EXPECT_EQ(reading.value, row.value);
}

const ReferenceCase kReferences[] = {
    {"Fifty", "50", nullptr, 50},
    {"Small", "1e-3", nullptr, 0.001},
    {"Empty", "", "Hai dimenticato di scrivere l'impedenza di riferimento Z0 in ohm"},
    {"Bad", "50 ohm", "Errore di inserimento dati per l'impedenza di riferimento Z0. "},
    {"Zero", "0", "Z0 deve essere maggiore di zero."},
    {"Negative", "-50", "Z0 deve essere maggiore di zero."},
    {"BeyondDoubles", "1E400", "Il valore di Z0 è fuori dall'intervallo di calcolo."},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ReferenceTest, testing::ValuesIn(kReferences),
                         testing_support::CaseName<ReferenceCase>);

TEST(DefaultRangeTest, ATenthToTenTimesTheFrequencyAtAnEvenRatio) {
    const std::optional<Sweep> range = DefaultRange(2.5);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->start, 0.25);
    EXPECT_EQ(range->end, 25);
    EXPECT_EQ(range->points, 1001u);
    EXPECT_TRUE(range->logarithmic);
    EXPECT_FALSE(DefaultRange(0).has_value());
    // However low a frequency above zero, it has its range.
    const std::optional<Sweep> low = DefaultRange(0.05);
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->start, 0.005);
    EXPECT_EQ(low->end, 0.5);
    EXPECT_FALSE(DefaultRange(-1).has_value());
}

// L1 = 1 uH and C2 = 100 pF with no resistance, calculated at 15 MHz.
FormState CalculatedTrap(const char* mark) {
    FormState form;
    form.decimalMark = mark;
    form.Check3 = false;
    form.Check4 = true;
    form.visible.Text4 = false;
    form.visible.Text7 = true;
    form.Text5 = "15";
    form.Text1 = "0";
    form.Text2 = "1";
    form.Text3 = "0";
    form.Text7 = "100";
    Calculate(form, [](const std::string& message) { ADD_FAILURE() << message; });
    return form;
}

TEST(DescribeResponseTest, SumsUpRangeResonancesAndModuli) {
    const FrequencyResponse response =
        SweepFrequency(CalculatedTrap("."), Sweep{10, 20, 101, false});
    EXPECT_EQ(ResonanceLines(response, "."),
              "Risonanza serie: 15.915 MHz\nRisonanza parallelo: 15.915 MHz");
    const std::string described = DescribeResponse(response, ".");
    EXPECT_EQ(described.rfind("Da 10.000 MHz a 20.000 MHz, 101 punti a passo costante. "
                              "Risonanza serie: 15.915 MHz;Risonanza parallelo: 15.915 MHz. "
                              "Modulo del parallelo da ",
                              0),
              0u)
        << described;
    EXPECT_NE(described.find("; modulo della serie da "), std::string::npos) << described;
}

TEST(DescribeResponseTest, TakesTheRegionalMarkAndSaysWhenThereIsNoResonance) {
    const FrequencyResponse response = SweepFrequency(CalculatedTrap(","), Sweep{1, 2, 11, true});
    EXPECT_EQ(ResonanceLines(response, ","), "Nessuna risonanza nell'intervallo");
    const std::string described = DescribeResponse(response, ",");
    EXPECT_EQ(described.rfind("Da 1,0000 MHz a 2,0000 MHz, 11 punti a rapporto costante. "
                              "Nessuna risonanza nell'intervallo. Modulo del parallelo da ",
                              0),
              0u)
        << described;
}

// The road of the two coils: R1 = 10 ohm, L1 = 1 uH, R2 = 20 ohm, L2 = 2 uH at 1 MHz. Both
// moduli grow with f, so they span from the first point to the last.
FormState CalculatedCoils() {
    FormState form;
    form.Text5 = "1";
    form.Text1 = "10";
    form.Text2 = "1";
    form.Text3 = "20";
    form.Text4 = "2";
    Calculate(form, [](const std::string& message) { ADD_FAILURE() << message; });
    return form;
}

TEST(DescribeResponseTest, GivesTheSmallestAndLargestModulusOfEach) {
    const FrequencyResponse response =
        SweepFrequency(CalculatedCoils(), Sweep{0.1, 10, 1001, true});
    EXPECT_EQ(DescribeResponse(response, "."),
              "Da 100.00 kHz a 10.000 MHz, 1001 punti a rapporto costante. Nessuna risonanza "
              "nell'intervallo. Modulo del parallelo da 6.6798 \u03A9 a 42.415 \u03A9; modulo "
              "della serie da 30.059 \u03A9 a 190.87 \u03A9.");
    // Swept downwards: the same span, written from the smallest.
    const FrequencyResponse downwards =
        SweepFrequency(CalculatedCoils(), Sweep{10, 0.1, 1001, true});
    EXPECT_NE(DescribeResponse(downwards, ".")
                  .find("Modulo del parallelo da 6.6798 \u03A9 a 42.415 \u03A9; modulo della "
                        "serie da 30.059 \u03A9 a 190.87 \u03A9."),
              std::string::npos);
}

// A measured file names its points and itself, in place of the kind of sweep.
TEST(DescribeResponseTest, NamesTheMeasuredFile) {
    auto load = std::make_shared<MeasuredLoad>();
    load->fileName = "antenna.s1p";
    load->points = {{6.5, 30, -40}, {7.1, 50, 10}, {7.5, 20, 5}};
    const FrequencyResponse response = SweepMeasured(CalculatedCoils(), std::move(load));
    const std::string described = DescribeResponse(response, ".");
    const std::string opening = "Da 6.5000 MHz a 7.5000 MHz, 3 punti del file «antenna.s1p». ";
    EXPECT_EQ(described.substr(0, opening.size()), opening) << described;
}

// Two shorts: every modulus is zero, the smallest and the largest alike.
TEST(DescribeResponseTest, GivesAModulusOfZeroThroughout) {
    FormState form = CalculatedCoils();
    form.Text1 = "0";
    form.Text2 = "0";
    form.Text3 = "0";
    form.Text4 = "0";
    const FrequencyResponse response = SweepFrequency(form, Sweep{1, 2, 3, false});
    const std::string described = DescribeResponse(response, ".");
    EXPECT_NE(described.find("Modulo del parallelo da 0 \u03A9 a 0 \u03A9; modulo della serie da "
                             "0 \u03A9 a 0 \u03A9."),
              std::string::npos)
        << described;
}

// A decimal mark of two bytes stays whole where the resonances are put on one line.
TEST(DescribeResponseTest, KeepsAMarkOfSeveralBytesInTheResonances) {
    const FrequencyResponse response =
        SweepFrequency(CalculatedTrap("\u066B"), Sweep{10, 20, 101, false});
    const std::string described = DescribeResponse(response, "\u066B");
    EXPECT_NE(
        described.find("Risonanza serie: 15\u066B915 MHz;Risonanza parallelo: 15\u066B915 MHz. "),
        std::string::npos)
        << described;
}

// C1 = 0 stops Calcola at every frequency.
TEST(DescribeResponseTest, SaysWhenNoPointWasCalculated) {
    FormState form = CalculatedCoils();
    form.Check1 = false;
    form.Check2 = true;
    form.Text6 = "0";
    const FrequencyResponse response = SweepFrequency(form, Sweep{1, 2, 3, false});
    EXPECT_EQ(DescribeResponse(response, "."),
              "Da 1.0000 MHz a 2.0000 MHz, 3 punti a passo costante. Nessuna risonanza "
              "nell'intervallo. Modulo del parallelo nessun punto calcolato; modulo della serie "
              "nessun punto calcolato.");
}

}  // namespace
}  // namespace morvane
