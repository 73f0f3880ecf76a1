/*
 * Builds the trend window and keeps its table and chart on the same rows. Refresh asks the source
 * for the season, turns its records into rows, fills the table from them and then hands them to
 * the chart, which keeps them; the CSV is later written from the chart's copy. The save buttons go
 * through Save, which asks for a file name and calls SaveChart or SaveTable, and both report their
 * own failures in a message box.
 */
#include "season/TrendWin.h"

#include "files/DateText.h"
#include "files/SeasonCsv.h"
#include "season/TrendChart.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <sstream>

namespace {

// The table's columns: the CSV's, with captions for the screen.
const char* const ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("TTrendWin", "記録"),       QT_TRANSLATE_NOOP("TTrendWin", "日付"),
    QT_TRANSLATE_NOOP("TTrendWin", "距離(m)"),    QT_TRANSLATE_NOOP("TTrendWin", "的面(cm)"),
    QT_TRANSLATE_NOOP("TTrendWin", "射数"),       QT_TRANSLATE_NOOP("TTrendWin", "得点"),
    QT_TRANSLATE_NOOP("TTrendWin", "点/射"),      QT_TRANSLATE_NOOP("TTrendWin", "X"),
    QT_TRANSLATE_NOOP("TTrendWin", "10"),         QT_TRANSLATE_NOOP("TTrendWin", "HC"),
    QT_TRANSLATE_NOOP("TTrendWin", "グループHC"), QT_TRANSLATE_NOOP("TTrendWin", "中心X(mm)"),
    QT_TRANSLATE_NOOP("TTrendWin", "中心Y(mm)"),  QT_TRANSLATE_NOOP("TTrendWin", "σ(mm)")};
// Sizes the header and the cell array in FillTable, which must list its cells in the order of
// these captions.
constexpr int ColumnCount = std::size(ColumnCaptions);

// The size at which the chart is saved.
constexpr QSize SavedChartSize(1000, 600);

// A cell that shows its value with a fixed number of decimals and sorts by the
// value; an empty one, sorted first, for a value the record cannot give.
class TNumberCell : public QTableWidgetItem {
public:
    // The unrounded value is kept under UserRole for sorting: 8.331 and 8.334 both show as 8.33
    // but still sort apart. A missing value leaves the role unset, which operator< takes as the
    // sign of an empty cell.
    TNumberCell(const std::optional<double>& value, int decimals) {
        if (value) {
            setText(QString::number(*value, 'f', decimals));
            setData(Qt::UserRole, *value);
        }
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(Qt::UserRole), theirs = other.data(Qt::UserRole);
        // An empty cell is less than a filled one, and two empty cells are equal, neither being
        // less than the other, as sorting requires.
        if (!mine.isValid() || !theirs.isValid())
            return !mine.isValid() && theirs.isValid();
        return mine.toDouble() < theirs.toDouble();
    }
};

QTableWidgetItem* NumberCell(const std::optional<double>& value, int decimals) {
    return new TNumberCell(value, decimals);
}

QTableWidgetItem* TextCell(const QString& text) {
    return new QTableWidgetItem(text);
}

} // namespace

// The chart and the table are made without a parent; adding them to the layout makes them children
// of this window, which then deletes them.
TTrendWin::TTrendWin(TSource source, TOpener opener, QWidget* parent)
    : QWidget(parent, Qt::Window), FSource(std::move(source)), FOpener(std::move(opener)),
      FChart(new TTrendChart), FTable(new QTableWidget(0, ColumnCount)) {
    // Closing deletes the window, so it has to be created with new and a pointer to it must not be
    // used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TrendWin"));
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    auto* switches = new QHBoxLayout;
    for (int s = 0; s < TTrendChart::SeriesCount; ++s) {
        auto* box = new QCheckBox(TTrendChart::SeriesName(s));
        box->setChecked(true);
        // Connected after setChecked, so the first tick does not reach the chart; the boxes rely
        // on the chart starting with its series shown.
        connect(box, &QCheckBox::toggled, this,
                [this, s](bool on) { FChart->SetSeriesVisible(s, on); });
        switches->addWidget(box);
    }
    switches->addStretch();
    const struct {
        const char* Caption;
        const char* Filter;
        bool (TTrendWin::*Save)(const QString&);
    } commands[] = {{QT_TR_NOOP("グラフをPNGで保存..."), "PNG (*.png)", &TTrendWin::SaveChart},
                    {QT_TR_NOOP("グラフをSVGで保存..."), "SVG (*.svg)", &TTrendWin::SaveChart},
                    {QT_TR_NOOP("表をCSVで保存..."), "CSV (*.csv)", &TTrendWin::SaveTable}};
    for (const auto& command : commands) {
        auto* button = new QPushButton(tr(command.Caption));
        // The command is captured by copy because the array it comes from is gone once the
        // constructor returns.
        connect(button, &QPushButton::clicked, this, [this, command] {
            Save(tr(command.Caption), QString::fromLatin1(command.Filter), command.Save);
        });
        switches->addWidget(button);
    }
    layout->addLayout(switches);
    layout->addWidget(FChart, 3);
    QStringList captions;
    for (const char* caption : ColumnCaptions)
        captions << tr(caption);
    FTable->setHorizontalHeaderLabels(captions);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->verticalHeader()->hide();
    // Date order until the user sorts by another column.
    FTable->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    layout->addWidget(FTable, 2);
    // The index counts in the season's list of records, not in table rows, so sorting the table
    // does not affect which record opens.
    connect(FChart, &TTrendChart::RecordDoubleClicked, this, [this](int index) { FOpener(index); });
    Refresh();
}

void TTrendWin::Refresh() {
    const std::optional<TSeason> season = FSource();
    if (!season) {
        close();
        return;
    }
    setWindowTitle(tr("トレンド - %1").arg(season->Title));
    std::vector<TTrendRow> rows = TrendRows(season->Records);
    // The table is filled first, because the next line moves the rows away and leaves this vector
    // without them.
    FillTable(rows);
    FChart->SetRows(std::move(rows));
}

void TTrendWin::FillTable(const std::vector<TTrendRow>& rows) {
    // With sorting on, setting a cell in the sorted column could move its row at once, and the
    // remaining cells of that record would land in another row.
    FTable->setSortingEnabled(false);
    FTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < FTable->rowCount(); ++r) {
        const TTrendRow& row = rows[r];
        // The table takes ownership of these items and deletes the ones they replace on a refresh.
        // The date is a plain text cell: year first, its text order is also its date order.
        QTableWidgetItem* cells[ColumnCount] = {
            TextCell(QString::fromStdString(row.Record)),
            TextCell(
                QString::fromStdString(DateTimeToIso(row.Date).value_or("")).replace('T', ' ')),
            NumberCell(row.DistanceM, 0),
            NumberCell(row.FaceCm, 0),
            NumberCell(row.Shots, 0),
            NumberCell(row.Points, 0),
            NumberCell(row.PointsPerArrow, 2),
            NumberCell(row.X, 0),
            NumberCell(row.Tens, 0),
            NumberCell(row.Handicap, 0),
            NumberCell(row.GroupHandicap, 2),
            NumberCell(row.CenterXMm, 2),
            NumberCell(row.CenterYMm, 2),
            NumberCell(row.SigmaMm, 2)};
        for (int c = 0; c < ColumnCount; ++c)
            FTable->setItem(r, c, cells[c]);
    }
    // Sorts at once by the column the header indicates, so the user's choice of column outlasts a
    // refresh.
    FTable->setSortingEnabled(true);
    FTable->resizeColumnsToContents();
}

bool TTrendWin::SaveChart(const QString& fileName) {
    QString failure;
    if (FChart->SaveTo(fileName, SavedChartSize, &failure))
        return true;
    ShowFailure(failure);
    return false;
}

bool TTrendWin::SaveTable(const QString& fileName) {
    std::ostringstream csv;
    // Written from the chart's rows, so the file keeps date order however the table is sorted on
    // screen.
    WriteTrendCsv(csv, FChart->Rows());
    const std::string text = csv.str();
    if (QString failure; !CheckedWritable(fileName, &failure)) {
        ShowFailure(failure);
        return false;
    }
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed or
    // short write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        ShowFailure(tr("%1 を保存できませんでした。\n%2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

void TTrendWin::Save(const QString& caption, const QString& filter,
                     bool (TTrendWin::*save)(const QString&)) {
    QString fileName = QFileDialog::getSaveFileName(this, caption, QString(), filter);
    if (fileName.isEmpty())
        return;
    // Takes the extension out of the filter: "PNG (*.png)" gives "png)" after the first dot, and
    // chopping the bracket leaves "png". A filter must therefore name exactly one extension and
    // end in a bracket.
    const QString extension = filter.section(QLatin1Char('.'), 1).chopped(1);
    // "trend" becomes "trend.png" and "trend.PNG" stays; "trend.svg" chosen for a PNG becomes
    // "trend.svg.png", so the chart is written in the format of the button pressed.
    if (!fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        fileName += QLatin1Char('.') + extension;
    (this->*save)(fileName);
}

void TTrendWin::ShowFailure(const QString& message) {
    QMessageBox::warning(this, tr("トレンド"), message);
}
