// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the result format for every finite single-precision value, all 2^32 bit patterns
// spread over the machine's cores. Built with -DMORVANE_EXHAUSTIVE=ON; takes minutes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "format_reference.h"

int main() {
    constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    // Interleaved slices, so that every thread gets its share of slow and fast values.
    constexpr std::uint64_t kSlice = std::uint64_t{1} << 20;
    std::vector<std::uint64_t> mismatches(threads, 0);
    std::vector<std::string> firsts(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t start = t * kSlice; start < kPatterns; start += threads * kSlice) {
                std::string first;
                const std::uint64_t found = morvane::testing_support::CountFloatMismatches(
                    start, start + kSlice, 1, &first);
                if (found > 0 && mismatches[t] == 0) {
                    firsts[t] = first;
                }
                mismatches[t] += found;
            }
        });
    }
    std::uint64_t total = 0;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total += mismatches[t];
        if (!firsts[t].empty()) {
            std::printf("mismatch: %s\n", firsts[t].c_str());
        }
    }
    std::printf("%llu bit patterns checked on %u threads, %llu mismatches\n",
                static_cast<unsigned long long>(kPatterns), threads,
                static_cast<unsigned long long>(total));
    return total == 0 ? 0 : 1;
}
