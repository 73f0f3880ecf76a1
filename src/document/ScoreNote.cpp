/*
 * Makes the note's pages on demand and keeps the choice of end and shot in step between the tables
 * and the target. A page's pointers stay null until it is made, and the getters make it on the
 * first call, so code that must not make a page tests the pointer instead. Each page maker first
 * calls CreatePageMenus, because the labels and boxes it builds hold on to the menus. The tables'
 * signals are turned into selections on the target, or passed to the window as the note's own
 * signals.
 */
#include "document/ScoreNote.h"

#include "document/PanelWidgets.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/EvaluationView.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TScoreNote::TScoreNote(TTarget* target, QWidget* owner)
    : TGtFloatWindow(owner), Target(target),
      Copy([this](TCopySubject subject, TCopyForm form) { emit CopyRequested(subject, form); }),
      FMemoPage(new QWidget), FAnalyzerPage(new QWidget), FEvaluationPage(new QWidget) {
    setGeometry(8, 96, 316, 246);
    SetTitleBarPosition(tbLeft);
    SetCaption(tr("スコアノート"));
    SetPanelFonts(this);
    CreatePanelMenu();
    // These three pages exist as empty widgets from the start, so they can be put into tabs and
    // compared with the current page before they have contents. They are hidden so that they do
    // not appear in the client area outside the tabs.
    for (QWidget* page : {FMemoPage, FAnalyzerPage, FEvaluationPage}) {
        page->setParent(Client());
        page->hide();
    }
    // The tabs are made just before the panel appears. Later calls find them made and change
    // nothing.
    connect(this, &TGtFloatWindow::AboutToShow, this, &TScoreNote::Pages);
    connect(this, &TGtFloatWindow::OnShow, this, [this] { SetTitleBarPosition(tbLeft); });
}

// The memo list writes into the record through its table: it goes first.
TScoreNote::~TScoreNote() {
    FMemoList.reset();
    // The table is a child widget, deleted only by the base class after this body has run, so it
    // is cut off from the analysis data here.
    if (FAnalyzeGrid)
        FAnalyzeGrid->SetAnalyzeData(nullptr);
}

// The pages' popups are made with the first page: most windows never show one.
void TScoreNote::CreatePageMenus() {
    // The first menu stands for all of them, since they are made together in this one call.
    if (ScoreGridMenu)
        return;
    ScoreGridMenu = new QMenu(this);
    OfficialScoring =
        ScoreGridMenu->addAction(tr("看的モード(&F)"), this, &TScoreNote::OfficialScoringToggled);
    OfficialScoring->setCheckable(true);
    ScoreGridMenu->addSeparator();
    AddCopyMenu(ScoreGridMenu, TCopySubject::Score, Copy);
    ScoreDataGridMenu = new QMenu(this);
    AddCopyMenu(ScoreDataGridMenu, TCopySubject::Stat, Copy);
    MemoMenu = new QMenu(this);
    AddCopyMenu(MemoMenu, TCopySubject::Memo, Copy);

    AnalyzerMenu = new QMenu(this);
    // An action group is exclusive by default, so checking one mode unchecks the other.
    auto* modes = new QActionGroup(this);
    AnalyzeModeTotal = AnalyzerMenu->addAction(tr("Total解析モード"), this,
                                               [this] { emit AnalyzeModeChosen(CalcTotal); });
    AnalyzeModeEnd = AnalyzerMenu->addAction(tr("End解析モード"), this,
                                             [this] { emit AnalyzeModeChosen(CalcEnd); });
    for (QAction* mode : {AnalyzeModeTotal, AnalyzeModeEnd}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    // The menu items are connected to triggered, which setChecked does not emit. The check can
    // therefore be set here and in ShowCalcMode without sending AnalyzeModeChosen.
    AnalyzeModeTotal->setChecked(true);
    AnalyzerMenu->addSeparator();
    AddCopyMenu(AnalyzerMenu, TCopySubject::Analysis, Copy);

    // The evaluation page copies itself: as a picture of the page or as its text.
    EvaluationMenu = new QMenu(this);
    QMenu* copies = EvaluationMenu->addMenu(tr("評価のコピー"));
    // The grab draws the whole view, including what is scrolled out of its box.
    copies->addAction(tr("画面コピー"), this, [this] {
        QGuiApplication::clipboard()->setImage(EvaluationView()->grab().toImage());
    });
    copies->addAction(tr("データコピー"), this,
                      [this] { QGuiApplication::clipboard()->setText(EvaluationView()->Text()); });
}

// The panel's own popup, whose expand item the frame sets as each window is made.
void TScoreNote::CreatePanelMenu() {
    auto* panelMenu = new QMenu(this);
    FExpandWnd = panelMenu->addAction(tr("伸ばしておく(&E)"));
    FExpandWnd->setCheckable(true);
    // Only a choice by the user emits triggered, so setting the check from code does not pin or
    // release the panel.
    connect(FExpandWnd, &QAction::triggered, this, [this](bool pinned) { SetPinned(pinned); });
    panelMenu->addAction(tr("閉じる(&H)"), this, [this] { HidePanel(); });
    SetPopupMenu(panelMenu);
}

// ---- Pages ----

void TScoreNote::MakeScorePage() {
    CreatePageMenus();
    // The pointer is set before the sheet is loaded below, so a call to ScorePage() from a signal
    // raised by the loading finds the page and does not start a second one.
    FScorePage = new QWidget(Client());
    FScorePage->hide();
    auto* layout = FillingColumn(FScorePage);
    ScoreModeLabel = ModeLabel(tr("得点： "), ScoreGridMenu);
    layout->addWidget(ScoreModeLabel);
    FScoreGrid = new TScoreGrid;
    auto* scoreBox = BorderlessScrollBox(FScoreGrid, ScoreGridMenu);
    scoreBox->setFixedHeight(137);
    layout->addWidget(scoreBox);
    // The tally with its label ("集計：" and the points) at the bottom of the page.
    auto* scoreData = new QWidget;
    scoreData->setFixedHeight(55);
    AttachPopupMenu(scoreData, ScoreDataGridMenu);
    CollectionLabel = new QLabel(tr("集計："), scoreData);
    // The label fills the space above the tally and stands on it, where a line
    // of 13 pixels from y = 7 would end; the Japanese glyphs, taller than
    // Tahoma's line, keep their tops.
    CollectionLabel->setGeometry(0, 0, 286, 20);
    CollectionLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    FScoreDataGrid = new TScoreDataGrid(scoreData);
    // The tally starts where the label's 20 pixels end, which leaves it 35 of the 55.
    FScoreDataGrid->move(0, 20);
    layout->addStretch();
    layout->addWidget(scoreData);
    // Connected first, so that the target follows what loading the sheet selects.
    ConnectScoreGrid();
    FScoreGrid->LoadShootRec(&Target->Record());
    ShowTally();
}

void TScoreNote::FillMemoPage() {
    CreatePageMenus();
    auto* layout = FillingColumn(FMemoPage);
    FHitValueListGrid = new TValueListGrid;
    FHitValueListGrid->SetTitleCaptions(tr("項目"), tr("設定"));
    FHitValueListGrid->SetColWidths(0, 108);
    FHitValueListGrid->SetColWidths(1, 174);
    layout->addWidget(FHitValueListGrid);
    AttachPopupMenu(FHitValueListGrid, MemoMenu);
    layout->addStretch();
    // The date and the three counts are shown, not edited, once a record exists.
    THitValueList::TReadOnlyItems readOnly{};
    for (int item : {THitValueList::ItemDate, THitValueList::ItemEnds,
                     THitValueList::ItemShotsPerEnd, THitValueList::ItemShotTotal})
        readOnly[item] = true;
    // The list works on the table and the record together. It is made right after the table, so
    // MemoList() needs only to ask for the table first.
    FMemoList = std::make_unique<THitValueList>(FHitValueListGrid, &Target->Record(), readOnly);
    FMemoList->SetChangeReport([this] { emit MemoEdited(); });
    // A key in the memo's table is reported twice: as MemoKeyDown from here, then as GridKeyDown
    // from ForwardKeys, since Qt calls slots in the order they were connected.
    connect(FHitValueListGrid, &TOwnerDrawGrid::KeyDown, this,
            [this](int key, Qt::KeyboardModifiers) { emit MemoKeyDown(key); });
    ForwardKeys(FHitValueListGrid);
}

// The table takes the record's ends and the end selected on the target.
void TScoreNote::FillAnalyzerPage() {
    CreatePageMenus();
    auto* layout = FillingColumn(FAnalyzerPage);
    AnalyzeModeLabel = ModeLabel(tr("解析："), AnalyzerMenu);
    layout->addWidget(AnalyzeModeLabel);
    FAnalyzeGrid = new TAnalyzeGrid;
    FAnalyzeGrid->SetRowSelect(true);
    FAnalyzeGrid->GridSize().SetEndCount(Target->Record().EndLmtNum);
    // ScoreGridMouseDown passes the chosen end on only to a table already made, so a table made
    // later has to fetch it from the target.
    FAnalyzeGrid->SelectEnd(Target->SelEnd());
    layout->addWidget(BorderlessScrollBox(FAnalyzeGrid, AnalyzerMenu));
    ConnectAnalyzeGrid();
}

void TScoreNote::FillEvaluationPage() {
    CreatePageMenus();
    FEvaluationView = new TEvaluationView;
    FEvaluationView->setFont(WindowFont());
    AttachPopupMenu(FEvaluationView, EvaluationMenu);
    auto* box = BorderlessScrollBox(FEvaluationView, EvaluationMenu);
    // The view is resized with the box, while the tables in the other boxes keep their own size.
    box->setWidgetResizable(true);
    FillingColumn(FEvaluationPage)->addWidget(box);
}

QWidget* TScoreNote::ScorePage() {
    if (!FScorePage)
        MakeScorePage();
    return FScorePage;
}

TScoreGrid* TScoreNote::ScoreGrid() {
    ScorePage();
    return FScoreGrid;
}

TScoreDataGrid* TScoreNote::ScoreDataGrid() {
    ScorePage();
    return FScoreDataGrid;
}

TAnalyzeGrid* TScoreNote::AnalyzeGrid() {
    if (!FAnalyzeGrid)
        FillAnalyzerPage();
    return FAnalyzeGrid;
}

TValueListGrid* TScoreNote::HitValueListGrid() {
    if (!FHitValueListGrid)
        FillMemoPage();
    return FHitValueListGrid;
}

// The list has no maker of its own. Asking for the table fills the page, and the list with it.
THitValueList* TScoreNote::MemoList() {
    HitValueListGrid();
    return FMemoList.get();
}

TEvaluationView* TScoreNote::EvaluationView() {
    if (!FEvaluationView)
        FillEvaluationPage();
    return FEvaluationView;
}

// ---- Tabs ----

QTabWidget* TScoreNote::Pages() {
    if (!FPages)
        PlacePages();
    return FPages;
}

// Only the score page is made in full here. The other three go in as they are, and
// CurrentPageChanged has their contents made when their tab is chosen.
void TScoreNote::PlacePages() {
    FPages = new QTabWidget(Client());
    FPages->setDocumentMode(true);
    FillingColumn(Client())->addWidget(FPages);
    FPages->addTab(ScorePage(), tr("スコア"));
    FPages->addTab(FMemoPage, tr("メモ"));
    FPages->addTab(FAnalyzerPage, tr("アナライザー"));
    FPages->addTab(FEvaluationPage, tr("評価"));
    // A hidden tab keeps its index, so ShowAnalyzerPage and AnalyzerShown can still find it by its
    // page.
    FPages->setTabVisible(FPages->indexOf(FAnalyzerPage), false);
    // Connected last, because adding the first tab already emits currentChanged.
    connect(FPages, &QTabWidget::currentChanged, this, &TScoreNote::CurrentPageChanged);
}

// Fills the page just chosen if it is still empty. The memo is also read anew from the record each
// time, and the evaluation is brought up to date by RefreshEvaluation, which does nothing on the
// other pages.
void TScoreNote::CurrentPageChanged() {
    if (FPages->currentWidget() == FMemoPage) {
        HitValueListGrid()->setFocus();
        ShowMemo();
    } else if (FPages->currentWidget() == FAnalyzerPage) {
        AnalyzeGrid();
    }
    RefreshEvaluation();
}

void TScoreNote::ShowScorePage() {
    if (FPages)
        FPages->setCurrentWidget(FScorePage);
}

void TScoreNote::ShowAnalyzerPage(bool shown) {
    QTabWidget* pages = Pages();
    // Hiding the current tab makes Qt move to another one by itself. The next line then settles on
    // the score page.
    pages->setTabVisible(pages->indexOf(FAnalyzerPage), shown);
    pages->setCurrentWidget(shown ? FAnalyzerPage : FScorePage);
}

// ---- Choosing in the tables ----

void TScoreNote::ForwardKeys(TOwnerDrawGrid* grid) {
    // The signal carries the table, so one receiver can serve them all and tell which one the key
    // went to.
    connect(
        grid, &TOwnerDrawGrid::KeyDown, this,
        [this, grid](int key, Qt::KeyboardModifiers shift) { emit GridKeyDown(grid, key, shift); });
}

void TScoreNote::ConnectScoreGrid() {
    connect(FScoreGrid, &TOwnerDrawGrid::SelectCell, this, &TScoreNote::ScoreGridSelectCell);
    // Only the arrow keys count here. Other keys coming up leave the target's selection alone.
    connect(FScoreGrid, &TOwnerDrawGrid::KeyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (IsArrowKey(key))
            ScoreGridSelectCell();
    });
    connect(FScoreGrid, &TOwnerDrawGrid::MouseDown, this, &TScoreNote::ScoreGridMouseDown);
    ForwardKeys(FScoreGrid);
    ForwardKeys(FScoreDataGrid);
}

void TScoreNote::ConnectAnalyzeGrid() {
    connect(FAnalyzeGrid, &TOwnerDrawGrid::KeyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            AnalyzeGridSelectEnd();
    });
    connect(FAnalyzeGrid, &TOwnerDrawGrid::MouseDown, this, [this] {
        AnalyzeGridSelectEnd();
        // The analyzer's table can be made without the sheet, so the getter is used here and makes
        // the sheet if needed. The line after can then rely on the field. Both take what the
        // target now holds rather than the row clicked.
        ScoreGrid()->SetSelectedRow(Target->SelEnd());
        FScoreGrid->SelectShot(Target->GetSelShot());
    });
    // The mode is read back from the table, so the label and the check follow it however it was
    // changed. The window is told last, when they already agree.
    connect(FAnalyzeGrid, &TAnalyzeGrid::ChangeCalcMode, this, [this] {
        ShowCalcMode(FAnalyzeGrid->CalcMode());
        emit AnalyzeModeChanged();
    });
    ForwardKeys(FAnalyzeGrid);
}

void TScoreNote::ScoreGridSelectCell() {
    Target->SetSelEnd(FScoreGrid->SelectedRow());
    Target->SetSelShot(FScoreGrid->SelectedShot());
}

// A whole end row chosen chooses the end, and with the analyzer on, its first shot.
void TScoreNote::ScoreGridMouseDown() {
    // With 6 shots to an end, a selection reaching column 6 is taken as the whole row. Row 2 then
    // gives shot 2 * 6 = 12 while the analyzer's tab shows; without the analyzer the target's
    // selected shot is left as it was.
    const int shotsPerEnd = FScoreGrid->GridSize().gsShtLmtInEnd();
    if (FScoreGrid->Selection().Right == shotsPerEnd) {
        Target->SetSelEnd(FScoreGrid->SelectedRow());
        if (AnalyzerShown())
            Target->SetSelShot(FScoreGrid->SelectedRow() * shotsPerEnd);
    } else {
        ScoreGridSelectCell();
    }
    // Tested rather than asked for, so that a click in the sheet does not make the analyzer's
    // page.
    if (FAnalyzeGrid)
        FAnalyzeGrid->SelectEnd(Target->SelEnd());
}

// The analyzer's tab shows exactly while the analyzer runs.
bool TScoreNote::AnalyzerShown() const {
    return FPages && FPages->isTabVisible(FPages->indexOf(FAnalyzerPage));
}

// Uses the same numbering as a whole row chosen in the sheet, but takes the shots per end from the
// record: end 3 of a 6-shot record gives shot 18.
void TScoreNote::AnalyzeGridSelectEnd() {
    const int end = FAnalyzeGrid->SelectedEnd();
    Target->SetSelEnd(end);
    Target->SetSelShot(end * Target->Record().ShtLmtInEnd);
}

// ---- Contents ----

void TScoreNote::ShowTally() {
    // A call before the page is made is not lost, since MakeScorePage ends by calling this itself.
    if (!FScoreDataGrid)
        return;
    FScoreDataGrid->ShowTally(Target->Record(), Target->GetShotCount());
    CollectionLabel->setText(tr("集計：  %1点").arg(Target->Record().TotalPoints()));
}

void TScoreNote::RefreshEvaluation() {
    // Changes made while another page is current are caught up with when the evaluation's tab is
    // chosen, as CurrentPageChanged calls this too.
    if (FPages && FPages->currentWidget() == FEvaluationPage)
        EvaluationView()->ShowRecord(Target->Record());
}

void TScoreNote::ShowMemo() {
    if (FMemoList)
        FMemoList->ShowShootRec(&Target->Record());
}

void TScoreNote::CommitMemoEdit() {
    if (FHitValueListGrid)
        FHitValueListGrid->CommitEdit();
}

void TScoreNote::ShowScoringType(bool official) {
    // Called only to have the page made: the label and the menu item used below are null until
    // then.
    ScoreGrid();
    OfficialScoring->setChecked(official);
    ScoreModeLabel->setText(official ? tr("得点：  看的モード") : tr("得点： "));
}

void TScoreNote::ShowCalcMode(TCalcMode mode) {
    // As with the sheet, this makes sure that the label and the two mode items exist.
    AnalyzeGrid();
    AnalyzeModeLabel->setText(mode == CalcEnd ? tr("解析：  END解析モード")
                                              : tr("解析：  Total解析モード"));
    (mode == CalcEnd ? AnalyzeModeEnd : AnalyzeModeTotal)->setChecked(true);
}
