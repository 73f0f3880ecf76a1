// The one controller that acts on document windows from outside: the undo and
// redo history of shot placements and moves across all windows, the Edit menu's
// state, the keyboard commands of every window, copying to the clipboard,
// printing the ticked records and the window arrangements.
#pragma once

#include "document/CopyMenu.h"
#include "model/HitDataType.h"
#include "printing/TargetPreview.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QPagedPaintDevice;
class QWidget;
class TMDIChild;
class TOwnerDrawGrid;
class TTarget;

enum TUndoKind : std::uint8_t { ukPlace = 0, ukMove = 1 };

struct TUndoRec {
    TMDIChild* Child = nullptr;
    std::uint8_t Kind = ukPlace;
    TArrowPosRec ArrowPos; // the placed shot, or the shot on the other side of a move
};

// The Edit menu items whose state EditMenuClick sets.
struct TEditMenuItems {
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* Copy = nullptr;
    QAction* CopyScore = nullptr;
    QAction* CopyStat = nullptr;
    QAction* CopyAnalysis = nullptr;
    QAction* CopyMemo = nullptr;
};

// One copy command: its subject and form, the Edit menu item that offers it
// and the keys that run it.
struct TCopyCommand {
    TCopySubject Subject;
    TCopyForm Form;
    const char* MenuItem;  // the Edit menu action's name
    QKeySequence Shortcut; // Ctrl with the subject's letter, plus Shift or Alt by form
};

class TTgtManager : public QObject {
    Q_OBJECT

public:
    static constexpr int UndoLimit = 5;
    // Every copy command, in the Edit menu's order.
    static const std::vector<TCopyCommand>& CopyCommands();

    // The windows are the document windows of area, the active one first.
    explicit TTgtManager(QMdiArea* area, QObject* parent = nullptr);

    void SetEditMenuItems(const TEditMenuItems& items) { EditItems = items; }
    // The widget that keeps the keyboard when the mouse passes over a target: the
    // data manager's tree, where the user may be moving or typing a new name.
    void SetFocusKeeper(QWidget* widget) { FocusKeeper = widget; }
    // Whether the keeper, or a widget in it, has the keyboard.
    bool FocusKept() const;

    // Records a placement (shotIndex = the new shot count) or a move (the moved shot).
    void AddUndo(TMDIChild* child, int shotIndex, std::uint8_t kind);
    void Undo();
    void Redo();
    // While a shot is being moved, undo and redo call the move off and leave
    // the history alone.
    void EditUndoClick();
    void EditRedoClick();
    // Starts a move of the shot under the last press in the active window.
    void EditMoveClick();
    // Enables the Edit menu's items as the history and the active window allow.
    void EditMenuClick();
    // The keyboard commands of the targets and grids of every document window.
    void ChildKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    void NormalizeChildren();
    void MinimizeChildren();
    // Drops the entries of a window that closes from both lists.
    void ForgetChild(TMDIChild* child);

    // Gives the Edit menu's copy items (found by name) their shortcuts and commands.
    void WireCopyActions(const std::function<QAction*(const QString&)>& actionNamed);
    // Runs a copy command on the active window.
    void Copy(TCopySubject subject, TCopyForm form);
    // Clipboard copies of the active window. Kind: 0 score sheet, 1 tally,
    // 2 analysis table, 3 memo.
    void CopyTargetImage();
    void CopyTargetMetafile();
    void CopyGridImage(std::uint8_t kind);
    void CopyGridData(std::uint8_t kind);
    void CopyScoreMetafile();
    void CopyStatMetafile();
    void CopyAnalysisMetafile();
    void CopyMemoMetafile();
    // The tab-separated text of a grid for spreadsheets: the header row quoted,
    // spaces taken out except in a last column that keeps them.
    static QString GridData(const TOwnerDrawGrid& grid, bool lastColumnKeepsSpaces);

    // The targets ticked for printing, in the tree's order.
    void SetCheckedTargets(std::function<QList<TTarget*>()> source) {
        CheckedTargets = std::move(source);
    }
    // Draws the pages of the ticked targets in a mode (page renderer modes 0
    // to 12) onto a printer's or a PDF writer's device.
    TPrintOutcome PrintTargets(int mode, QPagedPaintDevice& device, const QString& where,
                               const TPageProgress& progress, const TPrinterJob& job);

    const std::vector<TUndoRec>& UndoList() const { return FUndoList; }
    const std::vector<TUndoRec>& RedoList() const { return FRedoList; }
    int UndoIndex() const { return static_cast<int>(FUndoList.size()) - 1; }
    int RedoIndex() const { return static_cast<int>(FRedoList.size()) - 1; }
    std::uint8_t CurRingCount() const { return FCurRingCount; }
    std::uint8_t CurFaceColor() const { return FCurFaceColor; }
    std::uint8_t CurAnalyzeMode() const { return FCurAnalyzeMode; }
    // The active document window, or null when none is open.
    TMDIChild* ActiveChild() const;

signals:
    // Commands of the main window that the keys run.
    void ToolArrowHolesRequested();
    void ToolArrowIndexRequested();
    void ToolAnalizerRequested();
    // The status bar must follow.
    void StatusBarChanged();

private:
    void PushUndo(const TUndoRec& entry);
    void PushRedo(const TUndoRec& entry);
    static TUndoRec WithSavedArrow(const TUndoRec& entry);
    void UndoPlace(const TUndoRec& entry, int delta);
    void UndoMove(const TUndoRec& entry);
    // Undo and Redo: apply the newest entry of one list and move it to the other.
    void TakeBack(std::vector<TUndoRec>& from, bool redo);
    // Cancels every move in progress; false when there was none.
    bool CancelMoves();
    void ToggleScoreNotePin(TMDIChild* child);
    void StepAnalyzeMode(TMDIChild* child);
    // The copy keys: each row whose keys match runs, in the table's order.
    void CopyKeyDown(int key, bool withShift, bool withAlt);
    // A copy asked for by its keys, as the key reaches the window or fires the
    // menu item's shortcut: the analysis data only while the analyzer is on.
    void CopyByKey(const TCopyCommand& command);
    // The renderer mode of the active window's target pictures: with its analyzer's mode.
    static int PictureMode(const TMDIChild* child);
    static TOwnerDrawGrid* GridOfKind(TMDIChild* child, std::uint8_t kind);
    static QWidget* PageOfKind(TMDIChild* child, std::uint8_t kind);

    QMdiArea* Area;
    TEditMenuItems EditItems;
    QPointer<QWidget> FocusKeeper;
    std::function<QList<TTarget*>()> CheckedTargets;
    std::vector<TUndoRec> FUndoList;
    std::vector<TUndoRec> FRedoList;
    std::uint8_t FCurRingCount = 10;
    std::uint8_t FCurFaceColor = 1;
    std::uint8_t FCurAnalyzeMode = 1;
};
