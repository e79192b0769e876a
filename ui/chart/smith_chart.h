// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "chart/smith_view.h"

namespace morvane {

class ChartSession;

// The Smith chart, painted from the session's description, which is made anew for each size:
// its labels are placed apart for the size they are drawn at. The pointer and the keys (as on
// the plots) are passed on to the session: resting on an impedance it reads it out, on a path
// it chooses a point of the sweep.
class SmithChart : public QWidget {
    Q_OBJECT

  public:
    // Where a chart other than the session's own Smith chart comes from: its description for a
    // size, the count of changes it is made anew at, and where the pointer goes.
    struct Source {
        std::function<SmithView(double fontSize, double markRadius)> describe;
        std::function<unsigned()> revision;
        std::function<void(const SmithView& shown, Place place, double distance)> point;
    };

    SmithChart(ChartSession* session, QWidget* parent = nullptr);
    SmithChart(ChartSession* session, Source source, QWidget* parent = nullptr);

    // Paints the session's chart again, described anew where it changed.
    void Refresh();

    const SmithView& View() const;
    // Where a place of the description is drawn.
    QPointF ToWidget(Place place) const;

    std::optional<std::size_t> Cursor() const;

    QSize sizeHint() const override { return {480, 480}; }

  signals:
    // The session took an event from the chart.
    void SessionChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    double Scale() const;
    Place ToView(QPointF at) const;

    ChartSession* session_;
    std::optional<Source> source_;
    mutable std::optional<SmithView> view_;  // made when first asked for at this size
    mutable unsigned describedRevision_ = 0;
};

}  // namespace morvane
