// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workloads.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#include "arith/entry.h"
#include "arith/result_format.h"
#include "calc/commands.h"
#include "calc/selection.h"

namespace morvane::bench {

namespace {

// Keeps a value alive for the optimiser without costing an instruction of its own.
template <typename T>
void Keep(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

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

// What a calculation of the example writes: six results and two phases, and in component
// mode the two reactances as well.
constexpr std::array<double, 8> kWrittenResults = {6.6666,  4.18879, 7.87341, 30.0,
                                                   18.8496, 35.4301, 6.2832,  12.566};
constexpr std::size_t kResultsWithoutReactances = 6;
constexpr std::array<double, 2> kWrittenPhases = {32.1428, 32.1428};

constexpr std::array<std::string_view, 6> kTypicalTexts = {"1",      "10",     "0.413",
                                                           "413E-3", "60.1e2", "-12.5"};

double FromChars(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ToChars(double value, std::chars_format format, int precision) {
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    Keep(result.ptr);
    Keep(buffer);
}

// What any calculation must do: read its boxes and write its numbers.
void CalculationFloor(std::initializer_list<std::string_view> texts, std::size_t scientific) {
    for (std::string_view text : texts) {
        Keep(FromChars(text));
    }
    for (std::size_t i = 0; i < scientific; ++i) {
        ToChars(kWrittenResults[i], std::chars_format::scientific, 4);
    }
    for (double value : kWrittenPhases) {
        ToChars(value, std::chars_format::fixed, 1);
    }
}

void CalculateComponents() {
    static FormState form = ComponentForm();
    Calculate(form, kNoMessage);
    Keep(form.Label30.data());
}

void FloorCalculateComponents() {
    CalculationFloor({"1", "10", "1", "20", "2"}, kWrittenResults.size());
}

void CalculateReactances() {
    static FormState form = ReactanceForm();
    Calculate(form, kNoMessage);
    Keep(form.Label30.data());
}

void FloorCalculateReactances() {
    CalculationFloor({"10", "20", "6.2831855", "12.566371"}, kResultsWithoutReactances);
}

void CheckAndReadEntries() {
    for (std::string_view text : kTypicalTexts) {
        Keep(CheckEntry(text));
        Keep(ReadNumber(text));
    }
}

void FloorCheckAndReadEntries() {
    for (std::string_view text : kTypicalTexts) {
        Keep(FromChars(text));
    }
}

void FormatResults() {
    for (double value : kWrittenResults) {
        const std::string text = FormatResult(value);
        Keep(text.data());
    }
}

void FloorFormatResults() {
    for (double value : kWrittenResults) {
        ToChars(value, std::chars_format::scientific, 4);
    }
}

constexpr std::array kWorkloads = {
    Workload{"CalculateComponents", CalculateComponents},
    Workload{"FloorCalculateComponents", FloorCalculateComponents},
    Workload{"CalculateReactances", CalculateReactances},
    Workload{"FloorCalculateReactances", FloorCalculateReactances},
    Workload{"CheckAndReadEntries", CheckAndReadEntries},
    Workload{"FloorCheckAndReadEntries", FloorCheckAndReadEntries},
    Workload{"FormatResults", FormatResults},
    Workload{"FloorFormatResults", FloorFormatResults},
};

}  // namespace

std::span<const Workload> Workloads() {
    return kWorkloads;
}

}  // namespace morvane::bench
