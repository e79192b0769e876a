// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"

#include <csv.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "arith/number_text.h"
#include "calc/csv_writer.h"
#include "cli/parallel_blocks.h"
#include "cli/quantities.h"

namespace morvane::cli {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
// No row of nine numbers comes near this; past it a row is refused rather than held.
constexpr std::size_t kMostRecordBytes = std::size_t{1} << 16;
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// libcsv's parser between two rows (the parser's fields are public in csv.h; this is the
// first of its states). Knowing it tells on which line a row begins.
constexpr int kRowNotBegun = 0;

// Fields keep every character: no trimming of spaces or tabs, as in the window's boxes.
int NeverSpace(unsigned char /*c*/) {
    return 0;
}

std::string Line(std::size_t line) {
    return "Riga " + WholeNumberText(line) + " non valida: ";
}

// A row as read: the quantities to calculate with, or the output row of a row refused already.
using PendingRow = std::variant<GivenTexts, std::string>;

// Rows are calculated in blocks, on as many threads as asked, and written in their order.
BlockOutput CalculateRows(const std::vector<PendingRow>& rows, const ElementChoice& elements) {
    BlockOutput block;
    for (const PendingRow& row : rows) {
        if (const std::string* refusedRow = std::get_if<std::string>(&row)) {
            block.refused += 1;
            block.out += *refusedRow;
            continue;
        }
        const GivenTexts& given = std::get<GivenTexts>(row);
        CalculationOutcome outcome;
        if (std::optional<std::string> problem = CombinationProblem(given)) {
            for (const EntryBoxRule& box : kEntryBoxes) {
                outcome.form.*box.text = TextOf(given, box.box);
            }
            outcome.message = std::move(problem);
        } else {
            // CSV always takes the decimal point, whatever the regional settings.
            outcome = RunCalculation(given, ".", elements);
        }
        block.refused += outcome.message ? 1 : 0;
        AppendCsvRow(block.out, outcome);
    }
    return block;
}

class BatchRun {
  public:
    BatchRun(const WriteOutput& write, unsigned threads)
        : write_(write), blocks_(threads, [this](BlockOutput& block) {
              summary_.refused += block.refused;
              Write(block.out);
          }) {
        InitParser();
    }
    ~BatchRun() { csv_free(&parser_); }
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    BatchSummary Run(const ReadInput& read) {
        std::vector<char> buffer(kChunkBytes);
        for (std::size_t n; !stopped_ && (n = read(buffer.data(), buffer.size())) > 0;) {
            std::string_view chunk(buffer.data(), n);
            SkipByteOrderMark(chunk);
            FeedLines(chunk);
        }
        if (!byteOrderMarkDone_ && byteOrderMarkMatched_ > 0) {
            FeedLines(kByteOrderMark.substr(0, byteOrderMarkMatched_));
        }
        Finish();
        GivePending();
        blocks_.Finish();
        if (!out_.empty()) {
            write_(out_);
        }
        return summary_;
    }

  private:
    void InitParser() {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser_, NeverSpace);
    }

    // After a row that cannot be parsed on: a fresh parser, and the rest of its line skipped.
    void ResetParser(bool lineEnded) {
        csv_free(&parser_);
        InitParser();
        ClearRecord();
        skippingToLineEnd_ = !lineEnded;
    }

    void ClearRecord() {
        fields_.clear();
        recordBytes_ = 0;
        recordTooLong_ = false;
    }

    // The mark may arrive split over reads; bytes that only looked like its start are data.
    void SkipByteOrderMark(std::string_view& chunk) {
        while (!byteOrderMarkDone_ && !chunk.empty()) {
            if (chunk.front() != kByteOrderMark[byteOrderMarkMatched_]) {
                byteOrderMarkDone_ = true;
                FeedLines(kByteOrderMark.substr(0, byteOrderMarkMatched_));
                break;
            }
            chunk.remove_prefix(1);
            byteOrderMarkDone_ = ++byteOrderMarkMatched_ == kByteOrderMark.size();
        }
    }

    // Feeds the parser one line at a time, so that every row is known by the line it starts
    // on. A line ends with LF, CRLF or a lone CR; a CRLF split over two reads is one end.
    void FeedLines(std::string_view bytes) {
        if (afterCarriageReturn_ && !bytes.empty()) {
            afterCarriageReturn_ = false;
            if (bytes.front() == '\n') {
                FeedPiece(bytes.substr(0, 1), false);
                bytes.remove_prefix(1);
            }
        }
        while (!bytes.empty() && !stopped_) {
            std::size_t end = bytes.find_first_of("\r\n");
            if (end != std::string_view::npos && bytes[end] == '\r') {
                if (end + 1 == bytes.size()) {
                    afterCarriageReturn_ = true;
                } else if (bytes[end + 1] == '\n') {
                    ++end;
                }
            }
            const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
            FeedPiece(bytes.substr(0, length), end != std::string_view::npos);
            bytes.remove_prefix(length);
        }
    }

    void FeedPiece(std::string_view piece, bool endsLine) {
        if (skippingToLineEnd_) {
            skippingToLineEnd_ = !endsLine;
        } else {
            if (parser_.pstate == kRowNotBegun) {
                recordLine_ = line_;
            }
            const std::size_t used =
                csv_parse(&parser_, piece.data(), piece.size(), OnField, OnRecordEnd, this);
            if (used != piece.size()) {
                // Strict parsing stops at a quote inside an unquoted field, or after a closing one.
                Refuse("virgolette fuori posto.");
                ResetParser(endsLine);
            } else if (parser_.entry_pos > kMostRecordBytes) {
                Refuse("riga troppo lunga.");
                ResetParser(endsLine);
            }
        }
        if (endsLine) {
            ++line_;
        }
    }

    void Finish() {
        if (stopped_) {
            return;
        }
        if (csv_fini(&parser_, OnField, OnRecordEnd, this) != 0) {
            Refuse("virgolette non chiuse.");
        }
        if (!haveHeader_ && !stopped_) {
            Stop("L'ingresso CSV non ha l'intestazione con i nomi delle grandezze.");
        }
    }

    static void OnField(void* field, std::size_t length, void* self) {
        auto& run = *static_cast<BatchRun*>(self);
        run.recordBytes_ += length + 1;
        if (run.recordBytes_ > kMostRecordBytes) {
            run.recordTooLong_ = true;
            return;
        }
        run.fields_.emplace_back(static_cast<const char*>(field), length);
    }

    static void OnRecordEnd(int /*terminator*/, void* self) {
        auto& run = *static_cast<BatchRun*>(self);
        if (run.stopped_) {
            return;
        }
        if (!run.haveHeader_) {
            run.Header();
        } else if (run.recordTooLong_) {
            run.Refuse("riga troppo lunga.");
        } else {
            run.Row();
        }
        run.ClearRecord();
    }

    void Header() {
        if (recordTooLong_) {
            Stop("L'intestazione CSV è troppo lunga.");
            return;
        }
        for (const std::string& name : fields_) {
            const std::optional<EntryBox> quantity = BoxOfQuantity(name);
            // As a spreadsheet writes CSV under Italian settings.
            if (!quantity && name.find(';') != std::string::npos) {
                Stop("Intestazione CSV non valida: «" + name +
                     "»: il separatore dei campi è la virgola, non il punto e virgola.");
                return;
            }
            if (!quantity) {
                Stop("Intestazione CSV non valida: «" + name +
                     "» non è una grandezza; i nomi sono " + QuantityNames() + ".");
                return;
            }
            if (std::find(columns_.begin(), columns_.end(), *quantity) != columns_.end()) {
                Stop("Intestazione CSV non valida: «" + name + "» compare due volte.");
                return;
            }
            columns_.push_back(*quantity);
        }
        elements_ = ElementsNamed(columns_);
        haveHeader_ = true;
        out_ += CsvHeader();
    }

    void Row() {
        if (fields_.size() != columns_.size()) {
            Refuse(WholeNumberText(fields_.size()) + (fields_.size() == 1 ? " campo" : " campi") +
                   " invece di " + WholeNumberText(columns_.size()) + ".");
            return;
        }
        GivenTexts given;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            TextOf(given, columns_[i]) = WithoutExponentPlus(fields_[i]);
        }
        ++summary_.rows;
        Pend(std::move(given));
    }

    void Pend(PendingRow row) {
        pending_.push_back(std::move(row));
        if (pending_.size() == kBlockPoints) {
            GivePending();
        }
    }

    void GivePending() {
        if (pending_.empty()) {
            return;
        }
        blocks_.Give([rows = std::move(pending_), this] { return CalculateRows(rows, elements_); });
        pending_.clear();
    }

    // A row that cannot be read as a calculation gets one row with its message.
    void Refuse(std::string_view why) {
        if (!haveHeader_) {
            Stop("Intestazione CSV non valida: " + std::string(why));
            return;
        }
        // Counted as refused where it is written, as a calculated row is.
        ++summary_.rows;
        std::string row;
        AppendCsvMessageRow(row, Line(recordLine_) + std::string(why));
        Pend(std::move(row));
    }

    void Stop(std::string problem) {
        summary_.problem = std::move(problem);
        stopped_ = true;
    }

    // A block's rows go out in the same pieces as rows one at a time: none beyond the size.
    void Write(std::string_view rows) {
        while (out_.size() + rows.size() >= kFlushBytes) {
            const std::size_t room = kFlushBytes - out_.size();
            out_ += rows.substr(0, room);
            rows.remove_prefix(room);
            write_(out_);
            out_.clear();
        }
        out_ += rows;
    }

    const WriteOutput& write_;
    csv_parser parser_{};
    std::vector<std::string> fields_;
    std::size_t recordBytes_ = 0;
    bool recordTooLong_ = false;
    std::vector<EntryBox> columns_;
    ElementChoice elements_;  // what the header alone decides
    bool haveHeader_ = false;
    bool stopped_ = false;
    bool skippingToLineEnd_ = false;
    bool afterCarriageReturn_ = false;  // the last read ended in a CR, perhaps half a CRLF
    std::size_t line_ = 1;              // the line the next byte stands on
    std::size_t recordLine_ = 1;        // the line the current row began on
    std::size_t byteOrderMarkMatched_ = 0;
    bool byteOrderMarkDone_ = false;
    std::string out_;
    BatchSummary summary_;
    std::vector<PendingRow> pending_;  // read, not yet given to a thread
    OrderedBlocks blocks_;             // last: its workers end before what they read
};

}  // namespace

BatchSummary RunBatch(const ReadInput& read, const WriteOutput& write, unsigned threads) {
    BatchRun run(write, threads);
    return run.Run(read);
}

}  // namespace morvane::cli
