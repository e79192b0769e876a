// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user sees, pixel for pixel: the four drawings, the icon, the window after the
// two-coil example, and each tab of the chart window, against pictures taken once and
// checked by eye (tests/ui/pictures). A moved line, a label one pixel off, a wrong colour or
// a missing curve changes pixels. After an intended change of the picture, run the test with
// MORVANE_UPDATE_PICTURES=1, look at the new pictures, and commit them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "open_window.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/schematic_view.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/shared/icon.h"

using namespace morvane;

namespace {

const QDir kPictures(MORVANE_PICTURES_DIR);
// Where a picture that differs is saved as drawn now, in the build folder.
const QDir kDrawnPictures(MORVANE_DRAWN_PICTURES_DIR);

QImage Drawn(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { open_.Open(); }
    void cleanup() { open_.Close(); }

    void drawings_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<QString>("picture");
        QTest::newRow("R,L and R,C of Z1") << int(Drawing::ComponentsZ1) << "components-z1";
        QTest::newRow("R,L and R,C of Z2") << int(Drawing::ComponentsZ2) << "components-z2";
        QTest::newRow("parallel") << int(Drawing::Parallel) << "parallel";
        QTest::newRow("series") << int(Drawing::Series) << "series";
    }

    void drawings() {
        QFETCH(int, drawing);
        QFETCH(QString, picture);
        const auto shown = static_cast<Drawing>(drawing);
        Compare(Drawn(NaturalSize(shown), [shown](QPainter& p) { Draw(p, shown); }), picture);
    }

    void icon_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("64") << 64;
    }

    void icon() {
        QFETCH(int, side);
        Compare(Drawn({side, side}, [side](QPainter& p) { DrawIcon(p, side); }),
                QString("icon-%1").arg(side));
    }

    // The window system picks the icon among these sizes.
    void iconComesInThreeSizes() {
        QCOMPARE(WindowIcon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
        // Drawn on a clear ground, so that the desktop shows through the corners.
        QImage clear(32, 32, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QPainter painter(&clear);
        DrawIcon(painter, 32);
        painter.end();
        QCOMPARE(WindowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32), clear);
    }

    void windowAfterTheTwoCoils() {
        TypeTwoCoils();
        Compare(open_.Window().grab().toImage(), "window");
    }

    void chartWindowTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<int>("steps");  // Right presses on the tab's chart
        QTest::addColumn<QString>("picture");
        QTest::newRow("Modulo e fase") << 0 << "coils" << 0 << "chart-1";
        QTest::newRow("Carta di Smith") << 1 << "coils" << 0 << "chart-2";
        QTest::newRow("Tabella") << 2 << "coils" << 0 << "chart-3";
        // The resonances marked, and a point read out from the keyboard beside them.
        QTest::newRow("LC trap read out") << 0 << "trap" << 4 << "chart-trap-1";
        QTest::newRow("LC trap on the Smith chart read out") << 1 << "trap" << 1 << "chart-trap-2";
        // A negative resistance on the rim, with its note.
        QTest::newRow("outside the Smith chart") << 1 << "outside" << 0 << "chart-outside-2";
    }

    void chartWindowTabs() {
        QFETCH(int, tab);
        QFETCH(QString, circuit);
        QFETCH(int, steps);
        QFETCH(QString, picture);
        if (circuit == "coils") {
            TypeTwoCoils();
        } else if (circuit == "trap") {
            // L1 = 1 µH with 2 ohm, C2 = 100 pF with 1 ohm, at 15 MHz.
            Type({{"Check3", ""},
                  {"Text5", "15"},
                  {"Text1", "2"},
                  {"Text2", "1"},
                  {"Text3", "1"},
                  {"Text7", "100"},
                  {"Command1", ""}});
        } else {
            // Reactances typed directly: R2 = -20 ohm.
            Type({{"Option1", ""},
                  {"Text1", "50"},
                  {"Text3", "-20"},
                  {"Text8", "0"},
                  {"Text9", "10"},
                  {"Command1", ""}});
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->resize(760, 640);
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(tab);
        QApplication::processEvents();
        if (steps > 0) {
            // Tab away and back, as a keyboard user comes to the view: it shows its focus frame.
            chart->findChild<QWidget*>(tab == 0 ? "modulusChart" : "smithChart")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            for (int step = 0; step < steps; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QApplication::processEvents();
        }
        Compare(chart->grab().toImage(), picture);
    }

    // "Adattamento" with the first L network chosen from the keyboard, and the Smith chart
    // with that network's path, the SWR circles and the admittance grid.
    void matchingNetwork_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Adattamento") << 3 << "chart-4";
        QTest::newRow("its path on the Smith chart") << 1 << "chart-match-2";
    }

    void matchingNetwork() {
        QFETCH(int, tab);
        QFETCH(QString, picture);
        TypeTwoCoils();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->resize(760, 640);
        auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(3);
        QApplication::processEvents();
        chart->findChild<QWidget*>("matchingSolutions")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        if (tab == 1) {
            tabs->setCurrentIndex(1);
            QApplication::processEvents();
            for (const char* box : {"swrCircles", "admittanceGrid"}) {
                chart->findChild<QWidget*>(box)->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            }
        }
        QApplication::processEvents();
        Compare(chart->grab().toImage(), picture);
    }

    // "Adattamento" as "Salva immagine…" writes it: the design drawn from its description,
    // header, schematic, values and band, with its caption, and none of the tab's controls.
    void savedMatchingPicture() {
        TypeTwoCoils();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(3);
        QApplication::processEvents();
        chart->findChild<QWidget*>("matchingSolutions")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTemporaryDir folder;
        QVERIFY(chart->WriteImage(folder.filePath("adattamento.png")));
        Compare(QImage(folder.filePath("adattamento.png")), "saved-matching");
    }

    // "Linea" from the keyboard: the series of the two coils through 20 m of line, its path
    // along the line at 10 MHz a spiral inwards on RG58, a circle without loss.
    void lineView_data() {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QString>("picture");
        QTest::newRow("RG58") << false << "chart-line-rg58";
        QTest::newRow("lossless") << true << "chart-line-lossless";
    }

    void lineView() {
        QFETCH(bool, lossless);
        QFETCH(QString, picture);
        TypeTwoCoils();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->resize(760, 640);
        chart->findChild<QTabWidget*>("chartTabs")->setCurrentIndex(4);
        QApplication::processEvents();
        chart->findChild<QWidget*>("lineLoad")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // serie
        if (lossless) {
            chart->findChild<QWidget*>("lineCable")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // altro: Zc 50, VF 0.66
        }
        chart->findChild<QWidget*>("lineLength")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "20");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // At 10 MHz the line is a wavelength long: two turns of the chart.
        chart->findChild<QWidget*>("lineSmith")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QApplication::processEvents();
        Compare(chart->grab().toImage(), picture);
    }

    // "ROS" for the dipole of the test data designed at 7.1 MHz with its first L network: the
    // antenna and the network with its exact and its E24 values across the file.
    void swrOfTheDipole() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->resize(760, 640);
        QVERIFY(chart->OpenMeasured(kPictures.filePath("../../data/dipolo40m.s1p"), Impedance::Z1));
        auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(3);
        QApplication::processEvents();
        chart->findChild<QWidget*>("designFrequency")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "7.1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        chart->findChild<QWidget*>("matchingSolutions")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        tabs->setCurrentIndex(5);
        QApplication::processEvents();
        Compare(chart->grab().toImage(), "chart-swr");
    }

    // A pi network's schematic, two shunt coils beside a series capacitor: each element, its
    // leads and its junctions, and its value.
    void piNetworkSchematic() {
        using Kind = SchematicPart::Kind;
        SchematicView schematic;
        schematic.setFont(ChartFont());  // the chart window's, which its views take
        schematic.resize(574, 150);
        schematic.Show({{Kind::Source, "Z0", {0.08, 0.45}, {0.13, 0.45}, false},
                        {Kind::ShuntCoil, "1.0000 \u00B5H", {0.29, 0.45}, {0.34, 0.45}, true},
                        {Kind::SeriesCapacitor, "100.00 pF", {0.50, 0.75}, {0.50, 0.90}, false},
                        {Kind::ShuntCoil, "2.2000 \u00B5H", {0.71, 0.45}, {0.76, 0.45}, true},
                        {Kind::Load, "Zp", {0.92, 0.45}, {0.87, 0.45}, false}});
        Compare(schematic.grab().toImage(), "schematic-pi");
    }

    // "Adattamento" with a stub of a 75 ohm line chosen from the keyboard, its line and its
    // short stub drawn with their lengths; and its path on the Smith chart: the arc about
    // 75 ohm's point for the line, the arc of constant conductance for the stub.
    void stubMatch_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Adattamento") << 3 << "chart-stub-4";
        QTest::newRow("its path on the Smith chart") << 1 << "chart-stub-2";
    }

    void stubMatch() {
        QFETCH(int, tab);
        QFETCH(QString, picture);
        TypeTwoCoils();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->resize(760, 640);
        auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
        tabs->setCurrentIndex(3);
        QApplication::processEvents();
        for (const char* box : {"networkL", "networkStub"}) {
            chart->findChild<QWidget*>(box)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        chart->findChild<QWidget*>("stubImpedance")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "75");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        chart->findChild<QWidget*>("matchingSolutions")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        if (tab == 1) {
            tabs->setCurrentIndex(1);
        }
        QApplication::processEvents();
        Compare(chart->grab().toImage(), picture);
    }

    // The stubs' schematics: an open stub and a short one at the source's side, each beside
    // its series line.
    void stubSchematic_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picture");
        QTest::newRow("open") << int(SchematicPart::Kind::OpenStub) << "schematic-stub-open";
        QTest::newRow("short") << int(SchematicPart::Kind::ShortStub) << "schematic-stub-short";
    }

    void stubSchematic() {
        using Kind = SchematicPart::Kind;
        QFETCH(int, kind);
        QFETCH(QString, picture);
        SchematicView schematic;
        schematic.setFont(ChartFont());
        schematic.resize(574, 150);
        schematic.Show(
            {{Kind::Source, "Z0", {0.08, 0.45}, {0.13, 0.45}, false},
             {Kind(kind), "7.7503 m (0.3671 \u03BB)", {0.32, 0.75}, {0.36, 0.45}, true},
             {Kind::SeriesLine, "0.3198 m (0.0151 \u03BB)", {0.62, 0.75}, {0.62, 0.90}, false},
             {Kind::Load, "Z1", {0.92, 0.45}, {0.87, 0.45}, false}});
        Compare(schematic.grab().toImage(), picture);
    }

  private:
    // Clicks each control named, and types the text given for a box.
    void Type(const std::vector<std::pair<const char*, const char*>>& steps) {
        for (const auto& [control, text] : steps) {
            QTest::mouseClick(open_.Window().Control(control), Qt::LeftButton);
            if (*text != '\0') {
                QTest::keyClicks(QApplication::focusWidget(), text);
            }
        }
    }

    void TypeTwoCoils() {
        const std::pair<const char*, const char*> typed[] = {
            {"Text5", "1"}, {"Text1", "10"}, {"Text2", "1"}, {"Text3", "20"}, {"Text4", "2"}};
        for (const auto& [box, text] : typed) {
            QTest::mouseClick(open_.Window().Control(box), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QTest::mouseClick(open_.Window().Control("Command1"), Qt::LeftButton);
    }

    // A picture that differs is saved in the build folder, and the message names both files.
    static void Compare(QImage actual, const QString& name) {
        actual = actual.convertToFormat(QImage::Format_ARGB32);
        // The mutation run's witness keeps every picture as drawn, to set two builds' side by side.
        const QString keptIn = qEnvironmentVariable("MORVANE_KEEP_PICTURES_IN");
        if (!keptIn.isEmpty()) {
            QVERIFY(QDir(keptIn).mkpath("."));
            QVERIFY(actual.save(QDir(keptIn).filePath(name + ".png")));
        }
        const QString path = kPictures.filePath(name + ".png");
        if (qEnvironmentVariableIsSet("MORVANE_UPDATE_PICTURES")) {
            QVERIFY(actual.save(path));
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!expected.isNull(), qPrintable("no picture " + path));
        const QString drawn = kDrawnPictures.filePath(name + ".png");
        QFile::remove(drawn);
        const int differing = DifferingPixels(actual, expected);
        if (differing != 0) {
            QVERIFY(kDrawnPictures.mkpath("."));
            QVERIFY(actual.save(drawn));
        }
        QVERIFY2(differing == 0,
                 qPrintable(QString("%1 pixels differ between the expected picture %2 (%3×%4) and "
                                    "the one drawn now %5 (%6×%7)")
                                .arg(differing)
                                .arg(path)
                                .arg(expected.width())
                                .arg(expected.height())
                                .arg(drawn)
                                .arg(actual.width())
                                .arg(actual.height())));
    }

    // Pixels that differ, a pixel that only one of the two pictures has counted as one.
    static int DifferingPixels(const QImage& actual, const QImage& expected) {
        const int width = std::min(actual.width(), expected.width());
        const int height = std::min(actual.height(), expected.height());
        int differing = actual.width() * actual.height() + expected.width() * expected.height() -
                        2 * width * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
            }
        }
        return differing;
    }

    testing_support::OpenWindow open_;
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
