// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/chart_window.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <utility>

#include "calc/measured_response.h"
#include "chart/frequency_view.h"
#include "chart/smith_view.h"
#include "session/chart_controls.h"
#include "session/chart_texts.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/frequency_charts.h"
#include "ui/chart/line_tab.h"
#include "ui/chart/matching_picture_painter.h"
#include "ui/chart/matching_tab.h"
#include "ui/chart/readout_view.h"
#include "ui/chart/session_bridge.h"
#include "ui/chart/smith_chart.h"
#include "ui/chart/smith_legend.h"
#include "ui/chart/sweep_table.h"
#include "ui/shared/icon.h"
#include "ui/shared/message_box.h"

namespace morvane {

namespace {

QString FromUtf8(std::string_view text) {
    return QtText(text);
}

QLineEdit* RangeBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QtText(control.initial), parent);
    box->setObjectName(QtText(control.id));
    box->setAccessibleName(QtText(control.spoken));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    return box;
}

QPushButton* Button(const ChartControl& control, QWidget* parent) {
    auto* button = new QPushButton(QtText(control.caption), parent);
    button->setObjectName(QtText(control.id));
    return button;
}

QCheckBox* CheckBox(const ChartControl& control, QWidget* parent) {
    auto* box = new QCheckBox(QtText(control.caption), parent);
    box->setObjectName(QtText(control.id));
    box->setChecked(control.checked);
    return box;
}

QLabel* BuddyLabel(const ChartControl& control, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QtText(control.caption), parent);
    label->setBuddy(buddy);
    return label;
}

// Texts and descriptions set only when they change, so that a screen reader hears a change
// once.
void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

void SetDescription(QWidget* widget, const QString& text) {
    if (widget->accessibleDescription() != text) {
        widget->setAccessibleDescription(text);
    }
}

// This Qt's SVG generator writes only a font's first family; the whole list is written in,
// so that a viewer without Liberation Sans takes Arial, Helvetica or its own sans-serif.
QByteArray WithChartFamilies(const QByteArray& svg) {
    QString text = QString::fromUtf8(svg);
    text.replace(QRegularExpression("font-family=\"[^\"]*\""),
                 "font-family=\"" + kChartFamilies.join(", ") + "\"");
    return text.toUtf8();
}

// Writes `data` in place of the file, whole or not at all.
bool WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && write(file) && file.commit();
}

}  // namespace

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ChartWindow");
    setWindowTitle(QtText(kChartWindowTitle));
    setWindowIcon(WindowIcon());
    setFont(ChartFont());
    resize(760, 640);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("chartTabs");
    std::array<QWidget*, kChartTabCaptions.size()> tabs = {BuildFrequencyTab(), BuildSmithTab(),
                                                           BuildTableTab()};
    matching_ = new MatchingTab(&session_, this);
    tabs[3] = matching_;
    line_ = new LineTab(&session_, this);
    tabs[4] = line_;
    tabs[5] = BuildSwrTab();
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs_->addTab(tabs[tab], QtText(kChartTabCaptions[tab]));
    }

    auto* saveImage = Button(ChartControlOf("saveImage"), this);
    saveData_ = Button(ChartControlOf("saveData"), this);
    connect(saveImage, &QPushButton::clicked, this, &ChartWindow::SaveImage);
    saveTouchstone_ = Button(ChartControlOf("saveTouchstone"), this);
    connect(saveData_, &QPushButton::clicked, this, &ChartWindow::SaveData);
    connect(saveTouchstone_, &QPushButton::clicked, this, &ChartWindow::SaveTouchstone);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveImage);
    buttons->addWidget(saveData_);
    buttons->addWidget(saveTouchstone_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildRangeRow());
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    // Every view passes its input on to the session; then all of them show it again.
    connect(charts_, &FrequencyCharts::SessionChanged, this, &ChartWindow::ShowSession);
    connect(smith_, &SmithChart::SessionChanged, this, &ChartWindow::ShowSession);
    connect(matching_, &MatchingTab::SessionChanged, this, &ChartWindow::ShowSession);
    connect(line_, &LineTab::SessionChanged, this, &ChartWindow::ShowSession);
    // "Salva dati…" and "Salva Touchstone…" write the shown tab's data: "Linea" its own.
    connect(tabs_, &QTabWidget::currentChanged, this, &ChartWindow::EnableSaving);
    connect(swrCharts_, &FrequencyCharts::SessionChanged, this, &ChartWindow::ShowSession);
    shown_ = session_.Revisions();
    ShowRangeBoxes();
    ShowSweep();
    ShowSession();
}

QWidget* ChartWindow::BuildRangeRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    constexpr ChartControl kFrom = ChartControlOf("rangeFrom");
    constexpr ChartControl kTo = ChartControlOf("rangeTo");
    from_ = RangeBox(kFrom, row);
    to_ = RangeBox(kTo, row);
    logarithmic_ = CheckBox(ChartControlOf("logarithmicScale"), row);
    apply_ = Button(ChartControlOf("applyRange"), row);
    openMeasured_ = Button(ChartControlOf("openMeasured"), row);
    removeMeasured_ = Button(ChartControlOf("removeMeasured"), row);
    layout->addWidget(BuddyLabel(kFrom, from_, row));
    layout->addWidget(from_);
    layout->addWidget(new QLabel(QtText(kFrom.unit), row));
    layout->addSpacing(12);
    layout->addWidget(BuddyLabel(kTo, to_, row));
    layout->addWidget(to_);
    layout->addWidget(new QLabel(QtText(kTo.unit), row));
    layout->addSpacing(12);
    layout->addWidget(logarithmic_);
    layout->addWidget(apply_);
    layout->addStretch();
    layout->addWidget(openMeasured_);
    layout->addWidget(removeMeasured_);
    for (QLineEdit* box : {from_, to_}) {
        connect(box, &QLineEdit::returnPressed, this, &ChartWindow::ApplyRange);
    }
    connect(apply_, &QPushButton::clicked, this, &ChartWindow::ApplyRange);
    connect(logarithmic_, &QCheckBox::clicked, this, &ChartWindow::ApplyRange);
    connect(openMeasured_, &QPushButton::clicked, this, &ChartWindow::ChooseMeasured);
    connect(removeMeasured_, &QPushButton::clicked, this, &ChartWindow::RemoveMeasured);
    return row;
}

QWidget* ChartWindow::BuildFrequencyTab() {
    frequencyPages_ = new QStackedWidget(this);
    auto* page = new QWidget(frequencyPages_);
    auto* layout = new QVBoxLayout(page);
    charts_ = new FrequencyCharts(&session_, page);
    frequencyReadout_ = new ReadoutView("frequencyReadout", QtText(kFrequencyReadoutHint),
                                        kFrequencyReadoutLines, page);
    constexpr ChartControl kResonances = ChartControlOf("resonances");
    resonances_ = new QLabel(page);
    resonances_->setObjectName(QtText(kResonances.id));
    resonances_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resonances_->setFocusPolicy(Qt::StrongFocus);
    resonances_->setAccessibleName(QtText(kResonances.spoken));
    layout->addWidget(charts_, 1);
    layout->addWidget(frequencyReadout_);
    layout->addWidget(resonances_);
    frequencyNote_ = new QLabel(frequencyPages_);
    frequencyNote_->setObjectName("frequencyNote");
    frequencyNote_->setWordWrap(true);
    frequencyNote_->setAlignment(Qt::AlignCenter);
    frequencyPages_->addWidget(page);
    frequencyPages_->addWidget(frequencyNote_);
    return frequencyPages_;
}

QWidget* ChartWindow::BuildSmithTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    constexpr ChartControl kReference = ChartControlOf("referenceImpedance");
    referenceBox_ = RangeBox(kReference, page);
    auto* label = BuddyLabel(kReference, referenceBox_, page);
    auto* apply = Button(ChartControlOf("applyReference"), page);
    row->addWidget(label);
    row->addWidget(referenceBox_);
    row->addWidget(new QLabel(QtText(kReference.unit), page));
    row->addWidget(apply);
    row->addSpacing(12);
    auto* admittances = CheckBox(ChartControlOf("admittanceGrid"), page);
    auto* swrCircles = CheckBox(ChartControlOf("swrCircles"), page);
    row->addWidget(admittances);
    row->addWidget(swrCircles);
    row->addStretch();
    connect(referenceBox_, &QLineEdit::returnPressed, this, &ChartWindow::ApplyReference);
    connect(apply, &QPushButton::clicked, this, &ChartWindow::ApplyReference);
    constexpr ChartControl kSmith = ChartControlOf("smithChart");
    smith_ = new SmithChart(&session_, page);
    smith_->setObjectName(QtText(kSmith.id));
    smith_->setAccessibleName(QtText(kSmith.spoken));
    connect(admittances, &QCheckBox::toggled, this, [this](bool shown) {
        session_.ShowAdmittanceGrid(shown);
        ShowSession();
    });
    connect(swrCircles, &QCheckBox::toggled, this, [this](bool shown) {
        session_.ShowSwrCircles(shown);
        ShowSession();
    });
    smithNotes_ = new QLabel(page);
    smithNotes_->setObjectName("smithNotes");
    smithNotes_->setWordWrap(true);
    smithNotes_->setVisible(false);
    smithReadout_ = new ReadoutView("smithReadout", QtText(kSmithReadoutHint), kReadoutLines, page);
    smithLegend_ = new SmithLegend(page);
    layout->addLayout(row);
    layout->addWidget(smith_, 1);
    layout->addWidget(smithLegend_);
    layout->addWidget(smithNotes_);
    layout->addWidget(smithReadout_);
    return page;
}

QWidget* ChartWindow::BuildTableTab() {
    tablePages_ = new QStackedWidget(this);
    tableModel_ = new SweepTableModel(this);
    constexpr ChartControl kTable = ChartControlOf("sweepTable");
    table_ = new SweepTableView(tablePages_);
    table_->setObjectName(QtText(kTable.id));
    table_->setAccessibleName(QtText(kTable.spoken));
    table_->setModel(tableModel_);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // One line a point: f keeps up to 17 digits.
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->resizeSection(
        0, table_->fontMetrics().horizontalAdvance("0.0000000000000000") + 12);
    tableNote_ = new QLabel(tablePages_);
    tableNote_->setObjectName("tableNote");
    tableNote_->setWordWrap(true);
    tableNote_->setAlignment(Qt::AlignCenter);
    tablePages_->addWidget(table_);
    tablePages_->addWidget(tableNote_);
    return tablePages_;
}

// "ROS": the SWR above the return loss, on the frequency axis of "Modulo e fase", the readout
// under them; the sweep's note in their place without one.
QWidget* ChartWindow::BuildSwrTab() {
    swrPages_ = new QStackedWidget(this);
    auto* page = new QWidget(swrPages_);
    auto* layout = new QVBoxLayout(page);
    swrCharts_ = new FrequencyCharts(&session_, page, PlotPair::SwrAndReturnLoss);
    swrReadout_ =
        new ReadoutView("swrReadout", QtText(kSwrReadoutHint), kFrequencyReadoutLines, page);
    layout->addWidget(swrCharts_, 1);
    layout->addWidget(swrReadout_);
    swrNote_ = new QLabel(swrPages_);
    swrNote_->setObjectName("swrNote");
    swrNote_->setWordWrap(true);
    swrNote_->setAlignment(Qt::AlignCenter);
    swrPages_->addWidget(page);
    swrPages_->addWidget(swrNote_);
    return swrPages_;
}

void ChartWindow::Follow(const FormState& calculated, const CombinationResult& numbers) {
    session_.Follow(calculated, numbers);
    ShowSession();
}

bool ChartWindow::OpenMeasured(const QString& path, Impedance impedance) {
    const std::string name = path.toStdString();
    QFile file(path);
    MeasuredLoadReading reading;
    if (!file.exists()) {
        reading.problem = MissingFileMessage(name);
    } else if (!file.open(QIODevice::ReadOnly)) {
        reading.problem = UnreadableFileMessage(name);
    } else {
        reading = ReadMeasuredLoad(
            impedance, name,
            [&file](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
                const qint64 n = file.read(buffer, static_cast<qint64>(capacity));
                if (n < 0) {
                    return std::nullopt;
                }
                return static_cast<std::size_t>(n);
            });
    }
    const std::optional<FormState> form = form_ ? std::make_optional(form_()) : std::nullopt;
    if (const std::optional<std::string> problem =
            session_.OpenMeasured(std::move(reading), form ? &*form : nullptr)) {
        ShowMessageBox(this, *problem);
        return false;
    }
    saveFolder_.Opened(name);
    matching_->ShowAppliedLoad();
    ShowSession();
    return true;
}

void ChartWindow::RemoveMeasured() {
    session_.RemoveMeasured();
    ShowSession();
}

std::optional<ChartWindow::ChosenLoad> ChartWindow::ChosenMeasuredLoad() const {
    const MeasuredLoad* measured = Measured();
    const std::optional<std::size_t> chosen = session_.ChosenPoint();
    if (measured == nullptr || !chosen || *chosen >= measured->points.size()) {
        return std::nullopt;
    }
    return ChosenLoad{measured->impedance, *chosen, measured->points[*chosen]};
}

void ChartWindow::ApplyRange() {
    if (const std::optional<std::string> problem = session_.ApplyRange(
            from_->text().toStdString(), to_->text().toStdString(), logarithmic_->isChecked())) {
        ShowMessageBox(this, *problem);
        return;
    }
    ShowSession();
}

void ChartWindow::ApplyReference() {
    if (const std::optional<std::string> problem =
            session_.ApplyReference(referenceBox_->text().toStdString())) {
        ShowMessageBox(this, *problem);
        return;
    }
    ShowSession();
}

void ChartWindow::ShowSession() {
    const ChartRevisions& now = session_.Revisions();
    if (now.sweep != shown_.sweep) {
        ShowRangeBoxes();
        ShowSweep();
    }
    charts_->Refresh();
    if (session_.Frequency() != nullptr) {
        frequencyReadout_->Show(FromUtf8(session_.FrequencyReadoutText()),
                                session_.FrequencyReadoutTable());
        const QString description = FromUtf8(session_.PlotsDescription());
        // The plot that has the keys says it too, as its description.
        for (QWidget* plot : {static_cast<QWidget*>(charts_->ModulusView()),
                              static_cast<QWidget*>(charts_->PhaseView())}) {
            SetDescription(plot, description);
        }
    }
    swrCharts_->Refresh();
    if (session_.Swr() != nullptr) {
        swrReadout_->Show(FromUtf8(session_.SwrReadoutText()), session_.SwrReadoutTable());
        const QString description = FromUtf8(session_.SwrPlotsDescription());
        for (QWidget* plot : {static_cast<QWidget*>(swrCharts_->ModulusView()),
                              static_cast<QWidget*>(swrCharts_->PhaseView())}) {
            SetDescription(plot, description);
        }
    }
    // The measured impedance's columns come with the sweep, the network's with its choice.
    if (now.sweep != shown_.sweep || now.smith != shown_.smith) {
        tableModel_->ShowExtra(session_.ExtraColumns());
    }
    smith_->Refresh();
    const SmithView& smith = smith_->View();
    SetDescription(smith_, FromUtf8(session_.SmithDescription(&smith)));
    QStringList notes;
    for (const std::string& note : smith.notes) {
        notes << FromUtf8(note);
    }
    SetText(smithNotes_, notes.join('\n'));
    smithNotes_->setVisible(!notes.isEmpty());
    smithReadout_->Show(FromUtf8(session_.SmithReadoutText()), session_.SmithReadoutTable());
    smithLegend_->Show(smith.legend);
    matching_->Refresh();
    line_->Refresh();
    EnableSaving();
    shown_ = now;
}

// The range's boxes as the session has them; with a measured file they take nothing.
void ChartWindow::ShowRangeBoxes() {
    const RangeBoxes& range = session_.Range();
    for (auto [box, text] : {std::pair{from_, &range.from}, std::pair{to_, &range.to}}) {
        if (box->text().toStdString() != *text) {
            box->setText(FromUtf8(*text));
        }
    }
    logarithmic_->setChecked(range.logarithmic);
    for (QWidget* control : std::initializer_list<QWidget*>{from_, to_, logarithmic_, apply_}) {
        control->setEnabled(range.editable);
    }
    removeMeasured_->setEnabled(session_.Measured() != nullptr);
}

// A new sweep, or its note in place of the curves and the rows.
void ChartWindow::ShowSweep() {
    const bool sweep = session_.CanSave();
    if (const std::optional<std::string> note = session_.Note()) {
        tableModel_->Show(nullptr, ".");
        frequencyNote_->setText(FromUtf8(*note));
        tableNote_->setText(FromUtf8(*note));
        swrNote_->setText(FromUtf8(*note));
        frequencyPages_->setCurrentWidget(frequencyNote_);
        tablePages_->setCurrentWidget(tableNote_);
        swrPages_->setCurrentWidget(swrNote_);
    } else {
        resonances_->setText(FromUtf8(session_.Frequency()->resonances));
        tableModel_->Show(session_.Response(), session_.DecimalMark());
        frequencyPages_->setCurrentIndex(0);
        tablePages_->setCurrentIndex(0);
        swrPages_->setCurrentIndex(0);
    }
    saveData_->setEnabled(sweep);
    saveTouchstone_->setEnabled(sweep);
}

QWidget* ChartWindow::ExportedView() const {
    switch (tabs_->currentIndex()) {
        case 0:
            return frequencyPages_->currentIndex() == 0 ? static_cast<QWidget*>(charts_)
                                                        : frequencyNote_;
        case 1:
            return smith_;
        case 2:
            return tablePages_->currentWidget();
        case 3:
            return matching_;
        case 4:
            return session_.LineNote() ? static_cast<QWidget*>(line_) : line_->Chart();
        default:
            return swrPages_->currentIndex() == 0 ? static_cast<QWidget*>(swrCharts_) : swrNote_;
    }
}

bool ChartWindow::WriteImage(const QString& path) {
    QWidget* shown = ExportedView();
    const QFont font = ChartFont();
    const QFontMetricsF metrics(font);
    constexpr double kPadding = 8;
    // "Adattamento" is drawn from its description, without its boxes, list and buttons, as
    // wide as the page draws it at most; every other view as it stands.
    constexpr int kMatchingPictureWidth = 560;
    const bool matching = tabs_->currentIndex() == static_cast<int>(ChartTab::Matching);
    const MatchingPicture picture = matching ? session_.MatchingPictureOf() : MatchingPicture{};
    const QSize body =
        matching ? MatchingPictureSize(picture, font, kMatchingPictureWidth) : shown->size();
    const double textWidth = body.width() - 2 * kPadding;
    QStringList lines;
    double captionHeight = 0;
    for (const std::string& line : session_.Caption(static_cast<ChartTab>(tabs_->currentIndex()))) {
        lines << FromUtf8(line);
        captionHeight +=
            metrics.boundingRect(QRectF(0, 0, textWidth, 1E6), Qt::TextWordWrap, lines.back())
                .height();
    }
    if (!lines.isEmpty()) {
        captionHeight += 2 * kPadding;
    }
    const QSize size(body.width(), body.height() + static_cast<int>(std::ceil(captionHeight)));
    const auto paint = [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        if (matching) {
            PaintMatchingPicture(painter, picture, font, body.width());
        } else {
            shown->render(&painter, QPoint(0, 0), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter.setFont(font);
        painter.setPen(kTextColour);
        double y = body.height() + kPadding;
        for (const QString& line : lines) {
            const QRectF box(kPadding, y, textWidth, 1E6);
            painter.drawText(box, Qt::TextWordWrap, line);
            y += metrics.boundingRect(box, Qt::TextWordWrap, line).height();
        }
    };

    bool written = false;
    if (QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(windowTitle() + " \u2013 " + tabs_->tabText(tabs_->currentIndex()));
        QPainter painter;
        if (painter.begin(&generator)) {
            paint(painter);
            const QByteArray data = painter.end() ? WithChartFamilies(svg.data()) : QByteArray();
            written = !data.isEmpty() && WriteWhole(path, [&data](QIODevice& file) {
                return file.write(data) == data.size();
            });
        }
    } else {
        QImage image(size, QImage::Format_ARGB32);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        written = WriteWhole(path, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
    }
    if (!written) {
        ShowMessageBox(this, WriteFailedMessage(path.toStdString()));
    } else {
        saveFolder_.Saved(path.toStdString());
    }
    return written;
}

bool ChartWindow::LineShown() const {
    return tabs_->currentWidget() == line_;
}

void ChartWindow::EnableSaving() {
    const bool saving = LineShown() ? !session_.LineNote() : session_.CanSave();
    saveData_->setEnabled(saving);
    saveTouchstone_->setEnabled(saving);
}

bool ChartWindow::WriteData(const QString& path) {
    if (LineShown()) {
        return !session_.LineNote() && WriteText(path, session_.LineCsv());
    }
    return session_.CanSave() && WriteText(path, session_.Csv());
}

bool ChartWindow::WriteTouchstone(const QString& path, Connection connection) {
    if (LineShown()) {
        return !session_.LineNote() && WriteText(path, session_.LineTouchstone());
    }
    return session_.CanSave() && WriteText(path, session_.Touchstone(connection));
}

bool ChartWindow::WriteSolutionTouchstone(const QString& path, ValueSet values) {
    const std::string text = session_.SolutionTouchstone(values);
    return !text.empty() && WriteText(path, text);
}

// Written beside the old file and swapped in whole, so that a failure loses nothing.
bool ChartWindow::WriteText(const QString& path, const std::string& text) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written) {
        ShowMessageBox(this,
                       WriteFailedMessage(path.toStdString(), file.errorString().toStdString()));
    } else {
        saveFolder_.Saved(path.toStdString());
    }
    return written;
}

void ChartWindow::OpenInSaveFolder(QFileDialog& dialog) const {
    const std::string& folder = saveFolder_.Folder();
    dialog.setDirectory(folder.empty() ? QDir::currentPath() : QString::fromStdString(folder));
}

void ChartWindow::SaveImage() {
    QFileDialog dialog(this, QtText(kSaveImageTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString svg = QtText(kSvgFilter);
    dialog.setNameFilters({QtText(kPngFilter), svg});
    dialog.setDefaultSuffix("png");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
        dialog.setDefaultSuffix(filter == svg ? "svg" : "png");
    });
    OpenInSaveFolder(dialog);
    dialog.selectFile(QtText(kSaveImageName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        WriteImage(dialog.selectedFiles().front());
    }
}

void ChartWindow::SaveData() {
    QFileDialog dialog(this, QtText(kSaveDataTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QtText(kCsvFilter)});
    dialog.setDefaultSuffix("csv");
    OpenInSaveFolder(dialog);
    dialog.selectFile(QtText(LineShown() ? kLineDataName : kSaveDataName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        WriteData(dialog.selectedFiles().front());
    }
}

void ChartWindow::SaveTouchstone() {
    QFileDialog dialog(this, QtText(kSaveTouchstoneTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString series = QtText(kSeriesTouchstoneFilter);
    const QString match = QtText(kMatchTouchstoneFilter);
    const QString matchE24 = QtText(kMatchE24TouchstoneFilter);
    if (LineShown()) {
        dialog.setNameFilters({QtText(kLineTouchstoneFilter)});
    } else {
        QStringList filters = {QtText(kParallelTouchstoneFilter), series};
        // The load behind the network, while a solution is chosen.
        if (session_.ChosenSolutionDesign() != nullptr) {
            filters << match << matchE24;
        }
        dialog.setNameFilters(filters);
    }
    dialog.setDefaultSuffix("s1p");
    OpenInSaveFolder(dialog);
    dialog.selectFile(QtText(LineShown() ? kLineTouchstoneName : kSaveTouchstoneName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().front();
        const QString filter = dialog.selectedNameFilter();
        if (filter == match || filter == matchE24) {
            WriteSolutionTouchstone(path, filter == match ? ValueSet::Exact : ValueSet::E24);
        } else {
            WriteTouchstone(path, filter == series ? Connection::Series : Connection::Parallel);
        }
    }
}

void ChartWindow::ChooseMeasured() {
    QFileDialog dialog(this, QtText(kOpenMeasuredTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name is taken, so that a file missing or unreadable gets the calculator's message.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString z2 = QtText(kMeasuredZ2Filter);
    dialog.setNameFilters({QtText(kMeasuredZ1Filter), z2});
    if (Measured() != nullptr && Measured()->impedance == Impedance::Z2) {
        dialog.selectNameFilter(z2);
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenMeasured(dialog.selectedFiles().front(),
                     dialog.selectedNameFilter() == z2 ? Impedance::Z2 : Impedance::Z1);
    }
}

}  // namespace morvane
