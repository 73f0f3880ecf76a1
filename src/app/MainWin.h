// The main frame: a multi-document area with one document window per open
// shoot record, the data manager panel on its right, the menus and four tool
// bars of every command, the window bar and the status bar. It ties together
// the parts that do the work: the command tables (TFrameTables) and the
// actions, menus and bars built from them (TFrameMenus), the data manager
// panel (TFileListPanel), the window arrangement (TWindowArranger), the
// document windows (TChildWindowFactory), the open, new-record and view
// commands, the status bar's panels and the settings kept between runs
// (TFrameSettings). Other parts reach an action by its name (Action) to
// connect a handler or set its enabled state.
#pragma once

#include "app/FileListPanel.h"
#include "app/ProgramTranslations.h"
#include "app/RecentFiles.h"
#include "app/ViewCommands.h"
#include "app/WindowArranger.h"
#include "model/HitDataType.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QSplitter;
class QToolBar;
class QToolButton;
class TMDIChild;
class TChildWindowFactory;
class TDatManager;
class TFilesTreeView;
class TFrameMenus;
class TNewRecordCommand;
class TOpenCommands;
class TOptionForm;
class TPrintCommand;
class TProgramSettings;
class TStatusPanels;
class TTgtManager;
class TTvManager;

class TMainForm : public QMainWindow {
    Q_OBJECT
    // Reads and writes the frame's state that is kept between runs.
    friend class TFrameSettings;

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The command of that name ("FileNew", "Printing", "TreeViewSort", ...);
    // null for an unknown name.
    QAction* Action(const QString& name) const;

    // Opens a hit file by its full name: from the command line, a drop, the open
    // dialogs or another start of the program.
    void OpenFile(const QString& fileName);
    // The files named on a command line (the arguments after the program's
    // name) that exist, under the names the file system gives them.
    static QStringList CommandLineFiles(const QStringList& arguments);
    // Opens the command line's files, then shows the frame, so that it is laid
    // out and painted once, with what was opened.
    void ShowWithFiles(const QStringList& fileNames);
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
    TFilesTreeView* TreeViewOfFiles() const { return FFileList->Tree(); }
    std::uint8_t AnalyzerStep() const { return ViewCommands.AnalyzerStep(); }
    // The last window arrangement: 0 side by side, 1 one above the other,
    // 2 cascaded, maximized or minimized.
    std::uint8_t WindowLayout() const { return Arranger->Layout(); }
    // The data manager panel right of the document windows: a caption row with
    // its close button, then what the data manager adds to its layout.
    QFrame* PanelOfFileList() const { return FFileList; }
    QSplitter* SplitterOfFileList() const { return FFileList->Splitter(); }
    QToolBar* ToolBar(int band) const;
    QToolBar* WindowBar() const;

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
    // The status bar's panels show the state of the active window.
    void UpdateStatusPanels();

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
    // The target manager runs the edit commands and the window menu lists the windows.
    void ConnectEditAndWindowMenus();
    void CreateFileListPanel();
    // Hooks the print command and the Edit menu's copy items to their handlers.
    void ConnectPrintingAndCopies();
    // Repeats the last tiling after the data manager panel opened or closed.
    void RepeatTiling();
    // Takes the memo items typed and not yet entered in every document window.
    void CommitMemoEdits();
    // Connects the file and tree commands that the data manager runs.
    void ConnectDataCommands();
    // The view commands became usable or not: the window bar and the panel follow.
    void ViewCommandsEnabled(bool enabled);
    // The save button saves the selected group while a group is selected.
    void UpdateSaveButton();
    void SubWindowActivated(QMdiSubWindow* window);

    std::unique_ptr<TFrameMenus> Menus;
    QMdiArea* FMdiArea;
    TFileListPanel* FFileList = nullptr;
    std::unique_ptr<TStatusPanels> StatusPanels;
    TTgtManager* FTgtMgr;
    TWindowArranger* Arranger;
    TTvManager* FTvMgr = nullptr;
    TDatManager* FDatMgr = nullptr;
    std::unique_ptr<TChildWindowFactory> Windows;
    std::unique_ptr<TOpenCommands> Opening;
    std::unique_ptr<TNewRecordCommand> NewRecord;
    TViewCommands ViewCommands;
    std::unique_ptr<TPrintCommand> Print;
    QPointer<TMDIChild> SaveMessageChild; // the window "Save! path" speaks of
    TProgramSettings* Settings = nullptr;
    bool SettingsFailureShown = false; // the user hears once a run that they cannot be kept
    TRecentFiles Recent;
};

// The one main frame of the program.
extern TMainForm* MainForm;
