#include "datamanager/TvManager.h"

#include "datamanager/InfoGrid.h"
#include "datamanager/TreeRules.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "target/Target.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The commands of the tree, which the frame's action table holds.
const char* const TreeActions[] = {
    "TreeViewNewGr",          "TreeViewNewNode",       "TreeViewDeleteNode",
    "TreeViewSort",           "TreeViewInfoGridShow",  "TreeViewInfoGridHide",
    "TreeViewInfoGridPoints", "TreeViewInfoGridHits",  "TreeViewInfoGridXs",
    "TreeViewInfoGridTens",   "TreeViewInfoGridNines", "TreeViewExpand",
    "TreeViewCollapse",       "TreeViewChkBoxSelect",  "TreeViewChkBoxNotSelect",
    "TreeViewSave",           "TreeViewRename"};

// The info grid kinds 0 to 4: their commands and the hint of the grid button.
const char* const InfoGridKindActions[] = {"TreeViewInfoGridPoints", "TreeViewInfoGridHits",
                                           "TreeViewInfoGridXs", "TreeViewInfoGridTens",
                                           "TreeViewInfoGridNines"};
const char* const InfoGridKindMenuItems[] = {"pp_TotalPointToGrid", "pp_TotalHitToGrid",
                                             "pp_TotalXToGrid", "pp_Total10ToGrid",
                                             "pp_Total9ToGrid"};
const char* const InfoGridKindHints[] = {
    QT_TRANSLATE_NOOP("TTvManager", "合計点を表示"), QT_TRANSLATE_NOOP("TTvManager", "ヒットを表示"),
    QT_TRANSLATE_NOOP("TTvManager", "X金数を表示"), QT_TRANSLATE_NOOP("TTvManager", "10金数を表示"),
    QT_TRANSLATE_NOOP("TTvManager", "9金数を表示")};
constexpr int InfoGridKindCount = 5;

QString Translated(const char* text) {
    return QCoreApplication::translate("TTvManager", text);
}

QList<TFileNode*> Members(const TFileNode* node) {
    QList<TFileNode*> members;
    for (int i = 0; i < node->childCount(); ++i)
        members << TFileNode::Of(node->child(i));
    return members;
}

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
        if ((i > 0 && *child < *parent->child(i - 1)) || !InOrder(child))
            return false;
    }
    return true;
}

} // namespace

void SetHint(QAction* action, const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

TTvManager::TTvManager(TFilesTreeView* tree, QWidget* frame) : QObject(frame), FTree(tree) {
    CreateActions(frame);
    CreateMenus(frame);
    ConnectTree();
}

// ---- Commands, tool bar and popups ----

// The frame's tree commands; a frame without one gets a plain command of that name.
void TTvManager::CreateActions(QWidget* frame) {
    for (const char* name : TreeActions) {
        const QString objectName = QString::fromLatin1(name);
        auto* action = frame->findChild<QAction*>(objectName);
        if (!action) {
            action = new QAction(objectName, frame);
            action->setObjectName(objectName);
        }
        action->setEnabled(true);
        Actions[objectName] = action;
    }
    connect(Action("TreeViewNewNode"), &QAction::triggered, this, [this, frame] {
        const char* command = MakesGroup() ? "TreeViewNewGr" : "FileNew";
        if (auto* action = frame->findChild<QAction*>(QString::fromLatin1(command)))
            action->trigger();
    });
    connect(Action("TreeViewSort"), &QAction::triggered, this, &TTvManager::TreeViewSortExecute);
    connect(Action("TreeViewInfoGridShow"), &QAction::triggered, this,
            &TTvManager::TreeViewInfoGridShowExecute);
    connect(Action("TreeViewInfoGridHide"), &QAction::triggered, this,
            &TTvManager::TreeViewInfoGridHideExecute);
    Action("TreeViewInfoGridShow")->setCheckable(true);
    Action("TreeViewInfoGridShow")->setChecked(true);
    for (int kind = 0; kind < InfoGridKindCount; ++kind)
        connect(Action(QString::fromLatin1(InfoGridKindActions[kind])), &QAction::triggered, this,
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

namespace {

// The node popup: item name, command, and the caption where it is not the
// command's own; an empty row is a separator.
struct TNodeMenuItem {
    const char* Name;
    const char* Command;
    const char* Caption;
};
const TNodeMenuItem NodeMenuItems[] = {
    {"HIT1", "FileNew", QT_TRANSLATE_NOOP("TTvManager", "的中データ(.HIT)を新規作成...")},
    {"NdClk_Add", "FileOpenOfHit", QT_TRANSLATE_NOOP("TTvManager", "的中データ(.HIT)を追加(&O)...")},
    {"NdClk_Delete", "TreeViewDeleteNode", nullptr},
    {},
    {"NdClk_Save", "TreeViewSave", nullptr},
    {"NdClk_Rename", "TreeViewRename", nullptr},
    {"NdClk_Trend", "ViewTrend", QT_TRANSLATE_NOOP("TTvManager", "トレンド...")},
    {},
    {"NdClk_Expand", "TreeViewExpand", nullptr},
    {"NdClk_Collapse", "TreeViewCollapse", nullptr},
    {},
    {"NdClk_SelectAll", "TreeViewChkBoxSelect", nullptr},
    {"NdClk_NotSelectAll", "TreeViewChkBoxNotSelect", nullptr},
};

} // namespace

void TTvManager::CreateMenus(QWidget* frame) {
    // A menu item that runs a command; frame commands are looked up when chosen.
    auto item = [this, frame](QMenu* menu, const char* name, const QString& caption,
                              const QString& command) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, frame, command] {
            QAction* action = Actions.count(command) ? Actions.at(command)
                                                     : frame->findChild<QAction*>(command);
            if (action)
                action->trigger();
        });
        return item;
    };
    PpMenu_TvNodeClickEdit = new QMenu(frame);
    PpMenu_TvNodeClickEdit->setObjectName(QStringLiteral("PpMenu_TvNodeClickEdit"));
    for (const TNodeMenuItem& entry : NodeMenuItems) {
        if (!entry.Name) {
            PpMenu_TvNodeClickEdit->addSeparator();
            continue;
        }
        const QString command = QString::fromLatin1(entry.Command);
        item(PpMenu_TvNodeClickEdit, entry.Name,
             entry.Caption ? tr(entry.Caption) : Action(command)->text(), command);
    }
    SetHint(PpMenu_TvNodeClickEdit->actions().first(), tr("新規作成|新しいデータファイルを作成"));

    PpMenu_TvNodePlus = new QMenu(frame);
    PpMenu_TvNodePlus->setObjectName(QStringLiteral("PpMenu_TvNodePlus"));
    auto* makeKinds = new QActionGroup(this);
    QAction* makeGroup = item(PpMenu_TvNodePlus, "MakeHGR", tr("グループ(.HGR)を新規追加..."),
                              QStringLiteral("TreeViewNewGr"));
    QAction* makeHit = item(PpMenu_TvNodePlus, "MakeHIT", tr("的中データ(.HIT)を新規追加..."),
                            QStringLiteral("FileNew"));
    for (QAction* kind : {makeGroup, makeHit}) {
        kind->setCheckable(true);
        makeKinds->addAction(kind);
    }
    makeGroup->setChecked(true);
    PpMenu_TvNodePlus->addSeparator();
    item(PpMenu_TvNodePlus, "G2", tr("グループを開く(&G)..."), QStringLiteral("FileOpenOfGroup"));
    item(PpMenu_TvNodePlus, "HITO1", tr("的中データを開く(&O)..."),
         QStringLiteral("FileOpenOfHit"));

    PpMenu_TvInfoGrid = new QMenu(frame);
    PpMenu_TvInfoGrid->setObjectName(QStringLiteral("PpMenu_TvInfoGrid"));
    InfoGridKinds = new QActionGroup(this);
    for (int kind = 0; kind < InfoGridKindCount; ++kind) {
        const QString command = QString::fromLatin1(InfoGridKindActions[kind]);
        QAction* choice =
            item(PpMenu_TvInfoGrid, InfoGridKindMenuItems[kind], Action(command)->text(), command);
        choice->setCheckable(true);
        InfoGridKinds->addAction(choice);
    }
    InfoGridKinds->actions().first()->setChecked(true);
    PpMenu_TvInfoGrid->addSeparator();
    item(PpMenu_TvInfoGrid, "pp_HideGrid", Action("TreeViewInfoGridHide")->text(),
         QStringLiteral("TreeViewInfoGridHide"));
}

QToolBar* TTvManager::CreateToolBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar_Tree"));
    // Small pictures, as on the frame's bars, so that every button fits the panel.
    bar->setIconSize(QSize(16, 16));
    bar->addAction(Action("TreeViewNewNode"));
    bar->addAction(Action("TreeViewDeleteNode"));
    bar->addSeparator();
    bar->addActions({Action("TreeViewSort"), Action("TreeViewExpand"), Action("TreeViewCollapse")});
    bar->addSeparator();
    bar->addAction(Action("TreeViewInfoGridShow"));
    const std::pair<const char*, QMenu*> dropDowns[] = {{"TreeViewNewNode", PpMenu_TvNodePlus},
                                                        {"TreeViewInfoGridShow", PpMenu_TvInfoGrid}};
    for (const auto& [name, menu] : dropDowns) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Action(name)));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    qobject_cast<QToolButton*>(bar->widgetForAction(Action("TreeViewInfoGridShow")))
        ->setObjectName(QStringLiteral("tb_ShowGrid"));
    return bar;
}

bool TTvManager::MakesGroup() const {
    return PpMenu_TvNodePlus->findChild<QAction*>(QStringLiteral("MakeHGR"))->isChecked() ||
           !PpMenu_TvNodePlus->findChild<QAction*>(QStringLiteral("MakeHIT"))->isChecked();
}

void TTvManager::PreparePopupMenu(TFileNode* node) {
    auto item = [this](const char* name) {
        return PpMenu_TvNodeClickEdit->findChild<QAction*>(QString::fromLatin1(name));
    };
    if (!node)
        return;
    QAction* selectAll = item("NdClk_SelectAll");
    QAction* notSelectAll = item("NdClk_NotSelectAll");
    if (node->IsGroup()) {
        item("NdClk_Delete")->setVisible(true);
        item("NdClk_Add")->setVisible(true);
        item("NdClk_Expand")->setVisible(!node->isExpanded());
        item("NdClk_Collapse")->setVisible(node->isExpanded());
        const QList<TFileNode*> hits = HitMembers(node);
        const auto checked = std::count_if(hits.begin(), hits.end(),
                                           [](const TFileNode* hit) { return hit->IsChecked(); });
        if (!hits.isEmpty()) {
            selectAll->setVisible(checked < hits.size());
            selectAll->setText(tr("全て選択する"));
            notSelectAll->setVisible(checked > 0);
            notSelectAll->setText(tr("全て選択を解除"));
        }
    } else if (node->IsHit()) {
        item("NdClk_Delete")->setVisible(true);
        for (const char* hidden : {"NdClk_Expand", "NdClk_Collapse", "NdClk_Add", "NdClk_NotSelectAll"})
            item(hidden)->setVisible(false);
        selectAll->setVisible(true);
        selectAll->setText(node->IsChecked() ? tr("選択を解除") : tr("選択する"));
    }
    item("NdClk_Save")->setVisible(node->Level() == 0);
    item("NdClk_Trend")->setVisible(node->IsGroup());
}

// ---- Tree events ----

void TTvManager::ConnectTree() {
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
    auto* node = static_cast<TFileNode*>(FTree->itemAt(pos));
    FTree->SelectNode(node);
    const QPoint global = FTree->viewport()->mapToGlobal(pos);
    if (node) {
        TreeClick(node);
        PreparePopupMenu(node);
        PpMenu_TvNodeClickEdit->popup(global);
    } else {
        PpMenu_TvNodePlus->popup(global);
    }
}

// A tick set or cleared by the user goes into the record.
void TTvManager::CheckChanged(QTreeWidgetItem* item) {
    TFileNode* node = TFileNode::Of(item);
    TShootRec* rec = node->Record();
    if (!node->IsHit() || !rec || (rec->PrintCheck == 1) == node->IsChecked())
        return;
    rec->PrintCheck = node->IsChecked() ? 1 : 0;
    emit MenuUpdateRequested(); // the print command follows the ticks
    emit TabImagesChanged();
}

// Before a dragged node moves: a record no longer stands where it was saved.
// The groups it leaves and joins follow from their bytes.
void TTvManager::DropNode(TFileNode* node) {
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
    FTree->SetSortKind((FTree->SortKind() + 1) % 4);
    RefreshTree();
}

void TTvManager::TreeViewInfoGridShowExecute() {
    if (FTree->ShowGrid()) {
        SetInfoGridKind((FInfoGridKind + 1) % InfoGridKindCount);
    } else {
        RefreshTree();
        FTree->SetShowGrid(true);
    }
    Action("TreeViewInfoGridShow")->setChecked(true);
}

void TTvManager::TreeViewInfoGridHideExecute() {
    FTree->SetShowGrid(false);
    Action("TreeViewInfoGridShow")->setChecked(false);
}

void TTvManager::SetInfoGridKind(int kind) {
    FInfoGridKind = kind;
    InfoGridKinds->actions().at(kind)->setChecked(true);
    SetHint(Action("TreeViewInfoGridShow"), Translated(InfoGridKindHints[kind]));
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

TFileNode* TTvManager::AddMember(TFileNode* group, const TShootRec& rec) {
    QString text = QString::fromStdString(rec.Memo.FileName).trimmed();
    // A record made new carries its name without the extension, and a blank one
    // none at all; its node and window need one.
    if (!IsHitFileName(text.toStdString()))
        text += QStringLiteral(".hit");
    auto* node = new TFileNode(text, OpenMember(rec, text));
    group->addChild(node);
    return node;
}

void TTvManager::TvFileOpenToTree(const QString& fileName, const TGroupContents& contents) {
    // Named after the file opened, not the title stored inside, which a copied or
    // renamed file keeps from its original: saving writes back to this file.
    auto* group = new TFileNode(QFileInfo(fileName).fileName(), THgrRec{fileName, {}});
    FTree->addTopLevelItem(group);
    for (const TGroupContents::Member& member : contents.Members) {
        if (!member.IsGroup) {
            AddMember(group, member.Rec);
            continue;
        }
        const QString name = QString::fromStdString(member.Name);
        auto* subGroup = new TFileNode(name, THgrRec{name, {}});
        group->addChild(subGroup);
        for (const TShootRec& rec : member.Records)
            AddMember(subGroup, rec);
    }
    Rebaseline(group);
    FTree->ExpandAll();
    FTree->SelectNode(FTree->topLevelItem(0));
    FTree->RefreshView();
}

TShootRec TTvManager::StoredRecord(TMDIChild* window) {
    window->Target()->GetShotCount(); // brings the record's shot count up to date
    return window->Target()->Record().WithoutTakenBackShots();
}

TShootRec TTvManager::StoredMember(const TFileNode* hit) {
    TShootRec rec = StoredRecord(hit->Window());
    rec.Memo.FileName = hit->Text().toStdString();
    return rec;
}

QList<TFileNode*> TTvManager::HitMembers(const TFileNode* group) {
    QList<TFileNode*> hits;
    for (TFileNode* member : Members(group)) {
        if (member->IsHit())
            hits << member;
        else if (member->IsGroup())
            hits << HitMembers(member);
    }
    return hits;
}

std::string TTvManager::GroupBytes(const TFileNode* node, const QString& fileName,
                                   TMemberOrder order) {
    std::vector<TShootRec> records;
    std::vector<TNestedGroup> subGroups;
    for (TFileNode* member : Members(node)) {
        if (member->IsHit() && member->Window())
            records.push_back(StoredMember(member));
        else if (member->IsGroup() && member->childCount() > 0) {
            subGroups.push_back({member->Text().toStdString(), {}});
            for (TFileNode* hit : Members(member))
                if (hit->IsHit() && hit->Window())
                    subGroups.back().Records.push_back(StoredMember(hit));
        }
    }
    if (order == TMemberOrder::ByName) {
        const auto byName = [](const TShootRec& a, const TShootRec& b) {
            return a.Memo.FileName < b.Memo.FileName;
        };
        std::stable_sort(records.begin(), records.end(), byName);
        for (TNestedGroup& subGroup : subGroups)
            std::stable_sort(subGroup.Records.begin(), subGroup.Records.end(), byName);
        std::stable_sort(subGroups.begin(), subGroups.end(),
                         [](const TNestedGroup& a, const TNestedGroup& b) { return a.Title < b.Title; });
    }
    return GroupFileBytes(QFileInfo(fileName).fileName().toStdString(), records, subGroups);
}

void TTvManager::SaveGroup(TFileNode* node, const QString& fileName) {
    if (!node || !node->IsGroup())
        return;
    WriteFileAtomically(fileName.toStdString(), GroupBytes(node, fileName, TMemberOrder::Tree));

    // Written: the group is now the file, under the file's name.
    node->Group()->FilePath = fileName;
    node->SetText(QFileInfo(fileName).fileName());
    for (TFileNode* member : Members(node))
        if (THgrRec* rec = member->Group())
            rec->FilePath = member->Text();
    Rebaseline(node);
    MarkGroupMembersSaved(node);
    RefreshTree();
}

void TTvManager::MarkGroupMembersSaved(TFileNode* node) {
    for (TFileNode* hit : HitMembers(node))
        if (TMDIChild* window = hit->Window()) {
            window->SetSaved(true);
            window->SetModified(false);
            window->UpdateCaption();
        }
}

// Whatever changed (members, their records, sub-groups, names) shows in the
// bytes, so no path that changes a group needs to mark it. The members are taken
// in name order: the order the tree is sorted in, which saving follows, is a
// view and changes nothing the file holds for the user.
bool TTvManager::GroupUnchanged(TFileNode* node) {
    node = node ? node->TopLevelNode() : nullptr;
    if (!node || !node->IsGroup() || node->childCount() == 0)
        return true;
    try {
        return GroupBytes(node, node->Text(), TMemberOrder::ByName) == node->Group()->SavedBytes;
    } catch (const THitFileError&) {
        return false; // a group that cannot be written as it is differs from its file
    }
}

void TTvManager::Rebaseline(TFileNode* node) {
    std::string& saved = node->Group()->SavedBytes;
    try {
        saved = GroupBytes(node, node->Text(), TMemberOrder::ByName);
    } catch (const THitFileError&) {
        saved.clear();
    }
}

// ---- Tree ----

int TTvManager::NodeTotal(TFileNode* node) const {
    if (node->IsHit()) {
        TMDIChild* window = node->Window();
        if (!window)
            return 0;
        window->Target()->GetShotCount();
        return RecordTotal(window->Target()->Record(), FInfoGridKind);
    }
    int total = 0;
    for (TFileNode* hit : HitMembers(node))
        total += NodeTotal(hit);
    return total;
}

// Also runs from the tree's expand and collapse signals, in the middle of the
// view laying out its rows (see TFilesTreeView::ExpandAll): a tree already in
// order is not sorted again.
void TTvManager::RefreshTree() {
    const QSignalBlocker blocker(FTree);
    if (!InOrder(FTree->invisibleRootItem()))
        FTree->sortItems(0, Qt::AscendingOrder);
    // The grid first gets a row for every node shown, a group just expanded too,
    // so that every total below has its row to go to.
    FTree->SyncInfoRows();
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
    if (IsInside(FTargetGroupNode, node))
        FTargetGroupNode = nullptr;
    if (IsInside(DragParent, node))
        DragParent = nullptr;
    FTree->DeleteNode(node);
    emit MenuUpdateRequested(); // the print command follows the ticks
}

bool TTvManager::NameAlreadyOpen(const QString& fileName, int level) {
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
    if (TFileNode* node = NodeOfWindow(window))
        node->SetText(window->Title() + Extension(node->Text()));
}

// ---- Print ticks ----

void TTvManager::ToggleCheck(TFileNode* node) {
    TShootRec* rec = node && node->IsHit() ? node->Record() : nullptr;
    if (!rec)
        return;
    rec->PrintCheck = rec->PrintCheck ? 0 : 1;
    const QSignalBlocker blocker(FTree);
    node->setCheckState(0, rec->PrintCheck ? Qt::Checked : Qt::Unchecked);
}

void TTvManager::SetChecks(TFileNode* node, bool check) {
    if (!node)
        return;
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
    for (const TFileNode* node : FTree->AllNodes())
        if (node->IsHit() && node->IsChecked() && node->Window())
            targets << node->Window()->Target();
    return targets;
}
