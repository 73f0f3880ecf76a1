/*
 * Runs the data manager tree: selection, renaming, drag and drop, and the info grid kept level
 * with the rows. Changes of selection, expansion, editing and scrolling all end in RefreshView,
 * which emits Ready so that listeners can fill in the rows, then fits the grid to them. A drop
 * passes from dropEvent to DropNode, which checks the drop rules, the nesting depth and the room
 * before it touches the tree. Top-level nodes hang from Qt's invisible root item, which the moving
 * code treats as an ordinary parent.
 */
#include "datamanager/FilesTreeView.h"

#include "datamanager/InfoGrid.h"
#include "files/HitSaveAndLoad.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// A sub-group's name is stored in the 30-character name field of its group.
bool IsSubGroup(const QModelIndex& index) {
    // A top-level group has no valid parent index, so its name is not limited.
    return index.parent().isValid() && IsGroupFileName(index.data().toString().toStdString());
}

// Typed names keep the node's extension, so a node never changes its kind; a
// sub-group's name, extension included, fits the field it is stored in.
class TRenameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The limit applies while typing; setModelData cuts again, because the extension may be
        // added back after the editor has done its check.
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && IsSubGroup(index))
            edit->setMaxLength(GroupNameChars);
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit)
            return;
        QString name = RenamedKeepingExtension(index.data().toString(), edit->text());
        // Typed without its extension, a name of the full length is shortened to fit.
        if (IsSubGroup(index))
            name = QString::fromStdString(StoredGroupTitle(name.toStdString()));
        model->setData(index, name);
    }
};

// The levels a node's members reach below it: 0 without members.
int Height(const QTreeWidgetItem* node) {
    // A record gives 0, a group of records 1, and a group with a sub-group of records 2.
    int height = 0;
    for (int i = 0; i < node->childCount(); ++i)
        height = std::max(height, 1 + Height(node->child(i)));
    return height;
}

// How far below a node its deepest group lies: 0 for a group itself, -1 when
// it holds no group at all.
int GroupDepth(const QTreeWidgetItem* node) {
    // A group of records gives 0 and a group holding a sub-group 1. The -1 of a record is skipped,
    // so records never add depth.
    int depth = static_cast<const TFileNode*>(node)->IsGroup() ? 0 : -1;
    for (int i = 0; i < node->childCount(); ++i)
        if (const int below = GroupDepth(node->child(i)); below >= 0)
            depth = std::max(depth, 1 + below);
    return depth;
}

// No node gives a default TDropNode. Only the first member is looked at for members of its own.
TDropNode Describe(const TFileNode* node) {
    if (!node)
        return {};
    const bool firstHasMembers = node->childCount() > 0 && node->child(0)->childCount() > 0;
    return {true, node->IsHit(), node->IsGroup(), node->Level(), node->childCount() > 0,
            firstHasMembers};
}

// Visits a node before its members. The loop goes by index, so visit must not add, remove or
// reorder nodes.
void ForEachNode(QTreeWidgetItem* parent, const std::function<void(QTreeWidgetItem*)>& visit) {
    for (int i = 0; i < parent->childCount(); ++i) {
        visit(parent->child(i));
        ForEachNode(parent->child(i), visit);
    }
}

} // namespace

TFilesTreeView::TFilesTreeView(QWidget* parent)
    : QTreeWidget(parent), FInfoGrid(new TInfoGrid(this)) {
    setColumnCount(1);
    setHeaderHidden(true);
    setIndentation(19);
    setUniformRowHeights(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setItemDelegate(new TRenameDelegate(this));
    // A hit node's print hint shows in the status bar as the mouse passes over it.
    setMouseTracking(true);

    connect(this, &QTreeWidget::itemExpanded, this, &TFilesTreeView::RefreshView);
    connect(this, &QTreeWidget::itemCollapsed, this, &TFilesTreeView::RefreshView);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TFilesTreeView::RefreshView);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit NodeClicked(TFileNode::Of(item)); });
    // Must follow setItemDelegate, since the signal comes from the delegate installed there.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &TFilesTreeView::RefreshView);
    // The value a user's action sets follows at once; an action that moves
    // nothing must not make a later scroll by the program count as the user's.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] {
        ScrollByUser = true;
        QTimer::singleShot(0, this, [this] { ScrollByUser = false; });
    });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this,
            &TFilesTreeView::UserScrolled);
}

void TFilesTreeView::SetShowGrid(bool value) {
    FShowGrid = value;
    FInfoGrid->setVisible(value);
    // Reads FShowGrid to set the right margin, so the flag has to be set first.
    updateGeometries();
}

void TFilesTreeView::updateGeometries() {
    QTreeWidget::updateGeometries();
    setViewportMargins(0, 0, FShowGrid ? TInfoGrid::GridWidth : 0, 0);
    PlaceInfoGrid();
}

// Goes by the selection, not by Qt's current item, which remains after clearSelection.
TFileNode* TFilesTreeView::SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : TFileNode::Of(selected.first());
}

void TFilesTreeView::SelectNode(QTreeWidgetItem* node) {
    if (node) {
        setCurrentItem(node);
        node->setSelected(true);
    } else {
        clearSelection();
    }
}

// A null node clears the selection and is still announced, as null.
void TFilesTreeView::ClickNode(TFileNode* node) {
    SelectNode(node);
    emit NodeClicked(node);
    RefreshView();
}

QList<TFileNode*> TFilesTreeView::AllNodes() const {
    QList<TFileNode*> nodes;
    ForEachNode(invisibleRootItem(), [&](QTreeWidgetItem* node) { nodes << TFileNode::Of(node); });
    return nodes;
}

QList<TFileNode*> TFilesTreeView::TopLevelNodes() const {
    QList<TFileNode*> nodes;
    for (int i = 0; i < topLevelItemCount(); ++i)
        nodes << TFileNode::Of(topLevelItem(i));
    return nodes;
}

// Only the parents count: a collapsed group is itself shown, its members are not.
bool TFilesTreeView::IsShown(const QTreeWidgetItem* node) const {
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        if (!up->isExpanded())
            return false;
    return true;
}

TFileNode* TFilesTreeView::TopNode() const {
    // One pixel below the viewport's top edge lies in the top row. If no row is found there, the
    // first node of the tree stands in.
    QTreeWidgetItem* top = itemAt(QPoint(0, 1));
    if (!top) {
        const QList<TFileNode*> nodes = AllNodes();
        return nodes.isEmpty() ? nullptr : nodes.first();
    }
    return TFileNode::Of(top);
}

// The list does not stop at the viewport's bottom edge. With A, B and C all shown and B in the top
// row, it holds B and C.
QList<TFileNode*> TFilesTreeView::ShownNodesFromTop() const {
    QList<TFileNode*> shown;
    const TFileNode* top = TopNode();
    bool reached = false;
    for (TFileNode* node : AllNodes()) {
        reached = reached || node == top;
        if (reached && IsShown(node))
            shown << node;
    }
    return shown;
}

void TFilesTreeView::SetInfoText(int row, const QString& text) {
    FInfoGrid->SetText(row, text);
}

// The table only grows, and row must not be negative. With 2 entries, setting row 4 resizes it to
// 5, and rows 2 and 3 read as RowHit.
void TFilesTreeView::SetRowKind(int row, std::uint8_t kind) {
    if (static_cast<std::size_t>(row) >= RowKinds.size())
        RowKinds.resize(static_cast<std::size_t>(row) + 1);
    RowKinds[static_cast<std::size_t>(row)] = kind;
}

std::uint8_t TFilesTreeView::RowKind(int row) const {
    return row >= 0 && row < static_cast<int>(RowKinds.size()) ? RowKinds[row]
                                                               : std::uint8_t{RowHit};
}

void TFilesTreeView::SyncInfoRows() {
    const QList<TFileNode*> shown = ShownNodesFromTop();
    const int rowHeight =
        shown.isEmpty() ? TInfoGrid::DefaultRowHeight : visualItemRect(shown.first()).height();
    // A row that is not laid out has an empty rectangle of height 0; the grid still gets at least
    // 1.
    FInfoGrid->SetRows(static_cast<int>(shown.size()), std::max(1, rowHeight));
    PlaceInfoGrid();
}

// The tree owns the node from here on.
void TFilesTreeView::AddNode(TFileNode* node, QTreeWidgetItem* parent) {
    (parent ? parent : invisibleRootItem())->addChild(node);
    SelectNode(node);
    RefreshView();
}

void TFilesTreeView::DeleteNode(TFileNode* node) {
    // Out of the tree first: the selection it leaves is announced while the node
    // is still whole.
    ParentOf(node)->removeChild(node);
    // removeChild gave up the tree's ownership, so the node is deleted here; its destructor
    // deletes its members too.
    delete node;
    RefreshView();
}

void TFilesTreeView::ExpandAll() {
    // Compares through TFileNode's operator<, and so by the current sort kind.
    sortItems(0, Qt::AscendingOrder);
    expandAll();
}

// Listeners to Ready may select or expand nodes, which calls this again; Refreshing drops such
// nested calls and so ends the recursion. The grid is synchronised after Ready, so that it sees
// the rows as the listeners left them.
void TFilesTreeView::RefreshView() {
    if (Refreshing)
        return;
    Refreshing = true;
    emit Ready();
    SyncInfoRows();
    Refreshing = false;
    viewport()->update();
    FInfoGrid->update();
}

// ---- Dragging ----

QTreeWidgetItem* TFilesTreeView::ParentOf(const QTreeWidgetItem* node) const {
    // Qt reports no parent for a top-level node; the invisible root item takes its place, so
    // callers can add and remove children alike at every level.
    return node->parent() ? node->parent() : invisibleRootItem();
}

// A group file holds hit records and, one level deep, groups of hit records:
// no node may land inside itself or below level 2, and no group, the node or
// one it carries, below level 1.
bool TFilesTreeView::CanHold(QTreeWidgetItem* parent, TFileNode* node) const {
    // Starts at parent itself, so a node cannot be dropped on itself either.
    for (const QTreeWidgetItem* up = parent; up; up = up->parent())
        if (up == node)
            return false;
    const int level = parent == invisibleRootItem() ? 0 : TFileNode::Of(parent)->Level() + 1;
    // A group of records moved into a top-level group lands on level 1: 1 + 1 is within 2 and 1 +
    // 0 within 1, so it fits. If it carries an empty sub-group, the height still passes, but 1 + 1
    // exceeds 1 and it is refused.
    return level + Height(node) <= LimitedLevel && level + GroupDepth(node) <= 1;
}

// Counts direct members only, so a sub-group takes one place however many records it holds. The
// top level has no limit.
bool TFilesTreeView::HasRoomIn(const QTreeWidgetItem* group) {
    if (!group || group == invisibleRootItem() || group->childCount() < GroupMaxMembers)
        return true;
    QMessageBox::warning(
        window(), QStringLiteral("Zendro"),
        tr("\"%1\" には既に%2件のデータがあります。\nグループに入るのは%2件までです。")
            .arg(group->text(0), QString::number(GroupMaxMembers)));
    return false;
}

bool TFilesTreeView::DropNode(TFileNode* dragged, TFileNode* target, TDropPoint point) {
    if (!dragged)
        return false;
    QTreeWidgetItem* parent = nullptr;
    switch (DropAction(point, Describe(dragged), Describe(target))) {
    case TDropAction::MakeLastChild:
        parent = target;
        break;
    case TDropAction::MoveToTopEnd:
        parent = invisibleRootItem();
        break;
    case TDropAction::AppendAfterLastSibling:
        parent = target ? ParentOf(target) : invisibleRootItem();
        break;
    case TDropAction::Refuse:
        return false;
    }
    // A move within the same parent adds no member, so it is allowed in a full group. The depth is
    // checked first, so the message about a full group appears only when the nesting would be
    // allowed.
    if (!CanHold(parent, dragged) || (parent != ParentOf(dragged) && !HasRoomIn(parent)))
        return false;
    // Sent while the node still hangs in its old group, and only once the move is certain.
    emit NodeDropping(dragged);
    QTreeWidgetItem* oldParent = ParentOf(dragged);
    // Qt's addChild ignores an item that still has a parent, so the node must be taken out first,
    // even when it only moves to the end of the same group.
    oldParent->removeChild(dragged);
    parent->addChild(dragged);
    // The view forgets which nodes were expanded when they leave the tree, and setExpanded works
    // only on a node in a tree. The moved node and all it carries are therefore opened after the
    // insertion, even those collapsed before.
    dragged->setExpanded(true);
    ForEachNode(dragged, [](QTreeWidgetItem* node) { node->setExpanded(true); });
    SelectNode(dragged);
    RefreshView();
    emit NodeDropped(dragged);
    return true;
}

void TFilesTreeView::dragMoveEvent(QDragMoveEvent* event) {
    QTreeWidget::dragMoveEvent(event);
    // Overrides the answer of the base class, which follows the item flags: a drag from this tree
    // is accepted at any point, and the drop rules decide on release.
    if (event->source() == this && SelectedNode()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

TDropPoint TFilesTreeView::DropPointAt(QPoint pos) const {
    const QTreeWidgetItem* target = itemAt(pos);
    if (!target)
        return TDropPoint::Nowhere;
    // Other remains for a point in a row that itemAt finds but outside the node's own rectangle.
    return visualItemRect(target).contains(pos) ? TDropPoint::OnItem : TDropPoint::Other;
}

// QTreeWidget's own handler is not called, as it would move the node without the drop rules. A
// refused drop is accepted as an event all the same and leaves the tree unchanged.
void TFilesTreeView::dropEvent(QDropEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->source() == this)
        DropNode(SelectedNode(), static_cast<TFileNode*>(itemAt(pos)), DropPointAt(pos));
    // The move is done here; the drag's source must not remove anything.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // Ends the dragging state, which the base class handler would otherwise have done.
    setState(NoState);
    viewport()->update();
}

// ---- Geometry and scrolling ----

void TFilesTreeView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    SyncInfoRows();
}

void TFilesTreeView::PlaceInfoGrid() {
    const QRect area = viewport()->geometry();
    // QRect::right is the last column inside: a viewport 200 wide starting at 0 has right 199, so
    // the grid starts at 200, in the margin reserved by updateGeometries.
    FInfoGrid->setGeometry(area.right() + 1, area.top(), TInfoGrid::GridWidth, area.height());
}

// A scroll by the user clears the selection; any scroll moves the totals with the rows.
void TFilesTreeView::UserScrolled() {
    if (ScrollByUser) {
        // Reset before the signals go out, so that a scroll they set off does not count as the
        // user's.
        ScrollByUser = false;
        clearSelection();
        emit VertScroll();
    }
    RefreshView();
}
