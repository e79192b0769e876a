// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/sweep_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <map>

#include "chart/sweep_table_text.h"

namespace morvane {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void SweepTableModel::Show(std::shared_ptr<const FrequencyResponse> response,
                           std::string decimalMark) {
    beginResetModel();
    response_ = std::move(response);
    decimalMark_ = std::move(decimalMark);
    endResetModel();
}

void SweepTableModel::ShowExtra(std::vector<ExtraColumn> columns) {
    const auto same = [](const ExtraColumn& a, const ExtraColumn& b) {
        return a.header == b.header && a.cells == b.cells;
    };
    if (std::equal(columns.begin(), columns.end(), extra_.begin(), extra_.end(), same)) {
        return;
    }
    beginResetModel();
    extra_ = std::move(columns);
    endResetModel();
}

int SweepTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !response_ ? 0 : static_cast<int>(response_->points.size());
}

int SweepTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kSweepTableColumns + extra_.size());
}

QVariant SweepTableModel::data(const QModelIndex& index, int role) const {
    if (!response_ || !index.isValid()) {
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        return SweepTableColumnIsNumber(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (column >= kSweepTableColumns) {
        const ExtraColumn& extra = extra_.at(column - kSweepTableColumns);
        return row < extra.cells.size() ? FromUtf8(extra.cells[row]) : QString();
    }
    return FromUtf8(SweepTableCell(response_->points[row], column, decimalMark_));
}

QVariant SweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto column = static_cast<std::size_t>(section);
    if (column >= kSweepTableColumns) {
        return FromUtf8(extra_[column - kSweepTableColumns].header);
    }
    return FromUtf8(SweepTableHeader(column));
}

QString SweepTableView::SelectedRows() const {
    // Row by row, the selected cells of each from left to right.
    std::map<int, std::map<int, QString>> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        cells[index.row()][index.column()] = index.data().toString();
    }
    QString text;
    for (const auto& [row, columns] : cells) {
        QStringList fields;
        for (const auto& [column, field] : columns) {
            fields << field;
        }
        text += fields.join('\t') + '\n';
    }
    return text;
}

void SweepTableView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && selectionModel() != nullptr &&
        selectionModel()->hasSelection()) {
        QGuiApplication::clipboard()->setText(SelectedRows());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace morvane
