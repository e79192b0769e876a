// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/matching_picture_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/chart/chart_style.h"
#include "ui/chart/schematic_view.h"
#include "ui/chart/session_bridge.h"

namespace morvane {

namespace {

constexpr double kPadding = 8;
// The schematic's height, as SchematicView asks of its tab.
constexpr double kSchematicHeight = 150;

// Paints the lines from `top` down (or only measures them, without a painter), each wrapped
// within the width; gives the height they take.
double Lines(QPainter* painter, const std::vector<std::string>& lines, const QFont& font,
             double width, double top) {
    const QFontMetricsF metrics(font);
    double y = top;
    for (const std::string& line : lines) {
        const QString text = QtText(line);
        // Laid out from its top edge within the width less the padding on both sides, as tall
        // as its lines.
        const QRectF edge(QPointF(kPadding, y), QPointF(width - kPadding, y));
        const double height = metrics.boundingRect(edge, Qt::TextWordWrap, text).height();
        if (painter != nullptr) {
            painter->drawText(QRectF(edge.topLeft(), QSizeF(edge.width(), height)),
                              Qt::TextWordWrap, text);
        }
        y += height;
    }
    return y - top;
}

// Paints the picture, or only measures it; gives its height.
double Layout(QPainter* painter, const MatchingPicture& picture, const QFont& font, int width) {
    double y = kPadding;
    if (painter != nullptr) {
        painter->setFont(font);
        painter->setPen(kTextColour);
    }
    y += Lines(painter, picture.above, font, width, y);
    if (!picture.parts.empty()) {
        y += kPadding;
        if (painter != nullptr) {
            painter->save();
            painter->translate(0, y);
            PaintSchematic(*painter, QSizeF(width, kSchematicHeight), picture.parts);
            painter->restore();
        }
        y += kSchematicHeight + kPadding;
    }
    y += Lines(painter, picture.below, font, width, y);
    return y + kPadding;
}

}  // namespace

QSize MatchingPictureSize(const MatchingPicture& picture, const QFont& font, int width) {
    return {width, static_cast<int>(std::ceil(Layout(nullptr, picture, font, width)))};
}

void PaintMatchingPicture(QPainter& painter, const MatchingPicture& picture, const QFont& font,
                          int width) {
    Layout(&painter, picture, font, width);
}

}  // namespace morvane
