// Saving records and groups: a record onto its own file or under a name the
// user chooses in the save dialog, a top-level group in place or under a new
// name. It asks before a file is overwritten, and more pressingly when another
// program changed the file since the window read or wrote it, for which it
// keeps what each window's file held then. A file that cannot be written is
// reported with the reason, and the window or group stays unsaved.
#pragma once

#include "files/FileStamp.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <functional>

class QWidget;
class TDataQuestions;
class TFileNode;
class TFrameState;
class TMDIChild;
class TTvManager;

class TSaveCommands {
    // The texts are the data manager's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TDatManager)

public:
    using TStatusMessage = std::function<void(const QString& text)>;

    TSaveCommands(QWidget* frame, TTvManager* tvMgr, const TDataQuestions& questions,
                  TFrameState& frameState, TStatusMessage statusMessage);

    // The folder the open and save dialogs start in: where a file was chosen last.
    QString DialogFolder() const { return FDialogFolder; }
    void SetDialogFolder(const QString& folder) { FDialogFolder = folder; }
    // Whether saving a record onto the file it was read from or last written to
    // asks first; by default it does. A file the program did not open or save
    // for the record is always asked about.
    void SetResaveQuestion(std::function<bool()> asks) { AsksOnResave = std::move(asks); }
    // What a window's file held when the window read it.
    void SetDiskStamp(const TMDIChild* window, TFileStamp stamp);
    // A window gone: its file is no longer watched.
    void Forget(const TMDIChild* window) { DiskStamps.remove(window); }

    // The save command: overwrites the window's file after asking, or asks for a
    // name when it has none.
    void Save(TMDIChild* window);
    // Saves the window's record under a name the user chooses.
    bool SaveAs(TMDIChild* window);
    bool SaveHitNodeAs(TFileNode* node);
    // Writes the window's record under fileName, which becomes its name; false
    // (after saying why) when the file cannot be written.
    bool SaveChildAs(TMDIChild* window, const QString& fileName);
    bool SaveGroupAs(TFileNode* node);
    // The save-group command for the selected group.
    void SaveSelectedGroup();
    // Saves a top-level group to its file without asking, or under a name the
    // user chooses when it has none; false when not written.
    bool SaveGroupInPlace(TFileNode* node);
    // The tree's save command: the selected group or hit record under a new name.
    void SaveSelectedNodeAs();

private:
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

    QWidget* Frame;
    TTvManager* TvMgr;
    const TDataQuestions& Questions;
    TFrameState& FrameState;
    TStatusMessage StatusMessage;
    std::function<bool()> AsksOnResave;
    QString FDialogFolder;
    // What each window's file held when the window read or last wrote it.
    QHash<const TMDIChild*, TFileStamp> DiskStamps;
};
