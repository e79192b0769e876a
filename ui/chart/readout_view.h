// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "chart/readout_table.h"

namespace morvane {

// A readout under a chart, drawn as the session's small table, one item a line, in an area of
// kReadoutLines lines whatever it holds: the chart above never resizes as the pointer moves.
// Its text is the readout as one sentence, which a screen reader reads each time it changes.
class ReadoutView : public QLabel {
    Q_OBJECT

  public:
    ReadoutView(const QString& name, const QString& sentence, std::size_t lines,
                QWidget* parent = nullptr);

    // The sentence a screen reader hears, and the table drawn.
    void Show(const QString& sentence, const ReadoutTable& table);
    const ReadoutTable& Table() const { return table_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ReadoutTable table_;
    std::size_t lines_;
};

}  // namespace morvane
