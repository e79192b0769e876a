// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "calc/line_rows.h"

namespace morvane {

// The rows of "Linea": f, R, X and ROS at the end given and at the other end, the losses and
// the message of a row that stopped, every number with the same decimal mark.
class LineTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void Show(std::vector<LineRow> rows, LineDirection direction, std::string decimalMark);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<LineRow> rows_;
    LineDirection direction_ = LineDirection::TowardTransmitter;
    std::string decimalMark_ = ".";
};

}  // namespace morvane
