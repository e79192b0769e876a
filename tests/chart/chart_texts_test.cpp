// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers the charts write, the table's cells and the captions of exported pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "chart/captions.h"
#include "chart/chart_forms.h"
#include "chart/chart_numbers.h"
#include "chart/sweep_table_text.h"

namespace morvane {
namespace {

using namespace testing_support;

// Compares whole strings, so a changed digit, decimal mark, sign or unit fails. The formatting
// functions are tested on bare values first; then forms from the chart_forms builders are swept
// and handed to the table's cells and to ExportCaption. Number and engineering texts use the true
// minus sign U+2212 for negatives, while a caption repeats a typed quantity with its plain hyphen.
TEST(ChartNumbersTest, FixedAndSignificantDigitsWithTheMarkAndTheMinusSign) {
    EXPECT_EQ(FixedText(0.76773, 4, ","), "0,7677");
    EXPECT_EQ(FixedText(-9.5424, 2, ","), "\u22129,54");
    // A value that rounds to zero loses its sign: no minus before 0,00.
    EXPECT_EQ(FixedText(-0.00001, 2, ","), "0,00");
    EXPECT_EQ(FixedText(171.25, 1, "."), "171.2");  // ties to even, on the double's value
    EXPECT_EQ(SignificantText(7.5535, 3, ","), "7,55");
    EXPECT_EQ(SignificantText(1.0, 3, ","), "1,00");
    // Rounding carries into a new digit, and the decimals are counted after it: 9.996 becomes 10,0
    // and not 10,00.
    EXPECT_EQ(SignificantText(9.996, 3, ","), "10,0");
    // Whole digits are not cut to three: 12345.6 keeps all five. 999999 is below a million, but at
    // three digits it rounds up to it, and so takes the exponent form.
    EXPECT_EQ(SignificantText(12345.6, 3, ","), "12346");
    EXPECT_EQ(SignificantText(999999.0, 3, ","), "1,00E+06");
    EXPECT_EQ(SignificantText(4E14, 3, ","), "4,00E+14");
    EXPECT_EQ(SignificantText(0.0, 3, ","), "0,00");
    EXPECT_EQ(SignificantText(1234.6, 3, ","), "1235");
    EXPECT_EQ(SignificantText(-12345.6, 3, ","), "\u221212346");
}

TEST(ChartNumbersTest, ResultsInEngineeringNotation) {
    EXPECT_EQ(FrequencyText(15.915494, ","), "15,915 MHz");
    EXPECT_EQ(FrequencyText(0.1, "."), "100.00 kHz");
    // The exponent is folded into the number and the five digits stay: 628,32E-02 is 6,2832.
    EXPECT_EQ(OhmText("628,32E-02", ","), "6,2832 \u03A9");
    EXPECT_EQ(OhmText("-250.00E-01", "."), "\u221225.000 \u03A9");
    // Padding zeros before the first digit go, but one zero stays before the mark, as 00.0 shows.
    EXPECT_EQ(DegreeText("03,6", ","), "3,6\u00B0");
    EXPECT_EQ(DegreeText("-81.0", "."), "\u221281.0\u00B0");
    EXPECT_EQ(DegreeText("00.0", "."), "0.0\u00B0");
    // A resistance of zero is written as a bare 0, without decimals or exponent. The reactance's
    // sign becomes the operator between the parts, so j is followed by a number without a sign.
    EXPECT_EQ(ImpedanceText("Z2", "000.00E+00", "-106.10E+00", "."),
              "Z2 = 0 \u03A9 \u2212 j106.10 \u03A9");
    EXPECT_EQ(ImpedanceText("Zp", "666,67E-02", "418,88E-02", ","),
              "Zp = 6,6667 \u03A9 + j4,1888 \u03A9");
}

TEST(SweepTableTextTest, EveryColumnTakesTheSameDecimalMark) {
    std::vector<std::string> headers;
    for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
        headers.push_back(SweepTableHeader(column));
    }
    EXPECT_EQ(headers,
              (std::vector<std::string>{"f [MHz]", "Rp [\u03A9]", "Xp [\u03A9]", "|Zp| [\u03A9]",
                                        "\u03C6p [\u00B0]", "Rs [\u03A9]", "Xs [\u03A9]",
                                        "|Zs| [\u03A9]", "\u03C6s [\u00B0]", "Messaggio"}));
    // 1001 points at a constant ratio over two decades: each is 10^0.002 times the one before, so
    // point 1 is at 0.1 x 1.0046158 MHz and point 500 at 1 MHz.
    const FrequencyResponse response = SweepFrequency(TwoCoils(","), Sweep{0.1, 10, 1001, true});
    std::vector<std::string> row;
    for (std::size_t column = 0; column < kSweepTableColumns; ++column) {
        row.push_back(SweepTableCell(response.points[1], column, ","));
    }
    // f keeps every digit it was calculated with.
    EXPECT_EQ(row, (std::vector<std::string>{"0,10046157902783953", "666,67E-02", "420,81E-03",
                                             "667,99E-02", "03,6", "300,00E-01", "189,37E-02",
                                             "300,60E-01", "03,6", ""}));
    // The middle of the range comes out as 1 exactly; with every digit shown, a rounding residue
    // in the sweep would appear here.
    EXPECT_EQ(SweepTableCell(response.points[500], 0, ","), "1");
    EXPECT_TRUE(SweepTableColumnIsNumber(0));
    EXPECT_TRUE(SweepTableColumnIsNumber(8));
    // Column 9 holds the message, the one column of text.
    EXPECT_FALSE(SweepTableColumnIsNumber(9));
}

TEST(SweepTableTextTest, AStoppedPointShowsItsMessageAlone) {
    const FrequencyResponse response = SweepFrequency(ZeroCapacitance(), Sweep{1.5, 2, 2, false});
    ASSERT_TRUE(response.points[0].message.has_value());
    // The mark passed to the cell decides, not the form's: ZeroCapacitance is built with a point.
    EXPECT_EQ(SweepTableCell(response.points[0], 0, ","), "1,5");
    // Columns 1 to 8 stay empty instead of showing zeros or the results of another point.
    for (std::size_t column = 1; column < 9; ++column) {
        EXPECT_EQ(SweepTableCell(response.points[0], column, ","), "") << column;
    }
    EXPECT_EQ(SweepTableCell(response.points[0], 9, ","), *response.points[0].message);
}

TEST(CaptionTest, SaysWhatWasGivenTheRangeAndZ0) {
    const FormState coils = TwoCoils(",");
    const FrequencyResponse response = SweepFrequency(coils, Sweep{0.1, 10, 1001, true});
    // The lines come in a fixed order: quantities, range, Z0, then the extra lines as they were
    // passed in.
    EXPECT_EQ(ExportCaption({&coils, &response, "75", {"Risonanza serie: 1,0000 MHz"}}),
              (std::vector<std::string>{
                  "f = 1 MHz, R1 = 10 \u03A9, L1 = 1 \u00B5H, R2 = 20 \u03A9, L2 = 2 \u00B5H",
                  "Da 100,00 kHz a 10,000 MHz, 1001 punti a rapporto costante", "Z0 = 75 \u03A9",
                  "Risonanza serie: 1,0000 MHz"}));
    // A capacitor for Z2, the range in even steps, no Z0.
    FormState trap = coils;
    // Text4 still holds the coil's 2, yet the caption names C2 alone: the checks choose which box
    // is quoted, not the texts left in the boxes.
    trap.Check3 = false;
    trap.Check4 = true;
    Type(trap, {{EntryBox::Text7, "100"}});
    trap = Calculated(trap);
    const FrequencyResponse even = SweepFrequency(trap, Sweep{0.5, 2, 11, false});
    EXPECT_EQ(ExportCaption({&trap, &even, std::nullopt, {}}),
              (std::vector<std::string>{
                  "f = 1 MHz, R1 = 10 \u03A9, L1 = 1 \u00B5H, R2 = 20 \u03A9, C2 = 100 pF",
                  "Da 500,00 kHz a 2,0000 MHz, 11 punti a passo costante"}));
    // Capacitors for both impedances.
    FormState capacitors = trap;
    capacitors.Check1 = false;
    capacitors.Check2 = true;
    Type(capacitors, {{EntryBox::Text6, "47"}});
    capacitors = Calculated(capacitors);
    // A null response leaves out the range line, and a missing reference text the Z0 line.
    EXPECT_EQ(ExportCaption({&capacitors, nullptr, std::nullopt, {}}),
              (std::vector<std::string>{
                  "f = 1 MHz, R1 = 10 \u03A9, C1 = 47 pF, R2 = 20 \u03A9, C2 = 100 pF"}));
    // Reactances typed directly: no range.
    const FormState direct = Direct("100", "10", "100", "-10");
    EXPECT_EQ(ExportCaption({&direct, nullptr, "50", {}}),
              (std::vector<std::string>{
                  "R1 = 100 \u03A9, R2 = 100 \u03A9, X1 = 10 \u03A9, X2 = -10 \u03A9",
                  "Z0 = 50 \u03A9"}));
    // Without a form there is no line at all, not even an empty one.
    EXPECT_TRUE(ExportCaption({}).empty());
}

// A measured impedance by its file, the other impedance's parts, the file's points.
TEST(CaptionTest, NamesTheMeasuredFileAndItsPoints) {
    const FormState coils = TwoCoils(",");
    // The form still holds f, R1 and L1, but with Z1 measured the caption leaves them out and
    // names the file instead. The range runs from the file's first point to its last.
    const FrequencyResponse z1 =
        MeasuredCoils(",", Impedance::Z1, {{1, 30, -40}, {2.5, 50, 0}, {4, 30, 40}});
    EXPECT_EQ(
        ExportCaption({&coils, &z1, "50", {"Risonanza serie: 1,5219 MHz"}}),
        (std::vector<std::string>{"Z1 misurata = «antenna.s1p», R2 = 20 \u03A9, L2 = 2 \u00B5H",
                                  "Da 1,0000 MHz a 4,0000 MHz, 3 punti del file", "Z0 = 50 \u03A9",
                                  "Risonanza serie: 1,5219 MHz"}));
    // The mirror case: with Z2 measured, R1 and L1 are quoted and the parts of Z2 are left out.
    const FrequencyResponse z2 = MeasuredCoils(",", Impedance::Z2, {{1, 30, -40}, {2, 50, 0}});
    EXPECT_EQ(
        ExportCaption({&coils, &z2, std::nullopt, {}}),
        (std::vector<std::string>{"Z2 misurata = «antenna.s1p», R1 = 10 \u03A9, L1 = 1 \u00B5H",
                                  "Da 1,0000 MHz a 2,0000 MHz, 2 punti del file"}));
}

}  // namespace
}  // namespace morvane
