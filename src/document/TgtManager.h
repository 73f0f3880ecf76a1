// The one controller that acts on document windows from outside: the undo and
// redo history of shot placements and moves across all windows, the Edit menu's
// state, the keyboard commands of every window and the window arrangements.
#pragma once

#include "model/HitDataType.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QAction;
class QMdiArea;
class QWidget;
class TMDIChild;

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

class TTgtManager : public QObject {
    Q_OBJECT

public:
    static constexpr int UndoLimit = 5;

    // The windows are the document windows of area, the active one first.
    explicit TTgtManager(QMdiArea* area, QObject* parent = nullptr);

    void SetEditMenuItems(const TEditMenuItems& items) { EditItems = items; }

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
    // The data shown beside the windows (tree totals, status bar) must follow.
    void RefreshTreeRequested();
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

    QMdiArea* Area;
    TEditMenuItems EditItems;
    std::vector<TUndoRec> FUndoList;
    std::vector<TUndoRec> FRedoList;
    std::uint8_t FCurRingCount = 10;
    std::uint8_t FCurFaceColor = 1;
    std::uint8_t FCurAnalyzeMode = 1;
};
