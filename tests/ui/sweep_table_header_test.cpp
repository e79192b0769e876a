// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The sweep table's headers: its own for its ten columns, and outside them Qt's own answer
// (the section's number counted from 1), whoever asks, whatever section.
#include <QtTest>

#include "qt_warnings.h"
#include "ui/chart/sweep_table.h"

class SweepTableHeaderTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { morvane::testing_support::FailOnQtWarnings(); }

    void headerOfEachSection_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("header");
        QTest::newRow("the frequency's column") << 0 << int(Qt::Horizontal) << "f [MHz]";
        QTest::newRow("the message's column") << 9 << int(Qt::Horizontal) << "Messaggio";
        QTest::newRow("one column past the last") << 10 << int(Qt::Horizontal) << "11";
        QTest::newRow("one column before the first") << -1 << int(Qt::Horizontal) << "0";
        QTest::newRow("far before the first") << -1000 << int(Qt::Horizontal) << "-999";
        QTest::newRow("a row") << 0 << int(Qt::Vertical) << "1";
    }

    void headerOfEachSection() {
        QFETCH(int, section);
        QFETCH(int, orientation);
        QFETCH(QString, header);
        morvane::SweepTableModel model;
        QCOMPARE(
            model.headerData(section, Qt::Orientation(orientation), Qt::DisplayRole).toString(),
            header);
    }
};

QTEST_MAIN(SweepTableHeaderTest)
#include "sweep_table_header_test.moc"
