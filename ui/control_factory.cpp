// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_factory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/pictures.h"
#include "ui/result_label.h"
#include "ui/shared/fonts.h"
#include "ui/twips.h"
#include "ui/two_line_label.h"

namespace morvane {

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Qt::Alignment AlignmentOf(Align align) {
    switch (align) {
        case Align::Centre:
            return Qt::AlignCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Captions stand at the top of their label, as the designer's labels drew them; a bordered
// label (results, the contact line) centres its one line in the border.
Qt::Alignment LabelAlignment(const ControlRow& row) {
    const Qt::Alignment horizontal = AlignmentOf(row.align) & Qt::AlignHorizontal_Mask;
    return horizontal | (row.border ? Qt::AlignVCenter : Qt::AlignTop);
}

QLabel* NewLabel(const ControlRow& row, QWidget* parent) {
    if (row.kind == ControlKind::Result) {
        return new ResultLabel(parent);
    }
    if (row.wraps) {
        return new TwoLineLabel(Text(row.caption), parent);
    }
    return new QLabel(Text(row.caption), parent);
}

QLabel* CreateLabel(const ControlRow& row, QWidget* parent) {
    QLabel* label = NewLabel(row, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(LabelAlignment(row));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, FillColour(row.fill));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (row.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setMargin(0);
        label->setIndent(2);
    }
    return label;
}

QWidget* CreateWidget(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Picture:
            return new PictureFrame(DrawingOf(row.name), parent);
        case ControlKind::Label:
        case ControlKind::Result:
            return CreateLabel(row, parent);
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setAlignment(AlignmentOf(row.align));
            box->setTextMargins(1, 0, 1, 0);
            return box;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(Text(row.caption), parent);
        case ControlKind::OptionButton:
            return new QRadioButton(Text(row.caption), parent);
        case ControlKind::Button: {
            auto* button = new QPushButton(Text(row.caption), parent);
            button->setAutoDefault(false);
            return button;
        }
    }
    return nullptr;
}

// A caption of the layout never changes; a picture draws only its circuit's names. Entry
// boxes take whatever is typed or pasted, and results write signs such as "∠".
bool HoldsFixedText(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::Result:
            return false;
        case ControlKind::Picture:
        case ControlKind::Label:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Button:
            break;
    }
    return true;
}

}  // namespace

QColor FillColour(Fill fill) {
    switch (fill) {
        case Fill::White:
            return {255, 255, 255};
        case Fill::LightYellow:
            return {255, 255, 128};
        case Fill::Teal:
            return {0, 192, 192};
        case Fill::Form:
            break;
    }
    return {192, 192, 192};
}

QWidget* CreateControl(const ControlRow& row, QWidget* parent) {
    QWidget* widget = CreateWidget(row, parent);
    widget->setObjectName(Text(row.name));
    widget->setGeometry(TwipsToPixels(row.rect));
    widget->setFont(HoldsFixedText(row.kind) ? FixedTextFontFor(row.font) : FontFor(row.font));
    if (!row.accessibleName.empty()) {
        widget->setAccessibleName(Text(row.accessibleName));
    }
    if (row.focusRank > 0) {
        widget->setFocusPolicy(Qt::StrongFocus);
    } else {
        // A result takes the focus on a click, so that its selected text can be copied with
        // the keyboard, but Tab passes it by.
        widget->setFocusPolicy(row.kind == ControlKind::Result ? Qt::ClickFocus : Qt::NoFocus);
    }
    return widget;
}

}  // namespace morvane
