// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace morvane::bench {

// One unit of work each, run many times by the timing benchmarks and by the instruction
// counter; a workload's floor is the workload named "Floor" + its name.
struct Workload {
    std::string_view name;
    void (*run)();
};

std::span<const Workload> Workloads();

}  // namespace morvane::bench
