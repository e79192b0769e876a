// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <vector>

#include "chart/matching_view.h"

class QPainter;

namespace morvane {

// A schematic's parts painted in a box of `size` at the painter's origin, in its font: what a
// SchematicView shows and a saved picture of "Adattamento" holds. Nothing for fewer than two.
void PaintSchematic(QPainter& p, QSizeF size, const std::vector<SchematicPart>& parts);

// A matching network's schematic, painted from its parts as the calculator's own pictures
// are drawn: black lines on white, terminals as small rings, coils as half turns, capacitors
// as two plates, the load as a box with its name.
class SchematicView : public QWidget {
    Q_OBJECT

  public:
    explicit SchematicView(QWidget* parent = nullptr);

    void Show(std::vector<SchematicPart> parts);
    const std::vector<SchematicPart>& Parts() const { return parts_; }

    QSize sizeHint() const override { return {420, 150}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<SchematicPart> parts_;
};

}  // namespace morvane
