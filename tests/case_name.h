// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace morvane::testing_support {

// Table rows carry their own CamelCase name, used for the test name.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace morvane::testing_support

// Rows print as their name, so that test listings stay readable.
#define MORVANE_PRINTS_AS_NAME(Case)                                   \
    [[maybe_unused]] void PrintTo(const Case& row, std::ostream* os) { \
        *os << row.name;                                               \
    }
