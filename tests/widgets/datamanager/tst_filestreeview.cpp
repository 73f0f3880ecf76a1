// The tree control on its own: node kinds, moves by dragging, the info grid's
// rows and colours, renaming and scrolling.
#include "datamanager/FilesTreeView.h"
#include "datamanager/InfoGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The node's kind comes from the extension in the text, not from the null second argument, so a
// text not ending in .hit makes no hit here.
TFileNode* Hit(const QString& text) {
    return new TFileNode(text, nullptr);
}

// Gives the node an empty group record; its members are added as child items afterwards.
TFileNode* Group(const QString& text) {
    return new TFileNode(text, THgrRec{});
}

// g1.hgr [m1.hit, sub.hgr [s1.hit]], g2.hgr [m2.hit], a.hit, b.hit
struct TSampleTree {
    // The tree widget owns the nodes once they are added and deletes them with itself, so the
    // pointers below are never deleted here and are valid only while the sample lives.
    TFilesTreeView Tree;
    TFileNode* G1 = Group("g1.hgr");
    TFileNode* M1 = Hit("m1.hit");
    TFileNode* Sub = Group("sub.hgr");
    TFileNode* S1 = Hit("s1.hit");
    TFileNode* G2 = Group("g2.hgr");
    TFileNode* M2 = Hit("m2.hit");
    TFileNode* A = Hit("a.hit");
    TFileNode* B = Hit("b.hit");

    // The nodes are linked top down, and expandAll comes after the last child because it opens
    // only items that are already in the tree. The tests count on all eight rows being shown at
    // the start.
    TSampleTree() {
        Tree.resize(200, 300);
        Tree.addTopLevelItems({G1, G2, A, B});
        G1->addChildren({M1, Sub});
        Sub->addChild(S1);
        G2->addChild(M2);
        Tree.expandAll();
        Tree.show();
    }
    // Puts one dash before the text for each level, so a tree compares as a flat list: s1.hit,
    // inside sub.hgr inside g1.hgr, is at level 2 and reads "--s1.hit".
    QStringList Texts() const {
        QStringList texts;
        for (TFileNode* node : Tree.AllNodes())
            texts << QString(node->Level(), QLatin1Char('-')) + node->Text();
        return texts;
    }
};

} // namespace

// The tests share no state: those that need a tree build their own TSampleTree. A slot ending in
// _data runs before its namesake and supplies the rows that QFETCH reads there.
class TFilesTreeViewTest : public QObject {
    Q_OBJECT

private slots:
    // An extension counts when it is all lower or all upper case, so "a.Hit" is neither kind. Only
    // the last extension matters: "a.hgr.txt" is no group.
    void NodeKindsFollowTheExactExtension_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("group");
        QTest::newRow("x.hit") << "x.hit" << true << false;
        QTest::newRow("x.HIT") << "x.HIT" << true << false;
        QTest::newRow("x.hgr") << "x.hgr" << false << true;
        QTest::newRow("x.HGR") << "x.HGR" << false << true;
        QTest::newRow("a.Hit") << "a.Hit" << false << false;
        QTest::newRow("a.hgr.txt") << "a.hgr.txt" << false << false;
    }
    void NodeKindsFollowTheExactExtension() {
        QFETCH(QString, text);
        QFETCH(bool, hit);
        QFETCH(bool, group);
        // This node is never put into a tree, so it can live on the stack without a second owner
        // deleting it.
        TFileNode node(text, nullptr);
        QCOMPARE(node.IsHit(), hit);
        QCOMPARE(node.IsGroup(), group);
    }

    // Runs each drop on a fresh sample tree and compares the whole tree afterwards, so a node
    // lost, doubled or put at the wrong place shows up as well as a wrong answer from DropNode.
    void DropsMoveNodesByTheRules() {
        struct TCase {
            const char* Name;
            // A pointer to member, because the table is built before any sample tree exists; the
            // loop applies it to the tree of its own round.
            TFileNode* TSampleTree::*Dragged;
            TFileNode* TSampleTree::*Target; // null: nothing under the point
            TDropPoint Point;
            QStringList Texts;
        };
        // Serves both as the expected tree of a refused drop and as the mark by which the loop
        // knows that a refusal is expected.
        const QStringList unchanged{"g1.hgr", "-m1.hit", "-sub.hgr", "--s1.hit",
                                    "g2.hgr", "-m2.hit", "a.hit",    "b.hit"};
        const TCase cases[] = {
            {"loose hit on a group", &TSampleTree::A, &TSampleTree::G2, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "-sub.hgr", "--s1.hit", "g2.hgr", "-m2.hit", "-a.hit", "b.hit"}},
            {"loose hit on a sub-group", &TSampleTree::A, &TSampleTree::Sub, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "-sub.hgr", "--s1.hit", "--a.hit", "g2.hgr", "-m2.hit", "b.hit"}},
            {"loose hit on a loose hit", &TSampleTree::A, &TSampleTree::B, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "-sub.hgr", "--s1.hit", "g2.hgr", "-m2.hit", "b.hit", "a.hit"}},
            {"member below the last node", &TSampleTree::M1, nullptr, TDropPoint::Nowhere,
             {"g1.hgr", "-sub.hgr", "--s1.hit", "g2.hgr", "-m2.hit", "a.hit", "b.hit", "m1.hit"}},
            {"sub-group member on a group", &TSampleTree::S1, &TSampleTree::G2, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "-sub.hgr", "g2.hgr", "-m2.hit", "-s1.hit", "a.hit", "b.hit"}},
            {"sub-group on a group", &TSampleTree::Sub, &TSampleTree::G2, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "g2.hgr", "-m2.hit", "-sub.hgr", "--s1.hit", "a.hit", "b.hit"}},
            {"group on a group", &TSampleTree::G2, &TSampleTree::G1, TDropPoint::OnItem,
             {"g1.hgr", "-m1.hit", "-sub.hgr", "--s1.hit", "-g2.hgr", "--m2.hit", "a.hit", "b.hit"}},
            {"group on a sub-group", &TSampleTree::G2, &TSampleTree::Sub, TDropPoint::OnItem,
             unchanged},
            // A group holding a sub-group would put records three levels deep.
            {"group with a sub-group on a group", &TSampleTree::G1, &TSampleTree::G2,
             TDropPoint::OnItem, unchanged},
            // A group dropped on its own member would land inside itself.
            {"group on its own member", &TSampleTree::G1, &TSampleTree::M1, TDropPoint::Other,
             unchanged},
        };
        for (const TCase& c : cases) {
            TSampleTree sample;
            // The null check is on the member pointer itself: applying a null one to the sample
            // would be undefined behaviour.
            TFileNode* target = c.Target ? sample.*(c.Target) : nullptr;
            const bool moved = sample.Tree.DropNode(sample.*(c.Dragged), target, c.Point);
            // DropNode must report true exactly when the expected tree differs from the start. A
            // row for a move that is accepted but leaves the order as it was would therefore fail
            // here.
            QVERIFY2(moved == (c.Texts != unchanged), c.Name);
            QVERIFY2(sample.Texts() == c.Texts, qPrintable(QString("%1: %2").arg(
                                                     c.Name, sample.Texts().join(' '))));
        }
    }

    void MovedNodeIsSelectedAndExpanded() {
        TSampleTree sample;
        // Collapsed beforehand, so that the expanded state checked at the end can only come from
        // the move.
        sample.Sub->setExpanded(false);
        QVERIFY(sample.Tree.DropNode(sample.Sub, sample.G2, TDropPoint::OnItem));
        QCOMPARE(sample.Tree.SelectedNode(), sample.Sub);
        QVERIFY(sample.Sub->isExpanded());
    }

    // The 21st member is refused with a message and the tree stays as it was.
    void FullGroupRefusesAnotherMember() {
        TSampleTree sample;
        // g2.hgr already holds m2.hit, so the 18 nodes numbered 2 to 19 bring it to 19 members.
        // The drop of a.hit then fills the 20th and last place.
        for (int i = 2; i <= 19; ++i)
            sample.G2->addChild(Hit(QStringLiteral("n%1.hit").arg(i)));
        QCOMPARE(sample.G2->childCount(), 19);
        QVERIFY(sample.Tree.DropNode(sample.A, sample.G2, TDropPoint::OnItem));
        QCOMPARE(sample.G2->childCount(), 20);
        QString said;
        // The timer has to be set before the drop: the message box blocks inside DropNode, and its
        // own event loop runs this lambda, which reads the text and presses OK so that DropNode
        // can return.
        QTimer::singleShot(20, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // Taken after a.hit has moved in, so it describes the full group that the refused drop
        // must leave alone.
        const QStringList before = sample.Texts();
        QVERIFY(!sample.Tree.DropNode(sample.B, sample.G2, TDropPoint::OnItem));
        QCOMPARE(said, QStringLiteral("\"g2.hgr\" には既に20件のデータがあります。\nグループに入るのは20件までです。"));
        QCOMPARE(sample.Texts(), before);
        // A member moved within its own full group needs no room.
        QVERIFY(sample.Tree.DropNode(sample.M2, sample.G2, TDropPoint::OnItem));
    }

    void InfoGridRowsFollowTheShownRows() {
        TSampleTree sample;
        sample.Tree.SyncInfoRows();
        QCOMPARE(sample.Tree.InfoGrid()->RowCount(), 8);
        // Collapsing g1.hgr hides m1.hit, sub.hgr and s1.hit, which leaves 5 of the 8 rows. The
        // grid has to follow without another call to SyncInfoRows.
        sample.G1->setExpanded(false);
        QCOMPARE(sample.Tree.InfoGrid()->RowCount(), 5);
        QCOMPARE(sample.Tree.ShownNodesFromTop(),
                 (QList<TFileNode*>{sample.G1, sample.G2, sample.M2, sample.A, sample.B}));
        sample.G1->setExpanded(true);
        QCOMPARE(sample.Tree.InfoGrid()->RowCount(), 8);
        // Each grid row stands beside its tree row.
        const QRect tree = sample.Tree.visualItemRect(sample.M2);
        // Counted from 0 with everything expanded: g1, m1, sub, s1, g2, m2.
        const int gridRow = 5;
        QCOMPARE(sample.Tree.InfoGrid()->RowTop(gridRow), tree.top());
        QCOMPARE(sample.Tree.InfoGrid()->RowHeight(), tree.height());
        // QRect::right() is the last column inside the rectangle, so one more is the first column
        // beside the viewport: the grid touches the rows without covering them.
        QCOMPARE(sample.Tree.InfoGrid()->geometry().left(),
                 sample.Tree.viewport()->geometry().right() + 1);
    }

    // The tree view lays out its header margins again and again; the totals keep
    // their strip inside the tree's right edge all the same.
    void InfoGridStaysInsideTheTree() {
        TSampleTree sample;
        // The geometry is compared only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&sample.Tree));
        sample.G1->setExpanded(false);
        sample.Tree.resize(220, 300);
        // The new margin may take effect only when later events are handled, so the comparison is
        // retried. The viewport must give up exactly the grid's width, no more after repeated
        // layouts.
        QTRY_COMPARE(sample.Tree.viewport()->width(),
                     sample.Tree.contentsRect().width() - TInfoGrid::GridWidth);
        QVERIFY(sample.Tree.InfoGrid()->isVisible());
        QCOMPARE(sample.Tree.InfoGrid()->geometry().right(), sample.Tree.contentsRect().right());
        // With the grid switched off, the strip goes back to the rows at once; this comparison
        // does not wait.
        sample.Tree.SetShowGrid(false);
        QCOMPARE(sample.Tree.viewport()->width(), sample.Tree.contentsRect().width());
    }

    void InfoGridDrawsTheRowKinds() {
        TSampleTree sample;
        sample.Tree.SyncInfoRows();
        // The kinds are set by hand for rows 0 to 3, so the colours are tested apart from what the
        // nodes there contain.
        const std::uint8_t kinds[] = {TFilesTreeView::RowGroup, TFilesTreeView::RowHit,
                                      TFilesTreeView::RowSubGroup, TFilesTreeView::RowNoData};
        for (int row = 0; row < 4; ++row)
            sample.Tree.SetRowKind(row, kinds[row]);
        sample.Tree.SetInfoText(0, QStringLiteral("95"));
        TInfoGrid* grid = sample.Tree.InfoGrid();
        const QImage image = grid->grab().toImage();
        // In the order of kinds. A hit row takes the palette's base colour instead of a fixed one,
        // so the test holds under a different colour scheme.
        const QColor expected[] = {QColor(255, 105, 180), grid->palette().color(QPalette::Base),
                                   QColor(255, 192, 203), QColor(192, 192, 192)};
        // Samples one point near the left edge, just below the top of each row, where the
        // background is expected to show.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(image.pixelColor(4, grid->RowTop(row) + 1), expected[row]);
        QCOMPARE(grid->Text(0), QStringLiteral("95"));
    }

    void ClickOnTheGridSelectsTheNodeOfItsRow() {
        TSampleTree sample;
        sample.Tree.SyncInfoRows();
        TInfoGrid* grid = sample.Tree.InfoGrid();
        // Row 4 is g2.hgr, after g1, m1, sub and s1. The click lands two pixels below the row's
        // top, clear of the border with row 3.
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(10, grid->RowTop(4) + 2));
        QCOMPARE(sample.Tree.SelectedNode(), sample.G2);
    }

    // Anywhere on a group's row is on the group, its top and bottom pixel rows
    // too; the indent left of a member is not on it; below the last row is nowhere.
    void DropPointsOfAGroupRow() {
        TSampleTree sample;
        const QRect row = sample.Tree.visualItemRect(sample.G2);
        // QRect::bottom() is still inside the row, so these points are its middle and its two
        // outermost pixel rows.
        for (const QPoint pos : {row.center(), QPoint(row.center().x(), row.top()),
                                 QPoint(row.center().x(), row.bottom())})
            QCOMPARE(sample.Tree.DropPointAt(pos), TDropPoint::OnItem);
        const QRect member = sample.Tree.visualItemRect(sample.M2);
        // Makes sure that the point three pixels left of the member, used next, still lies within
        // the view.
        QVERIFY(member.left() > 3);
        QCOMPARE(sample.Tree.DropPointAt(QPoint(member.left() - 3, member.center().y())),
                 TDropPoint::Other);
        const QRect last = sample.Tree.visualItemRect(sample.B);
        QCOMPARE(sample.Tree.DropPointAt(last.bottomLeft() + QPoint(5, 20)), TDropPoint::Nowhere);
    }

    void RenamingKeepsTheExtension() {
        TSampleTree sample;
        sample.Tree.SelectNode(sample.G1);
        sample.Tree.editItem(sample.G1);
        // editItem opens the line edit as a child of the viewport, which is where item views keep
        // their editors.
        auto* editor = sample.Tree.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("final.txt"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Return hands the text over through the event loop, hence the retry. The typed .txt gives
        // way to the node's own .hgr, so a rename cannot turn a group into something else.
        QTRY_COMPARE(sample.G1->Text(), QStringLiteral("final.hgr"));
        QVERIFY(sample.G1->IsGroup());
    }

    // A sub-group's name, extension included, fits the 30 characters it is stored
    // in; a top-level group is named like its file and takes any length.
    void RenamingASubGroupFitsItsNameField_data() {
        QTest::addColumn<bool>("subGroup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // 26 characters and the four of ".hgr" make exactly 30. Longer names are cut before the
        // extension, not through it: 36 typed characters with ".hgr" come out as these 26 with
        // ".hgr".
        const QString x26(26, QLatin1Char('x'));
        QTest::newRow("short") << true << "indoor" << "indoor.hgr";
        QTest::newRow("30 with extension") << true << x26 + ".hgr" << x26 + ".hgr";
        QTest::newRow("40 with extension") << true << QString(36, QLatin1Char('x')) + ".hgr"
                                           << x26 + ".hgr";
        QTest::newRow("30 without extension") << true << QString(30, QLatin1Char('x'))
                                              << x26 + ".hgr";
        QTest::newRow("top level") << false << QString(36, QLatin1Char('x')) + ".hgr"
                                   << QString(36, QLatin1Char('x')) + ".hgr";
    }
    void RenamingASubGroupFitsItsNameField() {
        QFETCH(bool, subGroup);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        TSampleTree sample;
        TFileNode* node = subGroup ? sample.Sub : sample.G1;
        sample.Tree.SelectNode(node);
        sample.Tree.editItem(node);
        auto* editor = sample.Tree.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The old name is selected first so that the typed keys replace it instead of being added
        // to it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(node->Text(), name);
        QVERIFY(node->IsGroup());
    }

    void ScrollingByTheUserClearsTheSelection() {
        TSampleTree sample;
        // With the sample's 8 rows this makes 48, far more than fit into a height of 300, so the
        // scroll bar has somewhere to go.
        for (int i = 0; i < 40; ++i)
            sample.Tree.addTopLevelItem(Hit(QStringLiteral("n%1.hit").arg(i)));
        sample.Tree.SelectNode(sample.A);
        QSignalSpy scrolled(&sample.Tree, &TFilesTreeView::VertScroll);
        // triggerAction stands for the user's step on the scroll bar, unlike setValue and
        // scrollToItem below, which are the program's own scrolling and must keep the selection.
        sample.Tree.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(scrolled.count(), 1);
        QVERIFY(!sample.Tree.SelectedNode());
        // The grid's first row is the new top row.
        QCOMPARE(sample.Tree.TopNode(), sample.M1);
        QCOMPARE(sample.Tree.InfoGrid()->RowCount(),
                 static_cast<int>(sample.Tree.ShownNodesFromTop().size()));

        // A step up at the top moves nothing; the program's own scroll to a
        // node selected later keeps that node selected.
        sample.Tree.verticalScrollBar()->setValue(0);
        sample.Tree.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // Lets anything the step has queued run before a node is selected, so it cannot mix with
        // the scroll that follows.
        QCoreApplication::processEvents();
        TFileNode* last = TFileNode::Of(sample.Tree.topLevelItem(sample.Tree.topLevelItemCount() - 1));
        sample.Tree.SelectNode(last);
        sample.Tree.scrollToItem(last);
        // Shows that scrollToItem really moved the view; otherwise the kept selection would prove
        // nothing.
        QVERIFY(sample.Tree.verticalScrollBar()->value() > 0);
        QCOMPARE(sample.Tree.SelectedNode(), last);
        // Still the one signal from the first step: the return to the top, the step that moved
        // nothing and the scroll to the node added none.
        QCOMPARE(scrolled.count(), 1);
    }
};

QTEST_MAIN(TFilesTreeViewTest)
#include "tst_filestreeview.moc"
