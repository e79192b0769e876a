// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QSize>
#include <string_view>

class QPainter;

namespace morvane {

// The four drawings of the window, drawn as vector art so that they stay sharp at every
// device pixel ratio.
enum class Drawing { ComponentsZ1, ComponentsZ2, Parallel, Series };

// Natural size of a drawing in device-independent pixels.
QSize NaturalSize(Drawing drawing);

void Draw(QPainter& painter, Drawing drawing);

// The drawing for a picture control ("Image1" to "Image4").
Drawing DrawingOf(std::string_view controlName);

// A picture control: a sunken single border around a drawing shown at its natural size.
class PictureFrame : public QFrame {
  public:
    PictureFrame(Drawing drawing, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Drawing drawing_;
};

}  // namespace morvane
