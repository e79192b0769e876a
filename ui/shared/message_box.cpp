// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared/message_box.h"

#include <QMessageBox>

#include "layout/layout_table.h"

namespace morvane {

void ShowMessageBox(QWidget* parent, const std::string& text) {
    QMessageBox box(
        QMessageBox::NoIcon,
        QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())),
        QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace morvane
