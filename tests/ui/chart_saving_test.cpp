// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the chart window saves, met where the user meets it: the folder its save dialogs open
// in, the texts of the pictures it writes, and a measured file's frequencies as the file wrote
// them in the boxes, the axes, the table and the files saved.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <memory>

#include "expected_mark.h"
#include "open_window.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/frequency_charts.h"
#include "ui/chart/matching_picture_painter.h"
#include "ui/main_window.h"

using namespace morvane;

namespace {

QString WithMark(const QString& text) {
    QString marked = text;
    marked.replace(QRegularExpression("(\\d)\\.(?=\\d)"), "\\1" + testing_support::ExpectedMark());
    return marked;
}

// What the next file dialog showed when it opened: its folder.
struct SeenDialog {
    QString folder;
    bool seen = false;
};

// Once the next file dialog has the keyboard: notes its folder, then types `path` into its
// name and accepts it with Enter, or with no path closes it with Escape.
std::shared_ptr<SeenDialog> InNextDialog(const QString& path) {
    auto seen = std::make_shared<SeenDialog>();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isActiveWindow()) {
            return;
        }
        seen->folder = dialog->directory().absolutePath();
        seen->seen = true;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setFocus();
        if (path.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Escape);
        } else {
            name->selectAll();
            QTest::keyClicks(name, path);
            if (QWidget* completions = QApplication::activePopupWidget()) {
                completions->close();
            }
            QTest::keyClick(name, Qt::Key_Return);
        }
        poll->deleteLater();
    });
    poll->start(20);
    return seen;
}

// Every text of a saved SVG picture run together without spaces: a text in two fonts is
// written in pieces, whose spaces at their ends may go, and a caption's line may wrap.
QString SvgTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "(not written)";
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

QString Spaceless(QString text) {
    return text.remove(' ');
}

QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not written)");
}

}  // namespace

class ChartSavingTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        open_.Open();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir(folder_->path()).mkpath("misure"));
        QVERIFY(QDir(folder_->path()).mkpath("risultati"));
    }
    void cleanup() { open_.Close(); }

    // Before anything the working folder; beside a measured file once it is opened; then
    // where the last file was saved.
    void saveDialogsOpenBesideTheFileThenWhereLastSaved() {
        CalculateAndOpenChart();
        auto seen = InNextDialog({});
        ClickOn(Button("saveData"));
        QVERIFY(seen->seen);
        QCOMPARE(seen->folder, QDir::currentPath());

        const QString antenna = WriteFile("misure/antenna.s1p", "# MHz Z RI R 50\n1 1 0\n2 2 0\n");
        seen = InNextDialog(antenna);
        ClickOn(Button("openMeasured"));
        QVERIFY(seen->seen);
        QCOMPARE(Chart()->Measured()->points.size(), std::size_t{2});

        const QString picture = folder_->filePath("risultati/carta.png");
        seen = InNextDialog(picture);
        ClickOn(Button("saveImage"));
        QCOMPARE(seen->folder, folder_->filePath("misure"));
        QVERIFY(QFile::exists(picture));

        seen = InNextDialog({});
        ClickOn(Button("saveTouchstone"));
        QCOMPARE(seen->folder, folder_->filePath("risultati"));
        seen = InNextDialog({});
        ClickOn(Button("saveData"));
        QCOMPARE(seen->folder, folder_->filePath("risultati"));
    }

    // A GHz file as it wrote its frequencies: in "Da" and "A", the table, the saved data and
    // the saved Touchstone file; the axes in GHz.
    void aGigahertzFileAsItWroteIt() {
        CalculateAndOpenChart();
        // 75.35 GHz times 1000 in doubles is 75349.99999999999; 500 GHz in MHz is "5e05" in
        // the shortest text of its double.
        const QString file = WriteFile("misure/gigahertz.s1p",
                                       "# GHz S RI R 50\n75.35 0 0\n92.5 0.2 0.1\n500 0.5 0\n");
        InNextDialog(file);
        ClickOn(Button("openMeasured"));
        QCOMPARE(Box("rangeFrom")->text(), QString("75350"));
        QCOMPARE(Box("rangeTo")->text(), QString("500000"));
        QCOMPARE(QString::fromStdString(Charts()->View()->modulus.x.title), QString("f [GHz]"));
        QCOMPARE(QString::fromStdString(Charts()->View()->modulus.x.ticks.back().label),
                 QString("500"));
        QCOMPARE(QString::fromStdString(Charts()->View()->phase.x.title), QString("f [GHz]"));
        Tabs()->setCurrentIndex(2);
        auto* table = Chart()->findChild<QTableView*>("sweepTable");
        QCOMPARE(table->model()->index(0, 0).data().toString(), QString("75350"));
        QCOMPARE(table->model()->index(1, 0).data().toString(), QString("92500"));
        QCOMPARE(table->model()->index(2, 0).data().toString(), QString("500000"));

        const QString data = folder_->filePath("risultati/dati.csv");
        InNextDialog(data);
        ClickOn(Button("saveData"));
        const QList<QByteArray> rows = FileContent(data).split('\n');
        QVERIFY(rows.size() > 3);
        QVERIFY2(rows[1].startsWith("75350,"), rows[1].constData());
        QVERIFY2(rows[3].startsWith("500000,"), rows[3].constData());

        const QString touchstone = folder_->filePath("risultati/s11.s1p");
        InNextDialog(touchstone);
        ClickOn(Button("saveTouchstone"));
        const QByteArray written = FileContent(touchstone);
        QVERIFY2(written.contains("\n75350 "), written.constData());
        QVERIFY2(written.contains("\n92500 "), written.constData());
        QVERIFY2(written.contains("\n500000 "), written.constData());
    }

    // The Smith chart saved with a solution's path on it names the solution and the frequency
    // it was designed at; "Adattamento" saved is its design, schematic, values and band, with
    // none of its boxes, list or buttons.
    void savedPicturesNameTheSolution() {
        Type("Text5", "100");
        Type("Text1", "1000");
        Type("Text2", "0");
        Type("Text3", "1");
        Type("Text4", "0");
        ClickOn(Window()->Control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(Chart()));
        Tabs()->setCurrentIndex(3);
        auto* list = Chart()->findChild<QListWidget*>("matchingSolutions");
        QVERIFY(list->count() > 0);
        // Pointed at, then chosen by its key.
        ClickOn(list->viewport(), list->visualItemRect(list->item(list->count() - 1)).center());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);

        const QString matching = folder_->filePath("risultati/adattamento.svg");
        InNextDialog(matching);
        ClickOn(Button("saveImage"));
        const QString texts = SvgTexts(matching);
        // The parallel of 1 kΩ and 1 Ω at 100 MHz against Z0 = 50 Ω.
        for (const QString& expected :
             {QString("Carico a 100.00 MHz: Zp = "), QString("Sorgente: Z0 = 50.000 Ω + j0 Ω"),
              QString("E12: "), QString("ROS fino a 2 da "), QString("Progetto a f = 100.00 MHz"),
              QString("Soluzione 1: rete a L, ")}) {
            QVERIFY2(texts.contains(Spaceless(WithMark(expected))),
                     qPrintable(expected + " in " + texts));
        }
        for (const char* control : {"Applica", "Copiasoluzione", "Carico&", "Rete"}) {
            QVERIFY2(!texts.contains(control), qPrintable(QString(control) + " in " + texts));
        }
        const QString png = folder_->filePath("risultati/adattamento.png");
        InNextDialog(png);
        ClickOn(Button("saveImage"));
        QImageReader image(png);
        QCOMPARE(image.format(), QByteArray("png"));
        QCOMPARE(image.size().width(), 560);

        Tabs()->setCurrentIndex(1);
        const QString smith = folder_->filePath("risultati/carta.svg");
        InNextDialog(smith);
        ClickOn(Button("saveImage"));
        const QString first =
            Chart()->findChild<QListWidget*>("matchingSolutions")->item(0)->text();
        QVERIFY(first.startsWith("Soluzione 1: rete a L, "));
        QVERIFY2(SvgTexts(smith).contains(Spaceless(WithMark("Percorso di adattamento: " + first +
                                                             ", progettata a f = 100.00 MHz"))),
                 qPrintable(SvgTexts(smith)));
    }

    // A line too long for the picture wraps within its width less the padding on both sides,
    // and the picture is as tall as its lines.
    void aLongLineWrapsWithinThePadding() {
        MatchingPicture picture;
        picture.above.emplace_back();
        for (int word = 0; word < 2000; ++word) {
            picture.above.front() += "i ";
        }
        const QFont font = ChartFont();
        const QSize size = MatchingPictureSize(picture, font, 560);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintMatchingPicture(painter, picture, font, 560);
        painter.end();
        int left = size.width();
        int right = -1;
        int bottom = -1;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = y;
                }
            }
        }
        // Between 8 and 552 px, the lines of narrow letters filling it to within a letter.
        QVERIFY2(left >= 8, qPrintable(QString::number(left)));
        QVERIFY2(right < 552, qPrintable(QString::number(right)));
        QVERIFY2(right > 544, qPrintable(QString::number(right)));
        // Many lines, the last one's ink within the padding under it.
        QVERIFY2(size.height() > 20 * QFontMetrics(font).height(),
                 qPrintable(QString::number(size.height())));
        QVERIFY2(bottom < size.height() - 8, qPrintable(QString::number(bottom)));
        QVERIFY2(bottom > size.height() - 8 - QFontMetrics(font).height(),
                 qPrintable(QString::number(bottom)));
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
    QTabWidget* Tabs() const { return Chart()->findChild<QTabWidget*>("chartTabs"); }
    QAbstractButton* Button(const char* name) const {
        return Chart()->findChild<QAbstractButton*>(name);
    }
    QLineEdit* Box(const char* name) const { return Chart()->findChild<QLineEdit*>(name); }
    MainWindow* Window() const { return &open_.Window(); }

    testing_support::OpenWindow open_;
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(ChartSavingTest)
#include "chart_saving_test.moc"
