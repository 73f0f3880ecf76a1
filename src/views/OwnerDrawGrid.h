// A string grid that draws its own cells: the cell texts are the data, row 0 and
// column 0 may be fixed (title) cells, sizes are fixed pixel sizes, and the
// grid keeps one current cell and a rectangular selection.
#pragma once

#include <QTableWidget>

class TOwnerDrawGrid : public QTableWidget {
    Q_OBJECT

public:
    struct TGridRect {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
        bool Contains(int col, int row) const {
            return col >= Left && col <= Right && row >= Top && row <= Bottom;
        }
        bool operator==(const TGridRect&) const = default;
    };
    struct TCellState {
        bool Fixed = false;
        bool Selected = false;
    };
    struct TCellPos {
        int Col = -1;
        int Row = -1;
        bool IsValid() const { return Col >= 0 && Row >= 0; }
    };

    static constexpr int GridLineWidth = 1;
    // Background of the even body rows.
    static QColor EvenRowColor() { return QColor(235, 245, 253); }

    explicit TOwnerDrawGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return FixedColCount; }
    int FixedRows() const { return FixedRowCount; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // Widths and heights of the cells, without the grid line.
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    void SetDefaultRowHeight(int height);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    // The current cell; moving it runs the grid's cell selection.
    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);
    void MoveTo(int col, int row);

    TGridRect Selection() const { return SelectionRect; }
    void SetSelection(const TGridRect& rect);
    bool RowSelect() const { return WholeRowSelect; }
    void SetRowSelect(bool on);

    QColor FixedColor() const { return FixedCellColor; }
    void SetFixedColor(const QColor& color);
    // The colour of body cells and of their text.
    QColor Color() const;
    QColor FontColor() const;

    TCellPos MouseCell(const QPoint& viewportPos) const;

    // Sum of the cell sizes and grid lines, less the last grid line.
    int ContentWidth() const;
    int ContentHeight() const;
    // Makes the client area exactly w x h pixels.
    void SetClientSize(int width, int height);
    void FitToContent() { SetClientSize(ContentWidth(), ContentHeight()); }

    // A cell whose area is in view needs no scrolling: a grid sized to its cells
    // leaves only its last grid line outside, and a current cell in the last row
    // or column must not shift the whole grid by that line.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Draws cell (col, row) into rect; called by the grid's item delegate.
    void PaintCell(QPainter& painter, const QRect& rect, int col, int row);
    // A grid shown whole in a scroll box scrolls the box so that the cell is in sight.
    void KeepInSight(int col, int row);

signals:
    // Raised after the current cell has moved and the grid has taken note of it.
    void SelectCell(int col, int row);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                          TCellState state) = 0;
    // The grid's own reaction to a new current cell, before SelectCell is raised.
    virtual void CellSelecting(int col, int row);
    // Fixed cells can be neither current nor selected; body cells are not edited.
    virtual Qt::ItemFlags CellFlags(int col, int row) const;
    // Applies CellFlags to every cell, creating the cells' items where needed.
    void RefreshItemFlags();

    // The grid's font without bold, italic, underline or strike-out.
    QFont PlainFont() const;
    // Fills rect with background, then writes text centred on x = the middle of
    // rect with its top at rect.top() + offset, clipped to rect.
    static void DrawCentredText(QPainter& painter, const QRect& rect, const QString& text,
                                int topOffset, const QColor& background);
    // Writes text into cell from inset pixels right of and below its top left
    // corner, clipped to the cell, breaking lines at CR LF and, with wordWrap,
    // between words. Every line stands on the baseline the painter's font gives
    // it: the faces that stand in for glyphs the font lacks (Japanese) share that
    // baseline instead of pushing the line down out of a low row.
    static void DrawTextLines(QPainter& painter, const QRect& cell, const QString& text,
                              bool wordWrap, int inset = 0);

    // A press that the grid handles itself: focus, then MouseDown; no platform handling.
    void TakeFocusAndReport(QMouseEvent* event);
    // A press passed to the platform (focus, moving the current cell), then MouseDown.
    void PassPressOn(QMouseEvent* event);
    // Swallows a press and the drag that follows it.
    void IgnorePress(QMouseEvent* event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool IsFixed(int col, int row) const { return col < FixedColCount || row < FixedRowCount; }
    void KeepCurrentInBody();
    void CurrentMoved(int row, int col);

    int FixedColCount = 0;
    int FixedRowCount = 0;
    int DefaultRowHeight = 15;
    bool WholeRowSelect = false;
    bool PressIgnored = false; // the last press did not go to the platform
    TGridRect SelectionRect;
    QColor FixedCellColor;
};
