// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace morvane::testing_support {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the program did not exit normally
};

// Runs a program with the given arguments, standard input and extra environment entries
// ("NAME=VALUE"), and collects what it wrote and how it ended.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& input, const std::vector<std::string>& environment = {});

}  // namespace morvane::testing_support
