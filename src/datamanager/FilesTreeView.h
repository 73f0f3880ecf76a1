// The data manager tree: groups and hit records as nodes (a group holds hit
// records and, one level deep, sub-groups), a print tick on every hit record and
// the info grid of totals inside its right edge. It decides where a dragged node
// may land, keeps a node's extension when the user renames it, and announces
// every change of its shown rows through Ready.
#pragma once

#include "datamanager/FileNode.h"
#include "datamanager/TreeRules.h"

#include <QTreeWidget>

#include <cstdint>
#include <vector>

class TInfoGrid;

class TFilesTreeView : public QTreeWidget {
    Q_OBJECT

public:
    // The deepest level the drop rules let a node reach.
    static constexpr int LimitedLevel = 2;
    enum TRowKind : std::uint8_t { RowHit = 0, RowSubGroup = 1, RowGroup = 2, RowNoData = 3 };

    explicit TFilesTreeView(QWidget* parent = nullptr);

    TInfoGrid* InfoGrid() const { return FInfoGrid; }
    bool ShowGrid() const { return FShowGrid; }
    void SetShowGrid(bool value);
    int SortKind() const { return FSortKind; }
    void SetSortKind(int value) { FSortKind = value; }

    // The selected node, null when none is selected.
    TFileNode* SelectedNode() const;
    void SelectNode(QTreeWidgetItem* node);
    // Selects the node as a click does and announces it.
    void ClickNode(TFileNode* node);
    // All nodes in absolute order (parents before their members).
    QList<TFileNode*> AllNodes() const;
    QList<TFileNode*> TopLevelNodes() const;
    // A node is shown when no parent of it is collapsed.
    bool IsShown(const QTreeWidgetItem* node) const;
    // The node in the top row; null for an empty tree.
    TFileNode* TopNode() const;
    QList<TFileNode*> ShownNodesFromTop() const;

    void SetInfoText(int row, const QString& text);
    void SetRowKind(int row, std::uint8_t kind);
    std::uint8_t RowKind(int row) const;
    // The info grid's rows become the shown rows from the top row.
    void SyncInfoRows();
    // Expands every node. The nodes are put in order first: each expansion
    // refreshes the tree while the view lays out its rows, when reordering them
    // would pull the rows from under it.
    void ExpandAll();

    // Adds a node as the last member of parent (top level for none) and selects it.
    void AddNode(TFileNode* node, QTreeWidgetItem* parent = nullptr);
    // Deletes a node with its members.
    void DeleteNode(TFileNode* node);
    // Announces a change of the shown rows and brings the info grid in step.
    void RefreshView();

    // Moves a dragged node by the drop rules; false when the rules refuse it, the
    // move would nest deeper than the group file holds, or the group is full (said).
    bool DropNode(TFileNode* dragged, TFileNode* target, TDropPoint point);
    // Where a point of the viewport lies for the drop rules: anywhere on a node's
    // row is on that node, also near the row's top and bottom edges.
    TDropPoint DropPointAt(QPoint pos) const;
    // Whether a group (none: the top level) can take one more member; a full
    // group is refused with a message.
    bool HasRoomIn(const QTreeWidgetItem* group);

signals:
    void Ready();
    void VertScroll();
    // Before and after a dragged node is moved.
    void NodeDropping(TFileNode* node);
    void NodeDropped(TFileNode* node);
    void NodeClicked(TFileNode* node);

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The tree view sets its margins for its header here; the info grid's margin is
    // put back each time.
    void updateGeometries() override;

private:
    QTreeWidgetItem* ParentOf(const QTreeWidgetItem* node) const;
    bool CanHold(QTreeWidgetItem* parent, TFileNode* node) const;
    void PlaceInfoGrid();
    void UserScrolled();

    TInfoGrid* FInfoGrid;
    std::vector<std::uint8_t> RowKinds;
    bool FShowGrid = true;
    int FSortKind = 0;
    bool Refreshing = false;
    bool ScrollByUser = false;
};
