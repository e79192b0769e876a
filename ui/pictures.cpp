// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/shared/fonts.h"

namespace morvane {

namespace {

const QColor kInk(Qt::black);
const QColor kPaper(Qt::white);
const QColor kSeriesGround(255, 255, 128);

// The drawings name their parts in Latin letters and digits only, which Liberation Sans has.
QFont CaptionFont(int pixelSize) {
    QFont font = FixedTextFontFor(FontRole::Sans);
    font.setPixelSize(pixelSize);
    return font;
}

void Terminal(QPainter& p, QPointF at) {
    p.setBrush(kPaper);
    p.drawEllipse(at, 3, 3);
    p.setBrush(Qt::NoBrush);
}

// A resistor as a zig-zag between x0 and x1 on the line y; returns its right end.
double Resistor(QPainter& p, double x0, double y, double length) {
    QPolygonF zigzag;
    zigzag << QPointF(x0, y);
    const int peaks = 6;
    const double step = length / (peaks * 2);
    for (int i = 0; i < peaks * 2; ++i) {
        const double x = x0 + step * (i + 1) - step / 2;
        zigzag << QPointF(x, y + ((i % 2 == 0) ? -6 : 6));
    }
    zigzag << QPointF(x0 + length, y);
    p.drawPolyline(zigzag);
    return x0 + length;
}

// A coil as four half turns above the line.
double Coil(QPainter& p, double x0, double y, double length) {
    const int turns = 4;
    const double width = length / turns;
    QPainterPath path(QPointF(x0, y));
    for (int i = 0; i < turns; ++i) {
        path.arcTo(QRectF(x0 + i * width, y - width / 2 - 2, width, width + 4), 180, -180);
    }
    p.drawPath(path);
    return x0 + length;
}

// A capacitor as two plates across the line.
double Capacitor(QPainter& p, double x0, double y, double length) {
    const double middle = x0 + length / 2;
    const double gap = 3;
    p.drawLine(QPointF(x0, y), QPointF(middle - gap, y));
    p.drawLine(QPointF(middle + gap, y), QPointF(x0 + length, y));
    p.save();
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(middle - gap, y - 10), QPointF(middle - gap, y + 10));
    p.drawLine(QPointF(middle + gap, y - 10), QPointF(middle + gap, y + 10));
    p.restore();
    return x0 + length;
}

void Caption(QPainter& p, QPointF centre, const QString& text) {
    const QRectF box(centre.x() - 20, centre.y() - 8, 40, 16);
    p.drawText(box, Qt::AlignCenter, text);
}

// Resistor in series with a coil, and resistor in series with a capacitor, side by side.
void DrawComponents(QPainter& p, QSize size, char index) {
    p.fillRect(QRect(QPoint(0, 0), size), kPaper);
    p.setFont(CaptionFont(11));
    const double half = size.width() / 2.0;
    const double y = size.height() * 0.62;
    const QString r = QString("R%1").arg(index);
    for (int circuit = 0; circuit < 2; ++circuit) {
        const double x0 = circuit * half + 10;
        const double x1 = (circuit + 1) * half - 10;
        Terminal(p, {x0, y});
        p.drawLine(QPointF(x0 + 3, y), QPointF(x0 + 14, y));
        const double rEnd = Resistor(p, x0 + 14, y, 40);
        Caption(p, {x0 + 34, y - 20}, r);
        p.drawLine(QPointF(rEnd, y), QPointF(rEnd + 14, y));
        const bool coil = circuit == 0;
        const double elementEnd = coil ? Coil(p, rEnd + 14, y, 40) : Capacitor(p, rEnd + 14, y, 40);
        Caption(p, {rEnd + 34, y - 20}, QString(coil ? "L%1" : "C%1").arg(index));
        p.drawLine(QPointF(elementEnd, y), QPointF(x1 - 3, y));
        Terminal(p, {x1, y});
    }
}

void ImpedanceBox(QPainter& p, const QRectF& box, const QString& name) {
    p.setBrush(kPaper);
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.drawText(box, Qt::AlignCenter, name);
}

// An arrow from the left ending at tip, marked Z.
void ArrowZ(QPainter& p, QPointF tail, QPointF tip) {
    p.drawLine(tail, tip);
    QPolygonF head;
    head << tip << QPointF(tip.x() - 8, tip.y() - 4) << QPointF(tip.x() - 8, tip.y() + 4);
    p.setBrush(kInk);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(tail.x(), tail.y() - 20, tip.x() - tail.x(), 16), Qt::AlignCenter, "Z");
}

// Z1 and Z2 side by side between two rails.
void DrawParallel(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), kPaper);
    p.setFont(CaptionFont(11));
    const double top = 24;
    const double bottom = size.height() - 24;
    const double left = 70;
    const double right = size.width() - 14;
    p.drawLine(QPointF(left, top), QPointF(right, top));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    const double boxHeight = 44;
    const double boxTop = (top + bottom - boxHeight) / 2;
    for (int i = 0; i < 2; ++i) {
        const double x = left + 22 + i * 48;
        p.drawLine(QPointF(x, top), QPointF(x, boxTop));
        p.drawLine(QPointF(x, boxTop + boxHeight), QPointF(x, bottom));
        ImpedanceBox(p, QRectF(x - 13, boxTop, 26, boxHeight), QString("Z%1").arg(i + 1));
    }
    // Leads to the two terminals on the left.
    const double terminalX = 54;
    p.drawLine(QPointF(terminalX, top), QPointF(left, top));
    p.drawLine(QPointF(terminalX, bottom), QPointF(left, bottom));
    Terminal(p, {terminalX, top});
    Terminal(p, {terminalX, bottom});
    ArrowZ(p, {8, (top + bottom) / 2}, {terminalX - 6, (top + bottom) / 2});
}

// Z1 above Z2 in one vertical line, on a yellow ground.
void DrawSeries(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), kSeriesGround);
    p.setFont(CaptionFont(11));
    const double x = 72;
    const double top = 8;
    const double bottom = size.height() - 8;
    const double boxHeight = 28;
    const double gap = 10;
    const double firstTop = (top + bottom) / 2 - gap / 2 - boxHeight;
    const double secondTop = (top + bottom) / 2 + gap / 2;
    p.drawLine(QPointF(x, top + 3), QPointF(x, firstTop));
    p.drawLine(QPointF(x, firstTop + boxHeight), QPointF(x, secondTop));
    p.drawLine(QPointF(x, secondTop + boxHeight), QPointF(x, bottom - 3));
    ImpedanceBox(p, QRectF(x - 14, firstTop, 28, boxHeight), "Z1");
    ImpedanceBox(p, QRectF(x - 14, secondTop, 28, boxHeight), "Z2");
    Terminal(p, {x, top});
    Terminal(p, {x, bottom});
    ArrowZ(p, {6, (top + bottom) / 2}, {x - 18, (top + bottom) / 2});
}

}  // namespace

QSize NaturalSize(Drawing drawing) {
    switch (drawing) {
        case Drawing::ComponentsZ1:
            return {287, 65};
        case Drawing::ComponentsZ2:
            return {297, 69};
        case Drawing::Parallel:
            return {171, 143};
        case Drawing::Series:
            break;
    }
    return {105, 106};
}

void Draw(QPainter& painter, Drawing drawing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1.2));
    const QSize size = NaturalSize(drawing);
    switch (drawing) {
        case Drawing::ComponentsZ1:
            DrawComponents(painter, size, '1');
            break;
        case Drawing::ComponentsZ2:
            DrawComponents(painter, size, '2');
            break;
        case Drawing::Parallel:
            DrawParallel(painter, size);
            break;
        case Drawing::Series:
            DrawSeries(painter, size);
            break;
    }
    painter.restore();
}

Drawing DrawingOf(std::string_view controlName) {
    if (controlName == "Image1") {
        return Drawing::ComponentsZ1;
    }
    if (controlName == "Image2") {
        return Drawing::ComponentsZ2;
    }
    if (controlName == "Image4") {
        return Drawing::Parallel;
    }
    return Drawing::Series;
}

PictureFrame::PictureFrame(Drawing drawing, QWidget* parent) : QFrame(parent), drawing_(drawing) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    {
        // The drawing first, inside the border; the frame's own painting draws the border.
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.translate(inside.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), inside.size()));
        Draw(painter, drawing_);
    }
    QFrame::paintEvent(event);
}

}  // namespace morvane
