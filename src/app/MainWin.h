// The main frame: a multi-document area with one document window per open
// shoot record, the menus of the file, edit, view, tool and window commands,
// the window bar and the status bar.
#pragma once

#include "model/HitDataType.h"

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QToolBar;
class TMDIChild;
class TNewFace;
class TTgtManager;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Opens a hit file by its full name: from the command line or the open dialog.
    void OpenFile(const QString& fileName);
    // Creates a document window; none for a name that is empty after trimming.
    TMDIChild* CreateChildWindow(const QString& fileName, bool isNew);
    // Copies the grid size of a record to the active window's target and grids.
    void ApplyScoreSize(const TShootRec& rec);
    // The active document window (the one most recently activated), or null.
    TMDIChild* ActiveChild() const;
    QList<TMDIChild*> Children() const;
    QMdiArea* MdiArea() const { return FMdiArea; }
    TTgtManager* TgtMgr() const { return FTgtMgr; }
    std::uint8_t AnalyzerStep() const { return FAnalyzerStep; }
    // The last window arrangement: 0 side by side, 1 one above the other,
    // 2 cascaded, maximized or minimized.
    std::uint8_t WindowLayout() const { return FWindowLayout; }
    // Writes the record of a window to fileName and takes that name as the
    // window's path, title and the record's file name; false (after a warning)
    // when the file cannot be written.
    bool SaveChildAs(TMDIChild* child, const QString& fileName);

    // Commands.
    void FileNewExecute();
    void FileOpenOfHitExecute();
    void FileSaveExecute();
    bool SaveActiveAs();
    void ViewZoominExecute();
    void ViewZoomoutExecute();
    void ViewScoreGridExecute();
    void ViewScoreBoardExecute();
    void ToolAnalizerExecute();
    void ToolArrowHolesExecute();
    void ToolArrowIndexExecute();
    void WindowCascadeExecute();
    void WindowTileHorizontalExecute();
    void WindowTileVerticalExecute();
    void WindowMinimizeAllExecute();
    // The print dialog on the records ticked for printing.
    void PrintingExecute();
    // Lets a window arrangement action arrange the document windows, then
    // centres the face of every window.
    void ArrangeWindows(QObject* sender);

    // The question before a file is overwritten; true for OK.
    bool ConfirmOverwrite(const QString& name);

private:
    void CreateActions();
    void CreateMenus();
    // Hooks the print command and the Edit menu's copy items, found among the
    // frame's actions by name, to their handlers.
    void ConnectPrintingAndCopies();
    void CreateWindowMenu();
    // The document windows listed at the end of the window menu, the active one checked.
    void ListWindowsInMenu(QMenu* menu);
    // Brings every window back to the normal state, arranges them and keeps the layout.
    void ArrangeNormalWindows(QAction* arrangement, std::uint8_t layout);
    void TileWindows(bool oneAboveTheOther);
    void CascadeWindows();
    void PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places);
    // The key presses of the window's target and grids go to the keyboard commands.
    void BindKeyboardCommands(TMDIChild* child);
    QAction* NewAction(const QString& name, const QString& caption, const QString& hint,
                       const QKeySequence& shortcut = {});
    void ApplyScoreSizeTo(TMDIChild* child, const TShootRec& rec);
    // The panels of a new window as the new-data dialog asked for them.
    void ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog);
    void OpenHitFile(const QString& fileName, const TShootRec& rec);
    void LoadRecordIntoWindow(TShootRec rec, TMDIChild* window);
    // Writes the window's record; shows a warning with the reason on failure.
    bool WriteRecord(TMDIChild* child, const QString& fileName);
    void ShowFileError(const QString& fileName, const QString& reason);
    bool NameAlreadyOpen(const QString& fileName) const;
    void SubWindowActivated(QMdiSubWindow* window);
    void UpdateStatusPanels();

    QMdiArea* FMdiArea;
    QToolBar* ToolBar_Window;
    QLabel* AnalyzerPanel;
    QLabel* ArrowHolesPanel;
    QLabel* ArrowIndexPanel;
    TTgtManager* FTgtMgr;
    int NewHitNumber = 0;
    QString NewHitFileName;
    std::uint8_t FAnalyzerStep = 0;
    std::uint8_t FWindowLayout = 0;
    QList<QAction*> WindowListItems;
    std::unique_ptr<QPrinter> Printer; // the printer chosen last, for the whole run

    QAction* FileNew = nullptr;
    QAction* FileOpenOfHit = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    QAction* FileExit = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QAction* EditMove = nullptr;
    QAction* ViewZoomin = nullptr;
    QAction* ViewZoomout = nullptr;
    QAction* ViewScoreGrid = nullptr;
    QAction* ViewScoreBoard = nullptr;
    QAction* ToolAnalizer = nullptr;
    QAction* ToolArrowHoles = nullptr;
    QAction* ToolArrowIndex = nullptr;
    QAction* WindowCascade = nullptr;
    QAction* WindowTileHorizontal = nullptr;
    QAction* WindowTileVertical = nullptr;
    QAction* WindowMinimizeAll = nullptr;
};

// The one main frame of the program.
extern TMainForm* MainForm;
