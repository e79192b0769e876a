// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

#include "layout/layout_table.h"

namespace morvane {

// The window's fonts: "MS Sans Serif" 8.25 pt bold, "Symbol" 9 pt bold for the ohm labels and
// "Arial" 8.25 pt bold for the contact line, each drawn in the fonts the package installs.
// Sizes are in the same device-independent pixels as the layout (8.25 pt at 96 dpi is 11 px),
// so that every caption fits its control whatever the screen's dots per inch.
QFont FontFor(FontRole role);

// The same font in Liberation Sans alone, for text the program fixes whose every character
// Liberation Sans has: the layout's captions, the menus, the names in the circuit drawings.
// A font that names a second family makes Qt ask fontconfig for its whole fallback list as
// soon as the font is first used; with one family that question waits for a character the
// family lacks, which such text never holds. Text that can hold any sign (entry boxes,
// results, messages) keeps FontFor's two families.
QFont FixedTextFontFor(FontRole role);

// The families of the fonts the package depends on (fonts-liberation2, fonts-dejavu-core), in
// the order tried for each character: together they have every sign the program writes.
QStringList PackagedFamilies();

// Qt's own windows (menus, dialogs, tooltips) take the application's font: its families become
// the packaged ones, at the desktop's size, so that they too draw the same on every machine.
void UsePackagedFamiliesForQtWindows();

}  // namespace morvane
