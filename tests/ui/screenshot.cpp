// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the README's picture: the window with the two-coil example typed in and calculated,
// key by key and click by click, saved as a PNG at the path given.
#include <QApplication>
#include <QTest>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: %s picture.png", argv[0]);
        return 2;
    }
    morvane::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    const std::pair<const char*, const char*> typed[] = {
        {"Text5", "1"}, {"Text1", "10"}, {"Text2", "1"}, {"Text3", "20"}, {"Text4", "2"}};
    for (const auto& [box, text] : typed) {
        QTest::keyClicks(window.Control(box), text);
    }
    QTest::mouseClick(window.Control("Command1"), Qt::LeftButton);
    QTest::qWait(100);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
