// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "calc/touchstone_reader.h"

namespace morvane::cli {

// Reads the Touchstone one-port file at `path` through, in pieces, handing on each point as
// it is read. The first problem (the file missing, unreadable or malformed) comes back as its
// message, naming the file as given. What the reader notes of a file that reads goes to
// `note`, where one is given.
std::optional<std::string> ReadMeasuredFile(const std::string& path,
                                            const TouchstoneReader::PointVisitor& visit,
                                            std::string* note = nullptr);

}  // namespace morvane::cli
