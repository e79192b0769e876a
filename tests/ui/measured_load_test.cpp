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
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
    // by point, less its reactance columns; the curves have a point at each of the file's
    // frequencies, read out as morvane-calc prints them.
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
            columns.removeAt(1);  // X1
            columns.removeAt(1);  // X2
            columns[0] = WithMark(columns[0]);
            columns << "";  // no message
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

    // "Salva dati…" of a measured sweep is morvane-calc --csv for the same file.
    void savedDataIsMorvaneCalcsCsv() {
        CalculateAndOpenChart();
        OpenMeasured(antenna_, 0);
        const QString path = folder_->filePath("dati.csv");
        ChooseInNextDialog(path, 0);
        ClickOn(Chart()->findChild<QAbstractButton*>("saveData"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray expected =
            RunCalc({"--csv", "Z1=" + antenna_, "R2=20", "L2=2"}).out.toUtf8();
        QCOMPARE(expected.count('\n'), 5);
        QCOMPARE(saved.readAll(), expected);
    }

  private:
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
    FrequencyCharts* Charts() const { return Chart()->findChild<FrequencyCharts*>(); }
    SmithChart* Smith() const { return Chart()->findChild<SmithChart*>(); }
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
