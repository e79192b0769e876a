#include "arith/result_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

// Room for the longest fixed-point double with one decimal (309 digits) and more.
using DigitBuffer = std::array<char, 400>;

std::string NotFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-INF" : "+INF";
}

void AppendExponent(std::string& text, int exponent) {
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        text += '0';
    }
    std::array<char, 8> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    (void)error;
    text.append(digits.data(), end);
}

}  // namespace

std::string FormatResult(double value, std::string_view decimalMark) {
    if (!std::isfinite(value)) {
        return NotFiniteText(value);
    }
    if (value == 0.0) {
        return std::string("000") + std::string(decimalMark) + "00E+00";
    }
    // Five significant digits in scientific form, "d.dddde+XX": to_chars rounds the exact
    // binary value and carries 999.996 over to 1.0000e+03 by itself.
    DigitBuffer buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            std::fabs(value), std::chars_format::scientific, 4);
    (void)error;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t exponentMark = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + exponentMark + 2, scientific.data() + scientific.size(),
                    exponent);
    if (scientific[exponentMark + 1] == '-') {
        exponent = -exponent;
    }

    std::string text;
    if (value < 0) {
        text += '-';
    }
    text += scientific[0];
    text += scientific.substr(2, 2);
    text += decimalMark;
    text += scientific.substr(4, 2);
    AppendExponent(text, exponent - 2);
    return text;
}

std::string FormatPhase(double value, std::string_view decimalMark) {
    if (!std::isfinite(value)) {
        return NotFiniteText(value);
    }
    DigitBuffer buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            std::fabs(value), std::chars_format::fixed, 1);
    (void)error;
    const std::string_view fixed(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t point = fixed.find('.');
    const std::string_view integerDigits = fixed.substr(0, point);
    const std::string_view decimal = fixed.substr(point + 1);

    std::string text;
    if (value < 0 && fixed != "0.0") {
        text += '-';
    }
    if (integerDigits.size() < 2) {
        text += '0';
    }
    text += integerDigits;
    text += decimalMark;
    text += decimal;
    return text;
}

}  // namespace morvane
