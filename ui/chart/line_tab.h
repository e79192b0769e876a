// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "session/chart_session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;

namespace morvane {

class LineTableModel;
class SmithChart;

// "Linea": the load of the views seen through a feed line. The cable (the table's, or "altro"
// with Zc, VF and a loss), the length, the direction and the load are passed on to the session
// when Applica is pressed (a list changed once a line is shown, at once); the session's chart
// of both ends and of the path along the line, its readout and its rows are shown.
class LineTab : public QWidget {
    Q_OBJECT

  public:
    LineTab(ChartSession* session, QWidget* parent = nullptr);

    // Shows the session's line again where it changed.
    void Refresh();
    // Shows the boxes as the session last applied them (a file's opening turns the load).
    void ShowApplied();

    SmithChart* Chart() const { return chart_; }

  signals:
    // The session took an event from the tab.
    void SessionChanged();

  private:
    QWidget* BuildControls();
    LineBoxes Boxes() const;
    void Apply();
    // Zc, VF and the loss are typed for "altro" alone.
    void EnableOwnFigures();

    ChartSession* session_;
    ChartRevisions shown_;
    bool shownOnce_ = false;

    QComboBox* load_ = nullptr;
    QComboBox* cable_ = nullptr;
    QLineEdit* zc_ = nullptr;
    QLineEdit* vf_ = nullptr;
    QLineEdit* loss_ = nullptr;
    QLineEdit* lossFrequency_ = nullptr;
    QLineEdit* length_ = nullptr;
    QComboBox* direction_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* note_ = nullptr;
    SmithChart* chart_ = nullptr;
    QLabel* readout_ = nullptr;
    LineTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
};

}  // namespace morvane
