/*
 * Draws trend rows over time, every measure as a pale line with dots on a shared date axis and one
 * of two value axes. New rows are kept and turned into points by Plot, which also notes the row
 * behind each point; hovering and double-clicking use that note to get from a dot back to its
 * record. Plotting and showing or hiding a series both end in FitAxes, so the value ranges follow
 * what is visible. Saving draws the same scene through Render, as SVG or PNG.
 */
#include "season/TrendChart.h"

#include "files/FileBytes.h"
#include "files/HitFileError.h"
#include "printing/WriteFailure.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct TSeriesDef {
    const char* Name;
    // An empty value means the row has no point in this series.
    std::optional<double> TTrendRow::*Value;
    bool RightAxis;
    QRgb Colour;
};
// Points per arrow on the left axis; handicaps and millimetres share the right one.
const TSeriesDef SeriesDefs[TTrendChart::SeriesCount] = {
    {QT_TRANSLATE_NOOP("TTrendChart", "点/射"), &TTrendRow::PointsPerArrow, false, 0x1f5fbf},
    {QT_TRANSLATE_NOOP("TTrendChart", "ハンディキャップ"), &TTrendRow::Handicap, true, 0xc0392b},
    {QT_TRANSLATE_NOOP("TTrendChart", "グループのハンディキャップ"), &TTrendRow::GroupHandicap,
     true, 0x8e44ad},
    {QT_TRANSLATE_NOOP("TTrendChart", "σ (mm)"), &TTrendRow::SigmaMm, true, 0x1e8449},
    {QT_TRANSLATE_NOOP("TTrendChart", "中心のずれ (mm)"), &TTrendRow::OffsetMm, true, 0xd68910},
};

// A day serial (days since 30 December 1899 and the fraction of the day) as the
// local time the axis shows.
qint64 AxisTimeOfSerial(double serial) {
    // Floor keeps the fraction from going negative for serials below zero: -0.25 gives day -1 and
    // 0.75, which is 18:00 on 29 December 1899.
    const double day = std::floor(serial);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(day));
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(std::lround((serial - day) * 86400)));
    return QDateTime(date, time).toMSecsSinceEpoch();
}

constexpr qint64 MSecsPerDay = 24LL * 60 * 60 * 1000;

} // namespace

QString TTrendChart::SeriesName(int series) {
    return QCoreApplication::translate("TTrendChart", SeriesDefs[series].Name);
}

QColor TTrendChart::SeriesColour(int series) {
    return QColor::fromRgb(SeriesDefs[series].Colour);
}

TTrendChart::TTrendChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    setChart(chart);
    FDates = new QDateTimeAxis;
    FDates->setFormat(QStringLiteral("yyyy/MM/dd"));
    FLeft = new QValueAxis;
    FLeft->setTitleText(SeriesName(PointsPerArrow));
    FRight = new QValueAxis;
    // Axes and series must be in the chart before attachAxis can join them; the chart then owns
    // them.
    chart->addAxis(FDates, Qt::AlignBottom);
    chart->addAxis(FLeft, Qt::AlignLeft);
    chart->addAxis(FRight, Qt::AlignRight);
    for (int s = 0; s < SeriesCount; ++s) {
        TPlotted& plotted = FPlotted[s];
        plotted.Line = new QLineSeries;
        plotted.Points = new QScatterSeries;
        plotted.Line->setColor(SeriesColour(s).lighter(160));
        plotted.Points->setColor(SeriesColour(s));
        plotted.Points->setBorderColor(SeriesColour(s));
        plotted.Points->setMarkerSize(9);
        plotted.Points->setName(SeriesName(s));
        for (QXYSeries* series :
             {static_cast<QXYSeries*>(plotted.Line), static_cast<QXYSeries*>(plotted.Points)}) {
            chart->addSeries(series);
            series->attachAxis(FDates);
            series->attachAxis(SeriesDefs[s].RightAxis ? FRight : FLeft);
        }
        // The legend names each series once, by its points.
        chart->legend()->markers(plotted.Line).first()->setVisible(false);
        connect(plotted.Points, &QScatterSeries::hovered, this,
                [this, s](const QPointF& point, bool state) { ShowHint(s, point, state); });
        // The signal carries the row's Source, not its place in FRows; a point that matches no row
        // is ignored.
        connect(plotted.Points, &QScatterSeries::doubleClicked, this, [this, s](const QPointF& p) {
            if (const int row = RowAt(s, p); row >= 0)
                emit RecordDoubleClicked(FRows[row].Source);
        });
    }
}

void TTrendChart::SetRows(std::vector<TTrendRow> rows) {
    FRows = std::move(rows);
    Plot();
}

void TTrendChart::SetSeriesVisible(int series, bool visible) {
    FPlotted[series].Line->setVisible(visible);
    FPlotted[series].Points->setVisible(visible);
    // Showing a series brings its legend marker back, so the line's entry is hidden again.
    chart()->legend()->markers(FPlotted[series].Line).first()->setVisible(false);
    FitAxes();
}

bool TTrendChart::SeriesVisible(int series) const {
    return FPlotted[series].Points->isVisible();
}

int TTrendChart::PointCount(int series) const {
    return FPlotted[series].Points->count();
}

// Rows without a value are skipped, so point and row numbers drift apart: with rows 0, 1, 2 and no
// value in row 1, RowOfPoint holds 0, 2. It must be rebuilt together with the points, as RowAt
// indexes it by point.
void TTrendChart::Plot() {
    for (int s = 0; s < SeriesCount; ++s) {
        TPlotted& plotted = FPlotted[s];
        QList<QPointF> points;
        plotted.RowOfPoint.clear();
        for (std::size_t r = 0; r < FRows.size(); ++r)
            if (const auto value = FRows[r].*SeriesDefs[s].Value) {
                points << QPointF(AxisTimeOfSerial(FRows[r].Date), *value);
                plotted.RowOfPoint.push_back(static_cast<int>(r));
            }
        plotted.Line->replace(points);
        plotted.Points->replace(points);
    }
    FitAxes();
}

// Dates span all rows, even those with no visible point, while each value axis spans its visible
// series only.
void TTrendChart::FitAxes() {
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    for (const TTrendRow& row : FRows) {
        first = std::min(first, AxisTimeOfSerial(row.Date));
        last = std::max(last, AxisTimeOfSerial(row.Date));
    }
    if (FRows.empty())
        first = last = QDateTime::currentDateTime().toMSecsSinceEpoch();
    // A day of room on each side, so that the first and last points are not cut.
    FDates->setRange(QDateTime::fromMSecsSinceEpoch(first - MSecsPerDay),
                     QDateTime::fromMSecsSinceEpoch(last + MSecsPerDay));
    for (QValueAxis* axis : {FLeft, FRight}) {
        double low = std::numeric_limits<double>::max(),
               high = std::numeric_limits<double>::lowest();
        QStringList titles;
        for (int s = 0; s < SeriesCount; ++s) {
            if ((SeriesDefs[s].RightAxis ? FRight : FLeft) != axis || !SeriesVisible(s))
                continue;
            titles << SeriesName(s);
            for (const QPointF& p : FPlotted[s].Points->points()) {
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
        // Without a visible point the starting extremes are still in place, low above high, so 0
        // to 1 replaces them.
        if (low > high)
            low = 0, high = 1;
        // Eight percent of the spread, but at least 0.5, so that equal values still get a range:
        // 20 and 60 give 16.8 to 63.2, a lone 8 gives 7.5 to 8.5. applyNiceNumbers then moves the
        // ends to round ticks.
        const double room = std::max((high - low) * 0.08, 0.5);
        axis->setRange(low - room, high + room);
        axis->applyNiceNumbers();
        axis->setTitleText(titles.join(QStringLiteral(" / ")));
        axis->setVisible(!titles.isEmpty());
    }
}

// Finds the row by the point's coordinates, since the series' signals carry no index. When two
// rows share time and value, the first is returned; -1 means none.
int TTrendChart::RowAt(int series, const QPointF& point) const {
    const QList<QPointF> points = FPlotted[series].Points->points();
    for (int i = 0; i < points.size(); ++i)
        if (points[i] == point)
            return FPlotted[series].RowOfPoint[i];
    return -1;
}

void TTrendChart::ShowHint(int series, const QPointF& point, bool hovering) {
    const int row = RowAt(series, point);
    if (!hovering || row < 0) {
        QToolTip::hideText();
        return;
    }
    const TTrendRow& r = FRows[row];
    const QString date = QDateTime::fromMSecsSinceEpoch(AxisTimeOfSerial(r.Date))
                             .toString(QStringLiteral("yyyy/MM/dd H:mm"));
    QToolTip::showText(QCursor::pos(),
                       QStringLiteral("%1\n%2\n%3: %4")
                           .arg(QString::fromStdString(r.Record), date, SeriesName(series))
                           .arg(point.y(), 0, 'f', 2),
                       this);
}

// The chart is laid out at the size for the drawing and then given back the
// size it has on screen, so that saving leaves the window as it was.
void TTrendChart::Render(QPainter& painter, QSize size) {
    const QRectF shown = chart()->geometry();
    chart()->setGeometry(QRectF(QPointF(), size));
    // Lays the chart out at once; otherwise the render below could still show the arrangement for
    // the old size.
    chart()->layout()->activate();
    scene()->render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    chart()->setGeometry(shown);
}

QImage TTrendChart::Picture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, size);
    return image;
}

// QSaveFile replaces the target only on commit, so a return before that leaves an existing file as
// it was. The failure pointer must not be null; it is written only when false is returned.
bool TTrendChart::SaveTo(const QString& fileName, QSize size, QString* failure) {
    if (!CheckedWritable(fileName, failure))
        return false;
    QSaveFile file(fileName);
    auto failed = [&](const QString& reason) {
        *failure = tr("%1 を保存できませんでした。\n%2").arg(fileName, reason);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // The extension decides, in upper or lower case: trend.SVG becomes SVG, everything else PNG,
    // even trend.jpg.
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(tr("トレンド"));
        // Must be gone before commit, as the generator finishes its output when painting ends; the
        // end of this block sees to that.
        QPainter painter(&svg);
        Render(painter, size);
    } else if (!Picture(size).save(&file, "PNG")) {
        return failed(tr("画像を書き込めません"));
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

// Only THitFileError is turned into a message; other exceptions pass through to the caller.
bool CheckedWritable(const QString& fileName, QString* failure) {
    try {
        CheckWritableFile(QFile::encodeName(fileName).toStdString());
        return true;
    } catch (const THitFileError& error) {
        *failure = TWriteFailure::Text(fileName, error);
        return false;
    }
}
