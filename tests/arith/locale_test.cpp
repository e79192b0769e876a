// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "arith/entry.h"
#include "arith/result_format.h"

namespace morvane {
namespace {

// The window's toolkit sets the C locale from the environment; under Italian settings the
// C library reads and writes a comma. The calculator's numbers must not notice.
class ItalianLocale : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
            << "the it_IT.UTF-8 locale is missing (Debian package locales-all)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the locale did not take effect";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ItalianLocale, ReadsAndWritesAsInTheCLocale) {
    EXPECT_EQ(ReadNumber("60.1e2"), 6010);
    EXPECT_EQ(ReadNumber("0.413"), 0.413);
    EXPECT_EQ(ReadNumber("1.2.3"), 1.2);
    EXPECT_EQ(FormatResult(0.50012), "500.12E-03");
    EXPECT_EQ(FormatResult(-1591.549), "-159.15E+01");
    EXPECT_EQ(FormatResult(6.2831855F, ","), "628,32E-02");
    EXPECT_EQ(FormatPhase(5.26), "05.3");
    EXPECT_EQ(FormatPhase(32.1, ","), "32,1");
}

}  // namespace
}  // namespace morvane
