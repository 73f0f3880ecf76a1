/*
 * Carries the save commands for records and top-level groups from the choice of a file name to the
 * written file. Record commands end in WriteRecord and group commands in WriteGroup; both run
 * their work through Reported, which turns an exception into a message and a false result. Two
 * things are remembered between commands: the folder last chosen in a dialog and a stamp of each
 * window's file, which Save checks before overwriting. A successful WriteRecord has to be followed
 * by RecordSaved, or the caption, tree and commands would still show the record as changed.
 */
#include "datamanager/SaveCommands.h"

#include "datamanager/DataQuestions.h"
#include "datamanager/FrameState.h"
#include "datamanager/TvManager.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "printing/WriteFailure.h"
#include "target/Target.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <exception>

namespace {

// Runs a command step; a failure is shown with its reason and answers false.
template <typename Action> bool Reported(QWidget* frame, const QString& what, Action action) {
    // Catches only what derives from std::exception; anything else passes on to the caller.
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        QMessageBox::warning(frame, QStringLiteral("Zendro"), TWriteFailure::Text(what, error));
        return false;
    }
}

} // namespace

// The questions and the frame state are held by reference, so both must outlive this object.
TSaveCommands::TSaveCommands(QWidget* frame, TTvManager* tvMgr, const TDataQuestions& questions,
                             TFrameState& frameState, TStatusMessage statusMessage)
    : Frame(frame), TvMgr(tvMgr), Questions(questions), FrameState(frameState),
      StatusMessage(std::move(statusMessage)) {}

// The key is the window's address, so Forget has to be called when a window goes; a later window
// at the same address would otherwise take over its stamp.
void TSaveCommands::SetDiskStamp(const TMDIChild* window, TFileStamp stamp) {
    DiskStamps[window] = std::move(stamp);
}

// ---- Records ----

QString TSaveCommands::AskSaveName(const QString& preset, bool group) {
    QFileDialog dialog(Frame);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = {tr("的中ファイル (*.hit)"), tr("的中Grデータ(*.hgr)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.at(group ? 1 : 0));
    dialog.setDefaultSuffix(group ? QStringLiteral("HGR") : QStringLiteral("HIT"));
    // A name without a folder is offered in the folder used last.
    if (QFileInfo(preset).isRelative() && QFileInfo(FDialogFolder).isDir())
        dialog.setDirectory(FDialogFolder);
    // Comes after the folder is set: an absolute preset still brings its own folder.
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().first();
    // Kept even if the overwrite question below is answered no.
    FDialogFolder = QFileInfo(name).absolutePath();
    // The extension tells a record from a group: a name without the right one gets it.
    const bool fits = group ? IsGroupFileName(name.toStdString()) : IsHitFileName(name.toStdString());
    if (fits)
        return name;
    // The extension is added, not exchanged: a record typed as a.txt becomes a.txt.hit.
    name += group ? QStringLiteral(".hgr") : QStringLiteral(".hit");
    // The dialog asked about the name as typed, not about this one.
    if (QFileInfo::exists(name) && !Questions.ConfirmOverwrite(name))
        return {};
    return name;
}

bool TSaveCommands::WriteRecord(TMDIChild* window, const QString& fileName) {
    const TShootRec rec = TTvManager::StoredRecord(window);
    const bool written = Reported(Frame, fileName, [&] {
        const std::string name = fileName.toStdString();
        std::string bytes = THitSaver(rec).FileBytes();
        WriteFileAtomically(name, bytes);
        // Stamped only after the write succeeded, and with the same bytes, so the program's own
        // save is not taken for a change by another program. If the write throws, the earlier
        // stamp stays.
        DiskStamps[window] = TFileStamp(name, std::move(bytes));
    });
    if (written)
        window->SetStoredFile(fileName);
    return written;
}

bool TSaveCommands::SaveWindowAs(TMDIChild* window, const QString& preset) {
    if (!window)
        return false;
    const QString fileName = AskSaveName(preset, false);
    return !fileName.isEmpty() && SaveChildAs(window, fileName);
}

bool TSaveCommands::SaveChildAs(TMDIChild* window, const QString& fileName) {
    const QFileInfo info(fileName);
    TShootRec& rec = window->Target()->Record();
    const std::string previousName = rec.Memo.FileName;
    // Set before writing because the file is made from the window's record; the old name is kept
    // to be put back on failure.
    rec.Memo.FileName = info.fileName().toStdString();
    // The window takes the new name only once the file is written.
    if (!WriteRecord(window, fileName)) {
        rec.Memo.FileName = previousName;
        return false;
    }
    window->SetPath(fileName);
    // For C:/data/a.b.hit the title is a.b, the tree node shows a.b.hit and the subwindow the full
    // path.
    window->SetTitle(info.completeBaseName());
    window->ShowMemo();
    if (TFileNode* node = TvMgr->NodeOfWindow(window))
        node->SetText(info.fileName());
    if (QMdiSubWindow* sub = window->SubWindow())
        sub->setWindowTitle(fileName);
    // Comes last, so that the caption and the tree are refreshed with the new names.
    RecordSaved(window);
    return true;
}

void TSaveCommands::RecordSaved(TMDIChild* window) {
    window->SetSaved(true);
    window->SetModified(false);
    window->UpdateCaption();
    TvMgr->RefreshTree();
    FrameState.MenuUpdate();
}

bool TSaveCommands::SaveAs(TMDIChild* window) {
    const TFileNode* node = TvMgr->NodeOfWindow(window);
    return window &&
           SaveWindowAs(window, NameBeside(window->Path(), node ? node->Text() : window->Title()));
}

bool TSaveCommands::SaveHitNodeAs(TFileNode* node) {
    TMDIChild* window = node ? node->Window() : nullptr;
    return window && SaveWindowAs(window, NameBeside(window->Path(), node->Text()));
}

void TSaveCommands::Save(TMDIChild* window) {
    if (!window)
        return;
    const QString path = window->Path();
    // A file that has since been deleted or moved is treated like one never saved: the user
    // chooses a name.
    if (!HasPlace(path) || !QFileInfo::exists(path)) {
        SaveAs(window);
        return;
    }
    // A file another program changed since it was read or written is not
    // overwritten with only the routine question.
    if (DiskStamps.value(window).ChangedOnDisk(path.toStdString())) {
        const int answer = Questions.Ask(TDataQuestions::AskChangedOnDisk, path);
        if (answer == QMessageBox::Save)
            SaveAs(window);
        // Ends the command after Save As too, so the changed file itself is written only on Yes.
        if (answer != QMessageBox::Yes)
            return;
    } else {
        // Onto the file it came from or was last saved to, it asks as the option says.
        const QString& stored = window->StoredFile();
        // Compared as files, not as text, so two spellings of the same location match.
        const bool resave = !stored.isEmpty() && QFileInfo(stored) == QFileInfo(path);
        // The question is skipped only for a resave with an option set that answers false. The
        // option is tested before it is called, since calling an empty std::function throws.
        const bool asks = !resave || !AsksOnResave || AsksOnResave();
        if (asks && !Questions.ConfirmOverwrite(path))
            return;
    }
    if (WriteRecord(window, path)) {
        StatusMessage(tr("Save! %1").arg(path));
        RecordSaved(window);
    }
}

// ---- Groups ----

bool TSaveCommands::WriteGroup(TFileNode* node, const QString& fileName) {
    const bool written = Reported(Frame, fileName, [&] { TvMgr->SaveGroup(node, fileName); });
    // Runs after a failed write as well.
    FrameState.MenuUpdate();
    return written;
}

bool TSaveCommands::SaveGroupAs(TFileNode* node) {
    // Only a top-level group with members is saved on its own; sub-groups go into the file of the
    // group above them.
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return false;
    const QString fileName = AskSaveName(NameBeside(node->Group()->FilePath, node->Text()), true);
    return !fileName.isEmpty() && WriteGroup(node, fileName);
}

// A renamed group is saved under its new name beside the file it came from.
QString TSaveCommands::GroupFileOf(const TFileNode* node) {
    // The node's text decides the name: a group read from C:/data/a.hgr and renamed b.hgr gives
    // C:/data/b.hgr, and if no such file exists the result is empty, which leads the callers to
    // the save dialog.
    const QString target = NameBeside(node->Group()->FilePath, node->Text());
    return HasPlace(target) && QFileInfo::exists(target) ? target : QString();
}

void TSaveCommands::SaveSelectedGroup() {
    TFileNode* node = TvMgr->Tree()->SelectedNode();
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return;
    const QString target = GroupFileOf(node);
    if (target.isEmpty())
        SaveGroupAs(node);
    else if (Questions.ConfirmOverwrite(node->Text()))
        WriteGroup(node, target);
}

bool TSaveCommands::SaveGroupInPlace(TFileNode* node) {
    // The node must be a group, since its group data is read without a check.
    const QString target = GroupFileOf(node);
    return target.isEmpty() ? SaveGroupAs(node) : WriteGroup(node, target);
}

void TSaveCommands::SaveSelectedNodeAs() {
    TFileNode* node = TvMgr->Tree()->SelectedNode();
    // With a sub-group or an empty group selected, SaveGroupAs returns at once and no dialog
    // appears.
    if (node && node->IsGroup())
        SaveGroupAs(node);
    else if (node && node->IsHit())
        SaveHitNodeAs(node);
}
