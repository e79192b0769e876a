// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the calculator's core beside the floor of what it must do anyway: std::to_chars
// of the numbers it writes and std::from_chars of the texts it reads, measured in the same run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "workloads.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Counts heap allocations, to show that a calculation allocates nothing beyond its texts.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using morvane::bench::Workload;

// Keeps the medians of the run so that each workload can be set beside its floor.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Medians of the repetitions, so that one noisy run does not make a ratio.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\n%-26s %12s %12s %8s\n", "median time", "work (ns)", "floor (ns)", "ratio");
        for (const auto& [name, time] : times_) {
            const auto floor = times_.find("Floor" + name);
            if (floor != times_.end()) {
                std::printf("%-26s %12.1f %12.1f %8.2f\n", name.c_str(), time, floor->second,
                            time / floor->second);
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

long AllocationsOf(const Workload& workload) {
    workload.run();  // the first run writes every text once
    const long before = gAllocations.load();
    workload.run();
    return gAllocations.load() - before;
}

}  // namespace

int main(int argc, char** argv) {
    for (const Workload& workload : morvane::bench::Workloads()) {
        benchmark::RegisterBenchmark(std::string(workload.name).c_str(),
                                     [run = workload.run](benchmark::State& state) {
                                         for (auto _ : state) {
                                             run();
                                         }
                                     });
    }
    // Repeated runs by default; flags given on the command line come after and win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, aggregatesOnly});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    std::printf("\nheap allocations in one run:");
    for (const Workload& workload : morvane::bench::Workloads()) {
        if (workload.name.rfind("Calculate", 0) == 0) {
            std::printf(" %s %ld", std::string(workload.name).c_str(), AllocationsOf(workload));
        }
    }
    std::printf("\n");
    benchmark::Shutdown();
    return 0;
}
