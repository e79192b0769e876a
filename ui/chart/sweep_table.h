// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "calc/frequency_response.h"
#include "chart/extra_columns.h"

namespace morvane {

// The swept points as Calcola showed them: f, the eight results, and the message of a point
// that a message stopped, every number with the same decimal mark. The model shares the
// response it shows, which lives on as long as the model needs it.
class SweepTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Nothing, or a response and the decimal mark of its results.
    void Show(std::shared_ptr<const FrequencyResponse> response, std::string decimalMark);
    // The columns after the calculation's own (a measured impedance's, a network's SWR); the
    // rows stay as they are where they did not change.
    void ShowExtra(std::vector<ExtraColumn> columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const FrequencyResponse> response_;
    std::string decimalMark_ = ".";
    std::vector<ExtraColumn> extra_;
};

// Copies the selected cells as tab-separated rows with Ctrl+C.
class SweepTableView : public QTableView {
    Q_OBJECT

  public:
    using QTableView::QTableView;

    QString SelectedRows() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace morvane
