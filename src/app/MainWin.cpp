/*
 * Builds the main window and routes its commands to the objects that carry them out, such as the
 * target manager, the data manager and the window arranger. Commands on a document take
 * ActiveChild(), the document window used last. Files open through the data manager, which calls
 * back CreateChildWindow() for a window and reports FileOpened, where the recent files are
 * updated. The constructor makes the parts in an order in which each finds what it needs, and the
 * destructor cuts their signals before they go. Changed options, opened files and closing the
 * frame all end in SaveSettings().
 */
#include "app/MainWin.h"

#include "app/ChildWindowFactory.h"
#include "app/ClientArea.h"
#include "app/FileListPanel.h"
#include "app/FocusReturn.h"
#include "app/FrameMenus.h"
#include "app/FrameSettings.h"
#include "app/FrameShownFirst.h"
#include "app/HelpCommands.h"
#include "app/LazyIconEngine.h"
#include "app/NewGrDlg.h"
#include "app/NewRecordCommand.h"
#include "app/OpenCommands.h"
#include "app/OptionDlg.h"
#include "app/PrintCommand.h"
#include "app/ProgramSettings.h"
#include "app/StatusPanels.h"
#include "app/TrendCommand.h"
#include "app/ViewCommands.h"
#include "app/WindowArranger.h"
#include "datamanager/DatManager.h"
#include "datamanager/TvManager.h"
#include "document/ChildWin.h"
#include "document/TgtManager.h"
#include "target/Target.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

// Points to the frame from early in its constructor until its destructor, and is null outside that
// time.
TMainForm* MainForm = nullptr;

namespace {

const QString ProgramTitle = QStringLiteral("Zendro");

} // namespace

// The target manager and the arranger are handed FMdiArea, so it has to be made before them. The
// arranger gets Children() as a function and so sees the windows open at the time it asks.
TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), FMdiArea(new TClientArea), FTgtMgr(new TTgtManager(FMdiArea, this)),
      Arranger(new TWindowArranger(
          FMdiArea, FTgtMgr, [this] { return Children(); }, this)) {
    // Registers the icon resources by hand, which Qt needs when they are linked in from a static
    // library. It must come before the first ":/icons" path is used below.
    Q_INIT_RESOURCE(icons);
    MainForm = this;
    setWindowTitle(ProgramTitle);
    // The program's picture for every window, also for a document window while it
    // is made and has no frame yet to take it from (else it makes Qt's own).
    QApplication::setWindowIcon(TLazyIconEngine::Icon(QStringLiteral(":/icons/zendro.svg")));
    setAcceptDrops(true);
    resize(600, 400);
    // The menus come before the Connect methods and the panel, as these fetch their actions by
    // name.
    Menus = std::make_unique<TFrameMenus>(this, &TMainForm::CommitMemoEdits);
    ConnectEditAndWindowMenus();
    CreateFileListPanel();
    StatusPanels = std::make_unique<TStatusPanels>(this);
    ConnectPrintingAndCopies();
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
    connect(FTgtMgr, &TTgtManager::ToolArrowHolesRequested, this,
            &TMainForm::ToolArrowHolesExecute);
    connect(FTgtMgr, &TTgtManager::ToolArrowIndexRequested, this,
            &TMainForm::ToolArrowIndexExecute);
    connect(FTgtMgr, &TTgtManager::ToolAnalizerRequested, this, &TMainForm::ToolAnalizerExecute);
    connect(FTgtMgr, &TTgtManager::StatusBarChanged, this, &TMainForm::UpdateStatusPanels);
    // Needs the panel, the tree manager and the data manager, which CreateFileListPanel() has
    // made.
    ConnectDataCommands();
    // Runs after the data manager's signals are connected, so that one sent from here reaches the
    // frame.
    MenuUpdate();
    new TFocusReturn(this);
}

// Qt deletes the child widgets in the base class destructor, when members such as StatusPanels and
// Menus are already gone. A slot of the frame called at that point would use them, hence the
// disconnects here.
TMainForm::~TMainForm() {
    // The windows and managers are destroyed with the frame, and an editor still
    // open commits its text as they go; the frame no longer follows them.
    FMdiArea->disconnect(this);
    FDatMgr->disconnect(this);
    for (QMdiSubWindow* window : FMdiArea->findChildren<QMdiSubWindow*>())
        window->disconnect(this);
    // Another frame may have put itself into MainForm since; its pointer is left alone.
    if (MainForm == this)
        MainForm = nullptr;
}

// ---- Actions, menus, tool bars, panel and status bar ----

QAction* TMainForm::Action(const QString& name) const {
    return Menus->Action(name);
}

QToolBar* TMainForm::ToolBar(int band) const {
    return Menus->Band(band);
}

QToolBar* TMainForm::WindowBar() const {
    return Menus->WindowBar();
}

// The three edit commands have no handler in the action table and so start disabled; they are
// enabled here along with their connections. The lambdas for the window and recent files menus run
// only when a menu opens.
void TMainForm::ConnectEditAndWindowMenus() {
    // Undo, redo and moving a shot are the target manager's.
    for (QAction* edit : {Action("Edit_Undo"), Action("Edit_ReDo"), Action("Edit_Move")})
        edit->setEnabled(true);
    connect(Action("Edit_Undo"), &QAction::triggered, FTgtMgr, &TTgtManager::EditUndoClick);
    connect(Action("Edit_ReDo"), &QAction::triggered, FTgtMgr, &TTgtManager::EditRedoClick);
    connect(Action("Edit_Move"), &QAction::triggered, FTgtMgr, &TTgtManager::EditMoveClick);
    // The target manager enables the edit items when the menu opens.
    const auto menu = [this](const char* name) { return findChild<QMenu*>(name)->menuAction(); };
    connect(findChild<QMenu*>("EditMenu"), &QMenu::aboutToShow, FTgtMgr,
            &TTgtManager::EditMenuClick);
    // A submenu is passed as its menuAction(), the item that stands for it in the parent menu, so
    // disabling that greys out the whole submenu. The target's copy submenu is not among them.
    FTgtMgr->SetEditMenuItems({Action("Edit_Undo"), Action("Edit_ReDo"), menu("Edit_Copy"),
                               menu("Edit_CopyScore"), menu("Edit_CopyStat"),
                               menu("Edit_CopyAnalysis"), menu("Edit_CopyMemo")});
    QMenu* window = findChild<QMenu*>("WindowMenu");
    connect(window, &QMenu::aboutToShow, this,
            [this, window] { Arranger->ListWindowsInMenu(window); });
    // Opening does not exist yet at this point of the constructor. The lambda holds the frame and
    // reads Opening when the menu opens, so it must not be changed to capture the object itself.
    QMenu* recent = findChild<QMenu*>("RecentFilesMenu");
    connect(recent, &QMenu::aboutToShow, this,
            [this, recent] { Opening->FillRecentFilesMenu(recent); });
}

void TMainForm::ConnectPrintingAndCopies() {
    Print = std::make_unique<TPrintCommand>(this, FTgtMgr);
    FTgtMgr->WireCopyActions([this](const QString& name) { return Action(name); });
    connect(Action("Printing"), &QAction::triggered, this, &TMainForm::PrintingExecute);
    // The records ticked for printing in the data manager tree, in the tree's order.
    FTgtMgr->SetCheckedTargets([this] { return FTvMgr->PrintTargets(); });
}

// The print choices are among the kept settings, so they are written when Run() returns true and
// left as they were otherwise.
void TMainForm::PrintingExecute() {
    if (Print->Run())
        SaveSettings();
}

// The order follows what each part is given: the tree manager needs the panel's tree, the data
// manager needs the tree manager, and the opening and new record commands need the data manager.
// The factory also takes the menus, made earlier.
void TMainForm::CreateFileListPanel() {
    FFileList = new TFileListPanel(FMdiArea, Action("ViewTreeViewOfFiles"));
    FTvMgr = new TTvManager(FFileList->Tree(), this);
    FTgtMgr->SetFocusKeeper(FFileList->Tree());
    FDatMgr = new TDatManager(this, FMdiArea, FTvMgr);
    Windows = std::make_unique<TChildWindowFactory>(this, FTgtMgr, Arranger, Menus.get());
    Opening = std::make_unique<TOpenCommands>(this, FDatMgr, Recent, [this] { SaveSettings(); });
    NewRecord = std::make_unique<TNewRecordCommand>(this, FDatMgr);
    FFileList->AddTree(FTvMgr->CreateToolBar(FFileList));
    setCentralWidget(FFileList->Splitter());
}

// Qt calls this for a right click on the bars and owns the menu it gets, so each call has to
// return a new one.
QMenu* TMainForm::createPopupMenu() {
    return Menus->CreateBandsMenu(this);
}

void TMainForm::MenuUpdate() {
    FDatMgr->MenuUpdate();
}

// Only the closing of the panel happens here. Enabling does not bring it back; the FileOpened
// handler does that, when the user wants it open.
void TMainForm::ViewCommandsEnabled(bool enabled) {
    Menus->WindowBar()->setVisible(enabled);
    Action("ViewWindowBar")->setChecked(enabled);
    if (!enabled)
        FFileList->SetShown(false);
}

// Each command in this list has a null handler in the action table, so it runs once per click.
// connect() copies the function, and the lambdas capture the pointers by value, so nothing refers
// to the local array after the method returns.
void TMainForm::ConnectDataCommands() {
    TDatManager* data = FDatMgr;
    TTvManager* tree = FTvMgr;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"FileSaveGroup", [data] { data->SaveSelectedGroup(); }},
        {"FileSaveAsGroup", [data, this] { data->SaveGroupAs(FFileList->Tree()->SelectedNode()); }},
        {"FileSaveAll", [data] { data->SaveAll(); }},
        {"FileCloseAll", [data] { data->CloseAll(); }},
        {"FileClose", [this] { Tab_CloseExecute(); }},
        {"Tab_Select", [tree, this] { tree->SetChecks(tree->NodeOfWindow(ActiveChild()), true); }},
        {"TreeViewNewGr", [tree, this] { TreeViewNewGrExecute(this, *tree, NewGroupNumber); }},
    };
    for (const auto& [name, run] : commands) {
        QAction* action = Action(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, run);
    }
    FDatMgr->SetWindowCreator(
        [this](const QString& fileName, bool isNew) { return CreateChildWindow(fileName, isNew); });
    // The option is read when the question comes up, so a change in the option dialog counts from
    // the next save on.
    FDatMgr->SetResaveQuestion([this] { return DefConfirmOverwrite; });
    connect(FDatMgr, &TDatManager::ViewCommandsEnabled, this, &TMainForm::ViewCommandsEnabled);
    // What was opened shows in the data manager, unless the user keeps it closed,
    // and heads the recent files.
    connect(FDatMgr, &TDatManager::FileOpened, this, [this](const QString& fileName) {
        // trigger() runs the command as a click would, so the panel opens, the tree is refreshed
        // and the tiling repeated; setChecked() alone would change only the tick.
        if (FFileList->Wanted() && !Action("ViewTreeViewOfFiles")->isChecked())
            Action("ViewTreeViewOfFiles")->trigger();
        // The file is added before saving, so that the written list already holds it.
        Recent.Add(fileName);
        SaveSettings();
    });
    connect(FDatMgr, &TDatManager::StatusBarChanged, this, &TMainForm::UpdateStatusPanels);
    connect(FDatMgr, &TDatManager::StatusMessage, statusBar(), [this](const QString& text) {
        // Remembers which window the message is about; SubWindowActivated() keeps the message
        // while that window stays the active one.
        SaveMessageChild = ActiveChild();
        statusBar()->showMessage(text);
    });
    connect(FFileList->Tree(), &QTreeWidget::itemSelectionChanged, this,
            &TMainForm::UpdateSaveButton);
    // The popup's entry point of the window bar button shows the print tick it would set.
    connect(Menus->WindowButtonMenu(), &QMenu::aboutToShow, this, [this] {
        const TFileNode* node = FTvMgr->NodeOfWindow(ActiveChild());
        if (node && node->IsHit())
            Action("Tab_Select")->setText(node->IsChecked() ? tr("印刷選択解除") : tr("印刷選択"));
    });
}

// The save button of the standard bar follows the tree: a selected group makes it save the group,
// a selected record the record. With nothing selected, or a node of neither kind, it keeps its
// last action.
void TMainForm::UpdateSaveButton() {
    const TFileNode* node = FFileList->Tree()->SelectedNode();
    QToolButton* button = Menus->StandardButton("FileSave");
    if (!button || !node)
        return;
    if (node->IsGroup())
        button->setDefaultAction(Action("FileSaveGroup"));
    else if (node->IsHit())
        button->setDefaultAction(Action("FileSave"));
}

void TMainForm::CommitMemoEdits() {
    for (TMDIChild* child : Children())
        child->CommitMemoEdit();
}

// Memo text still in an editor is committed first, so that the query about unsaved data takes it
// into account. The settings are written only when closing goes ahead; a refusal leaves the frame
// open.
void TMainForm::closeEvent(QCloseEvent* event) {
    CommitMemoEdits();
    if (FDatMgr->CloseQueryAll()) {
        SaveSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

// The panel shares a splitter with the document area, so the area changes its width whether the
// panel opens or closes, and the tiling is repeated in both cases.
void TMainForm::ViewTreeViewOfFilesExecute() {
    if (FFileList->Toggle()) {
        FTvMgr->RefreshTree();
        FFileList->Tree()->ExpandAll();
    }
    RepeatTiling();
}

// The numbers are those passed to Arrange(): 0 side by side, 1 one above the other. Any other
// layout, such as 2 for cascaded windows, is left as it is.
void TMainForm::RepeatTiling() {
    if (Arranger->Layout() == 0)
        Action("WindowTileVertical")->trigger();
    else if (Arranger->Layout() == 1)
        Action("WindowTileHorizontal")->trigger();
}

// The four band switches share this handler, which is not told which one was clicked, so the ticks
// of the bands are applied together.
void TMainForm::ViewBandExecute() {
    Menus->ShowBandsAsChecked();
}

// ---- Document windows ----

QList<TMDIChild*> TMainForm::Children() const {
    // Qt lists the window activated last at the end, and prepending turns that round: windows
    // activated in the order A, B, C come back as C, B, A. Windows whose widget is not a TMDIChild
    // are skipped.
    QList<TMDIChild*> children;
    for (QMdiSubWindow* window : FMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* child = qobject_cast<TMDIChild*>(window->widget()))
            children.prepend(child);
    return children;
}

// Qt reports no active subwindow while another top-level window is active. Taking the first of
// Children() still gives the document used last, so commands keep their target; null means no
// document is open.
TMDIChild* TMainForm::ActiveChild() const {
    const QList<TMDIChild*> children = Children();
    return children.isEmpty() ? nullptr : children.first();
}

// The data manager calls this through the creator set in ConnectDataCommands(). NewRecord must
// exist by then, as its file name is passed on with each window.
TMDIChild* TMainForm::CreateChildWindow(const QString& fileName, bool isNew) {
    return Windows->Create(fileName, isNew, NewRecord->FileName());
}

// Qt passes null when no subwindow is active any more. The message is then kept, but the status
// panels are still updated.
void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
    auto* child = window ? qobject_cast<TMDIChild*>(window->widget()) : nullptr;
    if (child) {
        child->SelectWindow(true);
        FDatMgr->WindowActivated(child);
    }
    // "Save! path" speaks of the window saved; another window clears it.
    if (child && child != SaveMessageChild)
        statusBar()->clearMessage();
    UpdateStatusPanels();
}

void TMainForm::UpdateStatusPanels() {
    StatusPanels->Update(ActiveChild());
}

// ---- Opening ----

void TMainForm::OpenFile(const QString& fileName) {
    FDatMgr->OpenFile(fileName);
}

QStringList TMainForm::CommandLineFiles(const QStringList& arguments) {
    return TOpenCommands::CommandLineFiles(arguments);
}

// Showing the frame activates its current window, which selects the window's
// node in the data manager; the tree keeps what opening selected, as it does
// when files open into a frame already shown.
void TMainForm::ShowWithFiles(const QStringList& fileNames) {
    {
        // The inner block ends the watching as soon as the last file is opened, before the frame
        // is shown in the normal way.
        TFrameShownFirst messagesOverTheFrame(this);
        for (const QString& name : fileNames)
            OpenFile(name);
    }
    TFileNode* selected = FFileList->Tree()->SelectedNode();
    show();
    if (selected)
        FFileList->Tree()->SelectNode(selected);
}

// The frame comes back first, as it was left (maximized stays maximized), so
// that a question about a file is seen.
void TMainForm::OpenHandedOverFiles(const QStringList& fileNames) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    for (const QString& name : fileNames)
        OpenFile(name);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here Qt sends no drop event, so dropEvent() does not test the data again.
    if (TOpenCommands::AcceptsDrop(*event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    Opening->OpenDropped(*event->mimeData());
}

void TMainForm::FileOpenExecute() {
    if (Action("Open_Hit")->isChecked())
        FileOpenOfHitExecute();
    else
        FileOpenOfGroupExecute();
}

void TMainForm::FileOpenOfHitExecute() {
    Opening->OpenFilesFromDialog(1, QStringLiteral("HIT"));
}

void TMainForm::FileOpenOfGroupExecute() {
    Opening->OpenFilesFromDialog(2, QStringLiteral("HGR"));
}

// ---- New data ----

void TMainForm::FileNewExecute() {
    NewRecord->Run();
}

// ---- Saving ----

void TMainForm::FileSaveExecute() {
    FDatMgr->SaveActive();
}

void TMainForm::FileSaveAsExecute() {
    FDatMgr->SaveActiveAs();
}

// ---- View and tool commands ----

void TMainForm::ViewZoominExecute() {
    TViewCommands::ZoomIn(ActiveChild());
}

void TMainForm::ViewFitFaceExecute() {
    TViewCommands::FitFace(ActiveChild());
}

void TMainForm::ViewZoomoutExecute() {
    TViewCommands::ZoomOut(ActiveChild());
}

void TMainForm::ViewScoreGridExecute() {
    TViewCommands::ToggleScoreNote(ActiveChild());
}

void TMainForm::ViewScoreBoardExecute() {
    TViewCommands::ToggleScoreBoard(ActiveChild());
}

void TMainForm::ViewTrendExecute() {
    OpenTrendWindow(FTvMgr, this);
}

void TMainForm::ToolAnalizerExecute() {
    // StepAnalyzer takes a reference, so the command has to stop here without a window. The
    // commands that take a pointer are passed the null as it is.
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    ViewCommands.StepAnalyzer(*child);
    UpdateStatusPanels();
}

void TMainForm::ToolArrowHolesExecute() {
    TViewCommands::ToggleArrowHoles(ActiveChild());
    UpdateStatusPanels();
}

void TMainForm::ToolArrowIndexExecute() {
    TViewCommands::ToggleArrowIndex(ActiveChild());
    UpdateStatusPanels();
}

// ---- Window commands ----

void TMainForm::WindowCascadeExecute() {
    Arranger->Arrange(2);
}

void TMainForm::WindowTileHorizontalExecute() {
    Arranger->Arrange(1);
}

void TMainForm::WindowTileVerticalExecute() {
    Arranger->Arrange(0);
}

void TMainForm::WindowMinimizeAllExecute() {
    Arranger->MinimizeAll();
}

// ---- Options, help and the window bar popup ----

void TMainForm::ToolOptionExecute() {
    // The result of exec() is not used: the choices reach the frame through OptionCheckClick(),
    // which reads the dialog's boxes.
    TOptionForm dialog(this);
    dialog.exec();
}

// All defaults are stored before the loop, because ApplyDisplayDefaults() is given only the window
// and not the options. Windows already open change too, not just new ones. The language is merely
// stored and saved; this method changes no text on screen.
void TMainForm::OptionCheckClick(const TOptionForm& options) {
    DefShowGrid = options.CB_Grid->isChecked();
    DefArrowHoles = options.CB_ArrowHoles->isChecked();
    DefArrowIndex = options.CB_Index->isChecked();
    DefShowScoreNote = options.CB_ShowNote->isChecked();
    DefShowScoreBoard = options.CB_ShowBoard->isChecked();
    DefFaceColor = options.FaceColorOfOption();
    Language = options.LanguageOfOption();
    DefFitFace = options.CB_FitFace->isChecked();
    DefConfirmOverwrite = options.CB_ConfirmOverwrite->isChecked();
    for (TMDIChild* child : Children()) {
        Windows->ApplyDisplayDefaults(child);
        child->Target()->update();
    }
    UpdateStatusPanels();
    SaveSettings();
}

// ---- Settings and recent files ----

TLanguage TMainForm::LanguageSetting(const TProgramSettings& settings) {
    return TFrameSettings::Language(settings);
}

// The frame keeps the pointer without owning it, so the settings must outlive their use here. With
// null nothing is restored, and SaveSettings() does nothing.
void TMainForm::KeepSettings(TProgramSettings* settings) {
    Settings = settings;
    if (Settings)
        TFrameSettings::Restore(*Settings, *this);
}

void TMainForm::SaveSettings() {
    // The tests run from left to right: without settings nothing is tried, a successful save ends
    // here, and a failed one goes on only if no failure has been shown yet. Later saves are still
    // attempted, just without a message.
    if (!Settings || TFrameSettings::Save(*this, *Settings) || SettingsFailureShown)
        return;
    // Set before the box opens, because the box runs its own event loop, and a save that fails
    // meanwhile would open a second one.
    SettingsFailureShown = true;
    QMessageBox::warning(
        this, ProgramTitle,
        tr("設定を %1 に保存できません.\n次回の起動には今の設定が引き継がれません.")
            .arg(QDir::toNativeSeparators(Settings->FileName())));
}

void TMainForm::OpenRecentFile(const QString& fileName) {
    Opening->OpenRecentFile(fileName);
}

QStringList TMainForm::ReadmeCandidates() {
    return THelpCommands::ReadmeCandidates();
}

void TMainForm::HelpReadmeExecute() {
    THelpCommands::ShowReadme(this);
}

void TMainForm::HelpAbout1Execute() {
    THelpCommands::ShowAbout(this);
}

// Goes through closeEvent(), so leaving by the menu asks the same questions as closing the window.
void TMainForm::FileExitExecute() {
    close();
}

// Serves both Tab_Close and FileClose. The subwindow is closed rather than deleted, so its close
// event runs and can still refuse.
void TMainForm::Tab_CloseExecute() {
    if (TMDIChild* child = ActiveChild())
        child->SubWindow()->close();
}
