// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

namespace morvane {

// The two lines a wrapping caption is shown in: its own line break if it has one, otherwise
// a break at its longest run of spaces (the last of equal runs). The designer pushed the
// second line down with spaces ("Re[Z] R", or fifteen spaces before "Il punto"), which only
// works in the designer's own font; the break keeps those lines in any font.
QStringList CaptionLines(const QString& caption);

// A label whose caption is shown on the two lines above, while text() keeps the caption
// exactly as it stands. Where two natural lines do not fit, they are drawn closer together.
class TwoLineLabel : public QLabel {
    Q_OBJECT

  public:
    TwoLineLabel(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace morvane
