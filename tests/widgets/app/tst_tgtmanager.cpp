// The undo and redo history across document windows and the keyboard commands
// of the target manager, driven as a user drives them in the main window.
#include "../target/TargetUser.h"
#include "MainWinTestSupport.h"
#include "app/MainWin.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

// The result holds only for the target's present centre, zoom and size, so it has to be worked out
// anew after the window or the zoom changes. The conversion rounds to whole pixels, which is why
// the tests compare positions with a tolerance and not for equality.
QPoint Pixel(const TTarget& target, TPoint pos) {
    const TPoint p = FaceToPixel(pos, {target.FaceCenter().fcPosX(), target.FaceCenter().fcPosY()},
                                 target.FaceZoom(), target.FaceSize());
    return {p.x, p.y};
}

// Answers the next comment box with text.
void AnswerCommentBox(const QString& text) {
    // Call this before the command that opens the box: the box is modal and blocks its caller, so
    // only a timer already queued can still run and fill it in.
    QTimer::singleShot(10, qApp, [text] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            box->setTextValue(text);
            box->accept();
        } else {
            // No input box is the active modal widget yet, so it tries again 10 ms later. The
            // retries go on until one opens, so every call needs a command after it that does open
            // one.
            AnswerCommentBox(text);
        }
    });
}

} // namespace

// Each test function, and each row of a data-driven one, runs between its own init() and
// cleanup(), so no history is carried from one to the next. The tests act through real mouse and
// key events where they can and then read the record, the sheet and the manager's two lists.
class TestTgtManager : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    // These are references to the session's owning pointers, not to what they point at, so they
    // stay right when Start() and Stop() replace the objects. They have to be declared after
    // Session, because members are initialised in order of declaration.
    std::unique_ptr<TMainForm>& Form = Session.Form;
    std::unique_ptr<QTemporaryDir>& Dir = Session.Dir;

    // Dereferences Form, so it may be called only while the session has a main window.
    TTgtManager& Manager() { return *Form->TgtMgr(); }
    TMDIChild* NewRecord(const std::string& name) { return Session.NewRecord(name); }
    void Activate(TMDIChild* child) { Form->MdiArea()->setActiveSubWindow(child->SubWindow()); }
    // Ctrl is the default modifier: Key(child, Qt::Key_Z) is undo and Key(child, Qt::Key_Y) is
    // redo. A key without a modifier has to be given an empty Qt::KeyboardModifiers().
    void Key(TMDIChild* child, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(child->Target(), static_cast<Qt::Key>(key), modifiers);
    }
    // Presses the right button on the shot at pos, as before its popup menu.
    void PressOnShot(TMDIChild* child, TPoint pos) {
        // The press is what makes the shot the target's DownIndex(), the shot that the move,
        // comment and exception commands then act on. The release follows so that no button is
        // still held when the command runs.
        TUser user(*child->Target());
        const QPoint p = Pixel(*child->Target(), pos);
        user.Move(p);
        user.Press(p, Qt::RightButton);
        user.Release(p, Qt::RightButton);
    }
    // Moves a shot in three steps that depend on their order: the press picks the shot, the
    // command starts the move, and the PlaceShot gesture then sets down the picked shot instead of
    // adding a new one. The shot count therefore stays the same and the history gains one ukMove
    // entry.
    void MoveShot(TMDIChild* child, TPoint from, TPoint to) {
        PressOnShot(child, from);
        child->Action_HitEditExecute();
        PlaceShot(*child->Target(), to);
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    // Six shots go in but the list holds five entries, so the entry of shot 1 falls out and shot 1
    // can no longer be taken back.
    void historyKeepsTheFiveNewestActions() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        for (int i = 0; i < 6; ++i)
            PlaceShot(target, {100 * i, 0});
        QCOMPARE(Manager().UndoList().size(), std::size_t(5));
        // The oldest entry is at the front: with shots 2 to 6 kept, its index is 2.
        QCOMPARE(Manager().UndoList().front().ArrowPos.Index, 2);
        // Five undos bring the count from 6 down to 1. The sixth finds the list empty and changes
        // nothing, hence the second 1.
        for (int expected : {5, 4, 3, 2, 1, 1}) {
            Key(child, Qt::Key_Z);
            QCOMPARE(target.GetShotCount(), expected);
        }
        // Every undone entry went over to the redo list, and with no undo entry left the index is
        // -1.
        QCOMPARE(Manager().RedoList().size(), std::size_t(5));
        QCOMPARE(Manager().UndoIndex(), -1);
    }

    // Shot 2 is taken back and another is placed in its slot. Redoing the old shot 2 would then
    // clash with the new one, so the placement has to empty the redo list.
    void aNewPlacementClearsRedo() {
        TMDIChild* child = NewRecord("a");
        PlaceShot(*child->Target(), {0, 0});
        PlaceShot(*child->Target(), {0, 200});
        Key(child, Qt::Key_Z);
        QCOMPARE(Manager().RedoList().size(), std::size_t(1));
        PlaceShot(*child->Target(), {300, 0});
        QVERIFY(Manager().RedoList().empty());
        // With the redo list empty this key does nothing. Had the old entry survived, the count
        // would be 3 or slot 2 would hold the shot with PosX 0 again.
        Key(child, Qt::Key_Y);
        QCOMPARE(child->Target()->GetShotCount(), 2);
        QVERIFY(qAbs(child->Target()->Record().Arrows[2].PosX - 300) < 9);
    }

    // All windows share one history, ordered by time and not by window. The shot in b is placed
    // first and the one in a second, so the first undo belongs to a although b is in front.
    void undoInABackgroundWindowBringsItForwardAndChangesOnlyIt() {
        TMDIChild* a = NewRecord("a");
        TMDIChild* b = NewRecord("b");
        PlaceShot(*b->Target(), {0, 0});
        Activate(a);
        PlaceShot(*a->Target(), {0, 300});
        Activate(b);
        QCOMPARE(Manager().ActiveChild(), b);

        Manager().EditUndoClick();
        QCOMPARE(Manager().ActiveChild(), a);
        QCOMPARE(a->Target()->GetShotCount(), 0);
        QCOMPARE(b->Target()->GetShotCount(), 1);
        QVERIFY(a->Modified());

        Manager().EditUndoClick();
        QCOMPARE(Manager().ActiveChild(), b);
        QCOMPARE(b->Target()->GetShotCount(), 0);
        // Redo runs in the reverse order of the undos: first b's shot comes back, then a's, which
        // leaves a as the active window.
        Manager().EditRedoClick();
        Manager().EditRedoClick();
        QCOMPARE(a->Target()->GetShotCount(), 1);
        QCOMPARE(b->Target()->GetShotCount(), 1);
        QCOMPARE(Manager().ActiveChild(), a);
    }

    void undoAndRedoOfAMoveSwapThePositionAndScore() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 0});
        PlaceShot(target, {0, 250});
        const TArrowPosRec before = target.Record().Arrows[2];
        QCOMPARE(int(before.Score), 8);
        // The placements have marked the window modified. The mark is cleared here and again after
        // the move, so that the later checks see only what undo and redo do to it.
        child->SetModified(false);

        MoveShot(child, {0, 250}, {0, 30});
        const TArrowPosRec moved = target.Record().Arrows[2];
        QVERIFY(qAbs(moved.PosY - 30) < 9); // one pixel is 8.3 face units
        QCOMPARE(int(moved.Score), int(ScoreX));
        QCOMPARE(Manager().UndoList().back().Kind, std::uint8_t(ukMove));

        child->SetModified(false);
        Key(child, Qt::Key_Z);
        // Compares the whole shot record, so the score has to come back together with the
        // position.
        QCOMPARE(target.Record().Arrows[2], before);
        QCOMPARE(target.GetShotCount(), 2);
        // The column is the shot's number within the end and the row is the end, so this is shot 2
        // of end 1.
        QCOMPARE(child->ScoreGrid()->Cells(2, 1), QStringLiteral("8"));
        QVERIFY(!child->Modified()); // undoing a move leaves the mark alone

        Key(child, Qt::Key_Y);
        QCOMPARE(target.Record().Arrows[2].PosY, moved.PosY);
        QCOMPARE(target.Record().Arrows[2].Score, moved.Score);
        QCOMPARE(target.GetShotCount(), 2);
        QCOMPARE(child->ScoreGrid()->Cells(2, 1), QStringLiteral("X"));
        QVERIFY(!child->Modified());

        // Undoing a placement marks the window modified, with " *" on its button.
        Key(child, Qt::Key_Z);
        // The undo just before took back the redone move, which leaves the mark alone. This one
        // reaches the placement of shot 2, and that sets it.
        Key(child, Qt::Key_Z);
        QVERIFY(child->Modified());
        QVERIFY(child->TabButton()->text().endsWith(" *"));
    }

    // Taking back the newest shot just after a move, before the mouse moved on,
    // empties its cell, and the sheet's totals stay those of the record.
    void undoOfAPlacementRightAfterAMoveEmptiesItsCell() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        // The shots lie at 0, 150, 300, 450 and 600, so the one moved next, at 300, is shot 3,
        // while the newest is shot 5.
        for (int i = 0; i < 5; ++i)
            PlaceShot(target, {0, 150 * i});
        MoveShot(child, {0, 300}, {0, 0});
        Key(child, Qt::Key_Z); // the move
        Key(child, Qt::Key_Z); // shot 5
        QCOMPARE(target.GetShotCount(), 4);
        TScoreGrid* grid = child->ScoreGrid();
        QCOMPARE(grid->Cells(5, 1), QString());
        // All the shots lie in the first end, so the total of that end has to equal the total of
        // the whole record. A score left behind in the emptied cell would make the two differ.
        QCOMPARE(grid->EndTotal(1), target.Record().TotalPoints());
        Key(child, Qt::Key_Y);
        QCOMPARE(target.GetShotCount(), 5);
        QCOMPARE(grid->Cells(5, 1), QString::fromStdString(ScoreToText(target.Record().Arrows[5].Score)));
        QCOMPARE(grid->EndTotal(1), target.Record().TotalPoints());
    }

    // A comment stays with its slot through undo and redo; once a new shot is
    // placed there instead, the redo is gone and the comment with it.
    void aCommentSurvivesUndoAndRedoButNotANewShot() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 400});
        PressOnShot(child, {0, 400});
        AnswerCommentBox(QStringLiteral("風が強い"));
        child->Action_HitCommentExecute();
        QCOMPARE(target.Record().Arrows[1].Comment, std::string("風が強い"));
        Key(child, Qt::Key_Z);
        QCOMPARE(target.GetShotCount(), 0);
        Key(child, Qt::Key_Y);
        QCOMPARE(target.GetShotCount(), 1);
        QCOMPARE(target.Record().Arrows[1].Comment, std::string("風が強い"));

        Key(child, Qt::Key_Z);
        // This shot lies elsewhere on the face but takes slot 1, the slot of the shot just undone,
        // so a comment left in the slot would show up on it.
        PlaceShot(target, {300, 0});
        QCOMPARE(target.GetShotCount(), 1);
        QCOMPARE(target.Record().Arrows[1].Comment, std::string());
    }

    // A shot pressed on, then taken back, is off the face: the move command has
    // no shot to move, and the sheet, the record and the redo stay as they were.
    // In score order, 5, 7, X with the X taken back: clicking the 5 on the
    // target marks that shot, on the target and in the sheet.
    void clickingAShotAfterAnUndoInScoreOrderMarksThatShot() {
        TMDIChild* child = NewRecord("o");
        TTarget& target = *child->Target();
        // From here on the sheet lists the shots by score, so a shot's place in the sheet need not
        // match its number on the target.
        child->Action_OfficialScrExecute();
        for (TPoint pos : {TPoint{0, 580}, TPoint{0, 380}, TPoint{0, 0}}) // 5, 7, X
            PlaceShot(target, pos);
        Key(child, Qt::Key_Z);
        QCOMPARE(target.GetShotCount(), 2);
        TUser user(target);
        const QPoint five = Pixel(target, {0, 580});
        user.Move(five);
        user.Click(five);
        // The 5 was placed first and so is shot 1, wherever the sheet lists it. The check on the
        // sheet therefore reads the text of the current cell and does not expect a fixed column.
        QCOMPARE(target.GetSelShot(), 1);
        TScoreGrid* grid = child->ScoreGrid();
        QCOMPARE(grid->Cells(grid->Col(), grid->Row()), QStringLiteral("5"));
    }

    void aShotTakenBackCannotBeMoved() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 0});
        PlaceShot(target, {0, 400});
        PressOnShot(child, {0, 400});
        QCOMPARE(target.DownIndex(), 2);
        Key(child, Qt::Key_Z);
        // The press picked shot 2, but the undo has since taken it off the face. If a move started
        // all the same, the next PlaceShot would end that move instead of adding a shot, and the
        // last entry would be ukMove.
        child->Action_HitEditExecute();
        QVERIFY(!target.MoveInProgress());
        PlaceShot(target, {400, 0}); // a new shot 2, not a move of the old one
        QCOMPARE(target.GetShotCount(), 2);
        QVERIFY(qAbs(target.Record().Arrows[2].PosX - 400) < 9);
        QCOMPARE(child->ScoreGrid()->EndTotal(1), target.Record().TotalPoints());
        QCOMPARE(Manager().UndoList().back().Kind, std::uint8_t(ukPlace));
    }

    // Two kinds of refusal are covered: a locked target, as a loaded round has, and a record that
    // is already full. Neither may add an entry, or the next undo would be spent on a shot that
    // was never placed.
    void refusedShotsLeaveTheHistoryAlone() {
        const QString path = WriteHitFile(Dir->filePath("round.hit"), Record(3, 2, 6));
        Form->OpenFile(path);
        TMDIChild* loaded = Form->ActiveChild();
        QVERIFY(loaded->Target()->Locked());
        PlaceShot(*loaded->Target(), {0, 0});
        QVERIFY(Manager().UndoList().empty());
        QVERIFY(loaded->Saved()); // nothing to save, nothing asked on closing

        TMDIChild* child = NewRecord("full");
        // The record takes 36 shots, so the last of these 37 is refused. The newest entry stays
        // that of shot 36, and one undo gives 35.
        for (int i = 0; i < 37; ++i)
            PlaceShot(*child->Target(), {10 * i, 0});
        QCOMPARE(child->Target()->GetShotCount(), 36);
        QCOMPARE(Manager().UndoList().back().ArrowPos.Index, 36);
        Key(child, Qt::Key_Z);
        QCOMPARE(child->Target()->GetShotCount(), 35);
    }

    void deleteKeysDeleteNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The empty modifiers are passed on purpose, since Key() would otherwise add Ctrl.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Delete")
            << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void deleteKeysDeleteNothing() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TMDIChild* child = NewRecord("a");
        PlaceShot(*child->Target(), {0, 0});
        // The answer has to be in place before the key is pressed, because the message box blocks
        // until it is closed. Count then shows that exactly one box came up.
        TMessageBoxAnswer answer(QMessageBox::Ok);
        Key(child, key, modifiers);
        QCOMPARE(answer.Count, 1);
        QCOMPARE(answer.Text, QStringLiteral("削除はできません"));
        QCOMPARE(child->Target()->GetShotCount(), 1);
    }

    void keyCyclesOfFaceColourRingsAndXTen() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // There are three schemes, stepped through as 0, 1, 2 and round again. The first press
        // giving 2 means that a new window starts at 1.
        for (int scheme : {2, 0, 1, 2}) {
            Key(child, Qt::Key_F, ctrlShift);
            QCOMPARE(int(target.FaceColor()), scheme);
        }
        // Each press takes one ring off down to 2, and the next goes back to 10, so nine presses
        // go round once.
        for (int rings : {9, 8, 7, 6, 5, 4, 3, 2, 10}) {
            Key(child, Qt::Key_T, ctrlShift);
            QCOMPARE(int(target.FaceRingCount()), rings);
        }
        // The starting value is read and not assumed: the first press has to flip it and the
        // second to bring it back.
        const bool xTen = target.XTen();
        Key(child, Qt::Key_X, ctrlShift);
        QCOMPARE(target.XTen(), !xTen);
        Key(child, Qt::Key_X, ctrlShift);
        QCOMPARE(target.XTen(), xTen);
    }

    void ctrlShiftWHoldsTheScoreNoteOpen() {
        TMDIChild* child = NewRecord("a");
        TGtFloatWindow* note = child->ScoreNote();
        note->ShowPanel();
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // One key changes three things together: the pin, the expanded state and the check mark of
        // the action. The second press has to take all three back.
        Key(child, Qt::Key_W, ctrlShift);
        QVERIFY(note->Pinned());
        QVERIFY(note->Expanded());
        QVERIFY(child->ExpandWndAction()->isChecked());
        Key(child, Qt::Key_W, ctrlShift);
        QVERIFY(!note->Pinned());
        QVERIFY(!note->Expanded());
        QVERIFY(!child->ExpandWndAction()->isChecked());
    }

    void ctrlShiftAStepsTheAnalyzerModeOnlyWithAnAnalyzer() {
        TMDIChild* child = NewRecord("a");
        PlaceShot(*child->Target(), {0, 100});
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        Key(child, Qt::Key_A, ctrlShift);
        QCOMPARE(int(Manager().CurAnalyzeMode()), 1); // no analyzer: nothing changes
        Key(child, Qt::Key_A);                        // the analyzer command: total analysis
        QVERIFY(child->Analyzer());
        // The mode switches between 1 and 0, starting from the 1 that the first key press left
        // alone. The manager, the analyzer and its grid each report a mode, and all three have to
        // agree after every step.
        for (int mode : {0, 1, 0}) {
            Key(child, Qt::Key_A, ctrlShift);
            QCOMPARE(int(Manager().CurAnalyzeMode()), mode);
            QCOMPARE(int(child->Analyzer()->GetCalcMode()), mode);
            QCOMPARE(int(child->AnalyzeGrid()->CalcMode()), mode);
        }
    }

    // Ctrl+R on a target moves the shot under its last press in that window,
    // whatever window the newest history entry belongs to, and with no history.
    void ctrlRMovesTheShotInTheActiveWindow() {
        TMDIChild* b = NewRecord("b");
        TMDIChild* a = NewRecord("a");
        Activate(b);
        PlaceShot(*b->Target(), {0, 500});
        PressOnShot(b, {0, 500});
        Activate(a);
        PlaceShot(*a->Target(), {0, 500});
        PressOnShot(a, {0, 500});
        // The newest history entry is now a's, while b is in front and its last press was on its
        // own shot 1. A command that went by the history would start the move in a.
        Activate(b);
        Key(b, Qt::Key_R);
        QVERIFY(b->Target()->Moving());
        QCOMPARE(b->Target()->MovingIndex(), 1);
        QVERIFY(!a->Target()->Moving());

        Form->OpenFile(WriteHitFile(Dir->filePath("round.hit"), Record(3, 1, 3)));
        TMDIChild* opened = Form->ActiveChild();
        Manager().EditUndoClick(); // calls b's move off
        // The undo above only ended the move and left the entries in place, so the loop still has
        // to take back the shots of both windows. Each pass removes one entry, which is what ends
        // it.
        while (!Manager().UndoList().empty())
            Manager().EditUndoClick();
        // The undos brought a and b to the front, so the opened window has to be made active again
        // before its shot is pressed.
        Activate(opened);
        PressOnShot(opened, {100, -60});
        Key(opened, Qt::Key_R);
        QVERIFY(opened->Target()->Moving());
        QCOMPARE(opened->Target()->MovingIndex(), 2);
    }

    // Undo or redo while a shot is being moved puts the shot back where it was
    // and leaves both lists as they were.
    void undoAndRedoCancelAMoveInProgress_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("undo") << int(Qt::Key_Z);
        QTest::newRow("redo") << int(Qt::Key_Y);
    }

    // Three shots and one undo leave two undo entries and one redo entry, so either key would have
    // something to act on if it did not cancel the move first.
    void undoAndRedoCancelAMoveInProgress() {
        QFETCH(int, key);
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        for (int i = 1; i <= 3; ++i)
            PlaceShot(target, {0, 150 * i});
        Key(child, Qt::Key_Z);
        const TArrowPosRec before = target.Record().Arrows[1];
        PressOnShot(child, {0, 150});
        child->Action_HitEditExecute();
        QVERIFY(target.Moving());
        // Takes the moving shot well away from its place, so that the comparison with before shows
        // that it was really put back.
        TUser(target).Move(Pixel(target, {-400, 0}));
        Key(child, key);
        QVERIFY(!target.Moving());
        QCOMPARE(target.MovingIndex(), -1);
        QCOMPARE(target.Record().Arrows[1], before);
        QCOMPARE(target.GetShotCount(), 2);
        QCOMPARE(Manager().UndoList().size(), std::size_t(2));
        QCOMPARE(Manager().RedoList().size(), std::size_t(1));
        QCOMPARE(child->ScoreGrid()->Cells(1, 1), QStringLiteral("9"));

        // The next press works on the history again.
        Key(child, key);
        // The first press was used up by the cancel. This one acts on the two shots left: undo
        // makes it 1, redo brings shot 3 back and makes it 3.
        QCOMPARE(target.GetShotCount(), key == Qt::Key_Z ? 1 : 3);
    }

    // A shot with a comment and marked as an exception, moved, then given
    // another comment and turned back into an ordinary shot: undoing the move
    // brings back the shot as it was before the move, redoing it the shot as it
    // was before the undo.
    void undoOfAMoveRestoresTheShotsCommentAndException() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 0});
        PlaceShot(target, {0, 250});
        PressOnShot(child, {0, 250});
        // Marking a shot as an exception sets its Counted to 0; an ordinary shot has 1.
        child->Action_HitExceptionExecute();
        AnswerCommentBox(QStringLiteral("before"));
        child->Action_HitCommentExecute();
        const TArrowPosRec before = target.Record().Arrows[2];
        QCOMPARE(before.Counted, std::uint8_t(0));
        QCOMPARE(before.Comment, std::string("before"));

        MoveShot(child, {0, 250}, {0, 400});
        TUser(target).Move(Pixel(target, {300, 300})); // the move ends
        QCOMPARE(target.Record().Arrows[2].Counted, std::uint8_t(1)); // moved: ordinary again
        PressOnShot(child, {0, 400});
        // The move made the shot ordinary, so this command marks it as an exception once more and
        // Counted is 0 again.
        child->Action_HitExceptionExecute();
        AnswerCommentBox(QStringLiteral("after"));
        child->Action_HitCommentExecute();
        const TArrowPosRec after = target.Record().Arrows[2];
        QCOMPARE(after.Counted, std::uint8_t(0));
        QCOMPARE(after.Comment, std::string("after"));

        Key(child, Qt::Key_Z);
        QCOMPARE(target.Record().Arrows[2], before);
        Key(child, Qt::Key_Y);
        // Undo has to keep the shot as it stands at that moment for the redo. If redo brought back
        // what the move itself had left, Counted would be 1 here and the comment would not be
        // "after".
        QCOMPARE(target.Record().Arrows[2], after);
    }

    // A move ended by a double-click stays one move when a second double-click
    // follows before the mouse moves: one entry, and one undo takes it back.
    void aSecondDoubleClickAfterAMoveRecordsNothing() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 0});
        PlaceShot(target, {0, 250});
        const TArrowPosRec before = target.Record().Arrows[2];
        PressOnShot(child, {0, 250});
        child->Action_HitEditExecute();
        TUser user(target);
        const QPoint to = Pixel(target, {0, 400});
        user.Move(to);
        user.DoubleClick(to);
        const TArrowPosRec moved = target.Record().Arrows[2];
        // Makes sure that the first double-click did set the shot down elsewhere; otherwise the
        // checks on the second one would prove nothing.
        QVERIFY(moved.PosY != before.PosY);
        user.DoubleClick(to);
        // Two placements and one move make three entries; a fourth would mean that the second
        // double-click was recorded as well.
        QCOMPARE(Manager().UndoList().size(), std::size_t(3));
        QCOMPARE(target.GetShotCount(), 2);
        QCOMPARE(target.Record().Arrows[2], moved);
        Key(child, Qt::Key_Z);
        QCOMPARE(target.Record().Arrows[2], before);
        QCOMPARE(Manager().UndoList().size(), std::size_t(2));
    }

    void aClosedWindowLeavesNoEntriesBehind() {
        TMDIChild* a = NewRecord("a");
        TMDIChild* b = NewRecord("b");
        PlaceShot(*b->Target(), {0, 0});
        Activate(a);
        PlaceShot(*a->Target(), {0, 0});
        PlaceShot(*a->Target(), {0, 100});
        // Takes back a's second shot, so that a has an entry in each list when it closes: undo
        // holds one of b and one of a, redo holds one of a.
        Key(a, Qt::Key_Z);
        QCOMPARE(Manager().UndoList().size(), std::size_t(2));
        QCOMPARE(Manager().RedoList().size(), std::size_t(1));

        const QPointer<TMDIChild> closing(a);
        // Window a has unsaved shots, so closing it brings up a question. This object has to exist
        // before close() and answers No, which lets the window go without saving.
        TMessageBoxAnswer discard(QMessageBox::No);
        a->SubWindow()->close();
        // The window may be deleted only when the event loop runs again, so the test waits for the
        // QPointer to become null. The lists are checked after that, because an entry left behind
        // would lead undo to a window that is gone.
        QTRY_VERIFY(closing.isNull());
        QCOMPARE(Manager().UndoList().size(), std::size_t(1));
        QCOMPARE(Manager().UndoList().front().Child, b);
        QVERIFY(Manager().RedoList().empty());
        Manager().EditUndoClick();
        QCOMPARE(b->Target()->GetShotCount(), 0);
    }

    // Saving has to stop at the shots on the face, yet leave the taken-back shot available to
    // redo. The file is read back through a loader of its own, so slot 3 is checked as it was
    // written and not as it stands in memory.
    void aShotTakenBackIsNotSavedButCanStillBeRedone() {
        TMDIChild* child = NewRecord("a");
        TTarget& target = *child->Target();
        for (int i = 1; i <= 3; ++i)
            PlaceShot(target, {0, 100 * i});
        Key(child, Qt::Key_Z);
        const QString path = Dir->filePath("a.hit");
        QVERIFY(Form->DatMgr()->SaveChildAs(child, path));
        THitLoader loader;
        loader.LoadFromFile(path.toStdString());
        QCOMPARE(loader.ShootRec().Arrows[2], target.Record().Arrows[2]);
        // A default record means that the slot is unused in the file.
        QCOMPARE(loader.ShootRec().Arrows[3], TArrowPosRec{});

        Key(child, Qt::Key_Y);
        QCOMPARE(target.GetShotCount(), 3);
        QVERIFY(qAbs(target.Record().Arrows[3].PosY - 300) < 9);
    }

    void editMenuFollowsTheHistory() {
        // The actions are found by their object names. If one were renamed, findChild would return
        // null and the first check would crash.
        QAction* undo = Form->findChild<QAction*>("Edit_Undo");
        QAction* redo = Form->findChild<QAction*>("Edit_ReDo");
        // Stands for opening the menu; the test calls it again after each change, before it reads
        // the two actions.
        Manager().EditMenuClick();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        TMDIChild* child = NewRecord("a");
        PlaceShot(*child->Target(), {0, 0});
        Manager().EditMenuClick();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        Key(child, Qt::Key_Z);
        Manager().EditMenuClick();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
    }
    // The score sheet, its tally and the board are made only when first needed
    // (a click on a shot selects it in the sheet); then they show what they
    // would had they been open throughout: after shots placed across ends and one
    // taken back, and after a move.
    void sheetAndBoardMadeLateShowWhatOpenOnesShow() {
        // Both windows start from the same record and get the same shots and the same move. Only
        // the first has its panels open from the start, so any difference in the end comes from
        // making them late.
        QList<TMDIChild*> windows;
        for (const char* name : {"open.hit", "hidden.hit"}) {
            Form->OpenFile(WriteHitFile(Dir->filePath(name), Record(3, 3, 2)));
            windows << Form->ActiveChild();
        }
        const auto panels = [](TMDIChild* child) {
            return std::array<TGtFloatWindow*, 2>{child->ScoreNote(), child->ScoreBoard()};
        };
        for (TGtFloatWindow* panel : panels(windows[0]))
            panel->ShowPanel();
        for (TMDIChild* child : windows) {
            Activate(child);
            for (TPoint pos : {TPoint{0, 0}, TPoint{0, 400}, TPoint{300, 0}, TPoint{0, 700}})
                PlaceShot(*child->Target(), pos);
            // Takes back the shot at 700. The 2 shots from the file and the 3 that remain of the 4
            // placed make the 5 expected below.
            Key(child, Qt::Key_Z);
        }
        TMDIChild* late = windows[1];
        // Checks that placing and undoing have not made the sheet. Without this the second window
        // might have had it all along, and the comparison would say nothing about a late one.
        QVERIFY(!late->ScoreNote()->MadeScoreGrid());
        for (TMDIChild* child : windows) {
            Activate(child);
            MoveShot(child, {0, 400}, {200, 200});
        }
        for (TGtFloatWindow* panel : panels(late))
            panel->ShowPanel();
        // Collects the text of both grids, cell by cell, and then of the labels in both panels, in
        // the same order for either window, so that two lists can be compared as a whole.
        const auto shown = [&panels](TMDIChild* child) {
            QStringList texts;
            const TOwnerDrawGrid* const grids[] = {child->ScoreGrid(), child->ScoreDataGrid()};
            for (const TOwnerDrawGrid* grid : grids)
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int col = 0; col < grid->columnCount(); ++col)
                        texts << grid->Cells(col, row);
            for (const TGtFloatWindow* panel : panels(child))
                for (const QLabel* label : panel->findChildren<QLabel*>())
                    texts << label->text();
            return texts;
        };
        for (TMDIChild* child : windows) {
            // These checks tie each window to its own record first. Two sheets that were both
            // empty or both wrong in the same way would otherwise still compare equal.
            QCOMPARE(child->Target()->GetShotCount(), 5);
            QVERIFY(child->Target()->Record().TotalPoints() > 0);
            QCOMPARE(child->ScoreGrid()->RunningTotal(2), child->Target()->Record().TotalPoints());
            QVERIFY(shown(child).contains(QStringLiteral("TotShot\n5")));
        }
        QCOMPARE(shown(late), shown(windows[0]));
    }
};

// The macro supplies main() with the application object that the widgets need. The .moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestTgtManager)
#include "tst_tgtmanager.moc"
