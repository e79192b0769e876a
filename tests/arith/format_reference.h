// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace morvane::testing_support {

// Independent reference for the "000.00E+00" format: the C library's exact "%.4e" conversion
// (the tests run in the "C" locale), rewritten to three integer digits.
std::string ReferenceResult(double value);

// Compares the format with the reference for the single-precision values whose bit patterns
// are first, first + stride, ... below last, skipping zeros, infinities and NaNs. Returns the
// number of mismatches and keeps the first in *firstMismatch.
std::uint64_t CountFloatMismatches(std::uint64_t first, std::uint64_t last, std::uint64_t stride,
                                   std::string* firstMismatch);

}  // namespace morvane::testing_support
