// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "calc/commands.h"
#include "calc/entry_boxes.h"
#include "calc/form_controls.h"
#include "calc/result_readings.h"
#include "calc/results.h"
#include "calc/selection.h"
#include "layout/layout_table.h"
#include "morvane_version.h"
#include "ui/accessibility.h"
#include "ui/chart/chart_window.h"
#include "ui/control_factory.h"
#include "ui/menu_bar.h"
#include "ui/result_label.h"
#include "ui/shared/fonts.h"
#include "ui/shared/icon.h"
#include "ui/shared/message_box.h"
#include "ui/twips.h"

namespace morvane {

namespace {

// "Calcola ": the one click after which the chart may follow.
constexpr std::string_view kCalculateButton = "Command1";
// "Esci", which the menu's Esci clicks.
constexpr std::string_view kExitButton = "Command3";

QString ToQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    InstallAccessibility();
    UsePackagedFamiliesForQtWindows();
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(kWindowCaption.data(), kWindowCaption.size()));
    setWindowIcon(WindowIcon());
    // A window is always filled with its palette's Window colour: the form's grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FillColour(Fill::Form));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    state_.decimalMark = QLocale::system().decimalPoint().toStdString();

    BuildMenuBar();
    BuildControls();
    ConnectControls();
    SetFocusOrder();
    ShowState();
}
MainWindow::~MainWindow() = default;

QWidget* MainWindow::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void MainWindow::BuildMenuBar() {
    QMenuBar* bar = CreateMenuBar(
        this, {.openMeasuredLoad = [this] { OpenMeasuredLoad(); },
               .exit = [this] { Click(kExitButton); },
               .copyResults = [this] { QGuiApplication::clipboard()->setText(AllResults()); },
               .openChart = [this] { OpenChart(); },
               .about = [this] { ShowAbout(); }});
    // The designer's inner area keeps its size and every control its place in it; the window
    // grows by the bar and stands where the inner area stood, the bar above it.
    const QRect inner = TwipsToPixels(kClientArea);
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, inner.width(), barHeight);
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName("clientArea");
    // The controls' own font from their birth: a box made in another font lays its text out
    // again in each font it is given, and every control takes this one or the symbols' one.
    clientArea_->setFont(FontFor(FontRole::Sans));
    clientArea_->setGeometry(0, barHeight, inner.width(), inner.height());
    setGeometry(inner.adjusted(0, -barHeight, 0, 0));
    setFixedSize(inner.width(), inner.height() + barHeight);
}

void MainWindow::BuildControls() {
    for (const ControlRow& row : LayoutTable()) {
        controls_.emplace(row.name, CreateControl(row, clientArea_));
    }
    for (const ResultRule& result : kResults) {
        auto* label = static_cast<ResultLabel*>(Control(result.control));
        label->SetAllResults([this] { return AllResults(); });
        label->SetOpenChart([this] { OpenChart(); });
    }
}

void MainWindow::ConnectControls() {
    for (const EntryBoxRule& rule : kEntryBoxes) {
        auto* box = static_cast<QLineEdit*>(Control(rule.control));
        std::string FormState::*text = rule.text;
        connect(box, &QLineEdit::textChanged, this,
                [this, text](const QString& typed) { state_.*text = typed.toStdString(); });
        // Enter in any box calculates, as "Calcola " does.
        connect(box, &QLineEdit::returnPressed, this, [this] { Click(kCalculateButton); });
    }
    // Every check box, option button and button goes to the logic's ClickControl, as in the
    // page: Qt has already flipped a box, but the logic flips the state and decides the outcome.
    for (const ControlRow& row : LayoutTable()) {
        if (auto* control = qobject_cast<QAbstractButton*>(Control(row.name))) {
            connect(control, &QAbstractButton::clicked, this,
                    [this, name = row.name] { Click(name); });
        }
    }
}

void MainWindow::SetFocusOrder() {
    std::vector<const ControlRow*> ranked;
    for (const ControlRow& row : LayoutTable()) {
        if (row.focusRank > 0) {
            ranked.push_back(&row);
        }
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const ControlRow* a, const ControlRow* b) { return a->focusRank < b->focusRank; });
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        setTabOrder(Control(ranked[i - 1]->name), Control(ranked[i]->name));
    }
    // The first control of the order has the focus when the window opens.
    Control(ranked.front()->name)->setFocus();
}

void MainWindow::ShowState() {
    for (const EntryBoxRule& rule : kEntryBoxes) {
        auto* box = static_cast<QLineEdit*>(Control(rule.control));
        const QString text = ToQString(state_.*rule.text);
        // Only a real change is written, so that the cursor and undo history survive.
        if (box->text() != text) {
            box->setText(text);
        }
    }
    for (const ResultRule& rule : kResults) {
        auto* result = static_cast<QLabel*>(Control(rule.control));
        const QString text = ToQString(state_.*rule.text);
        if (result->text() != text) {
            // The reading aid first, so that a screen reader announcing the new text finds the
            // description that goes with it. The announcement itself is the text-changed
            // event that a selectable label's text control sends on its own.
            const QString reading = ReadingOf(rule);
            result->setToolTip(reading);
            result->setAccessibleDescription(reading);
            result->setText(text);
        }
    }
    for (const CheckBoxBinding& binding : kCheckBoxBindings) {
        static_cast<QAbstractButton*>(Control(binding.control))
            ->setChecked(state_.*binding.checked);
    }
    for (const OptionBinding& binding : kOptionBindings) {
        auto* option = static_cast<QAbstractButton*>(Control(binding.control));
        const bool selected = state_.entryMode == binding.mode;
        option->setChecked(selected);
        // Tab enters the pair of options at the selected one; the arrow keys move between them.
        option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    }
    for (const ControlRow& row : LayoutTable()) {
        Control(row.name)->setVisible(IsControlShown(state_, row.name));
    }
}

QString MainWindow::ReadingOf(const ResultRule& result) const {
    return ToQString(morvane::ReadingOf(state_, result));
}

QString MainWindow::AllResults() const {
    return ToQString(AllResultsTable(state_));
}

void MainWindow::Click(std::string_view control) {
    const ClickOutcome outcome = ClickControl(
        state_, control, [this](const std::string& text) { ShowMessageBox(this, text); },
        [this] { close(); });
    ShowState();
    // The chart follows every Calcola that succeeds and keeps what it showed otherwise.
    if (outcome.effect == ClickEffect::Calculated) {
        lastCalculated_ = Calculated{state_, *outcome.result};
        if (chart_) {
            chart_->Follow(state_, *outcome.result);
        }
    }
}

void MainWindow::OpenChart() {
    if (!chart_) {
        chart_ = new ChartWindow(this);
        chart_->ReadFormWith([this] { return state_; });
        if (lastCalculated_) {
            chart_->Follow(lastCalculated_->form, lastCalculated_->numbers);
        }
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void MainWindow::OpenMeasuredLoad() {
    OpenChart();
    // The chart window's own button, so that the choice is made as there and stays there.
    if (auto* button = chart_->findChild<QPushButton*>("openMeasured")) {
        button->click();
    }
}

void MainWindow::ShowAbout() {
    QMessageBox::about(this, "Informazioni su Morvane",
                       QString("Morvane %1\n\n"
                               "Impedenze in parallelo e in serie, grafici in frequenza, carta "
                               "di Smith e reti di adattamento.\n\n"
                               "Software libero: GNU GPL, versione 3 o successiva.")
                           .arg(MORVANE_VERSION));
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* open = menu.addAction(kOpenChartCaption, this, &MainWindow::OpenChart);
    open->setShortcut(kOpenChartKey);
    menu.exec(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Esci, or closing the window, ends the program: the chart goes with it.
    if (chart_) {
        chart_->close();
    }
    QWidget::closeEvent(event);
}

}  // namespace morvane
