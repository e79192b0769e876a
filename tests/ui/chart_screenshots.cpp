// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the pictures of the chart window: the LC trap (L1 = 1 µH, C2 = 100 pF) typed in and
// calculated, the chart window opened, and each tab saved as PREFIX-1.png, PREFIX-2.png,
// PREFIX-3.png, PREFIX-4.png, PREFIX-5.png; on "Adattamento" the first solution chosen from the
// keyboard, which "ROS" then draws.
// Given a Touchstone one-port file too, the views show it as Z1.
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "ui/chart/chart_window.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        qCritical("usage: %s PREFIX [MEASURED.s1p]", argv[0]);
        return 2;
    }
    morvane::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::mouseClick(window.Control("Check3"), Qt::LeftButton);
    const std::pair<const char*, const char*> typed[] = {
        {"Text5", "15"}, {"Text1", "2"}, {"Text2", "1"}, {"Text3", "1"}, {"Text7", "100"}};
    for (const auto& [box, text] : typed) {
        QTest::keyClicks(window.Control(box), text);
    }
    QTest::mouseClick(window.Control("Command1"), Qt::LeftButton);
    window.OpenChart();
    morvane::ChartWindow* chart = window.Chart();
    if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
        return 1;
    }
    if (argc == 3 &&
        !chart->OpenMeasured(QString::fromLocal8Bit(argv[2]), morvane::Impedance::Z1)) {
        return 1;
    }
    auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        if (QWidget* solutions = tabs->currentWidget()->findChild<QWidget*>("matchingSolutions")) {
            solutions->setFocus();
            QTest::keyClick(solutions, Qt::Key_Home);
        }
        QTest::qWait(200);
        const QString path = QString::fromLocal8Bit(argv[1]) + QString("-%1.png").arg(tab + 1);
        if (!chart->grab().save(path)) {
            return 1;
        }
    }
    return 0;
}
