// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/two_line_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace morvane {

QStringList CaptionLines(const QString& caption) {
    if (caption.contains('\n')) {
        return caption.split('\n');
    }
    qsizetype bestStart = -1;
    qsizetype bestLength = 0;
    for (qsizetype i = 0; i < caption.size();) {
        if (caption[i] != ' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] == ' ') {
            ++end;
        }
        // Trailing spaces end the caption, they do not break it.
        if (end < caption.size() && end - i >= bestLength) {
            bestStart = i;
            bestLength = end - i;
        }
        i = end;
    }
    if (bestStart <= 0) {
        return {caption};
    }
    return {caption.left(bestStart), caption.mid(bestStart + bestLength)};
}

TwoLineLabel::TwoLineLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void TwoLineLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QRectF area = contentsRect();
    const QStringList lines = CaptionLines(text());
    const double pitch = std::min(QFontMetricsF(font()).lineSpacing(),
                                  area.height() / static_cast<double>(lines.size()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    double top = area.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), top, area.width(), pitch),
                         horizontal | Qt::AlignVCenter | Qt::TextDontClip, line);
        top += pitch;
    }
}

}  // namespace morvane
