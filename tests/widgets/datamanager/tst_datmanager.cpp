// The data manager with its tree: opening groups, totals, saving groups, the
// questions before anything changed is closed, and the frame's commands.
#include "../target/TargetUser.h"
#include "DataManagerTestSupport.h"

#include "datamanager/InfoGrid.h"
#include "views/HitValueList.h"
#include "views/ValueListGrid.h"

#include <QMenu>
#include <QToolButton>

namespace {

using namespace Answer;

// r1: X 10 M 9; r2: 10 10 9 9 8; r3 (in the sub-group): X X.
TShootRec R1() { return ScoredRecord("r1.hit", {ScoreX, 10, ScoreMiss, 9}); }
// Five counted shots worth 46 points (10 + 10 + 9 + 9 + 8), with two tens, two nines and no X; the
// expected totals rest on these scores.
TShootRec R2() { return ScoredRecord("r2.hit", {10, 10, 9, 9, 8}); }
// Two X, worth 10 each, so 20 points; once EditRecord turns shot 2 into a 1, the record is worth
// 11.
TShootRec R3() { return ScoredRecord("r3.hit", {ScoreX, ScoreX}); }

// Opens g.hgr: r1, r2 and the sub-group s.hgr holding r3.
void OpenSampleGroup(TDataFrame& frame, const QString& name = QStringLiteral("g.hgr")) {
    // The group is first written to the frame's own folder and then opened from that path, so the
    // tests pass through the real group reader. The innermost braces make one sub-group out of a
    // name and its records.
    frame.DatMgr->OpenFile(frame.WriteGroup(name, {R1(), R2()}, {{"s.hgr", {R3()}}}));
}

// An edit of an opened record: shot 2 is scored a 1, as the target reports a changed shot.
void EditRecord(TDataFrame&, TMDIChild* window) {
    // Arrows counts from 1, as ScoredRecord fills it, so this is the second shot. ShotCount stays
    // as it was: a test that looks at scores afterwards needs a record of two shots or more. In r1
    // the 10 becomes a 1 and 29 points become 20. The record is written directly, so MarkChanged
    // has to follow to report the edit to the window.
    window->Target()->Record().Arrows[2] = {2, 0, 0, 1, 1, 0, 0, {}};
    window->MarkChanged();
}

// A shot placed by the user on a template, the record kind that takes new shots.
void PlaceShotAtCentre(TMDIChild* window) {
    // Aiming at the face centre taken from the target keeps the shot independent of the window's
    // size. It goes through simulated input rather than into the record, so whatever the target
    // does on a new shot happens too; QuittingWithThreeChangedRecords relies on that when it
    // expects the record kind to have changed.
    TTarget& target = *window->Target();
    TUser user(target);
    user.Move(QPoint(target.FaceCenter().fcPosX(), target.FaceCenter().fcPosY()));
    user.Space();
}

// The node must exist, because Node gives null for an unknown text and the result is used at once.
// With two nodes of the same text, the first one in the tree's order is taken.
TMDIChild* WindowOf(TDataFrame& frame, const QString& node) {
    return frame.Node(node)->Window();
}

// A file that cannot be opened reads as an empty array instead of failing the test here.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new empty folder made the program's working folder for a test; the folder
// before comes back at its end.
class TWorkingFolder {
public:
    // The members are initialized before this body runs, so Previous already holds the old folder
    // when the current one changes. Success is kept in FEntered for the test to check with
    // QVERIFY.
    TWorkingFolder() { FEntered = QDir::setCurrent(Folder.path()); }
    // The destructor's body runs before the members are destroyed, so the program has left the
    // folder by the time Folder removes it. Some platforms refuse to remove a folder that is still
    // current.
    ~TWorkingFolder() { QDir::setCurrent(Previous); }
    bool Entered() const { return FEntered; }
    QString filePath(const QString& name) const { return Folder.filePath(name); }

private:
    // It has to be read before the constructor's body switches folders, which the initializer here
    // guarantees.
    QString Previous = QDir::currentPath();
    QTemporaryDir Folder;
    bool FEntered = false;
};

// One text per row of the info grid, from the top. Rows belong to shown nodes, so the members of a
// collapsed group are missing from the list.
QStringList GridTexts(TDataFrame& frame) {
    QStringList texts;
    for (int row = 0; row < frame.Tree->InfoGrid()->RowCount(); ++row)
        texts << frame.Tree->InfoGrid()->Text(row);
    return texts;
}

} // namespace

// Each test builds its own TDataFrame and so starts with an empty tree and a fresh temporary
// folder. Message boxes and save dialogs hold the call that opens them, so a TModalAnswers with
// its steps in the right order must exist before that call. Many tests put it in a block of its
// own, so that its timer ends there and cannot answer a dialog of the next stage.
class TDatManagerTest : public QObject {
    Q_OBJECT

private slots:
    void GroupOpensWithItsSubGroupAndWindows() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        // Texts puts one dash before a node for each level, so r3.hit with two dashes lies inside
        // s.hgr, which itself lies inside g.hgr.
        QCOMPARE(frame.Texts(),
                 (QStringList{"g.hgr", "-r1.hit", "-r2.hit", "-s.hgr", "--r3.hit"}));
        QCOMPARE(frame.WindowTitles(), (QStringList{"r1", "r2", "r3"}));
        // The window of the sub-group's record is among these, and opening alone must not count as
        // a change to it or to the others.
        for (TMDIChild* window : frame.DatMgr->Children()) {
            QVERIFY(window->FromGroup());
            QVERIFY(window->Saved());
        }
        QVERIFY(TGroupFile::Unchanged(frame.Node("g.hgr")));
        // The node shows the bare file name while the full path is kept in the group's data, where
        // a later save finds the folder.
        QCOMPARE(frame.Node("g.hgr")->Group()->FilePath, frame.InDir("g.hgr"));
    }

    // One total per shown row; groups sum their members and sub-groups.
    void TotalsOfEveryKind_data() {
        // The kind is the number given to SetInfoGridKind. The expected texts follow the shown
        // order: the group, its two records, the sub-group and the sub-group's record.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows"); // g, r1, r2, s, r3
        // An X scores 10 and a miss 0, so r1 gives 10 + 10 + 0 + 9 = 29. The group adds up 29 + 46
        // + 20 = 95.
        QTest::newRow("0 points") << 0 << QStringList{"95", "29", "46", "20", "20"};
        // The miss in r1 is a shot but not a hit, so its four shots count 3; the group has 3 + 5 +
        // 2 = 10.
        QTest::newRow("1 hits") << 1 << QStringList{"10", "3", "5", "2", "2"};
        // An X is counted apart from a ten: r1 has one of each, and the two X of r3 appear here
        // but not among the tens.
        QTest::newRow("2 X") << 2 << QStringList{"3", "1", "0", "2", "2"};
        QTest::newRow("3 tens") << 3 << QStringList{"3", "1", "2", "0", "0"};
        QTest::newRow("4 nines") << 4 << QStringList{"3", "1", "2", "0", "0"};
    }
    // Expanding every node of a large tree whose nodes were added out of order
    // puts them in order; the refresh each expansion runs keeps the view whole.
    void ExpandingALargeTreeOutOfOrder() {
        // This tree is built by hand, without files or windows: 20 groups of 20 members each.
        TDataFrame frame;
        for (int group = 0; group < 20; ++group) {
            auto* node = new TFileNode(QStringLiteral("g%1.hgr").arg(group), THgrRec{});
            frame.Tree->addTopLevelItem(node);
            // Counting down adds the members in exactly the reverse of the order expected later.
            // The numbers are padded to two digits so that sorting by text equals sorting by
            // number; without padding r10 would come before r2. The cast gives the null a type, so
            // that the constructor taking a window is chosen.
            for (int member = 19; member >= 0; --member)
                node->addChild(new TFileNode(QStringLiteral("r%1.hit").arg(member, 2, 10,
                                                                         QLatin1Char('0')),
                                             static_cast<TMDIChild*>(nullptr)));
        }
        frame.Tree->ExpandAll();
        // Lets work queued by the expansion run before the rows are compared.
        QCoreApplication::processEvents();
        const QList<TFileNode*> shown = frame.Tree->ShownNodesFromTop();
        QVERIFY(!shown.isEmpty());
        // The info grid stands beside the tree, so it needs one row for each shown node or the
        // totals would sit next to the wrong names.
        QCOMPARE(frame.Tree->InfoGrid()->RowCount(), shown.size());
        // Looking at the first and the last child is enough to notice a group left in the order of
        // insertion, where r19.hit would come first.
        for (QTreeWidgetItem* group : frame.Tree->TopLevelNodes()) {
            QVERIFY(group->isExpanded());
            QCOMPARE(group->child(0)->text(0), QStringLiteral("r00.hit"));
            QCOMPARE(group->child(19)->text(0), QStringLiteral("r19.hit"));
        }
    }

    // Qt Test pairs this with TotalsOfEveryKind_data by name and runs it once per data row, so the
    // test standing between the two does not matter.
    void TotalsOfEveryKind() {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        TDataFrame frame;
        OpenSampleGroup(frame);
        // The kind is changed after the group is open, so the existing rows have to be filled
        // again.
        frame.TvMgr->SetInfoGridKind(kind);
        QCOMPARE(GridTexts(frame), rows);
        // Rows 0, 1 and 3 are g.hgr, r1.hit and s.hgr, one example of each kind of row.
        QCOMPARE(frame.Tree->RowKind(0), TFilesTreeView::RowGroup);
        QCOMPARE(frame.Tree->RowKind(1), TFilesTreeView::RowHit);
        QCOMPARE(frame.Tree->RowKind(3), TFilesTreeView::RowSubGroup);
    }

    void SortKindsOrderTheTopLevel() {
        TDataFrame frame;
        // b.hit is opened before A.hit so that the order of opening differs from the sorted one.
        frame.DatMgr->OpenFile(frame.WriteHit("b.hit", ScoredRecord("b.hit", {9})));
        frame.DatMgr->OpenFile(frame.WriteHit("A.hit", ScoredRecord("A.hit", {9})));
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {R1()}));
        auto topLevel = [&] {
            QStringList texts;
            for (TFileNode* node : frame.Tree->TopLevelNodes())
                texts << node->Text();
            return texts;
        };
        QCOMPARE(topLevel(), (QStringList{"A.hit", "b.hit", "g.hgr"}));
        // The command steps through four orders: records descending with groups last, groups first
        // with records ascending, groups first with records descending, and then the starting
        // order again. The fourth step proves that the cycle closes.
        const QStringList orders[] = {{"b.hit", "A.hit", "g.hgr"},
                                      {"g.hgr", "A.hit", "b.hit"},
                                      {"g.hgr", "b.hit", "A.hit"},
                                      {"A.hit", "b.hit", "g.hgr"}};
        for (const QStringList& order : orders) {
            frame.TvMgr->Action("TreeViewSort")->trigger();
            QCOMPARE(topLevel(), order);
        }
    }

    void TheSameNameTwiceIsRefused() {
        TDataFrame frame;
        const QString hit = frame.WriteHit("a.hit", ScoredRecord("a.hit", {9}));
        frame.DatMgr->OpenFile(hit);
        OpenSampleGroup(frame);
        // Under a group the same name is no top-level name.
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        // The selected group takes the new record, so it holds two records called r1.hit. Its
        // child count goes from three (r1, r2, s) to four.
        frame.DatMgr->OpenFile(frame.WriteHit("r1.hit", R1()));
        QCOMPARE(frame.Node("g.hgr")->childCount(), 4);
        // A group and a record are both tried. Each pass has its own answers, so Texts must hold
        // exactly one message.
        for (const QString& again : {frame.InDir("g.hgr"), hit}) {
            TModalAnswers answers({Ok});
            frame.DatMgr->OpenFile(again);
            QCOMPARE(answers.Texts, QStringList{"同名のファイルが既に開かれています."});
            QCOMPARE(answers.Icons.value(0), QMessageBox::Warning);
        }
        // r1 stands here twice on purpose, once from the group file and once from r1.hit; the two
        // refused files have added no window.
        QCOMPARE(frame.WindowTitles(), (QStringList{"a", "r1", "r1", "r2", "r3"}));
    }

    void UnreadableFilesAreReportedWithTheirReason() {
        TDataFrame frame;
        // Plain text of 11 bytes under a group's extension, so that reading fails at the header
        // already.
        QFile bad(frame.InDir("bad.hgr"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a group");
        bad.close();
        // This group is packed properly, but its one member breaks off after the name and version
        // lines. The failure therefore comes from inside the group, and the details have to name
        // the member.
        TByteStream stream;
        THitFileCombine().Pack(stream, {"r9\r\n1.2\r\n"}, "member.hgr");
        WriteFileAtomically(frame.InDir("member.hgr").toStdString(),
                            std::string(stream.begin(), stream.end()));
        // The kind, the file's name and the reason; the reader's words (naming a
        // member that cannot be read) under the details.
        const struct {
            QString File;
            QString Text;
            QString Details;
        } cases[] = {
            {"bad.hgr",
             "このHgrファイルは開けません\nbad.hgr\nグループか、その中の的中データに読めない箇所があります。",
             "bytes for its header"},
            {"member.hgr",
             "このHgrファイルは開けません\nmember.hgr\nグループか、その中の的中データに読めない箇所があります。",
             "member 1 'r9"},
            {"missing.hit", "このHitファイルは開けません\nmissing.hit\nファイルが見つかりません。", ""},
        };
        for (const auto& c : cases) {
            TModalAnswers answers({Ok});
            frame.DatMgr->OpenFile(frame.InDir(c.File));
            // value(0) gives an empty text when no box has opened, so the comparison fails cleanly
            // where indexing would go out of range.
            QCOMPARE(answers.Texts.value(0), c.Text);
            QVERIFY2(answers.Details.value(0).contains(c.Details), qPrintable(answers.Details.value(0)));
        }
        // A file that fails to open must leave neither a node nor a window behind.
        QCOMPARE(frame.Tree->topLevelItemCount(), 0);
        QVERIFY(frame.DatMgr->Children().isEmpty());
    }

    // A file larger than a record's or a group's file can be is refused before it
    // is read, whatever its first bytes hold: here a valid record or group
    // followed by gigabytes of holes.
    void FilesTooLargeToBeARecordOrGroupAreRefused() {
        TDataFrame frame;
        const QString hit = frame.WriteHit("huge.hit", ScoredRecord("huge.hit", {9}));
        const QString group = frame.WriteGroup("huge.hgr", {ScoredRecord("r1.hit", {9})});
        // Growing a file this way writes no data for the added part, so on file systems with
        // sparse files it takes up little disk space. The qint64 is needed: 4 << 30 is 4294967296,
        // which does not fit a 32-bit int.
        QVERIFY(QFile::resize(hit, qint64{4} << 30));
        QVERIFY(QFile::resize(group, qint64{1} << 30));
        for (const auto& [file, kind] :
             {std::pair{hit, QStringLiteral("このHitファイルは開けません")},
              std::pair{group, QStringLiteral("このHgrファイルは開けません")}}) {
            TModalAnswers answers({Ok});
            frame.DatMgr->OpenFile(file);
            // The message names the file without its folder, hence fileName() here, although the
            // full path was given to OpenFile.
            QCOMPARE(answers.Texts.value(0),
                     kind + "\n" + QFileInfo(file).fileName() + "\nファイルが大きすぎます。");
            QVERIFY2(answers.Details.value(0).contains("ファイルが大きすぎます"),
                     qPrintable(answers.Details.value(0)));
        }
        QCOMPARE(frame.Tree->topLevelItemCount(), 0);
        QVERIFY(frame.DatMgr->Children().isEmpty());
    }

    void VersionsDecideAsTheFileKindSays() {
        TDataFrame frame;
        TShootRec old = ScoredRecord("old.hit", {9});
        const QString oldHit = frame.WriteHit("old.hit", old);
        // A hit file keeps its version text through a group: write one of 1.1.
        QFile file(oldHit);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The replacement has the same length, so nothing after it moves. The line breaks on both
        // sides make it match a whole line, not a "1.2" inside some other text.
        QByteArray bytes = file.readAll().replace("\r\n1.2\r\n", "\r\n1.1\r\n");
        file.close();
        // The content was read completely before this, as Truncate empties the file on opening.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        {
            TModalAnswers answers({Ok});
            frame.DatMgr->OpenFile(oldHit);
            QVERIFY(answers.Texts.value(0).contains("このHitファイルは開けません"));
        }
        QVERIFY(frame.DatMgr->Children().isEmpty());
        old.Memo.Version = "1.1";
        // The same record with the same version 1.1 is accepted as a group member, though it was
        // refused as a file of its own just before.
        frame.DatMgr->OpenFile(frame.WriteGroup("old.hgr", {old}));
        QCOMPARE(frame.Texts(), (QStringList{"old.hgr", "-old.hit"}));
    }

    // Saved, read back identical, opened again the same; members count as saved.
    void GroupSavedAndOpenedAgain() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        // One edit is made directly in the group and one in its sub-group, since a save has to
        // reach both levels.
        EditRecord(frame, WindowOf(frame, "r1.hit"));
        EditRecord(frame, WindowOf(frame, "r3.hit"));
        QVERIFY(!WindowOf(frame, "r1.hit")->Saved());
        QVERIFY(!TGroupFile::Unchanged(frame.Node("g.hgr")));
        QVERIFY(!frame.DatMgr->AllSaved());

        frame.Tree->SelectNode(frame.Node("g.hgr"));
        {
            // The file does not exist yet, so no question about overwriting follows and a single
            // step is enough.
            TModalAnswers answers({TModalAnswers::Save(frame.InDir("saved.hgr"))});
            frame.TvMgr->Action("TreeViewSave")->trigger();
            QVERIFY(answers.Done());
        }
        // Saving under another name renames the group's node as well, which is why it is looked up
        // by the new name from here on.
        QVERIFY(frame.Node("saved.hgr"));
        for (TMDIChild* window : frame.DatMgr->Children())
            QVERIFY(window->Saved());
        QVERIFY(TGroupFile::Unchanged(frame.Node("saved.hgr")));
        QVERIFY(frame.DatMgr->AllSaved());

        // The file is read without the data manager, so these checks show what was written and not
        // what the tree still holds in memory.
        const TGroupContents contents = ReadGroupFile(frame.InDir("saved.hgr").toStdString());
        QCOMPARE(contents.Title, std::string("saved.hgr"));
        // Three members at the top: r1, r2 and the sub-group s.hgr. r3 counts inside the sub-group
        // and is reached through Records.
        QCOMPARE(contents.Members.size(), std::size_t(3));
        QCOMPARE(contents.Members[0].Rec.Arrows[2].Score, std::uint8_t(1));
        QCOMPARE(contents.Members[0].Rec.Arrows[2].Index, 2);
        QCOMPARE(contents.Members[1].Rec.Arrows, R2().Arrows);
        QVERIFY(contents.Members[2].IsGroup);
        QCOMPARE(contents.Members[2].Name, std::string("s.hgr"));
        QCOMPARE(contents.Members[2].Records.at(0).Arrows[2].Score, std::uint8_t(1));

        TDataFrame again;
        again.DatMgr->OpenFile(frame.InDir("saved.hgr"));
        QCOMPARE(again.Texts(),
                 (QStringList{"saved.hgr", "-r1.hit", "-r2.hit", "-s.hgr", "--r3.hit"}));
        // After the edits r1 is 10 + 1 + 0 + 9 = 20 and r3 is 10 + 1 = 11, so the group has 20 +
        // 46 + 11 = 77.
        QCOMPARE(GridTexts(again), (QStringList{"77", "20", "46", "11", "11"}));
    }

    // A copied or renamed group file still holds its original's title; it opens,
    // counts as saved, is refused a second time and is saved under its own name,
    // leaving the original as it was.
    void ACopiedOrRenamedGroupIsTheFileOpened_data() {
        QTest::addColumn<bool>("originalKept");
        QTest::newRow("copied") << true;
        QTest::newRow("renamed") << false;
    }
    void ACopiedOrRenamedGroupIsTheFileOpened() {
        QFETCH(bool, originalKept);
        TDataFrame frame;
        const QString original = frame.WriteGroup("g.hgr", {R1(), R2()}, {{"s.hgr", {R3()}}});
        // Taken before anything is opened, to show at the end that saving the copy did not touch
        // the original.
        const QByteArray originalBytes = FileBytes(original);
        const QString opened = frame.InDir("copy.hgr");
        QVERIFY(QFile::copy(original, opened));
        // The renamed case is made by copying and then removing the original, which leaves the
        // same files as a rename.
        if (!originalKept)
            QVERIFY(QFile::remove(original));
        frame.DatMgr->OpenFile(opened);
        // The top node bears the name of the file on disk, while the title stored inside is still
        // g.hgr.
        QCOMPARE(frame.Texts(),
                 (QStringList{"copy.hgr", "-r1.hit", "-r2.hit", "-s.hgr", "--r3.hit"}));
        QVERIFY(frame.DatMgr->AllSaved());
        {
            TModalAnswers answers({Ok});
            frame.DatMgr->OpenFile(opened);
            QCOMPARE(answers.Texts, QStringList{"同名のファイルが既に開かれています."});
        }
        QCOMPARE(frame.Tree->topLevelItemCount(), 1);

        EditRecord(frame, WindowOf(frame, "r1.hit"));
        frame.Tree->SelectNode(frame.Node("copy.hgr"));
        {
            // The group already has a path, so no save dialog comes, just the question about
            // replacing that file. It gives the bare name copy.hgr, unlike the question for a
            // record, which gives the full path.
            TModalAnswers answers({Ok});
            frame.DatMgr->SaveSelectedGroup();
            QCOMPARE(answers.Texts, QStringList{"\"copy.hgr\" は既に存在します。\n上書きしますか?"});
        }
        QVERIFY(frame.DatMgr->AllSaved());
        const TGroupContents contents = ReadGroupFile(opened.toStdString());
        // The title inside the file now follows its own name, so the stored g.hgr is gone after
        // the first save.
        QCOMPARE(contents.Title, std::string("copy.hgr"));
        QCOMPARE(contents.Members.at(0).Rec.Arrows[2].Score, std::uint8_t(1));
        // In the renamed case this would fail if the save had gone by the old title and created
        // g.hgr again.
        QCOMPARE(QFile::exists(original), originalKept);
        if (originalKept)
            QCOMPARE(FileBytes(original), originalBytes);
    }

    // A sub-group named longer than the stored name field holds (one dragged in
    // from the top level) is saved under a shortened name that keeps ".hgr".
    void ASubGroupWithALongNameIsSavedAndReadBack() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        // The new name has 33 characters. Read back it has 30: the part before the extension is
        // cut from 29 to 26 characters and ".hgr" stays whole.
        frame.Node("s.hgr")->SetText("Indoor season 2024 weeks 1-12.hgr");
        // Called on the tree manager with a path, so neither a save dialog nor a question about
        // overwriting needs an answer.
        frame.TvMgr->SaveGroup(frame.Node("g.hgr"), frame.InDir("g.hgr"));
        QVERIFY(frame.DatMgr->AllSaved());
        TDataFrame again;
        again.DatMgr->OpenFile(frame.InDir("g.hgr"));
        QCOMPARE(again.Texts(), (QStringList{"g.hgr", "-r1.hit", "-r2.hit",
                                             "-Indoor season 2024 weeks 1.hgr", "--r3.hit"}));
        QCOMPARE(GridTexts(again), (QStringList{"95", "29", "46", "20", "20"}));
    }

    // A failed write leaves the group and its members changed and says why.
    void FailedGroupWriteKeepsEverythingChanged() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        EditRecord(frame, WindowOf(frame, "r2.hit"));
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        // The folders do not exist, so the write fails after the save dialog has been accepted.
        const QString target = frame.InDir("missing/folder/x.hgr");
        // Two steps: the save dialog and then the report of the failure. Texts collects message
        // boxes alone, so the report is its first entry.
        TModalAnswers answers({TModalAnswers::Save(target), Ok});
        QVERIFY(!frame.DatMgr->SaveGroupAs(frame.Node("g.hgr")));
        QVERIFY(answers.Texts.value(0).contains(target));
        QVERIFY(!WindowOf(frame, "r2.hit")->Saved());
        QVERIFY(!TGroupFile::Unchanged(frame.Node("g.hgr")));
        // The group still points to the file it was opened from, and a later save does not go to
        // the path that failed.
        QCOMPARE(frame.Node("g.hgr")->Group()->FilePath, frame.InDir("g.hgr"));
        QVERIFY(!QFile::exists(target));
    }

    // The group's mark through open, drag, remove and save.
    void UnchangedMarkFollowsTheGroup() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        const QString loose = frame.WriteHit("a.hit", ScoredRecord("a.hit", {9}));
        // With nothing selected the record opens at the top level; with g.hgr still chosen it
        // would join that group and there would be nothing to drag.
        frame.Tree->SelectNode(nullptr);
        frame.DatMgr->OpenFile(loose);
        // The node is looked up by name on each call, so this works until the group is saved as
        // g2.hgr further down.
        auto unchanged = [&] {
            return TGroupFile::Unchanged(frame.Node("g.hgr"));
        };
        QVERIFY(unchanged());
        // Opening another group leaves this one's mark alone.
        frame.DatMgr->OpenFile(frame.WriteGroup("other.hgr", {ScoredRecord("o.hit", {9})}));
        QVERIFY(unchanged());
        QVERIFY(frame.Tree->DropNode(frame.Node("a.hit"), frame.Node("g.hgr"), TDropPoint::OnItem));
        QVERIFY(!unchanged());
        // Moving a record into a group counts as a change to both: the group loses its mark, and
        // the record's window is no longer saved although its shots are the same.
        QVERIFY(!frame.Node("a.hit")->Window()->Saved());
        QVERIFY(frame.Node("a.hit")->Window()->FromGroup());
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        {
            TModalAnswers answers({TModalAnswers::Save(frame.InDir("g2.hgr"))});
            frame.DatMgr->SaveGroupAs(frame.Node("g.hgr"));
        }
        QVERIFY(TGroupFile::Unchanged(frame.Node("g2.hgr")));
        {
            // Removing a member asks first; on Ok the record's window closes too, so r2 is missing
            // from the titles at the end.
            TModalAnswers answers({Ok});
            QVERIFY(frame.DatMgr->RemoveFromGroup(frame.Node("r2.hit")));
            QCOMPARE(answers.Texts,
                     QStringList{"\"r2.hit\" をグループ \"g2.hgr\"\nから削除しますか？"});
            QCOMPARE(answers.Captions, QStringList{"グループから削除の確認"});
        }
        QVERIFY(!TGroupFile::Unchanged(frame.Node("g2.hgr")));
        QCOMPARE(frame.WindowTitles(), (QStringList{"a", "o", "r1", "r3"}));
    }

    // Closing a window by its close box asks as its state requires.
    void ClosingAWindowAsks_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveAs"); // the save dialog follows and is answered
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closed");
        // Three states, three questions: a changed record is offered for saving, a saved one is
        // just confirmed for removal, and a group member is confirmed for removal from its group.
        const QString changed = "\"a.hit\" は変更されています。\nHitデータを保存しますか？";
        const QString remove = "\"r1.hit\" をグループ \"g.hgr\"\nから削除しますか？";
        // For a changed record Cancel keeps the window, No closes it and drops the edit, and Yes
        // goes on to the save dialog before closing.
        QTest::newRow("changed, cancel") << true << false << int(QMessageBox::Cancel) << false << changed << false;
        QTest::newRow("changed, no") << true << false << int(QMessageBox::No) << false << changed << true;
        QTest::newRow("changed, yes") << true << false << int(QMessageBox::Yes) << true << changed << true;
        QTest::newRow("saved, cancel")
            << false << false << int(QMessageBox::Cancel) << false
            << "\"a.hit\" を削除しますか？\nファイルは削除されません。" << false;
        QTest::newRow("saved, ok")
            << false << false << int(QMessageBox::Ok) << false
            << "\"a.hit\" を削除しますか？\nファイルは削除されません。" << true;
        QTest::newRow("member, cancel") << false << true << int(QMessageBox::Cancel) << false << remove << false;
        QTest::newRow("member, ok") << false << true << int(QMessageBox::Ok) << false << remove << true;
    }
    void ClosingAWindowAsks() {
        QFETCH(bool, changed);
        QFETCH(bool, member);
        QFETCH(int, answer);
        QFETCH(bool, saveAs);
        QFETCH(QString, text);
        QFETCH(bool, closed);
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        OpenSampleGroup(frame);
        const QString node = member ? "r1.hit" : "a.hit";
        TMDIChild* window = WindowOf(frame, node);
        if (changed)
            EditRecord(frame, window);
        // Read before closing, since the window may be destroyed by the time its title is
        // compared.
        const QString title = window->Title();
        Steps steps{TModalAnswers::Box(QMessageBox::StandardButton(answer))};
        if (saveAs)
            steps << TModalAnswers::Save(frame.InDir("kept.hit"));
        TModalAnswers answers(steps);
        window->SubWindow()->close();
        QCOMPARE(answers.Texts.value(0), text);
        // After saving under another name the record is called kept, so a window wrongly left open
        // would have that title. Looking for the old title would pass in that case and prove
        // nothing.
        QCOMPARE(frame.WindowTitles().contains(saveAs ? "kept" : title), !closed);
        QCOMPARE(frame.Node(saveAs ? "kept.hit" : node) != nullptr, !closed);
        if (saveAs)
            QVERIFY(QFile::exists(frame.InDir("kept.hit")));
        // The group now lacks a member its file still has, so it must count as changed.
        if (member && closed)
            QVERIFY(!TGroupFile::Unchanged(frame.Node("g.hgr")));
    }

    // Deleting a top-level record from the tree asks as closing its window does.
    void DeletingARecordAsks_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveAs"); // the save dialog follows and is answered
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("deleted");
        const QString changed = "\"a.hit\" は変更されています。\nHitデータを保存しますか？";
        const QString saved = "\"a.hit\" を削除しますか？\nファイルは削除されません。";
        QTest::newRow("changed, cancel") << true << int(QMessageBox::Cancel) << false << changed << false;
        QTest::newRow("changed, no") << true << int(QMessageBox::No) << false << changed << true;
        QTest::newRow("changed, yes") << true << int(QMessageBox::Yes) << true << changed << true;
        QTest::newRow("saved, cancel") << false << int(QMessageBox::Cancel) << false << saved << false;
        QTest::newRow("saved, ok") << false << int(QMessageBox::Ok) << false << saved << true;
    }
    void DeletingARecordAsks() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saveAs);
        QFETCH(QString, text);
        QFETCH(bool, deleted);
        TDataFrame frame;
        // Two shots, so that the edited shot 2 lies within the record and is saved with it. b.hit
        // is there to show that deleting takes the selected record and nothing else.
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9, 9})));
        frame.DatMgr->OpenFile(frame.WriteHit("b.hit", ScoredRecord("b.hit", {9})));
        if (changed)
            EditRecord(frame, WindowOf(frame, "a.hit"));
        frame.Tree->SelectNode(frame.Node("a.hit"));
        Steps steps{TModalAnswers::Box(QMessageBox::StandardButton(answer))};
        if (saveAs)
            steps << TModalAnswers::Save(frame.InDir("kept.hit"));
        TModalAnswers answers(steps);
        frame.DatMgr->DeleteSelectedNode();
        QCOMPARE(answers.Texts.value(0), text);
        // Done means that no step is left over: with a save expected, both the question and the
        // save dialog must have come.
        QVERIFY(answers.Done());
        QCOMPARE(frame.Texts(), deleted ? QStringList{"b.hit"} : (QStringList{"a.hit", "b.hit"}));
        QCOMPARE(frame.WindowTitles(), deleted ? QStringList{"b"} : (QStringList{"a", "b"}));
        // The saved file must hold the edit: shot 2 reads back as 1 where the original had 9.
        if (saveAs) {
            THitLoader kept;
            kept.LoadFromFile(frame.InDir("kept.hit").toStdString());
            QCOMPARE(kept.ShootRec().Arrows[2].Score, std::uint8_t(1));
        }
    }

    // Quitting asks once per changed record; Cancel keeps everything as it was.
    void QuittingWithThreeChangedRecords() {
        TDataFrame frame;
        for (const char* name : {"a.hit", "b.hit", "c.hit"}) {
            // An empty template, because that kind takes new shots. The change is then made as a
            // user would make it and not by writing to the record.
            TShootRec rec = ScoredRecord(name, {});
            rec.Memo.RecordKind = Template;
            frame.DatMgr->OpenFile(frame.WriteHit(name, rec));
            PlaceShotAtCentre(WindowOf(frame, name));
            QVERIFY(!WindowOf(frame, name)->Saved());
        }
        // a.hit is answered with No in both rounds below, so its file has to stay byte for byte
        // the same.
        const QByteArray untouched = [&] {
            QFile file(frame.InDir("a.hit"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            // No for a.hit, then Cancel for b.hit. Cancel ends the questions, so c.hit is not
            // asked about and the query returns false.
            TModalAnswers answers({No, Cancel});
            QVERIFY(!frame.DatMgr->CloseQueryAll());
            QCOMPARE(answers.Texts, (QStringList{"\"a.hit\" は変更されています。\nHitデータを保存しますか？",
                                                 "\"b.hit\" は変更されています。\nHitデータを保存しますか？"}));
            QCOMPARE(answers.Captions.value(1), QStringLiteral("変更を保存の確認"));
        }
        // The No given for a.hit has closed nothing, because the quit was cancelled after it.
        QCOMPARE(frame.WindowTitles(), (QStringList{"a", "b", "c"}));
        {
            // The second round starts again from a.hit, since the earlier No was not remembered.
            // Four steps: No for a, Yes for b with its save dialog, No for c.
            TModalAnswers answers({No, Yes, TModalAnswers::Save(frame.InDir("b2.hit")), No});
            QVERIFY(frame.DatMgr->CloseQueryAll());
            QCOMPARE(answers.Answered, 4);
        }
        THitLoader written;
        written.LoadFromFile(frame.InDir("b2.hit").toStdString());
        QCOMPARE(written.ShootRec().Arrows[1].Index, 1);
        // The record was opened as a template; with a shot placed on it, it is saved as a game.
        QCOMPARE(written.ShootRec().Memo.RecordKind, std::uint8_t(Game));
        QFile file(frame.InDir("a.hit"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), untouched);
    }

    void QuittingWithAChangedGroupMember() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        EditRecord(frame, WindowOf(frame, "r3.hit"));
        QString offered;
        // The second step is written out instead of using TModalAnswers::Save, because it has to
        // note the file the dialog offers before turning it down.
        TModalAnswers answers({Yes, [&](QWidget* widget) {
                                   auto* dialog = qobject_cast<QFileDialog*>(widget);
                                   offered = dialog->selectedFiles().value(0);
                                   dialog->reject();
                               }});
        // Turning down the save dialog counts as cancelling: the query returns false and the
        // windows stay open.
        QVERIFY(!frame.DatMgr->CloseQueryAll());
        // The changed record lies in s.hgr, but the question names the top-level group, as that is
        // what has a file to save.
        QCOMPARE(answers.Texts,
                 QStringList{"\"g.hgr\" のデータ構成は変更されています。\nグループを保存しますか？"});
        QVERIFY(offered.endsWith("g.hgr"));
        QCOMPARE(frame.WindowTitles(), (QStringList{"r1", "r2", "r3"}));
    }

    void EachGroupWithAChangedSubGroupIsAskedOnce() {
        TDataFrame frame;
        OpenSampleGroup(frame, "g.hgr");
        // t.hgr holds two records that are both edited below, so h.hgr would be asked about twice
        // if the questions followed the records.
        frame.DatMgr->OpenFile(frame.WriteGroup("h.hgr", {ScoredRecord("q.hit", {9})},
                                                {{"t.hgr", {ScoredRecord("u.hit", {9, 9}), ScoredRecord("v.hit", {9, 9})}}}));
        EditRecord(frame, WindowOf(frame, "r3.hit"));
        EditRecord(frame, WindowOf(frame, "u.hit"));
        EditRecord(frame, WindowOf(frame, "v.hit"));
        // Two steps for three edited records: one question for g.hgr and one for h.hgr.
        TModalAnswers answers({No, No});
        QVERIFY(frame.DatMgr->CloseQueryAll());
        QCOMPARE(answers.Texts.size(), 2);
        QVERIFY(answers.Texts[0].startsWith("\"g.hgr\""));
        QVERIFY(answers.Texts[1].startsWith("\"h.hgr\""));
    }

    void DeletingGroups() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        {
            TModalAnswers answers({Cancel});
            // The key is sent to the tree itself, which tests the way from the keyboard to the
            // deletion as well.
            QTest::keyClick(frame.Tree, Qt::Key_Delete);
            QCOMPARE(answers.Texts,
                     QStringList{"\"g.hgr\" を削除しますか？\nファイルは削除されません。"});
            QCOMPARE(answers.Captions, QStringList{"削除の確認"});
            QCOMPARE(answers.Icons, QList<QMessageBox::Icon>{QMessageBox::Question});
        }
        QCOMPARE(frame.WindowTitles().size(), 3);
        // With a member changed the same key now brings the question about saving the group, and
        // No deletes it without saving.
        EditRecord(frame, WindowOf(frame, "r1.hit"));
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        {
            TModalAnswers answers({No});
            QTest::keyClick(frame.Tree, Qt::Key_Delete);
            QVERIFY(answers.Texts.value(0).contains("のデータ構成は変更されています。"));
        }
        QCOMPARE(frame.Tree->topLevelItemCount(), 0);
        // The windows of the members have gone with the group, including that of the record in its
        // sub-group.
        QVERIFY(frame.WindowTitles().isEmpty());
    }

    void EmptyGroupsGoWithoutAQuestion() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        frame.Tree->AddNode(new TFileNode("e.hgr", THgrRec{}));
        frame.Tree->AddNode(new TFileNode("f.hgr", THgrRec{}));
        frame.Tree->SelectNode(frame.Node("f.hgr"));
        // No answers are set up here, as no question may come; one that did would leave the test
        // waiting for a click.
        frame.DatMgr->DeleteSelectedNode();
        QCOMPARE(frame.Texts(), (QStringList{"a.hit", "e.hgr"}));
        // The last record goes; the empty group left alone goes with it.
        frame.Tree->SelectNode(frame.Node("a.hit"));
        TModalAnswers answers({Ok});
        frame.DatMgr->DeleteSelectedNode();
        QCOMPARE(frame.Tree->topLevelItemCount(), 0);
        QVERIFY(frame.WindowTitles().isEmpty());
    }

    void OverwritingAsksFirst() {
        TDataFrame frame;
        const QString path = frame.WriteHit("a.hit", ScoredRecord("a.hit", {9, 9}));
        frame.DatMgr->OpenFile(path);
        EditRecord(frame, frame.DatMgr->ActiveChild());
        {
            TModalAnswers answers({Cancel});
            frame.DatMgr->SaveActive();
            // For a record the question shows the full path, not the bare file name.
            QCOMPARE(answers.Texts, QStringList{QString("\"%1\" は既に存在します。\n上書きしますか?").arg(path)});
            QCOMPARE(answers.Captions, QStringList{"上書き保存の確認"});
        }
        // Read afresh from disk: after Cancel the file still has the old 9 while the window keeps
        // its unsaved edit.
        THitLoader before;
        before.LoadFromFile(path.toStdString());
        QCOMPARE(before.ShootRec().Arrows[2].Score, std::uint8_t(9));
        QVERIFY(!frame.DatMgr->ActiveChild()->Saved());
        {
            TModalAnswers answers({Ok});
            frame.DatMgr->SaveActive();
        }
        THitLoader after;
        after.LoadFromFile(path.toStdString());
        QCOMPARE(after.ShootRec().Arrows[2].Score, std::uint8_t(1));
        QVERIFY(frame.DatMgr->ActiveChild()->Saved());
    }

    // The save dialog asks about the name as typed; the extension added after it
    // makes another name, which is asked about before that file is replaced.
    void AnAddedExtensionAsksBeforeOverwriting() {
        TDataFrame frame;
        // The name typed later is a.txt, which does not exist; adding the extension turns it into
        // this file, which does.
        const QString existing = frame.WriteHit("a.txt.hit", ScoredRecord("a.txt.hit", {9, 9}));
        const auto bytes = [&] {
            QFile file(existing);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        frame.DatMgr->OpenFile(frame.WriteHit("b.hit", ScoredRecord("b.hit", {10})));
        {
            // Two steps: the dialog takes a.txt, then the question names a.txt.hit. Cancel there
            // makes the whole save return false.
            TModalAnswers answers({TModalAnswers::Save(frame.InDir("a.txt")), Cancel});
            QVERIFY(!frame.DatMgr->SaveActiveAs());
            QCOMPARE(answers.Texts,
                     QStringList{QString("\"%1\" は既に存在します。\n上書きしますか?").arg(existing)});
        }
        QCOMPARE(bytes(), before);
        // The record keeps its old name after the cancelled save.
        QVERIFY(frame.Node("b.hit"));
        {
            TModalAnswers answers({TModalAnswers::Save(frame.InDir("a.txt")), Ok});
            QVERIFY(frame.DatMgr->SaveActiveAs());
            QCOMPARE(answers.Answered, 2);
        }
        THitLoader after;
        after.LoadFromFile(existing.toStdString());
        // The 10 of b.hit has replaced the 9 that stood in the file.
        QCOMPARE(after.ShootRec().Arrows[1].Score, std::uint8_t(10));
        QVERIFY(frame.Node("a.txt.hit"));
    }

    void CommandsFollowTheSelection() {
        TDataFrame frame;
        // Gives one digit per command in the order of this list, 1 for enabled, so "110010" means
        // both group saves and ViewZoomin.
        auto enabled = [&] {
            QString states;
            for (const char* name : {"FileSaveGroup", "FileSaveAsGroup", "FileSaveAs", "FileSave",
                                     "ViewZoomin", "FileSaveAll"})
                states += frame.Action(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return states;
        };
        frame.DatMgr->MenuUpdate();
        QCOMPARE(enabled(), QStringLiteral("000000"));
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        OpenSampleGroup(frame);
        const struct {
            const char* Node;
            // A top-level group can be saved, a sub-group cannot because it has no file of its
            // own, and a top-level record has both record saves. ViewZoomin is on in each case, as
            // windows are open.
            const char* States;
        } cases[] = {{"g.hgr", "110010"}, {"s.hgr", "000010"}, {"a.hit", "001110"}};
        for (const auto& c : cases) {
            frame.Tree->SelectNode(frame.Node(c.Node));
            QCOMPARE(enabled(), QString::fromLatin1(c.States));
        }
        EditRecord(frame, WindowOf(frame, "a.hit"));
        frame.Tree->SelectNode(frame.Node("r1.hit"));
        // The member's window is also made the active one, so that selection and active window
        // point to the same record.
        WindowOf(frame, "r1.hit")->BringToFront();
        frame.DatMgr->MenuUpdate();
        // A group member can be saved elsewhere but not in place, so FileSaveAs is on and FileSave
        // is off. The last digit is now 1 because a.hit has been edited.
        QCOMPARE(enabled(), QStringLiteral("001011"));
    }

    // Once the last document window is closed, only empty groups are left:
    // there is no record to save.
    void SavingARecordNeedsItsWindow() {
        TDataFrame frame;
        // Two empty groups are needed: a single one left alone goes together with the last record,
        // as EmptyGroupsGoWithoutAQuestion shows, and the tree would end up empty.
        frame.Tree->AddNode(new TFileNode("e.hgr", THgrRec{}));
        frame.Tree->AddNode(new TFileNode("f.hgr", THgrRec{}));
        frame.Tree->SelectNode(nullptr);
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        frame.Tree->SelectNode(frame.Node("a.hit"));
        QVERIFY(frame.Action("FileSave")->isEnabled());
        QVERIFY(frame.Action("FileSaveAs")->isEnabled());
        {
            TModalAnswers answers({Ok});
            WindowOf(frame, "a.hit")->SubWindow()->close();
            QCOMPARE(answers.Texts,
                     QStringList{"\"a.hit\" を削除しますか？\nファイルは削除されません。"});
        }
        QCOMPARE(frame.Texts(), (QStringList{"e.hgr", "f.hgr"}));
        QVERIFY(frame.WindowTitles().isEmpty());
        // Both states are tried, nothing selected and an empty group selected, since neither leads
        // to a record that could be saved.
        for (TFileNode* selected : QList<TFileNode*>{nullptr, frame.Node("e.hgr")}) {
            frame.Tree->SelectNode(selected);
            frame.DatMgr->MenuUpdate();
            QVERIFY(!frame.Action("FileSave")->isEnabled());
            QVERIFY(!frame.Action("FileSaveAs")->isEnabled());
        }
    }

    void CaptionNamesTheGroupOfTheActiveWindow() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        // r3 lies in the sub-group s.hgr, yet the caption names g.hgr, the group at the top.
        const struct {
            const char* Node;
            const char* Caption;
        } cases[] = {{"r1.hit", "Zendro   [g.hgr]"}, {"r3.hit", "Zendro   [g.hgr]"}};
        for (const auto& c : cases) {
            WindowOf(frame, c.Node)->BringToFront();
            frame.DatMgr->UpdateMainCaption();
            QCOMPARE(frame.Frame.windowTitle(), QString::fromUtf8(c.Caption));
        }
        // A record opened while a group is chosen joins it: its caption names the group too.
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        QCOMPARE(frame.Frame.windowTitle(), QStringLiteral("Zendro   [g.hgr]"));
        frame.Tree->SelectNode(frame.Node("a.hit"));
        // The signal is emitted directly in place of a real double click. Afterwards no group is
        // the target for opened files, so b.hit lands at the top level and the caption names no
        // group.
        emit frame.Tree->itemDoubleClicked(frame.Node("a.hit"), 0);
        QVERIFY(!frame.TvMgr->TargetGroupNode());
        frame.DatMgr->OpenFile(frame.WriteHit("b.hit", ScoredRecord("b.hit", {9})));
        QCOMPARE(frame.Node("b.hit")->Level(), 0);
        QCOMPARE(frame.Frame.windowTitle(), QStringLiteral("Zendro"));
    }

    void PrintTicksLiveInTheRecords() {
        TDataFrame frame;
        OpenSampleGroup(frame);
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        frame.TvMgr->Action("TreeViewChkBoxSelect")->trigger();
        // The three ticks include r3 in the sub-group, so ticking a group reaches down through its
        // levels.
        QCOMPARE(frame.TvMgr->PrintTargets().size(), 3);
        QVERIFY(frame.Action("Printing")->isEnabled());
        frame.Tree->SelectNode(frame.Node("r2.hit"));
        QTest::keyClick(frame.Tree, Qt::Key_Space);
        // The tick is kept in the record itself, so it can be read back there after the key press.
        QCOMPARE(WindowOf(frame, "r2.hit")->Target()->Record().PrintCheck, std::uint8_t(0));
        QCOMPARE(frame.TvMgr->PrintTargets().size(), 2);
        // Two of the three members are ticked at this point, so ticking the rest and clearing the
        // ticks both make sense and both entries must be visible.
        frame.TvMgr->PreparePopupMenu(frame.Node("g.hgr"));
        QMenu* menu = frame.TvMgr->NodeMenu();
        auto* all = menu->findChild<QAction*>("NdClk_SelectAll");
        auto* none = menu->findChild<QAction*>("NdClk_NotSelectAll");
        QVERIFY(all->isVisible() && none->isVisible());
        QCOMPARE(all->text(), QStringLiteral("全て選択する"));
        QCOMPARE(none->text(), QStringLiteral("全て選択を解除"));
        // The ticks survive sorting and refreshing, and the window bar shows them.
        frame.TvMgr->Action("TreeViewSort")->trigger();
        QVERIFY(frame.Node("r1.hit")->IsChecked());
        QVERIFY(!frame.Node("r2.hit")->IsChecked());
    }

    // A hit file, and a group member stored under a name without its extension
    // (as a new record's is), whose window looks as if renamed through its memo.
    void RenamingANodeRenamesItsWindow_data() {
        QTest::addColumn<bool>("member");
        QTest::newRow("hit file") << false;
        QTest::newRow("group member stored without .hit") << true;
    }
    void RenamingANodeRenamesItsWindow() {
        QFETCH(bool, member);
        TDataFrame frame;
        // In the group case the record is stored as plain "a", yet the node looked up next must be
        // called a.hit, so the extension is added on opening.
        frame.DatMgr->OpenFile(member ? frame.WriteGroup("g.hgr", {ScoredRecord("a", {9})})
                                      : frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        TFileNode* node = frame.Node("a.hit");
        QVERIFY(node);
        // The name is changed on the node alone. After the refresh the window's title and the file
        // name in its record have to agree with it, and the window counts as changed.
        node->SetText("renamed.hit");
        frame.TvMgr->RefreshTree();
        QCOMPARE(node->Text(), QStringLiteral("renamed.hit"));
        TMDIChild* window = node->Window();
        QCOMPARE(window->Title(), QStringLiteral("renamed"));
        QCOMPARE(window->Target()->Record().Memo.FileName, std::string("renamed.hit"));
        QVERIFY(!window->Saved());
    }

    // A record renamed through its memo has a name but no folder: saving asks
    // where to put it instead of writing over a file of that name in the
    // program's working folder.
    void ARecordWithoutAFolderIsNotSavedIntoTheWorkingFolder() {
        TDataFrame frame;
        TWorkingFolder working;
        QVERIFY(working.Entered());
        // It has the very name the record will get. A path without a folder is resolved against
        // the working folder, so saving to "morning.hit" would hit this file.
        const QString stranger = working.filePath("morning.hit");
        THitSaver(ScoredRecord("morning.hit", {1})).SaveToFile(stranger.toStdString());
        const QByteArray before = FileBytes(stranger);
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        TMDIChild* window = frame.DatMgr->ActiveChild();
        TValueListGrid* memo = window->HitValueListGrid();
        // The value is put into the grid and Return pressed on its row, as a user confirms an
        // entry. The row is one higher than the item's index.
        memo->SetValues(THitValueList::KeyText(THitValueList::ItemFileName), QStringLiteral("morning"));
        memo->SetRow(THitValueList::ItemFileName + 1);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(window->Path(), QStringLiteral("morning.hit"));
        {
            // Whatever opens is turned down: a save dialog, not a question about the stranger.
            TModalAnswers answers({[](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }});
            frame.DatMgr->SaveActive();
            QCOMPARE(answers.Answered, 1);
            // Something was answered, yet no text was recorded; as texts come from message boxes
            // alone, it was the save dialog that opened.
            QVERIFY(answers.Texts.isEmpty());
        }
        QCOMPARE(FileBytes(stranger), before);
        QVERIFY(!window->Saved());
    }

    // Dates and versions put dots into names: such a record opened, saved, or in
    // a group opened or saved, is not changed until the user changes it.
    void ANameWithDotsStaysSaved() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("2024.05.01.hit", ScoredRecord("2024.05.01.hit", {9})));
        TMDIChild* window = WindowOf(frame, "2024.05.01.hit");
        frame.TvMgr->RefreshTree();
        // Just the final ".hit" is taken off. Cutting at the first dot would leave "2024", and the
        // refresh could then take the difference for a renaming and mark the window as changed.
        QCOMPARE(window->Title(), QStringLiteral("2024.05.01"));
        QVERIFY(window->Saved());
        EditRecord(frame, window);
        {
            // The one answer is for the question about overwriting the record's own file.
            TModalAnswers answers({Ok});
            frame.DatMgr->SaveActive();
            QCOMPARE(answers.Answered, 1);
        }
        QVERIFY(window->Saved());

        frame.Tree->SelectNode(nullptr);
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {ScoredRecord("v1.2.hit", {9}), R2()}));
        frame.TvMgr->RefreshTree();
        QVERIFY(frame.DatMgr->AllSaved());
        // No question is expected. The step is there so that an unexpected one gets answered and
        // counted, and the test fails at the last check instead of hanging.
        TModalAnswers answers({Cancel});
        QVERIFY(frame.DatMgr->CloseQueryAll());
        QCOMPARE(answers.Answered, 0);
    }

    // A group collapsed and expanded again, by the tree's command or by its
    // arrow, shows a total beside every member.
    void ExpandingAGroupShowsItsMembersTotals() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        frame.Tree->SelectNode(nullptr);
        frame.DatMgr->OpenFile(
            frame.WriteGroup("g.hgr", {ScoredRecord("r1.hit", {9}), ScoredRecord("r2.hit", {8})}));
        // From the top: a.hit with 9, the group with 9 + 8 = 17, then its two members with 9 and
        // 8.
        const QStringList expanded = {"9", "17", "9", "8"};
        QCOMPARE(GridTexts(frame), expanded);
        TFileNode* group = frame.Node("g.hgr");
        group->setExpanded(false);
        // The rows of the members go, but the group's total still includes them.
        QCOMPARE(GridTexts(frame), (QStringList{"9", "17"}));
        frame.Tree->SelectNode(group);
        frame.TvMgr->Action("TreeViewExpand")->trigger();
        QCOMPARE(GridTexts(frame), expanded);

        group->setExpanded(false);
        const QRect row = frame.Tree->visualItemRect(group);
        // The arrow is drawn in the indentation just left of the item's rectangle, so half an
        // indentation back from its left edge hits the middle of it. The click goes to the
        // viewport, which is the widget that receives mouse events in an item view.
        QTest::mouseClick(frame.Tree->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() - frame.Tree->indentation() / 2, row.center().y()));
        QVERIFY(group->isExpanded());
        QCOMPARE(GridTexts(frame), expanded);
    }

    // The save dialogs open in the folder the group or record came from and
    // offer its file: a group saved on quitting, taken as offered, goes over
    // the file it was opened from, not into the program's working folder.
    void SaveDialogsOfferTheFileOpened() {
        TDataFrame frame;
        TWorkingFolder working;
        QVERIFY(working.Entered());
        const QString group = frame.WriteGroup("g.hgr", {R1()});
        const QString record = frame.WriteHit("a.hit", ScoredRecord("a.hit", {9}));
        const QByteArray before = FileBytes(group);
        frame.DatMgr->OpenFile(group);
        frame.Tree->SelectNode(nullptr);
        frame.DatMgr->OpenFile(record);
        EditRecord(frame, WindowOf(frame, "r1.hit"));
        EditRecord(frame, WindowOf(frame, "a.hit"));
        // Yes to every question (saving, replacing the file) and each save
        // dialog taken as offered.
        QStringList offered;
        // One step serves both kinds of dialog, so it can be repeated without knowing which comes
        // next. TModalAnswers arms its next timer after a step returns; a step that itself waited
        // for the question about replacing would therefore block.
        const auto answer = [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                offered << dialog->selectedFiles().value(0);
                // Queued: the question about replacing the file comes after this step.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
            }
        };
        // Six copies of the step, three for the record and three for the group: the question about
        // saving, the save dialog and the question about replacing the file.
        TModalAnswers answers(Steps(6, answer));
        QVERIFY(frame.DatMgr->CloseQueryAll());
        // The record at the top level comes before the group, and both are offered with the full
        // path they were opened from.
        QCOMPARE(offered, (QStringList{record, group}));
        QVERIFY(!QFile::exists(working.filePath("g.hgr")));
        QVERIFY(!QFile::exists(working.filePath("a.hit")));
        // The edited member has been written over the file the group came from.
        QVERIFY(FileBytes(group) != before);
    }

    void RightClickOnEmptySpaceOffersNewNodes() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        // Makes sure that something is selected beforehand, as otherwise the last check would show
        // nothing.
        QVERIFY(frame.Tree->SelectedNode());
        // Set up before the request, so that the menu is checked and closed even while the call
        // that opens it is still waiting.
        QTimer::singleShot(20, this, [&] {
            QVERIFY(frame.TvMgr->PlusMenu()->isVisible());
            frame.TvMgr->PlusMenu()->close();
        });
        // Five pixels above the lower edge, well below the single row, so the position belongs to
        // no node.
        emit frame.Tree->customContextMenuRequested(QPoint(5, frame.Tree->viewport()->height() - 5));
        QTRY_VERIFY(!frame.TvMgr->PlusMenu()->isVisible());
        QVERIFY(!frame.Tree->SelectedNode());
    }

    // A group holding a record and an empty sub-group, dragged onto another
    // top-level group, would carry the sub-group to level 2, below anything a
    // group file holds: a record opened into it was then left out of the file.
    // The drop is refused and every record shown is saved with its group.
    void AGroupCarryingASubGroupIsNotDroppedIntoAGroup() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("t.hgr", {ScoredRecord("a.hit", {9})}));
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {ScoredRecord("b.hit", {9})}));
        TFileNode* g = frame.Node("g.hgr");
        frame.Tree->AddNode(new TFileNode("e.hgr", THgrRec{}), g); // a new, empty sub-group
        // The result of the drop is not checked; the levels of the groups afterwards are what
        // counts, and no group may lie deeper than level 1.
        frame.Tree->DropNode(g, frame.Node("t.hgr"), TDropPoint::OnItem);
        for (TFileNode* node : frame.Tree->AllNodes())
            if (node->IsGroup())
                QVERIFY2(node->Level() <= 1, qPrintable(frame.Texts().join(QLatin1Char(' '))));
        frame.Tree->SelectNode(frame.Node("e.hgr"));
        frame.DatMgr->OpenFile(frame.WriteHit("x.hit", ScoredRecord("x.hit", {10, 10})));
        QVERIFY(frame.Node("x.hit"));
        // x.hit was opened into the selected e.hgr, so its parent is e.hgr and the parent of that
        // is the top-level group to save.
        TFileNode* top = TFileNode::Of(frame.Node("x.hit")->parent()->parent());
        frame.TvMgr->SaveGroup(top, frame.InDir("saved.hgr"));
        const TGroupContents saved = ReadGroupFile(frame.InDir("saved.hgr").toStdString());
        // A record directly in the group counts as one and a sub-group as many as it holds: b.hit
        // and the x.hit in e.hgr make 2, which must equal the records shown below the node.
        int records = 0;
        for (const auto& member : saved.Members)
            records += member.IsGroup ? static_cast<int>(member.Records.size()) : 1;
        QCOMPARE(records, TTvManager::HitMembers(frame.Node("saved.hgr")).size());
    }

    // A group member has no folder: renamed in the tree, its window's caption
    // and path are the new name alone.
    void ARenamedMemberKeepsABareName() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(
            frame.WriteGroup("g.hgr", {ScoredRecord("a.hit", {9}), ScoredRecord("b.hit", {8})}));
        // Kept as a pointer, since looking the node up by its old name stops working after the
        // renaming.
        TMDIChild* window = frame.Node("a.hit")->Window();
        QCOMPARE(window->SubWindow()->windowTitle(), QStringLiteral("a.hit"));
        frame.Node("a.hit")->SetText("renamed.hit");
        frame.TvMgr->RefreshTree();
        QCOMPARE(window->Title(), QStringLiteral("renamed"));
        QCOMPARE(window->SubWindow()->windowTitle(), QStringLiteral("renamed.hit"));
        // The path equals the caption and has no folder in front, so the renaming must not add the
        // group's folder or the working folder.
        QCOMPARE(window->Path(), QStringLiteral("renamed.hit"));
    }
};

QTEST_MAIN(TDatManagerTest)
#include "tst_datmanager.moc"
