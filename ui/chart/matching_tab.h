// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "session/chart_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace morvane {

class ChartSession;
class SchematicView;
class StubBoxes;

// "Adattamento": the session's matching design for the last Calcola that succeeded, with the
// load, Z0, X0, the kinds of network and Q passed on when Applica is pressed, and the
// solution chosen in the list drawn as a schematic. While a measured file is open, the design
// is made at one point of it, which a line above the design names.
class MatchingTab : public QWidget {
    Q_OBJECT

  public:
    MatchingTab(ChartSession* session, QWidget* parent = nullptr);

    // Shows the session's design and its chosen solution again where they changed.
    void Refresh();
    // Shows the load the session designs for, as opening a measured file turns it.
    void ShowAppliedLoad();

  signals:
    // The session took an event from the tab.
    void SessionChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildControls();
    MatchingBoxes Boxes() const;
    void Apply();
    // A box, the load or a kind of network changed: the session designs anew or clears.
    void Edit();
    void ShowDesign();
    void ShowChosen();
    void CopySolution();

    ChartSession* session_;
    unsigned shownDesign_ = 0;
    unsigned shownSolution_ = 0;

    QComboBox* load_ = nullptr;
    QLineEdit* f_ = nullptr;
    QLineEdit* z0_ = nullptr;
    QLineEdit* x0_ = nullptr;
    QCheckBox* l_ = nullptr;
    QCheckBox* pi_ = nullptr;
    QCheckBox* t_ = nullptr;
    QLineEdit* q_ = nullptr;
    StubBoxes* stubs_ = nullptr;
    QLabel* measured_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* header_ = nullptr;
    QListWidget* list_ = nullptr;
    SchematicView* schematic_ = nullptr;
    QLabel* lines_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* copied_ = nullptr;
};

}  // namespace morvane
