// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "ui/main_window.h"

using namespace morvane;

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void controlsHaveItalianNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::pair<const char*, const char*> names[] = {
            {"Text5", "frequenza f in MHz"},
            {"Text1", "R1 in ohm"},
            {"Text2", "L1 in microhenry"},
            {"Text3", "R2 in ohm"},
            {"Text4", "L2 in microhenry"},
            {"Text8", "X1 in ohm"},
            {"Text9", "X2 in ohm"},
            {"Command1", "Calcola"},
            {"Command2", "Azzera"},
            {"Command3", "Esci"},
            {"Check1", "Z1: R1 in serie con L1"},
            {"Check4", "Z2: R2 in serie con C2"},
            {"Option1", "Inserisci le reattanze X1 e X2 direttamente in ohm"},
            {"Option2", "Inserisci i valori di L o di C"},
            {"Label14", "parte reale del parallelo in ohm"},
            {"Label21", "fase del parallelo in gradi"},
            {"Label37", "parte reale della serie in ohm"},
            {"Label30", "fase della serie in gradi"},
            {"Label1", "ohm"},
            {"Label13", "microhenry"},
            {"Image4", "Schema: Z1 e Z2 in parallelo"},
            {"Label42", "Impedenza del parallelo di due impedenze complesse Z1 e Z2"},
        };
        for (const auto& [control, name] : names) {
            QTest::newRow(control) << control << QString::fromUtf8(name);
        }
    }

    void controlsHaveItalianNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QAccessibleInterface* item =
            QAccessible::queryAccessibleInterface(window_->Control(control.toStdString()));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(QAccessible::Name), name);
    }

    // Walks the window's accessibility tree as a screen reader would: every visible control
    // has a name, and whatever a box or a result shows can be read.
    void treeNamesEveryVisibleControlAndShowsTheTexts() {
        TypeAndCalculate();
        int visited = 0;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* item) {
            for (int i = 0; i < item->childCount(); ++i) {
                QAccessibleInterface* child = item->child(i);
                QVERIFY(child != nullptr);
                auto* widget = qobject_cast<QWidget*>(child->object());
                if (widget == nullptr || !widget->isVisible() || widget->objectName().isEmpty()) {
                    continue;
                }
                ++visited;
                const QString name = child->text(QAccessible::Name);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
                if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                    QCOMPARE(child->text(QAccessible::Value), box->text());
                }
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    const bool result = label->textInteractionFlags() & Qt::TextSelectableByMouse;
                    const QString shown = result ? child->text(QAccessible::Value) : name;
                    if (widget->accessibleName().isEmpty() || result) {
                        QCOMPARE(shown, label->text());
                    }
                }
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window_.get()));
        QVERIFY(visited >= 60);
    }

    void resultValueFollowsTheCalculation() {
        QAccessibleInterface* result =
            QAccessible::queryAccessibleInterface(window_->Control("Label20"));
        QVERIFY(result->text(QAccessible::Value).isEmpty());
        TypeAndCalculate();
        QCOMPARE(result->text(QAccessible::Value),
                 qobject_cast<QLabel*>(window_->Control("Label20"))->text());
        QVERIFY(!result->text(QAccessible::Value).isEmpty());
    }

  private:
    void TypeAndCalculate() {
        const std::pair<const char*, const char*> typed[] = {
            {"Text5", "1"}, {"Text1", "10"}, {"Text2", "1"}, {"Text3", "20"}, {"Text4", "2"}};
        for (const auto& [box, text] : typed) {
            QTest::keyClicks(window_->Control(box), text);
        }
        window_->RunCalculate();
    }

    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
