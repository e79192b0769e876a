// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "session/chart_session.h"

class QCheckBox;
class QLineEdit;

namespace morvane {

// "Stub" beside the networks of "Adattamento", with the boxes of the stubs' line: Zc (empty,
// the source's resistance) and VF (empty, 1). What they hold goes into the tab's boxes.
class StubBoxes : public QWidget {
    Q_OBJECT

  public:
    explicit StubBoxes(QWidget* parent = nullptr);

    void Fill(MatchingBoxes& boxes) const;

  signals:
    // A box typed in or "Stub" toggled, not yet applied.
    void Edited();
    // Enter in a box.
    void ApplyAsked();

  private:
    QCheckBox* stub_ = nullptr;
    QLineEdit* impedance_ = nullptr;
    QLineEdit* velocityFactor_ = nullptr;
};

}  // namespace morvane
