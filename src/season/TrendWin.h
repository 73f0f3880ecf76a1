// The trend window of a group: its records in date order as a chart (a check
// box per series) above a sortable table with the columns of the season's CSV,
// and commands to save the chart as PNG or SVG and the table as CSV. It reads
// the records through a source each time it is refreshed, so it follows shots
// placed in open members and members added or removed; it closes itself once
// its source has no group any more.
#pragma once

#include "season/SeasonModule.h"

#include <QWidget>

class QTableWidget;
class TTrendChart;

class TTrendWin : public QWidget {
    Q_OBJECT

public:
    using TSeason = TSeasonModule::TSeason;
    using TSource = TSeasonModule::TSource;
    using TOpener = TSeasonModule::TOpener;

    TTrendWin(TSource source, TOpener opener, QWidget* parent = nullptr);

    TTrendChart* Chart() const { return FChart; }
    QTableWidget* Table() const { return FTable; }

    // Writes the chart (.png, .svg) or the table (.csv); tells the user on failure.
    bool SaveChart(const QString& fileName);
    bool SaveTable(const QString& fileName);

public slots:
    // Reads the records again and redraws the chart and the table.
    void Refresh();

private:
    void FillTable(const std::vector<TTrendRow>& rows);
    void Save(const QString& caption, const QString& filter,
              bool (TTrendWin::*save)(const QString&));
    void ShowFailure(const QString& message);

    TSource FSource;
    TOpener FOpener;
    TTrendChart* FChart;
    QTableWidget* FTable;
};
