// The document window of one shoot record: its target fills the client area;
// the score note (score sheet with tally, memo, analysis, evaluation) and the
// score board float over it. The window keeps these views in step with the
// target, and carries the commands on the shot under the mouse.
#pragma once

#include "document/ScoreBoard.h"
#include "document/ScoreNote.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QMdiSubWindow;
class QToolBar;
class QToolButton;
class THitAnalyzer;
class TOwnerDrawGrid;
class TTarget;
class TTargetPopups;
class TTgtManager;
struct TShootRec;

class TMDIChild : public QWidget {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // The client size a window opens with and comes back to from maximized.
    QSize sizeHint() const override { return {432, 484}; }

    // Controls.
    TTarget* Target() const { return FTarget; }
    TScoreNote* ScoreNote() const { return FScoreNote; }
    TScoreBoard* ScoreBoard() const { return FScoreBoard; }
    // The note's pages and tables, each made when first shown or asked for.
    TScoreGrid* ScoreGrid() { return FScoreNote->ScoreGrid(); }
    TScoreDataGrid* ScoreDataGrid() { return FScoreNote->ScoreDataGrid(); }
    TAnalyzeGrid* AnalyzeGrid() { return FScoreNote->AnalyzeGrid(); }
    QTabWidget* ScoreNotePages() { return FScoreNote->Pages(); }
    void ShowScorePage() { FScoreNote->ShowScorePage(); }
    QWidget* RealScoreTab() { return FScoreNote->ScorePage(); }
    QWidget* AnalyzerTab() const { return FScoreNote->AnalyzerPage(); }
    QWidget* MemoTab() const { return FScoreNote->MemoPage(); }
    QWidget* EvaluationTab() const { return FScoreNote->EvaluationPage(); }
    TEvaluationView* EvaluationView() { return FScoreNote->EvaluationView(); }
    TValueListGrid* HitValueListGrid() { return FScoreNote->HitValueListGrid(); }
    THitValueList* MemoList() { return FScoreNote->MemoList(); }
    void CommitMemoEdit() { FScoreNote->CommitMemoEdit(); }
    QAction* ExpandWndAction() const { return FScoreNote->ExpandAction(); }
    QToolButton* TabButton() const;
    // The multi-document sub-window that holds this window, if any.
    QMdiSubWindow* SubWindow() const;

    // State.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool Saved() const { return FSaved; }
    void SetSaved(bool value) { FSaved = value; }
    bool FromGroup() const { return FFromGroup; }
    void SetFromGroup(bool value) { FFromGroup = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    const QString& Path() const { return FPath; }
    void SetPath(const QString& value) { FPath = value; }
    // The file the record was read from or last written to; empty for none.
    const QString& StoredFile() const { return FStoredFile; }
    void SetStoredFile(const QString& value) { FStoredFile = value; }

    // The controller that records placements and moves for undo.
    void SetTargetManager(TTgtManager* manager);

    // The analyzer exists from the first analyzer command to the third.
    THitAnalyzer* Analyzer() const { return FAnalyzer.get(); }
    // Creates the analyzer on the target (the face turns pale), hands its
    // results to the analysis grid and shows the analyzer page.
    THitAnalyzer& CreateAnalyzer(std::uint8_t mode);
    // Frees the analyzer and returns to the score page.
    void FreeAnalyzer();

    // Window bar button, caption with the modified mark, and selection.
    void CreateTabButton(QToolBar* bar);
    void UpdateCaption();
    void SelectWindow(bool value);
    void BringToFront();
    // Sizes the target, the score sheet and the analysis table for the record's ends
    // and shots per end.
    void ApplyScoreSize(const TShootRec& rec);
    // Shows a loaded record: sized, on the target, in the score sheet and tally. A
    // round saved part way through opens for shooting on after its last shot.
    void LoadRecord(const TShootRec& rec);
    // Shows shot index in the score sheet, placed (refill false) or changed
    // (refill true), if the sheet was made; one made later shows the record as it
    // then stands.
    void ShowShotInSheet(int index, int score, bool refill);
    // Score board and tally.
    void UpdateTally();
    void UpdateBoard();
    // The record now differs from its file; the data manager hears of it.
    void MarkChanged();
    // Shows the record's memo anew on the memo page, if it was made: after the
    // record's name changed behind it, so that an edit there copies no stale item.
    void ShowMemo() { FScoreNote->ShowMemo(); }
    // Puts the face centre in the middle of the window unless it is minimized.
    void CenterFace();
    // Sizes the face to fill the window's shorter side, at the zoom a window
    // opens with, and centres it; the zoom steps go on from there.
    void FitFace();
    // Whether the face is fitted again whenever the window changes its size.
    bool FitsFaceToWindow() const { return FitOnResize; }
    void SetFitFaceToWindow(bool on);
    // Stacks the board and the note at the top left, starting from panel.
    void ArrangeFloatWindows(TGtFloatWindow* panel);
    // Shows or hides a panel; a panel being shown is placed at the top left.
    void TogglePanel(TGtFloatWindow* panel);

    // Commands on the shot under the last mouse press, and the scoring mode.
    void Action_HitEditExecute();
    void Action_HitExceptionExecute();
    void Action_HitCommentExecute();
    void Action_OfficialScrExecute();
    void SetAnalyzeMode(std::uint8_t mode);

signals:
    // The record was changed by a command or an edit in this window.
    void RecordChanged();
    // The window took the file name typed into its memo.
    void RenamedThroughMemo();
    // The analysis mode changed, by whatever command.
    void AnalyzeModeChanged();
    // A key went down in one of the window's tables.
    void GridKeyDown(TOwnerDrawGrid* grid, int key, Qt::KeyboardModifiers shift);
    // The user chose this window by clicking its target or its window bar
    // button, which may be active already: its record is the one worked on.
    void Chosen();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePanels();
    void CopyRequested(TCopySubject subject, TCopyForm form);
    void ConnectTarget();

    // Target events.
    void TargetHitTarget();
    void TargetClickArrow();
    void TargetDrawReady();
    void TargetClick();
    void TargetMouseEnter();
    void TargetMouseUp(Qt::MouseButton button, QPoint pos);
    void SetPanelsActive(bool active);
    // Memo events.
    void HitValueListGridKeyDown(int key);

    TTarget* FTarget;
    TScoreBoard* FScoreBoard = nullptr;
    TScoreNote* FScoreNote = nullptr;

    TTargetPopups* Popups = nullptr;

    QPointer<QToolButton> FTabButton;
    QPointer<TTgtManager> TgtMgr;
    std::unique_ptr<THitAnalyzer> FAnalyzer;
    bool Maximized = false; // the sub-window holding this window is maximized
    bool FitOnResize = false;
    bool FModified = false;
    bool FSaved = false;
    bool FFromGroup = false;
    QString FTitle;
    QString FPath;
    QString FStoredFile;
};
