// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

// magnitude x 10^power rounded to the nearest whole number, as the exact binary value
// rounds: worked out in a pair of doubles (about 100 bits) and taken only where it lies
// clearly away from a halfway point, so that it cannot differ from the exact rounding. Nothing
// where that cannot be told this way: within 10^-6 of a halfway point (ties among them), a
// power beyond 10^22 either way (not exact as a double), or a whole number beyond 2^52.
// `magnitude` is finite and not negative.
std::optional<std::uint64_t> RoundedTimesPowerOfTen(double magnitude, int power);

}  // namespace morvane
