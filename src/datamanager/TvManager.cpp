/*
 * Ties the file tree to the open windows: commands, clicks, keys and drags on the tree become
 * changes to nodes and records. Changes of sort order, grid kind or node position end in
 * RefreshTree, which sorts, fills the info grid and carries node names into the windows. A print
 * tick lives in the record's PrintCheck, and the tree's check box is kept equal to it from both
 * sides. FTargetGroupNode and DragParent point into the tree, so DeleteNode clears them before
 * their node goes.
 */
#include "datamanager/TvManager.h"

#include "datamanager/TreeRules.h"
#include "document/ChildWin.h"
#include "target/Target.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>

namespace {

// A node counts as inside itself and a null node is inside nothing, so DeleteNode can pass
// pointers that are not set.
bool IsInside(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

// Whether every node's members already stand in the tree's order.
bool InOrder(const QTreeWidgetItem* parent) {
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        // Equal neighbours count as in order; only a later node that sorts before the one above it
        // fails.
        if ((i > 0 && *child < *parent->child(i - 1)) || !InOrder(child))
            return false;
    }
    return true;
}

} // namespace

TTvManager::TTvManager(TFilesTreeView* tree, QWidget* frame)
    : QObject(frame), FTree(tree), Commands(new TTreeCommands(frame, this)) {
    ConnectCommands();
    ConnectTree();
}

// ---- Commands ----

void TTvManager::ConnectCommands() {
    connect(Action("TreeViewSort"), &QAction::triggered, this, &TTvManager::TreeViewSortExecute);
    connect(Action("TreeViewInfoGridShow"), &QAction::triggered, this,
            &TTvManager::TreeViewInfoGridShowExecute);
    connect(Action("TreeViewInfoGridHide"), &QAction::triggered, this,
            &TTvManager::TreeViewInfoGridHideExecute);
    for (int kind = 0; kind < TTreeCommands::InfoGridKindCount; ++kind)
        connect(Commands->InfoGridKindAction(kind), &QAction::triggered, this,
                [this, kind] { SetInfoGridKind(kind); });
    connect(Action("TreeViewExpand"), &QAction::triggered, this, [this] { ExpandOrCollapse(true); });
    connect(Action("TreeViewCollapse"), &QAction::triggered, this,
            [this] { ExpandOrCollapse(false); });
    connect(Action("TreeViewChkBoxSelect"), &QAction::triggered, this,
            [this] { SetChecks(FTree->SelectedNode(), true); });
    connect(Action("TreeViewChkBoxNotSelect"), &QAction::triggered, this,
            [this] { SetChecks(FTree->SelectedNode(), false); });
    connect(Action("TreeViewRename"), &QAction::triggered, this, [this] {
        if (TFileNode* node = FTree->SelectedNode())
            FTree->editItem(node);
    });
}

// ---- Tree events ----

void TTvManager::ConnectTree() {
    // With this policy the tree emits customContextMenuRequested, which TreeMouseUp answers.
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    FTree->installEventFilter(this);
    connect(FTree, &TFilesTreeView::Ready, this, [this] {
        RefreshTree();
        emit MenuUpdateRequested();
        emit TabImagesChanged();
    });
    connect(FTree, &TFilesTreeView::NodeClicked, this, &TTvManager::TreeClick);
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        FTree->SelectNode(nullptr);
        FTargetGroupNode = nullptr;
    });
    connect(FTree, &QWidget::customContextMenuRequested, this, &TTvManager::TreeMouseUp);
    connect(FTree, &QTreeWidget::itemChanged, this, &TTvManager::CheckChanged);
    connect(FTree, &TFilesTreeView::NodeDropping, this, &TTvManager::DropNode);
    connect(FTree, &TFilesTreeView::NodeDropped, this, &TTvManager::EndDrag);
}

bool TTvManager::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, so a key that TreeKeyDown has handled does not reach the
    // tree's own key handling.
    if (watched == FTree && event->type() == QEvent::KeyPress &&
        TreeKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool TTvManager::TreeKeyDown(QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete ||
        (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier)) {
        Action("TreeViewDeleteNode")->trigger();
        return true;
    }
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
        if (TFileNode* node = FTree->SelectedNode(); node && node->IsHit())
            SetChecks(node, !node->IsChecked());
        // Space is taken even when no hit is selected, so the view does not act on it by itself.
        return true;
    }
    return false;
}

void TTvManager::TreeClick(TFileNode* node) {
    if (!node)
        return;
    // The window comes to the front; the keyboard stays with the tree, whose keys
    // act on the node.
    if (TMDIChild* window = node->Window()) {
        window->BringToFront();
        FTree->setFocus(Qt::MouseFocusReason);
    }
    // The status text is the low 32 bits of the object's address as eight hex digits: 0x1a2b shows
    // as 00001A2B. A null group or record sends no text.
    const void* data = node->IsGroup() ? static_cast<const void*>(node->Group())
                                       : static_cast<const void*>(node->Record());
    if (data)
        emit StatusMessage(QStringLiteral("%1")
                               .arg(reinterpret_cast<quintptr>(data) & 0xFFFFFFFFu, 8, 16,
                                    QLatin1Char('0'))
                               .toUpper());
    emit MenuUpdateRequested();
}

void TTvManager::TreeMouseUp(QPoint pos) {
    // Null where no node lies under pos, and then the plus popup opens. For a node, the popup's
    // items are fitted before it shows.
    auto* node = static_cast<TFileNode*>(FTree->itemAt(pos));
    FTree->SelectNode(node);
    // The signal gives pos in viewport coordinates, so the viewport has to map it; the tree's own
    // frame or header could shift the result.
    const QPoint global = FTree->viewport()->mapToGlobal(pos);
    if (node) {
        TreeClick(node);
        PreparePopupMenu(node);
        NodeMenu()->popup(global);
    } else {
        PlusMenu()->popup(global);
    }
}

// A tick set or cleared by the user goes into the record.
void TTvManager::CheckChanged(QTreeWidgetItem* item) {
    TFileNode* node = TFileNode::Of(item);
    TShootRec* rec = node->Record();
    // itemChanged also comes for a changed text, so a tick that already agrees with the record
    // ends here.
    if (!node->IsHit() || !rec || (rec->PrintCheck == 1) == node->IsChecked())
        return;
    rec->PrintCheck = node->IsChecked() ? 1 : 0;
    emit MenuUpdateRequested(); // the print command follows the ticks
    emit TabImagesChanged();
}

// Before a dragged node moves: a record no longer stands where it was saved.
// The groups it leaves and joins follow from their bytes.
void TTvManager::DropNode(TFileNode* node) {
    // Noted while the node still hangs under its old parent, which cannot be read from it after
    // the move.
    DragParent = TFileNode::Of(node->parent());
    if (TMDIChild* window = node->Window())
        window->SetSaved(false);
}

void TTvManager::EndDrag(TFileNode* node) {
    if (TMDIChild* window = node->IsGroup() ? nullptr : node->Window()) {
        window->SetFromGroup(node->parent() != nullptr);
        window->Target()->setFocus();
    }
    RefreshTree();
}

void TTvManager::TreeViewSortExecute() {
    // Runs through 0, 1, 2, 3 and back to 0, the kinds CompareNodes tells apart; RefreshTree then
    // sorts if the order no longer fits.
    FTree->SetSortKind((FTree->SortKind() + 1) % 4);
    RefreshTree();
}

void TTvManager::TreeViewInfoGridShowExecute() {
    if (FTree->ShowGrid()) {
        // While the grid shows, each press moves on to the next total, from 4 back to 0. When it
        // is hidden, a press only brings it back with the kind it had.
        SetInfoGridKind((FInfoGridKind + 1) % TTreeCommands::InfoGridKindCount);
    } else {
        RefreshTree();
        FTree->SetShowGrid(true);
    }
    // Triggering a checkable action flips its mark, so without this a second press would clear it
    // while the grid still shows.
    Action("TreeViewInfoGridShow")->setChecked(true);
}

void TTvManager::TreeViewInfoGridHideExecute() {
    FTree->SetShowGrid(false);
    Action("TreeViewInfoGridShow")->setChecked(false);
}

void TTvManager::SetInfoGridKind(int kind) {
    // Set before RefreshTree, because NodeTotal reads it for the new totals.
    FInfoGridKind = kind;
    Commands->ShowInfoGridKind(kind);
    RefreshTree();
}

void TTvManager::ExpandOrCollapse(bool expand) {
    TFileNode* node = FTree->SelectedNode();
    if (!node)
        return;
    node->setExpanded(expand);
    for (TFileNode* member : FTree->AllNodes())
        if (IsInside(member, node))
            member->setExpanded(expand);
}

// ---- Groups ----

void TTvManager::TvFileOpenToTree(const QString& fileName, const TGroupContents& contents) {
    TGroupFile::OpenIntoTree(FTree, fileName, contents, OpenMember);
}

void TTvManager::SaveGroup(TFileNode* node, const QString& fileName) {
    if (!node || !node->IsGroup())
        return;
    TGroupFile::Write(node, fileName);
    RefreshTree();
}

TShootRec TTvManager::StoredRecord(TMDIChild* window) {
    window->Target()->GetShotCount(); // brings the record's shot count up to date
    return window->Target()->Record().WithoutTakenBackShots();
}

TShootRec TTvManager::StoredMember(const TFileNode* hit) {
    // hit must have a window. The node's text goes into the memo of this copy only; the open
    // record keeps its own name.
    TShootRec rec = StoredRecord(hit->Window());
    rec.Memo.FileName = hit->Text().toStdString();
    return rec;
}

// Goes into nested groups where they stand, so hits come out in member order whatever their level.
// Nodes that are neither hit nor group are left out.
QList<TFileNode*> TTvManager::HitMembers(const TFileNode* group) {
    QList<TFileNode*> hits;
    for (TFileNode* member : group->Members()) {
        if (member->IsHit())
            hits << member;
        else if (member->IsGroup())
            hits << HitMembers(member);
    }
    return hits;
}

// ---- Tree ----

int TTvManager::NodeTotal(TFileNode* node) const {
    if (node->IsHit()) {
        TMDIChild* window = node->Window();
        if (!window)
            return 0;
        // Called for its effect on the record: RecordTotal counts over ShotCount, which has to be
        // up to date first.
        window->Target()->GetShotCount();
        return RecordTotal(window->Target()->Record(), FInfoGridKind);
    }
    // HitMembers already reaches into sub-groups, so each call below is for a single hit and none
    // is added twice: hits of 90 and 85 give 175.
    int total = 0;
    for (TFileNode* hit : HitMembers(node))
        total += NodeTotal(hit);
    return total;
}

// Also runs from the tree's expand and collapse signals, in the middle of the
// view laying out its rows (see TFilesTreeView::ExpandAll): a tree already in
// order is not sorted again.
void TTvManager::RefreshTree() {
    // A changed check state makes the tree emit itemChanged, which would call CheckChanged from
    // inside this loop. The blocker silences FTree until the method returns; TreeRefreshed is this
    // object's own signal and still goes out.
    const QSignalBlocker blocker(FTree);
    if (!InOrder(FTree->invisibleRootItem()))
        FTree->sortItems(0, Qt::AscendingOrder);
    // The grid first gets a row for every node shown, a group just expanded too,
    // so that every total below has its row to go to.
    FTree->SyncInfoRows();
    // A node's index in this list is also its grid row, so the nodes shown must not change between
    // SyncInfoRows and the end of the loop.
    const QList<TFileNode*> shown = FTree->ShownNodesFromTop();
    for (int row = 0; row < shown.size(); ++row) {
        TFileNode* node = shown[row];
        if (node->IsHit()) {
            FTree->SetInfoText(row, QString::number(NodeTotal(node)));
            FTree->SetRowKind(row, TFilesTreeView::RowHit);
            if (const TShootRec* rec = node->Record()) {
                node->setCheckState(0, rec->PrintCheck ? Qt::Checked : Qt::Unchecked);
                node->setStatusTip(0, rec->PrintCheck ? tr("チェックしたデータを印刷できます")
                                                      : tr("印刷したいデータをチェック"));
            }
            SyncChildName(node);
        } else if (node->IsGroup()) {
            FTree->SetInfoText(row, QString::number(NodeTotal(node)));
            FTree->SetRowKind(row, node->Level() == 0 ? TFilesTreeView::RowGroup
                                                      : TFilesTreeView::RowSubGroup);
        } else {
            FTree->SetRowKind(row, TFilesTreeView::RowNoData);
        }
    }
    FTree->viewport()->update();
    emit TreeRefreshed();
}

TFileNode* TTvManager::TrendGroup() const {
    TFileNode* node = FTree->SelectedNode();
    // Climbs from a hit to the group that holds it. A hit at the top level, or no selection, gives
    // null.
    while (node && !node->IsGroup())
        node = node->parent() ? TFileNode::Of(node->parent()) : nullptr;
    return node;
}

TFileNode* TTvManager::AddHitNode(TMDIChild* window, const QString& text) {
    auto* node = new TFileNode(text, window);
    FTree->AddNode(node, FTargetGroupNode);
    return node;
}

void TTvManager::DeleteNode(TFileNode* node) {
    // Cleared before the deletion, and also when the pointer names a node further down, because a
    // group's members go with it.
    if (IsInside(FTargetGroupNode, node))
        FTargetGroupNode = nullptr;
    if (IsInside(DragParent, node))
        DragParent = nullptr;
    FTree->DeleteNode(node);
    emit MenuUpdateRequested(); // the print command follows the ticks
}

bool TTvManager::NameAlreadyOpen(const QString& fileName, int level) {
    // Only the file name counts: "/d/a.hit" clashes with a node "a.hit" on the given level, not on
    // another. The user is warned here, so callers need not do it.
    const QString name = QFileInfo(fileName).fileName();
    for (const TFileNode* node : FTree->AllNodes())
        if (node->Level() == level && node->Text() == name) {
            QMessageBox::warning(FTree->window(), QStringLiteral("Zendro"),
                                 tr("同名のファイルが既に開かれています."));
            return true;
        }
    return false;
}

TFileNode* TTvManager::NodeOfWindow(const TMDIChild* window) const {
    // A null window finds nothing, rather than a node that has no window. If several nodes share
    // the window, the last one is given.
    TFileNode* found = nullptr;
    for (TFileNode* node : FTree->AllNodes())
        if (window && node->Window() == window)
            found = node;
    return found;
}

// A window keeps its folder: the renamed record is saved beside the old file,
// and a record never saved still asks for a place.
void TTvManager::SyncChildName(TFileNode* node) {
    TMDIChild* window = node->Window();
    const QString text = node->Text();
    const QString title = WithoutExtension(text);
    // A new record's title still carries its ".hit"; any other is the node's
    // text without its extension, which may hold dots of its own ("2024.05.01").
    if (!window || window->Title() == title || window->Title() == text)
        return;
    window->SetTitle(title);
    if (!window->Path().isEmpty())
        window->SetPath(NameBeside(window->Path(), text));
    if (QMdiSubWindow* sub = window->SubWindow())
        sub->setWindowTitle(window->Path().isEmpty() ? text : window->Path());
    window->Target()->Record().Memo.FileName = text.toStdString();
    window->ShowMemo();
    window->SetSaved(false);
    window->UpdateCaption();
}

void TTvManager::WindowRenamed(const TMDIChild* window) {
    // The opposite direction to SyncChildName: the title "b" turns the node "a.hit" into "b.hit".
    // Title and text then agree, so the next SyncChildName stops at once.
    if (TFileNode* node = NodeOfWindow(window))
        node->SetText(window->Title() + Extension(node->Text()));
}

// ---- Print ticks ----

void TTvManager::ToggleCheck(TFileNode* node) {
    TShootRec* rec = node && node->IsHit() ? node->Record() : nullptr;
    if (!rec)
        return;
    rec->PrintCheck = rec->PrintCheck ? 0 : 1;
    // The record is already changed, so CheckChanged would find nothing to do and is spared the
    // call. Sending the update signals is left to the caller.
    const QSignalBlocker blocker(FTree);
    node->setCheckState(0, rec->PrintCheck ? Qt::Checked : Qt::Unchecked);
}

void TTvManager::SetChecks(TFileNode* node, bool check) {
    if (!node)
        return;
    // For a single hit, check is not read and the tick is flipped, which lets one popup item work
    // both ways. In a group only the hits that differ from check are flipped, so a second run
    // changes nothing.
    if (node->IsHit()) {
        ToggleCheck(node);
    } else if (node->IsGroup()) {
        for (TFileNode* hit : HitMembers(node))
            if (hit->IsChecked() != check)
                ToggleCheck(hit);
    }
    emit MenuUpdateRequested(); // the print command follows the ticks
    emit TabImagesChanged();
    FTree->viewport()->update();
}

QList<TTarget*> TTvManager::PrintTargets() const {
    QList<TTarget*> targets;
    // Goes by the ticks on the nodes. A ticked hit without a window has no target and is left out.
    for (const TFileNode* node : FTree->AllNodes())
        if (node->IsHit() && node->IsChecked() && node->Window())
            targets << node->Window()->Target();
    return targets;
}
