// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Stub" in the chart window's "Adattamento", from the keyboard: the check box and the boxes of
// the line reached by Tab, a solution chosen with the arrows, its schematic's texts as a screen
// reader and a saved picture have them, its path on the Smith chart, its copy. The lengths are
// morvane-calc's: --adatta parallelo --stub --zc 75 --vf 0.66 f=1 R1=10 L1=1 R2=20 L2=2.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/smith_chart.h"
#include "ui/main_window.h"

using namespace morvane;

namespace {

// A text written with the point, its numbers in the decimal mark this run expects.
QString WithMark(const QString& text) {
    QString marked = text;
    marked.replace(QRegularExpression("(\\d)\\.(?=\\d)"), "\\1" + testing_support::ExpectedMark());
    return marked;
}

// Types a file name into the next save dialog once it has the keyboard, and accepts it.
void SaveInNextDialog(const QString& path) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow()) {
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        poll->deleteLater();
    });
    poll->start(20);
}

// Every text of a saved SVG, its pieces joined and its spaces gone (a text in two fonts is
// written in pieces, whose spaces at their ends may go).
QString SvgTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader svg(&file);
    QString written;
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isStartElement() && svg.name() == QString("text")) {
            written += svg.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return written.remove(' ');
}

}  // namespace

class StubWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { open_.Open(); }
    void cleanup() { open_.Close(); }

    void aStubMatchFromTheKeyboard() {
        OpenAdattamento();
        ChartWindow* chart = Window()->Chart();
        // The L networks off, "Stub" on, then Tab to Zc and VF, and Enter.
        Press("networkL", Qt::Key_Space);
        Press("networkStub", Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ChartBox("stubImpedance")));
        QTest::keyClicks(QApplication::focusWidget(), "75");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(ChartBox("stubVelocityFactor")));
        QTest::keyClicks(QApplication::focusWidget(), "0.66");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        auto* list = chart->findChild<QListWidget*>("matchingSolutions");
        QStringList titles;
        for (int row = 0; row < list->count(); ++row) {
            titles << list->item(row)->text();
        }
        QCOMPARE(titles,
                 QStringList({WithMark("Soluzione 1: stub aperto (Zc 75 \u03A9, VF 0.66)"),
                              WithMark("Soluzione 2: stub aperto (Zc 75 \u03A9, VF 0.66)"),
                              WithMark("Soluzione 3: stub in corto (Zc 75 \u03A9, VF 0.66)"),
                              WithMark("Soluzione 4: stub in corto (Zc 75 \u03A9, VF 0.66)")}));
        list->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list)->child(2);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(QAccessible::Name),
                 WithMark("Soluzione 3: stub in corto (Zc 75 \u03A9, VF 0.66). Stub in corto in "
                          "derivazione dalla parte della sorgente: 90.6539 m (0.4582 \u03BB), "
                          "reattanza \u221220.181 \u03A9. Linea in serie verso il carico: 5.4474 m "
                          "(0.0275 \u03BB). ROS fino a 2 da 968.95 kHz a 1.0186 MHz."));
        QCOMPARE(
            chart->findChild<QWidget*>("matchingSchematic")->accessibleDescription(),
            WithMark("Dalla sorgente Z0 al carico Zp: stub in corto in derivazione di "
                     "90.6539 m (0.4582 \u03BB), linea in serie di 5.4474 m (0.0275 \u03BB)."));
        QCOMPARE(ChartLabel("matchingLines")->text(),
                 WithMark("Stub in corto in derivazione dalla parte della sorgente: 90.6539 m "
                          "(0.4582 \u03BB), reattanza \u221220.181 \u03A9\nLinea in serie verso il "
                          "carico: 5.4474 m (0.0275 \u03BB)\nROS fino a 2 da 968.95 kHz a 1.0186 "
                          "MHz"));

        // On the Smith chart: along the line, then along the stub to the centre.
        const SmithView& smith = chart->findChild<SmithChart*>("smithChart")->View();
        QCOMPARE(smith.matchPath.arcs.size(), std::size_t(2));
        QCOMPARE(smith.matchPath.points.size(), std::size_t(3));
        QVERIFY(std::hypot(smith.matchPath.points.back().x, smith.matchPath.points.back().y) <
                1e-9);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 WithMark("Progetto a f = 1.0000 MHz\nDal calcolo: R1 = 10 ohm, L1 = 1 uH, R2 = 20 "
                          "ohm, L2 = 2 uH, f = 1 MHz.\n"
                          "Soluzione 3: stub in corto (Zc 75 \u03A9, VF 0.66)\n"
                          "Z0 = 50.000 \u03A9 + j0 \u03A9\n"
                          "Stub in corto in derivazione dalla parte della sorgente: 90.6539 m "
                          "(0.4582 \u03BB), reattanza \u221220.181 \u03A9\n"
                          "Linea in serie verso il carico: 5.4474 m (0.0275 \u03BB)\n"
                          "ROS fino a 2 da 968.95 kHz a 1.0186 MHz\n"
                          "Zp = 6.6667 \u03A9 + j4.1888 \u03A9\n"));

        // The saved picture of "Adattamento" carries the schematic's lengths.
        QTemporaryDir folder;
        const QString path = folder.filePath("stub.svg");
        SaveInNextDialog(path);
        ClickOn(chart->findChild<QAbstractButton*>("saveImage"));
        const QString written = SvgTexts(path);
        for (const char* length : {"90.6539 m (0.4582 \u03BB)", "5.4474 m (0.0275 \u03BB)"}) {
            QVERIFY2(written.contains(WithMark(length).remove(' ')), length);
        }
    }

    // A box of the line the rules refuse is said with its message when applied, and the list
    // is cleared; without "Stub" the same text is not read.
    void aBadLineBoxIsRefusedWithItsMessage_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Zc zero") << "stubImpedance"
                                 << "0"
                                 << "L'impedenza caratteristica Zc degli stub deve essere maggiore "
                                    "di zero.";
        QTest::newRow("VF above 1")
            << "stubVelocityFactor"
            << "1.5"
            << "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1.";
        QTest::newRow("VF with a comma") << "stubVelocityFactor"
                                         << "0,66"
                                         << "Errore di inserimento dati per il fattore di velocità "
                                            "degli stub.";
    }

    void aBadLineBoxIsRefusedWithItsMessage() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        OpenAdattamento();
        ChartWindow* chart = Window()->Chart();
        auto* list = chart->findChild<QListWidget*>("matchingSolutions");
        // Typed with "Stub" off: the L networks stay.
        TypeInChart(box, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(list->count(), 2);
        Press("networkStub", Qt::Key_Space);
        QCOMPARE(list->count(), 0);
        QVERIFY2(ChartLabel("matchingNote")->text().startsWith(message),
                 qPrintable(ChartLabel("matchingNote")->text()));
        ChartBox(box)->setFocus();
        Watcher().ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Watcher().Seen().size(), 1);
        QVERIFY2(Watcher().Seen().front().text.startsWith(message),
                 qPrintable(Watcher().Seen().front().text));
    }

    void theLineBoxesHaveSpokenNames_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Stub") << "networkStub"
                              << "Stub: linea in serie e stub in derivazione";
        QTest::newRow("Zc") << "stubImpedance"
                            << "Zc, impedenza caratteristica degli stub in ohm";
        QTest::newRow("VF") << "stubVelocityFactor"
                            << "VF, fattore di velocità degli stub";
    }

    void theLineBoxesHaveSpokenNames() {
        QFETCH(QString, widget);
        QFETCH(QString, spoken);
        OpenAdattamento();
        auto* found = Window()->Chart()->findChild<QWidget*>(widget);
        QVERIFY(found != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(found);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

  private:
    // The two coils' parallel at 1 MHz, calculated, and the chart window on "Adattamento".
    void OpenAdattamento() {
        for (const auto& [box, text] :
             {std::pair{"Text5", "1"}, std::pair{"Text1", "10"}, std::pair{"Text2", "1"},
              std::pair{"Text3", "20"}, std::pair{"Text4", "2"}}) {
            ClickOn(Window()->Control(box));
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Window()->Chart() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Window()->Chart()));
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(3);
        QApplication::processEvents();
    }

    // A key to a control of the chart window, focused first.
    void Press(const char* name, Qt::Key key) {
        auto* widget = Window()->Chart()->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    void TypeInChart(const QString& name, const QString& text) {
        QLineEdit* box = ChartBox(name);
        ClickOn(box);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        box->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    static void ClickOn(QWidget* widget) {
        QWidget* window = widget->window();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    MainWindow* Window() const { return &open_.Window(); }
    testing_support::MessageBoxWatcher& Watcher() const { return open_.Watcher(); }
    QLabel* ChartLabel(const char* name) const {
        return Window()->Chart()->findChild<QLabel*>(name);
    }
    QLineEdit* ChartBox(const QString& name) const {
        return Window()->Chart()->findChild<QLineEdit*>(name);
    }

    testing_support::OpenWindow open_;
};

QTEST_MAIN(StubWindowTest)
#include "stub_window_test.moc"
