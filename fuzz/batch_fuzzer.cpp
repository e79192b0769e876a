// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays arbitrary bytes as morvane-calc's standard input in a batch: the first byte chooses
// how the input is cut into reads (so that marks, quotes and line ends fall across reads),
// the rest is the CSV. Checks that it never crashes and that every input row gives exactly
// one output row of the output's eighteen columns.
#include <csv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "require.h"
// The entry point libFuzzer and the corpus replay call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using morvane::fuzzing::Require;

struct OutputRecords {
    std::size_t fields = 0;
    std::size_t records = 0;
    bool allOfEighteenFields = true;
};

void CountField(void* /*field*/, std::size_t /*length*/, void* data) {
    ++static_cast<OutputRecords*>(data)->fields;
}

void CountRecord(int /*terminator*/, void* data) {
    auto& out = *static_cast<OutputRecords*>(data);
    out.allOfEighteenFields = out.allOfEighteenFields && out.fields == 18;
    out.fields = 0;
    ++out.records;
}

// The output read back as strict CSV.
OutputRecords ReadOutput(const std::string& output) {
    OutputRecords records;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    Require(csv_parse(&parser, output.data(), output.size(), CountField, CountRecord, &records) ==
                output.size(),
            "the output is not well-formed CSV");
    Require(csv_fini(&parser, CountField, CountRecord, &records) == 0,
            "the output ends inside a quoted field");
    csv_free(&parser);
    return records;
}

// Without quotes every row is one line: the non-empty lines after the header, counted here
// without any CSV reader.
std::size_t RowsWithoutQuotes(std::string_view input) {
    if (input.substr(0, 3) == "\xEF\xBB\xBF") {
        input.remove_prefix(3);
    }
    std::size_t lines = 0;
    bool inLine = false;
    for (char c : input) {
        const bool ending = c == '\n' || c == '\r';
        if (!ending && !inLine) {
            ++lines;
        }
        inLine = !ending;
    }
    return lines > 0 ? lines - 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t readSize = data[0] % 16 + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t position = 0;
    std::string output;
    const morvane::cli::BatchSummary summary = morvane::cli::RunBatch(
        [&](char* buffer, std::size_t capacity) {
            const std::size_t n = std::min({readSize, capacity, input.size() - position});
            std::memcpy(buffer, input.data() + position, n);
            position += n;
            return n;
        },
        [&output](std::string_view bytes) { output += bytes; });

    Require(summary.refused <= summary.rows, "more rows refused than read");
    const OutputRecords records = ReadOutput(output);
    Require(records.allOfEighteenFields, "an output row without its eighteen columns");
    if (!summary.problem.empty()) {
        return 0;  // a header that cannot be used: the run stops before writing anything
    }
    Require(records.records == summary.rows + 1, "not one output row for each input row");
    if (input.find('"') == std::string_view::npos) {
        Require(summary.rows == RowsWithoutQuotes(input), "input rows lost or invented");
    }
    return 0;
}
