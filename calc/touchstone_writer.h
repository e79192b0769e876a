// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/combination.h"
#include "calc/network_parameters.h"
#include "calc/results.h"

namespace morvane {

// Touchstone 1.1 one-port files of S11 in MHz, as real and imaginary parts: what
// morvane-calc --touchstone writes for the next tool.

// The head: each line of `description` as a "!" comment, then "# MHZ S RI R <z0>". The format
// allows only printable ASCII: any other byte of the description is written as "?".
std::string TouchstoneHead(std::string_view description, double z0);

// What such a file says of itself: "Morvane: S11 di Z1 e Z2 in parallelo, riferito a 50
// ohm", then the quantities as morvane-calc was given them, one space apart.
std::string TouchstoneDescription(Connection connection, double z0,
                                  const std::vector<std::string>& arguments);

// S11 = (Z - z0) / (Z + z0) of one connection of a calculation; nothing when it is not
// finite (a negative resistance of exactly -z0 and no reactance).
std::optional<Complex> ReflectionOf(const CombinationResult& values, Connection connection,
                                    double z0);

// Appends one data line: the frequency in MHz and the real and imaginary parts of S11, each
// the shortest text that reads back as the same double (the shortest form of std::to_chars),
// ended with LF.
void AppendTouchstonePoint(std::string& out, double frequency, Complex s11);
// The same with the frequency in MHz as its box holds it ("7.1", a file's "75350" or "5e05"),
// written plain with every digit (PlainNumberText): "500000".
void AppendTouchstonePoint(std::string& out, std::string_view frequency, Complex s11);

}  // namespace morvane
