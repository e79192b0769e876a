// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/entry_boxes.h"
#include "calc/form_state.h"

namespace morvane::cli {

// Appends text padded with spaces to a width in characters, counting each UTF-8 sequence
// once (a decimal mark may be more than one byte); at least one space.
void AppendPadded(std::string& out, std::string_view text, std::size_t width);

// One calculation as a short Italian table: the two reactances, then the parallel and the
// series results with their units.
std::string ResultTable(const FormState& form);

// A sweep as one line per point, under a header naming the columns: the swept quantity, the
// two reactances and the eight results, each once and in the order of the CSV's columns. A
// measured impedance's points have its resistance too (measuredResistance: R1 or R2), before
// the reactances.
std::string SweepTableHeader(EntryBox swept, std::optional<EntryBox> measuredResistance = {});
std::string SweepTableLine(EntryBox swept, std::string_view pointText, const FormState& form,
                           std::optional<EntryBox> measuredResistance = {});

}  // namespace morvane::cli
