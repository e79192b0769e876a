// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/frequency_charts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <algorithm>

#include "session/chart_controls.h"
#include "session/chart_session.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/session_bridge.h"

namespace morvane {

namespace {

constexpr double kTopRoom = 10;
constexpr double kGap = 6;
constexpr double kLegendSample = 22;
constexpr double kDotRadius = 3.5;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QPointF ToWidget(const QRectF& area, PlotPoint point) {
    return {area.left() + point.x * area.width(), area.bottom() - point.y * area.height()};
}

double X(const QRectF& area, double x) {
    return area.left() + x * area.width();
}

QPen MarkerPen(MarkerKind kind, Trace trace) {
    if (kind == MarkerKind::CalculatedFrequency) {
        return {kCalculatedFrequencyColour, 1, Qt::DashLine};
    }
    return {TraceColour(trace), 1.5, Qt::DotLine};
}

void DrawDot(QPainter& painter, QPointF at, const QColor& fill, const QColor& outline,
             double radius) {
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

void DrawTicks(QPainter& painter, const Plot& plot, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    for (const Tick& tick : plot.x.ticks) {
        const double x = X(area, tick.at);
        painter.setPen(QPen(tick.label.empty() ? kMinorGridColour : kGridColour, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        if (!tick.label.empty()) {
            const QString label = FromUtf8(tick.label);
            painter.setPen(kTextColour);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                     area.bottom() + kGap / 2 + metrics.ascent()),
                             label);
        }
    }
    for (const Tick& tick : plot.y.ticks) {
        const double y = area.bottom() - tick.at * area.height();
        painter.setPen(QPen(tick.label.empty() ? kMinorGridColour : kGridColour, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        if (!tick.label.empty()) {
            const QString label = FromUtf8(tick.label);
            painter.setPen(kTextColour);
            painter.drawText(QPointF(area.left() - kGap - metrics.horizontalAdvance(label),
                                     y + (metrics.ascent() - metrics.descent()) / 2),
                             label);
        }
    }
    painter.setPen(kTextColour);
    const QString xTitle = FromUtf8(plot.x.title);
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             area.bottom() + kGap + metrics.height() + metrics.ascent()),
                     xTitle);
    const QString yTitle = FromUtf8(plot.y.title);
    painter.save();
    painter.translate(metrics.ascent() + 2,
                      area.center().y() + metrics.horizontalAdvance(yTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), yTitle);
    painter.restore();
}

void DrawLegend(QPainter& painter, const Plot& plot, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    double y = area.top() + metrics.height() / 2;
    const double left = area.right() + 2 * kGap;
    for (const LegendEntry& entry : plot.legend) {
        QPen pen(TraceColour(entry.trace), 1.5);
        if (entry.kind == LegendEntry::Kind::CalculatedFrequency) {
            pen = MarkerPen(MarkerKind::CalculatedFrequency, entry.trace);
        } else if (entry.kind == LegendEntry::Kind::Resonance) {
            pen = MarkerPen(MarkerKind::Resonance, entry.trace);
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(left, y), QPointF(left + kLegendSample, y));
        if (entry.kind == LegendEntry::Kind::Resonance) {
            DrawDot(painter, {left + kLegendSample / 2, y}, TraceColour(entry.trace), Qt::black,
                    kDotRadius);
        }
        painter.setPen(kTextColour);
        painter.drawText(
            QPointF(left + kLegendSample + kGap, y + (metrics.ascent() - metrics.descent()) / 2),
            FromUtf8(entry.text));
        y += metrics.height() + 4;
    }
}

}  // namespace

PlotView::PlotView(FrequencyCharts* charts, bool modulus)
    : QWidget(charts), charts_(charts), modulus_(modulus) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumHeight(160);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

const Plot* PlotView::Shown() const {
    return charts_->PlotOf(modulus_);
}

QRectF PlotView::Area() const {
    const QFontMetricsF metrics(font());
    const double bottom = 2 * metrics.height() + 1.5 * kGap;
    return QRectF(charts_->LeftRoom(), kTopRoom,
                  width() - charts_->LeftRoom() - charts_->RightRoom(),
                  height() - kTopRoom - bottom);
}

void PlotView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Plot* plot = Shown();
    if (plot == nullptr) {
        return;
    }
    painter.setFont(font());
    const QRectF area = Area();
    DrawTicks(painter, *plot, area);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawRect(area);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(area);
    for (const Curve& curve : plot->curves) {
        painter.setPen(QPen(TraceColour(curve.trace), 1.5));
        for (const CurveRun& run : curve.runs) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(run.points.size()));
            for (const PlotPoint& point : run.points) {
                line << ToWidget(area, point);
            }
            painter.drawPolyline(line);
        }
    }
    for (const Marker& marker : plot->markers) {
        painter.setPen(MarkerPen(marker.kind, marker.trace));
        painter.drawLine(QPointF(X(area, marker.x), area.top()),
                         QPointF(X(area, marker.x), area.bottom()));
    }
    for (const Marker& marker : plot->markers) {
        if (marker.dot) {
            DrawDot(painter, ToWidget(area, *marker.dot), TraceColour(marker.trace), Qt::black,
                    kDotRadius);
        }
    }
    if (const std::optional<std::size_t> cursor = charts_->Cursor()) {
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        const double x = X(area, charts_->View()->pointX.at(*cursor));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (const Curve& curve : plot->curves) {
            if (const std::optional<PlotPoint> at = CurvePointAt(curve, *cursor)) {
                painter.setPen(QPen(TraceColour(curve.trace), 2));
                painter.setBrush(Qt::white);
                painter.drawEllipse(ToWidget(area, *at), 4.0, 4.0);
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLegend(painter, *plot, area);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area.toAlignedRect().adjusted(-3, -3, 3, 3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
    const QRectF area = Area();
    if (charts_->View() != nullptr && area.contains(event->position())) {
        charts_->Session()->PointAtPlot((event->position().x() - area.left()) / area.width());
        emit charts_->SessionChanged();
    }
    QWidget::mouseMoveEvent(event);
}

void PlotView::keyPressEvent(QKeyEvent* event) {
    const std::optional<PointStep> step = PointStepOfKey(event->key());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    charts_->Session()->StepPoint(*step);
    emit charts_->SessionChanged();
    event->accept();
}

FrequencyCharts::FrequencyCharts(ChartSession* session, QWidget* parent, PlotPair pair)
    : QWidget(parent),
      session_(session),
      pair_(pair),
      modulusView_(new PlotView(this, true)),
      phaseView_(new PlotView(this, false)) {
    const bool swr = pair == PlotPair::SwrAndReturnLoss;
    setObjectName(swr ? "swrCharts" : "frequencyCharts");
    for (PlotView* plot : {modulusView_, phaseView_}) {
        const ChartControl control =
            plot == modulusView_
                ? (swr ? ChartControlOf("swrChart") : ChartControlOf("modulusChart"))
                : (swr ? ChartControlOf("returnLossChart") : ChartControlOf("phaseChart"));
        plot->setObjectName(QtText(control.id));
        plot->setAccessibleName(QtText(control.spoken));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(modulusView_, 3);
    layout->addWidget(phaseView_, 2);
}

const FrequencyView* FrequencyCharts::View() const {
    return session_->Frequency();
}

const Plot* FrequencyCharts::PlotOf(bool upper) const {
    if (pair_ == PlotPair::SwrAndReturnLoss) {
        const SwrView* swr = View() != nullptr ? session_->Swr() : nullptr;
        if (swr == nullptr) {
            return nullptr;
        }
        return upper ? &swr->swr : &swr->returnLoss;
    }
    const FrequencyView* view = View();
    if (view == nullptr) {
        return nullptr;
    }
    return upper ? &view->modulus : &view->phase;
}

std::optional<std::size_t> FrequencyCharts::Cursor() const {
    return session_->ChosenPoint();
}

void FrequencyCharts::Refresh() {
    // "ROS"'s labels and legend change with a solution chosen, as the Smith chart does, and
    // with a line applied.
    const bool swr = pair_ == PlotPair::SwrAndReturnLoss;
    const std::tuple<unsigned, unsigned, unsigned> now{session_->Revisions().sweep,
                                                       swr ? session_->Revisions().smith : 0U,
                                                       swr ? session_->Revisions().line : 0U};
    if (PlotOf(true) != nullptr && measuredAt_ != now) {
        measuredAt_ = now;
        MeasureRoom();
    }
    modulusView_->update();
    phaseView_->update();
}

void FrequencyCharts::MeasureRoom() {
    const QFontMetricsF metrics(font());
    double labels = 0;
    double legend = 0;
    for (const Plot* plot : {PlotOf(true), PlotOf(false)}) {
        for (const Tick& tick : plot->y.ticks) {
            labels = std::max(labels, metrics.horizontalAdvance(FromUtf8(tick.label)));
        }
        for (const LegendEntry& entry : plot->legend) {
            legend = std::max(legend, metrics.horizontalAdvance(FromUtf8(entry.text)));
        }
    }
    leftRoom_ = std::ceil(metrics.height() + 2 * kGap + labels);
    rightRoom_ = std::ceil(3 * kGap + kLegendSample + legend + kGap);
}

void FrequencyCharts::SetCursor(std::size_t index) {
    session_->ChoosePoint(index);
    emit SessionChanged();
}

}  // namespace morvane
