// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace morvane {

// The longest text the writers of number_text and of this file produce, with room to spare.
inline constexpr std::size_t kLongestNumberText = 400;

}  // namespace morvane

namespace morvane::portable {

// number_text's writers through {fmt}, which every build has: the web build's C++ library has
// no floating-point to_chars, so these are its writers there; the native build writes with
// to_chars, the same texts faster. Each as its namesake in number_text.h.
char* WriteScientific(char* out, double value, int precision);
char* WriteFixed(char* out, double value, int precision);
char* WriteShortest(char* out, double value);

}  // namespace morvane::portable
