// An evening's practice as an archer goes through it: the keyboard comes back
// after every dialog, the face fits the window, a shot is dragged to a new
// place and back by undo, the shot keys and Ctrl+F4 work without colliding,
// and a record saved before is saved again without a question when asked so.
#include "../datamanager/DataManagerTestSupport.h"
#include "MainWinTestSupport.h"

#include "app/OptionDlg.h"
#include "document/TgtManager.h"
#include "views/ScoreGrid.h"

#include <QDialog>
#include <QInputDialog>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

namespace {

QPoint ShotPixel(const TTarget& target, int shot) {
    const TArrowPosRec& arrow = target.Record().Arrows[shot];
    const TPoint p = FaceToPixel({arrow.PosX, arrow.PosY},
                                 {target.FaceCenter().fcPosX(), target.FaceCenter().fcPosY()},
                                 target.FaceZoom(), target.FaceSize());
    return {p.x, p.y};
}

void SendMouse(TTarget& target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// The mouse rests over the point, as before a key press on the shot there.
void Hover(TTarget& target, QPoint at) {
    SendMouse(target, QEvent::MouseMove, at, Qt::NoButton);
}

// Press at from, move in steps to to, release there.
void Drag(TTarget& target, QPoint from, QPoint to) {
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        SendMouse(target, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TModalAnswers::TStep Reject() {
    return [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); };
}

TModalAnswers::TStep Comment(const QString& text) {
    return [text](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        dialog->setTextValue(text);
        dialog->accept();
    };
}

// The popup item of a document window with this caption.
QAction* PopupItem(TMDIChild& child, const QString& caption) {
    for (QMenu* menu : child.findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
    return nullptr;
}

} // namespace

class TestPracticeSession : public QObject {
    Q_OBJECT

    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    // A new record of 6 ends of 6 shots with three shots placed, the mouse off them.
    TMDIChild* RecordWithThreeShots() {
        TMDIChild* child = Session.NewRecord();
        TTarget& target = *child->Target();
        for (int i = 1; i <= 3; ++i)
            PlaceShot(target, {250 * i - 600, 100 * i});
        Hover(target, {2, 2});
        return child;
    }

private slots:
    void init() {
        Session.Start();
        Form->resize(1200, 850);
    }
    void cleanup() { Session.Stop(); }

    // The comment box, the save dialog, the options and a message box: when
    // each closes the frame is the active window again and the target has the
    // keyboard, so that Space, Ctrl+N and the hints work without a click.
    void keyboardComesBackAfterEveryDialog_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("dialog");
        QTest::newRow("comment box") << "comment" << 0;
        QTest::newRow("save as, cancelled") << "FileSaveAs" << 1;
        QTest::newRow("display options, cancelled") << "ToolOption" << 2;
        QTest::newRow("message box of Delete") << "delete" << 3;
    }
    void keyboardComesBackAfterEveryDialog() {
        QFETCH(QString, command);
        QFETCH(int, dialog);
        TMDIChild* child = RecordWithThreeShots();
        TTarget* target = child->Target();
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        const TModalAnswers::TStep steps[] = {Comment("calm"), TModalAnswers::Save(QString()),
                                              Reject(), TModalAnswers::Box(QMessageBox::Ok)};
        TModalAnswers answers({steps[dialog]});
        if (command == "comment")
            child->Action_HitCommentExecute();
        else if (command == "delete")
            QTest::keyClick(target, Qt::Key_Delete);
        else
            Session.Action(command.toLatin1().constData())->trigger();
        QCOMPARE(answers.Answered, 1);
        QTRY_VERIFY(Form->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
    }

    // "ウィンドウに合わせる" sizes the face to the window's shorter side and
    // centres it; the zoom steps go on from there.
    void fitFaceToTheWindow() {
        TMDIChild* child = Session.NewRecord();
        TTarget& target = *child->Target();
        QCOMPARE(target.FaceSize() * target.FaceZoom(), 240); // as a window opens
        QAction* fit = Session.Action("ViewFitFace");
        QVERIFY(fit);
        QCOMPARE(fit->text(), QStringLiteral("ウィンドウに合わせる"));
        QCOMPARE(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QVERIFY(Form->ToolBar(1)->actions().contains(fit));
        QTest::keyClick(&target, Qt::Key_0, Qt::ControlModifier);
        const int side = std::min(target.width(), target.height());
        const int diameter = target.FaceSize() * target.FaceZoom();
        QVERIFY2(diameter <= side && diameter >= side - 10,
                 qPrintable(QStringLiteral("%1 in %2").arg(diameter).arg(side)));
        QCOMPARE(target.FaceCenter().Point(), QPoint(target.width() / 2, target.height() / 2));
        Session.Action("ViewZoomin")->trigger();
        QCOMPARE(target.FaceSize() * target.FaceZoom(), 2 * diameter);
        Session.Action("ViewZoomout")->trigger();
        Session.Action("ViewZoomout")->trigger();
        QCOMPARE(target.FaceSize() * target.FaceZoom(), diameter / 2);
    }

    // With the display option on, a window opens fitted and fits again when
    // the frame changes size; off (the default) it keeps its face.
    void fitOnOpeningAndResizingByTheOption() {
        QVERIFY(!Form->DefFitFace);
        TMDIChild* plain = Session.NewRecord();
        Form->DefFitFace = true;
        TMDIChild* fitted = Session.NewRecord();
        auto fills = [](const TTarget& target) {
            const int side = std::min(target.width(), target.height());
            return target.FaceSize() * target.FaceZoom() >= side - 10;
        };
        QVERIFY(fills(*fitted->Target()));
        const int before = fitted->Target()->FaceSize();
        Form->resize(900, 700);
        QTRY_VERIFY(fitted->Target()->FaceSize() < before);
        QVERIFY(fills(*fitted->Target()));
        QCOMPARE(plain->Target()->FaceSize() * plain->Target()->FaceZoom(), 240);
    }

    // A shot dragged to a new place is moved as Edit > 的中を移動する moves it:
    // its score follows, undo puts it back and redo moves it again. A press and
    // release in place only selects it.
    void draggingAShotMovesItUndoably() {
        TMDIChild* child = RecordWithThreeShots();
        TTarget& target = *child->Target();
        const TArrowPosRec before = target.Record().Arrows[2];
        const QPoint from = ShotPixel(target, 2);
        SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(target, QEvent::MouseButtonRelease, from, Qt::NoButton);
        QCOMPARE(target.Record().Arrows[2].PosX, before.PosX);
        QCOMPARE(target.GetSelShot(), 2);

        const QPoint centre = target.FaceCenter().Point();
        Drag(target, from, centre);
        Hover(target, centre + QPoint(1, 1));
        const TArrowPosRec& moved = target.Record().Arrows[2];
        const TPoint expected = target.PixelToFace(centre.x(), centre.y());
        QCOMPARE(moved.PosX, expected.x);
        QCOMPARE(moved.PosY, expected.y);
        QCOMPARE(int(moved.Score), int(ScoreX));
        QCOMPARE(child->ScoreGrid()->Cells(2, 1), QStringLiteral("X"));
        QCOMPARE(target.GetShotCount(), 3);
        QVERIFY(!target.Moving());

        Session.Action("Edit_Undo")->trigger();
        QCOMPARE(target.Record().Arrows[2].PosX, before.PosX);
        QCOMPARE(target.Record().Arrows[2].Score, before.Score);
        QCOMPARE(child->ScoreGrid()->Cells(2, 1),
                 QString::fromStdString(ScoreToText(before.Score)));
        Session.Action("Edit_ReDo")->trigger();
        QCOMPARE(target.Record().Arrows[2].PosX, expected.x);
        QCOMPARE(int(target.Record().Arrows[2].Score), int(ScoreX));
    }

    // Ctrl+E turns the shot under the mouse into an exception and back, Ctrl+T
    // asks for its comment; over no shot they do nothing. The popup shows them.
    void shotKeysActOnTheShotUnderTheMouse() {
        TMDIChild* child = RecordWithThreeShots();
        TTarget& target = *child->Target();
        target.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&target));
        // The keys work before the popup is ever made; it is made at the first
        // right click, here after them, and shows them.
        Hover(target, ShotPixel(target, 3));
        QTest::keyClick(&target, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(int(target.Record().Arrows[3].Counted), 0);
        QTest::keyClick(&target, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(int(target.Record().Arrows[3].Counted), 1);
        QTest::mouseClick(&target, Qt::RightButton, {}, QPoint(2, 2));
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QAction* exception = PopupItem(*child, QStringLiteral("このショットを例外指定(&E)"));
        QAction* comment = PopupItem(*child, QStringLiteral("このショットのコメント入力(&M)..."));
        QVERIFY(exception && comment);
        QCOMPARE(exception->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(comment->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

        Hover(target, ShotPixel(target, 3));
        QTest::keyClick(&target, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(int(target.Record().Arrows[3].Counted), 0);
        QCOMPARE(int(target.Record().Arrows[2].Counted), 1);
        QTest::keyClick(&target, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(int(target.Record().Arrows[3].Counted), 1);
        {
            TModalAnswers answers({Comment("left of the gold")});
            QTest::keyClick(&target, Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(answers.Answered, 1);
        }
        QCOMPARE(target.Record().Arrows[3].Comment, std::string("left of the gold"));

        Hover(target, {2, 2});
        TModalAnswers none({TModalAnswers::Box(QMessageBox::Cancel)});
        QTest::keyClick(&target, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(&target, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(none.Answered, 0);
        for (int shot = 1; shot <= 3; ++shot)
            QCOMPARE(int(target.Record().Arrows[shot].Counted), 1);
    }

    // Ctrl+F4 closes the active record, after the question about its changes.
    void ctrlF4ClosesTheActiveRecord() {
        TMDIChild* first = Session.NewRecord();
        TMDIChild* second = Session.NewRecord();
        // The new record keeps the keyboard once the new data dialog is gone.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second->Target()));
        QCOMPARE(Form->ActiveChild(), second);
        QCOMPARE(Session.Action("FileClose")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        TModalAnswers answers({TModalAnswers::Box(QMessageBox::No)});
        QTest::keyClick(second->Target(), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(answers.Answered, 1);
        QTRY_COMPARE(Form->Children().size(), 1);
        QCOMPARE(Form->Children().first(), first);
    }

    // Every key of the new commands reaches that command alone: no frame
    // command, no key of the keyboard commands and no other key of the target
    // has it.
    void newKeysCollideWithNoOther() {
        TMDIChild* child = Session.NewRecord();
        QList<QKeySequence> keys;
        // Items made by popup menus only show keys that commands elsewhere have.
        for (QAction* action : Form->findChildren<QAction*>())
            if (!qobject_cast<QMenu*>(action->parent()))
                keys << action->shortcuts();
        QVERIFY(!child->Target()->actions().isEmpty());
        // The keys the target manager's keyboard commands react to.
        const QList<QKeySequence> keyboardCommands = {
            QKeySequence(Qt::CTRL | Qt::Key_X),
            QKeySequence(Qt::Key_Delete),
            QKeySequence(Qt::CTRL | Qt::Key_Z),
            QKeySequence(Qt::CTRL | Qt::Key_Y),
            QKeySequence(Qt::CTRL | Qt::Key_H),
            QKeySequence(Qt::CTRL | Qt::Key_D),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
            QKeySequence(Qt::CTRL | Qt::Key_R),
            QKeySequence(Qt::CTRL | Qt::Key_A),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
            QKeySequence(Qt::Key_Space)};
        for (const QKeySequence& key :
             {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::CTRL | Qt::Key_F4),
              QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_T)}) {
            QVERIFY2(keys.count(key) == 1, qPrintable(key.toString()));
            QVERIFY2(!keyboardCommands.contains(key), qPrintable(key.toString()));
        }
    }

    // With "上書き保存の前に確認する" off, Ctrl+S writes a record opened from its
    // file without a question; on (the default) it asks. A record renamed onto
    // another existing file is asked about either way.
    void savingWithoutTheOverwriteQuestion_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("option on") << true << false << true;
        QTest::newRow("option off") << false << false << false;
        QTest::newRow("option off, another file") << false << true << true;
    }
    void savingWithoutTheOverwriteQuestion() {
        QFETCH(bool, confirm);
        QFETCH(bool, renamed);
        QFETCH(bool, asked);
        QVERIFY(Form->DefConfirmOverwrite);
        Form->DefConfirmOverwrite = confirm;
        const QString other = WriteHitFile(Session.InDir("other.hit"), Record(6, 2, 1));
        const QString path = WriteHitFile(Session.InDir("round.hit"), Record(6, 2, 3));
        Form->OpenFile(path);
        TMDIChild* child = Form->ActiveChild();
        QVERIFY(child);
        if (renamed)
            child->SetPath(other);
        child->Target()->Record().Memo.Condition = "windy";
        const QByteArray untouched = FileBytes(renamed ? other : path);
        TModalAnswers answers({TModalAnswers::Box(QMessageBox::Ok)});
        QTest::keyClick(child->Target(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered, asked ? 1 : 0);
        if (asked)
            QVERIFY(answers.Texts.value(0).contains(QStringLiteral("上書きしますか")));
        QVERIFY(FileBytes(renamed ? other : path) != untouched);
        QVERIFY(FileBytes(renamed ? other : path).contains("windy"));
    }
};

QTEST_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
