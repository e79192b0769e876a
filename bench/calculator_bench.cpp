// Speed of the calculator's core beside the floor of what it must do anyway: std::to_chars
// of the numbers it writes and std::from_chars of the texts it reads, measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>

#include "arith/entry.h"
#include "arith/result_format.h"
#include "calc/commands.h"
#include "calc/selection.h"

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

namespace morvane {
namespace {

// The two-coil example at 1 MHz, and the same impedances typed as reactances.
FormState ComponentForm() {
    FormState s;
    s.Text5 = "1";
    s.Text1 = "10";
    s.Text2 = "1";
    s.Text3 = "20";
    s.Text4 = "2";
    return s;
}

FormState ReactanceForm() {
    FormState s;
    SelectEntryMode(s, EntryMode::DirectReactances);
    s.Text1 = "10";
    s.Text3 = "20";
    s.Text8 = "6.2831855";
    s.Text9 = "12.566371";
    return s;
}

const ShowMessage kNoMessage = [](const std::string&) { std::abort(); };

// The values a calculation of the example writes: two reactances, six results, two phases.
constexpr std::array<double, 8> kWrittenResults = {6.6666,  4.18879, 7.87341, 30.0,
                                                   18.8496, 35.4301, 6.2832,  12.566};
constexpr std::array<double, 2> kWrittenPhases = {32.1428, 32.1428};

double FromChars(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void BM_CalculateComponents(benchmark::State& state) {
    FormState form = ComponentForm();
    for (auto _ : state) {
        Calculate(form, kNoMessage);
        benchmark::DoNotOptimize(form.Label30.data());
    }
}
BENCHMARK(BM_CalculateComponents);

void BM_CalculateReactances(benchmark::State& state) {
    FormState form = ReactanceForm();
    for (auto _ : state) {
        Calculate(form, kNoMessage);
        benchmark::DoNotOptimize(form.Label30.data());
    }
}
BENCHMARK(BM_CalculateReactances);

// What any calculation must do: read its boxes and write ten numbers.
void CalculationFloor(benchmark::State& state, std::initializer_list<std::string_view> texts) {
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (std::string_view text : texts) {
            benchmark::DoNotOptimize(FromChars(text));
        }
        for (double value : kWrittenResults) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::scientific, 4));
        }
        for (double value : kWrittenPhases) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::fixed, 1));
        }
        benchmark::ClobberMemory();
    }
}

void BM_FloorCalculateComponents(benchmark::State& state) {
    CalculationFloor(state, {"1", "10", "1", "20", "2"});
}
BENCHMARK(BM_FloorCalculateComponents);

void BM_FloorCalculateReactances(benchmark::State& state) {
    CalculationFloor(state, {"10", "20", "6.2831855", "12.566371"});
}
BENCHMARK(BM_FloorCalculateReactances);

constexpr std::array<std::string_view, 6> kTypicalTexts = {"1",      "10",     "0.413",
                                                           "413E-3", "60.1e2", "-12.5"};

void BM_CheckAndReadEntries(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kTypicalTexts) {
            benchmark::DoNotOptimize(CheckEntry(text));
            benchmark::DoNotOptimize(ReadNumber(text));
        }
    }
}
BENCHMARK(BM_CheckAndReadEntries);

void BM_FloorCheckAndReadEntries(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kTypicalTexts) {
            benchmark::DoNotOptimize(FromChars(text));
        }
    }
}
BENCHMARK(BM_FloorCheckAndReadEntries);

void BM_FormatResult(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kWrittenResults) {
            benchmark::DoNotOptimize(FormatResult(value).data());
        }
    }
}
BENCHMARK(BM_FormatResult);

void BM_FloorFormatResult(benchmark::State& state) {
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (double value : kWrittenResults) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::scientific, 4));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorFormatResult);

// Keeps the times of the run so that each benchmark can be set beside its floor.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\n%-26s %12s %12s %8s\n", "benchmark", "time (ns)", "floor (ns)", "ratio");
        for (const auto& [name, time] : times_) {
            if (name.rfind("BM_Floor", 0) == 0) {
                continue;
            }
            const auto floor = times_.find("BM_Floor" + name.substr(3));
            if (floor != times_.end()) {
                std::printf("%-26s %12.1f %12.1f %8.2f\n", name.c_str(), time, floor->second,
                            time / floor->second);
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

long AllocationsOfOneCalculation(FormState form) {
    Calculate(form, kNoMessage);  // first run writes every text once
    const long before = gAllocations.load();
    Calculate(form, kNoMessage);
    return gAllocations.load() - before;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    morvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    std::printf("\nheap allocations in one Calculate: components %ld, reactances %ld\n",
                morvane::AllocationsOfOneCalculation(morvane::ComponentForm()),
                morvane::AllocationsOfOneCalculation(morvane::ReactanceForm()));
    benchmark::Shutdown();
    return 0;
}
