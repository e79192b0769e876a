// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include "calc/match_load.h"

namespace morvane {

// The frequencies (MHz) either side of f up to which the SWR stays at most 2; nothing for an
// edge beyond f / kBandReach or kBandReach f, or beyond the file that a measured load follows.
struct SwrBand {
    std::optional<double> from;
    std::optional<double> to;
};
inline constexpr double kBandReach = 100.0;

// The band of SWR 2 around f of any network, given |Gamma|^2 at each frequency (MHz), found
// as BandOfSwrTwo finds it for the L networks: steps of a thousandth of a decade, each edge
// halved down to neighbouring doubles, none beyond f / 100 or 100 f, nor beyond the file that
// the load follows, where it follows one (reach): a measured load is known only within it.
SwrBand BandWhereSwrIsTwo(const std::function<double(double f)>& squaredReflectionAt, double f,
                          const std::optional<FrequencyRange>& reach = std::nullopt);

}  // namespace morvane
