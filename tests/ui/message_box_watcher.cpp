// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box_watcher.h"

#include <QApplication>

namespace morvane::testing_support {

MessageBoxWatcher::MessageBoxWatcher() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::Poll);
    timer_.start();
}

void MessageBoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    if (expected_ == 0) {
        unexpected_ << box->text();
        box->reject();
        return;
    }
    expected_ -= 1;
    seen_ << SeenMessageBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    box->accept();
}

}  // namespace morvane::testing_support
