// The document window of one shoot record: its target fills the client area;
// the score note (score sheet with tally, analysis) and the score board float
// over it. The window keeps these views in step with the target.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TAnalyzeGrid;
class TEvaluationView;
class TGtFloatWindow;
class THitAnalyzer;
class THitValueList;
class TOwnerDrawGrid;
class TScoreDataGrid;
class TScoreGrid;
class TTarget;
class TTgtManager;
class TValueListGrid;
struct TShootRec;
enum class TCopySubject : std::uint8_t;

class TMDIChild : public QWidget {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // The client size a window opens with and comes back to from maximized.
    QSize sizeHint() const override { return {432, 484}; }

    // Controls.
    TTarget* Target() const { return FTarget; }
    // The score sheet and its tally are made when first shown or asked for; until
    // then they catch up with the record when made.
    TScoreGrid* ScoreGrid();
    TScoreDataGrid* ScoreDataGrid();
    // The memo and analyzer pages are filled when first shown or asked for.
    TAnalyzeGrid* AnalyzeGrid();
    TGtFloatWindow* ScoreNote() const { return FScoreNote; }
    TGtFloatWindow* ScoreBoard() const { return FScoreBoard; }
    // The note's pages go into their tabs when the note is first shown or asked for.
    QTabWidget* ScoreNotePages();
    // Makes the score sheet the note's current page.
    void ShowScorePage();
    QWidget* RealScoreTab();
    QWidget* AnalyzerTab() const { return FAnalyzerTab; }
    QWidget* MemoTab() const { return FMemoTab; }
    QWidget* EvaluationTab() const { return FEvaluationTab; }
    // The evaluation page, filled when first shown or asked for.
    TEvaluationView* EvaluationView();
    TValueListGrid* HitValueListGrid();
    // Takes a memo item typed and not yet entered into the record.
    void CommitMemoEdit();
    THitValueList* MemoList();
    QAction* ExpandWndAction() const { return FExpandWnd; }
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
    // Score board and tally.
    void UpdateTally();
    void UpdateBoard();
    // The record now differs from its file; the data manager hears of it.
    void MarkChanged();
    // Shows the record's memo anew on the memo page, if it was made: after the
    // record's name changed behind it, so that an edit there copies no stale item.
    void ShowMemo();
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
    void CreateScoreBoard();
    void CreateScoreNote();
    QWidget* CreateRealScorePage();
    // Makes the score page with the sheet showing the record as it stands.
    void MakeScorePage();
    void PlacePages();
    void FillMemoPage();
    void FillAnalyzerPage();
    void FillEvaluationPage();
    // Brings the evaluation page in step with the shots while it is the note's page.
    void RefreshEvaluation();
    void ForwardKeys(TOwnerDrawGrid* grid);
    void CreatePopupMenus();
    void AddShotKey(QAction* item, void (TMDIChild::*command)());
    // Adds the copy sub-menu of a subject, with an item for each of its forms.
    void AddCopyMenu(QMenu* popup, TCopySubject subject);
    void ConnectTarget();
    void ConnectGrids();

    // Target events.
    void TargetHitTarget();
    void TargetClickArrow();
    void TargetDrawReady();
    void TargetClick();
    void TargetMouseEnter();
    void TargetMouseUp(Qt::MouseButton button, QPoint pos);
    void SetPanelsActive(bool active);
    // Grid events.
    void ScoreGridSelectCell();
    void ScoreGridMouseDown();
    void AnalyzeGridSelectEnd();
    void AnalyzeGridChangeCalcMode();
    // Memo events.
    void TabSheet2_MemoShow();
    void HitValueListGridKeyDown(int key);

    TTarget* FTarget;
    TGtFloatWindow* FScoreBoard = nullptr;
    QLabel* sb_Score = nullptr;
    QLabel* sb_Score2 = nullptr;
    QLabel* sb_HitCnt = nullptr;
    QLabel* sb_HitCnt2 = nullptr;
    QLabel* sb_HitCnt3 = nullptr;
    TGtFloatWindow* FScoreNote = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FRealScoreTab = nullptr;
    QLabel* StaticTxt_ScoreMode = nullptr;
    TScoreGrid* FScoreGrid = nullptr;
    QLabel* Lbl_ScoreCollection = nullptr;
    TScoreDataGrid* FScoreDataGrid = nullptr;
    QWidget* FMemoTab = nullptr;
    TValueListGrid* FHitValueListGrid = nullptr;
    QWidget* FAnalyzerTab = nullptr;
    QLabel* StaticTxt_AnaMode = nullptr;
    TAnalyzeGrid* FAnalyzeGrid = nullptr;
    QWidget* FEvaluationTab = nullptr;
    TEvaluationView* FEvaluationView = nullptr;

    QMenu* PpMenu_TargetArrow = nullptr;
    QAction* ppEdit = nullptr;
    QAction* ppException = nullptr;
    QAction* ppComment = nullptr;
    QMenu* PpMenu_TargetFace = nullptr;
    QMenu* PpMenu_ScoreGrid = nullptr;
    QMenu* PpMenu_ScoreDataGrid = nullptr;
    QMenu* PpMenu_Memo = nullptr;
    QAction* OfficialScoring = nullptr;
    QMenu* PpMenu_Analyzer = nullptr;
    QAction* ppMenu_AnaModeTotal = nullptr;
    QAction* ppMenu_AnaModeEnd = nullptr;
    QMenu* PpMenu_Evaluation = nullptr;
    QMenu* PpMenu_FloatWnd = nullptr;
    QAction* FExpandWnd = nullptr;

    QPointer<QToolButton> FTabButton;
    QPointer<TTgtManager> TgtMgr;
    std::unique_ptr<THitValueList> FMemoList;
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
