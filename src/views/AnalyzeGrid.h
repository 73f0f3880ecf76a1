// The analysis table: per end the official score and the group measures that
// the hit analyzer computed, for all shots so far (Total) or the end alone (End).
#pragma once

#include "model/AnalyzeData.h"
#include "model/HitDataType.h"
#include "views/OwnerDrawGrid.h"

class TAnalyzeGrid : public TOwnerDrawGrid {
    Q_OBJECT

public:
    // Value columns (fixed at 7) and end rows; setting the end count lays out again.
    class TGridSize {
    public:
        explicit TGridSize(TAnalyzeGrid& grid) : Grid(grid) {}
        int ColCount() const { return Columns; }
        int EndCount() const { return Ends; }
        void SetEndCount(int ends);
        // Takes both counts of source.
        void Assign(const TGridSize& source);

    private:
        TAnalyzeGrid& Grid;
        int Columns = 7;
        int Ends = 6;
    };

    explicit TAnalyzeGrid(QWidget* parent = nullptr);

    TGridSize& GridSize() { return Size; }
    const TGridSize& GridSize() const { return Size; }
    void SetGridSize(const TGridSize& size) { Size.Assign(size); }

    // The analyzer's result array and the record it analyses; neither is owned.
    void SetAnalyzeData(const TAnalyzeDataAry* data) { AnalyzeData = data; }
    void SetShootRec(const TShootRec* rec) { ShootRec = rec; }

    TCalcMode CalcMode() const { return Mode; }
    // Rewrites the values in the new mode and raises ChangeCalcMode.
    void SetCalcMode(TCalcMode mode);
    // Rewrites the value cells of every end reached; nothing without results.
    // Called when the results or the mode changed, not on every repaint.
    void UpdateValues();

    int OfficialEndScore(int end) const;

    int SelectedEnd() const { return SelEnd; }
    void SelectEnd(int end);

    void UpdateLayout();
    // The header row's font: a pixel smaller than the values', so that the
    // longest header word ("Direction") fits its narrowed column.
    QFont HeaderFont() const;

signals:
    void ChangeCalcMode();

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                  TCellState state) override;
    void CellSelecting(int col, int row) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TGridSize Size{*this};
    const TAnalyzeDataAry* AnalyzeData = nullptr;
    const TShootRec* ShootRec = nullptr;
    TCalcMode Mode = CalcTotal;
    int SelEnd = 0;
};
