// The main window's commands as a user runs them: new records, opening and
// saving hit files, zooming, the analyzer cycle and the panels.
#include "app/MainWin.h"

#include "MainWinTestSupport.h"
#include "../views/ValueListInput.h"

#include "app/NewDlg.h"

#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "files/HitSaveAndLoad.h"
#include "target/Canvas.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QPushButton>
#include <memory>
#include <optional>

// Drives the main window through its named actions, key presses and direct calls, then checks the
// child windows, their targets, the message boxes and the bytes on disk. Session builds a new
// frame and a temporary folder before a test and takes them down after it, so no test relies on
// what another left open. Modal questions are answered by objects that must exist before the
// command runs, because the command does not return until its box is closed. Their scope ends
// before the next command, so a count belongs to one command. Checks that depend on layout or
// activation events retry until they hold.
class TestMainWin : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    // Session is declared first, so it is constructed before these references bind to its members.
    // Being references to the owning pointers, they follow whatever window and folder
    // Session.Start puts there for each test.
    std::unique_ptr<TMainForm>& Form = Session.Form;
    std::unique_ptr<QTemporaryDir>& Dir = Session.Dir;

    // Opens a hit file with its window's memo page shown.
    TMDIChild* OpenWithMemoShown(const QString& path) {
        // The window is taken from ActiveChild, so the path must be one that opens. A refused file
        // would leave another window, or none, to be used in the next lines.
        Form->OpenFile(path);
        TMDIChild* child = Form->ActiveChild();
        child->ScoreNotePages()->setCurrentWidget(child->MemoTab());
        child->ShowMemo();
        return child;
    }

    QAction* Action(const char* name) { return Session.Action(name); }
    TMDIChild* NewRecord() { return Session.NewRecord(); }
    QString InDir(const QString& name) const { return Session.InDir(name); }
    // The status bar panel of the analysis mode, the first of the 80-pixel panels.
    QLabel* AnalyzerPanel() const {
        // The panel is recognised by its minimum width alone, and the first match wins. If that
        // width changes, nullptr comes back, which is why callers verify the pointer before
        // reading its text.
        for (QLabel* label : Form->statusBar()->findChildren<QLabel*>())
            if (label->minimumWidth() == 80)
                return label;
        return nullptr;
    }

private slots:
    // Qt Test runs init and cleanup around each test function and around each row of a data-driven
    // one, so the rows of filesThatDoNotOpen do not share a folder.
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void frameWithTitleAreaAndMenus() {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Zendro"));
        QCOMPARE(MainForm, Form.get());
        // The client area must be the splitter's first widget; a panel inserted before it would
        // fail here.
        QCOMPARE(Form->SplitterOfFileList()->widget(0), Form->MdiArea());
        QStringList captions;
        // Collects the top menus and their direct items only. Entries inside a submenu are not
        // gathered, so a caption moved one level deeper would be reported as lacking.
        for (QAction* menu : Form->menuBar()->actions()) {
            captions << menu->text();
            for (QAction* item : menu->menu()->actions())
                captions << item->text();
        }
        for (const char* caption : {"ファイル(&F)", "新規作成(&N)", "Hitデータを開く(&O)...",
                                    "上書き保存(&S)", "名前を付けて保存", "終了(&X)", "表示(&V)",
                                    "拡大", "縮小", "ツール(&T)", "アナライザー(&A)"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        // The tip is the caption without its mnemonic: the menu says 新規作成(&N), the tip only 新規作成.
        QCOMPARE(Action("FileNew")->toolTip(), QStringLiteral("新規作成"));
        QCOMPARE(Action("FileNew")->statusTip(), QStringLiteral("新しいファイルを作成"));
    }

    void newRecordsOfSixEndsOfSix() {
        TMDIChild* first = NewRecord();
        QVERIFY(first);
        // A new record's title carries the .hit extension, while the name in its memo does not.
        // The path stays empty until the record is saved or renamed.
        QCOMPARE(first->Title(), QStringLiteral("NONAMEHIT1.hit"));
        QVERIFY(first->Modified());
        QVERIFY(!first->Saved());
        QVERIFY(first->Path().isEmpty());
        TTarget* target = first->Target();
        // Six ends of six shots give 36.
        QCOMPARE(target->TotalShotNum(), 36);
        QCOMPARE(target->Record().Memo.FileName, std::string("NONAMEHIT1"));
        QCOMPARE(target->Record().Owner, first);
        QCOMPARE(target->FaceSize(), 120);
        QCOMPARE(target->FaceZoom(), 2);
        QCOMPARE(target->Color(), MoneyGreen);
        QVERIFY(!target->KnockColor().isValid());
        // The expected centre uses integer halves, so an odd width or height rounds down.
        QCOMPARE(target->FaceCenter().Point(), QPoint(target->width() / 2, target->height() / 2));
        QVERIFY(!target->Locked());
        // The number in the default name counts up while the first record is still open.
        QCOMPARE(NewRecord()->Title(), QStringLiteral("NONAMEHIT2.hit"));
        QCOMPARE(Form->Children().size(), 2);
    }

    void newRecordDialogNamesAndCancel() {
        {
            // The dialog is modal, so its answer has to be set up before the action is triggered.
            // Offered then holds the name the dialog proposed.
            TNewDialogAnswer cancel(false);
            Action("FileNew")->trigger();
            QCOMPARE(cancel.Offered, std::string("NONAMEHIT1"));
        }
        QCOMPARE(Form->Children().size(), 0);
        {
            // Cancelling took the number back; a cleared name falls back to it.
            TNewDialogAnswer cleared(true, std::string());
            Action("FileNew")->trigger();
            QCOMPARE(cleared.Offered, std::string("NONAMEHIT1"));
        }
        QCOMPARE(Form->ActiveChild()->Title(), QStringLiteral("NONAMEHIT1.hit"));
        QCOMPARE(Form->ActiveChild()->SubWindow()->windowTitle(), QStringLiteral("NONAMEHIT1.hit"));
        {
            TNewDialogAnswer named(true, std::string("indoor"));
            Action("FileNew")->trigger();
            // NONAMEHIT1 is now in use, so the dialog proposes number 2, and the typed name
            // replaces that proposal. The title gains the extension while the memo name stays as
            // typed.
            QCOMPARE(named.Offered, std::string("NONAMEHIT2"));
        }
        QCOMPARE(Form->ActiveChild()->Title(), QStringLiteral("indoor.hit"));
        QCOMPARE(Form->ActiveChild()->Target()->Record().Memo.FileName, std::string("indoor"));
    }

    void placedShotsReachTheScoreBoardAndUndo() {
        TMDIChild* child = NewRecord();
        TTarget& target = *child->Target();
        PlaceShot(target, {0, 0});
        PlaceShot(target, {0, 150});
        QCOMPARE(target.GetShotCount(), 2);
        // The centre shot counts 10 and the one at 150 counts 9, which makes 19. An X therefore
        // adds ten to the total.
        QCOMPARE(target.Record().TotalPoints(), 19);
        // One undo entry per shot. The list is reached through the frame and not through the
        // window.
        QCOMPARE(Form->TgtMgr()->UndoList().size(), std::size_t(2));
        Action("Edit_Undo")->trigger();
        QCOMPARE(target.GetShotCount(), 1);
        Action("Edit_ReDo")->trigger();
        QCOMPARE(target.GetShotCount(), 2);
    }

    void openingHitFiles() {
        // Six shots in each of two ends make 12, and all 12 are placed. The round is complete, so
        // the target opens locked.
        const QString path = WriteHitFile(InDir("round.hit"), Record(6, 2, 12));
        Form->OpenFile(path);
        TMDIChild* child = Form->ActiveChild();
        QVERIFY(child);
        QCOMPARE(child->Path(), path);
        // Unlike a new record, an opened file shows its title without the extension.
        QCOMPARE(child->Title(), QStringLiteral("round"));
        QVERIFY(child->Saved());
        QVERIFY(!child->Modified());
        QVERIFY(!child->FromGroup());
        const TTarget& target = *child->Target();
        QVERIFY(target.Locked());
        QCOMPARE(target.TotalShotNum(), 12);
        QCOMPARE(target.Record().ShotCount, 12);
        QCOMPARE(target.Record().RingCount, 10);
        QVERIFY(target.Record().XTen);
        // Arrows is indexed from 1, so this is the seventh shot, the first of the second end.
        QCOMPARE(target.Record().Arrows[7].PosX, 350);
        QCOMPARE(target.Record().Owner, child);

        // The same file name again: a warning, no second window.
        TMessageBoxAnswer answer(QMessageBox::Ok);
        Form->OpenFile(path);
        QCOMPARE(answer.Count, 1);
        QCOMPARE(answer.Text, QStringLiteral("同名のファイルが既に開かれています."));
        QCOMPARE(Form->Children().size(), 1);
    }

    void partlyShotRoundsOpenForShootingOn() {
        TShootRec rec = Record(6, 2, 12);
        // With eight of twelve shots left the round is unfinished, so the target must open
        // unlocked and accept a ninth.
        rec.ShotCount = 8; // shots 9 to 12 were taken back before the save
        Form->OpenFile(WriteHitFile(InDir("part.hit"), rec.WithoutTakenBackShots()));
        TMDIChild* child = Form->ActiveChild();
        QVERIFY(child);
        TTarget& target = *child->Target();
        QVERIFY(!target.Locked());
        QCOMPARE(target.GetShotCount(), 8);
        QCOMPARE(target.Record().TotalPoints(), rec.TotalPoints());
        // The shots already taken show on the face, those of the current end in cyan.
        const QImage face = target.grab().toImage();
        int cyan = 0;
        // Only pixels of exactly this cyan count, so blended edges do not. With six shots to an
        // end, the current end holds shots 7 and 8, and one matching pixel is enough.
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                cyan += face.pixelColor(x, y) == QColor(0, 255, 255);
        QVERIFY(cyan > 0);
        PlaceShot(target, {0, 0});
        QCOMPARE(target.GetShotCount(), 9);
        QCOMPARE(target.Record().Arrows[9].Score, ScoreX);
    }

    void templatesOpenEmptyAndUnlocked() {
        // The record is written with its shots, yet as a template it must open with none: the
        // count is 0 and the position of shot 5 is cleared, while the round length of 12 stays.
        TShootRec rec = Record(3, 4, 12, Template);
        rec.Memo.FileName = "pattern.hit";
        Form->OpenFile(WriteHitFile(InDir("pattern.hit"), rec));
        TMDIChild* child = Form->ActiveChild();
        QVERIFY(child);
        TTarget& target = *child->Target();
        QVERIFY(!target.Locked());
        QCOMPARE(target.GetShotCount(), 0);
        QCOMPARE(target.TotalShotNum(), 12);
        QCOMPARE(target.Record().Arrows[5].PosX, 0);
        // The first shot turns the template into a game of its own.
        PlaceShot(target, {0, 0});
        QCOMPARE(target.GetShotCount(), 1);
        QCOMPARE(target.Record().Memo.RecordKind, Game);
        QVERIFY(child->Modified());
        QVERIFY(!child->Saved());
        // The other memo items stay the record's own.
        QCOMPARE(target.Record().Memo.FileName, std::string("pattern.hit"));
        QCOMPARE(target.Record().Memo.Date, 45000.5);
        QCOMPARE(target.Record().EndLmtNum, 4);
    }

    // A file that does not open says so in the program's words for its kind, with
    // its name once and the reason in Japanese; no window opens.
    void filesThatDoNotOpen_data() {
        // The name column is more than a label: the test body compares it to decide whether a file
        // is written and how its content is altered. Renaming missing.hit or garbage.hit in a row
        // changes what that row tests.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another version") << "old.hit" << "このHitファイルは開けません"
                                         << "バージョン「1.1」";
        QTest::newRow("missing") << "missing.hit" << "このHitファイルは開けません"
                                 << "ファイルが見つかりません";
        QTest::newRow("not a hit file") << "garbage.hit" << "このHitファイルは開けません"
                                        << "読めない";
        // Neither a hit nor a group file by its extension's letter case.
        QTest::newRow("mixed case") << "mixed.Hit" << "このファイルは開けません"
                                    << "的中ファイル(.hit)ではありません";
    }

    void filesThatDoNotOpen() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = InDir(name);
        if (name != "missing.hit")
            WriteHitFile(path, Record(3, 1, 3));
        QByteArray bytes = FileBytes(path);
        // The line ends around the version keep the replacement to that one line. The mixed.Hit
        // file gets version 1.1 as well, yet its expected reason is the extension, so the
        // extension has to be judged before the content.
        bytes.replace("\r\n1.2\r\n", "\r\n1.1\r\n");
        if (name == "garbage.hit")
            bytes = "not a hit file\r\n";
        if (name != "missing.hit") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TMessageBoxAnswer answer(QMessageBox::Ok);
        Form->OpenFile(path);
        QCOMPARE(answer.Count, 1);
        const QStringList lines = answer.Text.split('\n');
        // The message has exactly three lines: the kind of failure, the bare file name, and the
        // reason. The reason is matched by containment because its line may hold more words.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], kind);
        QCOMPARE(lines[1], name);
        QVERIFY2(lines[2].contains(reason), qPrintable(lines[2]));
        // The folder must not show up in the message; the name on the second line is enough.
        QVERIFY2(!answer.Text.contains(Dir->path()), qPrintable(answer.Text));
        QCOMPARE(Form->Children().size(), 0);
    }

    void savingUnderANameAndOverwriting() {
        TMDIChild* child = NewRecord();
        PlaceShot(*child->Target(), {0, 300});
        const QString path = InDir("first.hit");
        // Calls the save directly with a path, so no file dialog has to be answered.
        QVERIFY(Form->DatMgr()->SaveChildAs(child, path));
        QCOMPARE(child->Path(), path);
        QCOMPARE(child->Title(), QStringLiteral("first"));
        QVERIFY(child->Saved());
        QVERIFY(!child->Modified());
        QCOMPARE(child->TabButton()->text(), QStringLiteral("first"));
        THitLoader loader;
        loader.LoadFromFile(path.toStdString());
        // The saved memo name includes the extension, although the title shown drops it.
        QCOMPARE(loader.ShootRec().Memo.FileName, std::string("first.hit"));
        QCOMPARE(loader.ShootRec().Arrows[1].PosY, 300);
        QCOMPARE(loader.ShootRec().Arrows[1].Score, 8);

        // Saving over the existing file asks first; Cancel writes nothing.
        PlaceShot(*child->Target(), {0, 0});
        child->SetSaved(false);
        // Taken before the question, so the same bytes serve both checks: equal after Cancel,
        // different after Ok.
        const QByteArray before = FileBytes(path);
        {
            TMessageBoxAnswer answer(QMessageBox::Cancel);
            Action("FileSave")->trigger();
            QCOMPARE(answer.Count, 1);
            QCOMPARE(answer.Text,
                     QStringLiteral("\"%1\" は既に存在します。\n上書きしますか?").arg(path));
        }
        QCOMPARE(FileBytes(path), before);
        QVERIFY(!child->Saved());
        {
            TMessageBoxAnswer answer(QMessageBox::Ok);
            Action("FileSave")->trigger();
            QCOMPARE(answer.Count, 1);
        }
        QVERIFY(FileBytes(path) != before);
        QVERIFY(child->Saved());
        QCOMPARE(Form->statusBar()->currentMessage(), QStringLiteral("Save! ") + path);
        // The same loader is used again, and finding the second shot in it shows that the
        // overwrite reached the file.
        loader.LoadFromFile(path.toStdString());
        QCOMPARE(loader.ShootRec().Arrows[2].Score, ScoreX);

        // The message speaks of this window: another one becoming active clears it.
        NewRecord();
        QCOMPARE(Form->statusBar()->currentMessage(), QString());
    }

    // A successful save takes the modified mark off the window bar button; a
    // failed one keeps it.
    void saveClearsTheModifiedMark() {
        TMDIChild* child = NewRecord();
        PlaceShot(*child->Target(), {0, 300});
        PlaceShot(*child->Target(), {0, 0});
        const QString path = InDir("marked.hit");
        QVERIFY(Form->DatMgr()->SaveChildAs(child, path));
        // The file holds two shots and the record now one, so an undo after a save has to bring
        // the mark back.
        Action("Edit_Undo")->trigger();
        QCOMPARE(child->TabButton()->text(), QStringLiteral("marked *"));
        {
            TMessageBoxAnswer answer(QMessageBox::Ok);
            // This save goes in by the key on the target, and the later one by the action, so both
            // routes are covered.
            QTest::keyClick(child->Target(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(answer.Count, 1);
        }
        QCOMPARE(child->TabButton()->text(), QStringLiteral("marked"));
        QVERIFY(!child->Modified());

        // A folder where the file was: the write fails and the mark stays.
        Action("Edit_ReDo")->trigger();
        // The path still exists, now as a folder, so the overwrite question is asked first and
        // only the write after it fails.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        {
            // Two boxes appear one after the other. Only the sum of the counts is checked, so it
            // does not matter which object answers which box.
            TMessageBoxAnswer overwrite(QMessageBox::Ok);
            TMessageBoxAnswer failure(QMessageBox::Ok);
            Action("FileSave")->trigger();
            QTRY_COMPARE(overwrite.Count + failure.Count, 2);
        }
        QCOMPARE(child->TabButton()->text(), QStringLiteral("marked *"));
    }

    void aFailedSaveKeepsTheOldName() {
        TMDIChild* child = NewRecord();
        // The parent folders do not exist, so the write fails without an overwrite question and
        // one box is expected.
        const QString path = InDir("no/such/folder/x.hit");
        TMessageBoxAnswer answer(QMessageBox::Ok);
        QVERIFY(!Form->DatMgr()->SaveChildAs(child, path));
        QCOMPARE(answer.Count, 1);
        QCOMPARE(answer.Text, path + QStringLiteral(" に書き込めません: 保存先のフォルダがありません。"));
        // The new name may be taken over only after the write succeeds. Path, title and memo name
        // must all still be the old ones.
        QVERIFY(child->Path().isEmpty());
        QCOMPARE(child->Title(), QStringLiteral("NONAMEHIT1.hit"));
        QCOMPARE(child->Target()->Record().Memo.FileName, std::string("NONAMEHIT1"));
        QVERIFY(!child->Saved());
    }

    void faceStaysCentredWhenTheFrameResizes() {
        TTarget* target = NewRecord()->Target();
        Form->resize(900, 700);
        // The resize reaches the target through events, so the check first waits for the target to
        // fill the client area. The expected centre is worked out anew on each retry from the size
        // at that moment.
        QTRY_COMPARE(target->width(), Form->MdiArea()->viewport()->width());
        QTRY_COMPARE(target->FaceCenter().Point(),
                     QPoint(target->width() / 2, target->height() / 2));
    }

    // A window larger than the client area is clipped by it: it neither holds
    // the frame larger nor keeps it from being made smaller.
    void aLargeWindowDoesNotHoldTheFrameLarger() {
        TMDIChild* child = NewRecord();
        Form->resize(900, 600);
        // The file tree has to be visible so that the client area shares the frame's width with
        // it; that is what makes the width below 900 meaningful.
        if (!Action("ViewTreeViewOfFiles")->isChecked())
            Action("ViewTreeViewOfFiles")->trigger();
        child->setMinimumSize(2000, 1500);
        // Delivers the pending layout requests at once and recalculates the layout. Without this
        // the size check could pass merely because the large minimum had not been processed yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Form->layout()->activate();
        QCOMPARE(Form->size(), QSize(900, 600));
        QVERIFY(Form->MdiArea()->width() < 900);
        QVERIFY(Form->TreeViewOfFiles()->isVisible());
    }

    void renamingThroughTheMemo() {
        TMDIChild* child = NewRecord();
        child->ScoreNotePages()->setCurrentWidget(child->MemoTab());
        TValueListGrid* grid = child->HitValueListGrid();
        grid->SetValues(THitValueList::KeyText(THitValueList::ItemFileName),
                        QStringLiteral("morning"));
        // The memo name follows the edited value at once; the title, path, window caption and tree
        // entry are checked after Return is pressed on the row.
        QCOMPARE(child->Target()->Record().Memo.FileName, std::string("morning"));
        // Grid rows lie one past the item numbers, so the item's row is its number plus one.
        grid->SetRow(THitValueList::ItemFileName + 1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(child->Title(), QStringLiteral("morning"));
        // The record has not been saved, so the path is only the file name, with no folder.
        QCOMPARE(child->Path(), QStringLiteral("morning.hit"));
        QCOMPARE(child->SubWindow()->windowTitle(), QStringLiteral("morning.hit"));
        QCOMPARE(Form->TreeViewOfFiles()->topLevelItem(0)->text(0), QStringLiteral("morning.hit"));
        QVERIFY(!child->Saved());
        QCOMPARE(child->TabButton()->text(), QStringLiteral("morning *"));
    }

    // A memo item typed into a saved record makes it unsaved, so the edit is
    // offered for saving; showing the memo again changes nothing.
    void memoEditsMarkTheRecordChanged() {
        const QString path = WriteHitFile(InDir("full.hit"), Record(3, 2, 6, Game));
        TMDIChild* child = OpenWithMemoShown(path);
        // Opening the file and showing its memo must leave it saved; otherwise merely looking at
        // the page would lead to a question on closing.
        QVERIFY(child->Saved());
        TypeValue(*child->HitValueListGrid(), THitValueList::ItemCondition, "windy");
        QCOMPARE(child->Target()->Record().Memo.Condition, std::string("windy"));
        QVERIFY(!child->Saved());
        QVERIFY(Action("FileSave")->isEnabled());
    }

    // A memo item typed and not yet entered is what a save from the tool bar
    // writes, and what quitting asks about.
    void memoTypedButNotEnteredIsSavedAndAskedAbout() {
        const QString path = WriteHitFile(InDir("full.hit"), Record(3, 2, 6, Game));
        TMDIChild* child = OpenWithMemoShown(path);
        QVERIFY(StartTyping(*child->HitValueListGrid(), THitValueList::ItemCondition, "windy"));
        {
            TMessageBoxAnswer answer(QMessageBox::Ok); // writing over the file
            // Triggering an action does not move the keyboard focus, so the open editor is not
            // closed by losing it. The save itself must take over the typed text first.
            Action("FileSave")->trigger();
            QCOMPARE(answer.Count, 1);
        }
        THitLoader loader;
        loader.LoadFromFile(path.toStdString());
        QCOMPARE(loader.ShootRec().Memo.Condition, std::string("windy"));

        Form->activateWindow(); // back from the question
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QVERIFY(StartTyping(*child->HitValueListGrid(), THitValueList::ItemCondition, "calm"));
        TMessageBoxAnswer answer(QMessageBox::Cancel);
        // Cancel keeps the window open, so close returns false. The typed text must already be in
        // the record by then, since otherwise quitting would find nothing changed to ask about.
        QVERIFY(!Form->close());
        QCOMPARE(answer.Count, 1);
        QCOMPARE(child->Target()->Record().Memo.Condition, std::string("calm"));
    }

    // Saved under a new name with the memo page open, the record keeps that name
    // when an item is then edited.
    void memoEditsAfterSaveAsKeepTheNewName() {
        TMDIChild* child = NewRecord();
        child->ScoreNotePages()->setCurrentWidget(child->MemoTab());
        QVERIFY(Form->DatMgr()->SaveChildAs(child, InDir("b.hit")));
        // The grid must show the new name right after the save. If it still held the old one, the
        // next edit could write that back into the record.
        QCOMPARE(Value(*child->HitValueListGrid(), THitValueList::ItemFileName),
                 QStringLiteral("b.hit"));
        TypeValue(*child->HitValueListGrid(), THitValueList::ItemCondition, "windy");
        QCOMPARE(child->Target()->Record().Memo.FileName, std::string("b.hit"));
    }

    void zoomCommands() {
        TTarget* target = NewRecord()->Target();
        // A new record starts at zoom 2. Each step doubles it up to 16, and the repeated 16 shows
        // that a further step has no effect.
        const int zoomIn[] = {4, 8, 16, 16};
        for (int expected : zoomIn) {
            Action("ViewZoomin")->trigger();
            QCOMPARE(target->FaceZoom(), expected);
        }
        // Going back halves the zoom down to 1, and the repeated 1 checks the lower limit.
        const int zoomOut[] = {8, 4, 2, 1, 1};
        for (int expected : zoomOut) {
            Action("ViewZoomout")->trigger();
            QCOMPARE(target->FaceZoom(), expected);
        }
    }

    void analyzerCycleWithCtrlA() {
        Form->OpenFile(WriteHitFile(InDir("round.hit"), Record(6, 2, 12)));
        TMDIChild* child = Form->ActiveChild();
        QLabel* panel = AnalyzerPanel();
        QVERIFY(panel);
        // The key goes to the first window's target throughout, even after the second window
        // opens. The mode still changes in the second one, so the command acts on the active
        // window and not on the widget that received the key.
        auto press = [&] { QTest::keyClick(child->Target(), Qt::Key_A, Qt::ControlModifier); };
        press();
        QVERIFY(child->Analyzer());
        QCOMPARE(child->Analyzer()->GetCalcMode(), CalcTotal);
        QCOMPARE(child->Target()->FaceColor(), 2);
        QCOMPARE(panel->text(), QStringLiteral("Total解析"));
        QCOMPARE(child->ScoreNotePages()->currentWidget(), child->AnalyzerTab());
        press();
        QCOMPARE(child->Analyzer()->GetCalcMode(), CalcEnd);
        QCOMPARE(panel->text(), QStringLiteral("End解析"));
        press();
        // The third press ends the cycle of Total, End and off: the analyzer is gone, and the face
        // colour, the status text and the score page return to their normal state.
        QVERIFY(!child->Analyzer());
        QCOMPARE(child->Target()->FaceColor(), 1);
        QCOMPARE(panel->text(), QString());
        QCOMPARE(child->ScoreNotePages()->currentWidget(), child->RealScoreTab());

        // The step belongs to the frame: at End in one window, a second window starts at End.
        press();
        press();
        TMDIChild* second = NewRecord();
        QVERIFY(second != child);
        // The step is already at End, where a further press would switch the first window off. The
        // second window has no analyzer yet, so it opens one at the current step, and only the
        // next press switches off and resets the step to 0.
        press();
        QCOMPARE(second->Analyzer()->GetCalcMode(), CalcEnd);
        press();
        QVERIFY(!second->Analyzer());
        QCOMPARE(Form->AnalyzerStep(), 0);
    }

    // The status panel follows the mode however it is chosen: the analysis popup
    // of the window as well as the keys.
    void analysisModeFromThePopupReachesTheStatusBar() {
        Form->OpenFile(WriteHitFile(InDir("round.hit"), Record(6, 2, 12)));
        TMDIChild* child = Form->ActiveChild();
        QLabel* panel = AnalyzerPanel();
        QVERIFY(panel);
        QTest::keyClick(child->Target(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(panel->text(), QStringLiteral("Total解析"));
        // Finds the popup's entry by its exact text among the window's actions. A changed caption
        // yields nullptr, which the calls below use without a check, so the texts must be kept in
        // step.
        auto popupItem = [&](const QString& text) {
            for (QAction* action : child->findChildren<QAction*>())
                if (action->text() == text)
                    return action;
            return static_cast<QAction*>(nullptr);
        };
        popupItem(QStringLiteral("End解析モード"))->trigger();
        QCOMPARE(child->Analyzer()->GetCalcMode(), CalcEnd);
        QCOMPARE(panel->text(), QStringLiteral("End解析"));
        // With Shift the cycle runs backwards. Going from End to Total shows that the popup's
        // choice moved the step the keys work from, and not just the window's mode.
        QTest::keyClick(child->Target(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(panel->text(), QStringLiteral("Total解析"));
        popupItem(QStringLiteral("End解析モード"))->trigger();
        QCOMPARE(panel->text(), QStringLiteral("End解析"));
    }

    // A maximized window brought forward shows its face in its middle, however
    // it comes forward: the window bar, the window menu or an undo.
    void maximizedWindowBroughtForwardIsCentred() {
        TMDIChild* first = NewRecord();
        PlaceShot(*first->Target(), {0, 0});
        TMDIChild* second = NewRecord();
        // Compares with the window's size and not the target's own, so a target that has not yet
        // been resized to fill its window does not pass as centred.
        auto centred = [](TMDIChild* child) {
            return child->Target()->FaceCenter().Point() ==
                   QPoint(child->width() / 2, child->height() / 2);
        };
        QTRY_VERIFY(centred(second));
        first->TabButton()->click();
        QCOMPARE(Form->ActiveChild(), first);
        QVERIFY(first->SubWindow()->isMaximized());
        QTRY_VERIFY(centred(first));
        second->TabButton()->click();
        QTRY_VERIFY(centred(second));
        // The only shot was placed in the first window, so undoing it from the second must bring
        // the first one forward.
        Action("Edit_Undo")->trigger();
        QCOMPARE(Form->ActiveChild(), first);
        QTRY_VERIFY(centred(first));
    }

    void panelsByCommand() {
        TMDIChild* child = NewRecord();
        QVERIFY(child->ScoreNote()->isHidden());
        QTest::keyClick(Form.get(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!child->ScoreNote()->isHidden());
        QCOMPARE(child->ScoreNote()->pos(), QPoint(0, 0));
        QTest::keyClick(Form.get(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!child->ScoreBoard()->isHidden());
        // The score board takes the top edge when shown, and the score note moves down by the
        // board's height so that they do not overlap.
        QCOMPARE(child->ScoreNote()->pos(), QPoint(0, child->ScoreBoard()->height()));
        QTest::keyClick(Form.get(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(child->ScoreNote()->isHidden());
        // Ctrl+W toggles the score note here; the window count confirms that it does not close the
        // window.
        QCOMPARE(Form->Children().size(), 1);
    }

    // The tables pass their keys to the keyboard commands like the target, also
    // those of the memo and analyzer pages, filled only once asked for; the memo
    // grid still opens its editor for typed keys.
    void keysOfTheTallyAndMemoGrids() {
        TMDIChild* child = NewRecord();
        Action("ViewScoreGrid")->trigger();
        const TTarget* target = child->Target();
        // These two checks must come before the grids are asked for below, because the accessors
        // create them.
        QVERIFY(!child->MemoTab()->findChild<TValueListGrid*>());
        QVERIFY(!child->AnalyzerTab()->findChild<TAnalyzeGrid*>());
        const QList<QWidget*> grids = {child->ScoreGrid(), child->ScoreDataGrid(),
                                       child->HitValueListGrid(), child->AnalyzeGrid()};
        QCOMPARE(child->AnalyzerTab()->findChild<TAnalyzeGrid*>(), child->AnalyzeGrid());
        for (QWidget* grid : grids) {
            // The settings are read again for each grid, since the previous grid has just flipped
            // both. Each key press must therefore flip its setting exactly once.
            const bool holes = target->ShowArrowHoles();
            const bool index = target->ShowArrowIndex();
            QTest::keyClick(grid, Qt::Key_H, Qt::ControlModifier);
            QCOMPARE(target->ShowArrowHoles(), !holes);
            QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE(target->ShowArrowIndex(), !index);
        }
        TValueListGrid* memo = child->HitValueListGrid();
        QVERIFY(!memo->IsEditing());
        memo->MoveTo(1, THitValueList::ItemCondition + 1);
        // A plain W is text and opens the editor, while Ctrl+W is a command.
        QTest::keyClick(memo, Qt::Key_W, Qt::NoModifier);
        QVERIFY(memo->IsEditing());
    }

    // Only the active window's button on the window bar is down.
    void windowBarShowsTheActiveWindow() {
        TMDIChild* first = NewRecord();
        TMDIChild* second = NewRecord();
        // Creating a record activates it, so the newest window's button starts out pressed.
        QVERIFY(second->TabButton()->isChecked());
        QVERIFY(!first->TabButton()->isChecked());
        first->TabButton()->click();
        QCOMPARE(Form->ActiveChild(), first);
        QVERIFY(first->TabButton()->isChecked());
        QVERIFY(!second->TabButton()->isChecked());
    }
};

// Provides main with a QApplication and runs the private slots as tests. Helpers therefore stay
// outside the slots section, and the moc output is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestMainWin)
#include "tst_mainwin.moc"
