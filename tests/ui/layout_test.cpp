// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "qt_warnings.h"
#include "ui/main_window.h"
#include "ui/two_line_label.h"

using namespace morvane;

namespace {

// Checks the main window, as first shown, against a handwritten table of its controls, and checks
// how two-line captions are split. The table feeds one test row per control; each row finds the
// widget by name, then compares its type, place, caption, font, visibility and colours through the
// small helpers above the class. One window is built before the tests, shared by them and deleted
// at the end. The tests read it without typing or clicking, so they don't depend on each other's
// order.
enum Kind { Picture, Label, Result, TextBox, CheckBox, Option, Button };
// Compared for labels alone. Entry boxes must be right-aligned whatever their row says, and for
// pictures, check boxes, options and buttons the value is not read.
enum Alignment { Left, Centre, Right };
// Symbol is the one value that changes an expectation, 12 pixels instead of 11. Sans and Arial
// rows are checked alike, because the expected families depend on the kind of control and not on
// this value.
enum Font { Sans, Symbol, Arial };

// The colours stay above the table that copies them: constants at namespace scope in one file are
// initialised in the order they are written.
const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 128);
const QColor kTeal(0, 192, 192);

// The window as the designer drew it, written out by hand: every control with its kind,
// caption (every character matters: the trailing spaces, the fifteen spaces of the input
// hint), rectangle in twips, alignment, font, background, border and two-line wrapping.
struct ExpectedControl {
    // The widget's objectName, which has to be unique: it is the lookup key, the name of the test
    // row and the entry in the list of expected children.
    const char* name;
    Kind kind;
    const char* caption;
    int twips[4];  // left, top, width, height
    Alignment align;
    Font font;
    // Compared for labels and results. The grey in the rows of other kinds fills the column and is
    // not checked.
    QColor background;
    // Compared for whatever is a QFrame, which here means pictures, labels and results.
    bool border;
    // True means the widget must be a TwoLineLabel, false that it must not be one. Read for labels
    // and results.
    bool wraps;
};

// The order of the rows carries no meaning, since controls are found by name and the list of names
// is sorted before it is compared. Keep each measure a multiple of 15: the conversion to pixels is
// an integer division, so a remainder would be dropped silently.
const ExpectedControl kControls[] = {
    // clang-format off
    {"Image1", Picture, "", {120, 120, 4365, 1035}, Left, Sans, kGrey, true, false},
    {"Image2", Picture, "", {5280, 120, 4515, 1095}, Left, Sans, kGrey, true, false},
    {"Label2", Label, "Z1", {2160, 1200, 495, 255}, Left, Sans, kGrey, false, false},
    {"Check1", CheckBox, "R1,L1", {240, 1320, 975, 375}, Left, Sans, kGrey, false, false},
    {"Check2", CheckBox, "R1,C1", {3240, 1320, 975, 375}, Left, Sans, kGrey, false, false},
    {"Check3", CheckBox, "R2,L2", {5520, 1320, 975, 375}, Left, Sans, kGrey, false, false},
    {"Label3", Label, "Z2", {7440, 1320, 495, 255}, Left, Sans, kGrey, false, false},
    {"Check4", CheckBox, "R2,C2", {8760, 1320, 975, 375}, Left, Sans, kGrey, false, false},
    {"Label46", Label, "Per passare da R,L a R,C e viceversa togliere il segno di spunta ", {120, 1680, 5895, 255}, Left, Sans, kGrey, false, false},
    {"Option2", Option, "Inserisci i valori di L o di C", {120, 2040, 2895, 255}, Left, Sans, kGrey, false, false},
    {"Option1", Option, "Inserisci le reattanze X1 e X2 direttamente in ohm, positive se induttive, negative se capacitive", {120, 2400, 8655, 255}, Left, Sans, kGrey, false, false},
    {"Label4", Label, "f", {3720, 2760, 135, 255}, Left, Sans, kGrey, false, false},
    {"Text5", TextBox, "", {3960, 2760, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label9", Label, "[MHz]", {5400, 2760, 615, 255}, Left, Sans, kGrey, false, false},
    {"Label6", Label, "R1", {1200, 3120, 375, 255}, Centre, Sans, kGrey, false, false},
    {"Text1", TextBox, "", {1560, 3120, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label1", Label, "[\u03A9]", {3000, 3120, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label8", Label, "R2", {5880, 3120, 375, 255}, Centre, Sans, kGrey, false, false},
    {"Text3", TextBox, "", {6360, 3120, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label11", Label, "[\u03A9]", {7800, 3120, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label10", Label, "L1", {240, 3480, 375, 255}, Centre, Sans, kGrey, false, false},
    {"Text2", TextBox, "", {720, 3480, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label13", Label, "[uH]", {2160, 3480, 495, 375}, Left, Sans, kGrey, false, false},
    {"Label5", Label, "C1", {2760, 3480, 375, 255}, Left, Sans, kGrey, false, false},
    {"Text6", TextBox, "", {3120, 3480, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label40", Label, "[pF]", {4560, 3480, 495, 255}, Left, Sans, kGrey, false, false},
    {"Label12", Label, "L2", {5040, 3480, 375, 255}, Centre, Sans, kGrey, false, false},
    {"Text4", TextBox, "", {5520, 3480, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label41", Label, "[uH]", {6960, 3480, 495, 375}, Left, Sans, kGrey, false, false},
    {"Label7", Label, "C2", {7440, 3480, 255, 255}, Left, Sans, kGrey, false, false},
    {"Text7", TextBox, "", {7800, 3480, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label43", Label, "[pF]", {9240, 3480, 495, 255}, Left, Sans, kGrey, false, false},
    {"Label45", Label, "X1", {1200, 3840, 255, 255}, Left, Sans, kGrey, false, false},
    {"Text8", TextBox, "", {1560, 3840, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label48", Label, "[\u03A9]", {3000, 3840, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label49", Label, "X2", {6000, 3840, 255, 255}, Left, Sans, kGrey, false, false},
    {"Text9", TextBox, "", {6360, 3840, 1335, 285}, Right, Sans, kGrey, false, false},
    {"Label50", Label, "[\u03A9]", {7800, 3840, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label42", Label, "Impedenza del parallelo di due impedenze complesse Z1 e Z2", {120, 4320, 5415, 255}, Left, Sans, kGrey, false, false},
    {"Image4", Picture, "", {7080, 4320, 2625, 2205}, Left, Sans, kGrey, true, false},
    {"Label15", Label, "Re[Z] R", {240, 4920, 615, 495}, Centre, Sans, kGrey, false, true},
    {"Label14", Result, "", {960, 5040, 1455, 255}, Right, Sans, kWhite, true, false},
    {"Label18", Label, "[\u03A9]", {2520, 5040, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label16", Label, "Im[Z] X", {3000, 4920, 615, 495}, Centre, Sans, kGrey, false, true},
    {"Label17", Result, "", {3720, 5040, 1455, 255}, Right, Sans, kWhite, true, false},
    {"Label19", Label, "[\u03A9]", {5280, 5040, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label22", Label, "modulo di Z", {240, 5520, 1335, 255}, Centre, Sans, kGrey, false, false},
    {"Label20", Result, "", {1680, 5520, 1455, 255}, Right, Sans, kWhite, true, false},
    {"Label23", Label, "[\u03A9]", {3240, 5520, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label24", Label, "fase di Z ", {3720, 5520, 855, 255}, Left, Sans, kGrey, false, false},
    {"Label21", Result, "", {4680, 5520, 1455, 255}, Right, Sans, kWhite, true, false},
    {"Label25", Label, "[\u00B0]", {6240, 5520, 375, 255}, Left, Sans, kGrey, false, false},
    {"Label44", Label, "Reattanze positive corrispondono a induttori (bobine), negative a condensatori ", {120, 5880, 6855, 255}, Left, Sans, kGrey, false, false},
    {"Label38", Label, "Impedenza della serie di due impedenze complesse Z1 e Z2", {120, 6480, 5415, 255}, Left, Sans, kGrey, false, false},
    {"Image3", Picture, "", {7560, 6840, 1635, 1650}, Left, Sans, kGrey, true, false},
    {"Label36", Label, "Re[Z] R", {360, 6960, 615, 495}, Centre, Sans, kGrey, false, true},
    {"Label37", Result, "", {1080, 7080, 1455, 255}, Right, Sans, kYellow, true, false},
    {"Label33", Label, "[\u03A9]", {2640, 7080, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label35", Label, "Im[Z] X", {3240, 6960, 615, 495}, Centre, Sans, kGrey, false, true},
    {"Label34", Result, "", {3960, 7080, 1455, 255}, Right, Sans, kYellow, true, false},
    {"Label32", Label, "[\u03A9]", {5520, 7080, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label29", Label, "modulo di Z", {360, 7680, 1335, 255}, Centre, Sans, kGrey, false, false},
    {"Label31", Result, "", {1800, 7680, 1455, 255}, Right, Sans, kYellow, true, false},
    {"Label28", Label, "[\u03A9]", {3360, 7680, 375, 255}, Left, Symbol, kGrey, false, false},
    {"Label27", Label, "fase di Z ", {3960, 7680, 855, 255}, Left, Sans, kGrey, false, false},
    {"Label30", Result, "", {5040, 7680, 1455, 255}, Right, Sans, kYellow, true, false},
    {"Label26", Label, "[\u00B0]", {6600, 7680, 375, 255}, Right, Sans, kGrey, false, false},
    {"Command1", Button, "Calcola ", {360, 8280, 855, 375}, Left, Sans, kGrey, false, false},
    {"Command2", Button, "Azzera", {1560, 8280, 855, 375}, Left, Sans, kGrey, false, false},
    {"Command3", Button, "Esci", {2760, 8280, 855, 375}, Left, Sans, kGrey, false, false},
    {"Label51", Label, "Segnala gli errori\nal progetto Morvane", {7920, 8640, 1815, 375}, Centre, Arial, kTeal, true, true},
    {"Label39", Label, "Risultati in forma esponenziale, ad es: 500,12E-03 = 0,50012 ; 413,34E+02 = 41334", {240, 8760, 7335, 255}, Left, Sans, kGrey, false, false},
    {"Label47", Label, "Dati inseribili in forma numerica normale o in forma esponeziale, ad es: 6010 o 60.1e2 ; 0.413 o 413E-3               Il punto al posto della virgola", {240, 9120, 9615, 495}, Left, Sans, kGrey, false, true},
    // clang-format on
};

// Check boxes, options and push buttons share QAbstractButton, so one cast serves all three. Any
// other widget gives a null string, which compares equal to an empty one.
QString CaptionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

// The six names are the caption, entry box and unit of C1 and of C2. They exist from the start but
// are hidden, so their geometry, font and the rest are checked like those of visible controls.
bool ShownAtStart(const QString& name) {
    return !QStringList{"Label5", "Text6", "Label40", "Label7", "Text7", "Label43"}.contains(name);
}

// Every font of the window is drawn in the fonts the package installs, whatever else the
// machine has: the designer's MS Sans Serif, Symbol and Arial are not taken even where present.
// An entry box takes whatever is typed and a result writes signs Liberation Sans lacks ("∠"):
// both name DejaVu Sans after it. A fixed caption or drawing names Liberation Sans alone.
QStringList FamiliesOf(Kind kind) {
    if (kind == TextBox || kind == Result) {
        return {"Liberation Sans", "DejaVu Sans"};
    }
    return {"Liberation Sans"};
}

bool IsOfKind(QWidget* widget, Kind kind) {
    switch (kind) {
        case Picture:
            // QLabel derives from QFrame, so the first cast alone would also accept every label as
            // a picture.
            return qobject_cast<QFrame*>(widget) != nullptr &&
                   qobject_cast<QLabel*>(widget) == nullptr;
        // Both kinds are plain QLabels to this function. What separates them is checked later: a
        // result starts empty and a label does not.
        case Label:
        case Result:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case TextBox:
            return qobject_cast<QLineEdit*>(widget) != nullptr;
        case CheckBox:
            return qobject_cast<QCheckBox*>(widget) != nullptr;
        case Option:
            return qobject_cast<QRadioButton*>(widget) != nullptr;
        case Button:
            return qobject_cast<QPushButton*>(widget) != nullptr;
    }
    // Every enumerator returns inside the switch, so this is reached only by a value outside the
    // enum. A new Kind needs its own case, or its controls fail here.
    return false;
}

}  // namespace

// Lets a test data column carry the pointer. The macro specialises a template of Qt's, so it has
// to stand outside any namespace and after the type.
Q_DECLARE_METATYPE(const ExpectedControl*)

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the tests. If the window is not exposed in time the check
    // fails, the tests are not run, and cleanupTestCase still follows.
    void initTestCase() {
        testing_support::FailOnQtWarnings();
        window_ = new MainWindow;
        // Needed before the tests: isVisible() is false for every child as long as its window is
        // not shown.
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanupTestCase() { delete window_; }
    // Runs before each test function and each of its data rows, but not before initTestCase, which
    // therefore makes the same call itself.
    void init() { testing_support::FailOnQtWarnings(); }

    void windowHasFixedClientArea() {
        QCOMPARE(window_->objectName(), QString("Form1"));
        QCOMPARE(window_->windowTitle(), QString("Morvane"));
        // The designer's inner area, whole, under the menu bar; the window is as much taller.
        auto* bar = window_->findChild<QMenuBar*>("menuBar", Qt::FindDirectChildrenOnly);
        QVERIFY(bar != nullptr);
        // The bar's height is not fixed here, as it may vary with style and font; the checks below
        // are built on the measured value. With a bar 22 pixels high, the client area starts at y
        // = 22 and the window is 641 + 22 = 663 high.
        QVERIFY(bar->height() > 0);
        QCOMPARE(bar->geometry(), QRect(0, 0, 662, bar->height()));
        QCOMPARE(window_->ClientArea()->geometry(), QRect(0, bar->height(), 662, 641));
        QCOMPARE(window_->size(), QSize(662, 641 + bar->height()));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // Compares whole lists rather than looking names up, so a missing, extra, duplicated or
    // unnamed child fails. Adding a control to the client area needs a row in the table too.
    void windowHoldsExactlyTheDesignersControls() {
        QStringList expected;
        for (const ExpectedControl& c : kControls) {
            expected << c.name;
        }
        QStringList actual;
        // Direct children only, so that widgets a control creates inside itself are not counted.
        for (QWidget* child :
             window_->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            actual << child->objectName();
        }
        // Children come in the order the window holds them, not that of the table, so both lists
        // are sorted first.
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    void everyControlMatchesTheDesign_data() {
        QTest::addColumn<const ExpectedControl*>("control");
        // The loop variable must stay a reference: its address is stored and used after this
        // function returns, which works because it points into the static table and not at a copy.
        for (const ExpectedControl& c : kControls) {
            QTest::newRow(c.name) << &c;
        }
    }

    // A failed check leaves the function, so each control reports its first mismatch, while the
    // rows of the other controls still run.
    void everyControlMatchesTheDesign() {
        QFETCH(const ExpectedControl*, control);
        QWidget* widget = window_->findChild<QWidget*>(control->name);
        QVERIFY(widget != nullptr);
        // The search above goes through all levels, so this catches a control that has the right
        // name but sits inside another widget.
        QCOMPARE(widget->parentWidget(), window_->ClientArea());
        QVERIFY(IsOfKind(widget, control->kind));
        // Twips to pixels, 15 to one, exactly: no widget may resize itself.
        const QRect expected(control->twips[0] / 15, control->twips[1] / 15, control->twips[2] / 15,
                             control->twips[3] / 15);
        QCOMPARE(widget->geometry(), expected);
        // Label47 reaches the lower limit: 9120 / 15 = 608 and 495 / 15 = 33, which ends exactly
        // at the area's height of 641.
        QVERIFY(window_->ClientArea()->rect().contains(widget->geometry()));
        if (control->kind != TextBox && control->kind != Picture) {
            // The table's text is UTF-8: "[Ω]" is four bytes but three characters, and reading it
            // as Latin-1 would give four.
            QCOMPARE(CaptionOf(widget), QString::fromUtf8(control->caption));
        }
        QVERIFY(widget->font().bold());
        // 8.25 point is 11 pixels at 96 dots per inch; the symbol font's 9 point is 12.
        QCOMPARE(widget->font().pixelSize(), control->font == Symbol ? 12 : 11);
        // This compares the families asked for, in order; the next check asks which font was
        // really found. Without Liberation Sans installed, this one could pass and the next would
        // fail.
        QCOMPARE(widget->font().families(), FamiliesOf(control->kind));
        QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));
        QCOMPARE(widget->isVisible(), ShownAtStart(control->name));
        if (auto* frame = qobject_cast<QFrame*>(widget)) {
            QCOMPARE(frame->frameShape() != QFrame::NoFrame, control->border);
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // The mask drops the vertical flags. A label with no horizontal flag set gives 0 and
            // fails, even where AlignLeft is expected.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                     control->align == Centre  ? Qt::AlignHCenter
                     : control->align == Right ? Qt::AlignRight
                                               : Qt::AlignLeft);
            // Without this flag a child widget does not paint its palette's Window colour, so the
            // colour check below would prove nothing about what is seen.
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), control->background);
            QCOMPARE(qobject_cast<TwoLineLabel*>(label) != nullptr, control->wraps);
            // Works both ways: a result must start empty, and an ordinary label must have some
            // text.
            QCOMPARE(label->text().isEmpty(), control->kind == Result);
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(box->text().isEmpty());
        }
    }

    void resultLabelsHaveTheirColoursAndCanBeSelected_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        // White belongs to the four results of the parallel, yellow to the four of the series. The
        // two rows after them are labels that are not results, and must not be selectable.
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
        // Decided by name, so another row for a label that is not a result has to be excluded here
        // as well.
        const bool isResult = control != "Label51" && control != "Label42";
        QCOMPARE(bool(label->textInteractionFlags() & Qt::TextSelectableByMouse), isResult);
        // Over a result the pointer is a text cursor, as over text that can be selected.
        QCOMPARE(label->cursor().shape(), isResult ? Qt::IBeamCursor : Qt::ArrowCursor);
        // Tab must pass over these labels. Focus by click alone is accepted, while StrongFocus
        // fails because it includes TabFocus.
        QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
    }

    void ohmLabelsShowTheOhmSign() {
        auto* label = window_->findChild<QLabel*>("Label18");
        // U+03A9 is the Greek capital omega, the same character the table's captions use, not the
        // separate ohm sign U+2126. Label18 can stand for the other ohm labels, since the table
        // requires the same family, size and weight of them.
        QVERIFY(QFontMetrics(label->font()).inFont(QChar(0x03A9)));
    }

    void wrappingCaptionsKeepTheDesignersLines_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        // A single space is enough to break here, whereas in the next row the single spaces stay
        // and the break falls at the long run, which is dropped.
        QTest::newRow("real part") << "Re[Z] R" << QStringList{"Re[Z]", "R"};
        QTest::newRow("input hint")
            << "Dati ad es: 413E-3               Il punto al posto della virgola"
            << QStringList{"Dati ad es: 413E-3", "Il punto al posto della virgola"};
        // A newline in the caption decides the break, so the space in "al progetto" is kept.
        QTest::newRow("own line break")
            << "Segnala\nal progetto" << QStringList{"Segnala", "al progetto"};
        // Spaces with nothing after them give no second line and are not trimmed either.
        QTest::newRow("trailing spaces do not break") << "fase   " << QStringList{"fase   "};
        QTest::newRow("one word") << "modulo" << QStringList{"modulo"};
    }

    void wrappingCaptionsKeepTheDesignersLines() {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        // The split is tested as a function on strings, without the window or any painting.
        QCOMPARE(CaptionLines(caption), lines);
    }

  private:
    // Null until initTestCase. The window has no parent, so this class owns it and cleanupTestCase
    // deletes it.
    MainWindow* window_ = nullptr;
};

// Supplies main() with the QApplication that widgets need. Tests are found as private slots, and a
// slot ending in _data is run to fill the rows of its namesake, not as a test.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
