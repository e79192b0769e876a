// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arith/combination.h"
#include "calc/form_state.h"
#include "calc/frequency_response.h"
#include "calc/measured_load.h"
#include "session/chart_session.h"
#include "session/save_folder.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace morvane {

class FrequencyCharts;
class MatchingTab;
class ReadoutView;
class LineTab;
class SmithChart;
class SmithLegend;
class SweepTableModel;
class SweepTableView;

// "Morvane: grafico": the last Calcola that succeeded, over frequency ("Modulo e fase"), on a
// Smith chart ("Carta di Smith"), as a table of the swept points ("Tabella"), matched
// ("Adattamento") and as the SWR of the load and of the chosen network ("ROS"). Its state and rules
// are the chart session's: the window passes every input on to it and copies what it describes out
// to the widgets in one place (ShowSession).
class ChartWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // After a Calcola that succeeded: shows that form. The range follows its f until the user
    // chooses one of their own.
    void Follow(const FormState& calculated, const CombinationResult& numbers);
    // Where the form as it stands is read when a measured file is opened: the other
    // impedance is combined with the file from its boxes at once, with no Calcola.
    void ReadFormWith(std::function<FormState()> form) { form_ = std::move(form); }

    // What "Salva immagine…", "Salva dati…" and "Salva Touchstone…" write once a file is
    // chosen; false, with a message shown, when the file cannot be written.
    bool WriteImage(const QString& path);
    bool WriteData(const QString& path);
    bool WriteTouchstone(const QString& path, Connection connection);
    // The load behind the solution chosen in "Adattamento", built with those values; false
    // without a solution chosen.
    bool WriteSolutionTouchstone(const QString& path, ValueSet values);

    // What "Carico misurato…" does once a file is chosen: reads it whole as Z1 or Z2, and the
    // views then sweep its points; false, with the reader's message shown and nothing
    // changed, when the file is missing, unreadable or malformed.
    bool OpenMeasured(const QString& path, Impedance impedance);
    // "Rimuovi misura": the views sweep the form's parts again.
    void RemoveMeasured();

    // The sweep shown, if there is one.
    const FrequencyResponse* Response() const { return session_.Response().get(); }

    // The measured impedance in the views, if one is open.
    const MeasuredLoad* Measured() const { return session_.Measured().get(); }

    // The point of the measured file chosen on the plots or on the Smith chart (the one the
    // readouts give), as a load: which impedance it is, its frequency and its R + jX.
    struct ChosenLoad {
        Impedance impedance;
        std::size_t index;  // in the file's points, and in Response()'s
        ImpedancePoint point;
    };
    std::optional<ChosenLoad> ChosenMeasuredLoad() const;

  private:
    QWidget* BuildRangeRow();
    QWidget* BuildFrequencyTab();
    QWidget* BuildSmithTab();
    QWidget* BuildTableTab();
    QWidget* BuildSwrTab();
    void ApplyRange();
    void ApplyReference();
    // Copies the session out to the widgets: every view, where it changed.
    void ShowSession();
    void ShowRangeBoxes();
    void ShowSweep();
    // The shown tab's chart alone, with its caption under it.
    QWidget* ExportedView() const;
    bool WriteText(const QString& path, const std::string& text);
    // A save dialog opens where SaveFolder says, the working folder before anything.
    void OpenInSaveFolder(QFileDialog& dialog) const;
    // "Linea" is the tab shown: the files written are its own.
    bool LineShown() const;
    void EnableSaving();
    void SaveImage();
    void SaveData();
    void SaveTouchstone();
    void ChooseMeasured();

    ChartSession session_;
    ChartRevisions shown_;
    std::function<FormState()> form_;
    SaveFolder saveFolder_;

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QStackedWidget* frequencyPages_ = nullptr;
    QStackedWidget* tablePages_ = nullptr;
    QLabel* frequencyNote_ = nullptr;
    QLabel* tableNote_ = nullptr;
    FrequencyCharts* charts_ = nullptr;
    ReadoutView* frequencyReadout_ = nullptr;
    QLabel* resonances_ = nullptr;
    QLineEdit* referenceBox_ = nullptr;
    SmithChart* smith_ = nullptr;
    ReadoutView* smithReadout_ = nullptr;
    SmithLegend* smithLegend_ = nullptr;
    QLabel* smithNotes_ = nullptr;
    SweepTableModel* tableModel_ = nullptr;
    SweepTableView* table_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* saveData_ = nullptr;
    MatchingTab* matching_ = nullptr;
    LineTab* line_ = nullptr;
    QPushButton* saveTouchstone_ = nullptr;
    QPushButton* openMeasured_ = nullptr;
    QPushButton* removeMeasured_ = nullptr;
    QStackedWidget* swrPages_ = nullptr;
    QLabel* swrNote_ = nullptr;
    FrequencyCharts* swrCharts_ = nullptr;
    ReadoutView* swrReadout_ = nullptr;
};

}  // namespace morvane
