// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/match_design.h"
#include "chart/matching_view.h"
#include "chart/measured_match_point.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace morvane {

class SchematicView;

// "Adattamento": the matching networks for the last Calcola that succeeded, designed anew for
// each, as chosen with the load, Z0, X0, the kinds of network and Q; the solution chosen in
// the list drawn as a schematic and, on the Smith chart, as its path. While a measured file is
// open, the design is made at one point of it, which a line above the design names.
class MatchingTab : public QWidget {
    Q_OBJECT

  public:
    explicit MatchingTab(QWidget* parent = nullptr);

    // Designs for the calculated form's load; or, with a measured file open (its response,
    // SweepMeasured's), at the point chosen on the plots, or before one is chosen at the
    // file's point nearest to the form's f (MatchPointOf).
    void Follow(const FormState& calculated,
                std::shared_ptr<const FrequencyResponse> measuredResponse = nullptr,
                std::optional<std::size_t> chosenPoint = std::nullopt);

    // The chosen solution's elements and the load they end in, if one is chosen.
    struct Chosen {
        MatchNetwork elements;
        ComplexImpedance load;
    };
    std::optional<Chosen> ChosenSolution() const;

  signals:
    void SolutionChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildControls();
    void Apply();
    void Redesign();
    MatchDesign DesignFor(const MatchRequest& request) const;
    void ShowView();
    void ShowChosen();
    void CopySolution();
    MatchRequest RequestFromBoxes() const;
    NetworkKinds KindsFromBoxes() const;

    std::optional<FormState> calculated_;
    // With a measured file open: its response, and the point designed for.
    std::shared_ptr<const FrequencyResponse> measuredResponse_;
    MeasuredMatchPoint measuredPoint_;
    MatchRequest request_;
    NetworkKinds kinds_;
    std::optional<MatchDesign> design_;
    MatchingView view_;

    QComboBox* load_ = nullptr;
    QLineEdit* z0_ = nullptr;
    QLineEdit* x0_ = nullptr;
    QCheckBox* l_ = nullptr;
    QCheckBox* pi_ = nullptr;
    QCheckBox* t_ = nullptr;
    QLineEdit* q_ = nullptr;
    QLabel* measured_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* header_ = nullptr;
    QListWidget* list_ = nullptr;
    SchematicView* schematic_ = nullptr;
    QLabel* lines_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace morvane
