// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QWidget>
#include <vector>

#include "chart/smith_view.h"

namespace morvane {

// The legend under the Smith chart, from its description: a sample of each path in its colour
// (a measured one dashed), the chosen network's path, and the square that marks where each
// path starts, at its lowest frequency. Its height stays that of two lines.
class SmithLegend : public QWidget {
    Q_OBJECT

  public:
    explicit SmithLegend(QWidget* parent = nullptr);

    void Show(const std::vector<SmithLegendEntry>& entries);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<SmithLegendEntry> entries_;
};

// The square at a path's lowest-frequency end, centred on `at`, as the chart and its legend
// draw it.
void DrawPathEnd(QPainter& painter, QPointF at, const QColor& colour);

}  // namespace morvane
