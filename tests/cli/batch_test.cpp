// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV batch reader fed as a pipe feeds it: in reads of any size, split anywhere (inside
// the byte-order mark, between the CR and the LF of one line end), and rows up to the
// longest it holds.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli/csv_rows.h"

namespace morvane::cli {
namespace {

struct SplitBatch {
    const char* name;
    std::vector<std::string> reads;  // what each read of the input returns, in turn
    std::string out;
    std::size_t rows;
    std::size_t refused;
    std::string problem;
};

MORVANE_PRINTS_AS_NAME(SplitBatch)

class BatchReadsTest : public testing::TestWithParam<SplitBatch> {};

TEST_P(BatchReadsTest, GivesTheRowsWhereverTheReadsEnd) {
    const SplitBatch& row = GetParam();
    std::size_t next = 0;
    const ReadInput read = [&](char* buffer, std::size_t capacity) -> std::size_t {
        if (next == row.reads.size()) {
            return 0;
        }
        const std::string& piece = row.reads[next++];
        EXPECT_LE(piece.size(), capacity);
        std::copy(piece.begin(), piece.end(), buffer);
        return piece.size();
    };
    std::string out;
    const WriteOutput write = [&](std::string_view bytes) { out += bytes; };
    const BatchSummary summary = RunBatch(read, write);
    EXPECT_EQ(out, row.out);
    EXPECT_EQ(summary.rows, row.rows);
    EXPECT_EQ(summary.refused, row.refused);
    EXPECT_EQ(summary.problem, row.problem);
}

using testing_support::H;
using testing_support::kDirectRow;
using testing_support::kTail;

const std::string kRefused = ",,,,,,,,,,,,,,,,,Riga ";
const std::string kHeader = "R1,X1,R2,X2\n";
const std::string kDirect = "100,50,100,-50\n";

// The longest row held is 65536 bytes, each field counted with its separator.
std::string Letters(std::size_t count) {
    return std::string(count, 'a');
}

const SplitBatch kSplitBatches[] = {
    {"ByteOrderMarkSplitOverThreeReads",
     {"\xEF", "\xBB", "\xBF" + kHeader + kDirect},
     H + kDirectRow,
     1,
     0,
     ""},
    {"HalfAByteOrderMarkIsData",
     {"\xEF\xBB", kHeader},
     "",
     0,
     0,
     "Intestazione CSV non valida: «\xEF\xBBR1» non è una grandezza; i nomi sono f, R1, L1, C1, "
     "R2, L2, C2, X1, X2."},
    // As a spreadsheet writes CSV under Italian settings.
    {"SemicolonsForCommas",
     {"f;R1;L1;R2;L2\n1;10;1;20;2\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «f;R1;L1;R2;L2»: il separatore dei campi è la virgola, non il "
     "punto e virgola."},
    {"InputEndingInsideAByteOrderMark",
     {"\xEF\xBB"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «\xEF\xBB» non è una grandezza; i nomi sono f, R1, L1, C1, "
     "R2, L2, C2, X1, X2."},
    {"ByteOrderMarkOnlyAtTheStart",
     {kHeader + "\xEF\xBB\xBF" + kDirect},
     H +
         ",\xEF\xBB\xBF"
         "100,,,100,,,50,-50,,,,,,,,,\"Errore di inserimento dati per la parte "
         "resistiva di Z1." +
         kTail + "\"\r\n",
     1,
     1,
     ""},
    {"CrLfSplitOverTwoReadsIsOneLineEnd",
     {"R1,X1,R2,X2\r", "\n1,2\r", "\n1,2,3\r", "\n"},
     H + kRefused + "2 non valida: 2 campi invece di 4.\r\n" + kRefused +
         "3 non valida: 3 campi invece di 4.\r\n",
     2,
     2,
     ""},
    {"LoneCarriageReturnsAtTheEndOfReads",
     {"R1,X1,R2,X2\r", "1\r", "1,2\r"},
     H + kRefused + "2 non valida: 1 campo invece di 4.\r\n" + kRefused +
         "3 non valida: 2 campi invece di 4.\r\n",
     2,
     2,
     ""},
    {"RowOfTheLongestLengthIsRead",
     {kHeader, Letters(65535) + "\n"},
     H + kRefused + "2 non valida: 1 campo invece di 4.\r\n",
     1,
     1,
     ""},
    {"RowOneByteLongerIsRefused",
     {kHeader, Letters(65536), "\n" + kDirect},
     H + kRefused + "2 non valida: riga troppo lunga.\r\n" + kDirectRow,
     2,
     1,
     ""},
    {"RowOfManyFieldsOfTheLongestLength",
     {kHeader, Letters(32767) + "," + Letters(32767) + "\n"},
     H + kRefused + "2 non valida: 2 campi invece di 4.\r\n",
     1,
     1,
     ""},
    {"LongRowOfManyFieldsIsRefused",
     {kHeader, Letters(32767) + "," + Letters(32768), "\n" + kDirect},
     H + kRefused + "2 non valida: riga troppo lunga.\r\n" + kDirectRow,
     2,
     1,
     ""},
    // A quoted field running over lines is held only up to the longest row, then dropped
    // with the rest of its line.
    {"QuotedFieldOverLinesUpToTheLongest",
     {kHeader, "\"" + Letters(65534) + "\n", "\"\n" + kDirect},
     H + kRefused + "2 non valida: 1 campo invece di 4.\r\n" + kDirectRow,
     2,
     1,
     ""},
    {"QuotedFieldOverLinesOneBytePast",
     {kHeader, "\"" + Letters(65535), "\n", "\"\n" + kDirect},
     H + kRefused + "2 non valida: riga troppo lunga.\r\n" + kDirectRow,
     2,
     1,
     ""},
    {"QuotedFieldPastTheLongestIsDroppedAtItsLineEnd",
     {kHeader, "\"" + Letters(65535), "a\nrest\n" + kDirect},
     H + kRefused + "2 non valida: riga troppo lunga.\r\n" + kRefused +
         "3 non valida: 1 campo invece di 4.\r\n" + kDirectRow,
     3,
     2,
     ""},
    {"QuotedFieldPastTheLongestIsDroppedWithTheRestOfItsLine",
     {kHeader, "\"" + Letters(65535), "aa", "rest\n" + kDirect},
     H + kRefused + "2 non valida: riga troppo lunga.\r\n" + kDirectRow,
     2,
     1,
     ""},
    {"HeaderOfTheLongestLength",
     {Letters(65535) + "\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «" + Letters(65535) +
         "» non è una grandezza; i nomi sono f, R1, L1, C1, R2, L2, C2, X1, X2."},
    {"HeaderTooLong", {Letters(65536), "\n"}, "", 0, 0, "L'intestazione CSV è troppo lunga."},
    {"QuoteOutOfPlaceInTheHeader",
     {"R1,X\"1\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: virgolette fuori posto."},
    {"UnclosedQuoteInTheHeader",
     {"R1,\"X1\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: virgolette non chiuse."},
    {"ByteOrderMarkAtTheStartOfALaterRead",
     {kHeader, "\xEF\xBB\xBF" + kDirect},
     H +
         ",\xEF\xBB\xBF"
         "100,,,100,,,50,-50,,,,,,,,,\"Errore di inserimento dati per la parte "
         "resistiva di Z1." +
         kTail + "\"\r\n",
     1,
     1,
     ""},
    {"InputOfOneByteOfAByteOrderMark",
     {"\xEF"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «\xEF» non è una grandezza; i nomi sono f, R1, L1, C1, R2, L2, "
     "C2, X1, X2."},
    // A read ending in CR makes only the next read's first LF part of its line end.
    {"LineFeedStartingALaterReadIsALineEndOfItsOwn",
     {"R1,X1,R2,X2\r", "1,2", "\n1,2,3\n"},
     H + kRefused + "2 non valida: 2 campi invece di 4.\r\n" + kRefused +
         "3 non valida: 3 campi invece di 4.\r\n",
     2,
     2,
     ""},
    {"LineFeedAtTheStartOfARead",
     {"R1,X1,R2,X2", "\n1,2", "\n"},
     H + kRefused + "2 non valida: 2 campi invece di 4.\r\n",
     1,
     1,
     ""},
    // A quoted field keeps the line end inside it, a CR LF split over two reads whole.
    {"CrLfInsideAQuotedFieldSplitOverTwoReads",
     {kHeader, "\"1\r", "\n2\",50,100,-50\n"},
     H +
         ",\"1\r\n2\",,,100,,,50,-50,,,,,,,,,\"Errore di inserimento dati per la parte resistiva "
         "di Z1." +
         kTail + "\"\r\n",
     1,
     1,
     ""},
    {"EmptyInput",
     {},
     "",
     0,
     0,
     "L'ingresso CSV non ha l'intestazione con i nomi delle grandezze."},
    // A first byte that sorts below the mark's is data as much as one above it.
    {"NonAsciiAtTheStartIsData",
     {"\xC3\x88R1\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «\xC3\x88R1» non è una grandezza; i nomi sono f, R1, L1, C1, "
     "R2, L2, C2, X1, X2."},
    // The first problem that stops the batch is its problem, whatever follows in the read.
    {"NothingIsReadAfterAStopInTheSameRead",
     {"x\nR1,X\"1\n"},
     "",
     0,
     0,
     "Intestazione CSV non valida: «x» non è una grandezza; i nomi sono f, R1, L1, C1, R2, L2, "
     "C2, X1, X2."},
    // After a read ending in CR only an LF is the rest of its line end: a CR is a line end
    // of its own, a tab the start of the next line.
    {"CarriageReturnStartingTheReadAfterOne",
     {"R1,X1,R2,X2\r", "\r1,2\n"},
     H + kRefused + "3 non valida: 2 campi invece di 4.\r\n",
     1,
     1,
     ""},
    {"TabAfterALoneCarriageReturn",
     {"R1,X1,R2,X2\r\t1,2\n"},
     H + kRefused + "2 non valida: 2 campi invece di 4.\r\n",
     1,
     1,
     ""},
    {"MoreFieldsThanTheHeader",
     {kHeader + "100,50,100,-50,1\n"},
     H + kRefused + "2 non valida: 5 campi invece di 4.\r\n",
     1,
     1,
     ""},
    // A field holding a lone CR is quoted when it is written back, as one holding a line end.
    {"LoneCarriageReturnInsideAQuotedField",
     {kHeader, "\"1\r2\",50,100,-50\n"},
     H +
         ",\"1\r2\",,,100,,,50,-50,,,,,,,,,\"Errore di inserimento dati per la parte resistiva "
         "di Z1." +
         kTail + "\"\r\n",
     1,
     1,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Splits, BatchReadsTest, testing::ValuesIn(kSplitBatches),
                         testing_support::CaseName<SplitBatch>);

// A long batch is written as it goes, in pieces of about 64 KiB, each row once: rows
// calculated and rows refused alike.
struct LongBatch {
    const char* name;
    std::string row;                   // given 2000 times after the header
    std::string (*written)(int line);  // what is written for the row on that line
};

MORVANE_PRINTS_AS_NAME(LongBatch)

class BatchWritesTest : public testing::TestWithParam<LongBatch> {};

TEST_P(BatchWritesTest, ALongBatchInPiecesOfBoundedSize) {
    const LongBatch& batch = GetParam();
    std::string input = kHeader;
    for (int i = 0; i < 2000; ++i) {
        input += batch.row;
    }
    std::size_t next = 0;
    const ReadInput read = [&](char* buffer, std::size_t capacity) {
        const std::size_t n = std::min(capacity, input.size() - next);
        std::copy_n(input.data() + next, n, buffer);
        next += n;
        return n;
    };
    std::string out;
    std::size_t largestWrite = 0;
    int writes = 0;
    const WriteOutput write = [&](std::string_view bytes) {
        out += bytes;
        largestWrite = std::max(largestWrite, bytes.size());
        ++writes;
    };
    const BatchSummary summary = RunBatch(read, write);
    std::string expected = H;
    std::size_t longestRow = 0;
    for (int line = 2; line < 2002; ++line) {
        const std::string row = batch.written(line);
        expected += row;
        longestRow = std::max(longestRow, row.size());
    }
    EXPECT_EQ(out, expected);
    EXPECT_EQ(summary.rows, 2000u);
    EXPECT_GE(writes, 2);
    EXPECT_LE(largestWrite, std::size_t{65536} + longestRow);
    // Each piece but the last holds 64 KiB at least: not a write a row.
    EXPECT_LE(writes, static_cast<int>(out.size() / 65536) + 1);
}

const LongBatch kLongBatches[] = {
    {"Calculated", kDirect, [](int /*line*/) { return kDirectRow; }},
    {"Refused", "100,50\n",
     [](int line) {
         return kRefused + std::to_string(line) + " non valida: 2 campi invece di 4.\r\n";
     }},
};

INSTANTIATE_TEST_SUITE_P(LongBatches, BatchWritesTest, testing::ValuesIn(kLongBatches),
                         testing_support::CaseName<LongBatch>);

// Input that would never end, after a header that stops the batch: nothing more is read.
TEST(BatchStops, AStoppedBatchReadsNoFurther) {
    int reads = 0;
    const ReadInput read = [&](char* buffer, std::size_t capacity) -> std::size_t {
        if (++reads > 100) {
            return 0;  // the test's own end, should the reading go on
        }
        const std::string piece = "x\n";
        EXPECT_LE(piece.size(), capacity);
        std::copy(piece.begin(), piece.end(), buffer);
        return piece.size();
    };
    std::string out;
    const BatchSummary summary = RunBatch(read, [&](std::string_view bytes) { out += bytes; });
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(summary.problem,
              "Intestazione CSV non valida: «x» non è una grandezza; i nomi sono f, R1, L1, C1, "
              "R2, L2, C2, X1, X2.");
}

}  // namespace
}  // namespace morvane::cli
