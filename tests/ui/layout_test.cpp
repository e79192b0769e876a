#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "calc/selection.h"
#include "ui/fonts.h"
#include "ui/layout_table.h"
#include "ui/main_window.h"
#include "ui/twips.h"
#include "ui/two_line_label.h"

using namespace morvane;

Q_DECLARE_METATYPE(const morvane::ControlRow*)

namespace {

// The captions the user reads, as the designer wrote them (every character matters: the
// trailing spaces, the fifteen spaces of the input hint).
struct ExpectedCaption {
    const char* control;
    const char* caption;
};

const ExpectedCaption kCaptions[] = {
    {"Label46", "Per passare da R,L a R,C e viceversa togliere il segno di spunta "},
    {"Option2", "Inserisci i valori di L o di C"},
    {"Option1",
     "Inserisci le reattanze X1 e X2 direttamente in ohm, positive se induttive, negative se "
     "capacitive"},
    {"Command1", "Calcola "},
    {"Label24", "fase di Z "},
    {"Label44", "Reattanze positive corrispondono a induttori (bobine), negative a condensatori "},
    {"Label47",
     "Dati inseribili in forma numerica normale o in forma esponeziale, ad es: 6010 o 60.1e2 ; "
     "0.413 o 413E-3               Il punto al posto della virgola"},
    {"Label1", "[\u03A9]"},
    {"Label25", "[\u00B0]"},
};

QString CaptionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

bool ShownAtStart(std::string_view name) {
    for (std::string_view hidden : {"Label5", "Text6", "Label40", "Label7", "Text7", "Label43"}) {
        if (name == hidden) {
            return false;
        }
    }
    return true;
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        window_ = new MainWindow;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanupTestCase() { delete window_; }

    void windowHasFixedClientArea() {
        QCOMPARE(window_->objectName(), QString("Form1"));
        QCOMPARE(window_->windowTitle(), QString("Morvane"));
        QCOMPARE(window_->size(), QSize(662, 641));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void everyControlMatchesItsRow_data() {
        QTest::addColumn<const ControlRow*>("row");
        for (const ControlRow& row : LayoutTable()) {
            QTest::newRow(std::string(row.name).c_str()) << &row;
        }
    }

    void everyControlMatchesItsRow() {
        QFETCH(const ControlRow*, row);
        QWidget* widget =
            window_->findChild<QWidget*>(QString::fromUtf8(row->name.data(), row->name.size()));
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget(), window_);
        // Twips to pixels, 15 to one, exactly: no widget may resize itself.
        const QRect expected(row->rect.left / 15, row->rect.top / 15, row->rect.width / 15,
                             row->rect.height / 15);
        QCOMPARE(widget->geometry(), expected);
        QVERIFY(window_->rect().contains(widget->geometry()));
        if (row->kind != ControlKind::TextBox && row->kind != ControlKind::Picture) {
            QCOMPARE(CaptionOf(widget),
                     QString::fromUtf8(row->caption.data(), row->caption.size()));
        }
        QVERIFY(widget->font().bold());
        QCOMPARE(widget->font().pixelSize(), row->font == FontRole::Symbol ? 12 : 11);
        QVERIFY2(FamiliesFor(row->font).contains(QFontInfo(widget->font()).family()),
                 qPrintable(QFontInfo(widget->font()).family()));
        QCOMPARE(widget->isVisible(), ShownAtStart(row->name));
        QCOMPARE(widget->isVisible(), IsControlShown(window_->State(), row->name));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                     row->align == Align::Centre  ? Qt::AlignHCenter
                     : row->align == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft);
            QCOMPARE(label->frameShape() != QFrame::NoFrame, row->border);
            QCOMPARE(qobject_cast<TwoLineLabel*>(label) != nullptr, row->wraps);
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(box->text().isEmpty());
        }
    }

    void captionsStandExactly_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        for (const ExpectedCaption& c : kCaptions) {
            QTest::newRow(c.control) << c.control << QString::fromUtf8(c.caption);
        }
    }

    void captionsStandExactly() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QCOMPARE(CaptionOf(window_->findChild<QWidget*>(control)), caption);
    }

    void resultLabelsHaveTheirColoursAndCanBeSelected_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        for (const char* name : {"Label14", "Label17", "Label20", "Label21"}) {
            QTest::newRow(name) << name << QColor(255, 255, 255);
        }
        for (const char* name : {"Label37", "Label34", "Label31", "Label30"}) {
            QTest::newRow(name) << name << QColor(255, 255, 128);
        }
        QTest::newRow("Label51 contact line") << "Label51" << QColor(0, 192, 192);
        QTest::newRow("Label42 caption") << "Label42" << QColor(192, 192, 192);
    }

    void resultLabelsHaveTheirColoursAndCanBeSelected() {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        auto* label = window_->findChild<QLabel*>(control);
        QVERIFY(label != nullptr);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), background);
        const bool isResult = control != "Label51" && control != "Label42";
        QCOMPARE(bool(label->textInteractionFlags() & Qt::TextSelectableByMouse), isResult);
        QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
    }

    void ohmLabelsShowTheOhmSign() {
        auto* label = window_->findChild<QLabel*>("Label18");
        QVERIFY(QFontMetrics(label->font()).inFont(QChar(0x03A9)));
    }

    void switchableControlsAreInTheLayout() {
        for (const SwitchableControl& control : kSwitchableControls) {
            QVERIFY2(FindControl(control.name) != nullptr, std::string(control.name).c_str());
        }
    }

    void wrappingCaptionsKeepTheDesignersLines_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("real part") << "Re[Z] R" << QStringList{"Re[Z]", "R"};
        QTest::newRow("input hint")
            << "Dati ad es: 413E-3               Il punto al posto della virgola"
            << QStringList{"Dati ad es: 413E-3", "Il punto al posto della virgola"};
        QTest::newRow("own line break")
            << "Segnala\nal progetto" << QStringList{"Segnala", "al progetto"};
        QTest::newRow("trailing spaces do not break") << "fase   " << QStringList{"fase   "};
        QTest::newRow("one word") << "modulo" << QStringList{"modulo"};
    }

    void wrappingCaptionsKeepTheDesignersLines() {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QCOMPARE(CaptionLines(caption), lines);
    }

  private:
    MainWindow* window_ = nullptr;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
