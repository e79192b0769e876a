// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/schematic_view.h"

#include <QPainter>
#include <QPainterPath>

#include "chart/schematic_shapes.h"

namespace morvane {

namespace {

const QColor kInk(Qt::black);
const QColor kPaper(Qt::white);
constexpr double kElementLength = kSchematicElementLength;

// A coil as chart/ shapes it, above a line from (x0, 0) to (x0 + length, 0).
void Coil(QPainter& p, double x0, double length) {
    QPainterPath path(QPointF(x0, 0));
    for (const CoilLoop& loop : CoilLoops(length)) {
        path.arcTo(
            QRectF(x0 + loop.from, -loop.radiusAcross, 2 * loop.radiusAlong, 2 * loop.radiusAcross),
            180, -180);
    }
    p.drawPath(path);
}

// A capacitor as chart/ shapes it, on a line from (x0, 0) to (x0 + length, 0).
void Capacitor(QPainter& p, double x0, double length) {
    const CapacitorPlates plates = CapacitorShape(length);
    const double first = x0 + plates.firstPlate;
    const double second = x0 + plates.secondPlate;
    const double half = plates.plateHalfHeight;
    p.drawLine(QPointF(x0, 0), QPointF(first, 0));
    p.drawLine(QPointF(second, 0), QPointF(x0 + length, 0));
    p.save();
    p.setPen(QPen(kInk, plates.plateStroke));
    p.drawLine(QPointF(first, -half), QPointF(first, half));
    p.drawLine(QPointF(second, -half), QPointF(second, half));
    p.restore();
}

// Where a shunt element meets a rail.
void Junction(QPainter& p, QPointF at) {
    p.setBrush(kInk);
    p.drawEllipse(at, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

// A length of line as chart/ shapes it, along a line from (0, 0) to (length, 0).
void LineSection(QPainter& p, double length, LineSectionEnd end) {
    for (const ShapeSegment& segment : LineSectionSegments(length, end)) {
        p.drawLine(QPointF(segment.fromX, segment.fromY), QPointF(segment.toX, segment.toY));
    }
}

bool IsSeries(SchematicPart::Kind kind) {
    return kind == SchematicPart::Kind::SeriesCoil ||
           kind == SchematicPart::Kind::SeriesCapacitor || kind == SchematicPart::Kind::SeriesLine;
}

// How long a series part stands on the top rail.
double SeriesLength(SchematicPart::Kind kind) {
    return kind == SchematicPart::Kind::SeriesLine ? kSchematicLineLength : kElementLength;
}

bool IsCoil(SchematicPart::Kind kind) {
    return kind == SchematicPart::Kind::SeriesCoil || kind == SchematicPart::Kind::ShuntCoil;
}

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(320, 120);
}

void SchematicView::Show(std::vector<SchematicPart> parts) {
    parts_ = std::move(parts);
    update();
}

void SchematicView::paintEvent(QPaintEvent* /*event*/) {
    // The painter writes in the widget's font, the chart window's.
    QPainter p(this);
    PaintSchematic(p, size(), parts_);
}

void PaintSchematic(QPainter& p, QSizeF size, const std::vector<SchematicPart>& parts) {
    p.fillRect(QRectF(QPointF(0, 0), size), kPaper);
    if (parts.size() < 2) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    const auto at = [size](Place place) {
        return QPointF(place.x * size.width(), (1.0 - place.y) * size.height());
    };
    const double top = at({0, kTopRail}).y();
    const double bottom = at({0, kBottomRail}).y();
    const double left = at(parts.front().at).x();
    const double right = at(parts.back().at).x();

    // The top rail, broken where a series element stands; the bottom rail whole.
    double from = left;
    for (const SchematicPart& part : parts) {
        if (IsSeries(part.kind)) {
            const double x = at(part.at).x();
            const double length = SeriesLength(part.kind);
            p.drawLine(QPointF(from, top), QPointF(x - length / 2, top));
            p.save();
            p.translate(x - length / 2, top);
            if (part.kind == SchematicPart::Kind::SeriesLine) {
                LineSection(p, length, LineSectionEnd::Through);
            } else {
                IsCoil(part.kind) ? Coil(p, 0, length) : Capacitor(p, 0, length);
            }
            p.restore();
            from = x + length / 2;
        }
    }
    p.drawLine(QPointF(from, top), QPointF(right, top));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));

    for (const SchematicPart& part : parts) {
        const QPointF centre = at(part.at);
        const QPointF label = at(part.label);
        const QString value = QString::fromStdString(part.value);
        switch (part.kind) {
            case SchematicPart::Kind::Source: {
                // A generator: a ring with a sine in it, on its own leg.
                const double r = 12;
                p.drawLine(QPointF(centre.x(), top), QPointF(centre.x(), centre.y() - r));
                p.drawLine(QPointF(centre.x(), centre.y() + r), QPointF(centre.x(), bottom));
                p.drawEllipse(centre, r, r);
                QPainterPath sine(QPointF(centre.x() - 7, centre.y()));
                sine.cubicTo(centre + QPointF(-3, -9), centre + QPointF(0, -9), centre);
                sine.cubicTo(centre + QPointF(0, 9), centre + QPointF(3, 9),
                             centre + QPointF(7, 0));
                p.drawPath(sine);
                p.drawText(QRectF(label.x() + 4, label.y() - 8, 60, 16),
                           Qt::AlignLeft | Qt::AlignVCenter, value);
                break;
            }
            case SchematicPart::Kind::Load: {
                const QRectF box(centre.x() - 14, centre.y() - 18, 28, 36);
                p.drawLine(QPointF(centre.x(), top), QPointF(centre.x(), box.top()));
                p.drawLine(QPointF(centre.x(), box.bottom()), QPointF(centre.x(), bottom));
                p.setBrush(kPaper);
                p.drawRect(box);
                p.setBrush(Qt::NoBrush);
                p.drawText(box, Qt::AlignCenter, value);
                break;
            }
            case SchematicPart::Kind::SeriesCoil:
            case SchematicPart::Kind::SeriesCapacitor:
            case SchematicPart::Kind::SeriesLine:
                p.drawText(QRectF(label.x() - 100, label.y() - 8, 200, 16), Qt::AlignCenter, value);
                break;
            case SchematicPart::Kind::OpenStub:
            case SchematicPart::Kind::ShortStub: {
                // Hanging from the top rail; a short one's far end joined to the bottom rail.
                const bool shorted = part.kind == SchematicPart::Kind::ShortStub;
                p.save();
                p.translate(centre.x(), top);
                p.rotate(90);
                LineSection(p, kElementLength,
                            shorted ? LineSectionEnd::Short : LineSectionEnd::Open);
                p.restore();
                if (shorted) {
                    p.drawLine(QPointF(centre.x(), top + kElementLength),
                               QPointF(centre.x(), bottom));
                    Junction(p, {centre.x(), bottom});
                }
                p.drawText(QRectF(label.x(), label.y() - 8, 200, 16),
                           Qt::AlignLeft | Qt::AlignVCenter, value);
                Junction(p, {centre.x(), top});
                break;
            }
            case SchematicPart::Kind::ShuntCoil:
            case SchematicPart::Kind::ShuntCapacitor: {
                // Drawn across the rails, turned a quarter, its leads to each rail.
                p.drawLine(QPointF(centre.x(), top),
                           QPointF(centre.x(), centre.y() - kElementLength / 2));
                p.drawLine(QPointF(centre.x(), centre.y() + kElementLength / 2),
                           QPointF(centre.x(), bottom));
                p.save();
                p.translate(centre.x(), centre.y() - kElementLength / 2);
                p.rotate(90);
                IsCoil(part.kind) ? Coil(p, 0, kElementLength) : Capacitor(p, 0, kElementLength);
                p.restore();
                p.drawText(QRectF(label.x(), label.y() - 8, 120, 16),
                           Qt::AlignLeft | Qt::AlignVCenter, value);
                Junction(p, {centre.x(), top});
                Junction(p, {centre.x(), bottom});
                break;
            }
        }
    }
    p.restore();
}

}  // namespace morvane
