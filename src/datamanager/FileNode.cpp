/*
 * Implements the tree's nodes, whose place in the tree and kind are worked out on demand from
 * parent links and text rather than stored. A hit node reaches its record through its window,
 * while a group node owns its record.
 */
#include "datamanager/FileNode.h"

#include "datamanager/FilesTreeView.h"
#include "datamanager/TreeRules.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "target/Target.h"

// No drop flag here, unlike a group; the check box is the print tick.
TFileNode::TFileNode(const QString& text, TMDIChild* window) : FWindow(window) {
    setText(0, text);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
             Qt::ItemIsUserCheckable);
    setCheckState(0, Qt::Unchecked);
}

TFileNode::TFileNode(const QString& text, const THgrRec& group)
    : FGroup(std::make_unique<THgrRec>(group)) {
    setText(0, text);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
             Qt::ItemIsDropEnabled);
}

bool TFileNode::IsHit() const {
    return IsHitFileName(Text().toStdString());
}

bool TFileNode::IsGroup() const {
    return IsGroupFileName(Text().toStdString());
}

int TFileNode::Level() const {
    int level = 0;
    for (const QTreeWidgetItem* up = parent(); up; up = up->parent())
        ++level;
    return level;
}

TFileNode* TFileNode::TopLevelNode() {
    QTreeWidgetItem* top = this;
    while (top->parent())
        top = top->parent();
    return Of(top);
}

QList<TFileNode*> TFileNode::Members() const {
    QList<TFileNode*> members;
    for (int i = 0; i < childCount(); ++i)
        members << Of(child(i));
    return members;
}

// The pointer leads into the window's target, so it must not be kept beyond the window's life.
TShootRec* TFileNode::Record() const {
    return FWindow ? &FWindow->Target()->Record() : nullptr;
}

// Called by Qt while sorting; other must be a TFileNode too. Outside a TFilesTreeView, sort kind 0
// applies.
bool TFileNode::operator<(const QTreeWidgetItem& other) const {
    const auto* tree = qobject_cast<const TFilesTreeView*>(treeWidget());
    const auto& node = static_cast<const TFileNode&>(other);
    return CompareNodes(Text(), IsHit(), node.Text(), node.IsHit(), tree ? tree->SortKind() : 0) <
           0;
}
