// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/message_box.h"

#include <QMessageBox>

#include "layout/layout_table.h"
#include "ui/shared/fonts.h"

namespace morvane {

void ShowMessageBox(QWidget* parent, const std::string& text) {
    QMessageBox box(
        QMessageBox::NoIcon,
        QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())),
        QString::fromStdString(text), QMessageBox::Ok, parent);
    // The desktop's size, in the packaged fonts: a dialog is a window of its own, which takes
    // the application's font rather than its parent's.
    QFont font = box.font();
    font.setFamilies(PackagedFamilies());
    box.setFont(font);
    box.exec();
}

}  // namespace morvane
