// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user does with a result besides reading it: the engineering reading in its
// tooltip, and copying it, alone or with all the others, read back from the clipboard.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/main_window.h"

using namespace morvane;

using testing_support::WithMark;

class ResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        open_.Open();
        window_ = &open_.Window();
        QGuiApplication::clipboard()->setText("before");
    }
    void cleanup() { open_.Close(); }

    void emptyResultsHaveNoTooltip() {
        for (const char* name : {"Label14", "Label21", "Label37", "Label30"}) {
            QVERIFY2(Result(name)->toolTip().isEmpty(), name);
        }
    }

    void tooltipReadsTheResultInEngineeringNotation_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("reading");
        QTest::newRow("parallel real part") << "Label14"
                                            << "6.6667 \u03A9";
        QTest::newRow("parallel reactance") << "Label17"
                                            << "4.1888 \u03A9";
        QTest::newRow("parallel modulus") << "Label20"
                                          << "7.8734 \u03A9";
        QTest::newRow("parallel phase") << "Label21"
                                        << "32.1\u00B0";
        QTest::newRow("series real part") << "Label37"
                                          << "30.000 \u03A9";
        QTest::newRow("series reactance") << "Label34"
                                          << "18.850 \u03A9";
        QTest::newRow("series modulus") << "Label31"
                                        << "35.430 \u03A9";
        QTest::newRow("series phase") << "Label30"
                                      << "32.1\u00B0";
    }

    void tooltipReadsTheResultInEngineeringNotation() {
        QFETCH(QString, result);
        QFETCH(QString, reading);
        CalculateTwoCoils();
        QCOMPARE(Result(result)->toolTip(), WithMark(reading));
        QCOMPARE(Result(result)->accessibleDescription(), WithMark(reading));
    }

    void largeResultsReadWithAPrefix() {
        Type("Text5", "1");
        Type("Text1", "41334");
        Type("Text2", "0");
        Type("Text3", "0");
        Type("Text4", "1000");
        QTest::mouseClick(window_->Control("Command1"), Qt::LeftButton);
        QCOMPARE(Result("Label37")->text(), WithMark("413.34E+02"));
        QCOMPARE(Result("Label37")->toolTip(), WithMark("41.334 k\u03A9"));
    }

    void copyTakesTheWholeResult() {
        CalculateTwoCoils();
        ChooseFromContextMenu("Label20", "Copia");
        QCOMPARE(QGuiApplication::clipboard()->text(), WithMark("787.34E-02"));
    }

    void copyAllMakesATableOfEveryResult() {
        CalculateTwoCoils();
        ChooseFromContextMenu("Label34", "Copia tutti i risultati");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 WithMark("parte reale del parallelo in ohm\t666.67E-02\n"
                          "parte immaginaria del parallelo in ohm\t418.88E-02\n"
                          "modulo del parallelo in ohm\t787.34E-02\n"
                          "fase del parallelo in gradi\t32.1\n"
                          "parte reale della serie in ohm\t300.00E-01\n"
                          "parte immaginaria della serie in ohm\t188.50E-01\n"
                          "modulo della serie in ohm\t354.30E-01\n"
                          "fase della serie in gradi\t32.1\n"));
    }

    // The results take no place in the Tab order: a keyboard user copies them all at once,
    // from wherever the focus is.
    void copyAllShortcutCopiesTheTableFromAnywhere_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("a box") << "Text1";
        QTest::newRow("a button") << "Command1";
        QTest::newRow("a result") << "Label20";
    }

    void copyAllShortcutCopiesTheTableFromAnywhere() {
        QFETCH(QString, focused);
        CalculateTwoCoils();
        QTest::mouseClick(window_->Control(focused.toStdString()), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList rows = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(rows.size(), 9);  // eight rows and the line end of the last
        QCOMPARE(rows.front(), WithMark("parte reale del parallelo in ohm\t666.67E-02"));
        QCOMPARE(rows[7], WithMark("fase della serie in gradi\t32.1"));
    }

    void theMenuNamesTheCopyAllShortcut() {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            menu->close();
            for (QAction* action : menu->actions()) {
                if (action->text() == "Copia tutti i risultati") {
                    shown = action->shortcut().toString(QKeySequence::PortableText);
                }
            }
        });
        QTest::mouseClick(Result("Label14"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QCOMPARE(shown, QString("Ctrl+Shift+X"));
    }

    void theKeyboardOpensAResultsMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void theKeyboardOpensAResultsMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CalculateTwoCoils();
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            opened = menu != nullptr && menu->actions().front()->text() == "Copia";
            if (menu != nullptr) {
                // Enter chooses the first entry, "Copia", as from the keyboard.
                menu->setActiveAction(menu->actions().front());
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QTest::mouseClick(Result("Label34"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Result("Label34"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(opened);
        QCOMPARE(QGuiApplication::clipboard()->text(), WithMark("188.50E-01"));
    }

    // A letter, Enter or another key on a result opens nothing; the menu key or F10 with Ctrl
    // neither.
    void otherKeysOpenNoMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+menu key") << int(Qt::Key_Menu) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier);
        QTest::newRow("Help") << int(Qt::Key_Help) << int(Qt::NoModifier);
    }

    void otherKeysOpenNoMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CalculateTwoCoils();
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = true;
                menu->close();
            }
        });
        QTest::mouseClick(Result("Label34"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!opened);
    }

    // The menu as it is read: its entries in order, a line before the chart's, and which can
    // be chosen before anything is calculated.
    void theMenuListsItsEntries() {
        QStringList entries;
        QTimer::singleShot(0, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            menu->close();
            for (QAction* action : menu->actions()) {
                entries << (action->isSeparator()
                                ? "----"
                                : action->text() + (action->isEnabled() ? "" : " (spento)"));
            }
        });
        QTest::mouseClick(Result("Label14"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QCOMPARE(entries, QStringList({"Copia (spento)", "Copia tutti i risultati", "----",
                                       "Grafico in frequenza\u2026"}));
    }

    void controlCWithNothingSelectedCopiesTheResult() {
        CalculateTwoCoils();
        QLabel* result = Result("Label31");
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), result);
        QVERIFY(!result->hasSelectedText());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), WithMark("354.30E-01"));
    }

    void controlCCopiesASelectedPart() {
        CalculateTwoCoils();
        QLabel* result = Result("Label31");
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), result);
        result->setSelection(0, 3);  // what a drag over "354" selects
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("354"));
    }

    // A screen reader asks for the selected part by its number: a label has one at most.
    void aScreenReaderFindsTheOneSelectedPart() {
        CalculateTwoCoils();
        QLabel* result = Result("Label31");
        result->setSelection(4, 2);  // what a drag over "30" of "354.30E-01" selects
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(result)->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(4, 6));
        text->selection(1, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 0));
    }

  private:
    QLabel* Result(const QString& name) const {
        return qobject_cast<QLabel*>(window_->Control(name.toStdString()));
    }

    // Clicks into the box, then types where the keyboard focus is.
    void Type(const char* box, const char* text) {
        QTest::mouseClick(window_->Control(box), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window_->Control(box));
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void CalculateTwoCoils() {
        Type("Text5", "1");
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text3", "20");
        Type("Text4", "2");
        QTest::mouseClick(window_->Control("Command1"), Qt::LeftButton);
    }

    // Opens the result's context menu as a right click does and chooses one of its entries.
    void ChooseFromContextMenu(const char* result, const QString& entry) {
        QLabel* label = Result(result);
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QStringList entries;
            menu->close();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    continue;
                }
                entries << action->text();
                if (action->text() == entry) {
                    action->trigger();
                    chosen = true;
                }
            }
            QCOMPARE(entries,
                     (QStringList{"Copia", "Copia tutti i risultati", "Grafico in frequenza…"}));
        });
        // A right click as the window system delivers it.
        QTest::mouseClick(label->window()->windowHandle(), Qt::RightButton, {},
                          label->mapTo(label->window(), QPoint(5, 5)));
        QVERIFY(chosen);
    }

    testing_support::OpenWindow open_;
    MainWindow* window_ = nullptr;
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
