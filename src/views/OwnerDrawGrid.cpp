/*
 * A table widget that draws its cells itself and treats leading rows and columns as fixed
 * headings. Painting goes from the delegate through PaintCell, which works out the cell's state,
 * to DrawCell. A change of the current cell goes through CurrentMoved, which scrolls an enclosing
 * area, sets SelectionRect, calls CellSelecting and then emits SelectCell. The selection shown is
 * SelectionRect, not Qt's own selection model. Mouse presses are sorted by cell, and PressIgnored
 * carries the decision to the move and release that follow. Callers give sizes without the grid
 * line, which is added for Qt.
 */
#include "views/OwnerDrawGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <optional>

namespace {
// Hands every cell to the grid's own drawing; no focus frame, no selection colour.
class TCellPainter : public QStyledItemDelegate {
public:
    // The grid is made the parent because setItemDelegate does not take ownership.
    explicit TCellPainter(TOwnerDrawGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Keeps a pen, font or clip set for one cell from reaching the next.
        painter->save();
        // Qt names the row first, while this class takes the column first in most of its methods.
        Grid->PaintCell(*painter, option.rect, index.column(), index.row());
        painter->restore();
    }

private:
    TOwnerDrawGrid* Grid;
};
} // namespace

TOwnerDrawGrid::TOwnerDrawGrid(QWidget* parent) : QTableWidget(parent) {
    FixedCellColor = palette().color(QPalette::Button);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // The style's own minimum would otherwise keep rows and columns from being made as small
        // as asked.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight + GridLineWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next widget instead of the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // No focus on click from the platform: each press decides whether it takes it.
    setFocusPolicy(Qt::TabFocus);
    setItemDelegate(new TCellPainter(this));
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { CurrentMoved(row, col); });
}

void TOwnerDrawGrid::SetColCount(int count) {
    // A negative count is taken as 0, and an unchanged count skips the pass over the cells.
    if (std::max(0, count) == columnCount())
        return;
    setColumnCount(std::max(0, count));
    RefreshItemFlags();
}

void TOwnerDrawGrid::SetRowCount(int count) {
    if (std::max(0, count) == rowCount())
        return;
    setRowCount(std::max(0, count));
    RefreshItemFlags();
}

// A changed heading count alters which cells can be chosen, and the refresh also moves the current
// cell off a new heading.
void TOwnerDrawGrid::SetFixedCols(int count) {
    FixedColCount = count;
    RefreshItemFlags();
}

void TOwnerDrawGrid::SetFixedRows(int count) {
    FixedRowCount = count;
    RefreshItemFlags();
}

// Qt's section includes the grid line. With a line of 1, a width of 40 is stored as 41 and read
// back as 40.
int TOwnerDrawGrid::ColWidths(int col) const {
    return columnWidth(col) - GridLineWidth;
}

void TOwnerDrawGrid::SetColWidths(int col, int width) {
    setColumnWidth(col, width + GridLineWidth);
}

int TOwnerDrawGrid::RowHeights(int row) const {
    return rowHeight(row) - GridLineWidth;
}

void TOwnerDrawGrid::SetRowHeights(int row, int height) {
    setRowHeight(row, height + GridLineWidth);
}

void TOwnerDrawGrid::SetDefaultRowHeight(int height) {
    DefaultRowHeight = height;
    // The default serves rows added later, and the loop resets the existing ones. Heights for
    // single rows therefore have to be set after this call.
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    for (int row = 0; row < rowCount(); ++row)
        SetRowHeights(row, height);
}

// A cell that has no item yet reads as empty text.
QString TOwnerDrawGrid::Cells(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TOwnerDrawGrid::SetCells(int col, int row, const QString& text) {
    // Writing outside the table does nothing.
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setText(text);
        return;
    }
    auto* cell = new QTableWidgetItem(text);
    // The flags are set before the table takes over the item, so a fixed cell cannot be chosen
    // from the start.
    cell->setFlags(CellFlags(col, row));
    setItem(row, col, cell);
}

int TOwnerDrawGrid::Col() const {
    return currentColumn();
}

int TOwnerDrawGrid::Row() const {
    return currentRow();
}

// With no current row, Row() is -1 and MoveTo ignores the request; SetRow behaves the same way for
// a missing column.
void TOwnerDrawGrid::SetCol(int col) {
    MoveTo(col, Row());
}

void TOwnerDrawGrid::SetRow(int row) {
    MoveTo(Col(), row);
}

void TOwnerDrawGrid::MoveTo(int col, int row) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    // NoUpdate leaves Qt's selection alone. The highlight follows from the change signal, which
    // runs CurrentMoved.
    setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
}

void TOwnerDrawGrid::SetSelection(const TGridRect& rect) {
    // Lasts until the current cell next moves, when CurrentMoved replaces it.
    SelectionRect = rect;
    viewport()->update();
}

void TOwnerDrawGrid::SetRowSelect(bool on) {
    WholeRowSelect = on;
    // Reshapes the highlight at once. SelectCell is emitted as well, although the cell has not
    // moved.
    if (currentRow() >= 0)
        CurrentMoved(currentRow(), currentColumn());
}

void TOwnerDrawGrid::SetFixedColor(const QColor& color) {
    FixedCellColor = color;
    viewport()->update();
}

QColor TOwnerDrawGrid::Color() const {
    return palette().color(QPalette::Base);
}

QColor TOwnerDrawGrid::FontColor() const {
    return palette().color(QPalette::Text);
}

TOwnerDrawGrid::TCellPos TOwnerDrawGrid::MouseCell(const QPoint& viewportPos) const {
    // Qt gives -1 beyond the last column or row, and either one makes the whole position the
    // default one.
    const int col = columnAt(viewportPos.x());
    const int row = rowAt(viewportPos.y());
    if (col < 0 || row < 0)
        return {};
    return {col, row};
}

int TOwnerDrawGrid::ContentWidth() const {
    int width = 0;
    for (int col = 0; col < columnCount(); ++col)
        width += ColWidths(col) + GridLineWidth;
    // The line after the last column is left out: columns of 30 and 50 with a line of 1 give 81.
    // With no columns the result is negative, which SetClientSize raises to 0.
    return width - GridLineWidth;
}

int TOwnerDrawGrid::ContentHeight() const {
    int height = 0;
    for (int row = 0; row < rowCount(); ++row)
        height += RowHeights(row) + GridLineWidth;
    return height - GridLineWidth;
}

void TOwnerDrawGrid::SetClientSize(int width, int height) {
    // The frame lies outside the client area, once on each side.
    const int frame = 2 * frameWidth();
    setFixedSize(std::max(0, width) + frame, std::max(0, height) + frame);
}

void TOwnerDrawGrid::PaintCell(QPainter& painter, const QRect& rect, int col, int row) {
    // A fixed cell is never drawn as selected, even where SelectionRect covers it.
    const TCellState state{IsFixed(col, row),
                           !IsFixed(col, row) && SelectionRect.Contains(col, row)};
    DrawCell(painter, col, row, rect, state);
}

// Does nothing here. CurrentMoved calls it once SelectionRect is set and before SelectCell goes
// out.
void TOwnerDrawGrid::CellSelecting(int, int) {}

Qt::ItemFlags TOwnerDrawGrid::CellFlags(int col, int row) const {
    // Without the enabled flag, neither the mouse nor the arrow keys can make the cell current.
    if (IsFixed(col, row))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TOwnerDrawGrid::RefreshItemFlags() {
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col) {
            // Flags belong to items, so a cell without one first gets an empty item.
            if (!item(row, col))
                SetCells(col, row, QString());
            item(row, col)->setFlags(CellFlags(col, row));
        }
    KeepCurrentInBody();
}

// Like the current cell of a grid with fixed cells, this one never rests on them.
void TOwnerDrawGrid::KeepCurrentInBody() {
    // With one fixed row and column, a current cell at 0, 0 moves to 1, 1. No current cell counts
    // as -1 and also ends up on the first body cell; if there is none, MoveTo does nothing.
    const int col = currentColumn();
    const int row = currentRow();
    if (col >= FixedColCount && row >= FixedRowCount)
        return;
    MoveTo(std::max(col, FixedColCount), std::max(row, FixedRowCount));
}

void TOwnerDrawGrid::KeepInSight(int col, int row) {
    // Found only when the grid itself is the scroll area's widget: its parent is then the area's
    // viewport, and the parent of that is the area.
    auto* box =
        parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
    if (!box || col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    // visualRect counts from the viewport, while the scroll area needs positions within the grid,
    // frame included.
    const QRect cell = visualRect(model()->index(row, col)).translated(viewport()->pos());
    // Half the size as margin on each side of the centre covers the whole cell: 40 wide at centre
    // 100 reaches from 80 to 120.
    box->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2, cell.height() / 2);
}

void TOwnerDrawGrid::CurrentMoved(int row, int col) {
    // When the table loses its current cell, the last SelectionRect stays.
    if (row < 0 || col < 0)
        return;
    // A row chosen whole keeps its heading in sight, where the next row is picked.
    KeepInSight(WholeRowSelect ? 0 : col, row);
    // The highlight of a whole row starts after the fixed columns.
    if (WholeRowSelect)
        SelectionRect = {FixedColCount, row, columnCount() - 1, row};
    else
        SelectionRect = {col, row, col, row};
    CellSelecting(col, row);
    viewport()->update();
    emit SelectCell(col, row);
}

QFont TOwnerDrawGrid::PlainFont() const {
    QFont plain = font();
    plain.setBold(false);
    plain.setItalic(false);
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    return plain;
}

void TOwnerDrawGrid::DrawCentredText(QPainter& painter, const QRect& rect, const QString& text,
                                     int topOffset, const QColor& background) {
    painter.fillRect(rect, background);
    painter.setClipRect(rect);
    const QFontMetrics metrics(painter.font());
    // QRect's right edge is its last pixel, hence the + 1. For left 10, right 50 and a text 21
    // wide, the start is 30 - 10 = 20.
    const int x = (rect.left() + rect.right() + 1) / 2 - metrics.horizontalAdvance(text) / 2;
    // drawText places the baseline, so the ascent is added to the top.
    painter.drawText(x, rect.top() + topOffset + metrics.ascent(), text);
    painter.setClipping(false);
}

void TOwnerDrawGrid::DrawTextLines(QPainter& painter, const QRect& cell, const QString& text,
                                   bool wordWrap, int inset) {
    const QRect area = cell.adjusted(inset, inset, 0, 0);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    QString lines = text;
    // A carriage return left in the text would become part of the laid-out line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.setClipRect(cell);
    std::optional<qreal> top; // of the next line
    // Each paragraph has its own layout, and top carries the height used so far to the next one.
    for (const QString& paragraph : lines.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, painter.font());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        // Without word wrap a paragraph gives a single line, which the clip cuts at the cell's
        // edge.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        // The lines keep their own spacing; the first baseline is the font's own.
        if (!top)
            top = area.top() + QFontMetricsF(painter.font()).ascent() - layout.lineAt(0).ascent();
        layout.draw(&painter, QPointF(area.left(), *top));
        *top += height;
    }
    painter.setClipping(false);
}

void TOwnerDrawGrid::TakeFocusAndReport(QMouseEvent* event) {
    // The table does not see this press, so the drag and release that belong to it must be held
    // back too.
    PressIgnored = true;
    setFocus(Qt::MouseFocusReason);
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TOwnerDrawGrid::PassPressOn(QMouseEvent* event) {
    PressIgnored = false;
    // Needed because the focus policy admits only Tab, so a click alone would not bring the focus.
    setFocus(Qt::MouseFocusReason);
    // The table moves the current cell first, so receivers of MouseDown already find the new one.
    QTableWidget::mousePressEvent(event);
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

// The drag after a press that did not go to the platform moves nothing either.
void TOwnerDrawGrid::IgnorePress(QMouseEvent* event) {
    PressIgnored = true;
    // Accepting the event keeps it from going on to the parent widget.
    event->accept();
}

// A press on a fixed cell takes the focus without moving the current cell.
void TOwnerDrawGrid::mousePressEvent(QMouseEvent* event) {
    const TCellPos cell = MouseCell(event->position().toPoint());
    if (!cell.IsValid())
        IgnorePress(event);
    else if (IsFixed(cell.Col, cell.Row))
        TakeFocusAndReport(event);
    else
        PassPressOn(event);
}

void TOwnerDrawGrid::mouseMoveEvent(QMouseEvent* event) {
    if (PressIgnored)
        return;
    QTableWidget::mouseMoveEvent(event);
}

void TOwnerDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (PressIgnored) {
        // Ends the ignored press, so the table gets mouse moves again.
        PressIgnored = false;
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void TOwnerDrawGrid::keyPressEvent(QKeyEvent* event) {
    // Sent before the table acts on the key, so receivers still see the old current cell; KeyUp is
    // sent after the table has handled the release.
    emit KeyDown(event->key(), event->modifiers());
    QTableWidget::keyPressEvent(event);
}

void TOwnerDrawGrid::keyReleaseEvent(QKeyEvent* event) {
    QTableWidget::keyReleaseEvent(event);
    emit KeyUp(event->key(), event->modifiers());
}

void TOwnerDrawGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A cell already wholly in view causes no scrolling; other hints go to the table unchanged.
    if (hint == EnsureVisible && viewport()->rect().contains(visualRect(index)))
        return;
    QTableWidget::scrollTo(index, hint);
}
