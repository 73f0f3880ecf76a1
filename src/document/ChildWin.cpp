#include "document/ChildWin.h"

#include "document/PanelWidgets.h"
#include "document/TargetPopups.h"
#include "document/TgtManager.h"
#include "files/HitSaveAndLoad.h"
#include "target/Canvas.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QEvent>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The zoom a window opens with, and the room left around a face fitted to the window.
constexpr int OpeningZoom = 2;
constexpr int FitMargin = 4;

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

    Popups = new TTargetPopups(this, FTarget, [this](TCopySubject subject, TCopyForm form) {
        CopyRequested(subject, form);
    });
    CreatePanels();
    ConnectTarget();

    // The panels start hidden, as the display option defaults have them.
    FScoreNote->HidePanel();
    FScoreBoard->HidePanel();
    CenterFace();
    FScoreNote->move(0, 0);
}

// The note goes before the target whose record its memo and tables show, and the
// window no longer follows the target's events (a focus lost as it goes).
TMDIChild::~TMDIChild() {
    if (TgtMgr)
        TgtMgr->ForgetChild(this);
    FTarget->disconnect(this);
    delete FScoreNote;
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

void TMDIChild::CopyRequested(TCopySubject subject, TCopyForm form) {
    if (TgtMgr)
        TgtMgr->Copy(subject, form);
}

// The note makes and connects its pages itself; the board is filled while shown.
void TMDIChild::CreatePanels() {
    FScoreBoard = new TScoreBoard(this);
    connect(FScoreBoard, &TGtFloatWindow::OnShow, this, [this] {
        FScoreBoard->SetTitleBarPosition(tbTop);
        UpdateBoard();
    });
    connect(FScoreBoard, &TGtFloatWindow::OnDblClickTitle, this,
            [this] { ArrangeFloatWindows(FScoreBoard); });
    FScoreNote = new TScoreNote(FTarget, this);
    connect(FScoreNote, &TScoreNote::GridKeyDown, this, &TMDIChild::GridKeyDown);
    connect(FScoreNote, &TScoreNote::MemoKeyDown, this, &TMDIChild::HitValueListGridKeyDown);
    connect(FScoreNote, &TScoreNote::AnalyzeModeChanged, this, &TMDIChild::AnalyzeModeChanged);
    connect(FScoreNote, &TScoreNote::MemoEdited, this, &TMDIChild::MarkChanged);
    connect(FScoreNote, &TScoreNote::CopyRequested, this, &TMDIChild::CopyRequested);
    connect(FScoreNote, &TScoreNote::OfficialScoringToggled, this,
            &TMDIChild::Action_OfficialScrExecute);
    connect(FScoreNote, &TScoreNote::AnalyzeModeChosen, this, &TMDIChild::SetAnalyzeMode);
    connect(FScoreNote, &TGtFloatWindow::OnShow, this, &TMDIChild::UpdateTally);
    connect(FScoreNote, &TGtFloatWindow::OnDblClickTitle, this,
            [this] { ArrangeFloatWindows(FScoreNote); });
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

// ---- Analyzer ----

THitAnalyzer& TMDIChild::CreateAnalyzer(std::uint8_t mode) {
    FAnalyzer = std::make_unique<THitAnalyzer>(FTarget);
    FAnalyzer->SetCalcMode(mode);
    AnalyzeGrid()->SetAnalyzeData(&FAnalyzer->AnalyzeData());
    AnalyzeGrid()->SetShootRec(&FTarget->Record());
    AnalyzeGrid()->SetCalcMode(static_cast<TCalcMode>(mode));
    FScoreNote->ShowAnalyzerPage(true);
    return *FAnalyzer;
}

void TMDIChild::FreeAnalyzer() {
    AnalyzeGrid()->SetAnalyzeData(nullptr);
    FAnalyzer.reset();
    FScoreNote->ShowAnalyzerPage(false);
}

void TMDIChild::SetAnalyzeMode(std::uint8_t mode) {
    if (FAnalyzer)
        FAnalyzer->SetCalcMode(mode);
    AnalyzeGrid()->SetCalcMode(static_cast<TCalcMode>(mode));
    FTarget->repaint();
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
    if (TScoreGrid* grid = FScoreNote->MadeScoreGrid()) {
        grid->GridSize().SetGsShtLmtInEnd(rec.ShtLmtInEnd);
        grid->GridSize().SetGsEndLmtNum(rec.EndLmtNum);
    }
    if (TAnalyzeGrid* grid = FScoreNote->MadeAnalyzeGrid())
        grid->GridSize().SetEndCount(rec.EndLmtNum);
}

void TMDIChild::LoadRecord(const TShootRec& rec) {
    ApplyScoreSize(rec);
    FTarget->SetRecord(rec);
    if (rec.Memo.RecordKind != Template && rec.ShotCount < rec.TotalShots())
        FTarget->ResumeShooting(rec.ShotCount);
    if (TScoreGrid* grid = FScoreNote->MadeScoreGrid())
        grid->LoadShootRec(&FTarget->Record());
    UpdateTally();
}

void TMDIChild::ShowShotInSheet(int index, int score, bool refill) {
    if (TScoreGrid* grid = FScoreNote->MadeScoreGrid())
        grid->ShowShot(index, score, refill);
}

void TMDIChild::UpdateTally() {
    FScoreNote->ShowTally();
    UpdateBoard();
    FScoreNote->RefreshEvaluation();
}

// A hidden board is brought up to date when it is shown.
void TMDIChild::UpdateBoard() {
    if (FScoreBoard->isHidden())
        return;
    const int shots = FTarget->GetShotCount();
    TScoreGrid* sheet = ScoreGrid();
    FScoreBoard->ShowFigures(sheet->CurEndTotal(), FTarget->Record().TotalPoints(),
                             sheet->CurEndRow(), sheet->ShotInEnd(shots), shots);
}

void TMDIChild::MarkChanged() {
    FSaved = false;
    // The evaluation follows every change of the record, not every repaint.
    FScoreNote->RefreshEvaluation();
    emit RecordChanged();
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
        ShowShotInSheet(FTarget->GetShotCount(), FTarget->CursorScore(), false);
        if (FTarget->ShotPlaced() && TgtMgr)
            TgtMgr->AddUndo(this, FTarget->GetShotCount(), ukPlace);
    } else {
        ShowShotInSheet(FTarget->MovingIndex(), FTarget->CursorScore(), true);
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
    if (TAnalyzeGrid* grid = FScoreNote->MadeAnalyzeGrid())
        grid->SelectEnd(FTarget->Record().EndOfShot(shot));
}

void TMDIChild::TargetDrawReady() {
    // The table is refilled only when the shots changed since it was last filled.
    if (FAnalyzer && FAnalyzer->Draw())
        AnalyzeGrid()->UpdateValues();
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
    Popups->Popup(pos);
}

void TMDIChild::SetPanelsActive(bool active) {
    FScoreNote->SetActive(active);
    FScoreBoard->SetActive(active);
}

// ---- Memo ----

// Enter on the file name item renames the record's window.
void TMDIChild::HitValueListGridKeyDown(int key) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        HitValueListGrid()->Row() != THitValueList::ItemFileName + 1)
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

// Shots keep their places in score order; a sheet not yet made is in shot order.
void TMDIChild::Action_HitEditExecute() {
    TScoreGrid* sheet = FScoreNote->MadeScoreGrid();
    if (sheet && sheet->ScoringType() == TScoringType::Official)
        return;
    FTarget->BeginMove();
    FModified = true;
    if (sheet)
        sheet->SelectShot(FTarget->MovingIndex());
    MarkChanged();
}

void TMDIChild::Action_HitExceptionExecute() {
    // The menu item shows the shot's flag; the command turns it over.
    TShotFlags flags{255, 0, 0};
    FTarget->GetShotFlags(flags);
    const bool makeException = flags.Counted != 0;
    Popups->ShowException(makeException);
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
    ScoreGrid()->SetScoringType(official ? TScoringType::Official : TScoringType::RealHit);
    FScoreNote->ShowScoringType(official);
}
