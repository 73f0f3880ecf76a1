// The trend command of the frame: opened for the chosen group from the View menu
// and the tree's popup, following the group's members and closing with the group.
#include "MainWinTestSupport.h"

#include "../datamanager/DataManagerTestSupport.h"
#include "datamanager/TvManager.h"
#include "season/TrendChart.h"
#include "season/TrendWin.h"

#include <QMenu>
#include <QTableWidget>

class TTrendCommandTest : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    QString WriteGroup(const QString& name, const std::vector<TShootRec>& records) {
        WriteGroupFile(Session.InDir(name).toStdString(), records);
        return Session.InDir(name);
    }
    int PointsShown(TTrendWin* window, int row) {
        return window->Table()->item(row, 5)->text().toInt();
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void followsTheChosenGroupAndClosesWithIt() {
        QAction* trend = Session.Action("ViewTrend");
        QVERIFY(trend);
        Form->OpenFile(
            WriteGroup("g.hgr", {ScoredRecord("a.hit", {9, 9}), ScoredRecord("b.hit", {10})}));
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        QTreeWidgetItem* group = tree->topLevelItem(0);
        tree->setCurrentItem(group->child(1)); // a member chooses its group
        QTRY_VERIFY(trend->isEnabled());
        trend->trigger();
        auto* window = Form->findChild<TTrendWin*>();
        QVERIFY(window);
        QPointer<TTrendWin> alive(window);
        QCOMPARE(window->Table()->rowCount(), 2);
        QCOMPARE(window->Chart()->PointCount(TTrendChart::PointsPerArrow), 2);
        QCOMPARE(window->windowTitle(), QStringLiteral("トレンド - g.hgr"));

        // A shot placed in a member shows at once.
        TMDIChild* member = nullptr;
        for (TMDIChild* child : Form->Children())
            if (child->Title().startsWith(QStringLiteral("b")))
                member = child;
        QVERIFY(member);
        const int before = PointsShown(window, 1);
        PlaceShot(*member->Target(), {0, 0});
        QTRY_COMPARE(PointsShown(window, 1), before + 10);

        // The group closed, the window goes with it.
        TMessageBoxAnswer no(QMessageBox::No);
        tree->setCurrentItem(group);
        Form->TvMgr()->DeleteNode(TFileNode::Of(group));
        Form->TvMgr()->RefreshTree();
        QTRY_VERIFY(alive.isNull());
    }

    void theTreePopupOffersItForGroupsOnly() {
        Form->OpenFile(WriteGroup("g.hgr", {ScoredRecord("a.hit", {9})}));
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        QMenu* menu = Form->TvMgr()->NodeMenu();
        auto* item = menu->findChild<QAction*>(QStringLiteral("NdClk_Trend"));
        QVERIFY(item);
        Form->TvMgr()->PreparePopupMenu(TFileNode::Of(tree->topLevelItem(0)));
        QVERIFY(item->isVisible());
        Form->TvMgr()->PreparePopupMenu(TFileNode::Of(tree->topLevelItem(0)->child(0)));
        QVERIFY(!item->isVisible());
    }
};

QTEST_MAIN(TTrendCommandTest)
#include "tst_trendcommand.moc"
