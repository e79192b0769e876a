// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/line_table.h"

#include "chart/line_view.h"

namespace morvane {

// Serves the line rows to a Qt table view, turning a cell into text when the view asks for it.
// Show replaces the rows, the direction and the decimal mark together inside one model reset, and
// data and headerData read these three afterwards, so cells and headings follow the same call of
// Show.
void LineTableModel::Show(std::vector<LineRow> rows, LineDirection direction,
                          std::string decimalMark) {
    beginResetModel();
    rows_ = std::move(rows);
    direction_ = direction;
    decimalMark_ = std::move(decimalMark);
    endResetModel();
    // The heading texts depend on the direction, which may have changed with the rows. Sections
    // count from 0, so the last is the number of columns less one.
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(kLineTableColumns) - 1);
}

int LineTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LineTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kLineTableColumns);
}

QVariant LineTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        // The last column alone is left-aligned: there column + 1 equals the number of columns.
        return column + 1 < kLineTableColumns ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    return QString::fromStdString(
        LineTableCell(rows_[static_cast<std::size_t>(index.row())], column, decimalMark_));
}

QVariant LineTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(kLineTableColumns)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromStdString(LineTableHeader(static_cast<std::size_t>(section), direction_));
}

}  // namespace morvane
