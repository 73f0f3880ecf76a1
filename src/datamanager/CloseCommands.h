// Closing and deleting open data: a document window closing by any path, a
// group closed, a record taken out of its group, the tree's delete command,
// saving or dropping every change before the program ends, and removing tree
// nodes with their windows. Each asks first whether changed data is saved or
// whether it may go, and remembers the windows it is releasing, which count as
// closed already.
#pragma once

#include <QPointer>
#include <QSet>

class TDataQuestions;
class TFileNode;
class TFilesTreeView;
class TFrameState;
class TMDIChild;
class TSaveCommands;
class TTvManager;

class TCloseCommands {
public:
    TCloseCommands(TTvManager* tvMgr, const TDataQuestions& questions, TSaveCommands& saving,
                   TFrameState& frameState);

    // Whether the window is on its way out.
    bool IsReleasing(const TMDIChild* window) const { return Releasing.contains(window); }
    // A window gone.
    void Forget(const TMDIChild* window) { Releasing.remove(window); }

    // Whether a window closing by its close box, the window bar, a key or a
    // command may close; asks as needed and takes its node out of the tree.
    bool CloseDocument(TMDIChild* window);
    // Asks about every changed top-level record and group; false as soon as a
    // question is cancelled.
    bool SaveAll();
    // Before the program ends: asks about every changed record and group.
    bool CloseQueryAll();
    // Asks about every change, then removes every node with its window.
    bool CloseAll();
    // The tree's delete command on the selected node.
    void DeleteSelectedNode();
    // Takes a group member out of its group with its window, after asking.
    bool RemoveFromGroup(TFileNode* node);
    // Takes the nodes whose windows are gone out of the tree.
    void RemoveNodesWithoutWindow();

private:
    // Closes a top-level group (the selected one for none) with its windows,
    // after asking; byFrame when the frame closes everything, which passes over
    // unchanged groups and lets a group stay open unsaved.
    bool CloseGroup(TFileNode* node, bool byFrame);
    bool DeleteHitNode();
    // Asks whether the changed record of a hit node is saved first: Yes saves it
    // under a name the user chooses, No leaves it unsaved. True when the caller
    // may go on, false when the user stays (or the save failed or was cancelled).
    bool ConfirmChangedRecord(TFileNode* node);
    // Asks whether the changed record of a group member is saved into its group
    // first: Yes saves the group, No leaves the change out. True when the caller
    // may go on, false when the user stays (or the save failed or was cancelled).
    bool ConfirmChangedMember(TFileNode* node);
    // Asks before a top-level hit node goes with its window: whether to delete a
    // saved record, whether to save a changed one. True when it may go.
    bool ConfirmRemoveHit(TFileNode* node);
    // A closing window's top-level hit node: asks and takes it out of the tree.
    bool ConfirmCloseHit(TFileNode* node);
    void RemoveNode(TFileNode* node);
    // Takes a node out of the tree whose window closes by itself.
    void RemoveClosingNode(TFileNode* node);
    void ReleaseWindows(TFileNode* node);
    void RemoveAllNodes();

    TTvManager* TvMgr;
    QPointer<TFilesTreeView> Tree;
    const TDataQuestions& Questions;
    TSaveCommands& Saving;
    TFrameState& FrameState;
    QSet<const TMDIChild*> Releasing;
};
