// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

#include "chart/frequency_view.h"

namespace morvane {

class FrequencyCharts;

// One plot of "Modulo e fase", painted from its description. The pointer and the keys choose
// a point of the sweep: Left and Right step along the points, Page Up and Page Down by a
// twentieth of them, Home and End go to the ends.
class PlotView : public QWidget {
    Q_OBJECT

  public:
    PlotView(FrequencyCharts* charts, bool modulus);

    QSize sizeHint() const override { return {640, 240}; }

    // The plot's area inside the widget, where x and y of the description run from 0 to 1.
    QRectF Area() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const Plot* Shown() const;

    FrequencyCharts* charts_;
    bool modulus_;
};

// The moduli above the phases, their frequency axes in line: both plots keep the same room
// for labels at their left and for legends at their right.
class FrequencyCharts : public QWidget {
    Q_OBJECT

  public:
    explicit FrequencyCharts(QWidget* parent = nullptr);

    // `startPoint`: where the keys' first step starts when the view marks no calculated f
    // (a measured file's point nearest to it).
    void Show(FrequencyView view, std::optional<std::size_t> startPoint = std::nullopt);

    PlotView* ModulusView() const { return modulusView_; }
    PlotView* PhaseView() const { return phaseView_; }
    const std::optional<FrequencyView>& View() const { return view_; }

    // The point chosen by the pointer or the keys, drawn on both plots.
    std::optional<std::size_t> Cursor() const { return cursor_; }
    // Where the keys' first step starts: the calculated f's point, or the start point given.
    std::optional<std::size_t> StartPoint() const;
    void SetCursor(std::size_t index);
    // From the keyboard: `steps` points on (from the calculated f the first time), or to
    // the first or the last point.
    void MoveCursor(long long steps);
    void MoveCursorToEnd(bool last);

    double LeftRoom() const { return leftRoom_; }
    double RightRoom() const { return rightRoom_; }

  signals:
    void CursorMoved(std::size_t index);

  private:
    void MeasureRoom();

    std::optional<FrequencyView> view_;
    std::optional<std::size_t> cursor_;
    std::optional<std::size_t> startPoint_;
    double leftRoom_ = 60;
    double rightRoom_ = 120;
    PlotView* modulusView_;
    PlotView* phaseView_;
};

}  // namespace morvane
