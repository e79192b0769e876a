// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "chart/trace.h"

namespace morvane {

// The same colour for a connection or an impedance in every view of the chart window.
inline QColor TraceColour(Trace trace) {
    switch (trace) {
        case Trace::Z1:
            return {0, 130, 60};
        case Trace::Z2:
            return {150, 40, 150};
        case Trace::Parallel:
            return {0, 90, 170};
        case Trace::LineEnd:
            return {0, 150, 160};
        case Trace::AlongLine:
            return {120, 120, 0};
        case Trace::Series:
            return {200, 80, 0};
        case Trace::Match:
            return {200, 0, 0};
        case Trace::MatchE24:
            break;
    }
    return {40, 40, 40};
}

inline const QColor kCalculatedFrequencyColour(90, 90, 90);
inline const QColor kGridColour(170, 170, 170);
inline const QColor kMinorGridColour(225, 225, 225);
inline const QColor kTextColour(60, 60, 60);
inline const QColor kAdmittanceGridColour(230, 190, 190);
inline const QColor kSwrCircleColour(120, 120, 200);
inline const QColor kMatchPathColour(200, 0, 0);

// The two families installed with the package, Liberation Sans for the text and DejaVu Sans for
// the signs it lacks ("∠"), then those every viewer of an exported SVG has.
inline const QStringList kChartFamilies = {"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica",
                                           "sans-serif"};

// The chart window's text: bold, 8.25 pt at 96 dpi, as the calculator's window.
inline QFont ChartFont() {
    QFont font;
    font.setFamilies(kChartFamilies);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

}  // namespace morvane
