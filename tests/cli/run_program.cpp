// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace morvane::testing_support {

namespace {

// Standard input and output go through files, so that no pipe can fill up and stall.
std::string TemporaryFile() {
    char name[] = "/tmp/morvane-test-XXXXXX";
    const int descriptor = mkstemp(name);
    if (descriptor >= 0) {
        close(descriptor);
    }
    return name;
}

std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& input, const std::vector<std::string>& environment) {
    const std::string inFile = TemporaryFile();
    const std::string outFile = TemporaryFile();
    const std::string errFile = TemporaryFile();
    std::ofstream(inFile, std::ios::binary) << input;

    std::vector<std::string> args = {path};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    // The test's own environment, less its regional settings, plus the case's entries.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind("LC_", 0) != 0 && entry.rfind("LANG", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_TRUNC, 0);
    ProgramRun run;
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int wstatus = 0;
        waitpid(child, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Contents(outFile);
    run.err = Contents(errFile);
    std::remove(inFile.c_str());
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return run;
}

}  // namespace morvane::testing_support
