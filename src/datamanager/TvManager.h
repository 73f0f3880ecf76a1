// The tree manager fills and maintains the data manager tree: it opens a group
// file into the tree with one document window per member, writes a group back,
// sorts the tree, writes the totals beside the rows, tells whether a group holds
// what its file holds (the bytes saving it would write against those last read or
// written), keeps the print ticks with the list of targets to print, and owns
// the tree's commands, tool bar and popup menus.
#pragma once

#include "datamanager/FilesTreeView.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class TMDIChild;
class TTarget;
struct TGroupContents;

// Gives a command its hint "short|long": the short part as its tool tip, the
// long one on the status bar; a hint without a bar is both.
void SetHint(QAction* action, const QString& hint);

class TTvManager : public QObject {
    Q_OBJECT

public:
    // Opens one record of a group as a document window named name (opened from a
    // group); null when no window could be made.
    using TMemberOpener = std::function<TMDIChild*(const TShootRec& rec, const QString& name)>;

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
    // Writes the group at node to fileName: its hit records, then each sub-group
    // with records as a nested group. Throws THitFileError (the old file stays as
    // it was, the group and its members stay changed); on success the members
    // count as saved and the group as unchanged.
    void SaveGroup(TFileNode* node, const QString& fileName);
    // The bytes saving the group at node under fileName would write, with its
    // members in the tree's order or in name order. Throws THitFileError for a
    // group that cannot be written.
    enum class TMemberOrder { Tree, ByName };
    static std::string GroupBytes(const TFileNode* node, const QString& fileName,
                                  TMemberOrder order);
    // Whether saving the top-level group that holds node (or is node) would write
    // what its file holds; a group without members has nothing to save.
    static bool GroupUnchanged(TFileNode* node);
    // A top-level group as it is now is what its file holds (after it was read
    // or written).
    static void Rebaseline(TFileNode* node);
    void MarkGroupMembersSaved(TFileNode* node);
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

    // ---- Commands, tool bar and popups ----
    QAction* Action(const QString& name) const { return Actions.at(name); }
    QToolBar* CreateToolBar(QWidget* parent);
    QMenu* NodeMenu() const { return PpMenu_TvNodeClickEdit; }
    QMenu* PlusMenu() const { return PpMenu_TvNodePlus; }
    QMenu* InfoGridMenu() const { return PpMenu_TvInfoGrid; }
    // Shows the items of the node popup that fit node.
    void PreparePopupMenu(TFileNode* node);
    // True when the new node command makes a group, false when it makes hit data.
    bool MakesGroup() const;

signals:
    // The frame's commands, the tab images and the status bar must follow.
    void MenuUpdateRequested();
    // The tree was brought up to date after a change: what shows its records follows.
    void TreeRefreshed();
    void TabImagesChanged();
    void StatusMessage(const QString& text);

private:
    void CreateActions(QWidget* frame);
    void CreateMenus(QWidget* frame);
    void ConnectTree();
    TFileNode* AddMember(TFileNode* group, const TShootRec& rec);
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
    TMemberOpener OpenMember;
    std::map<QString, QAction*> Actions;
    QMenu* PpMenu_TvNodeClickEdit = nullptr;
    QMenu* PpMenu_TvNodePlus = nullptr;
    QMenu* PpMenu_TvInfoGrid = nullptr;
    QActionGroup* InfoGridKinds = nullptr;
    TFileNode* FTargetGroupNode = nullptr;
    TFileNode* DragParent = nullptr;
    int FInfoGridKind = 0;
};
