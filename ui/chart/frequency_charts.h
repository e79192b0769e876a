// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "chart/frequency_view.h"

namespace morvane {

class ChartSession;

class FrequencyCharts;

// One plot of "Modulo e fase", painted from the session's description. The pointer and the
// keys (Left and Right, Page Up and Page Down, Home and End) are passed on to the session,
// which chooses the point.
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

// Which two plots a pair shows, the upper one first: those of "Modulo e fase", or of "ROS".
enum class PlotPair { ModulusAndPhase, SwrAndReturnLoss };

// The moduli above the phases (or the SWR above the return loss), their frequency axes in line:
// both plots keep the same room for labels at their left and for legends at their right.
class FrequencyCharts : public QWidget {
    Q_OBJECT

  public:
    FrequencyCharts(ChartSession* session, QWidget* parent = nullptr,
                    PlotPair pair = PlotPair::ModulusAndPhase);

    // The upper or the lower plot as the session describes it, or none.
    const Plot* PlotOf(bool upper) const;

    // Paints the session's view and point again; the room for labels is measured anew for a
    // new sweep.
    void Refresh();

    PlotView* ModulusView() const { return modulusView_; }
    PlotView* PhaseView() const { return phaseView_; }
    const FrequencyView* View() const;
    ChartSession* Session() const { return session_; }

    // The point chosen by the pointer or the keys, drawn on both plots.
    std::optional<std::size_t> Cursor() const;
    // A point chosen from outside the plots, as the pointer chooses one.
    void SetCursor(std::size_t index);

    double LeftRoom() const { return leftRoom_; }
    double RightRoom() const { return rightRoom_; }

  signals:
    // The session took an event from the plots.
    void SessionChanged();

  private:
    void MeasureRoom();

    ChartSession* session_;
    PlotPair pair_;
    // The counts of the sweep and of the Smith chart that the room was measured at.
    std::optional<std::tuple<unsigned, unsigned, unsigned>> measuredAt_;
    double leftRoom_ = 60;
    double rightRoom_ = 120;
    PlotView* modulusView_;
    PlotView* phaseView_;
};

}  // namespace morvane
