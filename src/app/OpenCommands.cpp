/*
 * Collects file names from the open dialog, the recent list and drops, and passes each to the
 * frame's OpenFile; the command line's names are only filtered and returned. The recent list is
 * changed here in two cases, when it is cleared and when a chosen entry no longer exists, and
 * SaveSettings follows both so that the change is kept.
 */
#include "app/OpenCommands.h"

#include "app/MainWin.h"
#include "app/RecentFiles.h"
#include "datamanager/DatManager.h"
#include "files/HitSaveAndLoad.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <string>
#include <utility>

TOpenCommands::TOpenCommands(TMainForm* frame, TDatManager* data, TRecentFiles& recent,
                             std::function<void()> saveSettings)
    : Frame(frame), Data(data), Recent(recent), SaveSettings(std::move(saveSettings)) {}

void TOpenCommands::OpenFilesFromDialog(int filterIndex, const QString& suffix) {
    QFileDialog dialog(Frame);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // filterIndex is a position in this list and must be 0 to 2: 0 shows all files, 1 the .hit
    // files, 2 the .hgr files.
    const QStringList filters = {tr("すべてのファイル (*.*)"), tr("的中ファイル(*.hit *.HIT)"),
                                 tr("的中Grデータ(*.hgr *.HGR)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[filterIndex]);
    dialog.setDefaultSuffix(suffix);
    // A remembered folder that is no longer there is passed over, and the dialog keeps its own
    // starting folder.
    if (QFileInfo(Data->DialogFolder()).isDir())
        dialog.setDirectory(Data->DialogFolder());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The first file's folder stands for the whole choice and is remembered before any file is
    // opened.
    if (!dialog.selectedFiles().isEmpty())
        Data->SetDialogFolder(QFileInfo(dialog.selectedFiles().first()).absolutePath());
    for (const QString& file : dialog.selectedFiles())
        Frame->OpenFile(file);
}

void TOpenCommands::FillRecentFilesMenu(QMenu* menu) {
    // The menu is rebuilt from the list on each call; clearing it also deletes the actions it
    // owns, and their connections with them.
    menu->clear();
    int number = 0;
    for (const QString& file : Recent.Files()) {
        QString shown = QDir::toNativeSeparators(file);
        // A single & would mark a shortcut letter and vanish from the path; doubled, it is shown
        // as typed.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Entries 1 to 9 get their own digit as shortcut, the tenth gets 0 and an eleventh 1
        // again. The path is filled in last, so a % in it is not taken for a placeholder.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number % 10).arg(shown));
        // The name is captured by value, since the action outlives the loop's reference into the
        // list.
        QObject::connect(item, &QAction::triggered, Frame, [this, file] { OpenRecentFile(file); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("一覧を消去"));
    clear->setObjectName(QStringLiteral("RecentFilesClear"));
    clear->setEnabled(number > 0);
    QObject::connect(clear, &QAction::triggered, Frame, [this] {
        Recent.Clear();
        SaveSettings();
    });
}

void TOpenCommands::OpenRecentFile(const QString& fileName) {
    // Only existence decides about removal: a file that is there but fails to open keeps its
    // entry.
    const bool exists = QFileInfo::exists(fileName);
    // A missing file is refused with the message of any open of a missing file.
    Frame->OpenFile(fileName);
    if (!exists) {
        Recent.Remove(fileName);
        SaveSettings();
    }
}

QStringList TOpenCommands::CommandLineFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        const std::string found = FoundFileName(argument.toStdString());
        // An empty result means no file was found, so that argument is left out and the list may
        // end up empty.
        if (!found.empty())
            files << QString::fromStdString(found);
    }
    return files;
}

bool TOpenCommands::AcceptsDrop(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // One local file is enough to accept a drop; OpenDropped then skips the rest, so two files and
    // a web link open two files.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void TOpenCommands::OpenDropped(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            Frame->OpenFile(url.toLocalFile());
}
