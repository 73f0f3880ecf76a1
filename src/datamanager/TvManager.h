// The tree manager fills and maintains the data manager tree: it opens a group
// file into the tree and writes a group back (see TGroupFile), sorts the tree,
// writes the totals beside the rows, keeps the print ticks with the list of
// targets to print, answers the user's keys, clicks and drags on the tree, and
// runs the tree's commands, whose actions, tool bar and popups TTreeCommands makes.
#pragma once

#include "datamanager/FilesTreeView.h"
#include "datamanager/GroupFile.h"
#include "datamanager/TreeCommands.h"

#include <QList>
#include <QObject>

class QToolBar;
class TMDIChild;
class TTarget;
struct TGroupContents;

class TTvManager : public QObject {
    Q_OBJECT

public:
    // Opens one record of a group as a document window named name (opened from a
    // group); null when no window could be made.
    using TMemberOpener = TGroupFile::TMemberOpener;

    // The actions are created with frame as their parent, so that they can be
    // found by name there.
    TTvManager(TFilesTreeView* tree, QWidget* frame);

    TFilesTreeView* Tree() const { return FTree; }
    void SetMemberOpener(TMemberOpener opener) { OpenMember = std::move(opener); }

    // ---- State the frame and the data manager read ----
    int InfoGridKind() const { return FInfoGridKind; }
    void SetInfoGridKind(int kind);
    int SortKind() const { return FTree->SortKind(); }
    bool HasPrintChecked() const { return !PrintTargets().isEmpty(); }
    // The records ticked for printing, in the tree's order as it is now: a sort,
    // a rename or a drop since they were ticked changes the order they print in.
    QList<TTarget*> PrintTargets() const;
    // The group under which new and opened hit records are added; null for the top level.
    TFileNode* TargetGroupNode() const { return FTargetGroupNode; }
    void SetTargetGroupNode(TFileNode* node) { FTargetGroupNode = node; }

    // ---- Groups ----
    // Opens the group read from a group file into the tree, named after the file,
    // each member in its own window.
    void TvFileOpenToTree(const QString& fileName, const TGroupContents& contents);
    // Writes the group at node to fileName (TGroupFile::Write) and refreshes the
    // tree. Throws THitFileError; the old file and the group stay as they were.
    void SaveGroup(TFileNode* node, const QString& fileName);
    // A window's record as it is stored: its shot count brought up to date and the
    // shots taken back (kept in memory for redo) left out.
    static TShootRec StoredRecord(TMDIChild* window);
    // A group member's record as it is stored: under the name the tree shows for
    // it, which a copied file may not hold in its record.
    static TShootRec StoredMember(const TFileNode* hit);
    // The group whose trend the trend command shows: the chosen group, or the
    // group of the chosen record; null when there is none.
    TFileNode* TrendGroup() const;
    // The hit members of a group and of its sub-groups, in tree order.
    static QList<TFileNode*> HitMembers(const TFileNode* group);

    // ---- Tree ----
    // Sorts, updates the groups' marks and writes the totals of the shown rows.
    void RefreshTree();
    int NodeTotal(TFileNode* node) const;
    // Adds a hit node for window under the target group (top level when none).
    TFileNode* AddHitNode(TMDIChild* window, const QString& text);
    // Deletes a node with its members; a target group inside it is forgotten.
    void DeleteNode(TFileNode* node);
    // Shows the warning and answers true when a node at level has the file name
    // of fileName (letter case included).
    bool NameAlreadyOpen(const QString& fileName, int level);
    TFileNode* NodeOfWindow(const TMDIChild* window) const;
    // A hit node whose text was edited renames its window and marks it not saved.
    void SyncChildName(TFileNode* node);
    // A window renamed through its memo: its node takes the name, keeping its extension.
    void WindowRenamed(const TMDIChild* window);

    // ---- Print ticks ----
    // Ticks or clears a hit node (turns it over) or every hit member of a group.
    void SetChecks(TFileNode* node, bool check);

    // ---- Commands, tool bar and popups (TTreeCommands) ----
    QAction* Action(const QString& name) const { return Commands->Action(name); }
    QToolBar* CreateToolBar(QWidget* parent) { return Commands->CreateToolBar(parent); }
    QMenu* NodeMenu() const { return Commands->NodeMenu(); }
    QMenu* PlusMenu() const { return Commands->PlusMenu(); }
    void PreparePopupMenu(TFileNode* node) { Commands->PreparePopupMenu(node); }

signals:
    // The frame's commands, the tab images and the status bar must follow.
    void MenuUpdateRequested();
    // The tree was brought up to date after a change: what shows its records follows.
    void TreeRefreshed();
    void TabImagesChanged();
    void StatusMessage(const QString& text);

private:
    // What the tree commands do.
    void ConnectCommands();
    void ConnectTree();
    // Turns a hit node's print tick over, in its record and in the tree; the list
    // of targets to print is the caller's to collect.
    void ToggleCheck(TFileNode* node);
    // Delete and Ctrl+X delete the selected node, Space turns its print tick
    // over; true when the key was taken.
    bool TreeKeyDown(QKeyEvent* key);
    void TreeClick(TFileNode* node);
    void TreeMouseUp(QPoint pos);
    void CheckChanged(QTreeWidgetItem* item);
    void DropNode(TFileNode* node);
    void EndDrag(TFileNode* node);
    void TreeViewSortExecute();
    void TreeViewInfoGridShowExecute();
    void TreeViewInfoGridHideExecute();
    void ExpandOrCollapse(bool expand);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TFilesTreeView* FTree;
    TTreeCommands* Commands;
    TMemberOpener OpenMember;
    TFileNode* FTargetGroupNode = nullptr;
    TFileNode* DragParent = nullptr;
    int FInfoGridKind = 0;
};
