// The main frame: a multi-document area with one document window per open
// shoot record, the data manager panel on its right, the menus and four tool
// bars of every command, the window bar and the status bar. Every command is
// one QAction created from one table; other parts reach an action by its name
// (Action) to connect a handler or set its enabled state.
#pragma once

#include "app/ProgramTranslations.h"
#include "app/RecentFiles.h"
#include "model/HitDataType.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QSplitter;
class QToolBar;
class QToolButton;
class TMDIChild;
class TDatManager;
class TFilesTreeView;
class TNewFace;
class TOptionForm;
class TProgramSettings;
class TTgtManager;
class TTvManager;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The command of that name ("FileNew", "Printing", "TreeViewSort", ...);
    // null for an unknown name.
    QAction* Action(const QString& name) const { return Actions.value(name); }

    // Opens a hit file by its full name: from the command line, a drop, the open
    // dialogs or another start of the program.
    void OpenFile(const QString& fileName);
    // The files named on a command line (the arguments after the program's
    // name) that exist, under the names the file system gives them.
    static QStringList CommandLineFiles(const QStringList& arguments);
    // Opens the files another start of the program handed over and comes to the front.
    void OpenHandedOverFiles(const QStringList& fileNames);
    // Creates a document window; none for a name that is empty after trimming.
    TMDIChild* CreateChildWindow(const QString& fileName, bool isNew);
    // The active document window (the one most recently activated), or null.
    TMDIChild* ActiveChild() const;
    QList<TMDIChild*> Children() const;
    QMdiArea* MdiArea() const { return FMdiArea; }
    TTgtManager* TgtMgr() const { return FTgtMgr; }
    TTvManager* TvMgr() const { return FTvMgr; }
    TDatManager* DatMgr() const { return FDatMgr; }
    TFilesTreeView* TreeViewOfFiles() const { return FTreeViewOfFiles; }
    std::uint8_t AnalyzerStep() const { return FAnalyzerStep; }
    // The last window arrangement: 0 side by side, 1 one above the other,
    // 2 cascaded, maximized or minimized.
    std::uint8_t WindowLayout() const { return FWindowLayout; }
    // The data manager panel right of the document windows: a caption row with
    // its close button, then what the data manager adds to its layout.
    QFrame* PanelOfFileList() const { return FPanelOfFileList; }
    QSplitter* SplitterOfFileList() const { return FSplitterOfFileList; }
    QToolBar* ToolBar(int band) const { return Bands.value(band); }
    QToolBar* WindowBar() const { return ToolBar_Window; }

    // Display options of new windows, set by the display options dialog.
    bool DefShowGrid = false;
    bool DefArrowHoles = true;
    bool DefArrowIndex = false;
    bool DefShowScoreNote = false;
    bool DefShowScoreBoard = false;
    int DefFaceColor = 1;
    // The score note of a new window stays open ("伸ばしておく") as the user left the last one.
    bool DefPinScoreNote = false;
    // The language chosen in the display options; it applies at the next start.
    TLanguage Language = TLanguage::Automatic;
    // A window's face fills the window when it opens and whenever it changes size.
    bool DefFitFace = false;
    // Saving a record onto the file it came from or was last saved to asks first.
    bool DefConfirmOverwrite = true;
    // The number in the name offered for the next new group.
    int NewGroupNumber = 0;

    // Which commands can run now.
    void MenuUpdate();

    // Commands.
    void FileNewExecute();
    void FileOpenExecute();
    void FileOpenOfHitExecute();
    void FileOpenOfGroupExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void ViewTreeViewOfFilesExecute();
    void ViewZoominExecute();
    void ViewZoomoutExecute();
    void ViewFitFaceExecute();
    void ViewScoreGridExecute();
    void ViewScoreBoardExecute();
    // Opens the trend window of the chosen group (TDatManager::TrendGroup).
    void ViewTrendExecute();
    void ViewBandExecute();
    void ToolAnalizerExecute();
    void ToolArrowHolesExecute();
    void ToolArrowIndexExecute();
    void ToolOptionExecute();
    void WindowCascadeExecute();
    void WindowTileHorizontalExecute();
    void WindowTileVerticalExecute();
    void WindowMinimizeAllExecute();
    void HelpReadmeExecute();
    void HelpAbout1Execute();
    void FileExitExecute();
    void Tab_CloseExecute();
    // The print dialog on the records ticked for printing.
    void PrintingExecute();
    // Applies the display options dialog to every window and keeps them for new ones.
    void OptionCheckClick(const TOptionForm& options);

    // From now on the frame keeps its settings there: it takes them at once and
    // writes them when they change and when the program ends. Without, the
    // frame starts as designed and keeps nothing.
    void KeepSettings(TProgramSettings* settings);
    // Writes the settings as they are now, when the frame keeps them; says once
    // a run when they cannot be written.
    void SaveSettings();
    // The language the settings choose, for the start before the frame exists.
    static TLanguage LanguageSetting(const TProgramSettings& settings);
    // The recently used files, newest first.
    const QStringList& RecentFiles() const { return Recent.Files(); }
    // Opens a file of the recent list; one that no longer exists is refused
    // with the usual message and dropped from the list.
    void OpenRecentFile(const QString& fileName);

    // Where the read-me is looked for: beside the program, then in its
    // installed documentation folder.
    static QStringList ReadmeCandidates();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Quitting asks about every changed record and group; Cancel keeps the program open.
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateFileListPanel();
    void CreateStatusBar();
    // Hooks the print command and the Edit menu's copy items to their handlers.
    void ConnectPrintingAndCopies();
    // The document windows listed at the end of the window menu, the active one checked.
    void ListWindowsInMenu(QMenu* menu);
    // Brings every window back to the normal state, arranges them (0 side by
    // side, 1 one above the other, 2 cascaded), centres their faces and keeps the layout.
    void ArrangeNormalWindows(std::uint8_t layout);
    void TileWindows(bool oneAboveTheOther);
    void CascadeWindows();
    void PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places);
    // Repeats the last tiling after the data manager panel opened or closed.
    void RepeatTiling();
    // Takes the memo items typed and not yet entered in every document window.
    void CommitMemoEdits();
    void ShowFileListPanel(bool show);
    // Opens the files chosen in the open dialog with the given filter selected.
    void OpenFilesFromDialog(int filterIndex, const QString& suffix);
    // The key presses of the window's target and grids go to the keyboard commands.
    void BindKeyboardCommands(TMDIChild* child);
    // A new window takes the display options of the options dialog.
    void ApplyDisplayDefaults(TMDIChild* child);
    // The panels of a new window as the new-data dialog asked for them.
    void ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog);
    // Connects the file and tree commands that the data manager runs.
    void ConnectDataCommands();
    // The view commands became usable or not: the window bar and the panel follow.
    void ViewCommandsEnabled(bool enabled);
    // The save button saves the selected group while a group is selected.
    void UpdateSaveButton();
    void SubWindowActivated(QMdiSubWindow* window);
    void UpdateStatusPanels();
    void RestoreSettings();
    // The entries of "最近使ったファイル", newest first, then "一覧を消去".
    void FillRecentFilesMenu(QMenu* menu);

    QHash<QString, QAction*> Actions;
    QList<QToolBar*> Bands;
    QMdiArea* FMdiArea;
    QSplitter* FSplitterOfFileList = nullptr;
    QFrame* FPanelOfFileList = nullptr;
    int FileListWidth = 198;
    // Whether the user has the data manager panel open: it opens with data then.
    bool FileListWanted = true;
    QToolBar* ToolBar_Window = nullptr;
    QMenu* PpMenu_FileOpen = nullptr;
    QMenu* PpMenu_ToolWindow = nullptr;
    QLabel* AnalyzerPanel = nullptr;
    QLabel* ArrowHolesPanel = nullptr;
    QLabel* ArrowIndexPanel = nullptr;
    TTgtManager* FTgtMgr;
    TFilesTreeView* FTreeViewOfFiles = nullptr;
    TTvManager* FTvMgr = nullptr;
    TDatManager* FDatMgr = nullptr;
    int NewHitNumber = 0;
    QString NewHitFileName;
    std::uint8_t FAnalyzerStep = 0;
    std::uint8_t FWindowLayout = 0;
    QList<QAction*> WindowListItems;
    std::unique_ptr<QPrinter> Printer; // the printer chosen last, for the whole run
    QPointer<TMDIChild> SaveMessageChild; // the window "Save! path" speaks of
    TProgramSettings* Settings = nullptr;
    bool SettingsFailureShown = false; // the user hears once a run that they cannot be kept
    TRecentFiles Recent;
    int PrintMode = 0; // the print dialog's choices last confirmed
};

// The one main frame of the program.
extern TMainForm* MainForm;
