// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>

namespace morvane {

// What the window's command line asks for before any window exists.
struct CommandLineOutcome {
    int exitStatus = 0;
};

// Reads the program's arguments (argv as given, the program name first). Returns an outcome
// when the program must end without opening the window: --help and --version print to
// standard output and give 0; an unknown option or an argument prints an Italian error to
// standard error and gives 2. Qt's own options (-platform, -style, -display ...) are left
// for QApplication.
std::optional<CommandLineOutcome> HandleCommandLine(const QStringList& arguments);

}  // namespace morvane
