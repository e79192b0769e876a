// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "session/chart_session.h"

namespace morvane {

// What the chart window's Qt widgets pass to the session and take from it: keys as steps of
// the chosen point, texts as Qt holds them.

// The keys that move the chosen point on a focused plot or on the Smith chart.
inline std::optional<PointStep> PointStepOfKey(int key) {
    switch (key) {
        case Qt::Key_Right:
            return PointStep::Next;
        case Qt::Key_Left:
            return PointStep::Previous;
        case Qt::Key_PageUp:
            return PointStep::PageUp;
        case Qt::Key_PageDown:
            return PointStep::PageDown;
        case Qt::Key_Home:
            return PointStep::First;
        case Qt::Key_End:
            return PointStep::Last;
        default:
            return std::nullopt;
    }
}

// A text of the session's tables as Qt holds it.
inline QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace morvane
