// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/smith_chart.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "session/chart_session.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/session_bridge.h"
#include "ui/chart/smith_legend.h"

namespace morvane {

namespace {

constexpr double kMarkRadius = 4.0;
constexpr double kPointingDistance = 8.0;
constexpr double kCursorRadius = 4.5;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

SmithChart::SmithChart(ChartSession* session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 320);
}

SmithChart::SmithChart(ChartSession* session, Source source, QWidget* parent)
    : SmithChart(session, parent) {
    source_ = std::move(source);
}

void SmithChart::Refresh() {
    update();
}

std::optional<std::size_t> SmithChart::Cursor() const {
    return session_->ChosenPoint();
}

double SmithChart::Scale() const {
    return std::min(width(), height()) / 2.0;
}

const SmithView& SmithChart::View() const {
    const unsigned revision = source_ ? source_->revision() : session_->Revisions().smith;
    if (!view_ || describedRevision_ != revision) {
        const double fontSize = font().pixelSize() / Scale();
        view_ = source_ ? source_->describe(fontSize, kMarkRadius / Scale())
                        : session_->Smith(fontSize, kMarkRadius / Scale());
        describedRevision_ = revision;
    }
    return *view_;
}

QPointF SmithChart::ToWidget(Place place) const {
    return {width() / 2.0 + place.x * Scale(), height() / 2.0 - place.y * Scale()};
}

Place SmithChart::ToView(QPointF at) const {
    return {(at.x() - width() / 2.0) / Scale(), (height() / 2.0 - at.y()) / Scale()};
}

void SmithChart::resizeEvent(QResizeEvent* event) {
    view_.reset();
    QWidget::resizeEvent(event);
}

void SmithChart::paintEvent(QPaintEvent* /*event*/) {
    const SmithView& view = View();
    QPainter painter(this);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = Scale();

    const auto drawArc = [this, &painter, scale](const GridArc& arc) {
        const double r = arc.radius * scale;
        const QPointF centre = ToWidget(arc.centre);
        // Qt's angles are in sixteenths of a degree, counter-clockwise on the screen.
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                        static_cast<int>(std::lround(arc.startDegrees * 16)),
                        static_cast<int>(std::lround(arc.spanDegrees * 16)));
    };
    painter.setPen(QPen(kAdmittanceGridColour, 1));
    for (const GridArc& arc : view.admittanceArcs) {
        drawArc(arc);
    }
    painter.setPen(QPen(kGridColour, 1));
    for (const GridArc& arc : view.arcs) {
        drawArc(arc);
    }
    painter.drawLine(ToWidget(view.axisFrom), ToWidget(view.axisTo));

    const auto drawLabel = [this, &painter, scale](const TextLabel& label) {
        const QPointF centre = ToWidget(label.centre);
        const QRectF box(centre.x() - label.width * scale / 2,
                         centre.y() - label.height * scale / 2, label.width * scale,
                         label.height * scale);
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, FromUtf8(label.text));
    };
    painter.setPen(kTextColour);
    for (const TextLabel& label : view.gridLabels) {
        drawLabel(label);
    }
    drawLabel(view.reference);
    for (const SwrCircle& circle : view.swrCircles) {
        painter.setPen(QPen(kSwrCircleColour, 1, Qt::DashLine));
        drawArc(circle.circle);
        painter.setPen(kSwrCircleColour);
        drawLabel(circle.label);
    }

    // Paths are drawn only from a sweep; a measured impedance's path dashed apart from the
    // connections'.
    for (const SmithPath& path : view.paths) {
        painter.setPen(
            QPen(TraceColour(path.trace), 1.5, path.measured ? Qt::DashLine : Qt::SolidLine));
        for (const SmithRun& run : path.runs) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(run.points.size()));
            for (const Place& point : run.points) {
                line << ToWidget(point);
            }
            painter.drawPolyline(line);
        }
    }
    for (const SmithPathEnd& end : view.pathEnds) {
        DrawPathEnd(painter, ToWidget(end.at), TraceColour(end.trace));
    }
    if (const std::optional<std::size_t> cursor = Cursor()) {
        for (const SmithPath& path : view.paths) {
            if (const std::optional<Place> at = SmithPathPointAt(path, *cursor)) {
                painter.setPen(QPen(TraceColour(path.trace), 2));
                painter.setBrush(Qt::white);
                painter.drawEllipse(ToWidget(*at), kCursorRadius, kCursorRadius);
            }
        }
    }
    if (!view.matchPath.arcs.empty()) {
        painter.setPen(QPen(kMatchPathColour, 2.5));
        for (const GridArc& arc : view.matchPath.arcs) {
            drawArc(arc);
        }
        painter.setPen(QPen(kMatchPathColour, 1.5));
        painter.setBrush(Qt::white);
        for (const Place& point : view.matchPath.points) {
            painter.drawEllipse(ToWidget(point), 3.0, 3.0);
        }
        painter.setBrush(Qt::NoBrush);
    }
    for (const SmithMark& mark : view.marks) {
        const QColor colour = TraceColour(mark.trace);
        // On the rim for lack of room: hollow, as a point that is not where it is drawn.
        painter.setPen(QPen(mark.onEdge ? colour : QColor(Qt::black), mark.onEdge ? 2 : 1));
        painter.setBrush(mark.onEdge ? QColor(Qt::white) : colour);
        painter.drawEllipse(ToWidget(mark.at), kMarkRadius, kMarkRadius);
        painter.setPen(colour.darker(140));
        drawLabel(mark.label);
    }
    painter.setBrush(Qt::NoBrush);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SmithChart::mouseMoveEvent(QMouseEvent* event) {
    if (source_) {
        source_->point(View(), ToView(event->position()), kPointingDistance / Scale());
    } else {
        session_->PointAtSmith(View(), ToView(event->position()), kPointingDistance / Scale());
    }
    emit SessionChanged();
    QWidget::mouseMoveEvent(event);
}

void SmithChart::keyPressEvent(QKeyEvent* event) {
    const std::optional<PointStep> step = PointStepOfKey(event->key());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    session_->StepPoint(*step);
    emit SessionChanged();
    event->accept();
}

bool SmithChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const SmithHit hit = SmithHitAt(View(), ToView(help->pos()), kPointingDistance / Scale());
        if (hit.mark) {
            QToolTip::showText(help->globalPos(), FromUtf8(View().marks[*hit.mark].tooltip), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace morvane
