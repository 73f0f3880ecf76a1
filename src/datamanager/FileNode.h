// One node of the data manager tree: a hit record shown by its document window,
// or a group with its own record. The kind follows from the node's text (".hit"
// or ".HIT", ".hgr" or ".HGR"), so a renamed node keeps its kind with its extension.
#pragma once

#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"

#include <QList>
#include <QPointer>
#include <QTreeWidgetItem>

#include <memory>
#include <string>

// What a group file's bytes are made from: its name, and its records and nested
// groups in the order they are written.
struct TGroupSource {
    std::string FileName;
    std::vector<TShootRec> Records;
    std::vector<TNestedGroup> SubGroups;

    bool operator==(const TGroupSource&) const = default;
};

// The record of a group node.
struct THgrRec {
    QString FilePath; // the file the group was opened from or saved to; empty for a new group
    // What saving the group wrote when it was last saved, or would have written
    // right after it was read, with its members in name order, and what those
    // bytes were made from; both empty for a group never read or saved.
    std::string SavedBytes;
    TGroupSource SavedSource;
};

class TFileNode : public QTreeWidgetItem {
public:
    // A hit node showing the record of window.
    TFileNode(const QString& text, TMDIChild* window);
    // A group node owning its record.
    TFileNode(const QString& text, const THgrRec& group);

    static TFileNode* Of(QTreeWidgetItem* item) { return static_cast<TFileNode*>(item); }

    bool IsHit() const;
    bool IsGroup() const;
    // 0 top level, 1 member of a group, 2 member of a sub-group.
    int Level() const;
    // The top-level node that holds this one; itself at the top level.
    TFileNode* TopLevelNode();
    // The nodes one level down, in tree order.
    QList<TFileNode*> Members() const;
    // The document window of a hit node; null for a group or a window already gone.
    TMDIChild* Window() const { return FWindow.data(); }
    // The window's record; null when there is none.
    TShootRec* Record() const;
    // The group record; null for a hit node.
    THgrRec* Group() const { return FGroup.get(); }
    QString Text() const { return text(0); }
    void SetText(const QString& value) { setText(0, value); }
    bool IsChecked() const { return checkState(0) == Qt::Checked; }

    // Sorts by the tree's sort kind.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    QPointer<TMDIChild> FWindow;
    std::unique_ptr<THgrRec> FGroup;
};
