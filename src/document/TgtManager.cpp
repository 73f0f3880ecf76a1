/*
 * Serves what the document windows have in common: undo and redo, the edit menu's state, shortcut
 * keys, clipboard copies and printing. Commands look up the active window afresh at each call,
 * while undo entries carry the window they belong to, because the two lists are shared by all
 * windows. A move is undone by swapping shots through the target's exchange buffer, so the order
 * of swapping and pushing matters. Copies by key or by wired menu item pass through CopyByKey to
 * Copy, which chooses the routine by subject and form.
 */
#include "document/TgtManager.h"

#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "printing/PictureClipboard.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>

namespace {

// The document windows of the area, the active one first.
QList<TMDIChild*> Children(const QMdiArea* area) {
    QList<TMDIChild*> children;
    // Qt lists the window activated last at the end, so the list is walked backwards. Sub-windows
    // that hold another kind of widget are left out.
    const auto windows = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* child = qobject_cast<TMDIChild*>((*it)->widget()))
            children.append(child);
    return children;
}

// Shots count from 1 and slot 0 is not one: an array of 37 has the valid indexes 1 to 36.
bool ValidIndex(const TShootRec& rec, int i) {
    return i >= 1 && i < static_cast<int>(rec.Arrows.size());
}

} // namespace

TTgtManager::TTgtManager(QMdiArea* area, QObject* parent) : QObject(parent), Area(area) {}

// Null when no document window is open; callers have to test for it.
TMDIChild* TTgtManager::ActiveChild() const {
    const auto children = Children(Area);
    return children.isEmpty() ? nullptr : children.first();
}

// Records a step just done. A placed shot is copied from the record by its index, while for a move
// the index is not used: PushUndo takes the shot from the target's exchange buffer, which must
// already hold the position before the move.
void TTgtManager::AddUndo(TMDIChild* child, int shotIndex, std::uint8_t kind) {
    if (!child)
        return;
    TUndoRec entry{child, kind, {}};
    const TTarget* target = child->Target();
    if (kind == ukPlace) {
        // An index outside the shots records nothing and leaves the redo list as it is.
        if (!ValidIndex(target->Record(), shotIndex))
            return;
        entry.ArrowPos = target->Record().Arrows[shotIndex];
    }
    PushUndo(entry);
    // At the limit the oldest entry is dropped from the front, so the newest steps stay.
    if (UndoIndex() >= UndoLimit)
        FUndoList.erase(FUndoList.begin());
    // A new step makes the steps taken back before it obsolete, as they would be redone on a
    // different state.
    FRedoList.clear();
}

// A move entry takes the shot as the target's exchange buffer holds it now: the
// position on the other side of the move.
TUndoRec TTgtManager::WithSavedArrow(const TUndoRec& entry) {
    TUndoRec copy = entry;
    if (copy.Kind == ukMove)
        copy.ArrowPos = entry.Child->Target()->SavedArrow();
    return copy;
}

void TTgtManager::PushUndo(const TUndoRec& entry) {
    FUndoList.push_back(WithSavedArrow(entry));
}

void TTgtManager::PushRedo(const TUndoRec& entry) {
    FRedoList.push_back(WithSavedArrow(entry));
}

void TTgtManager::Undo() {
    TakeBack(FUndoList, false);
}

void TTgtManager::Redo() {
    TakeBack(FRedoList, true);
}

// Takes back the newest entry of one list and pushes it on the other. The push must come after the
// swap: if shot 5 was moved from A to B, the entry holds A; UndoMove puts A back and leaves B in
// the exchange buffer, and the push stores B for the redo. PushUndo is used rather than AddUndo,
// which would empty the redo list.
void TTgtManager::TakeBack(std::vector<TUndoRec>& from, bool redo) {
    if (from.empty())
        return;
    // A copy, as the entry is still needed for the push and leaves its list only at the end.
    const TUndoRec entry = from.back();
    if (entry.Kind == ukPlace)
        UndoPlace(entry, redo ? 1 : -1);
    else
        UndoMove(entry);
    if (redo)
        PushUndo(entry);
    else
        PushRedo(entry);
    from.pop_back();
}

// Changes only the target's shot count and does not read the entry's shot: with 12 shots an undo
// gives 11, and the redo makes it 12 again.
void TTgtManager::UndoPlace(const TUndoRec& entry, int delta) {
    TMDIChild* child = entry.Child;
    child->BringToFront();
    TTarget* target = child->Target();
    target->SetShotCount(target->GetShotCount() + delta);
    // No move is in progress (taking back calls it off first); one just finished
    // has nothing to do with the count shown.
    child->ShowShotInSheet(target->GetShotCount(), target->CursorScore(), false);
    child->SetModified(true);
    child->MarkChanged();
    child->UpdateCaption();
    child->UpdateTally();
}

// Swaps the shot with the entry's side of the move through the target's exchange buffer.
void TTgtManager::UndoMove(const TUndoRec& entry) {
    TMDIChild* child = entry.Child;
    child->BringToFront();
    TTarget* target = child->Target();
    const int i = entry.ArrowPos.Index;
    auto& arrows = target->Record().Arrows;
    if (!ValidIndex(target->Record(), i))
        return;
    // The present shot must be saved before it is overwritten. It is the other side of the move,
    // which TakeBack pushes next.
    target->SetSavedArrow(arrows[i]);
    arrows[i] = entry.ArrowPos;
    child->ShowShotInSheet(i, entry.ArrowPos.Score, true);
    target->update();
    child->MarkChanged();
    child->UpdateTally();
}

// True when the focus is on the keeper or on a widget inside it, and false when there is no keeper
// or nothing has the focus.
bool TTgtManager::FocusKept() const {
    const QWidget* focus = QApplication::focusWidget();
    return FocusKeeper && focus && (focus == FocusKeeper || FocusKeeper->isAncestorOf(focus));
}

// A move in progress in any window is called off first, and that uses up the command. Only the
// next one takes back a recorded step.
void TTgtManager::EditUndoClick() {
    if (!CancelMoves() && !FUndoList.empty())
        Undo();
}

void TTgtManager::EditRedoClick() {
    if (!CancelMoves() && !FRedoList.empty())
        Redo();
}

bool TTgtManager::CancelMoves() {
    bool cancelled = false;
    for (TMDIChild* child : Children(Area))
        cancelled = child->Target()->CancelMove() || cancelled;
    return cancelled;
}

// The command and its shortcut act where the user works, as the shot popup does.
void TTgtManager::EditMoveClick() {
    if (TMDIChild* child = ActiveChild())
        child->Action_HitEditExecute();
}

void TTgtManager::EditMenuClick() {
    // Menu items that were not supplied are null and are passed over.
    auto enable = [](QAction* action, bool on) {
        if (action)
            action->setEnabled(on);
    };
    enable(EditItems.Undo, !FUndoList.empty());
    enable(EditItems.Redo, !FRedoList.empty());
    TMDIChild* child = ActiveChild();
    enable(EditItems.Copy, child != nullptr);
    if (!child)
        return;
    const TGtFloatWindow* note = child->ScoreNote();
    auto enableGridCopies = [&](bool score, bool stat, bool analysis, bool memo) {
        enable(EditItems.CopyScore, score);
        enable(EditItems.CopyStat, stat);
        enable(EditItems.CopyAnalysis, analysis);
        enable(EditItems.CopyMemo, memo);
    };
    // The grid copies are offered only while the note is both pinned and visible, and then only
    // those for the page in front.
    if (!(note->Pinned() && note->isVisible())) {
        enableGridCopies(false, false, false, false);
        return;
    }
    const QWidget* page = child->ScoreNotePages()->currentWidget();
    if (page == child->RealScoreTab())
        enableGridCopies(true, true, false, false);
    else if (page == child->AnalyzerTab())
        enableGridCopies(false, false, true, false);
    else if (page == child->MemoTab())
        enableGridCopies(false, false, false, true);
}

// Every row whose keys match runs, in this order; modifiers not named are ignored.
void TTgtManager::ChildKeyDown(QObject*, int key, Qt::KeyboardModifiers shift) {
    // The modifiers are taken apart here because the rows below differ in which of them they look
    // at.
    const bool ctrl = shift & Qt::ControlModifier;
    const bool withShift = shift & Qt::ShiftModifier;
    TMDIChild* child = ActiveChild();
    TTarget* target = child ? child->Target() : nullptr;
    // Shift has to match exactly, so Ctrl+X and Ctrl+Shift+X are different keys. Alt is not looked
    // at.
    auto ctrlKey = [&](int k, bool shifted) { return ctrl && key == k && withShift == shifted; };

    if (ctrlKey(Qt::Key_X, false) || key == Qt::Key_Delete)
        QMessageBox::information(Area->window(), QStringLiteral("Zendro"),
                                 tr("削除はできません"));
    // Shift is not tested here either, so Ctrl+Shift+Z undoes as well.
    if (ctrl && key == Qt::Key_Z)
        EditUndoClick();
    if (ctrl && key == Qt::Key_Y)
        EditRedoClick();
    if (ctrl)
        CopyKeyDown(key, withShift, shift & Qt::AltModifier);
    if (ctrlKey(Qt::Key_H, false))
        emit ToolArrowHolesRequested();
    if (ctrlKey(Qt::Key_D, false))
        emit ToolArrowIndexRequested();
    if (target && ctrlKey(Qt::Key_F, true)) {
        // Steps through 0, 1, 2 and back to 0. The counter belongs to the manager, so in another
        // window the stepping goes on from the last value used.
        FCurFaceColor = FCurFaceColor >= 2 ? 0 : FCurFaceColor + 1;
        target->SetFaceColor(FCurFaceColor);
    }
    if (target && ctrlKey(Qt::Key_T, true)) {
        // Counts down from 10 to 2 and starts again at 10: 3 gives 2, and 2, being below 3, gives
        // 10. A value above 10 also goes to 10.
        FCurRingCount = FCurRingCount > 10 || FCurRingCount < 3 ? 10 : FCurRingCount - 1;
        target->SetFaceRingCount(FCurRingCount);
    }
    if (target && ctrlKey(Qt::Key_X, true))
        target->SetXTen(!target->XTen());
    if (child && ctrlKey(Qt::Key_W, true))
        ToggleScoreNotePin(child);
    if (child && ctrlKey(Qt::Key_R, false))
        child->Action_HitEditExecute();
    if (ctrlKey(Qt::Key_A, false))
        emit ToolAnalizerRequested();
    if (child && ctrlKey(Qt::Key_A, true))
        StepAnalyzeMode(child);
}

void TTgtManager::ToggleScoreNotePin(TMDIChild* child) {
    TGtFloatWindow* note = child->ScoreNote();
    if (!note->Pinned()) {
        note->SetExpanded(true);
        // The pin follows what the expanding achieved, so a note that did not expand is not
        // pinned.
        note->SetPinned(note->Expanded());
    } else {
        note->SetPinned(false);
        note->SetExpanded(false);
    }
    // Setting the check emits no triggered signal, so the note's own handler does not set the pin
    // a second time.
    child->ExpandWndAction()->setChecked(note->Expanded());
}

void TTgtManager::StepAnalyzeMode(TMDIChild* child) {
    THitAnalyzer* analyzer = child->Analyzer();
    // Without an analyzer the key does nothing, and the mode kept here does not advance.
    if (!analyzer)
        return;
    FCurAnalyzeMode = FCurAnalyzeMode >= 1 ? 0 : 1;
    // The analyzer and the table each keep a mode of their own. Both must have the new one before
    // the values and the target are brought up to date.
    analyzer->SetCalcMode(FCurAnalyzeMode);
    child->AnalyzeGrid()->SetCalcMode(static_cast<TCalcMode>(FCurAnalyzeMode));
    child->AnalyzeGrid()->UpdateValues();
    child->Target()->update();
    emit StatusBarChanged();
}

void TTgtManager::NormalizeChildren() {
    const auto children = Children(Area);
    for (TMDIChild* child : children)
        child->SubWindow()->showNormal();
}

void TTgtManager::MinimizeChildren() {
    const auto children = Children(Area);
    // Goes from the window used longest ago to the active one, so the active one is minimized
    // last. The loop runs over its own list, which the changes in activation do not touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->SubWindow()->showMinimized();
}

// The entries hold bare window pointers, so this has to run before a window is deleted. Otherwise
// a later undo or redo would call into a window that is gone.
void TTgtManager::ForgetChild(TMDIChild* child) {
    auto ofChild = [child](const TUndoRec& entry) { return entry.Child == child; };
    std::erase_if(FUndoList, ofChild);
    std::erase_if(FRedoList, ofChild);
}

// ---- Copying to the clipboard ----

const std::vector<TCopyCommand>& TTgtManager::CopyCommands() {
    using S = TCopySubject;
    using F = TCopyForm;
    // One table serves both the menu items and the keys, so a shortcut changed here changes for
    // both. It is static because callers get a reference to it. The target has no data row, and
    // Copy does nothing for that pair.
    static const std::vector<TCopyCommand> commands = {
        {S::Target, F::Image, "Edit_CopyTargetHard", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {S::Target, F::Metafile, "Edit_CopyTargetMetafile",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {S::Score, F::Image, "Edit_CopyScoreHard", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {S::Score, F::Metafile, "Edit_CopyScoreMetafile",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
        {S::Score, F::Data, "Edit_CopyScoreData", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K)},
        {S::Stat, F::Image, "Edit_CopyStatHard", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {S::Stat, F::Metafile, "Edit_CopyStatMetafile",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J)},
        {S::Stat, F::Data, "Edit_CopyStatData", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)},
        {S::Analysis, F::Image, "Edit_CopyAnalysisHard", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {S::Analysis, F::Metafile, "Edit_CopyAnalysisMetafile",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {S::Analysis, F::Data, "Edit_CopyAnalysisData",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)},
        {S::Memo, F::Image, "Edit_CopyMemoHard", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {S::Memo, F::Metafile, "Edit_CopyMemoMetafile",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        {S::Memo, F::Data, "Edit_CopyMemoData", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)},
    };
    return commands;
}

void TTgtManager::WireCopyActions(const std::function<QAction*(const QString&)>& actionNamed) {
    for (const TCopyCommand& command : CopyCommands()) {
        QAction* action = actionNamed(QString::fromLatin1(command.MenuItem));
        // A command whose menu item is not found is passed over; its key still works through
        // CopyKeyDown.
        if (!action)
            continue;
        action->setShortcut(command.Shortcut);
        action->setEnabled(true);
        // With the analyzer off the menu item is disabled, so only its
        // shortcut reaches here then.
        connect(action, &QAction::triggered, this, [this, command] { CopyByKey(command); });
    }
}

// Ctrl with the subject's letter: alone the image, with Shift the metafile, with
// Alt the data. The image copy of a grid needs Alt up, the target's ignores it;
// the metafile copies ignore Alt and the data copies Shift.
void TTgtManager::CopyKeyDown(int key, bool withShift, bool withAlt) {
    for (const TCopyCommand& command : CopyCommands()) {
        // Only the letter is compared, so each row with that letter is considered and its form
        // decides by the modifiers. With Ctrl+Shift+Alt+K the image row is refused, while the
        // metafile row and then the data row run.
        if (command.Shortcut[0].key() != key)
            continue;
        bool run = false;
        switch (command.Form) {
        case TCopyForm::Image:
            run = !withShift && (command.Subject == TCopySubject::Target || !withAlt);
            break;
        case TCopyForm::Metafile:
            run = withShift;
            break;
        case TCopyForm::Data:
            run = withAlt;
            break;
        }
        if (run)
            CopyByKey(command);
    }
}

void TTgtManager::CopyByKey(const TCopyCommand& command) {
    // The analysis can be copied as data only while the active window has an analyzer. The other
    // forms go straight on, and Copy itself does not make this test.
    if (command.Subject == TCopySubject::Analysis && command.Form == TCopyForm::Data) {
        const TMDIChild* child = ActiveChild();
        if (!child || !child->Analyzer())
            return;
    }
    Copy(command.Subject, command.Form);
}

void TTgtManager::Copy(TCopySubject subject, TCopyForm form) {
    if (subject == TCopySubject::Target) {
        if (form == TCopyForm::Image)
            CopyTargetImage();
        else if (form == TCopyForm::Metafile)
            CopyTargetMetafile();
        return;
    }
    // Turns the subject into the grid kind used below. This relies on the subjects standing in the
    // order target, score, stat, analysis, memo, counted from 0, so that score gives 0 and memo 3.
    const auto kind = static_cast<std::uint8_t>(static_cast<int>(subject) - 1);
    switch (form) {
    case TCopyForm::Image:
        CopyGridImage(kind);
        break;
    case TCopyForm::Data:
        CopyGridData(kind);
        break;
    case TCopyForm::Metafile:
        switch (subject) {
        case TCopySubject::Score:
            CopyScoreMetafile();
            break;
        case TCopySubject::Stat:
            CopyStatMetafile();
            break;
        case TCopySubject::Analysis:
            CopyAnalysisMetafile();
            break;
        // The target has returned above, so the memo is the one subject left.
        default:
            CopyMemoMetafile();
            break;
        }
        break;
    }
}

// Picks the preview mode that matches what the window shows. With an analyzer it is the per-end or
// the score note mode, shifted by AnalyzerModes; without one it is the plain score note mode.
int TTgtManager::PictureMode(const TMDIChild* child) {
    const THitAnalyzer* analyzer = child->Analyzer();
    if (!analyzer)
        return TTargetPreview::ModeScoreNote;
    return analyzer->GetCalcMode() == CalcEnd
               ? TTargetPreview::ModePerEnd + TTargetPreview::AnalyzerModes
               : TTargetPreview::ModeScoreNote + TTargetPreview::AnalyzerModes;
}

// The window's getters are used, so the kinds here must match those PageOfKind knows. An unknown
// kind gives null, which callers test for.
TOwnerDrawGrid* TTgtManager::GridOfKind(TMDIChild* child, std::uint8_t kind) {
    switch (kind) {
    case 0:
        return child->ScoreGrid();
    case 1:
        return child->ScoreDataGrid();
    case 2:
        return child->AnalyzeGrid();
    case 3:
        return child->HitValueListGrid();
    default:
        return nullptr;
    }
}

QWidget* TTgtManager::PageOfKind(TMDIChild* child, std::uint8_t kind) {
    // The score sheet and its tally, kinds 0 and 1, are on the same page.
    return kind <= 1 ? child->RealScoreTab() : kind == 2 ? child->AnalyzerTab() : child->MemoTab();
}

void TTgtManager::CopyTargetImage() {
    if (TMDIChild* child = ActiveChild())
        PutImageOnClipboard(child->Target()->grab().toImage());
}

void TTgtManager::CopyTargetMetafile() {
    if (TMDIChild* child = ActiveChild())
        TTargetPreview({child->Target()}, PictureMode(child)).CopyTargetPicture();
}

// Only while the score note is expanded and shows the grid's page.
void TTgtManager::CopyGridImage(std::uint8_t kind) {
    TMDIChild* child = ActiveChild();
    if (!child || !child->ScoreNote()->Expanded() ||
        child->ScoreNotePages()->currentWidget() != PageOfKind(child, kind))
        return;
    TOwnerDrawGrid* grid = GridOfKind(child, kind);
    if (!grid)
        return;
    // Grabs the viewport rather than the grid, so that the grid's own frame and scroll bars stay
    // out of the picture.
    QImage image = grid->viewport()->grab().toImage();
    // The frame runs along the picture's outermost pixels, also on a screen of
    // pixel ratio 2, where the painter would otherwise count half of them.
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size. In an image 100
    // pixels wide the rectangle is therefore 99 wide and covers columns 0 to 99.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the image before its ratio is set back and it is handed over.
    painter.end();
    image.setDevicePixelRatio(ratio);
    PutImageOnClipboard(image);
}

// Puts the grid's cells on the clipboard as text. While a memo item is being edited the list is
// not shown anew, so the cells are copied as they stand.
void TTgtManager::CopyGridData(std::uint8_t kind) {
    TMDIChild* child = ActiveChild();
    TOwnerDrawGrid* grid = child ? GridOfKind(child, kind) : nullptr;
    if (!grid)
        return;
    // The notes as the record holds them, also when the memo page was never shown.
    if (kind == 3 && !child->HitValueListGrid()->IsEditing())
        child->MemoList()->ShowShootRec(&child->Target()->Record());
    QGuiApplication::clipboard()->setText(GridData(*grid, kind == 3));
}

// Writes the cells with tabs between columns and a line break after each row, the last one
// included. Spaces are taken out and the first row is put in quotes: the headings "A B" and "C"
// give "AB", a tab and "C", both quoted. For the memo the last column keeps its spaces, so that
// the words of a note do not run together.
QString TTgtManager::GridData(const TOwnerDrawGrid& grid, bool lastColumnKeepsSpaces) {
    QString text;
    const int columns = grid.ColCount();
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < columns; ++col) {
            QString cell = grid.Cells(col, row);
            if (!(lastColumnKeepsSpaces && col == columns - 1))
                cell.remove(QLatin1Char(' '));
            if (row == 0)
                cell = QLatin1Char('"') + cell + QLatin1Char('"');
            text += cell;
            text += col < columns - 1 ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    return text;
}

void TTgtManager::CopyScoreMetafile() {
    if (TMDIChild* child = ActiveChild())
        TTargetPreview({child->Target()}, TTargetPreview::ModeTables).CopyScorePicture();
}

void TTgtManager::CopyStatMetafile() {
    if (TMDIChild* child = ActiveChild())
        TTargetPreview({child->Target()}, TTargetPreview::ModeTables).CopyTallyPicture();
}

void TTgtManager::CopyAnalysisMetafile() {
    // Uses the analyzer's mode, while the other tables are drawn with ModeTables.
    if (TMDIChild* child = ActiveChild())
        TTargetPreview({child->Target()}, PictureMode(child)).CopyAnalysisPicture();
}

void TTgtManager::CopyMemoMetafile() {
    if (TMDIChild* child = ActiveChild())
        TTargetPreview({child->Target()}, TTargetPreview::ModeTables).CopyMemoPicture();
}

// ---- Printing ----

TPrintOutcome TTgtManager::PrintTargets(int mode, QPagedPaintDevice& device, const QString& where,
                                        const TPageProgress& progress, const TPrinterJob& job) {
    // CheckedTargets is a callback that may be unset, and the preview then gets an empty list. The
    // list holds plain pointers, so the targets must stay alive until PrintPages returns.
    TTargetPreview preview(CheckedTargets ? CheckedTargets() : QList<TTarget*>(), mode);
    return preview.PrintPages(device, where, progress, job);
}
