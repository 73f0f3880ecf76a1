// The data manager decides what happens to the open data as a whole: whether a
// file may be opened, how a record is put into a document window, saving a
// record or a group under a new name, every question asked before data is
// saved, closed, deleted or taken out of a group, removing tree nodes with their
// windows, and keeping the frame's commands, caption, status bar and window bar
// in step with the tree and the windows. It finds the frame's commands by name.
#pragma once

#include "datamanager/TvManager.h"
#include "files/FileStamp.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QMdiArea;
struct TOpenedFile;

class TDatManager : public QObject {
    Q_OBJECT

public:
    // Creates a document window for a file name (a new record when isNew).
    using TWindowCreator = std::function<TMDIChild*(const QString& fileName, bool isNew)>;

    // The questions, with their texts, captions, icons and buttons.
    enum TQuestion {
        AskHitChanged,
        AskHitDelete,
        AskGroupChanged,
        AskGroupDelete,
        AskRemoveFromGroup,
        AskOverwrite,
        AskChangedOnDisk,
    };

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

    // The folder the open and save dialogs start in: where a file was chosen last.
    QString DialogFolder() const { return FDialogFolder; }
    void SetDialogFolder(const QString& folder) { FDialogFolder = folder; }

    // ---- Saving ----
    bool SaveActiveAs();
    bool SaveHitNodeAs(TFileNode* node);
    bool SaveGroupAs(TFileNode* node);
    bool SaveAll();
    bool ConfirmOverwrite(const QString& name);
    // Whether saving a record onto the file it was read from or last written to
    // asks first; by default it does. A file the program did not open or save
    // for the record is always asked about.
    void SetResaveQuestion(std::function<bool()> asks) { AsksOnResave = std::move(asks); }
    // Writes the window's record under fileName, which becomes its name; false
    // (after saying why) when the file cannot be written.
    bool SaveChildAs(TMDIChild* window, const QString& fileName);
    // The save command: overwrites the active window's file after asking, or
    // asks for a name when it has none.
    void SaveActive();
    // The save-group command for the selected group.
    void SaveSelectedGroup();
    // The tree's save command: the selected group or hit record under a new name.
    void TreeViewSaveExecute();

    // ---- Closing and deleting ----
    // Whether a window closing by its close box, the window bar, a key or a
    // command may close; asks as needed and takes its node out of the tree.
    bool CloseDocument(TMDIChild* window);
    // Before the program ends: asks about every changed record and group.
    bool CloseQueryAll();
    bool CloseAll();
    void DeleteSelectedNode();
    bool CloseGroup(TFileNode* node, bool byFrame);
    bool RemoveFromGroup(TFileNode* node);
    bool DeleteHitNode();
    void RemoveNode(TFileNode* node);
    void ReleaseWindows(TFileNode* node);
    void RemoveAllNodes();

    // ---- Keeping the frame in step ----
    void MenuUpdate();
    bool AllSaved();
    void UpdateMainCaption();
    void UpdateTabImages();
    void RefreshStatusBar();

    // The answer to a question (its standard button).
    int Ask(TQuestion question, const QString& name, const QString& group = {});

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
    // Lets the data manager ask before the window closes, by any path.
    void Watch(TMDIChild* window);
    void OpenHitFile(const QString& fileName, TOpenedFile& opened);
    static QString Refusal(const QString& fileName, const TOpenedFile& opened);
    static QString ContentRefusal(const QString& fileName);
    void ShowOpenError(const QString& fileName, const QString& reason, const QString& details = {});
    // A saved record in a new window named name (its path), from a group or not;
    // null when the frame makes no window.
    TMDIChild* OpenRecordWindow(const TShootRec& rec, const QString& name, bool fromGroup);
    // Asks for a file name with the save dialog; empty when cancelled, or when the
    // name with the extension added names a file the user keeps.
    QString AskSaveName(const QString& preset, bool group);
    bool SaveWindowAs(TMDIChild* window, const QString& preset);
    bool WriteRecord(TMDIChild* window, const QString& fileName);
    // The window's record was written: it counts as saved, and the tree and the
    // commands follow.
    void RecordSaved(TMDIChild* window);
    bool WriteGroup(TFileNode* node, const QString& fileName);
    // The existing file a top-level group is saved to; empty when it has none.
    static QString GroupFileOf(const TFileNode* node);
    // Saves a top-level group to its file without asking, or under a name the
    // user chooses when it has none; false when not written.
    bool SaveGroupInPlace(TFileNode* node);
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
    // Takes a node out of the tree whose window closes by itself.
    void RemoveClosingNode(TFileNode* node);
    void RemoveNodesWithoutWindow();
    void EnableViewCommands(bool value);
    void SetEnabled(const char* action, bool value);

    QWidget* Frame;
    QHash<QString, QPointer<QAction>> Commands; // the frame's, by name
    QMdiArea* Area;
    TTvManager* FTvMgr;
    QPointer<TFilesTreeView> Tree;
    TWindowCreator CreateWindow;
    std::function<bool()> AsksOnResave;
    QSet<const TMDIChild*> Releasing;
    QString FDialogFolder;
    // What each window's file held when the window read or last wrote it.
    QHash<const TMDIChild*, TFileStamp> DiskStamps;
};
