#include "datamanager/InfoGrid.h"

#include "datamanager/FilesTreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Backgrounds by row kind: 0 hit record (the grid's colour), 1 sub-group, 2 group, 3 no data.
QColor RowBackground(std::uint8_t kind, const QColor& gridColor) {
    switch (kind) {
    case TFilesTreeView::RowSubGroup:
        return QColor(255, 192, 203);
    case TFilesTreeView::RowGroup:
        return QColor(255, 105, 180);
    case TFilesTreeView::RowNoData:
        return QColor(192, 192, 192);
    default:
        return gridColor;
    }
}

} // namespace

TInfoGrid::TInfoGrid(TFilesTreeView* tree) : QTableWidget(0, 1, tree), Tree(tree) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    horizontalHeader()->setDefaultSectionSize(GridWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setFixedWidth(GridWidth);
}

void TInfoGrid::SetRows(int count, int rowHeight) {
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setRowCount(count);
    for (int row = 0; row < count; ++row)
        setRowHeight(row, rowHeight);
}

void TInfoGrid::SetText(int row, const QString& text) {
    if (row < 0 || row >= rowCount())
        return;
    if (QTableWidgetItem* cell = item(row, 0))
        cell->setText(text);
    else
        setItem(row, 0, new QTableWidgetItem(text));
    viewport()->update();
}

QString TInfoGrid::Text(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->text() : QString();
}

// Each cell on its row kind's background with its text in the middle; a
// lowered line on the left edge parts the grid from the tree.
void TInfoGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QColor gridColor = palette().color(QPalette::Base);
    painter.fillRect(viewport()->rect(), gridColor);
    painter.setFont(font());
    for (int row = 0; row < rowCount(); ++row) {
        const QRect cell(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
        painter.fillRect(cell, RowBackground(Tree->RowKind(row), gridColor));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(cell, Qt::AlignCenter, Text(row));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, 0, viewport()->height());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, viewport()->height());
}

// A click on a row selects the tree node shown in that row.
void TInfoGrid::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    const QList<TFileNode*> shown = Tree->ShownNodesFromTop();
    if (row >= 0 && row < shown.size())
        Tree->ClickNode(shown[row]);
}
