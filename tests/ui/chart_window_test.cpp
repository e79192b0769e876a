// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <memory>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/frequency_charts.h"
#include "ui/chart/smith_chart.h"
#include "ui/main_window.h"

using namespace morvane;
using testing_support::MessageBoxWatcher;

namespace {

// A text written with the point, its numbers in the decimal mark this run expects: the point
// between two digits, and no other.
QString WithMark(const QString& text) {
    QString marked = text;
    marked.replace(QRegularExpression("(\\d)\\.(?=\\d)"), "\\1" + testing_support::ExpectedMark());
    return marked;
}

const QString kDirectModeSentence =
    "Con le reattanze inserite direttamente non c'è una frequenza da far variare: scegli "
    "«Inserisci i valori di L o di C» per vedere le curve.";

// What morvane-calc prints or writes for the same quantities.
QString RunCalc(const QStringList& arguments) {
    QProcess calc;
    calc.start(MORVANE_CALC_PATH, arguments);
    if (!calc.waitForFinished(30000)) {
        return "morvane-calc did not finish";
    }
    return QString::fromUtf8(calc.readAllStandardOutput());
}

// Runs `act` once the next popup menu or modal dialog is open, while the code that opened it
// waits in its own event loop.
void WhenOpen(std::function<bool()> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (act()) {
            poll->deleteLater();
        }
    });
    poll->start(20);
}

// Chooses a menu's entry the way a person does from the keyboard: moves to it and presses
// Enter.
void ChooseFromNextMenu(const QString& caption) {
    WhenOpen([caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return false;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return true;
            }
        }
        menu->close();  // the entry is missing: the test sees no chart window
        return true;
    });
}

// What a save dialog offered when it opened.
struct SeenDialog {
    QString title;
    QStringList filters;
    QString suggested;
    bool saves = false;
};

// Types a file name into the next save dialog, once it has the keyboard, and accepts it with
// Enter; before that, moves the type of file down `typeSteps` entries from the keyboard.
void SaveInNextDialog(const QString& path, int typeSteps = 0,
                      std::shared_ptr<SeenDialog> seen = std::make_shared<SeenDialog>()) {
    WhenOpen([path, typeSteps, seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow()) {
            return false;
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        *seen = {dialog->windowTitle(), dialog->nameFilters(), name->text(),
                 dialog->acceptMode() == QFileDialog::AcceptSave};
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int step = 0; step < typeSteps; ++step) {
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
        }
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, path);
        // The name's completion list, if any opened while typing, would take the Enter.
        if (QWidget* completions = QApplication::activePopupWidget()) {
            completions->close();
        }
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
}

// Counts the times a widget is painted.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { open_.Open(); }
    void cleanup() { open_.Close(); }

    void opensFromTheKeyAndBothMenus_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+G") << "key";
        QTest::newRow("the form's menu") << "form";
        QTest::newRow("a result's menu") << "result";
    }

    void opensFromTheKeyAndBothMenus() {
        QFETCH(QString, way);
        QVERIFY(Window()->Chart() == nullptr);
        if (way == "key") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        } else if (way == "form") {
            ChooseFromNextMenu("Grafico in frequenza…");
            RightClick(Window(), EmptySpotOfTheForm());
        } else {
            ChooseFromNextMenu("Grafico in frequenza…");
            RightClick(Control("Label14"), QPoint(5, 5));
        }
        QTRY_VERIFY(Window()->Chart() != nullptr && Window()->Chart()->isVisible());
        QCOMPARE(Window()->Chart()->windowTitle(), QString("Morvane: grafico"));
        const auto* tabs = Window()->Chart()->findChild<QTabWidget*>("chartTabs");
        QCOMPARE(tabs->tabText(0), QString("Modulo e fase"));
        QCOMPARE(tabs->tabText(1), QString("Carta di Smith"));
        QCOMPARE(tabs->tabText(2), QString("Tabella"));
    }

    // Ctrl+G with the chart window behind the form brings it to the front.
    void theKeyBringsAnOpenChartToTheFront() {
        OpenChartByKey();
        Click("Text5");
        QTRY_COMPARE(QApplication::activeWindow(), Window());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Window()->Chart()));
    }

    void esciClosesTheChartToo() {
        OpenChartByKey();
        Click("Command3");
        QTRY_VERIFY(!Window()->isVisible());
        QVERIFY(!Window()->Chart()->isVisible());
    }

    // The table's model keeps the rules every view relies on, through a change of sweep.
    void tableModelKeepsTheModelRules() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QAbstractItemModel* table =
            Window()->Chart()->findChild<QTableView*>("sweepTable")->model();
        QAbstractItemModelTester tester(table,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table->rowCount(), 1001);
        QCOMPARE(table->rowCount(table->index(0, 0)), 0);
        QCOMPARE(table->columnCount(table->index(0, 0)), 0);
        QVERIFY(!table->data(QModelIndex()).isValid());
        Retype("Text5", "2");
        Click("Command1");
        QCOMPARE(table->rowCount(), 1001);
        QCOMPARE(table->index(0, 0).data().toString(), QString("0.2"));
    }

    // Before any Calcola, and after one at 0 Hz (no range of its own), each tab says why it
    // shows no curve, and there are no data to save.
    void eachTabSaysWhyItShowsNothing() {
        OpenChartByKey();
        ChartWindow* chart = Window()->Chart();
        QCOMPARE(chart->size(), QSize(760, 640));
        QVERIFY(!chart->windowIcon().isNull());
        const QString noCalculation =
            "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.";
        QCOMPARE(ShownNotes(), QStringList({noCalculation, noCalculation}));
        QCOMPARE(chart->findChild<QWidget*>("smithChart")->accessibleDescription(), noCalculation);
        QVERIFY(!chart->findChild<QAbstractButton*>("saveData")->isEnabled());
        Type("Text5", "0");
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text3", "20");
        Type("Text4", "2");
        Click("Command1");
        const QString noRange = "Scrivi in Da e A l'intervallo di frequenze da disegnare.";
        QCOMPARE(ShownNotes(), QStringList({noRange, noRange}));
        QVERIFY(!chart->findChild<QAbstractButton*>("saveData")->isEnabled());
        QVERIFY(Window()->Chart()->Response() == nullptr);
        QCOMPARE(ChartLabel("matchingNote")->text(),
                 QString("La frequenza deve essere maggiore di zero per progettare la rete di "
                         "adattamento."));
    }

    void adattamentoSaysWhyItShowsNothing() {
        OpenChartByKey();
        QCOMPARE(ChartLabel("matchingNote")->text(),
                 QString("Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane."));
        QVERIFY(ChartLabel("matchingNote")
                    ->isVisibleTo(Window()->Chart()->findChild<QWidget*>("matchingTab")));
    }

    // 100 ohm to 1000 ohm at 100 MHz, all from the keyboard: the load chosen, Z0 applied by
    // Enter, a solution chosen with the arrows, its text read, its path on the Smith chart
    // from the load to the centre, copied by Ctrl+C and by its button.
    void aMatchingNetworkFromTheKeyboard() {
        Type("Text5", "100");
        Type("Text1", "1000");
        Type("Text2", "0");
        Type("Text3", "1");
        Type("Text4", "0");
        Click("Command1");
        OpenChartByKey();
        ChartWindow* chart = Window()->Chart();
        auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
        QCOMPARE(tabs->tabText(3), QString("Adattamento"));
        tabs->setCurrentIndex(1);
        TypeInChart("referenceImpedance", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        tabs->setCurrentIndex(3);
        auto* load = chart->findChild<QComboBox*>("matchedLoad");
        load->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(load->currentText(), QString("Z1"));
        // A combo box is read by its choice, and named by the label beside it.
        const auto labels =
            QAccessible::queryAccessibleInterface(load)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(qobject_cast<QLabel*>(labels.front().first->object())->text(), QString("&Carico"));
        TypeInChart("sourceResistance", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ChartLabel("matchingHeader")->text(),
                 WithMark("Carico a 100.00 MHz: Z1 = 1.0000 k\u03A9 + j0 \u03A9\nSorgente: Z0 = "
                          "100.00 \u03A9 + j0 \u03A9"));
        auto* list = chart->findChild<QListWidget*>("matchingSolutions");
        QCOMPARE(list->count(), 2);
        list->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list)->child(0);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(QAccessible::Name),
                 WithMark("Soluzione 1: rete a L, passa-basso: L in serie 477.46 nH, C in "
                          "derivazione 4.7746 pF. E12: 470.00 nH, 4.7000 pF; ROS 1.092. E24: "
                          "470.00 nH, 4.7000 pF; ROS 1.092. ROS fino a 2 da 86.692 MHz a 111.73 "
                          "MHz. Passa la continua (passa-basso)."));
        QCOMPARE(chart->findChild<QWidget*>("matchingSchematic")->accessibleDescription(),
                 WithMark("Dalla sorgente Z0 al carico Z1: L in serie 477.46 nH, C in "
                          "derivazione 4.7746 pF."));
        const SmithView& smith = chart->findChild<SmithChart*>("smithChart")->View();
        QCOMPARE(smith.matchPath.arcs.size(), std::size_t(2));
        QVERIFY(std::fabs(smith.matchPath.points.front().x - 9.0 / 11 * smith.radius) < 1e-9);
        QVERIFY(std::hypot(smith.matchPath.points.back().x, smith.matchPath.points.back().y) <
                1e-9);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 WithMark("Progetto a f = 100.00 MHz\nDal calcolo: R1 = 1000 ohm, L1 = 0 uH, R2 "
                          "= 1 ohm, L2 = 0 uH, f = 100 MHz.\n"
                          "Soluzione 1: rete a L, passa-basso\nZ0 = 100.00 \u03A9 + j0 "
                          "\u03A9\nL in serie 477.46 nH (300.00 \u03A9)\nC in derivazione "
                          "4.7746 pF (\u2212333.33 \u03A9)\nZ1 = 1.0000 k\u03A9 + j0 \u03A9\nE12: "
                          "470.00 nH, 4.7000 pF; ROS 1.092\nE24: 470.00 nH, 4.7000 pF; ROS "
                          "1.092\nROS fino a 2 da 86.692 MHz a 111.73 MHz\nPassa la continua "
                          "(passa-basso)\n"));
        const QString copiedNotice = "Soluzione copiata negli appunti.";
        QCOMPARE(ChartLabel("solutionCopied")->text(), copiedNotice);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        // Another solution chosen: nothing of it has been copied yet.
        QCOMPARE(ChartLabel("solutionCopied")->text(), QString());
        ClickOn(chart->findChild<QAbstractButton*>("copySolution"));
        QVERIFY2(
            QApplication::clipboard()->text().contains("\nSoluzione 2: rete a L, passa-alto\n"),
            qPrintable(QApplication::clipboard()->text()));
        QCOMPARE(ChartLabel("solutionCopied")->text(), copiedNotice);
        // The click left the focus in the list, where the arrows still choose.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        // A new Calcola designs again and leaves no solution chosen, nor a path.
        Click("Command1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(chart->findChild<SmithChart*>("smithChart")->View().matchPath.arcs.empty());
    }

    // The Smith chart's own check boxes, off at start, turned on and off from the keyboard.
    void theAdmittanceGridAndTheSwrCirclesByKeyboard() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        ChartWindow* chart = Window()->Chart();
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = chart->findChild<SmithChart*>("smithChart");
        QVERIFY(smith->View().admittanceArcs.empty());
        QVERIFY(smith->View().swrCircles.empty());
        chart->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), chart);
        for (const char* name : {"admittanceGrid", "swrCircles"}) {
            auto* box = chart->findChild<QAbstractButton*>(name);
            QVERIFY(!box->isChecked());
            box->setFocus();
            // The chart on the screen is drawn again with its new lines.
            PaintCounter painted(smith);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(box->isChecked());
            QTRY_VERIFY2(painted.count > 0, name);
        }
        QCOMPARE(smith->View().admittanceArcs.size(), smith->View().arcs.size() - 1);
        QStringList labels;
        for (const SwrCircle& circle : smith->View().swrCircles) {
            labels << QString::fromStdString(circle.label.text);
        }
        QCOMPARE(labels, WithMarks({"ROS 1.5", "ROS 2", "ROS 3"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(smith->View().swrCircles.empty());
    }

    // A box the rules refuse is said with the calculator's message, and the view stays.
    void aBadMatchingBoxIsRefusedWithItsMessage_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pi");
        QTest::addColumn<QString>("message");
        QTest::newRow("Z0 empty") << "sourceResistance"
                                  << "" << false
                                  << "Hai dimenticato di scrivere la resistenza della sorgente Z0 "
                                     "in ohm";
        QTest::newRow("Z0 zero") << "sourceResistance"
                                 << "0" << false
                                 << "La resistenza della sorgente Z0 deve essere maggiore di zero.";
        QTest::newRow("X0 letters") << "sourceReactance"
                                    << "abc" << false
                                    << "Errore di inserimento dati per la reattanza della "
                                       "sorgente X0.";
        QTest::newRow("Q empty for pi")
            << "loadedQ"
            << "" << true << "Hai dimenticato di scrivere il Q della rete";
    }

    void aBadMatchingBoxIsRefusedWithItsMessage() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, pi);
        QFETCH(QString, message);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        ChartWindow* chart = Window()->Chart();
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(3);
        const QString before = ChartLabel("matchingHeader")->text();
        QVERIFY(before.startsWith("Carico a 1.0000 MHz: Zp = "));
        if (pi) {
            auto* piBox = chart->findChild<QAbstractButton*>("networkPi");
            chart->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), chart);
            piBox->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY2(piBox->isChecked(), qPrintable(QApplication::focusWidget()->objectName()));
        }
        TypeInChart(box.toLatin1().constData(), typed);
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Watcher()->Seen().size(), 1);
        QVERIFY2(Watcher()->Seen().front().text.startsWith(message),
                 qPrintable(Watcher()->Seen().front().text));
        // The solutions were made for the values before: none stays, and the list's place
        // says why, until the box reads.
        QCOMPARE(chart->findChild<QListWidget*>("matchingSolutions")->count(), 0);
        QVERIFY2(ChartLabel("matchingNote")->text().startsWith(message),
                 qPrintable(ChartLabel("matchingNote")->text()));
        QVERIFY(ChartLabel("matchingNote")->isVisible());
        QVERIFY(!chart->findChild<QAbstractButton*>("copySolution")->isEnabled());
    }

    void boxesAndViewsHaveSpokenNames_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Da") << "rangeFrom"
                            << "Da, inizio dell'intervallo in MHz";
        QTest::newRow("A") << "rangeTo"
                           << "A, fine dell'intervallo in MHz";
        QTest::newRow("Z0") << "referenceImpedance"
                            << "Z0, impedenza di riferimento in ohm";
        QTest::newRow("resonances") << "resonances"
                                    << "Risonanze nell'intervallo";
        QTest::newRow("Smith chart") << "smithChart"
                                     << "Carta di Smith";
        QTest::newRow("table") << "sweepTable"
                               << "Tabella dei punti in frequenza";
        QTest::newRow("moduli") << "modulusChart"
                                << "Modulo del parallelo e della serie in frequenza";
        QTest::newRow("phases") << "phaseChart"
                                << "Fase del parallelo e della serie in frequenza";
        QTest::newRow("source Z0") << "sourceResistance"
                                   << "Z0, resistenza della sorgente in ohm";
        QTest::newRow("source X0") << "sourceReactance"
                                   << "X0, reattanza della sorgente in ohm";
        QTest::newRow("L networks") << "networkL"
                                    << "L: reti a L";
        QTest::newRow("pi networks") << "networkPi"
                                     << "\u03C0: reti a pi greco";
        QTest::newRow("T networks") << "networkT"
                                    << "T: reti a T";
        QTest::newRow("Q") << "loadedQ"
                           << "Q delle reti a pi greco e a T";
        QTest::newRow("solutions") << "matchingSolutions"
                                   << "Soluzioni";
        QTest::newRow("schematic") << "matchingSchematic"
                                   << "Schema della soluzione";
        QTest::newRow("copy") << "copySolution"
                              << "Copia soluzione";
        QTest::newRow("admittance grid") << "admittanceGrid"
                                         << "Griglia delle ammettenze";
        QTest::newRow("SWR circles") << "swrCircles"
                                     << "Cerchi di ROS";
    }

    void boxesAndViewsHaveSpokenNames() {
        QFETCH(QString, widget);
        QFETCH(QString, spoken);
        OpenChartByKey();
        QWidget* found = widget == "sweepTable"
                             ? Window()->Chart()->findChild<QTableView*>("sweepTable")
                             : Window()->Chart()->findChild<QWidget*>(widget);
        QVERIFY(found != nullptr);
        QAccessibleInterface* asSpoken = QAccessible::queryAccessibleInterface(found);
        QCOMPARE(asSpoken->text(QAccessible::Name), spoken);
    }

    // Z0 is applied by Enter in its box and by its button; a bad one is refused with its
    // message and changes nothing.
    void referenceImpedanceIsAppliedByEnterAndByItsButton() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        QWidget* smith = Window()->Chart()->findChild<QWidget*>("smithChart");
        TypeInChart("referenceImpedance", "75");
        // The chart on the screen is drawn again with the new Z0.
        PaintCounter painted(smith);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(smith->accessibleDescription().startsWith("Z0 = 75 \u03A9. Z1 = "));
        QTRY_VERIFY(painted.count > 0);
        // Its impedances reflect against the new Z0: Z1 / 75 ohm is Zp / 50 ohm of the road.
        auto* chart = static_cast<SmithChart*>(smith);
        MovePointer(smith, chart->ToWidget(chart->View().marks.at(0).at).toPoint());
        QTRY_COMPARE(ChartLabel("smithReadout")->text(),
                     WithMark("Z1 = 10.000 \u03A9 + j6.2832 \u03A9: |\u0393| = 0.7662, "
                              "\u2220\u0393 = 170.3\u00B0, ROS = 7.55, perdita di ritorno = "
                              "2.31 dB"));
        TypeInChart("referenceImpedance", "100");
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("applyReference"));
        QVERIFY(smith->accessibleDescription().startsWith("Z0 = 100 \u03A9. Z1 = "));
        TypeInChart("referenceImpedance", "0");
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Watcher()->Seen().size(), 1);
        QCOMPARE(Watcher()->Seen().front().text, QString("Z0 deve essere maggiore di zero."));
        QVERIFY(smith->accessibleDescription().startsWith("Z0 = 100 \u03A9. Z1 = "));
    }

    void seriesAndParallelLcResonateAtTheTextbookFrequency() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        QCOMPARE(ChartLabel("resonances")->text(),
                 QString("Risonanza serie: 15.915 MHz\nRisonanza parallelo: 15.915 MHz"));
        QCOMPARE(ChartBox("rangeFrom")->text(), QString("1.5"));
        QCOMPARE(ChartBox("rangeTo")->text(), QString("150"));
    }

    // Two resistances have no reactance at any frequency: each connection says so in a line
    // of its own, under the plot and to a screen reader.
    void twoResistancesAreResistiveThroughoutTheRange() {
        Type("Text5", "1");
        Type("Text1", "10");
        Type("Text2", "0");
        Type("Text3", "20");
        Type("Text4", "0");
        Click("Command1");
        OpenChartByKey();
        QCOMPARE(ChartLabel("resonances")->text(),
                 QString("Il parallelo è resistivo in tutto l'intervallo\n"
                         "La serie è resistiva in tutto l'intervallo"));
        const QString description =
            Window()->Chart()->findChild<QWidget*>("modulusChart")->accessibleDescription();
        QVERIFY2(description.contains(" punti a rapporto costante. Il parallelo è resistivo in "
                                      "tutto l'intervallo;La serie è resistiva in tutto "
                                      "l'intervallo. Modulo del parallelo da "),
                 qPrintable(description));
    }

    void directModeSaysThereIsNoFrequency() {
        Click("Option1");
        Type("Text1", "100");
        Type("Text3", "100");
        Type("Text8", "10");
        Type("Text9", "-10");
        Click("Command1");
        OpenChartByKey();
        QCOMPARE(ChartLabel("frequencyNote")->text(), kDirectModeSentence);
        QVERIFY(ChartLabel("frequencyNote")->isVisible());
        // The Smith chart marks the impedances, with no path for the keys to walk.
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        smith->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(smith));
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_Home, Qt::Key_End}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QVERIFY(!smith->Cursor().has_value());
        QCOMPARE(ChartLabel("smithReadout")->text(),
                 QString("Punta un'impedenza o un percorso, o usa le frecce sulla carta, per "
                         "leggerne i valori."));
    }

    void aCalculationStoppedByAMessageKeepsWhatTheChartShowed() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        const QString shown = ChartLabel("resonances")->text();
        Retype("Text7", "1000");
        Box("Text1")->clear();
        Watcher()->ExpectOne();
        Click("Command1");
        QCOMPARE(ChartLabel("resonances")->text(), shown);

        Type("Text1", "0");
        Click("Command1");
        QCOMPARE(ChartLabel("resonances")->text(),
                 QString("Risonanza serie: 5.0329 MHz\nRisonanza parallelo: 5.0329 MHz"));
    }

    void aBadRangeIsRefusedWithTheCalculatorsMessage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty start")
            << ""
            << "10"
            << "Hai dimenticato di scrivere l'inizio dell'intervallo in MHz";
        QTest::newRow("empty end") << "1"
                                   << ""
                                   << "Hai dimenticato di scrivere la fine dell'intervallo in MHz";
        QTest::newRow("start below end")
            << "20"
            << "10"
            << "L'inizio dell'intervallo deve essere minore della fine.";
        QTest::newRow("zero on a logarithmic scale")
            << "0"
            << "10"
            << "In scala logaritmica l'intervallo comincia sopra zero.";
    }

    void aBadRangeIsRefusedWithTheCalculatorsMessage() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        const QString shown = ChartLabel("resonances")->text();
        TypeInChart("rangeFrom", from);
        TypeInChart("rangeTo", to);
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Watcher()->Seen().size(), 1);
        QCOMPARE(Watcher()->Seen().front().text, message);
        QCOMPARE(ChartLabel("resonances")->text(), shown);
    }

    void aRangeOfTheUsersOwnStaysAcrossCalculations() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        TypeInChart("rangeFrom", "20");
        TypeInChart("rangeTo", "30");
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("applyRange"));
        QCOMPARE(ChartLabel("resonances")->text(), QString("Nessuna risonanza nell'intervallo"));
        Retype("Text5", "2");
        Click("Command1");
        QCOMPARE(ChartBox("rangeFrom")->text(), QString("20"));
        QCOMPARE(Window()->Chart()->Response()->points.size(), std::size_t{1001});
    }

    // For the two coils over 0.1 ... 10 MHz the smallest modulus is |Zp| = 6.6798 ohm at
    // 0.1 MHz, the largest |Zs| = 190.87 ohm at 10 MHz, and both phases stay within 3.6 ...
    // 81.0 degrees. Either scale of frequency labels the moduli at 1, 2 and 5 of each decade.
    void chartsFrameTheirCurves_data() {
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<double>("calculatedAt");
        QTest::newRow("logarithmic")
            << true << QStringList{"0.1", "0.2", "0.5", "1", "2", "5", "10"} << 0.5;
        QTest::newRow("linear") << false << QStringList{"2", "4", "6", "8", "10"} << 0.9 / 9.9;
    }

    void chartsFrameTheirCurves() {
        QFETCH(bool, logarithmic);
        QFETCH(QStringList, frequencies);
        QFETCH(double, calculatedAt);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        if (!logarithmic) {
            // The box takes effect as soon as it is clicked.
            ClickOn(Window()->Chart()->findChild<QAbstractButton*>("logarithmicScale"));
        }
        QVERIFY(Charts()->View() != nullptr);
        const FrequencyView& view = *Charts()->View();
        for (const Plot* plot : {&view.modulus, &view.phase}) {
            QCOMPARE(plot->x.logarithmic, logarithmic);
            QCOMPARE(QString::fromStdString(plot->x.title), QString("f [MHz]"));
            QCOMPARE(std::make_pair(plot->x.low, plot->x.high), std::make_pair(0.1, 10.0));
            QCOMPARE(LabelsOf(plot->x), WithMarks(frequencies));
            QCOMPARE(plot->markers.size(), std::size_t{1});
            QCOMPARE(plot->markers[0].x, calculatedAt);
        }
        const QString described = QString("Da 100.00 kHz a 10.000 MHz, 1001 punti a %1 costante. ")
                                      .arg(logarithmic ? "rapporto" : "passo");
        for (QWidget* plot : {static_cast<QWidget*>(Charts()->ModulusView()),
                              static_cast<QWidget*>(Charts()->PhaseView())}) {
            QVERIFY2(plot->accessibleDescription().startsWith(WithMark(described)),
                     qPrintable(plot->accessibleDescription()));
        }
        QVERIFY(view.modulus.y.logarithmic);
        QCOMPARE(QString::fromStdString(view.modulus.y.title), QString("|Z| [\u03A9]"));
        // Framed on the moduli Calcola computed (6.6798 and 190.87 ohm as shown).
        QCOMPARE(std::make_pair(view.modulus.y.low, view.modulus.y.high),
                 std::make_pair(6.67981317762756 / 1.25, 190.86795441808624 * 1.25));
        QCOMPARE(LabelsOf(view.modulus.y), QStringList({"10", "20", "50", "100", "200"}));
        // The phases at least from -90 to 90 degrees, with room beyond: no trace on the frame.
        QCOMPARE(QString::fromStdString(view.phase.y.title), QString("fase [\u00B0]"));
        QCOMPARE(std::make_pair(view.phase.y.low, view.phase.y.high),
                 std::make_pair(-100.8, 100.8));
        QCOMPARE(LabelsOf(view.phase.y),
                 QStringList({"\u221290", "\u221260", "\u221230", "0", "30", "60", "90"}));
        QCOMPARE(LegendOf(view.modulus),
                 QStringList({"|Zp| parallelo", "|Zs| serie", "f calcolata"}));
        QCOMPARE(LegendOf(view.phase),
                 QStringList({"\u03C6p parallelo", "\u03C6s serie", "f calcolata"}));
        QCOMPARE(view.modulus.curves[0].runs.at(0).points.size(), std::size_t{1001});
        QCOMPARE(view.modulus.curves[1].runs.at(0).points.size(), std::size_t{1001});
    }

    // Both plots keep the same room at their left and right: their frequency axes line up,
    // however different the labels of their values.
    void theFrequencyAxesLineUp() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        PlotView* modulus = Charts()->ModulusView();
        PlotView* phase = Charts()->PhaseView();
        QTRY_VERIFY(modulus->isVisible() && phase->isVisible());
        const auto edges = [this](PlotView* plot) {
            const QRect area = plot->Area().toAlignedRect();
            return std::make_pair(plot->mapTo(Window()->Chart(), area.topLeft()).x(),
                                  plot->mapTo(Window()->Chart(), area.topRight()).x());
        };
        QCOMPARE(edges(modulus), edges(phase));
        QVERIFY(modulus->Area().width() > 400);
    }

    // The calculated f is marked only inside the range; every resonance on both plots.
    void markersOfTheCalculatedFrequencyAndTheResonances() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        const QStringList legend = {"|Zp| parallelo", "|Zs| serie", "f calcolata",
                                    "risonanza parallelo", "risonanza serie"};
        QCOMPARE(LegendOf(Charts()->View()->modulus), legend);
        for (const Plot* plot : {&Charts()->View()->modulus, &Charts()->View()->phase}) {
            QCOMPARE(plot->markers.size(), std::size_t{3});
            QCOMPARE(plot->markers[0].kind, MarkerKind::CalculatedFrequency);
            QCOMPARE(plot->markers[1].kind, MarkerKind::Resonance);
            QCOMPARE(plot->markers[1].trace, Trace::Series);
            QCOMPARE(plot->markers[2].trace, Trace::Parallel);
            QVERIFY(plot->markers[1].dot.has_value() && plot->markers[2].dot.has_value());
        }
        // 20 to 30 MHz holds neither the calculated 15 MHz nor the resonance.
        TypeInChart("rangeFrom", "20");
        TypeInChart("rangeTo", "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(LegendOf(Charts()->View()->modulus),
                 QStringList({"|Zp| parallelo", "|Zs| serie"}));
        QVERIFY(Charts()->View()->modulus.markers.empty());
        QVERIFY(Charts()->View()->phase.markers.empty());
    }

    // The arrow keys on the focused plot move along the points, starting from the calculated
    // f; the readout under the plots and the plot's own description say the point's values,
    // and the Smith chart follows.
    void keysReadOutThePointsOfTheFocusedPlot() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        PlotView* modulus = Charts()->ModulusView();
        QTRY_VERIFY(modulus->isVisible());
        modulus->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(modulus));
        QLabel* readout = ChartLabel("frequencyReadout");
        const std::pair<Qt::Key, QString> steps[] = {
            {Qt::Key_Right,
             "f = 1.0000 MHz: |Zp| = 7.8734 \u03A9, \u03C6p = 32.1\u00B0; |Zs| = 35.430 \u03A9, "
             "\u03C6s = 32.1\u00B0"},
            {Qt::Key_Home,
             "f = 100.00 kHz: |Zp| = 6.6798 \u03A9, \u03C6p = 3.6\u00B0; |Zs| = 30.059 \u03A9, "
             "\u03C6s = 3.6\u00B0"},
            {Qt::Key_Left,
             "f = 100.00 kHz: |Zp| = 6.6798 \u03A9, \u03C6p = 3.6\u00B0; |Zs| = 30.059 \u03A9, "
             "\u03C6s = 3.6\u00B0"},
            {Qt::Key_End,
             "f = 10.000 MHz: |Zp| = 42.415 \u03A9, \u03C6p = 81.0\u00B0; |Zs| = 190.87 \u03A9, "
             "\u03C6s = 81.0\u00B0"},
            {Qt::Key_PageUp,
             "f = 10.000 MHz: |Zp| = 42.415 \u03A9, \u03C6p = 81.0\u00B0; |Zs| = 190.87 \u03A9, "
             "\u03C6s = 81.0\u00B0"},
        };
        for (const auto& [key, expected] : steps) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(readout->text(), WithMark(expected));
            QCOMPARE(QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Name),
                     WithMark(expected));
            QCOMPARE(QApplication::focusWidget()->accessibleDescription(), WithMark(expected));
        }
        QCOMPARE(Charts()->Cursor(), std::size_t{1000});
        // Fifty points back, then one more: 10 MHz over 100 to the 50/1000 and 51/1000.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(Charts()->Cursor(), std::size_t{950});
        QVERIFY(readout->text().startsWith(WithMark("f = 7.9433 MHz: |Zp| = ")));
        // The point is drawn on both plots: the phases are painted again too.
        PaintCounter phasePainted(Charts()->PhaseView());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(readout->text().startsWith(WithMark("f = 7.9068 MHz: |Zp| = ")));
        QTRY_VERIFY(phasePainted.count > 0);
        QVERIFY(ChartLabel("smithReadout")->text().startsWith(WithMark("f = 7.9068 MHz. Zp = ")));
        QCOMPARE(Window()->Chart()->findChild<SmithChart*>("smithChart")->Cursor(),
                 std::size_t{949});
    }

    // On the Smith chart the keys walk the paths, with the reflection of both connections at
    // each point against Z0; the plots follow.
    void keysReadOutThePointsOfTheSmithChart() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        smith->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(smith));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        const QString atOneMegahertz = WithMark(
            "f = 1.0000 MHz. Zp = 6.6667 \u03A9 + j4.1888 \u03A9: |\u0393| = 0.7662, "
            "\u2220\u0393 = 170.3\u00B0, ROS = 7.55, perdita di ritorno = 2.31 dB. Zs = 30.000 "
            "\u03A9 + j18.850 \u03A9: |\u0393| = 0.3344, \u2220\u0393 = 123.4\u00B0, ROS = "
            "2.00, perdita di ritorno = 9.52 dB.");
        QCOMPARE(ChartLabel("smithReadout")->text(), atOneMegahertz);
        QCOMPARE(smith->accessibleDescription(), atOneMegahertz);
        QCOMPARE(Charts()->Cursor(), std::size_t{500});
        QVERIFY(ChartLabel("frequencyReadout")->text().startsWith(WithMark("f = 1.0000 MHz: ")));
        // Against another Z0 the same point reflects otherwise.
        TypeInChart("referenceImpedance", "75");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(ChartLabel("smithReadout")
                     ->text()
                     .startsWith(WithMark("f = 1.0000 MHz. Zp = 6.6667 \u03A9 + j4.1888 \u03A9: "
                                          "|\u0393| = 0.8372, ")),
                 qPrintable(ChartLabel("smithReadout")->text()));
        smith->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(smith));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(ChartLabel("smithReadout")->text().startsWith(WithMark("f = 10.000 MHz. Zp = ")));
        // Where the keys left it, the path has a ring drawn: the chart is painted again.
        PaintCounter painted(smith);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTRY_VERIFY(painted.count > 0);
        QCOMPARE(smith->Cursor(), std::size_t{999});
        // A page is a twentieth of the sweep: fifty points back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(smith->Cursor(), std::size_t{949});
        // From the first point, Left stays there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(smith->Cursor(), std::size_t{0});
        // Another Calcola draws other paths: no point of them is chosen yet.
        Retype("Text1", "11");
        Click("Command1");
        QVERIFY(!smith->Cursor().has_value());
        QCOMPARE(ChartLabel("smithReadout")->text(),
                 QString("Punta un'impedenza o un percorso, o usa le frecce sulla carta, per "
                         "leggerne i valori."));
    }

    // With the calculated f outside the range, the first key starts from the end of the range
    // it moves away from: Left and Page Down from the top, Right and Page Up from the bottom.
    void withoutTheCalculatedFTheKeysStartFromAnEnd_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Left on the moduli")
            << 0 << "modulusChart" << int(Qt::Key_Left) << "frequencyReadout"
            << "f = 30.000 MHz: |Zp| = ";
        QTest::newRow("Page Down on the moduli")
            << 0 << "modulusChart" << int(Qt::Key_PageDown) << "frequencyReadout"
            << "f = 30.000 MHz: |Zp| = ";
        QTest::newRow("Right on the phases")
            << 0 << "phaseChart" << int(Qt::Key_Right) << "frequencyReadout"
            << "f = 20.000 MHz: |Zp| = ";
        QTest::newRow("Page Up on the phases")
            << 0 << "phaseChart" << int(Qt::Key_PageUp) << "frequencyReadout"
            << "f = 20.000 MHz: |Zp| = ";
        QTest::newRow("Left on the Smith chart")
            << 1 << "smithChart" << int(Qt::Key_Left) << "smithReadout"
            << "f = 30.000 MHz. Zp = ";
        QTest::newRow("Page Down on the Smith chart")
            << 1 << "smithChart" << int(Qt::Key_PageDown) << "smithReadout"
            << "f = 30.000 MHz. Zp = ";
        QTest::newRow("Right on the Smith chart")
            << 1 << "smithChart" << int(Qt::Key_Right) << "smithReadout"
            << "f = 20.000 MHz. Zp = ";
        QTest::newRow("Page Up on the Smith chart")
            << 1 << "smithChart" << int(Qt::Key_PageUp) << "smithReadout"
            << "f = 20.000 MHz. Zp = ";
    }

    void withoutTheCalculatedFTheKeysStartFromAnEnd() {
        QFETCH(int, tab);
        QFETCH(QString, view);
        QFETCH(int, key);
        QFETCH(QString, readout);
        QFETCH(QString, shown);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        TypeInChart("rangeFrom", "20");
        TypeInChart("rangeTo", "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(tab);
        auto* chart = Window()->Chart()->findChild<QWidget*>(view);
        QTRY_VERIFY(chart->isVisible());
        chart->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), chart);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        const QString text = ChartLabel(qPrintable(readout))->text();
        QVERIFY2(text.startsWith(WithMark(shown)), qPrintable(text));
    }

    // The readout under a view keeps its height whatever it holds: the hint, a point's table,
    // an impedance pointed at, a point where Calcola stopped. The view above never resizes.
    void theViewsKeepTheirSizeAsTheReadoutChanges_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<int>("lines");
        QTest::newRow("plots") << 0 << "modulusChart"
                               << "frequencyReadout" << 4;
        QTest::newRow("Smith chart") << 1 << "smithChart"
                                     << "smithReadout" << 7;
    }

    void theViewsKeepTheirSizeAsTheReadoutChanges() {
        QFETCH(int, tab);
        QFETCH(QString, view);
        QFETCH(QString, readout);
        QFETCH(int, lines);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(tab);
        auto* chart = Window()->Chart()->findChild<QWidget*>(view);
        QTRY_VERIFY(chart->isVisible());
        QLabel* label = ChartLabel(qPrintable(readout));
        QCOMPARE(label->height(), lines * label->fontMetrics().lineSpacing() + 4);
        const QRect before = chart->geometry();
        const int height = label->height();
        chart->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), chart);
        QTest::keyClick(chart, Qt::Key_Right);
        QVERIFY2(label->text().startsWith(WithMark("f = 1.0000 MHz")), qPrintable(label->text()));
        QCoreApplication::processEvents();
        QCOMPARE(chart->geometry(), before);
        QCOMPARE(label->height(), height);
        // In a narrower window, another point's table takes no room from the view either.
        Window()->Chart()->resize(Window()->Chart()->width() - 120, Window()->Chart()->height());
        QCoreApplication::processEvents();
        const QRect narrower = chart->geometry();
        QTest::keyClick(chart, Qt::Key_End);
        QCoreApplication::processEvents();
        QCOMPARE(chart->geometry(), narrower);
        QCOMPARE(label->height(), height);
    }

    // The legend under the Smith chart names each path and the square at its start, for a
    // screen reader too.
    void theSmithLegendNamesThePaths() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* legend = Window()->Chart()->findChild<QWidget*>("smithLegend");
        QVERIFY(legend != nullptr);
        QTRY_VERIFY(legend->isVisible());
        QCOMPARE(legend->accessibleName(), QString("Legenda della carta di Smith"));
        QCOMPARE(legend->accessibleDescription(),
                 WithMark("Zp, parallelo; Zs, serie; inizio, a f = 100.00 kHz"));
        // Below the chart, as wide as it, its height that of two lines.
        auto* smith = Window()->Chart()->findChild<QWidget*>("smithChart");
        QVERIFY(legend->geometry().top() >= smith->geometry().bottom());
        QCOMPARE(legend->height(), 2 * legend->fontMetrics().lineSpacing() + 4);
    }

    // A plot or the Smith chart that has the keys shows it with a focus frame, and loses the
    // frame with the focus.
    void theViewWithTheKeysIsFramed_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("view");
        QTest::newRow("moduli") << 0 << "modulusChart";
        QTest::newRow("phases") << 0 << "phaseChart";
        QTest::newRow("Smith chart") << 1 << "smithChart";
    }

    void theViewWithTheKeysIsFramed() {
        QFETCH(int, tab);
        QFETCH(QString, view);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(tab);
        auto* chart = Window()->Chart()->findChild<QWidget*>(view);
        QTRY_VERIFY(chart->isVisible());
        // From the range's first box, Tab on until the view has the keys, as a keyboard user
        // gets there.
        ClickOn(ChartBox("rangeFrom"));
        for (int i = 0; i < 40 && QApplication::focusWidget() != chart; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), chart);
        const QImage focused = chart->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != chart);
        QVERIFY(chart->grab().toImage() != focused);
    }

    // Each step of the keys moves the ring on the paths: the Smith chart is painted again
    // every time, however little the readout under it changes.
    void theSmithChartIsPaintedAtEveryStep() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        smith->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(smith));
        for (int step = 0; step < 5; ++step) {
            PaintCounter painted(smith);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTRY_VERIFY2(painted.count > 0, qPrintable(QString("step %1").arg(step)));
        }
        QCOMPARE(smith->Cursor(), std::size_t{504});
    }

    // However small the chart window is made, the Smith chart keeps room enough to be read.
    void theSmithChartKeepsItsRoomInASmallWindow() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        ChartWindow* chart = Window()->Chart();
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        chart->resize(10, 10);
        auto* smith = chart->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        QVERIFY2(smith->width() >= 320 && smith->height() >= 320,
                 qPrintable(QString("%1 x %2").arg(smith->width()).arg(smith->height())));
    }

    // The pointer on the Smith chart reads out the impedance or the point of a path it rests
    // on.
    void thePointerOnTheSmithChartReadsOutWhatItRestsOn() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        // The series' path at 10 MHz, far from every calculated impedance, where its points
        // lie closer than a pixel.
        const Place end = SmithPathPointAt(smith->View().paths.at(1), 1000).value();
        MovePointer(smith, smith->ToWidget(end).toPoint());
        QTRY_VERIFY(smith->Cursor().has_value());
        QVERIFY2(*smith->Cursor() >= 997, qPrintable(QString::number(*smith->Cursor())));
        QVERIFY(
            ChartLabel("smithReadout")
                ->text()
                .startsWith(WithMark(*smith->Cursor() == 1000 ? "f = 10.000 MHz. " : "f = 9.9")));
        QVERIFY(ChartLabel("smithReadout")->text().contains(". Zp = "));
        QCOMPARE(Charts()->Cursor(), smith->Cursor());
        MovePointer(smith, smith->ToWidget(smith->View().marks.at(0).at).toPoint());
        QTRY_COMPARE(ChartLabel("smithReadout")->text(),
                     WithMark("Z1 = 10.000 Ω + j6.2832 Ω: |Γ| = 0.6712, ∠Γ = 165.1°, ROS = 5.08, "
                              "perdita di ritorno = 3.46 dB"));
    }

    // The pointer over a plot reads out the point nearest it.
    void thePointerReadsOutTheNearestPoint() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        PlotView* phase = Charts()->PhaseView();
        QTRY_VERIFY(phase->isVisible());
        const QRectF area = phase->Area();
        MovePointer(phase, QPoint(static_cast<int>(area.left() + area.width() / 2),
                                  static_cast<int>(area.center().y())));
        QTRY_VERIFY(Charts()->Cursor().has_value());
        QVERIFY2(std::abs(static_cast<long>(*Charts()->Cursor()) - 500) <= 1,
                 qPrintable(QString::number(*Charts()->Cursor())));
        QVERIFY(ChartLabel("frequencyReadout")->text().startsWith("f = "));
        // At the left edge, within a pixel of the first point (two points a pixel here).
        MovePointer(phase, QPoint(static_cast<int>(std::ceil(area.left())),
                                  static_cast<int>(area.center().y())));
        QTRY_VERIFY(*Charts()->Cursor() <= 2);
        QVERIFY(ChartLabel("frequencyReadout")->text().startsWith(WithMark("f = 10")));
    }

    // The table as a user copies it holds what morvane-calc prints for the same sweep, point
    // by point, less its reactance columns.
    void tableRowsAreMorvaneCalcsRows() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        auto* tabs = Window()->Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(2);
        auto* table = Window()->Chart()->findChild<QTableView*>("sweepTable");
        ClickOn(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList copied =
            QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);

        QStringList printed = RunCalc({"f=0.1:10:1001:log", "R1=10", "L1=1", "R2=20", "L2=2"})
                                  .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), 1002);
        printed.removeFirst();  // its header
        QCOMPARE(copied.size(), 1001);
        for (int row = 0; row < copied.size(); ++row) {
            QStringList columns = printed[row].split(' ', Qt::SkipEmptyParts);
            columns.removeAt(1);                // X1
            columns.removeAt(1);                // X2
            columns[0] = WithMark(columns[0]);  // f as written with the point
            columns << "";                      // no message
            QCOMPARE(copied[row].split('\t'), columns);
        }
        QCOMPARE(copied[500].split('\t').front(), QString("1"));
    }

    void savedDataIsMorvaneCalcsCsv() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QTemporaryDir folder;
        const QString path = folder.filePath("sweep.csv");
        SaveInNextDialog(path);
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("saveData"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray expected =
            RunCalc({"--csv", "f=0.1:10:1001:log", "R1=10", "L1=1", "R2=20", "L2=2"}).toUtf8();
        QCOMPARE(expected.count('\n'), 1002);
        QCOMPARE(saved.readAll(), expected);
    }

    // Without a sweep there is nothing to write: no file is made.
    void withoutASweepNoDataIsWritten() {
        OpenChartByKey();
        QTemporaryDir folder;
        const QString path = folder.filePath("sweep.csv");
        QVERIFY(!Window()->Chart()->WriteData(path));
        QVERIFY(!Window()->Chart()->WriteTouchstone(path, Connection::Parallel));
        QVERIFY(!QFile::exists(path));
    }

    // Rows chosen in the table stay chosen while a point is chosen on the plots: the table
    // is filled anew only for a new sweep.
    void theTablesSelectionStaysAcrossAPointOnThePlots() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        auto* table = Window()->Chart()->findChild<QTableView*>("sweepTable");
        table->selectRow(3);
        QVERIFY(table->selectionModel()->isRowSelected(3, QModelIndex()));
        PlotView* modulus = Charts()->ModulusView();
        QTRY_VERIFY(modulus->isVisible());
        modulus->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(modulus));
        QTest::keyClick(modulus, Qt::Key_Right);
        QCOMPARE(Charts()->Cursor(), std::size_t{500});
        QVERIFY(table->selectionModel()->isRowSelected(3, QModelIndex()));
        Click("Command1");
        QVERIFY(!table->selectionModel()->isRowSelected(3, QModelIndex()));
    }

    // Under the list, until a solution is chosen, how to choose one.
    void theMatchingListSaysHowToChooseASolution() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QCOMPARE(ChartLabel("matchingLines")->text(),
                 QString("Scegli una soluzione nell'elenco per vederne lo schema e il percorso "
                         "sulla carta di Smith."));
    }

    void savedSvgHoldsBothCurves() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QTemporaryDir folder;
        const QString path = folder.filePath("chart.svg");
        SaveInNextDialog(path);
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("saveImage"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&saved);
        QStringList texts;
        QStringList strokes;
        while (!svg.atEnd()) {
            svg.readNext();
            if (svg.isStartElement() && svg.name() == QString("text")) {
                texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (svg.isStartElement()) {
                strokes << svg.attributes().value("stroke").toString();
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        // A text in two fonts (φ, Ω) is written as two pieces, one after the other.
        const QString written = texts.join("");
        for (const char* name : {"|Zp| parallelo", "|Zs| serie", "φp parallelo", "φs serie"}) {
            QVERIFY2(written.contains(name), name);
        }
        QVERIFY(strokes.contains("#005aaa"));  // the parallel's blue
        QVERIFY(strokes.contains("#c85000"));  // the series' orange
    }

    void smithChartDescribesItsPoints_data() {
        QTest::addColumn<bool>("trap");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("z1Tooltip");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("two coils")
            << false
            << "Z0 = 50 Ω. Z1 = 10.000 Ω + j6.2832 Ω; Z2 = 20.000 Ω + j12.566 "
               "Ω; Zp = 6.6667 Ω + j4.1888 Ω; Zs = 30.000 Ω + j18.850 Ω."
            << "Z1 a f = 1.0000 MHz\nR + jX: 10.000 Ω + j6.2832 Ω\n|Γ|: 0.6712\n∠Γ: 165.1°\n"
               "ROS: 5.08\nperdita di ritorno: 3.46 dB"
            << " a f = 1.0000 MHz";
        QTest::newRow("LC trap")
            << true
            << "Z0 = 50 \u03A9. Z1 = 0 \u03A9 + j94.248 \u03A9; Z2 = 0 \u03A9 \u2212 j106.10 "
               "\u03A9; "
               "Zp = 0 \u03A9 + j843.49 \u03A9; Zs = 0 \u03A9 \u2212 j11.856 \u03A9."
            << "Z1 a f = 15.000 MHz\nR + jX: 0 Ω + j94.248 Ω\n|Γ|: 1.0000\n∠Γ: 55.9°\nROS: "
               "∞\nperdita di ritorno: 0.00 dB"
            << " a f = 15.000 MHz";
    }

    // What a screen reader says of the Smith chart, and the tooltip a pointer resting on each
    // point shows: its name and frequency, its value, then its reflection against Z0, one item
    // a line.
    void smithChartDescribesItsPoints() {
        QFETCH(bool, trap);
        QFETCH(QString, description);
        QFETCH(QString, z1Tooltip);
        QFETCH(QString, frequency);
        if (trap) {
            TypeLcTrap();
        } else {
            TypeRoad();
        }
        Click("Command1");
        OpenChartByKey();
        auto* tabs = Window()->Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(1);
        QWidget* smith = Window()->Chart()->findChild<QWidget*>("smithChart");
        QCOMPARE(smith->accessibleDescription(), WithMark(description));
        const QStringList values = WithMark(description).section(". ", 1).chopped(1).split("; ");
        QSet<QString> pointed;
        QSet<QString> readouts;
        for (int y = 0; y < smith->height(); y += 3) {
            for (int x = 0; x < smith->width(); x += 3) {
                QHelpEvent rest(QEvent::ToolTip, {x, y}, smith->mapToGlobal(QPoint(x, y)));
                QApplication::sendEvent(smith, &rest);
                if (QToolTip::isVisible()) {
                    readouts.insert(QToolTip::text());
                    // "Z1 a f = 1.0000 MHz" and "R + jX: 10.000 Ω + j6.2832 Ω" as "Z1 = 10.000 …"
                    const QStringList lines = QToolTip::text().split('\n');
                    pointed.insert(lines.value(0).section(WithMark(frequency), 0, 0) + " = " +
                                   lines.value(1).section("R + jX: ", 1));
                    QToolTip::hideText();
                }
            }
        }
        QCOMPARE(pointed, QSet<QString>(values.begin(), values.end()));
        QVERIFY2(readouts.contains(WithMark(z1Tooltip)), qPrintable(readouts.values().join("|")));
        // Moved from a point to where there is none, the pointer's value goes away.
        for (int y = 0; y < smith->height() && !QToolTip::isVisible(); ++y) {
            for (int x = 0; x < smith->width() && !QToolTip::isVisible(); ++x) {
                QHelpEvent rest(QEvent::ToolTip, {x, y}, smith->mapToGlobal(QPoint(x, y)));
                QApplication::sendEvent(smith, &rest);
            }
        }
        QVERIFY(QToolTip::isVisible());
        QHelpEvent away(QEvent::ToolTip, {1, smith->height() - 2},
                        smith->mapToGlobal(QPoint(1, smith->height() - 2)));
        QApplication::sendEvent(smith, &away);
        QTRY_VERIFY(!QToolTip::isVisible());
        // Nor at the chart's centre, far from every impedance.
        const QPoint centre = smith->rect().center();
        QHelpEvent atCentre(QEvent::ToolTip, centre, smith->mapToGlobal(centre));
        QApplication::sendEvent(smith, &atCentre);
        QVERIFY(!QToolTip::isVisible());
    }

    // The labels of the chart as the window draws it at its size: apart from each other and
    // from the grid's. Z2 = -j250 ohm lies on the rim under "−j5".
    void smithLabelsStayApart() {
        Click("Option1");
        Type("Text1", "0");
        Type("Text3", "0");
        Type("Text8", "0");
        Type("Text9", "-250");
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QTRY_VERIFY(smith->isVisible());
        std::vector<TextLabel> labels = smith->View().gridLabels;
        labels.push_back(smith->View().reference);
        for (const SmithMark& mark : smith->View().marks) {
            labels.push_back(mark.label);
        }
        QCOMPARE(labels.size(), std::size_t{22});
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t k = i + 1; k < labels.size(); ++k) {
                QVERIFY2(!Overlap(labels[i].Bounds(), labels[k].Bounds()),
                         (labels[i].text + " on " + labels[k].text).c_str());
            }
        }
    }

    // A negative resistance lies outside the chart: drawn on its rim, with a note beneath.
    void anImpedanceOutsideTheChartHasANote() {
        Click("Option1");
        Type("Text1", "50");
        Type("Text3", "-20");
        Type("Text8", "0");
        Type("Text9", "10");
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        QLabel* notes = ChartLabel("smithNotes");
        QTRY_VERIFY(notes->isVisible());
        const QString note =
            "Z2 ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta.\n"
            "Zp ha resistenza negativa (|\u0393| > 1): è segnata sul bordo della carta.";
        QCOMPARE(notes->text(), note);
        QVERIFY(Window()
                    ->Chart()
                    ->findChild<QWidget*>("smithChart")
                    ->accessibleDescription()
                    .endsWith(QString(note).replace('\n', ' ')));
        auto* smith = Window()->Chart()->findChild<SmithChart*>("smithChart");
        QVERIFY(smith->View().marks[1].onEdge && smith->View().marks[2].onEdge);
        // Calculated again without it, the note goes.
        Retype("Text3", "20");
        Click("Command1");
        QVERIFY(!notes->isVisible());
    }

    // An LC trap swept evenly from f0/2 to 3 f0/2: the middle point lies on the resonance,
    // where Calcola stops with its message, and every curve has a gap there, still named
    // once in the legend; the readout there gives the message.
    void aPointStoppedByAMessageIsAGapInEveryCurve() {
        TypeLcTrap();
        Click("Command1");
        OpenChartByKey();
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("logarithmicScale"));
        TypeInChart("rangeFrom", "7.9577471545947667");
        TypeInChart("rangeTo", "23.8732414637843");
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("applyRange"));
        QVERIFY(Window()->Chart()->Response()->points[500].message.has_value());
        QVERIFY(Charts()->View() != nullptr);
        const FrequencyView& view = *Charts()->View();
        for (const Plot* plot : {&view.modulus, &view.phase}) {
            for (const Curve& curve : plot->curves) {
                QCOMPARE(curve.runs.size(), std::size_t{2});
                QCOMPARE(curve.runs[0].points.size(), std::size_t{500});
                QCOMPARE(curve.runs[1].first, std::size_t{501});
                QCOMPARE(curve.runs[1].points.size(), std::size_t{500});
            }
        }
        QCOMPARE(LegendOf(view.modulus), QStringList({"|Zp| parallelo", "|Zs| serie", "f calcolata",
                                                      "risonanza parallelo", "risonanza serie"}));
        Charts()->SetCursor(500);
        QCOMPARE(ChartLabel("frequencyReadout")->text(),
                 WithMark("f = 15.915 MHz: ") +
                     QString::fromStdString(*Window()->Chart()->Response()->points[500].message));
    }

    void tableColumnsAreNamedWithTheirUnits() {
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QAbstractItemModel* table =
            Window()->Chart()->findChild<QTableView*>("sweepTable")->model();
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column) {
            headers << table->headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(headers, QStringList({"f [MHz]", "Rp [\u03A9]", "Xp [\u03A9]", "|Zp| [\u03A9]",
                                       "\u03C6p [\u00B0]", "Rs [\u03A9]", "Xs [\u03A9]",
                                       "|Zs| [\u03A9]", "\u03C6s [\u00B0]", "Messaggio"}));
    }

    void saveDialogsOfferTheirKindsOfFile_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("typeSteps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("begins");
        const QStringList images = {"Immagine PNG (*.png)", "Immagine SVG (*.svg)"};
        QTest::newRow("image as PNG")
            << "saveImage" << 0 << "Salva immagine" << images << "morvane-grafico.png"
            << "grafico.png" << QByteArray("\x89PNG\r\n");
        QTest::newRow("image as SVG, chosen by type")
            << "saveImage" << 1 << "Salva immagine" << images << "morvane-grafico.png"
            << "grafico.svg" << QByteArray("<?xml");
        QTest::newRow("data") << "saveData" << 0 << "Salva dati" << QStringList{"Dati CSV (*.csv)"}
                              << "morvane-dati.csv"
                              << "grafico.csv" << QByteArray("f,R1,L1,C1,R2,L2,C2,");
    }

    // A name typed without its ending gets the one of the chosen type.
    void saveDialogsOfferTheirKindsOfFile() {
        QFETCH(QString, button);
        QFETCH(int, typeSteps);
        QFETCH(QString, written);
        QFETCH(QByteArray, begins);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QTemporaryDir folder;
        auto seen = std::make_shared<SeenDialog>();
        SaveInNextDialog(folder.filePath("grafico"), typeSteps, seen);
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>(button));
        QTEST(seen->title, "title");
        QTEST(seen->filters, "filters");
        QTEST(seen->suggested, "suggested");
        QVERIFY(seen->saves);
        QFile saved(folder.filePath(written));
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(written));
        QVERIFY(saved.read(begins.size()) == begins);
    }

    void cancelledSaveDialogsWriteNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("image") << "saveImage";
        QTest::newRow("data") << "saveData";
    }

    // Annulla leaves the folder as it was, though the dialog had moved to it with a name ready
    // there; and the dialog is Qt's own, asked for so that a desktop's own dialog (GTK's, say)
    // never stands in for it with other texts and keys.
    void cancelledSaveDialogsWriteNothing() {
        QFETCH(QString, button);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QTemporaryDir folder;
        auto qtsOwn = std::make_shared<bool>(false);
        auto cancelled = std::make_shared<bool>(false);
        WhenOpen([&folder, qtsOwn, cancelled] {
            QFileDialog* shown = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget);
                    dialog != nullptr && dialog->isVisible() && dialog->isActiveWindow()) {
                    shown = dialog;
                }
            }
            if (shown == nullptr) {
                return false;
            }
            *qtsOwn = shown->testOption(QFileDialog::DontUseNativeDialog);
            shown->setDirectory(folder.path());
            auto* buttons = shown->findChild<QDialogButtonBox*>();
            QAbstractButton* cancel =
                buttons == nullptr ? nullptr : buttons->button(QDialogButtonBox::Cancel);
            if (cancel == nullptr) {
                shown->reject();
                return true;
            }
            *cancelled = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
            return true;
        });
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>(button));
        QVERIFY(*cancelled);
        QVERIFY(*qtsOwn);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void savedImagesHoldTheChartAloneWithItsCaption_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("caption");
        const QString given = "f = 1 MHz, R1 = 10 Ω, L1 = 1 µH, R2 = 20 Ω, L2 = 2 µH";
        const QString range = "Da 100.00 kHz a 10.000 MHz, 1001 punti a rapporto costante";
        QTest::newRow("Modulo e fase")
            << 0 << "Morvane: grafico – Modulo e fase"
            << QStringList{given, WithMark(range), "Nessuna risonanza nell'intervallo"};
        QTest::newRow("Carta di Smith") << 1 << "Morvane: grafico – Carta di Smith"
                                        << QStringList{given, WithMark(range), "Z0 = 50 Ω"};
        QTest::newRow("ROS") << 5 << "Morvane: grafico – ROS"
                             << QStringList{given, WithMark(range), "Z0 = 50 Ω"};
    }

    // "Salva immagine…" writes the chart without the boxes and buttons around it, and under it
    // what was given, the range and Z0. The SVG names fonts every viewer has.
    void savedImagesHoldTheChartAloneWithItsCaption() {
        QFETCH(int, tab);
        QFETCH(QString, title);
        QFETCH(QStringList, caption);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        Window()->Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(tab);
        QWidget* chart = tab == 0   ? static_cast<QWidget*>(Charts())
                         : tab == 1 ? Window()->Chart()->findChild<QWidget*>("smithChart")
                                    : Window()->Chart()->findChild<QWidget*>("swrCharts");
        QTRY_VERIFY(chart->isVisible());
        QTemporaryDir folder;
        SaveInNextDialog(folder.filePath("a.png"));
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("saveImage"));
        QImageReader png(folder.filePath("a.png"));
        QCOMPARE(png.format(), QByteArray("png"));
        QCOMPARE(png.size().width(), chart->width());
        QVERIFY(png.size().height() > chart->height());
        SaveInNextDialog(folder.filePath("a.svg"));
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>("saveImage"));
        QFile svgFile(folder.filePath("a.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&svgFile);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QString("svg"));
        QCOMPARE(svg.attributes().value("viewBox").toString(),
                 QString("0 0 %1 %2").arg(png.size().width()).arg(png.size().height()));
        QString written;
        QString shownTitle;
        QSet<QString> families;
        while (!svg.atEnd()) {
            svg.readNext();
            if (!svg.isStartElement()) {
                continue;
            }
            if (svg.attributes().hasAttribute("font-family")) {
                families.insert(svg.attributes().value("font-family").toString());
            }
            if (svg.name() == QString("title")) {
                shownTitle = svg.readElementText();
            } else if (svg.name() == QString("text")) {
                written += svg.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(shownTitle, title);
        // A text in two fonts is written in pieces, whose spaces at their ends may go.
        written.remove(' ');
        for (QString line : caption) {
            QVERIFY2(written.contains(line.remove(' ')), qPrintable(line));
        }
        for (const char* around : {"Applica", "Salva", "Scala"}) {
            QVERIFY2(!written.contains(around), around);
        }
        QCOMPARE(families,
                 QSet<QString>({"Liberation Sans, DejaVu Sans, Arial, Helvetica, sans-serif"}));
    }

    // A file inside a plain file cannot be made, not even by root. The message names the
    // file as the user gave it.
    void aFileThatCannotBeWrittenGetsItsMessage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("PNG") << "saveImage"
                             << "grafico.png"
                             << "Non è stato possibile scrivere il file «%1/grafico.png».";
        QTest::newRow("SVG") << "saveImage"
                             << "grafico.svg"
                             << "Non è stato possibile scrivere il file «%1/grafico.svg».";
        QTest::newRow("CSV") << "saveData"
                             << "dati.csv"
                             << "Non è stato possibile scrivere il file «%1/dati.csv»: ";
    }

    void aFileThatCannotBeWrittenGetsItsMessage() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, message);
        TypeRoad();
        Click("Command1");
        OpenChartByKey();
        QTemporaryDir folder;
        const QString plain = folder.filePath("plain");
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = plain + "/" + name;
        message = message.arg(plain);
        Watcher()->ExpectOne();
        SaveInNextDialog(path);
        ClickOn(Window()->Chart()->findChild<QAbstractButton*>(button));
        QTRY_COMPARE(Watcher()->Seen().size(), 1);
        const QString shown = Watcher()->Seen().front().text;
        // The data's message goes on with the system's reason, in the system's words.
        QVERIFY2(button == "saveData" ? shown.startsWith(message) && shown.size() > message.size()
                                      : shown == message,
                 qPrintable(shown));
        QCOMPARE(QFileInfo(plain).size(), 0);
    }

  private:
    // The notes the frequency and table tabs show in place of their curves and rows.
    QStringList ShownNotes() const {
        QStringList notes;
        auto* tabs = Window()->Chart()->findChild<QTabWidget*>("chartTabs");
        for (int tab : {0, 2}) {
            tabs->setCurrentIndex(tab);
            for (QLabel* label : tabs->currentWidget()->findChildren<QLabel*>()) {
                if (label->isVisible() && label->wordWrap()) {
                    notes << label->text();
                }
            }
        }
        return notes;
    }

    FrequencyCharts* Charts() const {
        return Window()->Chart()->findChild<FrequencyCharts*>("frequencyCharts");
    }

    // The labelled ticks of an axis, as the plots draw them.
    static QStringList LabelsOf(const Axis& axis) {
        QStringList labels;
        for (const Tick& tick : axis.ticks) {
            if (!tick.label.empty()) {
                labels << QString::fromStdString(tick.label);
            }
        }
        return labels;
    }
    static QStringList WithMarks(QStringList texts) {
        for (QString& text : texts) {
            text = WithMark(text);
        }
        return texts;
    }
    // The names the legend shows, each once however many pieces a curve is drawn in.
    static QStringList LegendOf(const Plot& plot) {
        QStringList names;
        for (const LegendEntry& entry : plot.legend) {
            names << QString::fromStdString(entry.text);
        }
        return names;
    }

    QWidget* Control(const char* name) const { return Window()->Control(name); }
    QLineEdit* Box(const char* name) const { return qobject_cast<QLineEdit*>(Control(name)); }
    QLabel* ChartLabel(const char* name) const {
        return Window()->Chart()->findChild<QLabel*>(name);
    }
    QLineEdit* ChartBox(const char* name) const {
        return Window()->Chart()->findChild<QLineEdit*>(name);
    }

    void Type(const char* box, const QString& text) {
        Click(box);
        QCOMPARE(QApplication::focusWidget(), Control(box));
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void Retype(const char* box, const QString& text) {
        Click(box);
        QCOMPARE(QApplication::focusWidget(), Control(box));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // The pointer moved over a widget that follows it, as the widget gets the move.
    static void MovePointer(QWidget* widget, QPoint where) {
        QMouseEvent move(QEvent::MouseMove, where, widget->mapToGlobal(where), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // A right click as the window system delivers it, so that the widget gets its context
    // menu event the way it does from a mouse.
    static void RightClick(QWidget* widget, QPoint where) {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(window, where));
    }

    void TypeInChart(const char* box, const QString& text) {
        ClickOn(ChartBox(box));
        QCOMPARE(QApplication::focusWidget(), ChartBox(box));
        ChartBox(box)->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void Click(const char* control) { ClickOn(Control(control)); }

    // A click as a window manager that focuses on click delivers it: the window it falls in
    // becomes the active one first.
    static void ClickOn(QWidget* widget, QPoint where = {}) {
        QWidget* window = widget->window();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    }

    void OpenChartByKey() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Window()->Chart() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Window()->Chart()));
    }

    // L1 = 1 µH on the left, C2 = 100 pF on the right, no resistance: an LC trap.
    void TypeLcTrap() {
        Click("Check3");
        Type("Text5", "15");
        Type("Text1", "0");
        Type("Text2", "1");
        Type("Text3", "0");
        Type("Text7", "100");
    }

    void TypeRoad() {
        Type("Text5", "1");
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text3", "20");
        Type("Text4", "2");
    }

    QPoint EmptySpotOfTheForm() const {
        for (int y = 4; y < Window()->height(); y += 8) {
            for (int x = 4; x < Window()->width(); x += 8) {
                if (Window()->childAt(x, y) == nullptr) {
                    return {x, y};
                }
            }
        }
        return {};
    }

    MainWindow* Window() const { return &open_.Window(); }
    MessageBoxWatcher* Watcher() const { return &open_.Watcher(); }

    testing_support::OpenWindow open_;
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
