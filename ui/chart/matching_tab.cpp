// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/matching_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "session/chart_controls.h"
#include "session/chart_session.h"
#include "ui/chart/schematic_view.h"
#include "ui/chart/session_bridge.h"
#include "ui/chart/stub_boxes.h"
#include "ui/shared/message_box.h"

namespace morvane {

namespace {

QString Lines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) {
        joined << QtText(line);
    }
    return joined.join('\n');
}

QLineEdit* SmallBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QtText(control.initial), parent);
    box->setObjectName(QtText(control.id));
    box->setAccessibleName(QtText(control.spoken));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    return box;
}

QCheckBox* KindBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QCheckBox(QtText(control.caption), parent);
    box->setObjectName(QtText(control.id));
    box->setAccessibleName(QtText(control.spoken));
    box->setChecked(control.checked);
    return box;
}

QLabel* BuddyLabel(const ChartControl& control, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QtText(control.caption), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MatchingTab::MatchingTab(ChartSession* session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName("matchingTab");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildControls());

    // Which point of which measured file the design is made at: above the design, and above a
    // message that stops it too.
    measured_ = new QLabel(this);
    measured_->setObjectName("matchingMeasuredPoint");
    measured_->setTextFormat(Qt::PlainText);  // a file's name is no markup
    measured_->setWordWrap(true);
    measured_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    measured_->setVisible(false);
    layout->addWidget(measured_);

    pages_ = new QStackedWidget(this);
    note_ = new QLabel(pages_);
    note_->setObjectName("matchingNote");
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);

    auto* page = new QWidget(pages_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    header_ = new QLabel(page);
    header_->setObjectName("matchingHeader");
    header_->setWordWrap(true);
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    constexpr ChartControl kList = ChartControlOf("matchingSolutions");
    list_ = new QListWidget(page);
    list_->setObjectName(QtText(kList.id));
    list_->setAccessibleName(QtText(kList.spoken));
    list_->installEventFilter(this);
    constexpr ChartControl kSchematic = ChartControlOf("matchingSchematic");
    schematic_ = new SchematicView(page);
    schematic_->setObjectName(QtText(kSchematic.id));
    schematic_->setAccessibleName(QtText(kSchematic.spoken));
    lines_ = new QLabel(page);
    lines_->setObjectName("matchingLines");
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    constexpr ChartControl kCopy = ChartControlOf("copySolution");
    copy_ = new QPushButton(QtText(kCopy.caption), page);
    copy_->setObjectName(QtText(kCopy.id));
    copy_->setEnabled(false);
    // A click copies and leaves the focus where it was; Tab still reaches the button.
    copy_->setFocusPolicy(Qt::TabFocus);
    copied_ = new QLabel(page);
    copied_->setObjectName("solutionCopied");
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(copy_);
    copyRow->addWidget(copied_);
    copyRow->addStretch();
    pageLayout->addWidget(header_);
    pageLayout->addWidget(list_, 1);
    pageLayout->addWidget(schematic_);
    pageLayout->addWidget(lines_);
    pageLayout->addLayout(copyRow);
    pages_->addWidget(page);
    pages_->addWidget(note_);
    layout->addWidget(pages_, 1);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        session_->ChooseSolution(row < 0 ? std::nullopt
                                         : std::make_optional(static_cast<std::size_t>(row)));
        emit SessionChanged();
    });
    connect(copy_, &QPushButton::clicked, this, &MatchingTab::CopySolution);
    ShowDesign();
    ShowChosen();
}

QWidget* MatchingTab::BuildControls() {
    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    constexpr ChartControl kLoad = ChartControlOf("matchedLoad");
    load_ = new QComboBox(controls);
    load_->setObjectName(QtText(kLoad.id));
    load_->setAccessibleName(QtText(kLoad.spoken));
    for (std::string_view caption : kMatchedLoadCaptions) {
        load_->addItem(QtText(caption));
    }
    constexpr ChartControl kZ0 = ChartControlOf("sourceResistance");
    constexpr ChartControl kX0 = ChartControlOf("sourceReactance");
    z0_ = SmallBox(kZ0, controls);
    x0_ = SmallBox(kX0, controls);
    constexpr ChartControl kF = ChartControlOf("designFrequency");
    f_ = SmallBox(kF, controls);
    first->addWidget(BuddyLabel(kLoad, load_, controls));
    first->addWidget(load_);
    first->addSpacing(12);
    first->addWidget(BuddyLabel(kF, f_, controls));
    first->addWidget(f_);
    first->addWidget(new QLabel(QtText(kF.unit), controls));
    first->addSpacing(12);
    first->addWidget(BuddyLabel(kZ0, z0_, controls));
    first->addWidget(z0_);
    first->addWidget(new QLabel(QtText(kZ0.unit), controls));
    first->addSpacing(12);
    first->addWidget(BuddyLabel(kX0, x0_, controls));
    first->addWidget(x0_);
    first->addWidget(new QLabel(QtText(kX0.unit), controls));
    first->addStretch();

    l_ = KindBox(ChartControlOf("networkL"), controls);
    pi_ = KindBox(ChartControlOf("networkPi"), controls);
    t_ = KindBox(ChartControlOf("networkT"), controls);
    constexpr ChartControl kQ = ChartControlOf("loadedQ");
    q_ = SmallBox(kQ, controls);
    stubs_ = new StubBoxes(controls);
    constexpr ChartControl kApply = ChartControlOf("applyMatching");
    auto* apply = new QPushButton(QtText(kApply.caption), controls);
    apply->setObjectName(QtText(kApply.id));
    second->addWidget(new QLabel(QtText(kNetworksCaption), controls));
    second->addWidget(l_);
    second->addWidget(pi_);
    second->addWidget(t_);
    second->addSpacing(12);
    second->addWidget(BuddyLabel(kQ, q_, controls));
    second->addWidget(q_);
    second->addSpacing(12);
    second->addWidget(stubs_);
    second->addSpacing(12);
    second->addWidget(apply);
    second->addStretch();
    column->addLayout(first);
    column->addLayout(second);

    for (QLineEdit* box : {f_, z0_, x0_, q_}) {
        connect(box, &QLineEdit::returnPressed, this, &MatchingTab::Apply);
    }
    connect(apply, &QPushButton::clicked, this, &MatchingTab::Apply);
    // No solution made for other values stays on screen while they are being changed.
    for (QLineEdit* box : {f_, z0_, x0_, q_}) {
        connect(box, &QLineEdit::textEdited, this, &MatchingTab::Edit);
    }
    for (QCheckBox* box : {l_, pi_, t_}) {
        connect(box, &QCheckBox::toggled, this, &MatchingTab::Edit);
    }
    connect(load_, &QComboBox::currentIndexChanged, this, &MatchingTab::Edit);
    connect(stubs_, &StubBoxes::Edited, this, &MatchingTab::Edit);
    connect(stubs_, &StubBoxes::ApplyAsked, this, &MatchingTab::Apply);
    return controls;
}

void MatchingTab::ShowAppliedLoad() {
    load_->blockSignals(true);
    load_->setCurrentIndex(static_cast<int>(session_->AppliedMatching().load));
    load_->blockSignals(false);
}

void MatchingTab::Edit() {
    session_->EditMatching(Boxes());
    emit SessionChanged();
}

MatchingBoxes MatchingTab::Boxes() const {
    MatchingBoxes boxes;
    boxes.load = static_cast<MatchedLoad>(load_->currentIndex());
    boxes.sourceResistance = z0_->text().toStdString();
    boxes.sourceReactance = x0_->text().toStdString();
    boxes.l = l_->isChecked();
    boxes.pi = pi_->isChecked();
    boxes.t = t_->isChecked();
    boxes.loadedQ = q_->text().toStdString();
    boxes.frequency = f_->text().toStdString();
    stubs_->Fill(boxes);
    return boxes;
}

void MatchingTab::Apply() {
    if (const std::optional<std::string> message = session_->ApplyMatching(Boxes())) {
        ShowMessageBox(this, *message);
        return;
    }
    emit SessionChanged();
}

void MatchingTab::Refresh() {
    if (shownDesign_ != session_->Revisions().design) {
        ShowDesign();
    }
    if (shownSolution_ != session_->Revisions().solution) {
        ShowChosen();
    }
}

void MatchingTab::ShowDesign() {
    shownDesign_ = session_->Revisions().design;
    // A point chosen on the plots or the Smith chart fills "f"; what is being typed stays.
    if (!f_->hasFocus()) {
        f_->setText(QtText(session_->DesignFrequencyText()));
    }
    const std::vector<std::string> point = session_->MatchingPointLines();
    measured_->setText(Lines(point));
    measured_->setVisible(!point.empty());
    const MatchingView& view = session_->Matching();
    list_->blockSignals(true);
    list_->clear();
    if (view.note) {
        note_->setText(QtText(*view.note));
        pages_->setCurrentWidget(note_);
    } else {
        header_->setText(Lines(view.header));
        for (const MatchingSolutionView& solution : view.solutions) {
            auto* item = new QListWidgetItem(QtText(solution.title), list_);
            item->setData(Qt::AccessibleTextRole, QtText(solution.spoken));
        }
        pages_->setCurrentIndex(0);
    }
    list_->blockSignals(false);
    // The chosen solution is shown next: a new design moves the solution's count as well.
}

void MatchingTab::ShowChosen() {
    shownSolution_ = session_->Revisions().solution;
    const std::optional<std::size_t> chosen = session_->ChosenSolution();
    const int row = chosen ? static_cast<int>(*chosen) : -1;
    if (list_->currentRow() != row) {
        list_->blockSignals(true);
        list_->setCurrentRow(row);
        list_->blockSignals(false);
    }
    if (chosen) {
        const MatchingSolutionView& solution = session_->Matching().solutions[*chosen];
        schematic_->Show(solution.parts);
        schematic_->setAccessibleDescription(QtText(solution.description));
        lines_->setText(Lines(solution.lines));
    } else {
        schematic_->Show({});
        schematic_->setAccessibleDescription(QString());
        lines_->setText(QtText(session_->MatchingHint()));
    }
    copy_->setEnabled(chosen.has_value());
    // The notice speaks of the solution that was copied, not of another.
    copied_->clear();
}

void MatchingTab::CopySolution() {
    if (const std::optional<std::size_t> chosen = session_->ChosenSolution()) {
        QApplication::clipboard()->setText(QtText(session_->SolutionCopy()));
        copied_->setText(QtText(kSolutionCopiedNotice));
    }
}

bool MatchingTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySolution();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace morvane
