// The one-column grid inside the right edge of the data manager tree: one total
// per shown row of the tree, on a background that tells the row's kind (hit
// record, group, sub-group, no data). The tree keeps the grid's rows in step
// with its shown rows; the tree manager writes the texts and kinds. The rows
// all have the tree's row height and start at the top, so the grid is drawn
// straight from its texts.
#pragma once

#include <QStringList>
#include <QWidget>

class TFilesTreeView;

class TInfoGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int GridWidth = 50;
    static constexpr int DefaultRowHeight = 15;

    explicit TInfoGrid(TFilesTreeView* tree);

    // Row count and row height follow the tree's shown rows from its top row.
    void SetRows(int count, int rowHeight);
    int RowCount() const { return static_cast<int>(Texts.size()); }
    int RowHeight() const { return FRowHeight; }
    // The top of a row, and the row at a height (-1 below the last).
    int RowTop(int row) const { return row * FRowHeight; }
    int RowAt(int y) const;
    void SetText(int row, const QString& text);
    QString Text(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TFilesTreeView* Tree;
    QStringList Texts;
    int FRowHeight = DefaultRowHeight;
};
