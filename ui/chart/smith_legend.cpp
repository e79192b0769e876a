// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/smith_legend.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "session/chart_controls.h"
#include "ui/chart/chart_style.h"

namespace morvane {

namespace {

// Lays the entries out from left to right, each a sample followed by its text, and starts a new
// row where the next one would not fit. Show() keeps the entries and asks for a repaint, and
// paintEvent() works out the layout each time from the current width and font. DrawPathEnd() also
// serves the chart, so both show the same square.
constexpr int kSample = 22;  // the length of a path's sample
constexpr int kGap = 6;
constexpr double kEndHalfSide = 3.5;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// A square of 7 pixels a side, before the width of its outline. The painter's state is saved and
// restored, so callers keep their own pen and brush.
void DrawPathEnd(QPainter& painter, QPointF at, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(at.x() - kEndHalfSide, at.y() - kEndHalfSide, 2 * kEndHalfSide, 2 * kEndHalfSide));
    painter.restore();
}

SmithLegend::SmithLegend(QWidget* parent) : QWidget(parent) {
    constexpr ChartControl kLegend = ChartControlOf("smithLegend");
    setObjectName(QString::fromUtf8(kLegend.id.data(), static_cast<qsizetype>(kLegend.id.size())));
    setAccessibleName(
        QString::fromUtf8(kLegend.spoken.data(), static_cast<qsizetype>(kLegend.spoken.size())));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

// The 4 pixels are the margin of 2 above the first row and 2 below the second: a line spacing of
// 15 gives 34.
QSize SmithLegend::sizeHint() const {
    return {320, 2 * QFontMetrics(font()).lineSpacing() + 4};
}

void SmithLegend::Show(const std::vector<SmithLegendEntry>& entries) {
    QStringList texts;
    for (const SmithLegendEntry& entry : entries) {
        texts << FromUtf8(entry.text);
    }
    // The entries are only painted, so a screen reader learns their texts from this description.
    setAccessibleDescription(texts.join("; "));
    entries_ = entries;
    update();
}

void SmithLegend::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int line = metrics.lineSpacing();
    int x = 2;
    int y = 2;
    for (const SmithLegendEntry& entry : entries_) {
        const QString text = FromUtf8(entry.text);
        // Sample, gap, text and the space before the next entry: a text of 60 pixels takes 22 + 6
        // + 60 + 18 = 106.
        const int width = kSample + kGap + metrics.horizontalAdvance(text) + 3 * kGap;
        // An entry at the start of a row stays there even if it is too wide, as wrapping it would
        // only leave an empty row. With a width of 320 and entries of 106, the third starts at 214
        // and ends at exactly 320, so it still fits; the fourth wraps.
        if (x > 2 && x + width > this->width()) {
            x = 2;
            y += line;
        }
        const double middle = y + line / 2.0;
        switch (entry.kind) {
            case SmithLegendEntry::Kind::Path:
            case SmithLegendEntry::Kind::MeasuredPath:
                painter.setPen(QPen(TraceColour(entry.trace), 1.5,
                                    entry.kind == SmithLegendEntry::Kind::MeasuredPath
                                        ? Qt::DashLine
                                        : Qt::SolidLine));
                painter.drawLine(QPointF(x, middle), QPointF(x + kSample, middle));
                break;
            case SmithLegendEntry::Kind::MatchPath:
                painter.setPen(QPen(kMatchPathColour, 2.5));
                painter.drawLine(QPointF(x, middle), QPointF(x + kSample, middle));
                break;
            case SmithLegendEntry::Kind::LowestFrequency:
                DrawPathEnd(painter, QPointF(x + kSample / 2.0, middle), kTextColour);
                break;
        }
        // The samples leave the pen in their own colour, so it is set again for the text.
        painter.setPen(kTextColour);
        painter.drawText(QRect(x + kSample + kGap, y, width, line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += width;
    }
}

}  // namespace morvane
