// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions every build shares, checked against the native C++ library's to_chars and
// from_chars, which the web build does not have; the writers through {fmt} that the web build
// uses instead are checked here too.
#include "arith/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "arith/number_text_portable.h"

namespace morvane {
namespace {

std::string Shortest(double value) {
    char buffer[kLongestNumberText];
    return {buffer, WriteShortest(buffer, value)};
}

std::string PortableShortest(double value) {
    char buffer[kLongestNumberText];
    return {buffer, portable::WriteShortest(buffer, value)};
}

std::string PortableScientific(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, portable::WriteScientific(buffer, value, precision)};
}

std::string PortableFixed(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, portable::WriteFixed(buffer, value, precision)};
}

std::string StdShortest(double value) {
    char buffer[kLongestNumberText];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string Scientific(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, WriteScientific(buffer, value, precision)};
}

std::string StdScientific(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value,
                                  std::chars_format::scientific, precision)
                        .ptr};
}

std::string Fixed(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, WriteFixed(buffer, value, precision)};
}

std::string StdFixed(double value, int precision) {
    char buffer[kLongestNumberText];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                  precision)
                        .ptr};
}

// Doubles of every magnitude: random bit patterns, and the places where the shortest form
// changes notation or a digit count changes.
std::vector<double> Values() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  123456789012345683968.0,
                                  9.5,
                                  0.05,
                                  999.995,
                                  999.996};
    for (int power = -330; power <= 310; ++power) {
        const double ten = std::pow(10.0, power);
        for (double near : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, INFINITY), 1.5 * ten,
                            12345.0 * ten}) {
            values.push_back(near);
            values.push_back(-near);
        }
    }
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isnan(value)) {
            values.push_back(value);
        }
    }
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    for (int i = 0; i < 30000; ++i) {
        values.push_back(ordinary(random));
    }
    return values;
}

TEST(NumberTextTest, ShortestFormIsToCharsShortestForm) {
    for (double value : Values()) {
        ASSERT_EQ(Shortest(value), StdShortest(value)) << std::bit_cast<std::uint64_t>(value);
        ASSERT_EQ(PortableShortest(value), StdShortest(value))
            << std::bit_cast<std::uint64_t>(value);
    }
}

TEST(NumberTextTest, FixedPrecisionFormsAreToCharsForms) {
    for (double value : Values()) {
        ASSERT_EQ(Scientific(value, 4), StdScientific(value, 4));
        ASSERT_EQ(Scientific(value, 0), StdScientific(value, 0));
        ASSERT_EQ(Fixed(value, 1), StdFixed(value, 1));
        ASSERT_EQ(PortableScientific(value, 4), StdScientific(value, 4));
        ASSERT_EQ(PortableScientific(value, 0), StdScientific(value, 0));
        ASSERT_EQ(PortableFixed(value, 1), StdFixed(value, 1));
    }
}

// What from_chars gives; where it reports a number beyond double's range, what IEEE rounding
// gives (C's strtod, in the C locale).
double StdRead(const std::string& text, std::size_t& length) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    length = static_cast<std::size_t>(result.ptr - text.data());
    if (result.ec == std::errc::invalid_argument) {
        length = 0;
    }
    if (result.ec == std::errc::result_out_of_range) {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        value = strtod_l(std::string(text, 0, length).c_str(), nullptr, c);
    }
    return value;
}

TEST(NumberTextTest, ReadingIsFromCharsReading) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      "1e5",
                                      "1E-5",
                                      "1e",
                                      "1e+",
                                      "12abc",
                                      "-",
                                      ".",
                                      "e5",
                                      "1.7976931348623157e308",
                                      "2.4703282292062328e-324",
                                      "4.9e-324",
                                      "1e-310",
                                      "2.2250738585072011e-308"};
    for (double value : Values()) {
        if (std::isfinite(value)) {
            texts.push_back(StdShortest(value));
            texts.push_back(StdScientific(value, 16));
        }
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-340, 320);
    for (int i = 0; i < 30000; ++i) {
        std::string text = i % 2 == 0 ? "" : "-";
        for (int d = 0; d < 1 + i % 25; ++d) {
            text += static_cast<char>('0' + digit(random));
            if (d == i % 7) {
                text += '.';
            }
        }
        text += 'e';
        text += std::to_string(exponent(random));
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        std::size_t expectedLength = 0;
        const double expected = StdRead(text, expectedLength);
        double value = 0.0;
        ASSERT_EQ(ReadDouble(text, value), expectedLength) << text;
        if (expectedLength > 0) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                << text;
        }
    }
}

}  // namespace
}  // namespace morvane
