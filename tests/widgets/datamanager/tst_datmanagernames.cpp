// Names as archers give them (dates with slashes, a name typed with its
// extension, a percent sign): groups and records keep their saved state and
// the questions name them as they are.
#include "DataManagerTestSupport.h"

#include "views/HitValueList.h"
#include "views/ValueListGrid.h"

namespace {

using Steps = QList<TModalAnswers::TStep>;
const auto Ok = TModalAnswers::Box(QMessageBox::Ok);
const auto Cancel = TModalAnswers::Box(QMessageBox::Cancel);

TShootRec R2() { return ScoredRecord("r2.hit", {10, 10, 9, 9, 8}); }
TShootRec R3() { return ScoredRecord("r3.hit", {ScoreX, ScoreX}); }

TMDIChild* WindowOf(TDataFrame& frame, const QString& node) {
    return frame.Node(node) ? frame.Node(node)->Window() : nullptr;
}

} // namespace

class TDatManagerNamesTest : public QObject {
    Q_OBJECT

private slots:
    // A new record named after the day it was shot, saved in a group and the
    // group opened again: nothing has changed yet.
    void AMemberNamedWithSlashesOpensUnchanged() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {ScoredRecord("2024/05/01", {9}), R2()}));
        frame.TvMgr->RefreshTree();
        TMDIChild* window = WindowOf(frame, "2024/05/01.hit");
        QVERIFY(window);
        QVERIFY(window->Saved());
        QVERIFY(frame.DatMgr->AllSaved());
        QCOMPARE(window->Target()->Record().Memo.FileName, std::string("2024/05/01"));
    }

    // A sub-group named after a month counts as unchanged once opened or saved.
    void ASubGroupNamedWithASlashStaysUnchanged() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {R2()}, {{"2024/05.hgr", {R3()}}}));
        QVERIFY(frame.Node("2024/05.hgr"));
        frame.TvMgr->RefreshTree();
        QVERIFY(frame.DatMgr->AllSaved());
    }
    void ASubGroupNamedWithASlashIsUnchangedOnceSaved() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {R2()}, {{"2024/05.hgr", {R3()}}}));
        QVERIFY(frame.Node("2024/05.hgr"));
        frame.TvMgr->SaveGroup(frame.Node("g.hgr"), frame.InDir("g.hgr"));
        QVERIFY(frame.DatMgr->AllSaved());
        // Quitting right after the save asks nothing.
        TModalAnswers answers({Cancel});
        QVERIFY(frame.DatMgr->CloseQueryAll());
        QCOMPARE(answers.Answered, 0);
    }

    // A file named "round.hit.hit": once opened, it counts as saved.
    void ANameEndingInHitTwiceStaysSaved() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(
            frame.WriteHit("round.hit.hit", ScoredRecord("round.hit.hit", {9})));
        TMDIChild* window = WindowOf(frame, "round.hit.hit");
        QVERIFY(window);
        frame.TvMgr->RefreshTree();
        QVERIFY(window->Saved());
    }

    // The memo's file name typed with its extension names the record once, and
    // saved under the name the save dialog offers, the window counts as saved.
    void ARecordRenamedThroughItsMemoWithItsExtensionCanBeSaved() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9})));
        TMDIChild* window = frame.DatMgr->ActiveChild();
        TValueListGrid* memo = window->HitValueListGrid();
        memo->SetValues(THitValueList::KeyText(THitValueList::ItemFileName),
                        QStringLiteral("round.hit"));
        memo->SetRow(THitValueList::ItemFileName + 1);
        QTest::keyClick(memo, Qt::Key_Return);
        frame.TvMgr->RefreshTree();
        const QString offered = frame.Tree->SelectedNode()->Text();
        QCOMPARE(offered, QStringLiteral("round.hit"));
        QVERIFY(frame.DatMgr->SaveChildAs(window, frame.InDir(offered)));
        QVERIFY(window->Saved());
        frame.TvMgr->RefreshTree();
        QVERIFY(window->Saved());
    }

    // The same in a group: after the group is saved, it counts as unchanged.
    void AGroupWithAMemberRenamedThroughItsMemoCanBeSaved() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {ScoredRecord("a.hit", {9}), R2()}));
        TMDIChild* window = WindowOf(frame, "a.hit");
        QVERIFY(window);
        TValueListGrid* memo = window->HitValueListGrid();
        memo->SetValues(THitValueList::KeyText(THitValueList::ItemFileName),
                        QStringLiteral("round.hit"));
        memo->SetRow(THitValueList::ItemFileName + 1);
        QTest::keyClick(memo, Qt::Key_Return);
        frame.TvMgr->SaveGroup(frame.Node("g.hgr"), frame.InDir("g.hgr"));
        QVERIFY(frame.DatMgr->AllSaved());
    }

    // A copied hit file (its record still named after the original) put into a
    // new group: the group holds it under the name the tree shows.
    void ACopiedHitFileKeepsItsNameInAGroup() {
        TDataFrame frame;
        frame.WriteHit("round.hit", ScoredRecord("round.hit", {9}));
        QVERIFY(QFile::copy(frame.InDir("round.hit"), frame.InDir("round copy.hit")));
        auto* group = new TFileNode(QStringLiteral("day.hgr"), THgrRec{});
        frame.Tree->AddNode(group);
        frame.Tree->SelectNode(group);
        frame.DatMgr->OpenFile(frame.InDir("round copy.hit"));
        QCOMPARE(frame.Texts(), (QStringList{"day.hgr", "-round copy.hit"}));
        frame.TvMgr->SaveGroup(frame.Node("day.hgr"), frame.InDir("day.hgr"));
        TDataFrame again;
        again.DatMgr->OpenFile(frame.InDir("day.hgr"));
        QCOMPARE(again.Texts(), (QStringList{"day.hgr", "-round copy.hit"}));
    }

    // A record added to a group and another taken out: the group no longer
    // holds what its file holds, and quitting asks about it.
    void AGroupWithOneMemberSwappedForAnotherCountsAsChanged() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(
            frame.WriteGroup("g.hgr", {ScoredRecord("r1.hit", {9}), R2()}));
        const QString added = frame.WriteHit("x.hit", ScoredRecord("x.hit", {7}));
        frame.Tree->SelectNode(frame.Node("g.hgr"));
        frame.DatMgr->OpenFile(added);
        QCOMPARE(frame.Texts(), (QStringList{"g.hgr", "-r1.hit", "-r2.hit", "-x.hit"}));
        {
            TModalAnswers answers({Ok});
            QVERIFY(frame.DatMgr->RemoveFromGroup(frame.Node("r1.hit")));
        }
        QCOMPARE(frame.Texts(), (QStringList{"g.hgr", "-r2.hit", "-x.hit"}));
        frame.TvMgr->RefreshTree();
        QVERIFY(!frame.DatMgr->AllSaved());
        TModalAnswers answers({Cancel});
        QVERIFY(!frame.DatMgr->CloseQueryAll());
        QCOMPARE(answers.Texts,
                 QStringList{"\"g.hgr\" のデータ構成は変更されています。\nグループを保存しますか？"});
    }

    // The remove-from-group question names the member and its group as they are.
    void TheRemoveQuestionNamesAMemberWithAPercentSign() {
        TDataFrame frame;
        frame.DatMgr->OpenFile(frame.WriteGroup("g.hgr", {ScoredRecord("a%1.hit", {9}), R2()}));
        QVERIFY(frame.Node("a%1.hit"));
        TModalAnswers answers({Cancel});
        QVERIFY(!frame.DatMgr->RemoveFromGroup(frame.Node("a%1.hit")));
        QCOMPARE(answers.Texts,
                 QStringList{"\"a%1.hit\" をグループ \"g.hgr\"\nから削除しますか？"});
    }

    // The full-group message names the group as it is.
    void TheFullGroupMessageNamesAGroupWithAPercentSign() {
        TDataFrame frame;
        std::vector<TShootRec> records;
        for (int i = 0; i < GroupMaxMembers; ++i)
            records.push_back(ScoredRecord("m" + std::to_string(i) + ".hit", {9}));
        frame.DatMgr->OpenFile(frame.WriteGroup("a%1.hgr", records));
        QVERIFY(frame.Node("a%1.hgr"));
        TModalAnswers answers({Ok});
        QVERIFY(!frame.Tree->HasRoomIn(frame.Node("a%1.hgr")));
        QCOMPARE(answers.Texts.value(0).left(QStringLiteral("\"a%1.hgr\"").size()),
                 QStringLiteral("\"a%1.hgr\""));
        QVERIFY(!answers.Texts.value(0).contains(QStringLiteral("%2")));
    }
};

QTEST_MAIN(TDatManagerNamesTest)
#include "tst_datmanagernames.moc"
