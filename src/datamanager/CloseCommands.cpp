/*
 * Decides whether open records and groups may go and takes them out of the tree with their
 * windows. A closing window comes in through CloseDocument, the tree's delete command through
 * DeleteSelectedNode, and both share the questions asked before a removal; SaveAll asks about
 * changes without removing nodes itself. The Releasing set ties the paths together: a window
 * entered there may close without another question, which matters because closing it from here
 * leads back into CloseDocument. After a removal the node pointer must no longer be followed.
 */
#include "datamanager/CloseCommands.h"

#include "datamanager/DataQuestions.h"
#include "datamanager/FrameState.h"
#include "datamanager/SaveCommands.h"
#include "datamanager/TvManager.h"
#include "document/ChildWin.h"

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QToolButton>

TCloseCommands::TCloseCommands(TTvManager* tvMgr, const TDataQuestions& questions,
                               TSaveCommands& saving, TFrameState& frameState)
    : TvMgr(tvMgr), Tree(tvMgr->Tree()), Questions(questions), Saving(saving),
      FrameState(frameState) {}

// ---- Asking about every change ----

// Every changed top-level record and every changed group (a sub-group is saved
// with its top-level group).
bool TCloseCommands::SaveAll() {
    TvMgr->RefreshTree();
    for (TFileNode* node : Tree->AllNodes()) {
        // A node that went while an earlier question or save ran is skipped here, before its
        // pointer is followed.
        if (!Tree->AllNodes().contains(node))
            continue;
        TMDIChild* window = node->Window();
        if (node->IsHit() && node->Level() == 0 && window && !window->Saved()) {
            if (!ConfirmChangedRecord(node))
                return false;
            continue;
        }
        if (!node->IsGroup() || node->Level() != 0 || TGroupFile::Unchanged(node))
            continue;
        if (!CloseGroup(node, true))
            return false;
    }
    return true;
}

bool TCloseCommands::CloseQueryAll() {
    Tree->ExpandAll();
    return SaveAll();
}

bool TCloseCommands::CloseAll() {
    const bool saved = SaveAll();
    if (saved)
        RemoveAllNodes();
    FrameState.UpdateMainCaption();
    return saved;
}

// ---- Closing and deleting ----

bool TCloseCommands::CloseDocument(TMDIChild* window) {
    // Windows that ReleaseWindows closes come back through here; their questions were asked
    // already.
    if (Releasing.contains(window))
        return true;
    window->CommitMemoEdit();
    TFileNode* node = TvMgr->NodeOfWindow(window);
    if (!node)
        return true;
    bool close = RemoveFromGroup(node);
    // RemoveFromGroup returns false both for a top-level node and for a refused removal, so the
    // parent test keeps a refused member from being asked about again as a top-level record.
    if (!close && !node->parent())
        close = ConfirmCloseHit(node);
    if (close) {
        Releasing.insert(window);
        FrameState.MenuUpdate();
    }
    return close;
}

bool TCloseCommands::RemoveFromGroup(TFileNode* node) {
    if (!node || !node->parent())
        return false;
    Tree->SelectNode(node);
    if (!ConfirmChangedMember(node))
        return false;
    Tree->SelectNode(node);
    const int answer =
        Questions.Ask(TDataQuestions::AskRemoveFromGroup, node->Text(), node->parent()->text(0));
    Tree->SelectNode(node);
    if (answer != QMessageBox::Ok)
        return false;
    RemoveNode(node);
    return true;
}

bool TCloseCommands::ConfirmChangedMember(TFileNode* node) {
    const TMDIChild* window = node->Window();
    if (!window || window->Saved() || TGroupFile::Unchanged(node))
        return true;
    switch (Questions.Ask(TDataQuestions::AskHitChanged, WithoutExtension(node->Text()))) {
    case QMessageBox::Yes:
        // The group is saved as a whole from its top-level node, even for a member of a nested
        // group.
        return Saving.SaveGroupInPlace(node->TopLevelNode());
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool TCloseCommands::ConfirmChangedRecord(TFileNode* node) {
    switch (Questions.Ask(TDataQuestions::AskHitChanged, WithoutExtension(node->Text()))) {
    case QMessageBox::Yes:
        return Saving.SaveHitNodeAs(node);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool TCloseCommands::ConfirmRemoveHit(TFileNode* node) {
    // Needs a node with a window, which both callers make sure of. A saved record gets the delete
    // question; a changed one gets only the save question, where No also lets it go.
    if (node->Window()->Saved())
        return Questions.Ask(TDataQuestions::AskHitDelete, WithoutExtension(node->Text())) ==
               QMessageBox::Ok;
    return ConfirmChangedRecord(node);
}

bool TCloseCommands::ConfirmCloseHit(TFileNode* node) {
    Tree->SelectNode(node);
    if (!ConfirmRemoveHit(node))
        return false;
    RemoveClosingNode(node);
    return true;
}

bool TCloseCommands::DeleteHitNode() {
    TFileNode* node = Tree->SelectedNode();
    if (!node || !node->Window() || node->parent() || !ConfirmRemoveHit(node))
        return false;
    RemoveNode(node);
    return true;
}

bool TCloseCommands::CloseGroup(TFileNode* node, bool byFrame) {
    if (node)
        Tree->SelectNode(node);
    else
        node = Tree->SelectedNode();
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return false;
    if (TGroupFile::Unchanged(node)) {
        if (byFrame)
            return false;
        const int answer = Questions.Ask(TDataQuestions::AskGroupDelete, node->Text());
        Tree->SelectNode(node);
        if (answer != QMessageBox::Ok)
            return false;
    } else {
        const int answer = Questions.Ask(TDataQuestions::AskGroupChanged, node->Text());
        Tree->SelectNode(node);
        if (answer == QMessageBox::Cancel)
            return false;
        // Yes counts only if the save went through. For the frame, No or a completed save returns
        // true with the group still in the tree; otherwise both lead on to the removal below.
        const bool saved = answer == QMessageBox::Yes && Saving.SaveGroupAs(node);
        if (byFrame)
            return answer == QMessageBox::No || saved;
        if (answer == QMessageBox::Yes && !saved)
            return false;
    }
    RemoveNode(node);
    return true;
}

void TCloseCommands::DeleteSelectedNode() {
    TFileNode* node = Tree->SelectedNode();
    if (!node)
        return;
    // An empty group goes without a question, at whatever level.
    if (node->IsGroup() && node->childCount() == 0) {
        RemoveNode(node);
        return;
    }
    if (node->IsGroup() && node->Level() == 0) {
        CloseGroup(nullptr, false);
        return;
    }
    // After a successful removal the node is gone, and the short circuit keeps IsHit from being
    // called on it. DeleteHitNode turns down nodes with a parent, so a refused member stays.
    if (!RemoveFromGroup(node) && node->IsHit())
        DeleteHitNode();
}

// ---- Removing nodes ----

void TCloseCommands::RemoveNode(TFileNode* node) {
    if (!node)
        return;
    // Windows go first, because the members are found through the node.
    ReleaseWindows(node);
    TvMgr->DeleteNode(node);
    // A group left as the only node in the tree is removed too.
    const QList<TFileNode*> left = Tree->AllNodes();
    if (left.size() == 1 && left.first()->IsGroup())
        TvMgr->DeleteNode(left.first());
    if (Tree->topLevelItemCount() == 0) {
        TvMgr->SetTargetGroupNode(nullptr);
        FrameState.MenuUpdate();
    }
}

void TCloseCommands::RemoveClosingNode(TFileNode* node) {
    // The window is already closing, so only its tab button is deleted; ReleaseWindows would close
    // it a second time.
    if (TMDIChild* window = node->Window())
        delete window->TabButton();
    TvMgr->DeleteNode(node);
    if (Tree->topLevelItemCount() == 0) {
        TvMgr->SetTargetGroupNode(nullptr);
        FrameState.MenuUpdate();
    }
}

void TCloseCommands::ReleaseWindows(TFileNode* node) {
    const QList<TFileNode*> hits =
        node->IsHit() ? QList<TFileNode*>{node} : TTvManager::HitMembers(node);
    for (TFileNode* hit : hits) {
        TMDIChild* window = hit->Window();
        if (!window || Releasing.contains(window))
            continue;
        // Entered before the close calls, because the close event asks CloseDocument, which lets
        // windows in this set go unasked.
        Releasing.insert(window);
        delete window->TabButton();
        if (QMdiSubWindow* sub = window->SubWindow())
            sub->close();
        else
            window->close();
    }
}

void TCloseCommands::RemoveAllNodes() {
    // Counted afresh on each pass, since RemoveNode can take a second node along.
    while (Tree->topLevelItemCount() > 0)
        RemoveNode(TFileNode::Of(Tree->topLevelItem(0)));
}

void TCloseCommands::RemoveNodesWithoutWindow() {
    if (!Tree)
        return;
    for (TFileNode* node : Tree->AllNodes())
        if (node->IsHit() && !node->Window() && Tree->AllNodes().contains(node))
            RemoveNode(node);
}
