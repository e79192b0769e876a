// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/chart_window.h"

#include <QBuffer>
#include <QCheckBox>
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
#include <functional>

#include "calc/csv_writer.h"
#include "calc/entry_boxes.h"
#include "calc/measured_impedance.h"
#include "calc/measured_response.h"
#include "chart/captions.h"
#include "chart/frequency_view.h"
#include "chart/measured_match_point.h"
#include "chart/smith_view.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/frequency_charts.h"
#include "ui/chart/matching_tab.h"
#include "ui/chart/smith_chart.h"
#include "ui/chart/sweep_table.h"
#include "ui/shared/icon.h"
#include "ui/shared/message_box.h"

namespace morvane {

namespace {

const QString kReadoutHint =
    "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.";
const QString kSmithReadoutHint =
    "Punta un'impedenza o un percorso, o usa le frecce sulla carta, per leggerne i valori.";

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* RangeBox(const QString& name, const QString& spoken, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    return box;
}

// A readout under a chart: selectable, and read by a screen reader each time it changes.
QLabel* ReadoutLabel(const QString& name, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(hint, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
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
    setWindowTitle("Morvane: grafico");
    setWindowIcon(WindowIcon());
    setFont(ChartFont());
    resize(760, 640);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("chartTabs");
    tabs_->addTab(BuildFrequencyTab(), "Modulo e fase");
    tabs_->addTab(BuildSmithTab(), "Carta di Smith");
    tabs_->addTab(BuildTableTab(), "Tabella");
    matching_ = new MatchingTab(this);
    tabs_->addTab(matching_, "Adattamento");

    auto* saveImage = new QPushButton("Salva immagine\u2026", this);
    saveImage->setObjectName("saveImage");
    saveData_ = new QPushButton("Salva dati\u2026", this);
    saveData_->setObjectName("saveData");
    connect(saveImage, &QPushButton::clicked, this, &ChartWindow::SaveImage);
    saveTouchstone_ = new QPushButton("Salva Touchstone\u2026", this);
    saveTouchstone_->setObjectName("saveTouchstone");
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

    // One point chosen for every view: on the plots, on the Smith chart's paths.
    connect(charts_, &FrequencyCharts::CursorMoved, this, &ChartWindow::ShowFrequencyReadout);
    connect(smith_, &SmithChart::CursorMoved, charts_, &FrequencyCharts::SetCursor);
    connect(smith_, &SmithChart::Pointed, this, &ChartWindow::ShowSmithReadout);
    // The solution chosen on "Adattamento" drawn as its path on the Smith chart.
    connect(matching_, &MatchingTab::SolutionChosen, this, [this] {
        const std::optional<MatchingTab::Chosen> chosen = matching_->ChosenSolution();
        smith_->SetMatchPath(
            chosen ? std::make_optional(std::make_pair(chosen->elements, chosen->load))
                   : std::nullopt);
    });
    // "Adattamento" designs at the point of the measured file chosen, and for the form again
    // once the file is removed.
    connect(this, &ChartWindow::MeasuredLoadChanged, this, &ChartWindow::ShowMatching);
    Redraw();
}

QWidget* ChartWindow::BuildRangeRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    from_ = RangeBox("rangeFrom", "Da, inizio dell'intervallo in MHz", row);
    to_ = RangeBox("rangeTo", "A, fine dell'intervallo in MHz", row);
    logarithmic_ = new QCheckBox("Scala logaritmica", row);
    logarithmic_->setObjectName("logarithmicScale");
    logarithmic_->setChecked(true);
    apply_ = new QPushButton("Applica", row);
    apply_->setObjectName("applyRange");
    openMeasured_ = new QPushButton("Carico misurato\u2026", row);
    openMeasured_->setObjectName("openMeasured");
    removeMeasured_ = new QPushButton("Rimuovi misura", row);
    removeMeasured_->setObjectName("removeMeasured");
    removeMeasured_->setEnabled(false);
    auto* fromLabel = new QLabel("&Da", row);
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel("&A", row);
    toLabel->setBuddy(to_);
    layout->addWidget(fromLabel);
    layout->addWidget(from_);
    layout->addWidget(new QLabel("[MHz]", row));
    layout->addSpacing(12);
    layout->addWidget(toLabel);
    layout->addWidget(to_);
    layout->addWidget(new QLabel("[MHz]", row));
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
    charts_ = new FrequencyCharts(page);
    frequencyReadout_ = ReadoutLabel("frequencyReadout", kReadoutHint, page);
    resonances_ = new QLabel(page);
    resonances_->setObjectName("resonances");
    resonances_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resonances_->setFocusPolicy(Qt::StrongFocus);
    resonances_->setAccessibleName("Risonanze nell'intervallo");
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
    referenceBox_ = RangeBox("referenceImpedance", "Z0, impedenza di riferimento in ohm", page);
    referenceBox_->setText("50");
    auto* label = new QLabel("Z&0", page);
    label->setBuddy(referenceBox_);
    auto* apply = new QPushButton("Applica", page);
    apply->setObjectName("applyReference");
    row->addWidget(label);
    row->addWidget(referenceBox_);
    row->addWidget(new QLabel("[\u03A9]", page));
    row->addWidget(apply);
    row->addSpacing(12);
    auto* admittances = new QCheckBox("Griglia delle ammettenze", page);
    admittances->setObjectName("admittanceGrid");
    auto* swrCircles = new QCheckBox("Cerchi di ROS", page);
    swrCircles->setObjectName("swrCircles");
    row->addWidget(admittances);
    row->addWidget(swrCircles);
    row->addStretch();
    connect(referenceBox_, &QLineEdit::returnPressed, this, &ChartWindow::ApplyReference);
    connect(apply, &QPushButton::clicked, this, &ChartWindow::ApplyReference);
    smith_ = new SmithChart(page);
    smith_->setObjectName("smithChart");
    smith_->setAccessibleName("Carta di Smith");
    connect(admittances, &QCheckBox::toggled, smith_, &SmithChart::SetAdmittanceGrid);
    connect(swrCircles, &QCheckBox::toggled, smith_, &SmithChart::SetSwrCircles);
    smithNotes_ = new QLabel(page);
    smithNotes_->setObjectName("smithNotes");
    smithNotes_->setWordWrap(true);
    smithNotes_->setVisible(false);
    smithReadout_ = ReadoutLabel("smithReadout", kSmithReadoutHint, page);
    layout->addLayout(row);
    layout->addWidget(smith_, 1);
    layout->addWidget(smithNotes_);
    layout->addWidget(smithReadout_);
    return page;
}

QWidget* ChartWindow::BuildTableTab() {
    tablePages_ = new QStackedWidget(this);
    tableModel_ = new SweepTableModel(this);
    table_ = new SweepTableView(tablePages_);
    table_->setObjectName("sweepTable");
    table_->setAccessibleName("Tabella dei punti in frequenza");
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

void ChartWindow::Follow(const FormState& calculated) {
    calculated_ = calculated;
    if (calculated.entryMode == EntryMode::ComponentValues && !rangeChosen_) {
        const BoxReading f = ReadBox(calculated, BoxOf("f"));
        range_ = f.problem ? std::nullopt : DefaultRange(f.value);
        if (!measured_) {
            ShowRangeBoxes();
        }
    }
    Redraw();
    ShowMatching();
}

void ChartWindow::ShowMatching() {
    if (calculated_) {
        matching_->Follow(*calculated_, measured_ ? response_ : nullptr, chosenPoint_);
    }
}

// The range's boxes show the range swept; with a measured impedance, whose points are its
// file's, they show its first and last frequency and take nothing.
void ChartWindow::ShowRangeBoxes() {
    const std::optional<Sweep> shown =
        measured_ && !measured_->points.empty()
            ? std::optional<Sweep>(
                  Sweep{measured_->points.front().frequency, measured_->points.back().frequency,
                        measured_->points.size(), measured_->points.front().frequency > 0.0})
            : range_;
    from_->setText(shown ? FromUtf8(EntryText(shown->start)) : QString());
    to_->setText(shown ? FromUtf8(EntryText(shown->end)) : QString());
    logarithmic_->setChecked(shown ? shown->logarithmic : true);
    for (QWidget* control : std::initializer_list<QWidget*>{from_, to_, logarithmic_, apply_}) {
        control->setEnabled(!measured_);
    }
    removeMeasured_->setEnabled(measured_ != nullptr);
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
    if (reading.problem) {
        ShowMessageBox(this, *reading.problem);
        return false;
    }
    measured_ = std::make_shared<const MeasuredLoad>(std::move(reading.load));
    ShowRangeBoxes();
    Redraw();
    emit MeasuredLoadChanged();
    return true;
}

void ChartWindow::RemoveMeasured() {
    if (!measured_) {
        return;
    }
    measured_.reset();
    ShowRangeBoxes();
    Redraw();
    emit MeasuredLoadChanged();
}

std::optional<ChartWindow::ChosenLoad> ChartWindow::ChosenMeasuredLoad() const {
    if (!measured_ || !chosenPoint_ || *chosenPoint_ >= measured_->points.size()) {
        return std::nullopt;
    }
    return ChosenLoad{measured_->impedance, *chosenPoint_, measured_->points[*chosenPoint_]};
}

void ChartWindow::ApplyRange() {
    const RangeReading reading = ReadRange(from_->text().toStdString(), to_->text().toStdString(),
                                           logarithmic_->isChecked());
    if (reading.problem) {
        ShowMessageBox(this, *reading.problem);
        return;
    }
    range_ = reading.sweep;
    rangeChosen_ = true;
    Redraw();
}

void ChartWindow::ApplyReference() {
    const std::string text = referenceBox_->text().toStdString();
    const BoxReading reading = ReadReferenceImpedance(text);
    if (reading.problem) {
        ShowMessageBox(this, *reading.problem);
        return;
    }
    reference_ = reading.value;
    referenceText_ = text;
    DrawSmith();
}

void ChartWindow::ShowNote(const QString& note) {
    response_.reset();
    tableModel_->Show(nullptr, ".");
    frequencyNote_->setText(note);
    tableNote_->setText(note);
    frequencyPages_->setCurrentWidget(frequencyNote_);
    tablePages_->setCurrentWidget(tableNote_);
    saveData_->setEnabled(false);
    saveTouchstone_->setEnabled(false);
}

void ChartWindow::Redraw() {
    chosenPoint_.reset();
    if (!calculated_) {
        ShowNote(FromUtf8(kNoCalculationNote));
    } else if (calculated_->entryMode == EntryMode::DirectReactances && !measured_) {
        ShowNote(FromUtf8(kDirectModeNote));
    } else if (!range_ && !measured_) {
        ShowNote(FromUtf8(kNoRangeNote));
    } else {
        const std::string& mark = calculated_->decimalMark;
        std::optional<double> calculatedFrequency;
        if (measured_) {
            // The form's f is not one of the file's: nothing is marked for it.
            response_ =
                std::make_shared<const FrequencyResponse>(SweepMeasured(*calculated_, measured_));
        } else {
            response_ =
                std::make_shared<const FrequencyResponse>(SweepFrequency(*calculated_, *range_));
            // The calculated f is marked where Calcola read one.
            const BoxReading f = ReadBox(*calculated_, BoxOf("f"));
            if (!f.problem) {
                calculatedFrequency = f.value;
            }
        }
        FrequencyView view = DescribeFrequencyView(*response_, calculatedFrequency, mark);
        resonances_->setText(FromUtf8(view.resonances));
        for (QWidget* plot : {static_cast<QWidget*>(charts_->ModulusView()),
                              static_cast<QWidget*>(charts_->PhaseView())}) {
            plot->setAccessibleDescription(FromUtf8(view.description));
        }
        // Before a point of a measured file is chosen, the keys start, the Smith chart's marks
        // stand and "Adattamento" designs at the point nearest to the form's f.
        std::optional<std::size_t> start;
        if (measured_ && !measured_->points.empty()) {
            start = MatchPointOf(*measured_, *calculated_, std::nullopt).index;
        }
        charts_->Show(std::move(view), start);
        frequencyReadout_->setText(kReadoutHint);
        tableModel_->Show(response_, mark);
        frequencyPages_->setCurrentIndex(0);
        tablePages_->setCurrentIndex(0);
        saveData_->setEnabled(true);
        saveTouchstone_->setEnabled(true);
    }
    DrawSmith();
}

void ChartWindow::DrawSmith() {
    const std::optional<std::size_t> start = response_ ? charts_->StartPoint() : std::nullopt;
    smith_->Show(calculated_, response_, start, reference_, referenceText_);
    const SmithView& view = smith_->View();
    smith_->setAccessibleDescription(calculated_ ? FromUtf8(view.description)
                                                 : FromUtf8(kNoCalculationNote));
    QStringList notes;
    for (const std::string& note : view.notes) {
        notes << FromUtf8(note);
    }
    smithNotes_->setText(notes.join('\n'));
    smithNotes_->setVisible(!notes.isEmpty());
    // A point chosen before Z0 changed is read out again against the new one.
    if (response_ && smith_->Cursor()) {
        ShowSmithReadout(FromUtf8(
            SmithReadout(*response_, *smith_->Cursor(), reference_, calculated_->decimalMark)));
    } else {
        smithReadout_->setText(kSmithReadoutHint);
    }
}

void ChartWindow::ShowFrequencyReadout(std::size_t index) {
    if (!response_) {
        return;
    }
    const QString readout = FromUtf8(FrequencyReadout(*response_, index, calculated_->decimalMark));
    frequencyReadout_->setText(readout);
    // The plot that has the keys says it too, as its description.
    for (QWidget* plot : {static_cast<QWidget*>(charts_->ModulusView()),
                          static_cast<QWidget*>(charts_->PhaseView())}) {
        plot->setAccessibleDescription(readout);
    }
    smith_->SetCursor(index);
    if (measured_) {
        chosenPoint_ = index;
        emit MeasuredLoadChanged();
    }
    ShowSmithReadout(
        FromUtf8(SmithReadout(*response_, index, reference_, calculated_->decimalMark)));
}

void ChartWindow::ShowSmithReadout(const QString& readout) {
    smithReadout_->setText(readout);
    smith_->setAccessibleDescription(readout);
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
        default:
            return matching_;
    }
}

std::vector<std::string> ChartWindow::Caption() const {
    CaptionInput input;
    input.calculated = calculated_ ? &*calculated_ : nullptr;
    input.response = response_.get();
    if (tabs_->currentIndex() == 0 && charts_->View() && response_) {
        const QStringList lines = FromUtf8(charts_->View()->resonances).split('\n');
        for (const QString& line : lines) {
            input.more.push_back(line.toStdString());
        }
    } else if (tabs_->currentIndex() == 1) {
        input.referenceText = referenceText_;
        input.more = smith_->View().notes;
    }
    return ExportCaption(input);
}

bool ChartWindow::WriteImage(const QString& path) {
    QWidget* shown = ExportedView();
    const QFont font = ChartFont();
    const QFontMetricsF metrics(font);
    constexpr double kPadding = 8;
    const double textWidth = shown->width() - 2 * kPadding;
    QStringList lines;
    double captionHeight = 0;
    for (const std::string& line : Caption()) {
        lines << FromUtf8(line);
        captionHeight +=
            metrics.boundingRect(QRectF(0, 0, textWidth, 1E6), Qt::TextWordWrap, lines.back())
                .height();
    }
    if (!lines.isEmpty()) {
        captionHeight += 2 * kPadding;
    }
    const QSize size(shown->width(), shown->height() + static_cast<int>(std::ceil(captionHeight)));
    const auto paint = [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        shown->render(&painter, QPoint(0, 0), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.setFont(font);
        painter.setPen(kTextColour);
        double y = shown->height() + kPadding;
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
        ShowMessageBox(this,
                       "Non è stato possibile scrivere il file «" + path.toStdString() + "».");
    }
    return written;
}

bool ChartWindow::WriteData(const QString& path) {
    if (!response_) {
        return false;
    }
    // Exactly what morvane-calc --csv writes for the same quantities and range.
    std::string csv = CsvHeader();
    if (measured_) {
        for (const ImpedancePoint& point : measured_->points) {
            AppendCsvRow(csv, RunMeasuredPoint(response_->given, measured_->impedance, point, "."));
        }
    } else {
        RunSweep(response_->given, BoxOf("f"), response_->sweep, ".",
                 [&csv](std::size_t /*index*/, const CalculationOutcome& outcome) {
                     AppendCsvRow(csv, outcome);
                 });
    }
    // Written beside the old file and swapped in whole, so that a failure loses nothing.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                             static_cast<qint64>(csv.size()) &&
                         file.commit();
    if (!written) {
        ShowMessageBox(this, "Non è stato possibile scrivere il file «" + path.toStdString() +
                                 "»: " + file.errorString().toStdString());
    }
    return written;
}

bool ChartWindow::WriteTouchstone(const QString& path, Connection connection) {
    if (!response_) {
        return false;
    }
    // Exactly what morvane-calc --touchstone writes for the same quantities, against Z0.
    const std::string data = ResponseTouchstone(*response_, connection, reference_);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(data.data(), static_cast<qint64>(data.size())) ==
                             static_cast<qint64>(data.size()) &&
                         file.commit();
    if (!written) {
        ShowMessageBox(this, "Non è stato possibile scrivere il file «" + path.toStdString() +
                                 "»: " + file.errorString().toStdString());
    }
    return written;
}

void ChartWindow::SaveImage() {
    QFileDialog dialog(this, "Salva immagine");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Immagine PNG (*.png)", "Immagine SVG (*.svg)"});
    dialog.setDefaultSuffix("png");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("svg") ? "svg" : "png");
    });
    dialog.selectFile("morvane-grafico.png");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        WriteImage(dialog.selectedFiles().front());
    }
}

void ChartWindow::SaveData() {
    QFileDialog dialog(this, "Salva dati");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Dati CSV (*.csv)"});
    dialog.setDefaultSuffix("csv");
    dialog.selectFile("morvane-dati.csv");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        WriteData(dialog.selectedFiles().front());
    }
}

namespace {

const QString kParallelTouchstone = "Touchstone, S11 del parallelo (*.s1p)";
const QString kSeriesTouchstone = "Touchstone, S11 della serie (*.s1p)";
const QString kMeasuredZ1 = "Z1 misurata, Touchstone a una porta (*.s1p *.S1P)";
const QString kMeasuredZ2 = "Z2 misurata, Touchstone a una porta (*.s1p *.S1P)";

}  // namespace

void ChartWindow::SaveTouchstone() {
    QFileDialog dialog(this, "Salva Touchstone");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kParallelTouchstone, kSeriesTouchstone});
    dialog.setDefaultSuffix("s1p");
    dialog.selectFile("morvane-s11.s1p");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        WriteTouchstone(dialog.selectedFiles().front(),
                        dialog.selectedNameFilter() == kSeriesTouchstone ? Connection::Series
                                                                         : Connection::Parallel);
    }
}

void ChartWindow::ChooseMeasured() {
    QFileDialog dialog(this, "Carico misurato");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name is taken, so that a file missing or unreadable gets the calculator's message.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kMeasuredZ1, kMeasuredZ2});
    if (measured_ && measured_->impedance == Impedance::Z2) {
        dialog.selectNameFilter(kMeasuredZ2);
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenMeasured(dialog.selectedFiles().front(),
                     dialog.selectedNameFilter() == kMeasuredZ2 ? Impedance::Z2 : Impedance::Z1);
    }
}

}  // namespace morvane
