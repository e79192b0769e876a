// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/form_state.h"
#include "chart/chart_forms.h"
#include "session/chart_session.h"

namespace morvane::testing_support {

// A Calcola that succeeded, passed on to the session with the numbers behind its results, as
// the front ends pass on what the click returned.
inline void FollowCalcola(ChartSession& session, const FormState& calculated) {
    session.Follow(calculated, NumbersOf(calculated));
}

}  // namespace morvane::testing_support
