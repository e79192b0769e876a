// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace morvane::cli {

// Fills the buffer with up to `capacity` bytes of input; 0 at its end.
using ReadInput = std::function<std::size_t(char* buffer, std::size_t capacity)>;
using WriteOutput = std::function<void(std::string_view bytes)>;

struct BatchSummary {
    std::size_t rows = 0;     // input rows read after the header, each given one output row
    std::size_t refused = 0;  // rows that got a message instead of results
    std::string problem;      // why the input could not be read at all (no or bad header)
};

// Reads CSV (RFC 4180, CRLF or LF, an optional UTF-8 byte-order mark): a header naming some
// of f, R1, L1, C1, R2, L2, C2, X1, X2 in any order, then one calculation a row; writes the
// output header and one output row for each input row as it goes, in constant memory. The
// rows are calculated on `threads` threads, and written in their order all the same.
BatchSummary RunBatch(const ReadInput& read, const WriteOutput& write, unsigned threads = 1);

}  // namespace morvane::cli
