// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/stub_match.h"

namespace morvane {

// The name of a stub's kind in the design's rows: "stub aperto", "stub in corto".
std::string_view StubName(StubEnd end);

// Two rows under the design's header for each stub solution, numbered on from `before`: the
// stub in shunt at the source's side (its length in m and its reactance at f), then the series
// line (its length in m); no standard values, the band of SWR 2 on both.
void AppendStubCsvRows(std::string& out, std::span<const StubSolution> stubs, std::size_t before);

}  // namespace morvane
