// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/main_window.h"

using namespace morvane;
using testing_support::MessageBoxWatcher;

using testing_support::WithMark;

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { open_.Open(); }

    // What a screen reader says for each box, those hidden at the start among them.
    void everyBoxHasItsSpokenName_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("f") << "Text5"
                           << "frequenza f in MHz";
        QTest::newRow("R1") << "Text1"
                            << "R1 in ohm";
        QTest::newRow("L1") << "Text2"
                            << "L1 in microhenry";
        QTest::newRow("C1") << "Text6"
                            << "C1 in picofarad";
        QTest::newRow("R2") << "Text3"
                            << "R2 in ohm";
        QTest::newRow("L2") << "Text4"
                            << "L2 in microhenry";
        QTest::newRow("C2") << "Text7"
                            << "C2 in picofarad";
        QTest::newRow("X1") << "Text8"
                            << "X1 in ohm";
        QTest::newRow("X2") << "Text9"
                            << "X2 in ohm";
    }

    void everyBoxHasItsSpokenName() {
        QFETCH(QString, box);
        QFETCH(QString, spoken);
        QAccessibleInterface* boxAsSpoken =
            QAccessible::queryAccessibleInterface(Control(qPrintable(box)));
        QVERIFY(boxAsSpoken != nullptr);
        QCOMPARE(boxAsSpoken->text(QAccessible::Name), spoken);
    }
    void cleanup() { open_.Close(); }

    void componentRoadIsCalculatedFromTypedKeys() {
        Type("Text5", "1");
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text3", "20");
        Type("Text4", "2");
        Click("Command1");

        QCOMPARE(Box("Text8")->text(), WithMark("628.32E-02"));
        QCOMPARE(Box("Text9")->text(), WithMark("125.66E-01"));
        const QStringList results = {"Label14", "Label17", "Label20", "Label21",
                                     "Label37", "Label34", "Label31", "Label30"};
        const QStringList expected = {"666.67E-02", "418.88E-02", "787.34E-02", "32.1",
                                      "300.00E-01", "188.50E-01", "354.30E-01", "32.1"};
        for (int i = 0; i < results.size(); ++i) {
            QCOMPARE(Label(results[i])->text(), WithMark(expected[i]));
        }
    }

    void enterInABoxCalculates() {
        Click("Option1");
        Type("Text1", "100");
        Type("Text3", "100");
        Type("Text8", "0");
        Type("Text9", "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Label("Label37")->text(), WithMark("200.00E+00"));
        Watcher()->ExpectOne();
        Box("Text1")->clear();
        Click("Text3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(Watcher()->Seen().size(), 1);
    }

    void firstEmptyBoxIsReportedInAMessageBox() {
        Type("Text5", "1");
        Watcher()->ExpectOne();
        Click("Command1");
        QCOMPARE(Watcher()->Seen().size(), 1);
        const auto& seen = Watcher()->Seen().front();
        QCOMPARE(seen.title, QString("Morvane"));
        QCOMPARE(seen.text, QString("Hai dimenticato di scrivere la parte resistiva di Z1 in ohm"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Box("Text5")->text(), QString("1"));
    }

    void focusOrder_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("order");
        const QStringList checks = {"Check1", "Check2", "Check3", "Check4"};
        const QStringList tail = {"Text8", "Text9", "Option2", "Command3"};
        QTest::newRow("at start") << QStringList{}
                                  << QStringList{"Command3", "Command2", "Command1", "Text4",
                                                 "Text3",    "Text2",    "Text1",    "Text5"} +
                                         checks + tail;
        QTest::newRow("capacitor for Z1")
            << QStringList{"Check1"}
            << QStringList{"Command3", "Command2", "Command1", "Text4",
                           "Text3",    "Text1",    "Text5",    "Text6"} +
                   checks + tail;
        QTest::newRow("capacitor for Z2")
            << QStringList{"Check3"}
            << QStringList{"Command3", "Command2", "Command1", "Text3",
                           "Text2",    "Text1",    "Text5",    "Text7"} +
                   checks + tail;
        QTest::newRow("both capacitors")
            << QStringList{"Check1", "Check3"}
            << QStringList{"Command3", "Command2", "Command1", "Text3",
                           "Text1",    "Text5",    "Text6",    "Text7"} +
                   checks + tail;
        QTest::newRow("direct mode")
            << QStringList{"Option1"}
            << QStringList{"Option1", "Command3", "Command2", "Command1", "Text3",
                           "Text1",   "Text8",    "Text9",    "Option1"};
    }

    void focusOrder() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, order);
        if (clicks.isEmpty()) {
            // The first control of the order has the focus when the window opens.
            QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
        }
        for (const QString& control : clicks) {
            Click(qPrintable(control));
        }
        // Tab on until the order's first control, as a keyboard user gets there.
        for (int i = 0; i < 40 && QApplication::focusWidget() != Control(order.front()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList visited;
        visited << QApplication::focusWidget()->objectName();
        while (visited.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void removingACheckSwitchesToCapacitor() {
        Click("Check1");
        QVERIFY(!Button("Check1")->isChecked());
        QVERIFY(Button("Check2")->isChecked());
        for (const char* name : {"Label5", "Text6", "Label40"}) {
            QVERIFY2(Control(name)->isVisible(), name);
        }
        for (const char* name : {"Label10", "Text2", "Label13"}) {
            QVERIFY2(!Control(name)->isVisible(), name);
        }
    }

    void checkingTheOtherBoxIsUndone() {
        Click("Check4");
        QVERIFY(Button("Check3")->isChecked());
        QVERIFY(!Button("Check4")->isChecked());
        QVERIFY(Control("Text4")->isVisible());
        QVERIFY(!Control("Text7")->isVisible());
    }

    void directModeHidesComponentsAndBackRestoresInductors() {
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text8", "5");
        Click("Check1");
        Click("Check3");
        Click("Option1");
        for (const char* name : {"Text5", "Text2", "Text6", "Text4", "Text7", "Check1", "Check4",
                                 "Label2", "Label3", "Label46", "Image1", "Image2"}) {
            QVERIFY2(!Control(name)->isVisible(), name);
        }
        for (const char* name : {"Text1", "Text3", "Text8", "Text9"}) {
            QVERIFY2(Control(name)->isVisible(), name);
        }
        QCOMPARE(Box("Text1")->text(), QString("10"));
        QCOMPARE(Box("Text8")->text(), QString("5"));

        Click("Option2");
        QVERIFY(Button("Check1")->isChecked());
        QVERIFY(Button("Check3")->isChecked());
        QVERIFY(Control("Text2")->isVisible());
        QVERIFY(!Control("Text6")->isVisible());
        QCOMPARE(Box("Text2")->text(), QString("1"));
    }

    void clickingTheSelectedOptionKeepsTheElementChoice() {
        Click("Check1");
        Click("Option2");
        QVERIFY(Button("Check2")->isChecked());
        QVERIFY(Control("Text6")->isVisible());
    }

    void resetEmptiesBoxesAndResults() {
        Click("Option1");
        Type("Text1", "100");
        Type("Text3", "100");
        Type("Text8", "0");
        Type("Text9", "0");
        Click("Command1");
        QCOMPARE(Label("Label14")->text(), WithMark("500.00E-01"));
        Click("Command2");
        for (const char* name : {"Text1", "Text3", "Text8", "Text9"}) {
            QVERIFY2(Box(name)->text().isEmpty(), name);
        }
        for (const char* name : {"Label14", "Label21", "Label37", "Label30"}) {
            QVERIFY2(Label(name)->text().isEmpty(), name);
        }
        QVERIFY(Button("Option1")->isChecked());
    }

    void exitClosesTheWindow() {
        Click("Command3");
        QVERIFY(!Window()->isVisible());
    }

  private:
    QWidget* Control(const char* name) const { return Window()->Control(name); }
    QWidget* Control(const QString& name) const { return Window()->Control(name.toStdString()); }
    QLineEdit* Box(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }
    QLabel* Label(const QString& name) const { return qobject_cast<QLabel*>(Control(name)); }
    QAbstractButton* Button(const char* name) const {
        return qobject_cast<QAbstractButton*>(Control(name));
    }

    // Clicks into the box, then types where the keyboard focus is.
    void Type(const char* box, const QString& text) {
        Click(box);
        QCOMPARE(QApplication::focusWidget(), Control(box));
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void Click(const char* control) { QTest::mouseClick(Control(control), Qt::LeftButton); }

    MainWindow* Window() const { return &open_.Window(); }
    MessageBoxWatcher* Watcher() const { return &open_.Watcher(); }

    testing_support::OpenWindow open_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
