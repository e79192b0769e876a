// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arith/number_text.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <version>

#include "arith/number_text_portable.h"

namespace morvane {

std::size_t ReadDouble(std::string_view text, double& value) {
    const char* first = text.data();
    const auto result = fast_float::from_chars(first, first + text.size(), value);
    return result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - first) : 0;
}

std::string WholeNumberText(std::size_t value) {
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// The C++ library's own conversions where it has them for floating point; {fmt} elsewhere.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

char* WriteScientific(char* out, double value, int precision) {
    return std::to_chars(out, out + kLongestNumberText, value, std::chars_format::scientific,
                         precision)
        .ptr;
}

char* WriteFixed(char* out, double value, int precision) {
    return std::to_chars(out, out + kLongestNumberText, value, std::chars_format::fixed, precision)
        .ptr;
}

char* WriteShortest(char* out, double value) {
    return std::to_chars(out, out + kLongestNumberText, value).ptr;
}

#else

char* WriteScientific(char* out, double value, int precision) {
    return portable::WriteScientific(out, value, precision);
}

char* WriteFixed(char* out, double value, int precision) {
    return portable::WriteFixed(out, value, precision);
}

char* WriteShortest(char* out, double value) {
    return portable::WriteShortest(out, value);
}

#endif

}  // namespace morvane
