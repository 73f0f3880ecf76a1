// The score sheet of one shoot record: a row per end, a column per shot of an
// end, then the end total and the running total.
#pragma once

#include "model/HitDataType.h"
#include "model/ScoreSheet.h"
#include "views/OwnerDrawGrid.h"

#include <vector>

class TScoreGrid : public TOwnerDrawGrid {
    Q_OBJECT

public:
    using TScoringType = ::TScoringType;

    // Shots per end and number of ends of the sheet; setting either resizes the
    // shot map and lays the grid out again.
    class TGridSize {
    public:
        explicit TGridSize(TScoreGrid& grid) : Grid(grid) {}
        int gsShtLmtInEnd() const { return ShtLmtInEnd; }
        int gsEndLmtNum() const { return EndLmtNum; }
        void SetGsShtLmtInEnd(int shots);
        void SetGsEndLmtNum(int ends);
        // Takes both counts of source.
        void Assign(const TGridSize& source);

    private:
        friend class TScoreGrid;
        TScoreGrid& Grid;
        int ShtLmtInEnd = 6;
        int EndLmtNum = 6;
    };

    explicit TScoreGrid(QWidget* parent = nullptr);

    TGridSize& GridSize() { return Size; }
    const TGridSize& GridSize() const { return Size; }
    void SetGridSize(const TGridSize& size) { Size.Assign(size); }

    TScoringType ScoringType() const { return Scoring; }
    // Rebuilds every shown shot in the new order.
    void SetScoringType(TScoringType type);

    // Binds a new record; the grid size takes its counts without a new layout.
    void AttachShootRec(TShootRec* rec);
    // Shows a whole record: its shots up to ShotCount (a template shows none).
    void LoadShootRec(TShootRec* rec);
    // Shows shot index after it was placed (refill false) or after it or the record
    // changed (refill true). Scores are read from the record; score is not used.
    void ShowShot(int index, int score, bool refill);
    // Makes the cell that shows shot index the current, highlighted cell.
    void SelectShot(int index);

    int SelectedShot() const { return SelShot; }
    int SelectedRow() const { return SelRow; }
    void SetSelectedRow(int row);
    int CurEndRow() const { return CurEnd; }
    int CurEndTotal() const { return CurTotal; }
    int ShownShots() const { return Shown; }
    bool Highlight() const { return Highlighted; }
    bool ShotSelect() const { return SingleShotSelected; }
    bool Loaded() const { return RecordLoaded; }
    int CellEnd() const { return CellEndRow; }
    int CellShotInEnd() const { return CellShotPos; }

    // Position of shot index within its end; -1 without a record.
    int ShotInEnd(int index) const;
    int ShotIndexAt(int col, int row) const;
    // The shot whose score cell (col, row) shows; for an empty cell the slot
    // that cell stands for.
    int ShotShownAt(int col, int row) const;
    // The shot index that cell (col, row) shows; 0 where none was shown.
    int CellShot(int col, int row) const;
    int EndTotal(int row) const;
    int RunningTotal(int row) const;

    void UpdateLayout();

signals:
    void SetFocused();
    void KillFocused();

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                  TCellState state) override;
    void CellSelecting(int col, int row) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Shots() const { return Size.ShtLmtInEnd; }
    int Ends() const { return Size.EndLmtNum; }
    void GridSizeChanged();
    void ResizeCellShot();
    void SetCellShot(int col, int row, int index);
    void FillEndRow(int index, bool refill);
    int FillRealHitOrder(int index);
    int FillOfficialOrder(int index, bool refill);
    void UpdateTotals(bool reload);
    void ShowSheet();
    int LastShownEnd() const;
    bool RowHasShots(int row) const;
    void EmptyRow(int row);

    TGridSize Size{*this};
    TScoringType Scoring = TScoringType::RealHit;
    TShootRec* ShootRec = nullptr;
    std::vector<std::vector<int>> CellShotMap; // [column][end row]
    int CurEnd = 1;
    int CurShot = 1;
    int CurTotal = 0;
    int Shown = 0;
    int SelShot = 0;
    int SelRow = 0;
    int CellEndRow = 0;
    int CellShotPos = 0;
    bool Highlighted = false;
    bool SingleShotSelected = false;
    bool RecordLoaded = false;
};
