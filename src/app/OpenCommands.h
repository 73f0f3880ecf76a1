// Opening files from where the user names them: the open dialogs of hit
// records and groups (starting in the folder last used), the File menu's
// "最近使ったファイル" with its "一覧を消去", the files named on the command line
// and those dropped on the frame. Each file goes to the frame's OpenFile, which
// the data manager runs.
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

class QMenu;
class QMimeData;
class TDatManager;
class TMainForm;
class TRecentFiles;

class TOpenCommands {
    // The texts are the frame's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // Opens on frame with data's dialog folder; changes to recent are kept
    // through saveSettings.
    TOpenCommands(TMainForm* frame, TDatManager* data, TRecentFiles& recent,
                  std::function<void()> saveSettings);

    // The hit records' dialog (filter 1, "HIT") or the groups' (filter 2, "HGR").
    void OpenFilesFromDialog(int filterIndex, const QString& suffix);
    // The entries of "最近使ったファイル", newest first, then "一覧を消去".
    void FillRecentFilesMenu(QMenu* menu);
    // Opens a file of the recent list; one that no longer exists is refused
    // with the usual message and dropped from the list.
    void OpenRecentFile(const QString& fileName);
    // The files named on a command line that exist, under the names the file system gives them.
    static QStringList CommandLineFiles(const QStringList& arguments);
    // A drop is taken when it brings a local file; each of them is opened.
    static bool AcceptsDrop(const QMimeData& data);
    void OpenDropped(const QMimeData& data);

private:
    TMainForm* Frame;
    TDatManager* Data;
    TRecentFiles& Recent;
    std::function<void()> SaveSettings;
};
