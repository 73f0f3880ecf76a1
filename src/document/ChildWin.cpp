#include "document/ChildWin.h"

#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "files/HitSaveAndLoad.h"
#include "target/Canvas.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/EvaluationView.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor Purple(128, 0, 128);

QFont PixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont TahomaFont(int pixelSize, bool bold = false) {
    return PixelFont(QStringLiteral("Tahoma"), pixelSize, bold);
}

// The window's texts: Tahoma of 10 pixels, so that the longest header word,
// "Direction", fits its 40-pixel column.
QFont WindowFont() {
    return TahomaFont(10);
}

// The panels' Japanese captions in a Japanese face whose height fits the
// 16-pixel title bar, so the whole of "スコアボード" fits the board's bar.
QFont PanelCaptionFont() {
    return PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 10);
}

// The caption font for the title bar; the panel's contents keep the window's font.
void SetPanelFonts(TGtFloatWindow* panel) {
    panel->setFont(PanelCaptionFont());
    panel->Client()->setFont(WindowFont());
}

QLabel* BoardLabel(QWidget* parent, QRect geometry, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// A right click on the widget pops the menu up.
void AttachPopupMenu(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, menu](QPoint pos) { menu->popup(widget->mapToGlobal(pos)); });
}

// A label across the top of a page that opens the page's popup menu.
QLabel* ModeLabel(const QString& text, QMenu* menu) {
    auto* label = new QLabel(text);
    label->setFixedHeight(17);
    AttachPopupMenu(label, menu);
    return label;
}

QScrollArea* BorderlessScrollBox(QWidget* content, QMenu* menu) {
    auto* box = new QScrollArea;
    box->setFrameShape(QFrame::NoFrame);
    box->setWidget(content);
    AttachPopupMenu(box, menu);
    return box;
}

// A column of controls filling owner edge to edge.
QVBoxLayout* FillingColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The copy sub-menus of the popups: one per subject, one item per form.
struct TCopyMenu {
    TCopySubject Subject;
    const char* Name;
    const char* Caption;
};
const TCopyMenu CopyMenus[] = {
    {TCopySubject::Target, "Target", QT_TRANSLATE_NOOP("TMDIChild", "ターゲットのコピー")},
    {TCopySubject::Score, "Score", QT_TRANSLATE_NOOP("TMDIChild", "スコアのコピー")},
    {TCopySubject::Stat, "Stat", QT_TRANSLATE_NOOP("TMDIChild", "集計結果のコピー")},
    {TCopySubject::Analysis, "Analysis", QT_TRANSLATE_NOOP("TMDIChild", "解析結果のコピー")},
    {TCopySubject::Memo, "Memo", QT_TRANSLATE_NOOP("TMDIChild", "メモのコピー")},
};
struct TCopyItem {
    TCopyForm Form;
    const char* Prefix;
    const char* Caption;
};
const TCopyItem CopyItems[] = {
    {TCopyForm::Image, "CpyHard_", QT_TRANSLATE_NOOP("TMDIChild", "画面コピー")},
    {TCopyForm::Metafile, "CpyMeta_", QT_TRANSLATE_NOOP("TMDIChild", "メタファイルコピー")},
    {TCopyForm::Data, "CpyData_", QT_TRANSLATE_NOOP("TMDIChild", "データコピー")},
};

// The zoom a window opens with, and the room left around a face fitted to the window.
constexpr int OpeningZoom = 2;
constexpr int FitMargin = 4;

bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TMDIChild::TMDIChild(QWidget* parent) : QWidget(parent), FTarget(new TTarget(this)) {
    resize(sizeHint());
    setFont(WindowFont());
    FillingColumn(this)->addWidget(FTarget);
    setFocusProxy(FTarget);

    FTarget->SetColor(MoneyGreen);
    FTarget->SetFaceSize(120);
    FTarget->SetFaceZoom(OpeningZoom);
    FTarget->SetFaceCenter(QPoint(200, 200));
    FTarget->SetKnockColor(ColorNone);

    CreatePopupMenus();
    CreateScoreBoard();
    CreateScoreNote();
    ConnectTarget();

    // The panels start hidden, as the display option defaults have them.
    FScoreNote->HidePanel();
    FScoreBoard->HidePanel();
    CenterFace();
    FScoreNote->move(0, 0);
}

TMDIChild::~TMDIChild() {
    if (TgtMgr)
        TgtMgr->ForgetChild(this);
    FMemoList.reset();
    if (FAnalyzeGrid)
        FAnalyzeGrid->SetAnalyzeData(nullptr);
    FAnalyzer.reset();
    delete FTabButton; // the window's button on the window bar goes with it
}

void TMDIChild::SetTargetManager(TTgtManager* manager) {
    TgtMgr = manager;
}

QToolButton* TMDIChild::TabButton() const {
    return FTabButton.data();
}

QMdiSubWindow* TMDIChild::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// ---- Building the window ----

void TMDIChild::CreatePopupMenus() {
    PpMenu_TargetArrow = new QMenu(this);
    ppEdit = PpMenu_TargetArrow->addAction(tr("このショットを移動(&R)"), this,
                                           &TMDIChild::Action_HitEditExecute);
    ppEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    PpMenu_TargetArrow->addSeparator();
    ppException = PpMenu_TargetArrow->addAction(tr("このショットを例外指定(&E)"), this,
                                                &TMDIChild::Action_HitExceptionExecute);
    ppException->setCheckable(true);
    PpMenu_TargetArrow->addSeparator();
    ppComment = PpMenu_TargetArrow->addAction(tr("このショットのコメント入力(&M)..."),
                                              this, &TMDIChild::Action_HitCommentExecute);
    ppException->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ppComment->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    AddShotKey(ppException, &TMDIChild::Action_HitExceptionExecute);
    AddShotKey(ppComment, &TMDIChild::Action_HitCommentExecute);
    connect(PpMenu_TargetArrow, &QMenu::aboutToShow, this, [this] {
        TShotFlags flags{255, 0, 0};
        FTarget->GetShotFlags(flags);
        if (flags.Counted <= 1)
            ppException->setChecked(flags.Counted == 0);
    });

    PpMenu_TargetFace = new QMenu(this);
    AddCopyMenu(PpMenu_TargetFace, TCopySubject::Target);

    PpMenu_ScoreGrid = new QMenu(this);
    OfficialScoring = PpMenu_ScoreGrid->addAction(tr("看的モード(&F)"), this,
                                                  &TMDIChild::Action_OfficialScrExecute);
    OfficialScoring->setCheckable(true);
    PpMenu_ScoreGrid->addSeparator();
    AddCopyMenu(PpMenu_ScoreGrid, TCopySubject::Score);
    PpMenu_ScoreDataGrid = new QMenu(this);
    AddCopyMenu(PpMenu_ScoreDataGrid, TCopySubject::Stat);
    PpMenu_Memo = new QMenu(this);
    AddCopyMenu(PpMenu_Memo, TCopySubject::Memo);

    PpMenu_Analyzer = new QMenu(this);
    auto* modes = new QActionGroup(this);
    ppMenu_AnaModeTotal = PpMenu_Analyzer->addAction(tr("Total解析モード"), this,
                                                     [this] { SetAnalyzeMode(CalcTotal); });
    ppMenu_AnaModeEnd = PpMenu_Analyzer->addAction(tr("End解析モード"), this,
                                                   [this] { SetAnalyzeMode(CalcEnd); });
    for (QAction* mode : {ppMenu_AnaModeTotal, ppMenu_AnaModeEnd}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    ppMenu_AnaModeTotal->setChecked(true);
    PpMenu_Analyzer->addSeparator();
    AddCopyMenu(PpMenu_Analyzer, TCopySubject::Analysis);

    // The evaluation page copies itself: as a picture of the page or as its text.
    PpMenu_Evaluation = new QMenu(this);
    QMenu* copies = PpMenu_Evaluation->addMenu(tr("評価のコピー"));
    copies->addAction(tr("画面コピー"), this, [this] {
        QGuiApplication::clipboard()->setImage(EvaluationView()->grab().toImage());
    });
    copies->addAction(tr("データコピー"), this,
                      [this] { QGuiApplication::clipboard()->setText(EvaluationView()->Text()); });

    PpMenu_FloatWnd = new QMenu(this);
    FExpandWnd = PpMenu_FloatWnd->addAction(tr("伸ばしておく(&E)"));
    FExpandWnd->setCheckable(true);
    connect(FExpandWnd, &QAction::triggered, this,
            [this](bool pinned) { FScoreNote->SetPinned(pinned); });
    PpMenu_FloatWnd->addAction(tr("閉じる(&H)"), this,
                               [this] { FScoreNote->HidePanel(); });
}

// The key a popup item shows works on the target too, on the shot under the
// mouse; without a shot there it does nothing.
void TMDIChild::AddShotKey(QAction* item, void (TMDIChild::*command)()) {
    auto* key = new QAction(item->text(), FTarget);
    key->setShortcut(item->shortcut());
    key->setShortcutContext(Qt::WidgetShortcut);
    FTarget->addAction(key);
    connect(key, &QAction::triggered, this, [this, command] {
        if (FTarget->TakeShotUnderMouse())
            (this->*command)();
    });
}

void TMDIChild::AddCopyMenu(QMenu* popup, TCopySubject subject) {
    const TCopyMenu& menu = CopyMenus[static_cast<int>(subject)];
    QMenu* copies = popup->addMenu(tr(menu.Caption));
    for (const TCopyItem& item : CopyItems) {
        if (menu.Subject == TCopySubject::Target && item.Form == TCopyForm::Data)
            continue; // a target has no data to copy
        QAction* action = copies->addAction(tr(item.Caption));
        action->setObjectName(QLatin1String(item.Prefix) + QLatin1String(menu.Name));
        connect(action, &QAction::triggered, this, [this, menu, item] {
            if (TgtMgr)
                TgtMgr->Copy(menu.Subject, item.Form);
        });
    }
}

void TMDIChild::CreateScoreBoard() {
    FScoreBoard = new TGtFloatWindow(this);
    FScoreBoard->setGeometry(0, 0, 96, 67);
    FScoreBoard->SetSizeable(false);
    FScoreBoard->SetButtons(bkClose);
    FScoreBoard->SetCaption(tr("スコアボード"));
    SetPanelFonts(FScoreBoard);
    QWidget* client = FScoreBoard->Client();
    auto* panel = new QFrame(client);
    panel->setGeometry(3, 3, 86, 22);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette yellow = panel->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    panel->setPalette(yellow);
    const QFont large = TahomaFont(17, true);
    sb_Score = BoardLabel(panel, {5, 1, 33, 21}, large, Qt::AlignRight | Qt::AlignVCenter);
    sb_Score2 = BoardLabel(panel, {38, 1, 43, 21}, large, Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {sb_Score, sb_Score2}) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Purple);
        label->setPalette(text);
    }
    const QFont small = TahomaFont(9);
    sb_HitCnt = BoardLabel(client, {9, 25, 21, 22}, small, Qt::AlignHCenter | Qt::AlignTop);
    sb_HitCnt2 = BoardLabel(client, {30, 25, 23, 22}, small, Qt::AlignHCenter | Qt::AlignTop);
    sb_HitCnt3 = BoardLabel(client, {53, 25, 35, 22}, small, Qt::AlignHCenter | Qt::AlignTop);
    connect(FScoreBoard, &TGtFloatWindow::OnShow, this, [this] {
        FScoreBoard->SetTitleBarPosition(tbTop);
        UpdateBoard();
    });
    connect(FScoreBoard, &TGtFloatWindow::OnDblClickTitle, this,
            [this] { ArrangeFloatWindows(FScoreBoard); });
}

QWidget* TMDIChild::CreateRealScorePage() {
    auto* page = new QWidget;
    auto* layout = FillingColumn(page);
    StaticTxt_ScoreMode = ModeLabel(tr("得点： "), PpMenu_ScoreGrid);
    layout->addWidget(StaticTxt_ScoreMode);
    FScoreGrid = new TScoreGrid;
    auto* scoreBox = BorderlessScrollBox(FScoreGrid, PpMenu_ScoreGrid);
    scoreBox->setFixedHeight(137);
    layout->addWidget(scoreBox);
    // The tally with its label ("集計：" and the points) at the bottom of the page.
    auto* scoreData = new QWidget;
    scoreData->setFixedHeight(55);
    AttachPopupMenu(scoreData, PpMenu_ScoreDataGrid);
    Lbl_ScoreCollection = new QLabel(tr("集計："), scoreData);
    // The label fills the space above the tally and stands on it, where a line
    // of 13 pixels from y = 7 would end; the Japanese glyphs, taller than
    // Tahoma's line, keep their tops.
    Lbl_ScoreCollection->setGeometry(0, 0, 286, 20);
    Lbl_ScoreCollection->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    FScoreDataGrid = new TScoreDataGrid(scoreData);
    FScoreDataGrid->move(0, 20);
    layout->addStretch();
    layout->addWidget(scoreData);
    return page;
}

void TMDIChild::FillMemoPage() {
    auto* layout = FillingColumn(FMemoTab);
    FHitValueListGrid = new TValueListGrid;
    FHitValueListGrid->SetTitleCaptions(tr("項目"), tr("設定"));
    FHitValueListGrid->SetColWidths(0, 108);
    FHitValueListGrid->SetColWidths(1, 174);
    layout->addWidget(FHitValueListGrid);
    AttachPopupMenu(FHitValueListGrid, PpMenu_Memo);
    layout->addStretch();
    // The date and the three counts are shown, not edited, once a record exists.
    THitValueList::TReadOnlyItems readOnly{};
    for (int item : {THitValueList::ItemDate, THitValueList::ItemEnds,
                     THitValueList::ItemShotsPerEnd, THitValueList::ItemShotTotal})
        readOnly[item] = true;
    FMemoList = std::make_unique<THitValueList>(FHitValueListGrid, &FTarget->Record(), readOnly);
    FMemoList->SetChangeReport([this] { MarkChanged(); });
    connect(FHitValueListGrid, &TOwnerDrawGrid::KeyDown, this,
            [this](int key, Qt::KeyboardModifiers) { HitValueListGridKeyDown(key); });
    ForwardKeys(FHitValueListGrid);
}

// The table takes the record's ends and the end selected on the target.
void TMDIChild::FillAnalyzerPage() {
    auto* layout = FillingColumn(FAnalyzerTab);
    StaticTxt_AnaMode = ModeLabel(tr("解析："), PpMenu_Analyzer);
    layout->addWidget(StaticTxt_AnaMode);
    FAnalyzeGrid = new TAnalyzeGrid;
    FAnalyzeGrid->SetRowSelect(true);
    FAnalyzeGrid->GridSize().SetEndCount(FTarget->Record().EndLmtNum);
    FAnalyzeGrid->SelectEnd(FTarget->SelEnd());
    layout->addWidget(BorderlessScrollBox(FAnalyzeGrid, PpMenu_Analyzer));
    connect(FAnalyzeGrid, &TOwnerDrawGrid::KeyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            AnalyzeGridSelectEnd();
    });
    connect(FAnalyzeGrid, &TOwnerDrawGrid::MouseDown, this, [this] {
        AnalyzeGridSelectEnd();
        ScoreGrid()->SetSelectedRow(FTarget->SelEnd());
        FScoreGrid->SelectShot(FTarget->GetSelShot());
    });
    connect(FAnalyzeGrid, &TAnalyzeGrid::ChangeCalcMode, this,
            &TMDIChild::AnalyzeGridChangeCalcMode);
    ForwardKeys(FAnalyzeGrid);
}

void TMDIChild::FillEvaluationPage() {
    FEvaluationView = new TEvaluationView;
    FEvaluationView->setFont(WindowFont());
    AttachPopupMenu(FEvaluationView, PpMenu_Evaluation);
    auto* box = BorderlessScrollBox(FEvaluationView, PpMenu_Evaluation);
    box->setWidgetResizable(true);
    FillingColumn(FEvaluationTab)->addWidget(box);
}

TEvaluationView* TMDIChild::EvaluationView() {
    if (!FEvaluationView)
        FillEvaluationPage();
    return FEvaluationView;
}

void TMDIChild::RefreshEvaluation() {
    if (FPages && FPages->currentWidget() == FEvaluationTab)
        EvaluationView()->ShowRecord(FTarget->Record());
}

void TMDIChild::CommitMemoEdit() {
    if (FHitValueListGrid)
        FHitValueListGrid->CommitEdit();
}

TValueListGrid* TMDIChild::HitValueListGrid() {
    if (!FHitValueListGrid)
        FillMemoPage();
    return FHitValueListGrid;
}

THitValueList* TMDIChild::MemoList() {
    HitValueListGrid();
    return FMemoList.get();
}

TAnalyzeGrid* TMDIChild::AnalyzeGrid() {
    if (!FAnalyzeGrid)
        FillAnalyzerPage();
    return FAnalyzeGrid;
}

void TMDIChild::ForwardKeys(TOwnerDrawGrid* grid) {
    connect(grid, &TOwnerDrawGrid::KeyDown, this,
            [this, grid](int key, Qt::KeyboardModifiers shift) { emit GridKeyDown(grid, key, shift); });
}

// The pages stand empty until first needed, the score sheet too: it is made with
// the record as it then stands. The pages go into their tabs when the note is
// first shown: most windows never show the note, nor the board, whose figures
// come from the sheet.
void TMDIChild::CreateScoreNote() {
    FScoreNote = new TGtFloatWindow(this);
    FScoreNote->setGeometry(8, 96, 316, 246);
    FScoreNote->SetTitleBarPosition(tbLeft);
    FScoreNote->SetCaption(tr("スコアノート"));
    SetPanelFonts(FScoreNote);
    FScoreNote->SetPopupMenu(PpMenu_FloatWnd);
    FMemoTab = new QWidget;
    FAnalyzerTab = new QWidget;
    FEvaluationTab = new QWidget;
    for (QWidget* page : {FMemoTab, FAnalyzerTab, FEvaluationTab}) {
        page->setParent(FScoreNote->Client());
        page->hide();
    }
    connect(FScoreNote, &TGtFloatWindow::AboutToShow, this, &TMDIChild::ScoreNotePages);
    connect(FScoreNote, &TGtFloatWindow::OnShow, this, [this] {
        FScoreNote->SetTitleBarPosition(tbLeft);
        UpdateTally();
    });
    connect(FScoreNote, &TGtFloatWindow::OnDblClickTitle, this,
            [this] { ArrangeFloatWindows(FScoreNote); });
}

void TMDIChild::MakeScorePage() {
    FRealScoreTab = CreateRealScorePage();
    FRealScoreTab->setParent(FScoreNote->Client());
    FRealScoreTab->hide();
    ConnectGrids();
    FScoreGrid->LoadShootRec(&FTarget->Record());
    UpdateTally();
}

QWidget* TMDIChild::RealScoreTab() {
    if (!FRealScoreTab)
        MakeScorePage();
    return FRealScoreTab;
}

TScoreGrid* TMDIChild::ScoreGrid() {
    RealScoreTab();
    return FScoreGrid;
}

TScoreDataGrid* TMDIChild::ScoreDataGrid() {
    RealScoreTab();
    return FScoreDataGrid;
}

QTabWidget* TMDIChild::ScoreNotePages() {
    if (!FPages)
        PlacePages();
    return FPages;
}

// Pages not yet in their tabs start on the score sheet anyway.
void TMDIChild::ShowScorePage() {
    if (FPages)
        FPages->setCurrentWidget(FRealScoreTab);
}

void TMDIChild::PlacePages() {
    FPages = new QTabWidget(FScoreNote->Client());
    FPages->setDocumentMode(true);
    FillingColumn(FScoreNote->Client())->addWidget(FPages);
    FPages->addTab(RealScoreTab(), tr("スコア"));
    FPages->addTab(FMemoTab, tr("メモ"));
    FPages->addTab(FAnalyzerTab, tr("アナライザー"));
    FPages->addTab(FEvaluationTab, tr("評価"));
    FPages->setTabVisible(FPages->indexOf(FAnalyzerTab), false);
    connect(FPages, &QTabWidget::currentChanged, this, [this] {
        if (FPages->currentWidget() == FMemoTab)
            TabSheet2_MemoShow();
        else if (FPages->currentWidget() == FAnalyzerTab)
            AnalyzeGrid();
        RefreshEvaluation();
    });
}

void TMDIChild::ConnectTarget() {
    connect(FTarget, &TTarget::OnHitTarget, this, &TMDIChild::TargetHitTarget);
    connect(FTarget, &TTarget::OnClickArrow, this, &TMDIChild::TargetClickArrow);
    connect(FTarget, &TTarget::OnDrawReady, this, &TMDIChild::TargetDrawReady);
    connect(FTarget, &TTarget::OnClick, this, &TMDIChild::TargetClick);
    connect(FTarget, &TTarget::OnMouseEnter, this, &TMDIChild::TargetMouseEnter);
    // Dragging a shot moves it as the move command does.
    connect(FTarget, &TTarget::OnDragShot, this, &TMDIChild::Action_HitEditExecute);
    connect(FTarget, &TTarget::OnMouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                TargetMouseUp(button, pos);
            });
    connect(FTarget, &TTarget::OnSetFocused, this, [this] { SetPanelsActive(true); });
    connect(FTarget, &TTarget::OnKillFocused, this, [this] { SetPanelsActive(false); });
}

void TMDIChild::ConnectGrids() {
    connect(FScoreGrid, &TOwnerDrawGrid::SelectCell, this, &TMDIChild::ScoreGridSelectCell);
    connect(FScoreGrid, &TOwnerDrawGrid::KeyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (IsArrowKey(key))
            ScoreGridSelectCell();
    });
    connect(FScoreGrid, &TOwnerDrawGrid::MouseDown, this, &TMDIChild::ScoreGridMouseDown);
    for (TOwnerDrawGrid* grid : {static_cast<TOwnerDrawGrid*>(FScoreGrid),
                                 static_cast<TOwnerDrawGrid*>(FScoreDataGrid)})
        ForwardKeys(grid);
}

// ---- Analyzer ----

THitAnalyzer& TMDIChild::CreateAnalyzer(std::uint8_t mode) {
    FAnalyzer = std::make_unique<THitAnalyzer>(FTarget);
    FAnalyzer->SetCalcMode(mode);
    AnalyzeGrid()->SetAnalyzeData(&FAnalyzer->AnalyzeData());
    FAnalyzeGrid->SetShootRec(&FTarget->Record());
    FAnalyzeGrid->SetCalcMode(static_cast<TCalcMode>(mode));
    QTabWidget* pages = ScoreNotePages();
    pages->setTabVisible(pages->indexOf(FAnalyzerTab), true);
    pages->setCurrentWidget(FAnalyzerTab);
    return *FAnalyzer;
}

void TMDIChild::FreeAnalyzer() {
    FAnalyzeGrid->SetAnalyzeData(nullptr);
    FAnalyzer.reset();
    QTabWidget* pages = ScoreNotePages();
    pages->setTabVisible(pages->indexOf(FAnalyzerTab), false);
    pages->setCurrentWidget(FRealScoreTab);
}

void TMDIChild::SetAnalyzeMode(std::uint8_t mode) {
    if (FAnalyzer)
        FAnalyzer->SetCalcMode(mode);
    AnalyzeGrid()->SetCalcMode(static_cast<TCalcMode>(mode));
    FTarget->repaint();
}

void TMDIChild::AnalyzeGridChangeCalcMode() {
    switch (FAnalyzeGrid->CalcMode()) {
    case CalcTotal:
        StaticTxt_AnaMode->setText(tr("解析：  Total解析モード"));
        ppMenu_AnaModeTotal->setChecked(true);
        break;
    case CalcEnd:
        StaticTxt_AnaMode->setText(tr("解析：  END解析モード"));
        ppMenu_AnaModeEnd->setChecked(true);
        break;
    }
    emit AnalyzeModeChanged();
}

// ---- Window bar, caption, board and tally ----

void TMDIChild::CreateTabButton(QToolBar* bar) {
    FTabButton = new QToolButton;
    // A widget on a tool bar keeps its own style: the caption beside the print tick image.
    FTabButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FTabButton->setCheckable(true);
    FTabButton->setAutoExclusive(true);
    // Down only once it is on the bar, so that the other buttons come up.
    bar->addWidget(FTabButton);
    FTabButton->setChecked(true);
    UpdateCaption();
    connect(FTabButton, &QToolButton::clicked, this, [this] {
        BringToFront();
        SelectWindow(true);
        emit Chosen();
    });
}

// The title as it reads: an "&" in it is no keyboard mnemonic.
void TMDIChild::UpdateCaption() {
    if (!FTabButton)
        return;
    const QString title = QString(FTitle).replace(QLatin1Char('&'), QStringLiteral("&&"));
    FTabButton->setText(FModified ? title + QStringLiteral(" *") : title);
}

void TMDIChild::SelectWindow(bool value) {
    if (FTabButton)
        FTabButton->setChecked(value);
    if (value)
        FTarget->setFocus();
}

// A minimized window comes back to the normal state.
void TMDIChild::BringToFront() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea()) {
        raise();
        return;
    }
    if (sub->isMinimized())
        sub->showNormal();
    sub->mdiArea()->setActiveSubWindow(sub);
}

void TMDIChild::ApplyScoreSize(const TShootRec& rec) {
    FTarget->SetScoreSize(rec.ShtLmtInEnd, rec.EndLmtNum);
    if (FScoreGrid) {
        FScoreGrid->GridSize().SetGsShtLmtInEnd(rec.ShtLmtInEnd);
        FScoreGrid->GridSize().SetGsEndLmtNum(rec.EndLmtNum);
    }
    if (FAnalyzeGrid)
        FAnalyzeGrid->GridSize().SetEndCount(rec.EndLmtNum);
}

void TMDIChild::LoadRecord(const TShootRec& rec) {
    ApplyScoreSize(rec);
    FTarget->SetRecord(rec);
    if (rec.Memo.RecordKind != Template && rec.ShotCount < rec.TotalShots())
        FTarget->ResumeShooting(rec.ShotCount);
    if (FScoreGrid)
        FScoreGrid->LoadShootRec(&FTarget->Record());
    UpdateTally();
}

void TMDIChild::UpdateTally() {
    if (FScoreDataGrid) {
        FScoreDataGrid->ShowTally(FTarget->Record(), FTarget->GetShotCount());
        Lbl_ScoreCollection->setText(
            tr("集計：  %1点").arg(FTarget->Record().TotalPoints()));
    }
    UpdateBoard();
    RefreshEvaluation();
}

// A hidden board is brought up to date when it is shown.
void TMDIChild::UpdateBoard() {
    if (FScoreBoard->isHidden())
        return;
    const int shots = FTarget->GetShotCount();
    sb_Score->setText(QString::number(ScoreGrid()->CurEndTotal()));
    sb_Score2->setText(QStringLiteral("/%1").arg(FTarget->Record().TotalPoints()));
    sb_HitCnt->setText(tr("End\n%1").arg(FScoreGrid->CurEndRow()));
    sb_HitCnt2->setText(tr("Shot\n%1").arg(FScoreGrid->ShotInEnd(shots)));
    sb_HitCnt3->setText(tr("TotShot\n%1").arg(shots));
}

void TMDIChild::MarkChanged() {
    FSaved = false;
    // The evaluation follows every change of the record, not every repaint.
    RefreshEvaluation();
    emit RecordChanged();
}

void TMDIChild::ShowMemo() {
    if (FMemoList)
        FMemoList->ShowShootRec(&FTarget->Record());
}

void TMDIChild::CenterFace() {
    if (QMdiSubWindow* sub = SubWindow(); sub && sub->isMinimized())
        return;
    FTarget->SetFaceCenter(QPoint(width() / 2, height() / 2));
}

void TMDIChild::FitFace() {
    if (QMdiSubWindow* sub = SubWindow(); sub && sub->isMinimized())
        return;
    const int side = std::min(FTarget->width(), FTarget->height()) - 2 * FitMargin;
    FTarget->SetFaceZoom(OpeningZoom);
    FTarget->SetFaceSize(std::max(1, side / OpeningZoom));
    CenterFace();
}

void TMDIChild::SetFitFaceToWindow(bool on) {
    FitOnResize = on;
    if (on)
        FitFace();
}

void TMDIChild::ArrangeFloatWindows(TGtFloatWindow* panel) {
    int y = 0;
    if (panel == FScoreBoard) {
        FScoreBoard->move(0, 0);
        if (FScoreNote->isHidden())
            return;
        y = FScoreBoard->height();
    } else if (panel == FScoreNote) {
        if (!FScoreBoard->isHidden()) {
            FScoreBoard->move(0, 0);
            y = FScoreBoard->height();
        }
    } else {
        return;
    }
    FScoreNote->move(0, y);
}

void TMDIChild::TogglePanel(TGtFloatWindow* panel) {
    if (!panel->isHidden()) {
        panel->HidePanel();
        return;
    }
    panel->ShowPanel();
    ArrangeFloatWindows(panel);
}

void TMDIChild::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (FitOnResize)
        FitFace();
    else if (Maximized)
        CenterFace();
}

// The sub-window's state as it reports it: while it fits a maximized window to
// a new area size it shows no maximized state for a moment. A window that
// becomes maximized (also when another maximized window hands the area over to
// it) may have taken its new size before it says so: its face is centred then.
bool TMDIChild::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        Maximized = false;
        if (QMdiSubWindow* window = SubWindow())
            connect(window, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        Maximized = now.testFlag(Qt::WindowMaximized);
                        if (Maximized && !before.testFlag(Qt::WindowMaximized))
                            CenterFace();
                    });
    }
    return QWidget::event(event);
}

// ---- Target events ----

void TMDIChild::TargetHitTarget() {
    if (FTarget->MovingIndex() < 0) {
        if (FScoreGrid)
            FScoreGrid->ShowShot(FTarget->GetShotCount(), FTarget->CursorScore(), false);
        if (FTarget->ShotPlaced() && TgtMgr)
            TgtMgr->AddUndo(this, FTarget->GetShotCount(), ukPlace);
    } else {
        if (FScoreGrid)
            FScoreGrid->ShowShot(FTarget->MovingIndex(), FTarget->CursorScore(), true);
        if (TgtMgr)
            TgtMgr->AddUndo(this, FTarget->MovingIndex(), ukMove);
    }
    // The first shot on a template makes it a game of its own. The memo list
    // shows the live record first: it writes all its items back into the record.
    if (FTarget->Record().Memo.RecordKind == Template) {
        FModified = true;
        FSaved = false;
        THitValueList* memo = MemoList();
        memo->ShowShootRec(&FTarget->Record());
        memo->SetRecordKind(Game);
    }
    // A shot placed or moved changes the record as any other edit does.
    if (FTarget->ShotPlaced() || FTarget->MovingIndex() >= 0)
        FModified = true;
    UpdateCaption();
    UpdateTally();
}

void TMDIChild::TargetClickArrow() {
    const int shot = FTarget->GetSelShot();
    ScoreGrid()->SelectShot(shot);
    if (FAnalyzeGrid)
        FAnalyzeGrid->SelectEnd(FTarget->Record().EndOfShot(shot));
}

void TMDIChild::TargetDrawReady() {
    // The table is refilled only when the shots changed since it was last filled.
    if (FAnalyzer && FAnalyzer->Draw())
        FAnalyzeGrid->UpdateValues();
}

void TMDIChild::TargetClick() {
    FTarget->setFocus();
    emit Chosen();
}

void TMDIChild::TargetMouseEnter() {
    if (isActiveWindow() &&
        (!SubWindow() || SubWindow()->mdiArea()->activeSubWindow() == SubWindow()) &&
        !(TgtMgr && TgtMgr->FocusKept()))
        FTarget->setFocus();
    FScoreNote->SetExpanded(false);
}

void TMDIChild::TargetMouseUp(Qt::MouseButton button, QPoint pos) {
    const bool active = !SubWindow() || SubWindow()->mdiArea()->activeSubWindow() == SubWindow();
    if (button != Qt::RightButton || !active)
        return;
    const int index = FTarget->CursorIndex();
    if (index < 0) {
        PpMenu_TargetFace->popup(FTarget->mapToGlobal(pos));
        return;
    }
    if (index == 0 || index >= static_cast<int>(FTarget->Record().Arrows.size()))
        return;
    ppEdit->setEnabled(true);
    ppComment->setEnabled(true);
    PpMenu_TargetArrow->popup(FTarget->mapToGlobal(pos));
}

void TMDIChild::SetPanelsActive(bool active) {
    FScoreNote->SetActive(active);
    FScoreBoard->SetActive(active);
}

// ---- Grid events ----

void TMDIChild::ScoreGridSelectCell() {
    FTarget->SetSelEnd(FScoreGrid->SelectedRow());
    FTarget->SetSelShot(FScoreGrid->SelectedShot());
}

void TMDIChild::ScoreGridMouseDown() {
    const int shotsPerEnd = FScoreGrid->GridSize().gsShtLmtInEnd();
    if (FScoreGrid->Selection().Right == shotsPerEnd) { // a whole end row
        FTarget->SetSelEnd(FScoreGrid->SelectedRow());
        if (FAnalyzer)
            FTarget->SetSelShot(FScoreGrid->SelectedRow() * shotsPerEnd);
    } else {
        ScoreGridSelectCell();
    }
    if (FAnalyzeGrid)
        FAnalyzeGrid->SelectEnd(FTarget->SelEnd());
}

void TMDIChild::AnalyzeGridSelectEnd() {
    const int end = FAnalyzeGrid->SelectedEnd();
    FTarget->SetSelEnd(end);
    FTarget->SetSelShot(end * FTarget->Record().ShtLmtInEnd);
}

// ---- Memo ----

void TMDIChild::TabSheet2_MemoShow() {
    HitValueListGrid()->setFocus();
    ShowMemo();
}

// Enter on the file name item renames the record's window.
void TMDIChild::HitValueListGridKeyDown(int key) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        FHitValueListGrid->Row() != THitValueList::ItemFileName + 1)
        return;
    // The item shows a saved record's name with its ".hit"; that one is not doubled.
    QString name = QString::fromStdString(FTarget->Record().Memo.FileName);
    if (IsHitFileName(name.toStdString()))
        name.chop(4);
    FTitle = name;
    FPath = name + QStringLiteral(".hit");
    if (QMdiSubWindow* window = SubWindow())
        window->setWindowTitle(FPath);
    emit RenamedThroughMemo();
    MarkChanged();
    UpdateCaption();
}

// ---- Commands on the shot under the cursor ----

void TMDIChild::Action_HitEditExecute() {
    if (ScoreGrid()->ScoringType() == TScoringType::Official)
        return;
    FTarget->BeginMove();
    FModified = true;
    FScoreGrid->SelectShot(FTarget->MovingIndex());
    MarkChanged();
}

void TMDIChild::Action_HitExceptionExecute() {
    // The menu item shows the shot's flag; the command turns it over.
    TShotFlags flags{255, 0, 0};
    FTarget->GetShotFlags(flags);
    const bool makeException = flags.Counted != 0;
    ppException->setChecked(makeException);
    FTarget->SetShotFlags(makeException ? 0 : 1, 0, 0);
    MarkChanged();
    FTarget->repaint();
}

void TMDIChild::Action_HitCommentExecute() {
    std::string comment;
    FTarget->ExchangeComment(comment);
    const QString current = QString::fromStdString(comment);
    bool ok = false;
    const QString typed =
        QInputDialog::getText(this, tr("この射について"), tr("コメント"),
                              QLineEdit::Normal, current, &ok);
    FTarget->SetPendingComment((ok ? typed : current).toStdString());
    FTarget->ExchangeComment(comment);
    MarkChanged();
}

void TMDIChild::Action_OfficialScrExecute() {
    const bool official = ScoreGrid()->ScoringType() != TScoringType::Official;
    FScoreGrid->SetScoringType(official ? TScoringType::Official : TScoringType::RealHit);
    OfficialScoring->setChecked(official);
    StaticTxt_ScoreMode->setText(official ? tr("得点：  看的モード")
                                          : tr("得点： "));
}
