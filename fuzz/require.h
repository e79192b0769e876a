// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

namespace morvane::fuzzing {

// What must always hold. A violation aborts, so that both the fuzzer and the corpus replay
// report it, with the input that caused it.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "violation: %s\n", what);
        std::abort();
    }
}

}  // namespace morvane::fuzzing
