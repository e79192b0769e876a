// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one workload a given number of times, so that bench/instructions.sh can count its
// instructions under callgrind: unlike wall-clock time, the count does not depend on what
// else the machine is doing. Usage: morvane_instruction_count WORKLOAD TIMES
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "workloads.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WORKLOAD TIMES\n", argv[0]);
        return 2;
    }
    const std::string_view wanted = argv[1];
    const long times = std::atol(argv[2]);
    for (const auto& workload : morvane::bench::Workloads()) {
        if (workload.name == wanted) {
            for (long i = 0; i < times; ++i) {
                workload.run();
            }
            return 0;
        }
    }
    std::fprintf(stderr, "no workload %s\n", argv[1]);
    return 2;
}
