// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "open_window.h"
#include "ui/chart/chart_window.h"
#include "ui/main_window.h"

using namespace morvane;

namespace {

QMenuBar* BarOf(MainWindow& window) {
    return window.findChild<QMenuBar*>("menuBar", Qt::FindDirectChildrenOnly);
}

// The command of the menu with the given title that has the given caption, or nullptr.
QAction* Command(MainWindow& window, const QString& menuTitle, const QString& caption) {
    for (QAction* menuAction : BarOf(window)->actions()) {
        if (menuAction->text() == menuTitle && menuAction->menu()) {
            for (QAction* action : menuAction->menu()->actions()) {
                if (action->text() == caption) {
                    return action;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { open_.Open(); }
    void cleanup() { open_.Close(); }

    void menusAreInTheirOrder() {
        QStringList titles;
        for (QAction* action : BarOf(open_.Window())->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, QStringList({"&File", "&Modifica", "&Visualizza", "&Aiuto"}));
    }

    void everyCommandHasItsMenuAndShortcut_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("measured load") << "&File"
                                       << "Carico misurato\u2026" << QKeySequence();
        QTest::newRow("exit") << "&File"
                              << "&Esci" << QKeySequence();
        QTest::newRow("copy") << "&Modifica"
                              << "Copia risultati"
                              << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X);
        QTest::newRow("chart") << "&Visualizza"
                               << "Grafico in frequenza\u2026"
                               << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("about") << "&Aiuto"
                               << "Informazioni su Morvane" << QKeySequence();
    }

    void everyCommandHasItsMenuAndShortcut() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QAction* action = Command(open_.Window(), menu, caption);
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), shortcut);
    }

    // The shortcuts are the menu's, with its menus closed, from whatever box has the focus.
    void shortcutsWorkFromAFocusedBox() {
        MainWindow& window = open_.Window();
        auto* f = static_cast<QLineEdit*>(window.Control("Text5"));
        f->setFocus();
        QTest::keyClicks(f, "1");
        QTest::keyClicks(window.Control("Text1"), "10");
        QTest::keyClicks(window.Control("Text2"), "1");
        QTest::keyClicks(window.Control("Text3"), "20");
        QTest::keyClicks(window.Control("Text4"), "2");
        window.Click("Command1");
        f->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains("666.67E-02"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(window.Chart() != nullptr);
        QTRY_VERIFY(window.Chart()->isVisible());
    }

    // A rule parts opening a file from ending the program.
    void fileMenuPartsItsTwoCommands() {
        QMenu* file = BarOf(open_.Window())->actions().front()->menu();
        QStringList items;
        for (QAction* action : file->actions()) {
            items << (action->isSeparator() ? QString("---") : action->text());
        }
        QCOMPARE(items, QStringList({"Carico misurato\u2026", "---", "&Esci"}));
    }

    void exitClosesTheWindow() {
        Command(open_.Window(), "&File", "&Esci")->trigger();
        QVERIFY(!open_.Window().isVisible());
    }

    void aboutNamesTheProgramAndItsVersion() {
        open_.Watcher().ExpectOne();
        Command(open_.Window(), "&Aiuto", "Informazioni su Morvane")->trigger();
        QTRY_COMPARE(open_.Watcher().Seen().size(), 1);
        const auto& seen = open_.Watcher().Seen().front();
        QCOMPARE(seen.title, QString("Informazioni su Morvane"));
        QVERIFY2(seen.text.startsWith("Morvane " MORVANE_EXPECTED_VERSION "\n"),
                 qPrintable(seen.text));
    }

    // The chart window opens with its own choice of a file, as its button "Carico misurato…".
    void measuredLoadOpensTheChartsFileChoice() {
        QString title;
        QTimer::singleShot(0, [&title] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget);
                    dialog && dialog->isVisible()) {
                    title = dialog->windowTitle();
                    dialog->reject();
                }
            }
        });
        Command(open_.Window(), "&File", "Carico misurato\u2026")->trigger();
        QCOMPARE(title, QString("Carico misurato"));
        QVERIFY(open_.Window().Chart() != nullptr);
        QVERIFY(open_.Window().Chart()->isVisible());
        QVERIFY(open_.Window().Chart()->Measured() == nullptr);
    }

  private:
    testing_support::OpenWindow open_;
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
