// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/line_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "session/chart_controls.h"
#include "session/chart_session.h"
#include "ui/chart/line_table.h"
#include "ui/chart/session_bridge.h"
#include "ui/chart/smith_chart.h"
#include "ui/chart/sweep_table.h"
#include "ui/shared/message_box.h"

namespace morvane {

namespace {

// Runs the line tab: a form for the load, the cable and the line's figures, above either a chart,
// a table and a readout or a note in their place. Apply gathers the form into LineBoxes for the
// session, which takes them or answers with a message, and SessionChanged then tells the
// listeners. Refresh works the other way, copying the session out to the widgets when one of its
// revision counts has moved. ShowApplied sets the lists with their signals blocked, so that
// showing a state is not taken for an input.
QLineEdit* SmallBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QtText(control.initial), parent);
    box->setObjectName(QtText(control.id));
    box->setAccessibleName(QtText(control.spoken));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(70);
    return box;
}

// Comes back empty: BuildControls fills it before any handler is connected.
QComboBox* List(const ChartControl& control, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QtText(control.id));
    list->setAccessibleName(QtText(control.spoken));
    return list;
}

// The buddy takes the focus when a mnemonic in the caption is pressed.
QLabel* BuddyLabel(const ChartControl& control, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QtText(control.caption), parent);
    label->setBuddy(buddy);
    return label;
}

// A caption, its box and its unit, in a row.
void AddBox(QHBoxLayout* row, const ChartControl& control, QWidget* box, QWidget* parent) {
    row->addWidget(BuddyLabel(control, box, parent));
    row->addWidget(box);
    if (!control.unit.empty()) {
        row->addWidget(new QLabel(QtText(control.unit), parent));
    }
    row->addSpacing(8);
}

}  // namespace

LineTab::LineTab(ChartSession* session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("lineTab");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildControls());

    pages_ = new QStackedWidget(this);
    note_ = new QLabel(pages_);
    note_->setObjectName("lineNote");
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    auto* page = new QWidget(pages_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* views = new QHBoxLayout;
    constexpr ChartControl kChart = ChartControlOf("lineSmith");
    // The sum of the counts moves whenever one of them does: the chart depends on the sweep,
    // the point, Z0 and the line alike.
    chart_ = new SmithChart(session_,
                            {[session](double fontSize, double markRadius) {
                                 // The callbacks hold the bare session pointer, so the session
                                 // must outlive the chart.
                                 return session->LineSmith(fontSize, markRadius);
                             },
                             [session] {
                                 const ChartRevisions& now = session->Revisions();
                                 return now.sweep + now.point + now.smith + now.line;
                             },
                             [session](const SmithView& shown, Place place, double distance) {
                                 session->PointAtLineSmith(shown, place, distance);
                             }},
                            page);
    chart_->setObjectName(QtText(kChart.id));
    chart_->setAccessibleName(QtText(kChart.spoken));
    constexpr ChartControl kTable = ChartControlOf("lineTable");
    model_ = new LineTableModel(this);
    // Ctrl+C copies the selected rows, as in "Tabella".
    table_ = new SweepTableView(page);
    table_->setObjectName(QtText(kTable.id));
    table_->setAccessibleName(QtText(kTable.spoken));
    table_->setModel(model_);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // f keeps up to 17 digits.
    table_->horizontalHeader()->setDefaultSectionSize(
        table_->fontMetrics().horizontalAdvance("-000.00E+00") + 12);
    table_->horizontalHeader()->resizeSection(
        0, table_->fontMetrics().horizontalAdvance("0.0000000000000000") + 12);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    views->addWidget(chart_, 1);
    views->addWidget(table_, 1);
    readout_ = new QLabel(page);
    readout_->setObjectName("lineReadout");
    readout_->setWordWrap(true);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pageLayout->addLayout(views, 1);
    pageLayout->addWidget(readout_);
    // The page with the views has to be added first: Refresh picks it by index 0, and the note by
    // its pointer.
    pages_->addWidget(page);
    pages_->addWidget(note_);
    layout->addWidget(pages_, 1);

    // The chart's own signal is passed on as the tab's, so listeners need to know only the tab.
    connect(chart_, &SmithChart::SessionChanged, this, &LineTab::SessionChanged);
    ShowApplied();
    Refresh();
}

QWidget* LineTab::BuildControls() {
    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;

    constexpr ChartControl kLoad = ChartControlOf("lineLoad");
    load_ = List(kLoad, controls);
    // Boxes casts the list's index to MatchedLoad and ShowApplied casts it back, so the captions
    // must stand in the order of the enumerators' values.
    for (std::string_view caption : kMatchedLoadCaptions) {
        load_->addItem(QtText(caption));
    }
    constexpr ChartControl kCable = ChartControlOf("lineCable");
    cable_ = List(kCable, controls);
    // Cables are matched by their text and not by position, so their order here is free.
    for (const std::string& cable : LineCableChoices()) {
        cable_->addItem(QString::fromStdString(cable));
    }
    constexpr ChartControl kZc = ChartControlOf("lineImpedance");
    constexpr ChartControl kVf = ChartControlOf("lineVelocity");
    constexpr ChartControl kLoss = ChartControlOf("lineLoss");
    constexpr ChartControl kAt = ChartControlOf("lineLossFrequency");
    zc_ = SmallBox(kZc, controls);
    vf_ = SmallBox(kVf, controls);
    loss_ = SmallBox(kLoss, controls);
    lossFrequency_ = SmallBox(kAt, controls);
    constexpr ChartControl kLength = ChartControlOf("lineLength");
    length_ = SmallBox(kLength, controls);
    constexpr ChartControl kDirection = ChartControlOf("lineDirection");
    direction_ = List(kDirection, controls);
    // As with the loads, the position in the list is the value of LineDirection.
    for (std::string_view caption : kLineDirectionCaptions) {
        direction_->addItem(QtText(caption));
    }
    constexpr ChartControl kApply = ChartControlOf("applyLine");
    auto* apply = new QPushButton(QtText(kApply.caption), controls);
    apply->setObjectName(QtText(kApply.id));

    AddBox(first, kLoad, load_, controls);
    AddBox(first, kCable, cable_, controls);
    AddBox(first, kZc, zc_, controls);
    AddBox(first, kVf, vf_, controls);
    first->addStretch();
    AddBox(second, kLoss, loss_, controls);
    AddBox(second, kAt, lossFrequency_, controls);
    AddBox(second, kLength, length_, controls);
    AddBox(second, kDirection, direction_, controls);
    second->addWidget(apply);
    second->addStretch();
    column->addLayout(first);
    column->addLayout(second);

    // The handlers are connected only now, after the lists are filled: adding the first item to an
    // empty list changes its current index and would already call them.
    for (QLineEdit* box : {zc_, vf_, loss_, lossFrequency_, length_}) {
        connect(box, &QLineEdit::returnPressed, this, &LineTab::Apply);
    }
    connect(apply, &QPushButton::clicked, this, &LineTab::Apply);
    // Connected ahead of the handler below, so a new cable first enables or disables the figure
    // boxes and then applies the line.
    connect(cable_, &QComboBox::currentIndexChanged, this, &LineTab::EnableOwnFigures);
    // A list changed moves the line shown at once; before one is shown, Applica makes it.
    for (QComboBox* list : {load_, cable_, direction_}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (session_->Line().line) {
                Apply();
            }
        });
    }
    return controls;
}

// The four figures can be edited only for the kOtherCable entry, while the length stays open for
// every cable. A disabled box keeps its text, and Boxes still reads it.
void LineTab::EnableOwnFigures() {
    const bool own = cable_->currentText().toStdString() == kOtherCable;
    for (QLineEdit* box : {zc_, vf_, loss_, lossFrequency_}) {
        box->setEnabled(own);
    }
}

// The figures go out as typed, with no check or conversion here; a refusal comes back as the
// message from ApplyLine. For the two cast lists index 1 becomes the enumerator whose value is 1.
LineBoxes LineTab::Boxes() const {
    LineBoxes boxes;
    boxes.load = static_cast<MatchedLoad>(load_->currentIndex());
    boxes.cable = cable_->currentText().toStdString();
    boxes.characteristicImpedance = zc_->text().toStdString();
    boxes.velocityFactor = vf_->text().toStdString();
    boxes.loss = loss_->text().toStdString();
    boxes.lossFrequency = lossFrequency_->text().toStdString();
    boxes.length = length_->text().toStdString();
    boxes.direction = static_cast<LineDirection>(direction_->currentIndex());
    return boxes;
}

void LineTab::Apply() {
    // A returned message means a refusal: it is shown, no signal goes out, and the form keeps what
    // the user entered, ready to be corrected.
    if (const std::optional<std::string> message = session_->ApplyLine(Boxes())) {
        ShowMessageBox(this, *message);
        return;
    }
    emit SessionChanged();
}

// Writes back the three lists only; the text boxes are left as the user typed them.
void LineTab::ShowApplied() {
    const LineBoxes& applied = session_->Line().applied;
    for (QComboBox* list : {load_, cable_, direction_}) {
        // Unblocked, the first list set would call Apply while the other two still held their
        // former choices, and the session would get a mix of both states.
        list->blockSignals(true);
    }
    load_->setCurrentIndex(static_cast<int>(applied.load));
    // The list is not editable, so a text it does not contain leaves the selection as it was.
    cable_->setCurrentText(QString::fromStdString(applied.cable));
    direction_->setCurrentIndex(static_cast<int>(applied.direction));
    for (QComboBox* list : {load_, cable_, direction_}) {
        list->blockSignals(false);
    }
    // The blocked signals also kept the cable's handler from running, so the boxes are brought
    // into line by hand.
    EnableOwnFigures();
}

void LineTab::Refresh() {
    const ChartRevisions& now = session_->Revisions();
    // Four counts decide, compared one by one; if none has moved, the widgets are already up to
    // date and nothing is touched.
    if (shownOnce_ && now.sweep == shown_.sweep && now.point == shown_.point &&
        now.smith == shown_.smith && now.line == shown_.line) {
        return;
    }
    // Has to come before shown_ takes the new counts, or the line's count would always compare
    // equal. A move of the sweep or the point alone leaves the lists as the user set them.
    if (!shownOnce_ || now.line != shown_.line) {
        ShowApplied();
    }
    shownOnce_ = true;
    shown_ = now;
    if (const std::optional<std::string> note = session_->LineNote()) {
        note_->setText(QtText(*note));
        pages_->setCurrentWidget(note_);
        // The rows are emptied as well, so the hidden table keeps none of the former line's. The
        // chart is not refreshed on this path.
        model_->Show({}, LineDirection::TowardTransmitter, ".");
        return;
    }
    pages_->setCurrentIndex(0);
    model_->Show(session_->LineRows(), session_->Line().applied.direction, session_->DecimalMark());
    // The chart is refreshed before its view is read, so the spoken description is made from the
    // view now shown.
    chart_->Refresh();
    const SmithView& shown = chart_->View();
    const QString description = QtText(session_->LineDescription(&shown));
    // Set only when it differs, so that assistive tools are not told of a change that did not
    // happen.
    if (chart_->accessibleDescription() != description) {
        chart_->setAccessibleDescription(description);
    }
    const QString readout = QtText(session_->LineReadoutText());
    // An unchanged readout is left alone, and with it any text the user has selected there.
    if (readout_->text() != readout) {
        readout_->setText(readout);
    }
    // A point's index is also its row: point 4 selects row 4, the fifth. The model got its rows
    // above, so the row is there to be selected. With no point chosen the selection is not
    // touched.
    if (const std::optional<std::size_t> point = session_->LinePoint()) {
        // The point's row in sight, as the chart and the readout show it.
        table_->selectRow(static_cast<int>(*point));
        table_->scrollTo(model_->index(static_cast<int>(*point), 0),
                         QAbstractItemView::PositionAtCenter);
    }
}

}  // namespace morvane
