// The score note of a record window: a panel over the target with four pages,
// the score sheet with its tally, the memo, the analyzer's table (its tab shown
// only while the analyzer runs) and the evaluation. Each page is made when it is
// first shown or asked for, showing the record as it then stands, and the pages
// go into their tabs when the note is first shown: most windows never show the
// note, and making the pages is the dearer part of a new window. An end or shot
// chosen in the sheet or the analyzer's table is chosen on the target too.
#pragma once

#include "document/CopyMenu.h"
#include "document/GtFloatWindow.h"
#include "model/AnalyzeData.h"

#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TAnalyzeGrid;
class TEvaluationView;
class THitValueList;
class TOwnerDrawGrid;
class TScoreDataGrid;
class TScoreGrid;
class TTarget;
class TValueListGrid;

class TScoreNote : public TGtFloatWindow {
    Q_OBJECT

public:
    TScoreNote(TTarget* target, QWidget* owner);
    ~TScoreNote() override;

    // The tabs, made with the pages in them when first asked for.
    QTabWidget* Pages();
    // Makes the score sheet the current page; pages not yet in their tabs start there anyway.
    void ShowScorePage();
    // Shows the analyzer's tab and makes it current, or hides it and returns to the score page.
    void ShowAnalyzerPage(bool shown);

    QWidget* ScorePage();
    QWidget* MemoPage() const { return FMemoPage; }
    QWidget* AnalyzerPage() const { return FAnalyzerPage; }
    QWidget* EvaluationPage() const { return FEvaluationPage; }

    // Each table is made with its page when asked for; the Made... forms do not
    // make it and are null until it is.
    TScoreGrid* ScoreGrid();
    TScoreGrid* MadeScoreGrid() const { return FScoreGrid; }
    TScoreDataGrid* ScoreDataGrid();
    TAnalyzeGrid* AnalyzeGrid();
    TAnalyzeGrid* MadeAnalyzeGrid() const { return FAnalyzeGrid; }
    TValueListGrid* HitValueListGrid();
    TValueListGrid* MadeHitValueListGrid() const { return FHitValueListGrid; }
    THitValueList* MemoList();
    TEvaluationView* EvaluationView();

    // The tally and its points, if the score page was made.
    void ShowTally();
    // Brings the evaluation page in step with the shots while it is the current page.
    void RefreshEvaluation();
    // Shows the record's memo anew, if the memo page was made.
    void ShowMemo();
    // Takes a memo item typed and not yet entered into the record.
    void CommitMemoEdit();
    // The mode label and the popup's check of the score sheet.
    void ShowScoringType(bool official);
    QAction* ExpandAction() const { return FExpandWnd; }

signals:
    // An item of the memo was changed.
    void MemoEdited();
    // A key went down in one of the tables, or in the memo's.
    void GridKeyDown(TOwnerDrawGrid* grid, int key, Qt::KeyboardModifiers shift);
    void MemoKeyDown(int key);
    // The analyzer's table changed its mode, by whatever command.
    void AnalyzeModeChanged();
    void CopyRequested(TCopySubject subject, TCopyForm form);
    void OfficialScoringToggled();
    void AnalyzeModeChosen(std::uint8_t mode);

private:
    void CreatePageMenus();
    void CreatePanelMenu();
    void MakeScorePage();
    void FillMemoPage();
    void FillAnalyzerPage();
    void FillEvaluationPage();
    void PlacePages();
    void CurrentPageChanged();
    void ForwardKeys(TOwnerDrawGrid* grid);
    // What is chosen in the sheet or the analyzer's table, chosen on the target.
    void ConnectScoreGrid();
    void ConnectAnalyzeGrid();
    void ScoreGridSelectCell();
    void ScoreGridMouseDown();
    void AnalyzeGridSelectEnd();
    bool AnalyzerShown() const;
    // The mode label and the popup's check of the analyzer.
    void ShowCalcMode(TCalcMode mode);

    TTarget* Target;
    TCopyRequest Copy;
    QTabWidget* FPages = nullptr;
    QWidget* FScorePage = nullptr;
    QLabel* ScoreModeLabel = nullptr;
    TScoreGrid* FScoreGrid = nullptr;
    QLabel* CollectionLabel = nullptr;
    TScoreDataGrid* FScoreDataGrid = nullptr;
    QWidget* FMemoPage;
    TValueListGrid* FHitValueListGrid = nullptr;
    std::unique_ptr<THitValueList> FMemoList;
    QWidget* FAnalyzerPage;
    QLabel* AnalyzeModeLabel = nullptr;
    TAnalyzeGrid* FAnalyzeGrid = nullptr;
    QWidget* FEvaluationPage;
    TEvaluationView* FEvaluationView = nullptr;

    QMenu* ScoreGridMenu = nullptr;
    QAction* OfficialScoring = nullptr;
    QMenu* ScoreDataGridMenu = nullptr;
    QMenu* MemoMenu = nullptr;
    QMenu* AnalyzerMenu = nullptr;
    QAction* AnalyzeModeTotal = nullptr;
    QAction* AnalyzeModeEnd = nullptr;
    QMenu* EvaluationMenu = nullptr;
    QAction* FExpandWnd = nullptr;
};
