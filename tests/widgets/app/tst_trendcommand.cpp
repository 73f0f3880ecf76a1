// The trend command of the frame: opened for the chosen group from the View menu
// and the tree's popup, following the group's members and closing with the group.
// The window comes from the season module the program loads, the one built
// beside it; the test sees the window through its widgets.
#include "MainWinTestSupport.h"

#include "../datamanager/DataManagerTestSupport.h"
#include "app/ModuleLoader.h"
#include "datamanager/TvManager.h"

#include <QChartView>
#include <QMenu>
#include <QScatterSeries>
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
    static int PointsShown(QWidget* window, int row) {
        return window->findChild<QTableWidget*>()->item(row, 5)->text().toInt();
    }
    // The points of the chart's first series, points per arrow.
    static int PointsPerArrowPlotted(QWidget* window) {
        for (QAbstractSeries* series : window->findChild<QChartView*>()->chart()->series())
            if (auto* points = qobject_cast<QScatterSeries*>(series))
                return points->count();
        return -1;
    }

    // Opens the trend window of a group of two members, its second one chosen.
    void TriggerTrendOfGroup() {
        Form->OpenFile(
            WriteGroup("g.hgr", {ScoredRecord("a.hit", {9, 9}), ScoredRecord("b.hit", {10})}));
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        tree->setCurrentItem(tree->topLevelItem(0)->child(1)); // a member chooses its group
        QAction* trend = Session.Action("ViewTrend");
        QTRY_VERIFY(trend->isEnabled());
        trend->trigger();
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    // First, while the test's own folder and Qt's are all the loader searches:
    // the module is not there, and the user is told so.
    void aModuleNotFoundIsReportedAndNothingOpens() {
        TMessageBoxAnswer ok(QMessageBox::Ok);
        TriggerTrendOfGroup();
        QTRY_COMPARE(ok.Count, 1);
        QVERIFY2(ok.Text.contains(QStringLiteral("zendro-season.so")), qPrintable(ok.Text));
        QVERIFY(!Form->findChild<QWidget*>(QStringLiteral("TrendWin")));
    }

    void followsTheChosenGroupAndClosesWithIt() {
        // The module built beside the program.
        QCoreApplication::addLibraryPath(QFileInfo(QStringLiteral(ZENDRO_PROGRAM)).path());
        TriggerTrendOfGroup();
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        QTreeWidgetItem* group = tree->topLevelItem(0);
        auto* window = Form->findChild<QWidget*>(QStringLiteral("TrendWin"));
        QVERIFY(window);
        QPointer<QWidget> alive(window);
        QCOMPARE(window->findChild<QTableWidget*>()->rowCount(), 2);
        QCOMPARE(PointsPerArrowPlotted(window), 2);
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

    // Installed, the program in /usr/bin finds the module in /usr/lib/zendro/modules.
    void theModuleIsLookedForBesideTheProgramThenInItsLibraryFolder() {
        const QStringList folders = ModuleFolders(QStringLiteral("/usr/bin"));
        QCOMPARE(folders.mid(0, 2), QStringList({"/usr/bin", "/usr/lib/zendro/modules"}));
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
