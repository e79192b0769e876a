// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>

#include "chart/matching_picture.h"

class QPainter;

namespace morvane {

// "Adattamento" in a saved picture, `width` pixels wide: the lines above, each wrapped within
// the width, the schematic at the size the tab gives it, the lines below; in `font`.
QSize MatchingPictureSize(const MatchingPicture& picture, const QFont& font, int width);
void PaintMatchingPicture(QPainter& painter, const MatchingPicture& picture, const QFont& font,
                          int width);

}  // namespace morvane
