// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/parallel_threads.h"

#include <sched.h>

#include <thread>

#include "arith/number_text.h"

namespace morvane::cli {

unsigned AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The processors this process is allowed, which a container or taskset may make fewer
    // than the machine's.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    const unsigned reported = std::thread::hardware_concurrency();
    return reported > 0 ? reported : 1;
}

std::optional<unsigned> ThreadCount(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        count = count * 10 + static_cast<unsigned>(c - '0');
        if (count > kMostThreads) {
            return std::nullopt;
        }
    }
    if (count < 1) {
        return std::nullopt;
    }
    return count;
}

std::string ThreadCountProblem(std::string_view text) {
    return "-j vuole il numero dei thread, da 1 a " + WholeNumberText(kMostThreads) + ", non «" +
           std::string(text) + "».";
}

}  // namespace morvane::cli
