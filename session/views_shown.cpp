// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The views shown or not: a Calcola made while none shows is swept and designed for once they
// show, as if it had been then.
#include "session/chart_session.h"

namespace morvane {

void ChartSession::ShowViews(bool shown) {
    viewsShown_ = shown;
    if (shown && sweepWaiting_) {
        sweepWaiting_ = false;
        Resweep();
        Redesign(false);
    }
}

}  // namespace morvane
