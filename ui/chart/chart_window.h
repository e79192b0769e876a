// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/measured_load.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace morvane {

class FrequencyCharts;
class MatchingTab;
class SmithChart;
class SweepTableModel;
class SweepTableView;

// "Morvane: grafico": the last Calcola that succeeded, over frequency ("Modulo e fase"), on a
// Smith chart ("Carta di Smith") and as a table of the swept points ("Tabella"). Every view
// is drawn from the description of it in chart/.
class ChartWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // After a Calcola that succeeded: shows that form. The range follows its f until the user
    // chooses one of their own.
    void Follow(const FormState& calculated);

    // What "Salva immagine…", "Salva dati…" and "Salva Touchstone…" write once a file is
    // chosen; false, with a message shown, when the file cannot be written.
    bool WriteImage(const QString& path);
    bool WriteData(const QString& path);
    bool WriteTouchstone(const QString& path, Connection connection);

    // What "Carico misurato…" does once a file is chosen: reads it whole as Z1 or Z2, and the
    // views then sweep its points; false, with the reader's message shown and nothing
    // changed, when the file is missing, unreadable or malformed.
    bool OpenMeasured(const QString& path, Impedance impedance);
    // "Rimuovi misura": the views sweep the form's parts again.
    void RemoveMeasured();

    // The sweep shown, if there is one.
    const FrequencyResponse* Response() const { return response_.get(); }

    // The measured impedance in the views, if one is open.
    const MeasuredLoad* Measured() const { return measured_.get(); }

    // The point of the measured file chosen on the plots or on the Smith chart (the one the
    // readouts give), as a load: which impedance it is, its frequency and its R + jX.
    struct ChosenLoad {
        Impedance impedance;
        std::size_t index;  // in the file's points, and in Response()'s
        ImpedancePoint point;
    };
    std::optional<ChosenLoad> ChosenMeasuredLoad() const;

  signals:
    // A point of the measured file is chosen (ChosenMeasuredLoad() tells which), or the
    // measurement is opened anew or removed.
    void MeasuredLoadChanged();

  private:
    QWidget* BuildRangeRow();
    QWidget* BuildFrequencyTab();
    QWidget* BuildSmithTab();
    QWidget* BuildTableTab();
    void ApplyRange();
    void ApplyReference();
    void Redraw();
    void DrawSmith();
    void ShowMatching();
    void ShowNote(const QString& note);
    void ShowFrequencyReadout(std::size_t index);
    void ShowSmithReadout(const QString& readout);
    // The shown tab's chart alone, with its caption under it.
    QWidget* ExportedView() const;
    std::vector<std::string> Caption() const;
    void SaveImage();
    void SaveData();
    void SaveTouchstone();
    void ChooseMeasured();
    void ShowRangeBoxes();

    std::optional<FormState> calculated_;
    std::optional<Sweep> range_;
    bool rangeChosen_ = false;
    double reference_ = 50.0;
    std::string referenceText_ = "50";
    // Shared with the table's model, which keeps it as long as it shows it.
    std::shared_ptr<const FrequencyResponse> response_;
    std::shared_ptr<const MeasuredLoad> measured_;
    std::optional<std::size_t> chosenPoint_;  // of the measured sweep

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QStackedWidget* frequencyPages_ = nullptr;
    QStackedWidget* tablePages_ = nullptr;
    QLabel* frequencyNote_ = nullptr;
    QLabel* tableNote_ = nullptr;
    FrequencyCharts* charts_ = nullptr;
    QLabel* frequencyReadout_ = nullptr;
    QLabel* resonances_ = nullptr;
    QLineEdit* referenceBox_ = nullptr;
    SmithChart* smith_ = nullptr;
    QLabel* smithReadout_ = nullptr;
    QLabel* smithNotes_ = nullptr;
    SweepTableModel* tableModel_ = nullptr;
    SweepTableView* table_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* saveData_ = nullptr;
    MatchingTab* matching_ = nullptr;
    QPushButton* saveTouchstone_ = nullptr;
    QPushButton* openMeasured_ = nullptr;
    QPushButton* removeMeasured_ = nullptr;
};

}  // namespace morvane
