// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

namespace morvane {

namespace {

// A label as a screen reader meets it: its name (its own, or else its text), its description
// (the tooltip where it has one) and its shown text, read-only, with the mouse selection.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if ((kind == QAccessible::Name && own.isEmpty()) || kind == QAccessible::Value) {
            return Shown();
        }
        return own;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Selection: the part the user selected with the mouse, where the label allows it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Label()->hasSelectedText()) {
            *startOffset = Label()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(Label()->selectedText().size());
        }
    }
    int selectionCount() const override { return Label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { Label()->setSelection(0, 0); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        Label()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString shown = Shown();
        if (endOffset < 0 || endOffset > shown.size()) {
            endOffset = static_cast<int>(shown.size());
        }
        return startOffset < 0 || startOffset > endOffset
                   ? QString()
                   : shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    // Where a character stands on screen, for magnifiers: the label's one line, placed by its
    // alignment.
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(Label()->font());
        const QRect area = Label()->contentsRect();
        int left = area.left() + Indent();
        const Qt::Alignment align = Label()->alignment();
        if (align & Qt::AlignRight) {
            left = area.right() + 1 - metrics.horizontalAdvance(shown) - Indent();
        } else if (align & Qt::AlignHCenter) {
            left = area.left() + (area.width() - metrics.horizontalAdvance(shown)) / 2;
        }
        const int x = left + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(x, area.top(), metrics.horizontalAdvance(shown.at(offset)),
                          area.height());
        return QRect(Label()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    // The margin QLabel keeps at its aligned edge: an indent of -1 means none without a frame
    // and half an "x" with one.
    int Indent() const {
        if (Label()->indent() >= 0) {
            return Label()->indent();
        }
        return Label()->frameWidth() > 0 ? Label()->fontMetrics().horizontalAdvance('x') / 2 : 0;
    }
    QString Shown() const { return Label()->text(); }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    // Only plain labels: anything built on QLabel that is not one (a tooltip) keeps Qt's own.
    if (object->metaObject()->className() == QByteArray("QLabel") ||
        object->inherits("morvane::TwoLineLabel") || object->inherits("morvane::ResultLabel")) {
        return new LabelAccessible(static_cast<QLabel*>(object));
    }
    // A plain top-level widget would be announced as a filler.
    if (object->inherits("morvane::MainWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace morvane
