// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window with a measured load: a Touchstone one-port file in place of Z1's or Z2's
// parts, checked against morvane-calc given the same file.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <complex>
#include <functional>
#include <memory>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/frequency_charts.h"
#include "ui/chart/smith_chart.h"
#include "ui/main_window.h"

using namespace morvane;

namespace {

QString WithMark(const QString& text) {
    QString marked = text;
    marked.replace(QRegularExpression("(\\d)\\.(?=\\d)"), "\\1" + testing_support::ExpectedMark());
    return marked;
}

QStringList WithMarks(const QStringList& texts) {
    QStringList marked;
    for (const QString& text : texts) {
        marked << WithMark(text);
    }
    return marked;
}

struct Calc {
    QString out;
    QString err;
};

Calc RunCalc(const QStringList& arguments) {
    QProcess calc;
    calc.start(MORVANE_CALC_PATH, arguments);
    if (!calc.waitForFinished(30000)) {
        return {"morvane-calc did not finish", {}};
    }
    return {QString::fromUtf8(calc.readAllStandardOutput()),
            QString::fromUtf8(calc.readAllStandardError())};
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
    bool saves = false;
};

// Types a file name into the next file dialog, once it has the keyboard, after moving the
// type of file down `typeSteps` entries from the keyboard, and accepts it with Enter.
void ChooseInNextDialog(const QString& path, int typeSteps,
                        std::shared_ptr<SeenDialog> seen = std::make_shared<SeenDialog>()) {
    WhenOpen([path, typeSteps, seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow()) {
            return false;
        }
        *seen = {dialog->windowTitle(), dialog->nameFilters(),
                 dialog->acceptMode() == QFileDialog::AcceptSave};
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int step = 0; step < typeSteps; ++step) {
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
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

// An antenna measured at four frequencies, as impedances normalised to 50 Ω: 30 - j40 Ω, a
// match, 30 + j40 Ω and 150 Ω, whose reflections against 50 Ω are -0.5j, 0, 0.5j and 0.5.
const QByteArray kAntenna =
    "! an antenna\n"
    "# MHz Z RI R 50\n"
    "1 0.6 -0.8\n"
    "2 1 0\n"
    "3 0.6 0.8\n"
    "4 3 0\n";

// A load measured at three frequencies: 50 Ω at 5 MHz, 100 + j100 Ω at 10 MHz and 100 - j100 Ω
// at 20 MHz. In parallel with 100 Ω the last two are 60 + j20 Ω and 60 - j20 Ω.
const QByteArray kLoad =
    "# MHz Z RI R 50\n"
    "5 1 0\n"
    "10 2 2\n"
    "20 2 -2\n";

}  // namespace

class MeasuredLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        open_.Open();
        // A folder of its own for each test: a file left by another would be asked about.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        antenna_ = WriteFile("antenna.s1p", kAntenna);
    }
    void cleanup() { open_.Close(); }

    // The table as a user copies it holds what morvane-calc prints for the same file, point
    // by point, less its columns of the measured resistance and the reactances; the curves have a
    // point at each of the file's frequencies, read out as morvane-calc prints them.
    void curvesAndTableAreMorvaneCalcsRows() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        QStringList printed =
            RunCalc({"Z1=" + antenna_, "R2=20", "L2=2"}).out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), 5);
        printed.removeFirst();  // its header

        auto* tabs = Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(2);
        auto* table = Chart()->findChild<QTableView*>("sweepTable");
        ClickOn(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList copied =
            QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 4);
        QList<QStringList> rows;
        for (int row = 0; row < copied.size(); ++row) {
            QStringList columns = printed[row].split(' ', Qt::SkipEmptyParts);
            const QString r1 = columns.takeAt(1);  // R1, the measured resistance
            const QString x1 = columns.takeAt(1);  // X1
            columns.removeAt(1);                   // X2
            columns[0] = WithMark(columns[0]);
            columns << "";  // no message
            // Then the measured impedance itself: 30 - j40, 50, 30 + j40 and 150 ohm.
            columns << r1 << x1 << WithMark(row == 3 ? "150.00E+00" : "500.00E-01")
                    << WithMark(QStringList{"-53.1", "00.0", "53.1", "00.0"}[row]);
            QCOMPARE(copied[row].split('\t'), columns);
            rows << columns;
        }
        QCOMPARE(rows[1].front(), QString("2"));

        tabs->setCurrentIndex(0);
        auto* modulus = Charts()->ModulusView();
        ClickOn(modulus, modulus->rect().center());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(modulus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        const QStringList frequencies = {"1.0000 MHz", "2.0000 MHz", "3.0000 MHz", "4.0000 MHz"};
        for (int point = 0; point < 4; ++point) {
            if (point > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            const QString readout = ChartLabel("frequencyReadout")->text();
            QVERIFY2(readout.startsWith(WithMark("f = " + frequencies[point] + ": |Zp| = ")),
                     qPrintable(readout));
            // |Zp| and |Zs| as the table gives them, in their engineering form.
            QVERIFY2(readout.contains("|Zs| = "), qPrintable(readout));
        }
        for (const Curve& curve : Charts()->View()->modulus.curves) {
            QCOMPARE(curve.runs.size(), std::size_t{1});
            QCOMPARE(curve.runs.front().points.size(), std::size_t{4});
        }
        // The series of 30 - j40 Ω and 2 µH turns inductive between 1 and 2 MHz, where the
        // straight line between the two reactances crosses zero.
        QCOMPARE(ChartLabel("resonances")->text(), WithMark("Risonanza serie: 1.5219 MHz"));
    }

    // Opening a file is enough: with only f and Z2 typed and no Calcola, the table holds what
    // morvane-calc prints for the same file and Z2, "Adattamento" designs for the measured Z1,
    // and Calcola in the form still asks for the boxes it always did.
    void aFileIsShownWithoutACalcola() {
        Type("Text5", "1");
        Type("Text3", "20");
        Type("Text4", "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        OpenMeasured(antenna_, 0);
        QStringList printed =
            RunCalc({"Z1=" + antenna_, "R2=20", "L2=2"}).out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), 5);
        printed.removeFirst();

        auto* tabs = Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(2);
        auto* table = Chart()->findChild<QTableView*>("sweepTable");
        QVERIFY(table->isVisible());
        ClickOn(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList copied =
            QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 4);
        for (int row = 0; row < copied.size(); ++row) {
            QStringList columns = printed[row].split(' ', Qt::SkipEmptyParts);
            columns.removeAt(1);  // R1, the measured resistance
            columns.removeAt(1);  // X1
            columns.removeAt(1);  // X2
            columns[0] = WithMark(columns[0]);
            columns << "";
            // The measured impedance's own columns follow.
            QCOMPARE(copied[row].split('\t').mid(0, 10), columns);
            QCOMPARE(copied[row].split('\t').size(), 14);
        }

        tabs->setCurrentIndex(3);
        QCOMPARE(Chart()->findChild<QComboBox*>("matchedLoad")->currentText(), QString("Z1"));
        QVERIFY(ChartLabel("matchingHeader")
                    ->text()
                    .startsWith(WithMark("Carico a 1.0000 MHz: Z1 = ")));
        QVERIFY(Chart()->findChild<QListWidget*>("matchingSolutions")->count() > 0);

        Watcher()->ExpectOne();
        ClickOn(Window()->Control("Command1"));
        QCOMPARE(Watcher()->Seen().size(), 1);
        QCOMPARE(Watcher()->Seen().front().text,
                 QString("Hai dimenticato di scrivere la parte resistiva di Z1 in ohm"));
    }

    // The box "f" of "Adattamento": typed, the load between two points is interpolated in R
    // and X; beyond the file, its message; a point chosen by key on a plot fills it.
    void theDesignFrequencyBox() {
        Type("Text3", "20");
        Type("Text4", "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        OpenMeasured(WriteFile("carico.s1p", kLoad), 0);
        ShowTab(3);
        QLineEdit* f = ChartBox("designFrequency");
        QCOMPARE(f->accessibleName(), QString("frequenza di progetto in MHz"));
        // 15 MHz, halfway from 100 + j100 Ω at 10 MHz to 100 - j100 Ω at 20 MHz.
        ClickOn(f);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
        QTest::keyClicks(QApplication::focusWidget(), WithMark("15"));
        QVERIFY2(ChartLabel("matchingHeader")
                     ->text()
                     .startsWith(WithMark("Carico a 15.000 MHz: Z1 = 100.00 Ω + j0 Ω\n")),
                 qPrintable(ChartLabel("matchingHeader")->text()));
        QCOMPARE(MeasuredPointLine(),
                 WithMark("Misura: carico.s1p come Z1, a 15.000 MHz, tra i punti 2 e 3 di 3: R e "
                          "X interpolati in linea retta tra i due."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), "25");
        Watcher()->ExpectOne();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Watcher()->Seen().size(), 1);
        const QString beyond = WithMark(
            "La frequenza di progetto è fuori dal file: carico.s1p va da 5.0000 MHz a 20.000 MHz.");
        QCOMPARE(Watcher()->Seen().front().text, beyond);
        QCOMPARE(Chart()->findChild<QListWidget*>("matchingSolutions")->count(), 0);
        QCOMPARE(ChartLabel("matchingNote")->text(), beyond);

        ShowTab(0);
        auto* modulus = Charts()->ModulusView();
        ClickOn(modulus, modulus->rect().center());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(modulus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        ShowTab(3);
        QCOMPARE(f->text(), QString("20"));
        QVERIFY(ChartLabel("matchingHeader")
                    ->text()
                    .startsWith(WithMark("Carico a 20.000 MHz: Z1 = 100.00 Ω − j100.00 Ω\n")));
        QVERIFY(Chart()->findChild<QListWidget*>("matchingSolutions")->count() > 0);
    }

    // "Da" and "A" show the file's first and last frequency and take nothing while a
    // measurement is shown; "Rimuovi misura" returns to the form's parts and their range.
    void removingTheMeasurementReturnsToTheFormsParts() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        QCOMPARE(ChartBox("rangeFrom")->text(), QString("1"));
        QCOMPARE(ChartBox("rangeTo")->text(), QString("4"));
        QVERIFY(!ChartBox("rangeFrom")->isEnabled());
        QVERIFY(!ChartBox("rangeTo")->isEnabled());
        QCOMPARE(Chart()->Response()->points.size(), std::size_t{4});

        ClickOn(Chart()->findChild<QAbstractButton*>("removeMeasured"));
        QVERIFY(Chart()->Measured() == nullptr);
        QCOMPARE(Chart()->Response()->points.size(), std::size_t{1001});
        QCOMPARE(ChartBox("rangeFrom")->text(), QString("0.1"));
        QCOMPARE(ChartBox("rangeTo")->text(), QString("10"));
        QVERIFY(ChartBox("rangeFrom")->isEnabled());
        QVERIFY(!Chart()->findChild<QAbstractButton*>("removeMeasured")->isEnabled());
        QCOMPARE(Smith()->View().paths.size(), std::size_t{2});
        QCOMPARE(ChartLabel("resonances")->text(), QString("Nessuna risonanza nell'intervallo"));
        // The form kept its own parts all along.
        QCOMPARE(Box("Text1")->text(), QString("10"));
        QCOMPARE(Box("Text2")->text(), QString("1"));
    }

    // The measured impedance's own path, point by point where its reflections lie; the marks
    // stand at the chosen point of the file, and its readout names it.
    void smithChartDrawsTheMeasuredPath() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        const SmithView& view = Smith()->View();
        QCOMPARE(view.paths.size(), std::size_t{3});
        const SmithPath& measured = view.paths.back();
        QCOMPARE(QString::fromStdString(measured.name), QString("Z1 misurata"));
        QCOMPARE(measured.runs.size(), std::size_t{1});
        const std::complex<double> reflections[] = {{0, -0.5}, {0, 0}, {0, 0.5}, {0.5, 0}};
        QCOMPARE(measured.runs.front().points.size(), std::size_t{4});
        for (std::size_t i = 0; i < 4; ++i) {
            const Place at = measured.runs.front().points[i];
            QVERIFY(std::abs(at.x - reflections[i].real() * view.radius) < 1E-12);
            QVERIFY(std::abs(at.y - reflections[i].imag() * view.radius) < 1E-12);
        }
        // Before a point is chosen, Z1's mark stands at the file's first: 30 - j40 Ω, at
        // Γ = -0.5j.
        QCOMPARE(QString::fromStdString(view.marks.front().name), QString("Z1"));
        QVERIFY(std::abs(view.marks.front().at.x) < 1E-12);
        QVERIFY(std::abs(view.marks.front().at.y + 0.5 * view.radius) < 1E-12);

        auto* tabs = Chart()->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(1);
        ClickOn(Smith(), {2, 2});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Smith()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        const QString readout = ChartLabel("smithReadout")->text();
        QVERIFY2(readout.startsWith(WithMark("f = 4.0000 MHz.")), qPrintable(readout));
        QVERIFY2(readout.contains(WithMark(": |\u0393| = 0.5000, \u2220\u0393 = 0.0\u00B0, ROS = "
                                           "3.00, perdita di ritorno = 6.02 dB.")),
                 qPrintable(readout));
        QVERIFY2(readout.contains("Z1 misurata = "), qPrintable(readout));
        // Z1's mark moved to the chosen point: 150 Ω, at Γ = 0.5.
        const SmithView& chosen = Smith()->View();
        QCOMPARE(QString::fromStdString(chosen.marks.front().name), QString("Z1"));
        QVERIFY(std::abs(chosen.marks.front().at.x - 0.5 * chosen.radius) < 1E-12);

        const std::optional<ChartWindow::ChosenLoad> load = Chart()->ChosenMeasuredLoad();
        QVERIFY(load.has_value());
        QCOMPARE(load->index, std::size_t{3});
        QCOMPARE(load->point.frequency, 4.0);
        QCOMPARE(load->point.resistance, 150.0);
        QCOMPARE(load->point.reactance, 0.0);
    }

    // Saved as an image, the Smith chart keeps the measured impedance's path dashed and the
    // connections' paths solid.
    void aSavedSmithChartDashesOnlyTheMeasuredPath() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
        const QString path = folder_->filePath("carta.svg");
        ChooseInNextDialog(path, 0);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveImage"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&saved);
        QSet<QString> dashed;
        QSet<QString> solid;
        while (!svg.atEnd()) {
            svg.readNext();
            if (svg.isStartElement() && svg.attributes().hasAttribute("stroke")) {
                const QString stroke = svg.attributes().value("stroke").toString();
                (svg.attributes().hasAttribute("stroke-dasharray") ? dashed : solid) << stroke;
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(dashed.contains("#00823c"));  // Z1's green, measured
        QVERIFY(solid.contains("#005aaa"));   // the parallel's blue
        QVERIFY(solid.contains("#c85000"));   // the series' orange
        QVERIFY(!dashed.contains("#005aaa"));
        QVERIFY(!dashed.contains("#c85000"));
    }

    // A malformed or missing file gets the reader's message and changes nothing.
    void aFileThatCannotBeReadGetsItsMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("malformed")
            << "falling.s1p" << QByteArray("# MHZ Z RI R 50\n2 50 0\n1 30 40\n")
            << "%1, riga 3: la frequenza non cresce rispetto al punto precedente.";
        QTest::newRow("missing") << "missing.s1p" << QByteArray() << "%1: il file non esiste.";
    }

    void aFileThatCannotBeReadGetsItsMessage() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        const FrequencyResponse* before = Chart()->Response();
        const QString path = content.isEmpty() ? folder_->filePath(name) : WriteFile(name, content);
        Watcher()->ExpectOne();
        OpenMeasured(path, 1);
        QTRY_COMPARE(Watcher()->Seen().size(), 1);
        QCOMPARE(Watcher()->Seen().front().text, message.arg(path));
        QCOMPARE(Chart()->Response(), before);
        QCOMPARE(Chart()->Measured()->impedance, Impedance::Z1);
        QCOMPARE(QString::fromStdString(Chart()->Measured()->fileName), antenna_);
        // morvane-calc says the same.
        QCOMPARE(RunCalc({"Z2=" + path, "R1=10", "L1=1"}).err,
                 "morvane-calc: " + message.arg(path) + "\n");
    }

    // What "Salva Touchstone…" writes is what morvane-calc --touchstone writes for the same
    // quantities, byte for byte: of the parallel or the series, against the Smith chart's Z0.
    void savedTouchstoneIsMorvaneCalcs_data() {
        QTest::addColumn<int>("impedanceStep");
        QTest::addColumn<int>("connectionStep");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("points");
        QTest::newRow("Z1, parallel, 50 ohm")
            << 0 << 0 << "" << QStringList{"--touchstone", "parallelo", "Z1=%1", "R2=20", "L2=2"}
            << 4;
        QTest::newRow("Z2, series, 75 ohm")
            << 1 << 1 << "75"
            << QStringList{"--touchstone", "serie", "--z0", "75", "Z2=%1", "R1=10", "L1=1"} << 4;
        // Without a measurement, the form's sweep as its range.
        QTest::newRow("no measurement, series")
            << -1 << 1 << ""
            << QStringList{"--touchstone", "serie", "f=0.1:10:1001:log", "R1=10", "L1=1",
                           "R2=20",        "L2=2"}
            << 1001;
    }

    void savedTouchstoneIsMorvaneCalcs() {
        QFETCH(int, impedanceStep);
        QFETCH(int, connectionStep);
        QFETCH(QString, z0);
        QFETCH(QStringList, arguments);
        QFETCH(int, points);
        CalculateAndOpenChart();
        if (impedanceStep >= 0) {
            OpenMeasured(antenna_, impedanceStep);
        }
        if (!z0.isEmpty()) {
            Chart()->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(1);
            auto* box = ChartBox("referenceImpedance");
            ClickOn(box);
            box->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), z0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const QString path = folder_->filePath("adattata.s1p");
        auto seen = std::make_shared<SeenDialog>();
        ChooseInNextDialog(path, connectionStep, seen);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveTouchstone"));
        QCOMPARE(seen->title, QString("Salva Touchstone"));
        QCOMPARE(seen->filters, (QStringList{"Touchstone, S11 del parallelo (*.s1p)",
                                             "Touchstone, S11 della serie (*.s1p)"}));
        QVERIFY(seen->saves);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        arguments.replaceInStrings("%1", antenna_);
        const QByteArray expected = RunCalc(arguments).out.toUtf8();
        QCOMPARE(expected.count('\n'), 2 + 1 + points);  // two comments, the option line
        QCOMPARE(saved.readAll(), expected);
    }

    // "Salva dati…" of a measured sweep is morvane-calc --csv for the same file, with the
    // measured impedance's modulus and phase after its columns.
    void savedDataIsMorvaneCalcsCsv() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        const QString path = folder_->filePath("dati.csv");
        ChooseInNextDialog(path, 0);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveData"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> printed =
            RunCalc({"--csv", "Z1=" + antenna_, "R2=20", "L2=2"}).out.toUtf8().split('\n');
        QCOMPARE(printed.size(), 6);
        const QList<QByteArray> more = {",M1,P1\r", ",50,-53.13010235415598\r", ",50,0\r",
                                        ",50,53.13010235415598\r", ",150,0\r"};
        QByteArray expected;
        for (int line = 0; line < more.size(); ++line) {
            expected += printed[line].chopped(1) + more[line] + '\n';
        }
        QCOMPARE(saved.readAll(), expected);
    }

    // The dipole's job from the keyboard, with nothing typed in the form: the file opened, f
    // typed in "Adattamento", the first L network chosen; "ROS" then reads its SWR across the
    // file at the design point, the table lists it, and "Salva Touchstone…" writes the antenna
    // behind its E24 parts. The network and band are morvane-calc's for
    // --adatta Z1 f=7.1 Z1=dipolo40m.s1p: 360 pF shunt, 430 nH series, ROS 1.016, band 6.9108 to
    // 7.2899 MHz.
    void theDipoleEndsWithItsE24NetworkAndItsSwrAcrossTheFile() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        OpenMeasured(QString(MORVANE_TEST_DATA) + "/dipolo40m.s1p", 0);
        ShowTab(3);
        auto* f = ChartBox("designFrequency");
        ClickOn(f);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
        f->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "7.1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(ChartLabel("matchingHeader")
                     ->text()
                     .startsWith(WithMark("Carico a 7.1000 MHz: Z1 = 30.000 Ω + j5.5124 Ω")),
                 qPrintable(ChartLabel("matchingHeader")->text()));
        auto* list = Chart()->findChild<QListWidget*>("matchingSolutions");
        ClickOn(list->viewport(), list->visualItemRect(list->item(0)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);
        const QString lines = ChartLabel("matchingLines")->text();
        QVERIFY2(lines.contains(WithMark("E24: 360.00 pF, 430.00 nH; ROS 1.016")),
                 qPrintable(lines));
        QVERIFY2(lines.contains(WithMark("ROS fino a 2 da 6.9108 MHz a 7.2899 MHz")),
                 qPrintable(lines));

        ShowTab(4);
        auto* swr = Chart()->findChild<QWidget*>("swrChart");
        QCOMPARE(swr->accessibleName(), QString("ROS in frequenza"));
        QCOMPARE(Chart()->findChild<QWidget*>("returnLossChart")->accessibleName(),
                 QString("Perdita di ritorno in frequenza"));
        ClickOn(swr, {2, 2});
        QTRY_COMPARE(QApplication::focusWidget(), swr);
        // From the design point, chosen with f, one point up and back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        const QString at71 = WithMark(
            "f = 7.1000 MHz: Z1 misurata ROS 1.698, RL 11.74 dB; rete, valori esatti ROS 1.000, "
            "RL oltre 100 dB; rete, valori E24 ROS 1.016, RL 41.81 dB");
        QCOMPARE(ChartLabel("swrReadout")->text(), at71);
        QCOMPARE(swr->accessibleDescription(), at71);

        ShowTab(2);
        auto* table = Chart()->findChild<QTableView*>("sweepTable");
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->columnCount(), 16);
        QCOMPARE(model->headerData(15, Qt::Horizontal).toString(), QString("ROS rete E24"));
        QCOMPARE(model->index(60, 0).data().toString(), WithMark("7.1"));
        QCOMPARE(model->index(60, 15).data().toString(), WithMark("1.016"));

        const QString path = folder_->filePath("dipolo-adattato.s1p");
        auto seen = std::make_shared<SeenDialog>();
        ChooseInNextDialog(path, 3, seen);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveTouchstone"));
        QCOMPARE(seen->filters,
                 (QStringList{
                     "Touchstone, S11 del parallelo (*.s1p)", "Touchstone, S11 della serie (*.s1p)",
                     "Touchstone, S11 del carico con la rete scelta, valori esatti (*.s1p)",
                     "Touchstone, S11 del carico con la rete scelta, valori E24 (*.s1p)"}));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList written = QString::fromUtf8(saved.readAll()).split('\n');
        QCOMPARE(written[0], QString("! Morvane: S11 di Z1 con la rete scelta, valori E24, "
                                     "progettata a f = 7.1 MHz, riferito a 50 ohm"));
        const int option = written.indexOf("# MHZ S RI R 50");
        QVERIFY(option > 0);
        QCOMPARE(written.size(), option + 1 + 101 + 1);  // the points, and the last line's end
        const QStringList at = written[option + 1 + 60].split(' ');
        QCOMPARE(at[0], QString("7.1"));
        const double gamma = std::hypot(at[1].toDouble(), at[2].toDouble());
        QCOMPARE(QString::number((1 + gamma) / (1 - gamma), 'f', 3), QString("1.016"));
    }

    // "Adattamento" with a measured Z1: at the file's point nearest to the form's f until one is
    // chosen on the plots, then at each point chosen, the solution chosen kept; Applica designs
    // there too; "Rimuovi misura" returns to the form's load. The L networks from the textbook: Zp
    // = 60 ± j20 Ω is 66.667 Ω in parallel with ±j200 Ω; against 50 Ω, Q = sqrt(66.667 / 50 - 1) =
    // 0.57735, the series arm 50 Q = 28.868 Ω and the shunt arm 66.667 / Q = 115.47 Ω, with the
    // load's own ±j200 Ω taken up by the shunt element.
    void matchingDesignsAtTheChosenPointOfTheFile() {
        // f = 12 MHz, Z1 = 300 Ω and Z2 = 100 Ω, coils of 0 µH.
        Type("Text5", "12");
        Type("Text1", "300");
        Type("Text2", "0");
        Type("Text3", "100");
        Type("Text4", "0");
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        OpenMeasured(WriteFile("carico.s1p", kLoad), 0);
        QVERIFY(!Chart()->ChosenMeasuredLoad().has_value());
        ShowTab(3);
        // A file open, the design is for the measured impedance; the parallel is a key away,
        // and is designed for at once.
        auto* load = Chart()->findChild<QComboBox*>("matchedLoad");
        QCOMPARE(load->currentText(), QString("Z1"));
        QVERIFY(ChartLabel("matchingHeader")
                    ->text()
                    .startsWith(WithMark("Carico a 10.000 MHz: Z1 = 100.00 Ω + j100.00 Ω")));
        load->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(load->currentText(), QString("parallelo"));
        QCOMPARE(MeasuredPointLine(),
                 WithMark("Misura: carico.s1p come Z1, punto 2 di 3, a 10.000 MHz: il più "
                          "vicino a f = 12.000 MHz del calcolo.\nPer progettare a un altro "
                          "punto del file, sceglilo in «Modulo e fase» o nella «Carta di Smith», "
                          "con il puntatore o con le frecce."));
        // The band follows the file, point by point: nothing is held at the chosen one.
        const QString source = "\nSorgente: Z0 = 50.000 Ω + j0 Ω";
        const QString at10 = "Carico a 10.000 MHz: Zp = 60.000 Ω + j20.000 Ω";
        QCOMPARE(ChartLabel("matchingHeader")->text(), WithMark(at10 + source));
        // At 10 MHz the series coil of 28.868 Ω is 459.44 nH; the shunt capacitor takes
        // 1/115.47 + 1/200 S, 217.41 pF. Or a series capacitor of 28.868 Ω, 551.33 pF, and a
        // shunt coil of 1 / (1/115.47 - 1/200 S), 4.3482 µH.
        QCOMPARE(Schematics(), WithMarks({"Dalla sorgente Z0 al carico Zp: L in serie 459.44 nH, "
                                          "C in derivazione 217.41 pF.",
                                          "Dalla sorgente Z0 al carico Zp: C in serie 551.33 pF, "
                                          "L in derivazione 4.3482 µH."}));
        // The Smith chart's marks stand at the same point: the chosen solution's path runs from
        // Zp's mark, Γ = (10 + j20) / (110 + j20) = 0.12 + j0.16, to the centre.
        CheckMatchPathFrom("Zp", {0.12, 0.16});

        // The keys' first step on the plot takes the point designed for.
        ShowTab(0);
        ClickOn(Charts()->ModulusView(), {2, 2});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Charts()->ModulusView()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY2(ChartLabel("frequencyReadout")->text().startsWith(WithMark("f = 10.000 MHz:")),
                 qPrintable(ChartLabel("frequencyReadout")->text()));
        QVERIFY(MeasuredPointLine().startsWith(
            WithMark("Misura: carico.s1p come Z1, punto 2 di 3, a 10.000 MHz, scelto sui "
                     "grafici.\n")));
        QCOMPARE(ChartLabel("matchingHeader")->text(), WithMark(at10 + source));

        // At 20 MHz: the series coil 229.72 nH, the shunt capacitor 1/115.47 - 1/200 S, 29.127
        // pF; or the series capacitor 275.66 pF and the shunt coil 1 / (1/115.47 + 1/200 S),
        // 582.55 nH.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        ShowTab(3);
        QVERIFY(MeasuredPointLine().startsWith(
            WithMark("Misura: carico.s1p come Z1, punto 3 di 3, a 20.000 MHz, scelto sui "
                     "grafici.\n")));
        QCOMPARE(ChartLabel("matchingHeader")->text(),
                 WithMark("Carico a 20.000 MHz: Zp = 60.000 Ω − j20.000 Ω" + source));
        QCOMPARE(Schematics(), WithMarks({"Dalla sorgente Z0 al carico Zp: L in serie 229.72 nH, "
                                          "C in derivazione 29.127 pF.",
                                          "Dalla sorgente Z0 al carico Zp: C in serie 275.66 pF, "
                                          "L in derivazione 582.55 nH."}));
        // From Zp's mark at this point: Γ = (10 - j20) / (110 - j20) = 0.12 - j0.16.
        auto* list = Chart()->findChild<QListWidget*>("matchingSolutions");
        list->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        CheckMatchPathFrom("Zp", {0.12, -0.16});

        // Another load designs at once at the same point, here for the measured Z1 alone:
        // 100 - j100 Ω, Γ = (50 - j100) / (150 - j100) = (7 - j4) / 13.
        load->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(load->currentText(), QString("Z1"));
        QCOMPARE(ChartLabel("matchingHeader")->text(),
                 WithMark("Carico a 20.000 MHz: Z1 = 100.00 Ω − j100.00 Ω\n"
                          "Sorgente: Z0 = 50.000 Ω + j0 Ω"));
        list->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        CheckMatchPathFrom("Z1", {7.0 / 13, -4.0 / 13});

        // A point chosen by the Smith chart's keys keeps the solution chosen, its path now from
        // 100 + j100 Ω at 10 MHz: Γ = (7 + j4) / 13.
        ShowTab(1);
        ClickOn(Smith(), {2, 2});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Smith()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(Chart()->ChosenMeasuredLoad()->index, std::size_t{1});
        QVERIFY(ChartLabel("matchingHeader")
                    ->text()
                    .startsWith(WithMark("Carico a 10.000 MHz: Z1 = 100.00 \u03A9 + j100.00 "
                                         "\u03A9\n")));
        QCOMPARE(list->currentRow(), 0);
        CheckMatchPathFrom("Z1", {7.0 / 13, 4.0 / 13});

        // Without the file, the form's parallel at its f: 300 Ω with 100 Ω, 75 Ω at 12 MHz,
        // Q = sqrt(75 / 50 - 1): a series coil of 35.355 Ω, 468.91 nH, and a shunt capacitor of
        // 106.07 Ω, 125.04 pF.
        load->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        ClickOn(Chart()->findChild<QAbstractButton*>("applyMatching"));
        ClickOn(Chart()->findChild<QAbstractButton*>("removeMeasured"));
        QVERIFY(MeasuredPointLine().isEmpty());
        QCOMPARE(ChartLabel("matchingHeader")->text(),
                 WithMark("Carico a 12.000 MHz: Zp = 75.000 Ω + j0 Ω\nSorgente: Z0 = "
                          "50.000 Ω + j0 Ω"));
        QCOMPARE(Schematics().front(), WithMark("Dalla sorgente Z0 al carico Zp: L in serie "
                                                "468.91 nH, C in derivazione 125.04 pF."));
    }

    // Before a point is chosen: the file's point nearest to the form's f, the lower of two as
    // near, the first without an f to go by; the file named without its folder.
    void matchingNamesThePointItDesignsAt_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("line");
        QTest::newRow("below the file") << "1"
                                        << "punto 1 di 3, a 5.0000 MHz: il più vicino a f = "
                                           "1.0000 MHz del calcolo.";
        QTest::newRow("halfway") << "15"
                                 << "punto 2 di 3, a 10.000 MHz: il più vicino a f = 15.000 MHz "
                                    "del calcolo.";
        QTest::newRow("beyond the file") << "100"
                                         << "punto 3 di 3, a 20.000 MHz: il più vicino a f = "
                                            "100.00 MHz del calcolo.";
        QTest::newRow("no f, in direct mode") << ""
                                              << "punto 1 di 3, a 5.0000 MHz: il primo del file.";
    }

    void matchingNamesThePointItDesignsAt() {
        QFETCH(QString, f);
        QFETCH(QString, line);
        if (f.isEmpty()) {
            ClickOn(Window()->Control("Option1"));
            Type("Text1", "300");
            Type("Text8", "0");
            Type("Text3", "100");
            Type("Text9", "0");
        } else {
            Type("Text5", f);
            Type("Text1", "300");
            Type("Text2", "0");
            Type("Text3", "100");
            Type("Text4", "0");
        }
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        OpenMeasured(WriteFile("carico.s1p", kLoad), 1);
        ShowTab(3);
        QCOMPARE(MeasuredPointLine().split('\n').front(),
                 WithMark("Misura: carico.s1p come Z2, " + line));
    }

  private:
    QLabel* MeasuredPointLabel() const { return ChartLabel("matchingMeasuredPoint"); }
    QString MeasuredPointLine() const {
        QLabel* label = MeasuredPointLabel();
        return label->isVisibleTo(Chart()->findChild<QWidget*>("matchingTab")) ? label->text()
                                                                               : QString();
    }

    // A tab of the chart window, by a click on its tab.
    void ShowTab(int index) {
        QTabBar* bar = Chart()->findChild<QTabWidget*>("chartTabs")->tabBar();
        ClickOn(bar, bar->tabRect(index).center());
        QCOMPARE(bar->currentIndex(), index);
    }

    // The schematic of each solution of "Adattamento", as a screen reader is told it, each
    // chosen in turn from the keyboard.
    QStringList Schematics() {
        auto* list = Chart()->findChild<QListWidget*>("matchingSolutions");
        QStringList schematics;
        list->setFocus();
        for (int row = 0; row < list->count(); ++row) {
            QTest::keyClick(QApplication::focusWidget(), row == 0 ? Qt::Key_Home : Qt::Key_Down);
            schematics
                << Chart()->findChild<QWidget*>("matchingSchematic")->accessibleDescription();
        }
        return schematics;
    }

    // The Smith chart's path of the chosen solution: from the mark named, at `reflection`,
    // to the centre.
    void CheckMatchPathFrom(const QString& name, std::complex<double> reflection) {
        const SmithView& view = Smith()->View();
        QVERIFY(!view.matchPath.arcs.empty());
        const Place from = view.matchPath.points.front();
        QVERIFY2(std::abs(std::complex<double>(from.x, from.y) - reflection * view.radius) <
                     1E-9 * view.radius,
                 qPrintable(QString("%1, %2").arg(from.x).arg(from.y)));
        bool marked = false;
        for (const SmithMark& mark : view.marks) {
            if (QString::fromStdString(mark.name) == name) {
                marked = std::hypot(mark.at.x - from.x, mark.at.y - from.y) < 1E-4 * view.radius;
            }
        }
        QVERIFY2(marked, qPrintable(name));
        const Place to = view.matchPath.points.back();
        QVERIFY(std::hypot(to.x, to.y) < 1E-9 * view.radius);
    }

    QString WriteFile(const QString& name, const QByteArray& content) {
        const QString path = folder_->filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
        return path;
    }

    // "Carico misurato…", the file typed into its dialog as Z1 (no step) or Z2 (one step).
    void OpenMeasured(const QString& path, int impedanceStep) {
        auto seen = std::make_shared<SeenDialog>();
        ChooseInNextDialog(path, impedanceStep, seen);
        ClickOn(Chart()->findChild<QAbstractButton*>("openMeasured"));
        QCOMPARE(seen->title, QString("Carico misurato"));
        QCOMPARE(seen->filters, (QStringList{"Z1 misurata, Touchstone a una porta (*.s1p *.S1P)",
                                             "Z2 misurata, Touchstone a una porta (*.s1p *.S1P)"}));
        QVERIFY(!seen->saves);
    }

    // f = 1 MHz, R1 = 10 Ω with L1 = 1 µH, R2 = 20 Ω with L2 = 2 µH, calculated, and the
    // chart opened by its key.
    void CalculateAndOpenChart() {
        Type("Text5", "1");
        Type("Text1", "10");
        Type("Text2", "1");
        Type("Text3", "20");
        Type("Text4", "2");
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Chart() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
    }

    void Type(const char* box, const QString& text) {
        ClickOn(Window()->Control(box));
        QCOMPARE(QApplication::focusWidget(), Window()->Control(box));
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    static void ClickOn(QWidget* widget, QPoint where = {}) {
        QWidget* window = widget->window();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    }

    ChartWindow* Chart() const { return Window()->Chart(); }
    FrequencyCharts* Charts() const {
        return Chart()->findChild<FrequencyCharts*>("frequencyCharts");
    }
    SmithChart* Smith() const { return Chart()->findChild<SmithChart*>("smithChart"); }
    QLabel* ChartLabel(const char* name) const { return Chart()->findChild<QLabel*>(name); }
    QLineEdit* ChartBox(const char* name) const { return Chart()->findChild<QLineEdit*>(name); }
    QLineEdit* Box(const char* name) const {
        return qobject_cast<QLineEdit*>(Window()->Control(name));
    }
    MainWindow* Window() const { return &open_.Window(); }
    testing_support::MessageBoxWatcher* Watcher() const { return &open_.Watcher(); }

    testing_support::OpenWindow open_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString antenna_;
};

QTEST_MAIN(MeasuredLoadTest)
#include "measured_load_test.moc"
