#include "datamanager/InfoGrid.h"

#include "datamanager/FilesTreeView.h"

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

TInfoGrid::TInfoGrid(TFilesTreeView* tree) : QWidget(tree), Tree(tree) {
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(GridWidth);
}

void TInfoGrid::SetRows(int count, int rowHeight) {
    FRowHeight = rowHeight;
    Texts.resize(count);
    update();
}

int TInfoGrid::RowAt(int y) const {
    const int row = y / FRowHeight;
    return y >= 0 && row < RowCount() ? row : -1;
}

void TInfoGrid::SetText(int row, const QString& text) {
    if (row < 0 || row >= RowCount())
        return;
    Texts[row] = text;
    update();
}

QString TInfoGrid::Text(int row) const {
    return Texts.value(row);
}

// Each cell on its row kind's background with its text in the middle; a
// lowered line on the left edge parts the grid from the tree.
void TInfoGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor gridColor = palette().color(QPalette::Base);
    painter.fillRect(rect(), gridColor);
    painter.setPen(palette().color(QPalette::Text));
    for (int row = 0; row < RowCount(); ++row) {
        const QRect cell(0, RowTop(row), width(), FRowHeight);
        painter.fillRect(cell, RowBackground(Tree->RowKind(row), gridColor));
        painter.drawText(cell, Qt::AlignCenter, Texts[row]);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, 0, height());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height());
}

// A click on a row selects the tree node shown in that row.
void TInfoGrid::mousePressEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint().y());
    const QList<TFileNode*> shown = Tree->ShownNodesFromTop();
    if (row >= 0 && row < shown.size())
        Tree->ClickNode(shown[row]);
}
