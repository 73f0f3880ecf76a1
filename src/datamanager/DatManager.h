// The data manager decides what happens to the open data as a whole. It watches
// every document window, so that a window closing by any path is asked about
// first and its node goes with it; it opens hit and group files (a refused file
// is explained by TOpenRefusal) and puts a record into a window; and it ties
// together the parts that act on the open data: the questions asked
// (TDataQuestions), saving (TSaveCommands), closing and deleting
// (TCloseCommands) and keeping the frame's commands, caption and window bar in
// step (TFrameState). The frame reaches them all through this class.
#pragma once

#include "datamanager/CloseCommands.h"
#include "datamanager/DataQuestions.h"
#include "datamanager/FrameState.h"
#include "datamanager/SaveCommands.h"
#include "datamanager/TvManager.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
struct TOpenedFile;

class TDatManager : public QObject {
    Q_OBJECT

public:
    // Creates a document window for a file name (a new record when isNew).
    using TWindowCreator = std::function<TMDIChild*(const QString& fileName, bool isNew)>;

    TDatManager(QWidget* frame, QMdiArea* area, TTvManager* tvMgr);

    // The frame's own window creation; without one, plain windows are made in the area.
    void SetWindowCreator(TWindowCreator creator) { CreateWindow = std::move(creator); }
    // Creates a document window that the data manager asks about before it closes.
    TMDIChild* CreateChildWindow(const QString& fileName, bool isNew);
    // A window became the active one: its node is selected, the commands follow.
    void WindowActivated(TMDIChild* window);
    TMDIChild* ActiveChild() const;
    QList<TMDIChild*> Children() const;
    TTvManager* TvMgr() const { return FTvMgr; }

    // ---- Opening ----
    // Opens a hit or group file, read once: a name already open at the top level
    // is refused with a warning, a file that does not open is reported with the reason.
    void OpenFile(const QString& fileName);
    void LoadRecordIntoWindow(TShootRec rec, TMDIChild* window);
    // The group that takes a new or opened record (the selected group, else the
    // last one); false after a message when that group is full.
    bool PrepareTargetGroup();
    // Adds the tree node of a new record under the target group.
    TFileNode* AddRecordNode(TMDIChild* window, const QString& text);

    // ---- Saving (TSaveCommands) ----
    QString DialogFolder() const { return Saving.DialogFolder(); }
    void SetDialogFolder(const QString& folder) { Saving.SetDialogFolder(folder); }
    void SetResaveQuestion(std::function<bool()> asks) { Saving.SetResaveQuestion(std::move(asks)); }
    // The save command on the active window.
    void SaveActive() { Saving.Save(ActiveChild()); }
    bool SaveActiveAs() { return Saving.SaveAs(ActiveChild()); }
    bool SaveChildAs(TMDIChild* window, const QString& fileName) {
        return Saving.SaveChildAs(window, fileName);
    }
    bool SaveGroupAs(TFileNode* node) { return Saving.SaveGroupAs(node); }
    void SaveSelectedGroup() { Saving.SaveSelectedGroup(); }

    // ---- Closing and deleting (TCloseCommands) ----
    bool SaveAll() { return Closing.SaveAll(); }
    bool CloseQueryAll() { return Closing.CloseQueryAll(); }
    bool CloseAll() { return Closing.CloseAll(); }
    void DeleteSelectedNode() { Closing.DeleteSelectedNode(); }
    bool RemoveFromGroup(TFileNode* node) { return Closing.RemoveFromGroup(node); }

    // ---- Keeping the frame in step (TFrameState) ----
    void MenuUpdate() { FrameState.MenuUpdate(); }
    bool AllSaved() const { return FrameState.AllSaved(); }
    void UpdateMainCaption() { FrameState.UpdateMainCaption(); }

signals:
    // The view, tool and window commands are enabled or not: the frame shows or
    // hides the window bar and, when none are, closes the data manager panel.
    void ViewCommandsEnabled(bool enabled);
    void StatusBarChanged();
    void StatusMessage(const QString& text);
    // A file was opened: the frame shows the data manager panel.
    void FileOpened(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tree manager opens group members and asks for the frame to follow
    // through the data manager, which also runs the tree's delete and save commands.
    void ConnectTree();
    // Lets the data manager ask before the window closes, by any path.
    void Watch(TMDIChild* window);
    void OpenHitFile(const QString& fileName, TOpenedFile& opened);
    // A saved record in a new window named name (its path), from a group or not;
    // null when the frame makes no window.
    TMDIChild* OpenRecordWindow(const TShootRec& rec, const QString& name, bool fromGroup);

    QWidget* Frame;
    QMdiArea* Area;
    TTvManager* FTvMgr;
    QPointer<TFilesTreeView> Tree;
    TWindowCreator CreateWindow;
    TDataQuestions Questions;
    TFrameState FrameState;
    TSaveCommands Saving;
    TCloseCommands Closing;
};
