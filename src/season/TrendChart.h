// The season's chart: one point per record on a date axis for each of the
// numbers an archer follows (points per arrow on the left axis; the handicaps,
// the spread and the centre's offset in mm on the right one), each switchable.
// Hovering a point names its record, date and value; double-clicking it asks
// for the record. The same drawing is written as PNG or SVG, by the trend
// window and by zendro-trend.
#pragma once

#include "model/Trend.h"

#include <QChartView>

#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QDateTimeAxis;

// Whether fileName may be written: not a device, a pipe, a folder or another
// user's link in a shared folder; false with the message when not.
bool CheckedWritable(const QString& fileName, QString* failure);

class TTrendChart : public QChartView {
    Q_OBJECT

public:
    enum TSeries { PointsPerArrow, Handicap, GroupHandicap, Sigma, Offset, SeriesCount };
    static QString SeriesName(int series);
    // The colour of a series' points; its line is drawn lighter.
    static QColor SeriesColour(int series);

    explicit TTrendChart(QWidget* parent = nullptr);

    // The rows in date order, as TrendRows gives them.
    void SetRows(std::vector<TTrendRow> rows);
    const std::vector<TTrendRow>& Rows() const { return FRows; }
    void SetSeriesVisible(int series, bool visible);
    bool SeriesVisible(int series) const;
    // The points drawn for a series: one per record that has the value.
    int PointCount(int series) const;

    // The chart drawn at the size into a picture file (.png) or a drawing (.svg).
    QImage Picture(QSize size);
    // Writes the chart as PNG or SVG by the file's extension; false with the
    // message naming the file and why when it cannot be written.
    bool SaveTo(const QString& fileName, QSize size, QString* failure);

signals:
    // A point was double-clicked: the record's index in the list the rows were made from.
    void RecordDoubleClicked(int source);

private:
    struct TPlotted {
        QLineSeries* Line = nullptr;
        QScatterSeries* Points = nullptr;
        std::vector<int> RowOfPoint; // index into FRows of each point
    };
    void Plot();
    void FitAxes();
    // The row of a point of a series; -1 when none lies there.
    int RowAt(int series, const QPointF& point) const;
    void ShowHint(int series, const QPointF& point, bool hovering);
    void Render(QPainter& painter, QSize size);

    std::vector<TTrendRow> FRows;
    TPlotted FPlotted[SeriesCount];
    QDateTimeAxis* FDates = nullptr;
    QValueAxis* FLeft = nullptr;
    QValueAxis* FRight = nullptr;
};
