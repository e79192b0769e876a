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

#include "chart/captions.h"
#include "ui/chart/schematic_view.h"
#include "ui/shared/message_box.h"

namespace morvane {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) {
        joined << FromUtf8(line);
    }
    return joined.join('\n');
}

QLineEdit* SmallBox(const QString& name, const QString& spoken, const QString& text,
                    QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    return box;
}

QCheckBox* KindBox(const QString& caption, const QString& name, const QString& spoken, bool checked,
                   QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setChecked(checked);
    return box;
}

}  // namespace

MatchingTab::MatchingTab(QWidget* parent) : QWidget(parent) {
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
    list_ = new QListWidget(page);
    list_->setObjectName("matchingSolutions");
    list_->setAccessibleName("Soluzioni");
    list_->installEventFilter(this);
    schematic_ = new SchematicView(page);
    schematic_->setObjectName("matchingSchematic");
    schematic_->setAccessibleName("Schema della soluzione");
    lines_ = new QLabel(page);
    lines_->setObjectName("matchingLines");
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    copy_ = new QPushButton("Copia soluzione", page);
    copy_->setObjectName("copySolution");
    copy_->setEnabled(false);
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(copy_);
    copyRow->addStretch();
    pageLayout->addWidget(header_);
    pageLayout->addWidget(list_, 1);
    pageLayout->addWidget(schematic_);
    pageLayout->addWidget(lines_);
    pageLayout->addLayout(copyRow);
    pages_->addWidget(page);
    pages_->addWidget(note_);
    layout->addWidget(pages_, 1);

    connect(list_, &QListWidget::currentRowChanged, this, &MatchingTab::ShowChosen);
    connect(copy_, &QPushButton::clicked, this, &MatchingTab::CopySolution);
    ShowView();
}

QWidget* MatchingTab::BuildControls() {
    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    load_ = new QComboBox(controls);
    load_->setObjectName("matchedLoad");
    load_->setAccessibleName("Carico da adattare");
    load_->addItems({"parallelo", "serie", "Z1", "Z2"});
    auto* loadLabel = new QLabel("&Carico", controls);
    loadLabel->setBuddy(load_);
    z0_ = SmallBox("sourceResistance", "Z0, resistenza della sorgente in ohm", "50", controls);
    x0_ = SmallBox("sourceReactance", "X0, reattanza della sorgente in ohm", "0", controls);
    auto* z0Label = new QLabel("&Z0", controls);
    z0Label->setBuddy(z0_);
    auto* x0Label = new QLabel("&X0", controls);
    x0Label->setBuddy(x0_);
    first->addWidget(loadLabel);
    first->addWidget(load_);
    first->addSpacing(12);
    first->addWidget(z0Label);
    first->addWidget(z0_);
    first->addWidget(new QLabel("[\u03A9]", controls));
    first->addSpacing(12);
    first->addWidget(x0Label);
    first->addWidget(x0_);
    first->addWidget(new QLabel("[\u03A9]", controls));
    first->addStretch();

    l_ = KindBox("L", "networkL", "L: reti a L", true, controls);
    pi_ = KindBox("\u03C0", "networkPi", "\u03C0: reti a pi greco", false, controls);
    t_ = KindBox("T", "networkT", "T: reti a T", false, controls);
    q_ = SmallBox("loadedQ", "Q delle reti a pi greco e a T", "", controls);
    auto* qLabel = new QLabel("&Q", controls);
    qLabel->setBuddy(q_);
    auto* apply = new QPushButton("Applica", controls);
    apply->setObjectName("applyMatching");
    second->addWidget(new QLabel("Reti:", controls));
    second->addWidget(l_);
    second->addWidget(pi_);
    second->addWidget(t_);
    second->addSpacing(12);
    second->addWidget(qLabel);
    second->addWidget(q_);
    second->addSpacing(12);
    second->addWidget(apply);
    second->addStretch();
    column->addLayout(first);
    column->addLayout(second);

    for (QLineEdit* box : {z0_, x0_, q_}) {
        connect(box, &QLineEdit::returnPressed, this, &MatchingTab::Apply);
    }
    connect(apply, &QPushButton::clicked, this, &MatchingTab::Apply);
    return controls;
}

MatchRequest MatchingTab::RequestFromBoxes() const {
    MatchRequest request;
    request.load = static_cast<MatchedLoad>(load_->currentIndex());
    request.sourceResistance = z0_->text().toStdString();
    request.sourceReactance = x0_->text().toStdString();
    if (pi_->isChecked() || t_->isChecked()) {
        request.loadedQ = q_->text().toStdString();
    }
    return request;
}

NetworkKinds MatchingTab::KindsFromBoxes() const {
    return {l_->isChecked(), pi_->isChecked(), t_->isChecked()};
}

void MatchingTab::Follow(const FormState& calculated,
                         std::shared_ptr<const FrequencyResponse> measuredResponse,
                         std::optional<std::size_t> chosenPoint) {
    calculated_ = calculated;
    // Another point of the same file keeps the solution chosen, where the new design has one
    // of its name, so that its path on the Smith chart follows the point.
    QString kept;
    if (measuredResponse && measuredResponse == measuredResponse_ && list_->currentItem()) {
        kept = list_->currentItem()->text();
    }
    if (measuredResponse && measuredResponse->measured &&
        !measuredResponse->measured->points.empty()) {
        measuredResponse_ = std::move(measuredResponse);
        measuredPoint_ = MatchPointOf(*measuredResponse_->measured, calculated, chosenPoint);
        measured_->setText(Lines(MeasuredPointLines(*measuredResponse_->measured, measuredPoint_,
                                                    calculated.decimalMark)));
        measured_->setVisible(true);
    } else {
        measuredResponse_.reset();
        measured_->clear();
        measured_->setVisible(false);
    }
    Redesign();
    if (!kept.isEmpty()) {
        const QList<QListWidgetItem*> same = list_->findItems(kept, Qt::MatchExactly);
        if (!same.isEmpty()) {
            list_->setCurrentItem(same.front());
        }
    }
}

MatchDesign MatchingTab::DesignFor(const MatchRequest& request) const {
    return measuredResponse_ ? DesignMatchAtPoint(*measuredResponse_, measuredPoint_.index, request)
                             : DesignMatchFor(*calculated_, request);
}

void MatchingTab::Apply() {
    const MatchRequest request = RequestFromBoxes();
    if (calculated_) {
        MatchDesign design = DesignFor(request);
        // A box the rules refuse, or a load that cannot be matched, is said as the
        // calculator says it, and what was shown stays.
        if (design.outcome == MatchOutcome::Stopped && design.message) {
            ShowMessageBox(this, *design.message);
            return;
        }
        design_ = std::move(design);
    }
    request_ = request;
    kinds_ = KindsFromBoxes();
    ShowView();
}

void MatchingTab::Redesign() {
    design_ = DesignFor(request_);
    ShowView();
}

void MatchingTab::ShowView() {
    list_->blockSignals(true);
    list_->clear();
    list_->blockSignals(false);
    if (!design_) {
        view_ = {};
        view_.note = std::string(kNoCalculationNote);
    } else {
        view_ = DescribeMatchingView(*design_, kinds_, calculated_->decimalMark);
    }
    if (view_.note) {
        note_->setText(FromUtf8(*view_.note));
        pages_->setCurrentWidget(note_);
    } else {
        header_->setText(Lines(view_.header));
        list_->blockSignals(true);
        for (const MatchingSolutionView& solution : view_.solutions) {
            auto* item = new QListWidgetItem(FromUtf8(solution.title), list_);
            item->setData(Qt::AccessibleTextRole, FromUtf8(solution.spoken));
        }
        list_->blockSignals(false);
        pages_->setCurrentIndex(0);
    }
    ShowChosen();
}

std::optional<MatchingTab::Chosen> MatchingTab::ChosenSolution() const {
    const int row = list_->currentRow();
    if (!design_ || row < 0 || static_cast<std::size_t>(row) >= view_.shown.size()) {
        return std::nullopt;
    }
    return Chosen{design_->solutions[view_.shown[static_cast<std::size_t>(row)]].elements,
                  design_->load};
}

void MatchingTab::ShowChosen() {
    const int row = list_->currentRow();
    const bool chosen = row >= 0 && static_cast<std::size_t>(row) < view_.solutions.size();
    if (chosen) {
        const MatchingSolutionView& solution = view_.solutions[static_cast<std::size_t>(row)];
        schematic_->Show(solution.parts);
        schematic_->setAccessibleDescription(FromUtf8(solution.description));
        lines_->setText(Lines(solution.lines));
    } else {
        schematic_->Show({});
        schematic_->setAccessibleDescription(QString());
        lines_->setText(view_.solutions.empty() ? QString()
                                                : "Scegli una soluzione nell'elenco per vederne "
                                                  "lo schema e il percorso sulla carta di Smith.");
    }
    copy_->setEnabled(chosen);
    emit SolutionChosen();
}

void MatchingTab::CopySolution() {
    const int row = list_->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < view_.solutions.size()) {
        QApplication::clipboard()->setText(
            FromUtf8(view_.solutions[static_cast<std::size_t>(row)].copied));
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
