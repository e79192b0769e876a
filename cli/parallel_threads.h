// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::cli {

// The most threads -j takes: far beyond any machine's processors, and a bound on what a
// mistyped number would start.
inline constexpr unsigned kMostThreads = 1024;

// The processors this process may run on: the threads of a run without -j.
unsigned AvailableProcessors();

// The value of -j: a whole number from 1 to kMostThreads, in digits alone; nothing otherwise.
std::optional<unsigned> ThreadCount(std::string_view text);

// Why -j does not take `text`.
std::string ThreadCountProblem(std::string_view text);

}  // namespace morvane::cli
