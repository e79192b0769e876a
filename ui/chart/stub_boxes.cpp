// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/stub_boxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "session/chart_controls.h"
#include "ui/chart/session_bridge.h"

namespace morvane {

namespace {

// Builds a row of a check box and two labelled line edits from the table of chart controls, and
// hands on what they hold. Nothing is parsed or checked here: Fill() copies the texts as they were
// typed, an empty box as an empty string. Edits and Enter are only announced by signals, and the
// receiver decides when to call Fill().
QLineEdit* LineBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QtText(control.initial), parent);
    box->setObjectName(QtText(control.id));
    box->setAccessibleName(QtText(control.spoken));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    return box;
}

}  // namespace

StubBoxes::StubBoxes(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    constexpr ChartControl kStub = ChartControlOf("networkStub");
    stub_ = new QCheckBox(QtText(kStub.caption), this);
    stub_->setObjectName(QtText(kStub.id));
    stub_->setAccessibleName(QtText(kStub.spoken));
    stub_->setChecked(kStub.checked);
    row->addWidget(stub_);
    for (const ChartControl& control :
         {ChartControlOf("stubImpedance"), ChartControlOf("stubVelocityFactor")}) {
        QLineEdit* box = LineBox(control, this);
        auto* label = new QLabel(QtText(control.caption), this);
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        if (!control.unit.empty()) {
            row->addWidget(new QLabel(QtText(control.unit), this));
        }
        // textEdited follows only the user's typing, not setText(), whereas the check box's
        // toggled also follows a setChecked() from code.
        connect(box, &QLineEdit::textEdited, this, &StubBoxes::Edited);
        connect(box, &QLineEdit::returnPressed, this, &StubBoxes::ApplyAsked);
        (control.id == "stubImpedance" ? impedance_ : velocityFactor_) = box;
    }
    connect(stub_, &QCheckBox::toggled, this, &StubBoxes::Edited);
}

void StubBoxes::Fill(MatchingBoxes& boxes) const {
    boxes.stub = stub_->isChecked();
    boxes.stubImpedance = impedance_->text().toStdString();
    boxes.stubVelocityFactor = velocityFactor_->text().toStdString();
}

}  // namespace morvane
