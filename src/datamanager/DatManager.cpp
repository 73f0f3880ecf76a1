#include "datamanager/DatManager.h"

#include "datamanager/TreeRules.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "files/OpenedFile.h"
#include "printing/WriteFailure.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/ScoreGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

const QString ProgramTitle = QStringLiteral("Zendro");

struct TQuestionSpec {
    const char* Text; // %1 the name, %2 the group
    const char* Caption;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
};

// Indexed by TDatManager::TQuestion.
const TQuestionSpec Questions[] = {
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1.hit\" は変更されています。\nHitデータを保存しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "変更を保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1.hit\" を削除しますか？\nファイルは削除されません。"),
     QT_TRANSLATE_NOOP("TDatManager", "削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager",
                       "\"%1\" のデータ構成は変更されています。\nグループを保存しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "変更を保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" を削除しますか？\nファイルは削除されません。"),
     QT_TRANSLATE_NOOP("TDatManager", "削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" をグループ \"%2\"\nから削除しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "グループから削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" は既に存在します。\n上書きしますか?"),
     QT_TRANSLATE_NOOP("TDatManager", "上書き保存の確認"), QMessageBox::Warning,
     QMessageBox::Ok | QMessageBox::Cancel},
    // Save (relabelled) saves under another name.
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" は他のプログラムで変更されています。上書きしますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "上書き保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel},
};

// The commands that need a document window.
const char* const ViewCommands[] = {
    "ViewZoomin",    "ViewZoomout",     "ViewScoreGrid",        "ViewScoreBoard",
    "ViewTreeViewOfFiles", "ToolAnalizer", "ToolArrowHoles",    "ToolArrowIndex",
    "WindowCascade", "WindowTileHorizontal", "WindowTileVertical", "WindowMinimizeAll",
    "ViewWindowBar", "Edit_Move",       "FileCloseAll", "FileClose",  "ViewFitFace"};

QString Translated(const char* text) {
    return QCoreApplication::translate("TDatManager", text);
}

// The image of a window's bar button: a sheet, ticked when it is to be printed.
QIcon TabImage(bool printChecked) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 11, 13);
    if (printChecked) {
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    }
    return QIcon(pixmap);
}

} // namespace

TDatManager::TDatManager(QWidget* frame, QMdiArea* area, TTvManager* tvMgr)
    : QObject(frame), Frame(frame), Area(area), FTvMgr(tvMgr), Tree(tvMgr->Tree()) {
    frame->setWindowTitle(ProgramTitle);
    FTvMgr->SetMemberOpener([this](const TShootRec& rec, const QString& name) {
        return OpenRecordWindow(rec, name, true);
    });
    connect(FTvMgr, &TTvManager::MenuUpdateRequested, this, [this] {
        MenuUpdate();
        UpdateMainCaption();
    });
    connect(FTvMgr, &TTvManager::TabImagesChanged, this, &TDatManager::UpdateTabImages);
    connect(FTvMgr, &TTvManager::StatusMessage, this, &TDatManager::StatusMessage);
    connect(FTvMgr->Action("TreeViewDeleteNode"), &QAction::triggered, this, [this] {
        DeleteSelectedNode();
        MenuUpdate();
        UpdateMainCaption();
    });
    connect(FTvMgr->Action("TreeViewSave"), &QAction::triggered, this,
            &TDatManager::TreeViewSaveExecute);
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

// ---- Windows ----

QList<TMDIChild*> TDatManager::Children() const {
    QList<TMDIChild*> children;
    const auto windows = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* child = qobject_cast<TMDIChild*>((*it)->widget());
            child && !Releasing.contains(child))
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
    connect(window, &QObject::destroyed, this, [this, window] {
        Releasing.remove(window);
        DiskStamps.remove(window);
        // The node of a window gone by any path goes with it.
        QTimer::singleShot(0, this, [this] {
            RemoveNodesWithoutWindow();
            MenuUpdate();
            UpdateMainCaption();
            RefreshStatusBar();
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
        if (window && !CloseDocument(window)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Questions and errors ----

int TDatManager::Ask(TQuestion question, const QString& name, const QString& group) {
    const TQuestionSpec& spec = Questions[question];
    // Both names in one substitution, so that a "%1" in a name stays as it is.
    const QString text = question == AskRemoveFromGroup ? Translated(spec.Text).arg(name, group)
                                                        : Translated(spec.Text).arg(name);
    QMessageBox box(spec.Icon, QString(), text, spec.Buttons, Frame);
    box.setWindowTitle(Translated(spec.Caption));
    if (QAbstractButton* saveAs = box.button(QMessageBox::Save))
        saveAs->setText(tr("名前を付けて保存(&A)"));
    return box.exec();
}

namespace {

// Runs a command step; a failure is shown with its reason and answers false.
template <typename Action> bool Reported(QWidget* frame, const QString& what, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        QMessageBox::warning(frame, ProgramTitle, TWriteFailure::Text(what, error));
        return false;
    }
}

} // namespace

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
            ShowOpenError(fileName, Refusal(fileName, opened),
                          QString::fromStdString(opened.Details));
            return;
        }
    } catch (const std::exception& error) {
        ShowOpenError(fileName, ContentRefusal(fileName), QString::fromStdString(error.what()));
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

// The program's words for the kind of file, its name and the reason; the
// reader's own words, where there are any, under the message's details.
void TDatManager::ShowOpenError(const QString& fileName, const QString& reason,
                                const QString& details) {
    const std::string name = fileName.toStdString();
    const QString kind = IsHitFileName(name)     ? tr("このHitファイルは開けません")
                         : IsGroupFileName(name) ? tr("このHgrファイルは開けません")
                                                 : tr("このファイルは開けません");
    QMessageBox box(QMessageBox::Warning, ProgramTitle,
                    QStringLiteral("%1\n%2\n%3").arg(kind, QFileInfo(fileName).fileName(), reason),
                    QMessageBox::Ok, Frame);
    box.setDetailedText(details);
    box.exec();
}

// Why a file that was read does not open, in the program's words.
QString TDatManager::Refusal(const QString& fileName, const TOpenedFile& opened) {
    switch (opened.Outcome) {
    case TOpenedFile::Missing:
        return tr("ファイルが見つかりません。");
    case TOpenedFile::Unreadable:
        return tr("ファイルを読み込めません。");
    case TOpenedFile::TooLarge:
        return tr("ファイルが大きすぎます。");
    case TOpenedFile::NotAHitFile:
        return tr("的中ファイル(.hit)ではありません。");
    case TOpenedFile::OtherVersion:
        return tr("バージョン「%1」のHitファイルには対応していません（対応: 1.2）。")
            .arg(QString::fromStdString(opened.Rec.Memo.Version));
    case TOpenedFile::BadContent:
    case TOpenedFile::Record:
    case TOpenedFile::Group:
        break;
    }
    return ContentRefusal(fileName);
}

// A file whose bytes are no record or group, by the kind its name gives.
QString TDatManager::ContentRefusal(const QString& fileName) {
    return IsGroupFileName(fileName.toStdString())
               ? tr("グループか、その中の的中データに読めない箇所があります。")
               : tr("Hitファイルの内容として読めない箇所があります。");
}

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
    if (!PrepareTargetGroup())
        return;
    // The node carries the file's own name, which the tree and later opens compare.
    if (TMDIChild* window = OpenRecordWindow(opened.Rec, fileName, false)) {
        const TFileNode* node = FTvMgr->AddHitNode(window, QFileInfo(fileName).fileName());
        window->SetFromGroup(node->parent() != nullptr); // opened into the target group
        DiskStamps[window] = TFileStamp(fileName.toStdString(), std::move(opened.Bytes));
    }
}

TMDIChild* TDatManager::OpenRecordWindow(const TShootRec& rec, const QString& name,
                                         bool fromGroup) {
    TMDIChild* window = CreateChildWindow(name, false);
    if (!window)
        return nullptr;
    LoadRecordIntoWindow(rec, window);
    window->SetPath(name);
    window->SetSaved(true);
    window->SetFromGroup(fromGroup);
    if (!fromGroup)
        window->SetStoredFile(name);
    // A member's name is no path: a slash in it ("2024/05/01") is part of the name.
    if (fromGroup)
        window->SetTitle(WithoutExtension(name));
    return window;
}

// ---- Saving ----

bool TDatManager::ConfirmOverwrite(const QString& name) {
    return Ask(AskOverwrite, name) == QMessageBox::Ok;
}

QString TDatManager::AskSaveName(const QString& preset, bool group) {
    QFileDialog dialog(Frame);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = {tr("的中ファイル (*.hit)"), tr("的中Grデータ(*.hgr)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.at(group ? 1 : 0));
    dialog.setDefaultSuffix(group ? QStringLiteral("HGR") : QStringLiteral("HIT"));
    // A name without a folder is offered in the folder used last.
    if (QFileInfo(preset).isRelative() && QFileInfo(FDialogFolder).isDir())
        dialog.setDirectory(FDialogFolder);
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().first();
    FDialogFolder = QFileInfo(name).absolutePath();
    // The extension tells a record from a group: a name without the right one gets it.
    const bool fits = group ? IsGroupFileName(name.toStdString()) : IsHitFileName(name.toStdString());
    if (fits)
        return name;
    name += group ? QStringLiteral(".hgr") : QStringLiteral(".hit");
    // The dialog asked about the name as typed, not about this one.
    if (QFileInfo::exists(name) && !ConfirmOverwrite(name))
        return {};
    return name;
}

bool TDatManager::WriteRecord(TMDIChild* window, const QString& fileName) {
    const TShootRec rec = TTvManager::StoredRecord(window);
    const bool written = Reported(Frame, fileName, [&] {
        const std::string name = fileName.toStdString();
        std::string bytes = THitSaver(rec).FileBytes();
        WriteFileAtomically(name, bytes);
        DiskStamps[window] = TFileStamp(name, std::move(bytes));
    });
    if (written)
        window->SetStoredFile(fileName);
    return written;
}

bool TDatManager::SaveWindowAs(TMDIChild* window, const QString& preset) {
    if (!window)
        return false;
    const QString fileName = AskSaveName(preset, false);
    return !fileName.isEmpty() && SaveChildAs(window, fileName);
}

bool TDatManager::SaveChildAs(TMDIChild* window, const QString& fileName) {
    const QFileInfo info(fileName);
    TShootRec& rec = window->Target()->Record();
    const std::string previousName = rec.Memo.FileName;
    rec.Memo.FileName = info.fileName().toStdString();
    // The window takes the new name only once the file is written.
    if (!WriteRecord(window, fileName)) {
        rec.Memo.FileName = previousName;
        return false;
    }
    window->SetPath(fileName);
    window->SetTitle(info.completeBaseName());
    window->ShowMemo();
    if (TFileNode* node = FTvMgr->NodeOfWindow(window))
        node->SetText(info.fileName());
    if (QMdiSubWindow* sub = window->SubWindow())
        sub->setWindowTitle(fileName);
    RecordSaved(window);
    return true;
}

void TDatManager::RecordSaved(TMDIChild* window) {
    window->SetSaved(true);
    window->SetModified(false);
    window->UpdateCaption();
    FTvMgr->RefreshTree();
    MenuUpdate();
}

bool TDatManager::SaveActiveAs() {
    TMDIChild* window = ActiveChild();
    const TFileNode* node = FTvMgr->NodeOfWindow(window);
    return window &&
           SaveWindowAs(window, NameBeside(window->Path(), node ? node->Text() : window->Title()));
}

bool TDatManager::SaveHitNodeAs(TFileNode* node) {
    TMDIChild* window = node ? node->Window() : nullptr;
    return window && SaveWindowAs(window, NameBeside(window->Path(), node->Text()));
}

bool TDatManager::WriteGroup(TFileNode* node, const QString& fileName) {
    const bool written = Reported(Frame, fileName, [&] { FTvMgr->SaveGroup(node, fileName); });
    MenuUpdate();
    return written;
}

bool TDatManager::SaveGroupAs(TFileNode* node) {
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return false;
    const QString fileName = AskSaveName(NameBeside(node->Group()->FilePath, node->Text()), true);
    return !fileName.isEmpty() && WriteGroup(node, fileName);
}

void TDatManager::SaveActive() {
    TMDIChild* window = ActiveChild();
    if (!window)
        return;
    const QString path = window->Path();
    if (!HasPlace(path) || !QFileInfo::exists(path)) {
        SaveActiveAs();
        return;
    }
    // A file another program changed since it was read or written is not
    // overwritten with only the routine question.
    if (DiskStamps.value(window).ChangedOnDisk(path.toStdString())) {
        const int answer = Ask(AskChangedOnDisk, path);
        if (answer == QMessageBox::Save)
            SaveActiveAs();
        if (answer != QMessageBox::Yes)
            return;
    } else {
        // Onto the file it came from or was last saved to, it asks as the option says.
        const QString& stored = window->StoredFile();
        const bool resave = !stored.isEmpty() && QFileInfo(stored) == QFileInfo(path);
        const bool asks = !resave || !AsksOnResave || AsksOnResave();
        if (asks && !ConfirmOverwrite(path))
            return;
    }
    if (WriteRecord(window, path)) {
        emit StatusMessage(tr("Save! %1").arg(path));
        RecordSaved(window);
    }
}

// A renamed group is saved under its new name beside the file it came from.
QString TDatManager::GroupFileOf(const TFileNode* node) {
    const QString target = NameBeside(node->Group()->FilePath, node->Text());
    return HasPlace(target) && QFileInfo::exists(target) ? target : QString();
}

void TDatManager::SaveSelectedGroup() {
    TFileNode* node = Tree->SelectedNode();
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return;
    const QString target = GroupFileOf(node);
    if (target.isEmpty())
        SaveGroupAs(node);
    else if (ConfirmOverwrite(node->Text()))
        WriteGroup(node, target);
}

bool TDatManager::SaveGroupInPlace(TFileNode* node) {
    const QString target = GroupFileOf(node);
    return target.isEmpty() ? SaveGroupAs(node) : WriteGroup(node, target);
}

void TDatManager::TreeViewSaveExecute() {
    TFileNode* node = Tree->SelectedNode();
    if (node && node->IsGroup())
        SaveGroupAs(node);
    else if (node && node->IsHit())
        SaveHitNodeAs(node);
}

// Every changed top-level record and every changed group (a sub-group is saved
// with its top-level group); false as soon as a question is cancelled.
bool TDatManager::SaveAll() {
    FTvMgr->RefreshTree();
    for (TFileNode* node : Tree->AllNodes()) {
        if (!Tree->AllNodes().contains(node))
            continue;
        TMDIChild* window = node->Window();
        if (node->IsHit() && node->Level() == 0 && window && !window->Saved()) {
            if (!ConfirmChangedRecord(node))
                return false;
            continue;
        }
        if (!node->IsGroup() || node->Level() != 0 || TTvManager::GroupUnchanged(node))
            continue;
        if (!CloseGroup(node, true))
            return false;
    }
    return true;
}

bool TDatManager::CloseQueryAll() {
    Tree->ExpandAll();
    return SaveAll();
}

bool TDatManager::CloseAll() {
    const bool saved = SaveAll();
    if (saved)
        RemoveAllNodes();
    UpdateMainCaption();
    return saved;
}

// ---- Closing and deleting ----

bool TDatManager::CloseDocument(TMDIChild* window) {
    if (Releasing.contains(window))
        return true;
    window->CommitMemoEdit();
    TFileNode* node = FTvMgr->NodeOfWindow(window);
    if (!node)
        return true;
    bool close = RemoveFromGroup(node);
    if (!close && !node->parent())
        close = ConfirmCloseHit(node);
    if (close) {
        Releasing.insert(window);
        MenuUpdate();
    }
    return close;
}

bool TDatManager::RemoveFromGroup(TFileNode* node) {
    if (!node || !node->parent())
        return false;
    Tree->SelectNode(node);
    if (!ConfirmChangedMember(node))
        return false;
    Tree->SelectNode(node);
    const int answer = Ask(AskRemoveFromGroup, node->Text(), node->parent()->text(0));
    Tree->SelectNode(node);
    if (answer != QMessageBox::Ok)
        return false;
    RemoveNode(node);
    return true;
}

bool TDatManager::ConfirmChangedMember(TFileNode* node) {
    const TMDIChild* window = node->Window();
    if (!window || window->Saved() || TTvManager::GroupUnchanged(node))
        return true;
    switch (Ask(AskHitChanged, WithoutExtension(node->Text()))) {
    case QMessageBox::Yes:
        return SaveGroupInPlace(node->TopLevelNode());
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool TDatManager::ConfirmChangedRecord(TFileNode* node) {
    switch (Ask(AskHitChanged, WithoutExtension(node->Text()))) {
    case QMessageBox::Yes:
        return SaveHitNodeAs(node);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool TDatManager::ConfirmRemoveHit(TFileNode* node) {
    if (node->Window()->Saved())
        return Ask(AskHitDelete, WithoutExtension(node->Text())) == QMessageBox::Ok;
    return ConfirmChangedRecord(node);
}

bool TDatManager::ConfirmCloseHit(TFileNode* node) {
    Tree->SelectNode(node);
    if (!ConfirmRemoveHit(node))
        return false;
    RemoveClosingNode(node);
    return true;
}

bool TDatManager::DeleteHitNode() {
    TFileNode* node = Tree->SelectedNode();
    if (!node || !node->Window() || node->parent() || !ConfirmRemoveHit(node))
        return false;
    RemoveNode(node);
    return true;
}

bool TDatManager::CloseGroup(TFileNode* node, bool byFrame) {
    if (node)
        Tree->SelectNode(node);
    else
        node = Tree->SelectedNode();
    if (!node || !node->IsGroup() || node->Level() != 0 || node->childCount() == 0)
        return false;
    if (TTvManager::GroupUnchanged(node)) {
        if (byFrame)
            return false;
        const int answer = Ask(AskGroupDelete, node->Text());
        Tree->SelectNode(node);
        if (answer != QMessageBox::Ok)
            return false;
    } else {
        const int answer = Ask(AskGroupChanged, node->Text());
        Tree->SelectNode(node);
        if (answer == QMessageBox::Cancel)
            return false;
        const bool saved = answer == QMessageBox::Yes && SaveGroupAs(node);
        if (byFrame)
            return answer == QMessageBox::No || saved;
        if (answer == QMessageBox::Yes && !saved)
            return false;
    }
    RemoveNode(node);
    return true;
}

void TDatManager::DeleteSelectedNode() {
    TFileNode* node = Tree->SelectedNode();
    if (!node)
        return;
    if (node->IsGroup() && node->childCount() == 0) {
        RemoveNode(node);
        return;
    }
    if (node->IsGroup() && node->Level() == 0) {
        CloseGroup(nullptr, false);
        return;
    }
    if (!RemoveFromGroup(node) && node->IsHit())
        DeleteHitNode();
}

void TDatManager::RemoveNode(TFileNode* node) {
    if (!node)
        return;
    ReleaseWindows(node);
    FTvMgr->DeleteNode(node);
    const QList<TFileNode*> left = Tree->AllNodes();
    if (left.size() == 1 && left.first()->IsGroup())
        FTvMgr->DeleteNode(left.first());
    if (Tree->topLevelItemCount() == 0) {
        FTvMgr->SetTargetGroupNode(nullptr);
        MenuUpdate();
    }
}

void TDatManager::RemoveClosingNode(TFileNode* node) {
    if (TMDIChild* window = node->Window())
        delete window->TabButton();
    FTvMgr->DeleteNode(node);
    if (Tree->topLevelItemCount() == 0) {
        FTvMgr->SetTargetGroupNode(nullptr);
        MenuUpdate();
    }
}

void TDatManager::ReleaseWindows(TFileNode* node) {
    const QList<TFileNode*> hits =
        node->IsHit() ? QList<TFileNode*>{node} : TTvManager::HitMembers(node);
    for (TFileNode* hit : hits) {
        TMDIChild* window = hit->Window();
        if (!window || Releasing.contains(window))
            continue;
        Releasing.insert(window);
        delete window->TabButton();
        if (QMdiSubWindow* sub = window->SubWindow())
            sub->close();
        else
            window->close();
    }
}

void TDatManager::RemoveAllNodes() {
    while (Tree->topLevelItemCount() > 0)
        RemoveNode(TFileNode::Of(Tree->topLevelItem(0)));
}

void TDatManager::RemoveNodesWithoutWindow() {
    if (!Tree)
        return;
    for (TFileNode* node : Tree->AllNodes())
        if (node->IsHit() && !node->Window() && Tree->AllNodes().contains(node))
            RemoveNode(node);
}

// ---- Keeping the frame in step ----

// The frame's commands are looked up once: the menus are updated on every shot,
// and a search goes through every widget of every window.
void TDatManager::SetEnabled(const char* action, bool value) {
    QPointer<QAction>& found = Commands[QLatin1String(action)];
    if (!found)
        found = Frame->findChild<QAction*>(QString::fromLatin1(action));
    if (found)
        found->setEnabled(value);
}

void TDatManager::EnableViewCommands(bool value) {
    for (const char* action : ViewCommands)
        SetEnabled(action, value);
    emit ViewCommandsEnabled(value);
}

void TDatManager::MenuUpdate() {
    if (!Tree)
        return;
    const QList<TMDIChild*> children = Children();
    if (!children.isEmpty())
        EnableViewCommands(true);
    if (Tree->topLevelItemCount() == 0) {
        for (const char* action :
             {"FileSaveAsGroup", "FileSaveGroup", "FileSaveAs", "FileSave", "Printing", "FileSaveAll",
              "ViewTrend"})
            SetEnabled(action, false);
        EnableViewCommands(false);
        return;
    }
    SetEnabled("ViewTrend", FTvMgr->TrendGroup() != nullptr);
    const TFileNode* node = Tree->SelectedNode();
    const TMDIChild* active = children.isEmpty() ? nullptr : children.first();
    auto setSaves = [this](bool group, bool saveAs, bool save) {
        SetEnabled("FileSaveAsGroup", group);
        SetEnabled("FileSaveGroup", group);
        SetEnabled("FileSaveAs", saveAs);
        SetEnabled("FileSave", save);
        SetEnabled("Printing", FTvMgr->HasPrintChecked());
        SetEnabled("FileSaveAll", !AllSaved());
    };
    if (node && node->IsGroup() && !node->parent() && node->childCount() > 0)
        setSaves(true, false, false);
    else if (node && node->IsGroup() && node->parent())
        setSaves(false, false, false);
    else if ((node && node->IsHit() && !node->parent()) || (active && !active->FromGroup()))
        setSaves(false, true, true);
    else if (node && node->IsHit() && node->parent())
        setSaves(false, true, false);
    // Saving a record needs its window; groups without one leave nothing to save.
    if (!active) {
        SetEnabled("FileSave", false);
        SetEnabled("FileSaveAs", false);
    }
}

bool TDatManager::AllSaved() {
    // The records first: a changed one answers without building any group's bytes.
    const QList<TFileNode*> nodes = Tree->AllNodes();
    for (TFileNode* node : nodes)
        if (node->IsHit() && node->Window() && !node->Window()->Saved())
            return false;
    return std::all_of(nodes.begin(), nodes.end(), [](TFileNode* node) {
        return !node->IsGroup() || node->Level() != 0 || TTvManager::GroupUnchanged(node);
    });
}

void TDatManager::UpdateMainCaption() {
    const TFileNode* node = FTvMgr->NodeOfWindow(ActiveChild());
    const QTreeWidgetItem* group = nullptr;
    if (node && node->parent())
        group = node->parent()->parent() ? node->parent()->parent() : node->parent();
    Frame->setWindowTitle(group ? QStringLiteral("%1   [%2]").arg(ProgramTitle, group->text(0))
                                : ProgramTitle);
}

void TDatManager::UpdateTabImages() {
    for (TMDIChild* window : Children())
        if (QToolButton* button = window->TabButton())
            button->setIcon(TabImage(window->Target()->Record().PrintCheck != 0));
}

void TDatManager::RefreshStatusBar() {
    emit StatusBarChanged();
}
