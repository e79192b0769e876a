// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a magnifier is told a label's first character stands: where QLabel draws it. A label
// of Qt's own dialogs is a plain QLabel too and is described the same way, framed or not.
// QLabel's rule for its text's indent: the indent set, or, when none is set (-1), half the
// width of an "x" in a framed label and none in a label without a frame; a right-aligned
// text stands that far from the right edge.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "qt_warnings.h"
#include "ui/accessibility.h"

namespace {

enum class Indent { None, HalfAnX, Five };

}  // namespace

Q_DECLARE_METATYPE(Indent)

class LabelAccessibleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { morvane::InstallAccessibility(); }
    void init() { morvane::testing_support::FailOnQtWarnings(); }

    void firstCharacterStandsWhereTheLabelDrawsIt_data() {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<int>("indentSet");
        QTest::addColumn<bool>("alignedRight");
        QTest::addColumn<Indent>("indent");
        QTest::newRow("framed, no indent set") << true << -1 << false << Indent::HalfAnX;
        QTest::newRow("framed, an indent of 0") << true << 0 << false << Indent::None;
        QTest::newRow("framed, an indent of 5") << true << 5 << false << Indent::Five;
        QTest::newRow("no frame, no indent set") << false << -1 << false << Indent::None;
        QTest::newRow("no frame, an indent of 5") << false << 5 << false << Indent::Five;
        QTest::newRow("framed to the right, no indent set")
            << true << -1 << true << Indent::HalfAnX;
        QTest::newRow("framed to the right, an indent of 0") << true << 0 << true << Indent::None;
    }

    void firstCharacterStandsWhereTheLabelDrawsIt() {
        QFETCH(bool, framed);
        QFETCH(int, indentSet);
        QFETCH(bool, alignedRight);
        QFETCH(Indent, indent);
        QLabel label(QStringLiteral("Xp = 12,5"));
        label.setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        label.setIndent(indentSet);
        label.setAlignment((alignedRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        label.resize(300, 40);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));

        const QFontMetrics metrics(label.font());
        const int xWidth = metrics.horizontalAdvance(QLatin1Char('x'));
        QVERIFY2(xWidth / 2 != xWidth / 3, "an x too narrow to tell the indent apart");
        const int expectedIndent = indent == Indent::HalfAnX ? xWidth / 2
                                   : indent == Indent::Five  ? 5
                                                             : 0;
        const QRect area = label.contentsRect();
        const int expectedLeft =
            alignedRight
                ? area.right() + 1 - metrics.horizontalAdvance(label.text()) - expectedIndent
                : area.left() + expectedIndent;

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible != nullptr);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        const QRect first = text->characterRect(0);
        QCOMPARE(first.left(), label.mapToGlobal(QPoint(expectedLeft, 0)).x());
        QCOMPARE(first.width(), metrics.horizontalAdvance(QLatin1Char('X')));
    }
};

QTEST_MAIN(LabelAccessibleTest)
#include "label_accessible_test.moc"
