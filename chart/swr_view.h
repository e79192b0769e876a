// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/frequency_view.h"
#include "chart/readout_table.h"

namespace morvane {

// One curve of "ROS": what it is the reflection of, and |Gamma|^2 at each point of the sweep
// (not a number where it has none, as beyond the file a load follows).
struct SwrTrace {
    std::string name;  // as the legend and the readout name it: "Z1 misurata"
    Trace trace;
    std::vector<double> squaredReflection;
};

// "ROS": the standing wave ratio on a logarithmic axis from 1, and the return loss in dB, of
// each trace over the sweep's frequencies, on the frequency axis of "Modulo e fase"; the
// design frequency of "Adattamento" marked on both.
struct SwrView {
    Plot swr;
    Plot returnLoss;
    std::string description;  // what a screen reader is told of both plots
};

// `frequency` gives the axis and where each point lies; `designFrequency` in MHz, if there is
// a design; `against` names what the traces are reckoned against ("Z0 = 50 Ω").
SwrView DescribeSwrView(const std::vector<SwrTrace>& traces, const FrequencyView& frequency,
                        std::optional<double> designFrequency, std::string_view against,
                        std::string_view decimalMark);

// The readout at point `index` (at `megahertz`): "f = 7,1000 MHz: Z1 misurata ROS 5,234,
// RL 3,41 dB; …", a trace without a value there "—".
std::string SwrReadout(const std::vector<SwrTrace>& traces, std::size_t index, double megahertz,
                       std::string_view decimalMark);

// The same as a small table: the heading "f = 7,1000 MHz", a column for each trace, the rows
// "ROS" and "perdita di ritorno"; a trace without a value there "—" in both.
ReadoutTable SwrReadoutTable(const std::vector<SwrTrace>& traces, std::size_t index,
                             double megahertz, std::string_view decimalMark);

// A standing wave ratio as the views write it, three decimals ("1,016"), or "infinito".
std::string SwrValueText(double squaredReflection, std::string_view decimalMark);
// A return loss in dB, two decimals ("36,03 dB"); beyond 100 dB, "oltre 100 dB".
std::string ReturnLossText(double squaredReflection, std::string_view decimalMark);

}  // namespace morvane
