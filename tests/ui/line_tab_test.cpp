// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Linea" in the chart window, driven by keys to the focused widget: the line applied from
// its boxes, the point moved on its chart, its readout, its message boxes, and its files
// checked against morvane-calc --linea given the same quantities.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/smith_chart.h"
#include "ui/main_window.h"

using namespace morvane;

namespace {

QString WithMark(const QString& text) {
    QString marked = text;
    marked.replace(QRegularExpression("(\\d)\\.(?=\\d)"), "\\1" + testing_support::ExpectedMark());
    return marked;
}

QByteArray RunCalc(const QStringList& arguments) {
    QProcess calc;
    calc.start(MORVANE_CALC_PATH, arguments);
    if (!calc.waitForFinished(30000)) {
        return "morvane-calc did not finish";
    }
    return calc.readAllStandardOutput();
}

// Runs `act` once the next modal dialog is open, while the code that opened it waits.
void WhenOpen(std::function<bool()> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (act()) {
            poll->deleteLater();
        }
    });
    poll->start(20);
}

// What a file dialog offered when it opened.
struct SeenDialog {
    QString title;
    QStringList filters;
    QString name;
};

// Types a file name into the next file dialog, once it has the keyboard, after moving its
// type of file down `typeSteps` entries, and accepts it with Enter.
void ChooseInNextDialog(const QString& path, int typeSteps,
                        std::shared_ptr<SeenDialog> seen = std::make_shared<SeenDialog>()) {
    WhenOpen([path, typeSteps, seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow()) {
            return false;
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        *seen = {dialog->windowTitle(), dialog->nameFilters(), name->text()};
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int step = 0; step < typeSteps; ++step) {
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
        }
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, path);
        if (QWidget* completions = QApplication::activePopupWidget()) {
            completions->close();
        }
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
}

// An antenna measured as impedances normalised to 50 Ω: 30 - j40 Ω, 50 Ω, 30 + j40 Ω.
const QByteArray kAntenna =
    "# MHz Z RI R 50\n"
    "6.5 0.6 -0.8\n"
    "7.1 1 0\n"
    "7.5 0.6 0.8\n";

}  // namespace

class LineTabTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        open_.Open();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void cleanup() { open_.Close(); }

    // Before a length is given the view says what it needs; Alt+L reaches the length, Enter
    // applies it, and the readout and "Salva dati…" give morvane-calc --linea's rows.
    void aLineFromTheKeyboard() {
        CalculateAndOpenLine();
        QCOMPARE(Label("lineNote")->text(),
                 QString("Scegli il cavo, scrivi la lunghezza della linea e premi Applica."));
        QVERIFY(!Chart()->findChild<QAbstractButton*>("saveData")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("lineLength"));
        QTest::keyClicks(QApplication::focusWidget(), "20");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Chart()->findChild<QAbstractButton*>("saveData")->isEnabled());
        // The parallel of the coils at 1 MHz, through 20 m of RG58.
        QCOMPARE(Label("lineReadout")->text(),
                 WithMark("f = 1.0000 MHz. All'antenna: Zp = 6.6667 Ω + j4.1888 Ω, ROS 7.554. Al "
                          "trasmettitore: 14.324 Ω + j41.792 Ω, ROS 6.051. Perdita della linea "
                          "0.292 dB, con il disadattamento 1.007 dB."));

        // The keys on the focused chart move the point, as on the other charts: the first to
        // the calculated f's, the next beyond it.
        FocusOn("lineSmith");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY2(Label("lineReadout")->text().startsWith(WithMark("f = 1.0046 MHz.")),
                 qPrintable(Label("lineReadout")->text()));
        QCOMPARE(Chart()->findChild<QTableView*>("lineTable")->currentIndex().row(), 501);
        // Ctrl+C on the table copies its chosen row, as "Tabella" copies its own.
        FocusOn("lineTable");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY2(QApplication::clipboard()->text().startsWith(WithMark("1.0046157902783952\t")),
                 qPrintable(QApplication::clipboard()->text()));
        QCOMPARE(Chart()->findChild<SmithChart*>("lineSmith")->View().paths.size(), std::size_t{3});

        // A list changed once the line is shown moves it at once.
        FocusOn("lineDirection");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY2(Label("lineReadout")->text().contains(". Al trasmettitore: Zp = "),
                 qPrintable(Label("lineReadout")->text()));

        const QString path = folder_->filePath("linea.csv");
        auto seen = std::make_shared<SeenDialog>();
        ChooseInNextDialog(path, 0, seen);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveData"));
        QCOMPARE(seen->title, QString("Salva dati"));
        QCOMPARE(seen->name, QString("morvane-linea.csv"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray expected =
            RunCalc({"--linea", "parallelo", "--lunghezza", "20", "--cavo", "RG58", "--verso",
                     "antenna", "--csv", "f=0.1:10:1001:log", "R1=10", "L1=1", "R2=20", "L2=2"});
        QVERIFY(expected.startsWith("f,R,X,ROS,R_linea,X_linea,ROS_linea,perdita_linea_db,"));
        QCOMPARE(saved.readAll(), expected);
    }

    // "altro" opens Zc, VF and the loss to typing; each box refused says so in its message,
    // and the line shown stays.
    void theOtherLinesBoxesAndTheirMessages() {
        CalculateAndOpenLine();
        auto* zc = Chart()->findChild<QLineEdit*>("lineImpedance");
        QVERIFY(!zc->isEnabled());
        FocusOn("lineCable");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(Chart()->findChild<QComboBox*>("lineCable")->currentText(), QString("altro"));
        QVERIFY(zc->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "-3");
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(Watcher()->StillExpected(), 0);
        QCOMPARE(Watcher()->Seen().last().text,
                 QString("La lunghezza della linea non può essere negativa."));
        QVERIFY(Label("lineNote")->isVisible());
        BackToChart();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("lineLoss"));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(Watcher()->StillExpected(), 0);
        QCOMPARE(Watcher()->Seen().last().text,
                 QString("Hai dimenticato di scrivere a quale frequenza in MHz vale la perdita"));
        BackToChart();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("lineLossFrequency"));
        QTest::keyClicks(QApplication::focusWidget(), "10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Label("lineNote")->isVisible());
        QVERIFY2(Label("lineReadout")
                     ->text()
                     .endsWith(
                         WithMark("Perdita della linea 0.119 dB, con il disadattamento 0.435 dB.")),
                 qPrintable(Label("lineReadout")->text()));
    }

    // A measured file goes through the line: its impedance is the load, and "Salva
    // Touchstone…" writes the other end's S11.
    void aMeasuredFileThroughTheLine() {
        CalculateAndOpenLine();
        const QString antenna = folder_->filePath("antenna.s1p");
        QFile file(antenna);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kAntenna);
        file.close();
        ChooseInNextDialog(antenna, 0);
        ClickOn(Chart()->findChild<QAbstractButton*>("openMeasured"));
        QCOMPARE(Chart()->findChild<QComboBox*>("lineLoad")->currentText(), QString("Z1"));
        BackToChart();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "20");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Chart()->findChild<QTableView*>("lineTable")->model()->rowCount(), 3);

        const QString data = folder_->filePath("linea.csv");
        ChooseInNextDialog(data, 0);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveData"));
        QFile saved(data);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), RunCalc({"--linea", "Z1", "--lunghezza", "20", "--cavo", "RG58",
                                           "--csv", "Z1=" + antenna, "R2=20", "L2=2"}));

        const QString s1p = folder_->filePath("linea.s1p");
        auto seen = std::make_shared<SeenDialog>();
        ChooseInNextDialog(s1p, 0, seen);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveTouchstone"));
        QCOMPARE(seen->filters, QStringList{"Touchstone, S11 all'altro capo della linea (*.s1p)"});
        QCOMPARE(seen->name, QString("morvane-linea-s11.s1p"));
        QFile touchstone(s1p);
        QVERIFY(touchstone.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = touchstone.readAll().split('\n');
        QCOMPARE(lines.size(), 6);  // two lines of head, three points, and the end
        QCOMPARE(lines[1], QByteArray("# MHZ S RI R 50"));
        QVERIFY2(lines[3].startsWith("7.1 "), lines[3].constData());

        // "ROS" draws the antenna's SWR at the transmitter beside its own: at the file's first
        // point, ROS and ROS_linea of the rows saved above.
        auto* tabs = Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(5);
        QCOMPARE(tabs->tabText(5), QString("ROS"));
        BackToChart();
        FocusOn("swrChart");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(Label("swrReadout")->text(),
                 WithMark("f = 6.5000 MHz: Z1 misurata ROS 3.000, RL 6.02 dB; ROS al trasmettitore "
                          "ROS 2.454, RL 7.52 dB"));
        QVERIFY2(QApplication::focusWidget()->accessibleDescription().contains(
                     WithMark("ROS al trasmettitore ROS 2.454")),
                 qPrintable(QApplication::focusWidget()->accessibleDescription()));
    }

  private:
    // The coils of 1 MHz calculated, the chart opened by its key and "Linea" shown.
    void CalculateAndOpenLine() {
        const std::pair<const char*, const char*> typed[] = {
            {"Text5", "1"}, {"Text1", "10"}, {"Text2", "1"}, {"Text3", "20"}, {"Text4", "2"}};
        for (const auto& [box, text] : typed) {
            ClickOn(Window()->Control(box));
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Chart() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        auto* tabs = Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(4);
        QCOMPARE(tabs->tabText(4), QString("Linea"));
        Chart()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Chart()));
        FocusOn("lineLoad");
    }

    // The chart window active again, with the keyboard where it was, once a message box closed.
    void BackToChart() const {
        Chart()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Chart()));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    }

    void FocusOn(const char* name) const {
        auto* widget = Chart()->findChild<QWidget*>(name);
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    static void ClickOn(QWidget* widget, QPoint where = {}) {
        QWidget* window = widget->window();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    }

    QLabel* Label(const char* name) const { return Chart()->findChild<QLabel*>(name); }
    ChartWindow* Chart() const { return Window()->Chart(); }
    MainWindow* Window() const { return &open_.Window(); }
    testing_support::MessageBoxWatcher* Watcher() const { return &open_.Watcher(); }

    testing_support::OpenWindow open_;
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(LineTabTest)
#include "line_tab_test.moc"
