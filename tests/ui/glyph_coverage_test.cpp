// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Every character that the window, the chart window and their message boxes draw has its glyph
// in a font the program chose, one of the families its font names, and not in a font that
// fontconfig adds for a character they lack: such a font is whatever the machine has, and it
// changes the size of the line. The texts are met as they are drawn: each view is painted into
// a device that records every text with its font, in the states that show readouts, notes,
// schematics and messages, and the saved SVG picture is read back; the fixed texts of calc/'s
// and chart/'s tables are drawn too, whether or not a state shows them.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>
#include <string_view>
#include <vector>

#include "calc/entry_boxes.h"
#include "calc/messages.h"
#include "calc/results.h"
#include "chart/captions.h"
#include "open_window.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_window.h"
#include "ui/main_window.h"
#include "ui/shared/fonts.h"
#include "ui/shared/message_box.h"

using namespace morvane;

namespace {

struct DrawnText {
    QString text;
    QFont font;
    QString where;
};

// A paint engine that draws nothing and keeps every text item with the font it is drawn in.
class TextRecordingEngine : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawImage(const QRectF& /*r*/, const QImage& /*pm*/, const QRectF& /*sr*/,
                   Qt::ImageConversionFlags /*flags*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*pointCount*/,
                     PolygonDrawMode /*mode*/) override {}
    void drawTextItem(const QPointF& /*p*/, const QTextItem& item) override {
        texts.push_back({item.text(), item.font(), where});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
    QString where;
};

class TextRecordingDevice : public QPaintDevice {
  public:
    explicit TextRecordingDevice(QSize size) : size_(size) {}
    ~TextRecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }
    TextRecordingEngine& Engine() { return engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                break;
        }
        return QPaintDevice::metric(metric);
    }

  private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The characters of `text` that none of the font's installed families has, each with its code.
QStringList Uncovered(const DrawnText& drawn) {
    // Only a family the font database holds by that very name counts: a name that fontconfig
    // resolves to another family, or fills from its own choice, is not the program's choice.
    const QStringList installed = QFontDatabase::families();
    std::vector<QRawFont> chosen;
    for (const QString& family : drawn.font.families()) {
        if (!installed.contains(family)) {
            continue;
        }
        QFont single = drawn.font;
        single.setFamilies({family});
        QRawFont raw = QRawFont::fromFont(single);
        if (raw.isValid() && raw.familyName() == family) {
            chosen.push_back(raw);
        }
    }
    QStringList uncovered;
    for (const char32_t code : drawn.text.toUcs4()) {
        if (code < 0x20 || code == QChar::LineSeparator || code == QChar::ParagraphSeparator) {
            continue;  // not drawn
        }
        bool found = false;
        for (const QRawFont& raw : chosen) {
            found = found || raw.supportsCharacter(code);
        }
        if (!found) {
            uncovered << QString("U+%1 «%2»")
                             .arg(uint(code), 4, 16, QChar('0'))
                             .arg(QString::fromUcs4(&code, 1));
        }
    }
    if (uncovered.isEmpty()) {
        return {};
    }
    uncovered.removeDuplicates();
    return {
        QString("«%1» (%2, in %3) lacks %4")
            .arg(drawn.text, drawn.font.families().join(", "), drawn.where, uncovered.join(", "))};
}

// The families that the text's glyphs are really taken from, when laid out in its font, that are
// not among those the font names; and a glyph that no font has.
QStringList TakenElsewhere(const DrawnText& drawn) {
    QTextLayout layout(drawn.text, drawn.font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList elsewhere;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!drawn.font.families().contains(family)) {
            elsewhere << QString("«%1» takes glyphs from %2 (in %3)")
                             .arg(drawn.text, family, drawn.where);
        }
        if (run.glyphIndexes().contains(0)) {
            elsewhere << QString("«%1» has a missing glyph (in %2)").arg(drawn.text, drawn.where);
        }
    }
    return elsewhere;
}

}  // namespace

class GlyphCoverageTest : public QObject {
    Q_OBJECT

  private slots:
    // The window's fonts are the packaged ones whatever font the desktop gives the application,
    // and before any window has been opened.
    void initTestCase() {
        QApplication::setFont(QFont("Sans Serif", 10));
        for (const FontRole role : {FontRole::Sans, FontRole::Symbol, FontRole::Arial}) {
            QCOMPARE(FontFor(role).families(), QStringList({"Liberation Sans", "DejaVu Sans"}));
        }
    }

    void init() {
        texts_.clear();
        open_.Open();
    }
    void cleanup() { open_.Close(); }

    // The fonts the program chose are those the package depends on, found by their names.
    void packagedFamiliesAreInstalled() {
        const QStringList installed = QFontDatabase::families();
        QVERIFY2(installed.contains("Liberation Sans"), qPrintable(installed.join(", ")));
        QVERIFY2(installed.contains("DejaVu Sans"), qPrintable(installed.join(", ")));
    }

    void everyTextOfTheWindowsHasItsGlyphs_data() {
        QTest::addColumn<QString>("circuit");
        QTest::newRow("two coils") << "coils";
        QTest::newRow("LC trap read out") << "trap";
        QTest::newRow("negative resistance outside the Smith chart") << "outside";
        QTest::newRow("pi and T networks of Q 5, each solution chosen") << "matching";
        QTest::newRow("measured antenna read out") << "measured";
    }

    void everyTextOfTheWindowsHasItsGlyphs() {
        QFETCH(QString, circuit);
        if (circuit == "outside") {
            // Reactances typed directly: R2 = -20 ohm.
            Type({{"Option1", ""},
                  {"Text1", "50"},
                  {"Text3", "-20"},
                  {"Text8", "0"},
                  {"Text9", "10"},
                  {"Command1", ""}});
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
            Type({{"Text5", "1"},
                  {"Text1", "10"},
                  {"Text2", "1"},
                  {"Text3", "20"},
                  {"Text4", "2"},
                  {"Command1", ""}});
        }
        Record(&open_.Window(), "the window");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = open_.Window().Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        auto* tabs = chart->findChild<QTabWidget*>("chartTabs");
        QTemporaryDir folder;
        if (circuit == "measured") {
            const QString path = folder.filePath("antenna.s1p");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# MHz Z RI R 50\n0.5 0.6 -0.8\n1 1 0\n2 0.6 0.8\n3 3 0\n");
            file.close();
            QVERIFY(chart->OpenMeasured(path, Impedance::Z1));
        }
        if (circuit == "matching") {
            tabs->setCurrentIndex(3);
            for (const char* kind : {"networkPi", "networkT"}) {
                QTest::mouseClick(chart->findChild<QCheckBox*>(kind), Qt::LeftButton);
            }
            QTest::mouseClick(chart->findChild<QWidget*>("loadedQ"), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            auto* solutions = chart->findChild<QListWidget*>("matchingSolutions");
            QVERIFY(solutions->count() > 2);
            solutions->setFocus();
            for (int row = 0; row < solutions->count(); ++row) {
                solutions->setCurrentRow(row);
                QApplication::processEvents();
                Record(chart, QString("Adattamento, solution %1").arg(row + 1));
            }
            tabs->setCurrentIndex(1);
            for (const char* box : {"swrCircles", "admittanceGrid"}) {
                QTest::mouseClick(chart->findChild<QCheckBox*>(box), Qt::LeftButton);
            }
        }
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            if (tab < 2 && circuit != "coils") {
                // A point read out from the keyboard, as under the pointer.
                chart->findChild<QWidget*>(tab == 0 ? "modulusChart" : "smithChart")->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                QApplication::processEvents();
            }
            Record(chart, tabs->tabText(tab));
            // The saved picture: the view and the caption of the given values under it.
            if (tab < 2) {
                const QString svg = folder.filePath(QString("view-%1.svg").arg(tab));
                QVERIFY(chart->WriteImage(svg));
                RecordSvg(svg, QString("%1, saved as SVG").arg(tabs->tabText(tab)));
            }
        }
        QVERIFY(texts_.size() > 50);
        Verify();
    }

    // Texts that a state above may not show, drawn in each font the program writes them in.
    void everyTableTextHasItsGlyphs() {
        QStringList texts;
        for (const EntryBoxRule& rule : kEntryBoxes) {
            texts << FromView(rule.unit);
        }
        for (const ResultRule& rule : kResults) {
            texts << FromView(rule.symbol) << FromView(rule.unit) << FromView(rule.caption);
        }
        for (std::string_view note : {kNoCalculationNote, kDirectModeNote, kNoRangeNote}) {
            texts << FromView(note);
        }
        // Signs the generated texts write: ohm, minus, micro, pi, angle, gamma, phi, infinity,
        // degrees, dash, ellipsis, guillemets, at most.
        texts << "Z = 12.500 − j3.1416 Ω"
              << "L = 0.18636 µH"
              << "rete a π"
              << "φp = −45.000°"
              << "∠Γ = 90.000°, |Γ| ≤ 1"
              << "|Zp| = ∞"
              << "1,5 – 150 MHz"
              << "Salva immagine…"
              << "«parallelo»"
              << "è già ù à ò é";
        for (const QFont& font : {FontFor(FontRole::Sans), FontFor(FontRole::Symbol),
                                  FontFor(FontRole::Arial), ChartFont()}) {
            for (const QString& text : texts) {
                texts_.push_back({text, font, "calc/ and chart/ tables"});
            }
        }
        Verify();
    }

    // Every message of the form and of the matching design, in the message box that shows it.
    void everyMessageHasItsGlyphs() {
        std::vector<std::string> messages = {
            std::string(messages::kZeroC1),
            std::string(messages::kZeroC2),
            std::string(messages::kZeroFrequencyWithCapacitor),
            std::string(messages::kResonance),
            std::string(messages::kResultOutOfRange),
            messages::ValueOutOfRange("Q"),
            std::string(messages::kMatchNeedsFrequency),
            std::string(messages::kMatchFrequencyNotPositive),
            std::string(messages::kSourceResistanceNotPositive),
            std::string(messages::kLoadedQNotPositive),
            std::string(messages::kLoadNotMatchable),
            std::string(messages::kNoNetworkNeeded),
            std::string(messages::kLoadHeldConstant),
            std::string(messages::kMeasuredHeldConstant),
            std::string(messages::kMeasuredHeldBesideComponents),
            messages::QBelowLeast("2", "3.4642"),
            messages::QBelowLeastOf("2", "3.4642", "π"),
            messages::QBelowLeastOfBoth("2", "3.4642", "5.1"),
            "antenna.s1p, riga 7: la frequenza non cresce rispetto al punto precedente.",
        };
        for (const EntryBoxRule& rule : kEntryBoxes) {
            messages.emplace_back(rule.emptyMessage);
            messages.push_back(std::string(rule.badCharactersLeadIn) +
                               std::string(messages::kBadCharactersTail));
        }
        for (const std::string& message : messages) {
            bool shown = false;
            QTimer::singleShot(0, [this, &shown] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box != nullptr) {
                    Record(box, "a message box");
                    shown = true;
                    box->accept();
                }
            });
            ShowMessageBox(&open_.Window(), message);
            QVERIFY2(shown, message.c_str());
        }
        Verify();
    }

    // The form's menu and a result's, opened by the pointer as a person opens them.
    void everyMenuHasItsGlyphs() {
        Type({{"Text5", "1"},
              {"Text1", "10"},
              {"Text2", "1"},
              {"Text3", "20"},
              {"Text4", "2"},
              {"Command1", ""}});
        MainWindow& window = open_.Window();
        QWidget* area = window.ClientArea();
        QPoint emptySpot;
        for (int y = 4; y < area->height() && emptySpot.isNull(); y += 8) {
            for (int x = 4; x < area->width() && emptySpot.isNull(); x += 8) {
                emptySpot =
                    area->childAt(x, y) == nullptr ? area->mapTo(&window, QPoint(x, y)) : QPoint();
            }
        }
        QVERIFY(!emptySpot.isNull());
        QWidget* result = window.Control("Label14");
        for (const auto& [where, at] :
             {std::pair{"the form's menu", emptySpot},
              std::pair{"a result's menu", result->mapTo(&window, QPoint(5, 5))}}) {
            bool shown = false;
            QTimer::singleShot(0, [this, &shown, where = QString(where)] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    Record(menu, where);
                    shown = true;
                    menu->close();
                }
            });
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
            QVERIFY2(shown, where);
        }
        // The menu bar and each of its menus, drawn as they open.
        auto* bar = window.findChild<QMenuBar*>("menuBar");
        QVERIFY(bar != nullptr);
        Record(bar, "the menu bar");
        for (QAction* action : bar->actions()) {
            QVERIFY(action->menu() != nullptr);
            action->menu()->ensurePolished();
            action->menu()->adjustSize();
            Record(action->menu(), "the menu " + action->text());
        }
        Verify();
    }

  private:
    void Record(QWidget* widget, const QString& where) {
        TextRecordingDevice device(widget->size());
        device.Engine().where = where;
        widget->render(&device);
        for (DrawnText& drawn : device.Engine().texts) {
            texts_.push_back(std::move(drawn));
        }
    }

    // Each text of a saved SVG picture, in the chart window's font that WriteImage draws with.
    void RecordSvg(const QString& path, const QString& where) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        int count = 0;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text") {
                texts_.push_back({svg.readElementText(QXmlStreamReader::IncludeChildElements),
                                  ChartFont(), where});
                count += 1;
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(count > 0);
    }

    void Verify() {
        QStringList faults;
        for (const DrawnText& drawn : texts_) {
            faults << Uncovered(drawn) << TakenElsewhere(drawn);
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Clicks each control named, and types the text given for a box.
    void Type(const std::vector<std::pair<const char*, const char*>>& steps) {
        for (const auto& [control, text] : steps) {
            QTest::mouseClick(open_.Window().Control(control), Qt::LeftButton);
            if (*text != '\0') {
                QTest::keyClicks(QApplication::focusWidget(), text);
            }
        }
    }

    testing_support::OpenWindow open_;
    std::vector<DrawnText> texts_;
};

QTEST_MAIN(GlyphCoverageTest)
#include "glyph_coverage_test.moc"
