// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/fonts.h"

#include <QApplication>

namespace morvane {

namespace {

QFont BoldFont(int pixelSize, const QStringList& families = PackagedFamilies()) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace

QStringList PackagedFamilies() {
    // Liberation Sans has Arial's metrics and is the closest to MS Sans Serif; it lacks a few
    // signs ("∠"), which DejaVu Sans has. Naming DejaVu Sans keeps fontconfig from taking them
    // from whatever else the machine has, in another size that reflows the text. The designer's
    // MS Sans Serif, Symbol and Arial are not named: where a machine has them, the window
    // would differ from one machine to another.
    return {"Liberation Sans", "DejaVu Sans"};
}

void UsePackagedFamiliesForQtWindows() {
    QFont font = QApplication::font();
    font.setFamilies(PackagedFamilies());
    QApplication::setFont(font);
}

QFont FontFor(FontRole role) {
    // 8.25 pt and 9 pt at 96 dpi, in the packaged families whatever the role. Made once: every
    // control of a role shares its font.
    static const QFont kSans = BoldFont(11);
    static const QFont kSymbol = BoldFont(12);
    switch (role) {
        case FontRole::Symbol:
            return kSymbol;
        case FontRole::Arial:
        case FontRole::Sans:
            break;
    }
    return kSans;
}

QFont FixedTextFontFor(FontRole role) {
    static const QFont kSans = BoldFont(11, {"Liberation Sans"});
    static const QFont kSymbol = BoldFont(12, {"Liberation Sans"});
    switch (role) {
        case FontRole::Symbol:
            return kSymbol;
        case FontRole::Arial:
        case FontRole::Sans:
            break;
    }
    return kSans;
}

}  // namespace morvane
