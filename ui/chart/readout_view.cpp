// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/readout_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace morvane {

namespace {

// Draws a readout as a small table of aligned columns, while the label's own text holds a
// sentence. Show stores both and asks for a repaint where something changed; paintEvent draws from
// the table and not from the text. The height is fixed in the constructor from the number of lines
// given there, so new contents do not move the layout.
constexpr int kColumnGap = 16;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ReadoutView::ReadoutView(const QString& name, const QString& sentence, std::size_t lines,
                         QWidget* parent)
    : QLabel(sentence, parent), lines_(lines) {
    setObjectName(name);
    // Gives paintEvent something to draw before the first call of Show.
    table_.note = sentence.toStdString();
    // Its width is the view's: the sentence, as long as it is, never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

QSize ReadoutView::sizeHint() const {
    const QFontMetrics metrics(font());
    // The last 4 pixels are the 2 that paintEvent leaves free at the top and at the bottom: 5
    // lines of 16 pixels without a margin give 84.
    return {200, static_cast<int>(lines_) * metrics.lineSpacing() + 2 * margin() + 4};
}

void ReadoutView::Show(const QString& sentence, const ReadoutTable& table) {
    // Compared before table_ is overwritten. A new sentence repaints through setText, so update()
    // is needed just where the table changed under the same sentence.
    const bool same = table == table_;
    table_ = table;
    if (text() != sentence) {
        setText(sentence);
    } else if (!same) {
        update();
    }
}

void ReadoutView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int line = metrics.lineSpacing();
    const QRect area = contentsRect().adjusted(2, 2, -2, -2);
    int y = area.top();
    if (!table_.heading.empty()) {
        painter.drawText(QRect(area.left(), y, area.width(), line), Qt::AlignLeft | Qt::AlignTop,
                         FromUtf8(table_.heading));
        y += line;
    }
    if (!table_.note.empty()) {
        painter.drawText(QRect(area.left(), y, area.width(), area.bottom() - y),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FromUtf8(table_.note));
    }
    if (table_.rows.empty()) {
        return;
    }
    // The names in a column of their own, then a column for each impedance, each as wide as
    // its widest text.
    int nameWidth = 0;
    for (const ReadoutRow& row : table_.rows) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(FromUtf8(row.name)));
    }
    // Holds where the columns start. With the area at 2, names 30 wide and the gap of 16, the
    // first starts at 48; if its widest text is 40, the next starts at 104.
    std::vector<int> left{area.left() + nameWidth + kColumnGap};
    for (std::size_t c = 0; c < table_.columns.size(); ++c) {
        int width = metrics.horizontalAdvance(FromUtf8(table_.columns[c]));
        for (const ReadoutRow& row : table_.rows) {
            if (c < row.values.size()) {
                width = std::max(width, metrics.horizontalAdvance(FromUtf8(row.values[c])));
            }
        }
        left.push_back(left.back() + width + kColumnGap);
    }
    const auto cell = [&painter, line](int x, int top, const std::string& text) {
        // The generous width keeps the cell's rectangle from cutting its text.
        painter.drawText(QRect(x, top, 10000, line), Qt::AlignLeft | Qt::AlignTop, FromUtf8(text));
    };
    // A single column's title is not drawn, which leaves its line to the rows.
    if (table_.columns.size() > 1) {
        for (std::size_t c = 0; c < table_.columns.size(); ++c) {
            cell(left[c], y, table_.columns[c]);
        }
        y += line;
    }
    for (const ReadoutRow& row : table_.rows) {
        cell(area.left(), y, row.name);
        // A row may hold fewer values than there are columns; the second test keeps the index
        // within the starts computed above.
        for (std::size_t c = 0; c < row.values.size() && c < left.size(); ++c) {
            cell(left[c], y, row.values[c]);
        }
        y += line;
    }
}

}  // namespace morvane
