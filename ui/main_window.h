// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "arith/combination.h"
#include "calc/form_state.h"

namespace morvane {

struct ResultRule;
class ChartWindow;

// Form1: the calculator's one window, its menu bar above the designer's inner area. It owns
// the FormState, hands every click to the calculator logic and then shows the whole FormState
// again.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const FormState& State() const { return state_; }

    // The control of the given designer name ("Text5", "Label14" ...), or nullptr.
    QWidget* Control(std::string_view name) const;
    // The designer's inner area, which holds every control at its place; the menu bar stands
    // above it, and the window is as much taller.
    QWidget* ClientArea() const { return clientArea_; }

    // A click on the named check box, option button or button ("Command1" is "Calcola "), as
    // the calculator's logic handles it, then the form shown again.
    void Click(std::string_view control);
    // "Grafico in frequenza…" (Ctrl+G): opens the chart window, or brings it forward.
    void OpenChart();
    // "Carico misurato…": the chart window, and in it the choice of a Touchstone file.
    void OpenMeasuredLoad();
    ChartWindow* Chart() const { return chart_; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenuBar();
    void BuildControls();
    void ConnectControls();
    void SetFocusOrder();
    void ShowState();
    void ShowAbout();
    // A result's reading aid: engineering notation in ohm, or the phase in degrees.
    QString ReadingOf(const ResultRule& result) const;
    // Every result as "name<TAB>text" rows, parallel first: pastes into a spreadsheet.
    QString AllResults() const;

    // The last Calcola that succeeded: its form and the numbers behind its results.
    struct Calculated {
        FormState form;
        CombinationResult numbers;
    };

    FormState state_;
    std::optional<Calculated> lastCalculated_;
    ChartWindow* chart_ = nullptr;  // a window of its own, owned as this one's child
    QWidget* clientArea_ = nullptr;
    std::unordered_map<std::string_view, QWidget*> controls_;
};

}  // namespace morvane
