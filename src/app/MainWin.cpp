#include "app/MainWin.h"

#include "app/NewDlg.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "files/HitSaveAndLoad.h"
#include "printing/PrnDlg.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

TMainForm* MainForm = nullptr;

namespace {

const QString ProgramTitle = QStringLiteral("Zendro");

QString TrimTrailingBlanks(QString name) {
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// The platform's tiling of count windows over area: rows = the whole part of the
// square root of count in each column and count / rows columns side by side, or
// the two numbers exchanged when the windows go one above the other. The windows
// fill the columns from the left, each from the top, and the last column takes
// all that remain.
QList<QRect> TileRects(const QRect& area, int count, bool oneAboveTheOther) {
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    int rows = static_cast<int>(std::sqrt(count));
    int columns = count / rows;
    if (oneAboveTheOther)
        std::swap(rows, columns);
    const int width = area.width() / columns;
    for (int column = 0; column < columns; ++column) {
        const int inColumn = column == columns - 1 ? count - static_cast<int>(rects.size()) : rows;
        const int height = area.height() / inColumn;
        for (int row = 0; row < inColumn; ++row)
            rects << QRect(area.left() + column * width, area.top() + row * height, width, height);
    }
    return rects;
}

// The platform's cascade of count windows over area, each next window one step
// further right and lower: every window is as large as the area less a number
// of steps, a third of the area's height in steps, and after that many steps the
// next window starts again at the top left.
QList<QRect> CascadeRects(const QRect& area, int count, int step) {
    const int steps = area.height() / (3 * std::max(1, step));
    const QSize size(area.width() - steps * step, area.height() - steps * step);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = step * (i % (steps + 1));
        rects << QRect(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), FMdiArea(new QMdiArea(this)),
      ToolBar_Window(new QToolBar(QStringLiteral("ウィンドウ"), this)),
      AnalyzerPanel(new QLabel(this)), ArrowHolesPanel(new QLabel(this)),
      ArrowIndexPanel(new QLabel(this)), FTgtMgr(new TTgtManager(FMdiArea, this)) {
    MainForm = this;
    setWindowTitle(ProgramTitle);
    setCentralWidget(FMdiArea);
    resize(600, 400);
    addToolBar(ToolBar_Window);
    ToolBar_Window->hide();
    for (QLabel* panel : {AnalyzerPanel, ArrowHolesPanel, ArrowIndexPanel}) {
        // 80 pixels each, the text 2 pixels in from the panel's left edge.
        panel->setFixedWidth(80);
        panel->setIndent(2);
        statusBar()->addPermanentWidget(panel);
    }
    CreateActions();
    CreateMenus();
    ConnectPrintingAndCopies();
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
    connect(FTgtMgr, &TTgtManager::ToolArrowHolesRequested, this,
            &TMainForm::ToolArrowHolesExecute);
    connect(FTgtMgr, &TTgtManager::ToolArrowIndexRequested, this,
            &TMainForm::ToolArrowIndexExecute);
    connect(FTgtMgr, &TTgtManager::ToolAnalizerRequested, this, &TMainForm::ToolAnalizerExecute);
    connect(FTgtMgr, &TTgtManager::StatusBarChanged, this, &TMainForm::UpdateStatusPanels);
}

TMainForm::~TMainForm() {
    // The windows are destroyed with the frame; the frame no longer follows them.
    FMdiArea->disconnect(this);
    for (QMdiSubWindow* window : FMdiArea->subWindowList())
        window->disconnect(this);
    if (MainForm == this)
        MainForm = nullptr;
}

// ---- Actions and menus ----

QAction* TMainForm::NewAction(const QString& name, const QString& caption, const QString& hint,
                              const QKeySequence& shortcut) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // "short|long": the short part is the tool tip, the long part the status bar text.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    return action;
}

void TMainForm::CreateActions() {
    FileNew = NewAction("FileNew", "新規作成(&N)", "新規作成|新しいファイルを作成",
                        QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpenOfHit = NewAction("FileOpenOfHit", "Hitデータを開く(&O)...", "開く|Hitデータを開く",
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    FileSave = NewAction("FileSave", "上書き保存(&S)", "上書き保存|現在のファイルを保存",
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveAs =
        NewAction("FileSaveAs", "名前を付けて保存", "名前を付けて保存|現在のファイルを別名で保存");
    FileExit = NewAction("FileExit", "終了(&X)", "終了|アプリケーションを終了");
    EditUndo = NewAction("EditUndo", "元に戻す(&Z)", "元に戻す|元に戻します",
                         QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo = NewAction("EditRedo", "やり直す(&Y)", "やり直す|やり直します",
                         QKeySequence(Qt::CTRL | Qt::Key_Y));
    EditMove = NewAction("EditMove", "的中を移動する(&R)", "的中を移動|的中を移動します",
                         QKeySequence(Qt::CTRL | Qt::Key_R));
    ViewZoomin = NewAction("ViewZoomin", "拡大", "拡大", QKeySequence(Qt::CTRL | Qt::Key_I));
    ViewZoomout = NewAction("ViewZoomout", "縮小", "縮小", QKeySequence(Qt::CTRL | Qt::Key_U));
    ViewScoreGrid = NewAction("ViewScoreGrid", "スコアノート(&G)", "スコアグリッドを表示",
                              QKeySequence(Qt::CTRL | Qt::Key_W));
    ViewScoreBoard = NewAction("ViewScoreBoard", "スコアボード(&B)", "スコアボードを表示",
                               QKeySequence(Qt::CTRL | Qt::Key_B));
    ToolAnalizer = NewAction("ToolAnalizer", "アナライザー(&A)", "解析|的中ばらつきを解析",
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    ToolArrowHoles = NewAction("ToolArrowHoles", "的中孔(&H)", "的中孔|的中孔を表示");
    ToolArrowIndex = NewAction("ToolArrowIndex", "インデックス", "インデックス|インデックスを表示");
    WindowCascade = NewAction("WindowCascade", "重ねて表示(&C)", "重ねて表示");
    WindowTileHorizontal =
        NewAction("WindowTileHorizontal", "上下に並べて表示(&H)", "上下に並べて表示");
    WindowTileVertical =
        NewAction("WindowTileVertical", "左右に並べて表示(&V)", "左右に並べて表示");
    WindowMinimizeAll = NewAction("WindowMinimizeAll", "すべてを最小化(&M)", "最小化");

    connect(FileNew, &QAction::triggered, this, &TMainForm::FileNewExecute);
    connect(FileOpenOfHit, &QAction::triggered, this, &TMainForm::FileOpenOfHitExecute);
    connect(FileSave, &QAction::triggered, this, &TMainForm::FileSaveExecute);
    connect(FileSaveAs, &QAction::triggered, this, &TMainForm::SaveActiveAs);
    connect(FileExit, &QAction::triggered, this, &QWidget::close);
    connect(EditUndo, &QAction::triggered, FTgtMgr, &TTgtManager::EditUndoClick);
    connect(EditRedo, &QAction::triggered, FTgtMgr, &TTgtManager::EditRedoClick);
    connect(EditMove, &QAction::triggered, FTgtMgr, &TTgtManager::EditMoveClick);
    connect(ViewZoomin, &QAction::triggered, this, &TMainForm::ViewZoominExecute);
    connect(ViewZoomout, &QAction::triggered, this, &TMainForm::ViewZoomoutExecute);
    connect(ViewScoreGrid, &QAction::triggered, this, &TMainForm::ViewScoreGridExecute);
    connect(ViewScoreBoard, &QAction::triggered, this, &TMainForm::ViewScoreBoardExecute);
    connect(ToolAnalizer, &QAction::triggered, this, &TMainForm::ToolAnalizerExecute);
    connect(ToolArrowHoles, &QAction::triggered, this, &TMainForm::ToolArrowHolesExecute);
    connect(ToolArrowIndex, &QAction::triggered, this, &TMainForm::ToolArrowIndexExecute);
    connect(WindowCascade, &QAction::triggered, this, &TMainForm::WindowCascadeExecute);
    connect(WindowTileHorizontal, &QAction::triggered, this,
            &TMainForm::WindowTileHorizontalExecute);
    connect(WindowTileVertical, &QAction::triggered, this, &TMainForm::WindowTileVerticalExecute);
    connect(WindowMinimizeAll, &QAction::triggered, this, &TMainForm::WindowMinimizeAllExecute);
    FTgtMgr->SetEditMenuItems({EditUndo, EditRedo});
}

void TMainForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->menuAction()->setStatusTip(QStringLiteral("ファイル関連のコマンド"));
    file->addActions({FileNew, FileOpenOfHit});
    file->addSeparator();
    file->addActions({FileSave, FileSaveAs});
    file->addSeparator();
    file->addAction(FileExit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->menuAction()->setStatusTip(QStringLiteral("編集関連のコマンド"));
    edit->addActions({EditUndo, EditRedo});
    edit->addSeparator();
    edit->addAction(EditMove);
    connect(edit, &QMenu::aboutToShow, FTgtMgr, &TTgtManager::EditMenuClick);
    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    view->menuAction()->setStatusTip(QStringLiteral("表示関連のコマンド"));
    view->addActions({ViewZoomin, ViewZoomout});
    view->addSeparator();
    view->addActions({ViewScoreGrid, ViewScoreBoard});
    QMenu* tool = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    tool->menuAction()->setStatusTip(QStringLiteral("各種ツールのコマンド"));
    tool->addActions({ToolAnalizer, ToolArrowHoles, ToolArrowIndex});
    CreateWindowMenu();
}

void TMainForm::ConnectPrintingAndCopies() {
    FTgtMgr->WireCopyActions([this](const QString& name) { return findChild<QAction*>(name); });
    if (auto* printing = findChild<QAction*>(QStringLiteral("Printing")))
        connect(printing, &QAction::triggered, this, &TMainForm::PrintingExecute);
    // The records ticked for printing, in the order of their windows.
    FTgtMgr->SetCheckedTargets([this] {
        QList<TTarget*> targets;
        for (TMDIChild* child : Children())
            if (child->Target()->Record().PrintCheck)
                targets << child->Target();
        return targets;
    });
}

void TMainForm::PrintingExecute() {
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TPrnDlgForm dialog(
        *Printer,
        [this](int mode, QPrinter& printer, const TPageProgress& progress) {
            return FTgtMgr->PrintTargets(mode, printer, progress);
        },
        this);
    dialog.exec();
}

void TMainForm::CreateWindowMenu() {
    QMenu* window = menuBar()->addMenu(QStringLiteral("ウィンドウ(&W)"));
    window->menuAction()->setStatusTip(QStringLiteral("ウィンドウ関連のコマンド"));
    window->addActions(
        {WindowCascade, WindowTileHorizontal, WindowTileVertical, WindowMinimizeAll});
    connect(window, &QMenu::aboutToShow, this, [this, window] { ListWindowsInMenu(window); });
}

void TMainForm::ListWindowsInMenu(QMenu* menu) {
    qDeleteAll(WindowListItems);
    WindowListItems.clear();
    const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    WindowListItems << menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(title));
        item->setCheckable(true);
        item->setChecked(window == FMdiArea->activeSubWindow());
        // A minimized window chosen from the list comes back to the normal state.
        connect(item, &QAction::triggered, window, [this, window] {
            if (window->isMinimized())
                window->showNormal();
            FMdiArea->setActiveSubWindow(window);
        });
        WindowListItems << item;
    }
}

// ---- Document windows ----

QList<TMDIChild*> TMainForm::Children() const {
    QList<TMDIChild*> children;
    for (QMdiSubWindow* window : FMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* child = qobject_cast<TMDIChild*>(window->widget()))
            children.prepend(child);
    return children;
}

TMDIChild* TMainForm::ActiveChild() const {
    const QList<TMDIChild*> children = Children();
    return children.isEmpty() ? nullptr : children.first();
}

TMDIChild* TMainForm::CreateChildWindow(const QString& fileName, bool isNew) {
    const QString name = TrimTrailingBlanks(fileName);
    if (name.isEmpty())
        return nullptr;
    auto* child = new TMDIChild;
    child->SetModified(isNew);
    child->SetTitle(isNew ? NewHitFileName : QFileInfo(name).completeBaseName());
    child->SetPath(isNew ? QString() : name);
    QMdiSubWindow* window = FMdiArea->addSubWindow(child);
    window->setWindowTitle(name);
    // Ctrl+W shows the score note; the sub-window's own menu does not take it for closing.
    for (QAction* action : window->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        keys.removeAll(ViewScoreGrid->shortcut());
        action->setShortcuts(keys);
    }
    window->showMaximized();
    FWindowLayout = 2;
    // A window maximized later ends any tiling as well.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowMaximized))
                    FWindowLayout = 2;
            });
    child->CreateTabButton(ToolBar_Window);
    ToolBar_Window->show();

    TTarget* target = child->Target();
    target->Record().Owner = child;
    child->CenterFace();
    child->SetTargetManager(FTgtMgr);
    BindKeyboardCommands(child);
    connect(window, &QObject::destroyed, this, [this] {
        ToolBar_Window->setVisible(!Children().isEmpty());
        UpdateStatusPanels();
    });
    FMdiArea->setActiveSubWindow(window);
    target->setFocus();
    return child;
}

void TMainForm::BindKeyboardCommands(TMDIChild* child) {
    TTarget* target = child->Target();
    connect(target, &TTarget::OnKeyDown, FTgtMgr,
            [this, target](int& key, Qt::KeyboardModifiers shift) {
                FTgtMgr->ChildKeyDown(target, key, shift);
            });
    const QList<TOwnerDrawGrid*> grids = {child->HitValueListGrid(), child->ScoreGrid(),
                                          child->ScoreDataGrid(), child->AnalyzeGrid()};
    for (TOwnerDrawGrid* grid : grids)
        connect(grid, &TOwnerDrawGrid::KeyDown, FTgtMgr,
                [this, grid](int key, Qt::KeyboardModifiers shift) {
                    FTgtMgr->ChildKeyDown(grid, key, shift);
                });
}

void TMainForm::ApplyScoreSize(const TShootRec& rec) {
    if (TMDIChild* child = ActiveChild())
        ApplyScoreSizeTo(child, rec);
}

void TMainForm::ApplyScoreSizeTo(TMDIChild* child, const TShootRec& rec) {
    child->Target()->SetScoreSize(rec.ShtLmtInEnd, rec.EndLmtNum);
    child->ScoreGrid()->GridSize().SetGsShtLmtInEnd(rec.ShtLmtInEnd);
    child->ScoreGrid()->GridSize().SetGsEndLmtNum(rec.EndLmtNum);
    child->AnalyzeGrid()->GridSize().SetEndCount(rec.EndLmtNum);
}

void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
    if (auto* child = window ? qobject_cast<TMDIChild*>(window->widget()) : nullptr)
        child->SelectWindow(true);
    UpdateStatusPanels();
}

void TMainForm::UpdateStatusPanels() {
    const TMDIChild* child = ActiveChild();
    const THitAnalyzer* analyzer = child ? child->Analyzer() : nullptr;
    AnalyzerPanel->setText(!analyzer                              ? QString()
                           : analyzer->GetCalcMode() == CalcTotal ? QStringLiteral("Total解析")
                                                                  : QStringLiteral("End解析"));
    const TTarget* target = child ? child->Target() : nullptr;
    ArrowHolesPanel->setText(!target                    ? QString()
                             : target->ShowArrowHoles() ? QStringLiteral("的中孔表示")
                                                        : QStringLiteral("End的中表示"));
    ArrowIndexPanel->setText(target && target->ShowArrowIndex() ? QStringLiteral("Index表示")
                                                                : QString());
}

// ---- Opening ----

bool TMainForm::NameAlreadyOpen(const QString& fileName) const {
    const std::string name = QFileInfo(fileName).fileName().toStdString();
    const QList<TMDIChild*> children = Children();
    return std::any_of(children.begin(), children.end(), [&](const TMDIChild* child) {
        return child->Target()->Record().Memo.FileName == name;
    });
}

void TMainForm::OpenFile(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    if (NameAlreadyOpen(fileName)) {
        QMessageBox::warning(this, ProgramTitle,
                             QStringLiteral("同名のファイルが既に開かれています."));
        return;
    }
    // Only hit files open here; the extension decides, in exact letter case.
    if (!IsHitFileName(fileName.toStdString()))
        return;
    THitLoader loader;
    try {
        loader.LoadFromFile(fileName.toStdString());
    } catch (const std::exception& error) {
        ShowFileError(fileName, QString::fromStdString(error.what()));
        return;
    }
    // A hit file of another version is left closed.
    if (loader.ShootRec().Memo.Version != "1.2")
        return;
    OpenHitFile(fileName, loader.ShootRec());
    if (TMDIChild* child = ActiveChild()) {
        child->ScoreNotePages()->setCurrentWidget(child->RealScoreTab());
        child->Target()->setFocus();
    }
}

void TMainForm::OpenHitFile(const QString& fileName, const TShootRec& rec) {
    TMDIChild* child = CreateChildWindow(fileName, false);
    if (!child)
        return;
    LoadRecordIntoWindow(rec, child);
    child->SetPath(fileName);
    child->SetSaved(true);
    child->SetFromGroup(false);
}

void TMainForm::LoadRecordIntoWindow(TShootRec rec, TMDIChild* window) {
    // A template keeps its notes and grid size but starts without shots.
    if (rec.Memo.RecordKind == Template)
        rec.Arrows.assign(static_cast<std::size_t>(std::max(0, rec.TotalShots())) + 1, {});
    rec.RingCount = 10;
    rec.XTen = true;
    ApplyScoreSizeTo(window, rec);
    TTarget* target = window->Target();
    target->SetRecord(rec);
    window->ScoreGrid()->LoadShootRec(&target->Record());
    window->UpdateTally();
    target->Record().Owner = window;
}

void TMainForm::FileOpenOfHitExecute() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QStringLiteral("すべてのファイル (*)"),
                           QStringLiteral("的中ファイル(*.hit *.HIT)"),
                           QStringLiteral("的中Grデータ(*.hgr *.HGR)")});
    dialog.selectNameFilter(QStringLiteral("的中ファイル(*.hit *.HIT)"));
    dialog.setDefaultSuffix(QStringLiteral("HIT"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const QString& file : dialog.selectedFiles())
        OpenFile(file);
}

// ---- New data ----

void TMainForm::FileNewExecute() {
    ++NewHitNumber;
    TNewFace dialog(this);
    dialog.MemoList().SetFileName(QStringLiteral("NONAMEHIT%1").arg(NewHitNumber).toStdString());
    if (dialog.exec() != QDialog::Accepted) {
        --NewHitNumber; // the next new record offers the same name
        return;
    }
    const QString name = QString::fromStdString(dialog.MemoList().GetFileName());
    NewHitFileName = (name.isEmpty() ? QStringLiteral("NONAMEHIT%1").arg(NewHitNumber) : name) +
                     QStringLiteral(".hit");
    TMDIChild* child = CreateChildWindow(NewHitFileName, true);
    if (!child)
        return;
    TShootRec rec;
    try {
        rec = dialog.MemoList().ReadShootRec();
    } catch (const std::invalid_argument&) {
        return; // a date or distance that is no value: the window stays as created
    }
    TShootRec& held = child->Target()->Record();
    CopyMemoItems(rec, held);
    // Scored with every ring and the X ring, as loaded records are.
    held.RingCount = 10;
    held.XTen = true;
    ApplyScoreSizeTo(child, rec);
    child->ScoreGrid()->AttachShootRec(&held);
    child->UpdateTally();
    ShowNewChildPanels(child, dialog);
}

void TMainForm::ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog) {
    child->ScoreNotePages()->setCurrentWidget(child->RealScoreTab());
    if (dialog.ShowScoreNote()) {
        child->ScoreNote()->ShowPanel();
        child->MemoList()->ShowShootRec(&child->Target()->Record());
    } else {
        child->ScoreNote()->HidePanel();
    }
    if (dialog.ShowScoreBoard()) {
        child->ScoreBoard()->ShowPanel();
        child->ArrangeFloatWindows(child->ScoreBoard());
    } else {
        child->ScoreBoard()->HidePanel();
    }
}

// ---- Saving ----

bool TMainForm::ConfirmOverwrite(const QString& name) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("上書き保存の確認"),
                    QStringLiteral("\"%1\" は既に存在します。\n上書きしますか?").arg(name),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    return box.exec() == QMessageBox::Ok;
}

void TMainForm::ShowFileError(const QString& fileName, const QString& reason) {
    QMessageBox::warning(this, ProgramTitle, QStringLiteral("%1\n%2").arg(fileName, reason));
}

bool TMainForm::WriteRecord(TMDIChild* child, const QString& fileName) {
    TTarget* target = child->Target();
    target->GetShotCount(); // brings the record's shot count up to date
    try {
        // Shots taken back stay in memory for redo but are not part of the file.
        THitSaver(target->Record().WithoutTakenBackShots()).SaveToFile(fileName.toStdString());
        return true;
    } catch (const std::exception& error) {
        ShowFileError(fileName, QString::fromStdString(error.what()));
        return false;
    }
}

void TMainForm::FileSaveExecute() {
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    const QString path = child->Path();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        SaveActiveAs();
        return;
    }
    if (ConfirmOverwrite(path) && WriteRecord(child, path)) {
        child->SetSaved(true);
        statusBar()->showMessage(QStringLiteral("Save! ") + path);
    }
}

bool TMainForm::SaveActiveAs() {
    TMDIChild* child = ActiveChild();
    if (!child)
        return false;
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("的中ファイル (*.hit *.HIT)"),
                           QStringLiteral("的中Grデータ(*.hgr *.HGR)")});
    dialog.setDefaultSuffix(QStringLiteral("HIT"));
    dialog.selectFile(child->Title());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveChildAs(child, dialog.selectedFiles().first());
}

bool TMainForm::SaveChildAs(TMDIChild* child, const QString& fileName) {
    const QFileInfo info(fileName);
    TShootRec& rec = child->Target()->Record();
    const std::string previousName = rec.Memo.FileName;
    rec.Memo.FileName = info.fileName().toStdString();
    // The window takes the new name only once the file is written.
    if (!WriteRecord(child, fileName)) {
        rec.Memo.FileName = previousName;
        return false;
    }
    child->SetPath(fileName);
    child->SetTitle(info.completeBaseName());
    if (QMdiSubWindow* window = child->SubWindow())
        window->setWindowTitle(fileName);
    child->SetSaved(true);
    child->SetModified(false);
    child->UpdateCaption();
    return true;
}

// ---- View and tool commands ----

void TMainForm::ViewZoominExecute() {
    if (TMDIChild* child = ActiveChild(); child && child->Target()->FaceZoom() <= 14)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() * 2);
}

void TMainForm::ViewZoomoutExecute() {
    if (TMDIChild* child = ActiveChild(); child && child->Target()->FaceZoom() >= 2)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() / 2);
}

void TMainForm::ViewScoreGridExecute() {
    if (TMDIChild* child = ActiveChild())
        child->TogglePanel(child->ScoreNote());
}

void TMainForm::ViewScoreBoardExecute() {
    if (TMDIChild* child = ActiveChild())
        child->TogglePanel(child->ScoreBoard());
}

void TMainForm::ToolAnalizerExecute() {
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    if (!child->Analyzer()) {
        child->CreateAnalyzer(FAnalyzerStep);
    } else if (FAnalyzerStep < 1) {
        ++FAnalyzerStep;
        child->SetAnalyzeMode(FAnalyzerStep);
    } else {
        child->FreeAnalyzer();
        FAnalyzerStep = 0;
    }
    child->Target()->repaint();
    UpdateStatusPanels();
}

void TMainForm::ToolArrowHolesExecute() {
    if (TMDIChild* child = ActiveChild()) {
        child->Target()->SetShowArrowHoles(!child->Target()->ShowArrowHoles());
        child->Target()->repaint();
    }
    UpdateStatusPanels();
}

void TMainForm::ToolArrowIndexExecute() {
    if (TMDIChild* child = ActiveChild()) {
        child->Target()->SetShowArrowIndex(!child->Target()->ShowArrowIndex());
        child->Target()->repaint();
    }
    UpdateStatusPanels();
}

// ---- Window commands ----

void TMainForm::WindowCascadeExecute() {
    ArrangeNormalWindows(WindowCascade, 2);
}

void TMainForm::WindowTileHorizontalExecute() {
    ArrangeNormalWindows(WindowTileHorizontal, 1);
}

void TMainForm::WindowTileVerticalExecute() {
    ArrangeNormalWindows(WindowTileVertical, 0);
}

void TMainForm::WindowMinimizeAllExecute() {
    FTgtMgr->MinimizeChildren();
    FWindowLayout = 2;
}

void TMainForm::ArrangeNormalWindows(QAction* arrangement, std::uint8_t layout) {
    FTgtMgr->NormalizeChildren();
    ArrangeWindows(arrangement);
    FWindowLayout = layout;
}

void TMainForm::ArrangeWindows(QObject* sender) {
    if (sender == WindowCascade)
        CascadeWindows();
    else if (sender == WindowTileHorizontal)
        TileWindows(true);
    else if (sender == WindowTileVertical)
        TileWindows(false);
    for (TMDIChild* child : Children())
        child->CenterFace();
}

// The active window takes the first place, the others follow in the order they
// were last active.
void TMainForm::TileWindows(bool oneAboveTheOther) {
    const QList<TMDIChild*> children = Children();
    PlaceWindows(children, TileRects(FMdiArea->viewport()->rect(),
                                     static_cast<int>(children.size()), oneAboveTheOther));
}

// The active window, on top of the others, takes the last place, one title bar
// below and right of the window it covers.
void TMainForm::CascadeWindows() {
    QList<TMDIChild*> children = Children();
    std::reverse(children.begin(), children.end());
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                     style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    PlaceWindows(children, CascadeRects(FMdiArea->viewport()->rect(),
                                        static_cast<int>(children.size()), step));
}

void TMainForm::PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places) {
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i]->SubWindow()->setGeometry(places[i]);
}
