/*
 * Opens record and group files into document windows and keeps windows, file tree and menus in
 * step. OpenFile reads a file and either builds one record window with its tree node or hands a
 * group to the tree manager, which can open members through the callback set in ConnectTree.
 * Windows made by CreateChildWindow are watched: their signals update tree and caption, and their
 * close events go through the closing commands, which can refuse. Those commands also know which
 * windows are on their way out, and Children leaves them out.
 */
#include "datamanager/DatManager.h"

#include "datamanager/OpenRefusal.h"
#include "datamanager/TreeRules.h"
#include "document/ChildWin.h"
#include "files/OpenedFile.h"
#include "target/Target.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <exception>

// The callbacks only capture this here; Children reads Closing, so none may run before the
// constructor has built that member.
TDatManager::TDatManager(QWidget* frame, QMdiArea* area, TTvManager* tvMgr)
    : QObject(frame), Frame(frame), Area(area), FTvMgr(tvMgr), Tree(tvMgr->Tree()),
      Questions(frame),
      FrameState(
          frame, tvMgr, [this] { return Children(); },
          [this](bool enabled) { emit ViewCommandsEnabled(enabled); }),
      Saving(frame, tvMgr, Questions, FrameState,
             [this](const QString& text) { emit StatusMessage(text); }),
      Closing(tvMgr, Questions, Saving, FrameState) {
    ConnectTree();
    CreateWindow = [this](const QString& fileName, bool isNew) {
        auto* window = new TMDIChild;
        window->SetModified(isNew);
        window->SetTitle(QFileInfo(fileName).completeBaseName());
        window->SetPath(isNew ? QString() : fileName);
        QMdiSubWindow* sub = Area->addSubWindow(window);
        sub->setWindowTitle(fileName);
        sub->show();
        Area->setActiveSubWindow(sub);
        return window;
    };
}

void TDatManager::ConnectTree() {
    FTvMgr->SetMemberOpener([this](const TShootRec& rec, const QString& name) {
        return OpenRecordWindow(rec, name, true);
    });
    connect(FTvMgr, &TTvManager::MenuUpdateRequested, this, [this] {
        MenuUpdate();
        UpdateMainCaption();
    });
    connect(FTvMgr, &TTvManager::TabImagesChanged, this, [this] { FrameState.UpdateTabImages(); });
    connect(FTvMgr, &TTvManager::StatusMessage, this, &TDatManager::StatusMessage);
    connect(FTvMgr->Action("TreeViewDeleteNode"), &QAction::triggered, this, [this] {
        DeleteSelectedNode();
        MenuUpdate();
        UpdateMainCaption();
    });
    connect(FTvMgr->Action("TreeViewSave"), &QAction::triggered, this,
            [this] { Saving.SaveSelectedNodeAs(); });
}

// ---- Windows ----

QList<TMDIChild*> TDatManager::Children() const {
    QList<TMDIChild*> children;
    // The history order puts the latest activated window last, so walking it backwards gives the
    // latest first: activating A, B, C yields C, B, A. ActiveChild relies on this by taking the
    // first.
    const auto windows = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* child = qobject_cast<TMDIChild*>((*it)->widget());
            child && !Closing.IsReleasing(child))
            children.append(child);
    return children;
}

TMDIChild* TDatManager::ActiveChild() const {
    const QList<TMDIChild*> children = Children();
    return children.isEmpty() ? nullptr : children.first();
}

void TDatManager::Watch(TMDIChild* window) {
    window->installEventFilter(this);
    connect(window->Target(), &TTarget::OnHitTarget, this, [window] {
        // A refused request (the round is full, the record finished) changes nothing.
        if (window->Target()->ShotPlaced() || window->Target()->MovingIndex() >= 0)
            window->MarkChanged();
    });
    // The tree and the commands follow the record the user works on.
    connect(window, &TMDIChild::Chosen, this, [this, window] { WindowActivated(window); });
    connect(window, &TMDIChild::RenamedThroughMemo, this,
            [this, window] { FTvMgr->WindowRenamed(window); });
    connect(window, &TMDIChild::RecordChanged, this, [this] {
        FTvMgr->RefreshTree();
        MenuUpdate();
    });
    // The window is partly destroyed when this signal comes, so its pointer serves just as a key.
    // Forgetting it matters because a later window may get the same address.
    connect(window, &QObject::destroyed, this, [this, window] {
        Closing.Forget(window);
        Saving.Forget(window);
        // The node of a window gone by any path goes with it.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, once the signal handler has returned, so the tree is not
            // changed in the middle of the destruction.
            Closing.RemoveNodesWithoutWindow();
            MenuUpdate();
            UpdateMainCaption();
            emit StatusBarChanged();
        });
    });
}

void TDatManager::WindowActivated(TMDIChild* window) {
    if (TFileNode* node = FTvMgr->NodeOfWindow(window); node && Tree->SelectedNode() != node)
        Tree->SelectNode(node);
    MenuUpdate();
    UpdateMainCaption();
}

TMDIChild* TDatManager::CreateChildWindow(const QString& fileName, bool isNew) {
    TMDIChild* window = CreateWindow(fileName, isNew);
    if (window)
        Watch(window);
    return window;
}

bool TDatManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        auto* window = qobject_cast<TMDIChild*>(watched);
        // A refused close is both ignored, which keeps the window open, and filtered, so that the
        // window's own handler never sees it.
        if (window && !Closing.CloseDocument(window)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Opening ----

void TDatManager::OpenFile(const QString& fileName) {
    if (fileName.isEmpty() || FTvMgr->NameAlreadyOpen(fileName, 0))
        return;
    TOpenedFile opened = ReadFileToOpen(fileName.toStdString());
    try {
        if (opened.Outcome == TOpenedFile::Record)
            OpenHitFile(fileName, opened);
        else if (opened.Outcome == TOpenedFile::Group)
            FTvMgr->TvFileOpenToTree(fileName, opened.Contents);
        else {
            TOpenRefusal::Show(Frame, fileName, opened);
            return;
        }
    } catch (const std::exception& error) {
        // Content that was read but fails while windows or nodes are built ends here as a refusal,
        // and no FileOpened is sent.
        TOpenRefusal::ShowBadContent(Frame, fileName, QString::fromStdString(error.what()));
        return;
    }
    if (TMDIChild* window = ActiveChild()) {
        window->ShowScorePage();
        window->Target()->setFocus();
    }
    emit FileOpened(fileName);
    MenuUpdate();
    UpdateMainCaption();
}

// Takes a copy, since the settings below may differ from the record as read. Arrows are numbered
// from 1: a template of 36 shots gets 37 empty slots, and a negative total still gets one.
void TDatManager::LoadRecordIntoWindow(TShootRec rec, TMDIChild* window) {
    // A template keeps its notes and grid size but starts without shots.
    if (rec.Memo.RecordKind == Template)
        rec.Arrows.assign(static_cast<std::size_t>(std::max(0, rec.TotalShots())) + 1, {});
    rec.RingCount = 10;
    rec.XTen = true;
    window->LoadRecord(rec);
    window->Target()->Record().Owner = window;
}

// Records open into the selected group, which a group file can hold at the
// top level or one level down.
bool TDatManager::PrepareTargetGroup() {
    TFileNode* selected = Tree->SelectedNode();
    // Any other selection leaves the earlier target group in force, and room is checked there.
    if (selected && selected->IsGroup() && selected->Level() <= 1)
        FTvMgr->SetTargetGroupNode(selected);
    return Tree->HasRoomIn(FTvMgr->TargetGroupNode());
}

TFileNode* TDatManager::AddRecordNode(TMDIChild* window, const QString& text) {
    TFileNode* node = FTvMgr->AddHitNode(window, text);
    MenuUpdate();
    return node;
}

void TDatManager::OpenHitFile(const QString& fileName, TOpenedFile& opened) {
    // Asked before a window is made, so a full group leaves no window without a node.
    if (!PrepareTargetGroup())
        return;
    // The node carries the file's own name, which the tree and later opens compare.
    if (TMDIChild* window = OpenRecordWindow(opened.Rec, fileName, false)) {
        const TFileNode* node = FTvMgr->AddHitNode(window, QFileInfo(fileName).fileName());
        // Overrides the false passed to OpenRecordWindow, since only the new node shows whether
        // the record landed in a group.
        window->SetFromGroup(node->parent() != nullptr); // opened into the target group
        Saving.SetDiskStamp(window, TFileStamp(fileName.toStdString(), std::move(opened.Bytes)));
    }
}

TMDIChild* TDatManager::OpenRecordWindow(const TShootRec& rec, const QString& name,
                                         bool fromGroup) {
    // The default CreateWindow takes the title from the name as a path, so 2024/05/01 would be
    // titled 01; for members the title is set anew at the end.
    TMDIChild* window = CreateChildWindow(name, false);
    if (!window)
        return nullptr;
    LoadRecordIntoWindow(rec, window);
    window->SetPath(name);
    // Set after the load, so the record just read counts as unchanged.
    window->SetSaved(true);
    window->SetFromGroup(fromGroup);
    if (!fromGroup)
        window->SetStoredFile(name);
    // A member's name is no path: a slash in it ("2024/05/01") is part of the name.
    if (fromGroup)
        window->SetTitle(WithoutExtension(name));
    return window;
}
