// The data manager in the main frame: its panel, files opened into the tree,
// closing a window and quitting with changed records.
#include "MainWinTestSupport.h"

#include "../datamanager/DataManagerTestSupport.h"

#include <QEnterEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

class TDataManagerPanelTest : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    // A record made new in the frame, with one shot placed.
    TMDIChild* ChangedRecord(const std::string& name) {
        TMDIChild* child = Session.NewRecord(name);
        PlaceShot(*child->Target(), {0, 100});
        return child;
    }
    QStringList Titles() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList titles;
        for (TMDIChild* child : Form->Children())
            titles << child->Title();
        titles.sort();
        return titles;
    }
    // A group file named name in the session's folder, holding records.
    QString WriteGroup(const QString& name, const std::vector<TShootRec>& records) {
        WriteGroupFile(Session.InDir(name).toStdString(), records);
        return Session.InDir(name);
    }

    QList<TMDIChild*> OpenRecords(const QStringList& names) {
        for (const QString& name : names)
            Form->OpenFile(WriteHitFile(Session.InDir(name), ScoredRecord(name.toStdString(), {9})));
        return Form->Children();
    }
    int RightmostWindowEdge() {
        int right = 0;
        for (TMDIChild* child : Form->Children())
            right = std::max(right, child->SubWindow()->geometry().right() + 1);
        return right;
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void panelHoldsTheTreeAndItsToolBar() {
        QFrame* panel = Form->PanelOfFileList();
        QVERIFY(panel->findChild<QToolBar*>("ToolBar_Tree"));
        QCOMPARE(Form->TreeViewOfFiles()->parentWidget(), panel);
        QVERIFY(panel->isHidden());
        Form->OpenFile(WriteGroup("g.hgr", {ScoredRecord("a.hit", {9, 9}), ScoredRecord("b.hit", {10})}));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->geometry().left() > Form->MdiArea()->geometry().right());
        QCOMPARE(Titles(), (QStringList{"a", "b"}));
        QCOMPARE(Form->TreeViewOfFiles()->topLevelItem(0)->text(0), QStringLiteral("g.hgr"));
        QVERIFY(Form->Action("FileSaveAll")->isEnabled() == false);
        QVERIFY(Form->Action("TreeViewSort")->isEnabled());
        // Every button of the tree's bar fits the panel at its first width.
        auto* bar = panel->findChild<QToolBar*>("ToolBar_Tree");
        for (QAction* action : bar->actions())
            if (!action->isSeparator())
                QVERIFY2(bar->widgetForAction(action)->isVisible(), qPrintable(action->objectName()));
    }

    // A member stored without a name (or with blanks only) opens as ".hit", in a
    // window of its own, beside the named one.
    void aMemberWithABlankNameOpens_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void aMemberWithABlankNameOpens() {
        QFETCH(QString, stored);
        Form->OpenFile(WriteGroup(
            "g.hgr", {ScoredRecord(stored.toStdString(), {9, 8}), ScoredRecord("b.hit", {10})}));
        const QTreeWidgetItem* group = Form->TreeViewOfFiles()->topLevelItem(0);
        QVERIFY(group);
        QCOMPARE(group->childCount(), 2);
        QStringList members;
        for (int i = 0; i < group->childCount(); ++i) {
            const TFileNode* member = TFileNode::Of(group->child(i));
            QVERIFY(member->Window());
            members << QStringLiteral("%1 %2").arg(member->Text()).arg(member->Record()->TotalPoints());
        }
        members.sort();
        QCOMPARE(members, (QStringList{".hit 17", "b.hit 10"}));
        QCOMPARE(Form->Children().size(), 2);
    }

    // The mouse crossing a target takes the keyboard from nowhere else than the
    // tree: a user moving in it or typing a new name there keeps it.
    void theMouseOverATargetLeavesTheTreeTheKeyboard() {
        TMDIChild* child = ChangedRecord("a");
        Form->Action("ViewTreeViewOfFiles")->trigger();
        QTreeWidget* tree = Form->TreeViewOfFiles();
        QTRY_VERIFY(tree->isVisible());
        auto enterTarget = [child] {
            const QPointF at(50, 50);
            QEnterEvent enter(at, at, child->Target()->mapToGlobal(at));
            QApplication::sendEvent(child->Target(), &enter);
        };
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        enterTarget();
        QVERIFY(tree->hasFocus());

        tree->editItem(tree->topLevelItem(0));
        QTRY_VERIFY(tree->isAncestorOf(QApplication::focusWidget()));
        QWidget* editor = QApplication::focusWidget();
        enterTarget();
        QCOMPARE(QApplication::focusWidget(), editor);
        tree->closePersistentEditor(tree->topLevelItem(0));

        Form->MdiArea()->setFocus();
        enterTarget();
        QTRY_VERIFY(child->Target()->hasFocus());
    }

    // Windows side by side are tiled again when the panel closes or opens, over
    // the whole area the panel leaves them: not the old width, not under the panel.
    void tilingIsRepeatedOverTheAreaThePanelLeaves() {
        Form->resize(900, 600);
        OpenRecords({"a.hit", "b.hit"});
        QVERIFY(Form->PanelOfFileList()->isVisible());
        Form->Action("WindowTileVertical")->trigger();
        for (bool panelAfter : {false, true}) {
            Form->Action("ViewTreeViewOfFiles")->trigger();
            QCOMPARE(Form->PanelOfFileList()->isVisible(), panelAfter);
            // The frame as the user then sees it, once its layouts are done.
            const auto area = [this] { return Form->MdiArea()->viewport()->width(); };
            QTRY_VERIFY2(RightmostWindowEdge() <= area() && area() - RightmostWindowEdge() <= 2,
                         panelAfter ? "opened" : "closed");
        }
    }

    // Records ticked, then the tree sorted the other way: they print in the
    // tree's new order.
    void printingFollowsTheTreesOrder() {
        TTvManager* tree = Form->TvMgr();
        for (TMDIChild* child : OpenRecords({"a.hit", "b.hit"}))
            tree->SetChecks(tree->NodeOfWindow(child), true);
        const auto printOrder = [tree] {
            QStringList names;
            for (const TTarget* target : tree->PrintTargets())
                names << QString::fromStdString(target->Record().Memo.FileName);
            return names;
        };
        QCOMPARE(printOrder(), (QStringList{"a.hit", "b.hit"}));
        tree->Action("TreeViewSort")->trigger(); // names descending
        QCOMPARE(Form->TreeViewOfFiles()->topLevelItem(0)->text(0), QStringLiteral("b.hit"));
        QCOMPARE(printOrder(), (QStringList{"b.hit", "a.hit"}));
    }

    // A group chosen in the tree, then the record being shot chosen again by a
    // click on its target or on its window bar button (it stays the active
    // window throughout): its node is chosen, so that File > Save saves it.
    void clickingARecordChoosesItsNodeAgain() {
        Form->OpenFile(WriteGroup("g.hgr", {ScoredRecord("a.hit", {9}), ScoredRecord("b.hit", {10})}));
        Form->TreeViewOfFiles()->SelectNode(nullptr); // c is opened beside the group, not into it
        Form->OpenFile(WriteHitFile(Session.InDir("c.hit"), Record(6, 2, 3, Game)));
        TMDIChild* c = Form->ActiveChild();
        QCOMPARE(c->Title(), QStringLiteral("c"));
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        TFileNode* own = Form->TvMgr()->NodeOfWindow(c);
        QVERIFY(own && !own->parent());
        QTreeWidgetItem* group = tree->findItems(QStringLiteral("g.hgr"), Qt::MatchExactly).value(0);
        QVERIFY(group);
        auto chooseGroup = [&] {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(group).center());
            QCOMPARE(static_cast<QTreeWidgetItem*>(tree->SelectedNode()), group);
            QVERIFY(!Session.Action("FileSave")->isEnabled());
        };

        chooseGroup();
        QTest::mouseClick(c->Target(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Form->ActiveChild(), c);
        QCOMPARE(tree->SelectedNode(), own);
        QVERIFY(Session.Action("FileSave")->isEnabled());

        chooseGroup();
        QTest::mouseClick(static_cast<QWidget*>(c->TabButton()), Qt::LeftButton);
        QCOMPARE(Form->ActiveChild(), c);
        QCOMPARE(tree->SelectedNode(), own);
        QVERIFY(Session.Action("FileSave")->isEnabled());
    }

    // The mouse over a record's row tells in the status bar what its tick does.
    void theMouseOverARecordShowsItsPrintHint() {
        Form->OpenFile(WriteHitFile(Session.InDir("c.hit"), Record(6, 2, 3, Game)));
        TFilesTreeView* tree = Form->TreeViewOfFiles();
        const QPoint row = tree->visualItemRect(tree->topLevelItem(0)).center();
        QMouseEvent move(QEvent::MouseMove, row, tree->viewport()->mapToGlobal(row), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QCOMPARE(Form->statusBar()->currentMessage(), QStringLiteral("印刷したいデータをチェック"));
    }

    void aNewRecordGetsItsNode() {
        TMDIChild* child = Session.NewRecord("first");
        const TFileNode* node = Form->TvMgr()->NodeOfWindow(child);
        QVERIFY(node);
        QCOMPARE(node->Text(), QStringLiteral("first.hit"));
        QVERIFY(Form->Action("FileSave")->isEnabled());
    }

    void closingAChangedWindowAsks() {
        TMDIChild* child = ChangedRecord("kept");
        QVERIFY(!child->Saved());
        {
            TModalAnswers answers({TModalAnswers::Box(QMessageBox::Cancel)});
            Form->Action("FileClose")->trigger();
            QCOMPARE(answers.Texts,
                     QStringList{"\"kept.hit\" は変更されています。\nHitデータを保存しますか？"});
        }
        QCOMPARE(Titles(), QStringList{"kept.hit"});
        {
            TModalAnswers answers({TModalAnswers::Box(QMessageBox::No)});
            // The window's own menu closes it with its last item; its Ctrl+F4 is
            // the frame's close command's.
            const QList<QAction*> items = Form->MdiArea()->activeSubWindow()->systemMenu()->actions();
            QVERIFY(!items.isEmpty() && !items.last()->isSeparator());
            for (QAction* item : items)
                QVERIFY(!item->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)));
            items.last()->trigger();
            QCOMPARE(answers.Answered, 1);
        }
        QTRY_VERIFY(Titles().isEmpty());
        QCOMPARE(Form->TreeViewOfFiles()->topLevelItemCount(), 0);
    }

    // Quitting asks about each changed record; Cancel keeps everything open.
    void quittingWithThreeChangedRecords() {
        for (const char* name : {"a", "b", "c"})
            ChangedRecord(name);
        {
            TModalAnswers answers({TModalAnswers::Box(QMessageBox::No),
                                   TModalAnswers::Box(QMessageBox::Cancel)});
            QVERIFY(!Form->close());
            QCOMPARE(answers.Answered, 2);
        }
        QVERIFY(Form->isVisible());
        QCOMPARE(Titles().size(), 3);
        TModalAnswers answers({TModalAnswers::Box(QMessageBox::No),
                               TModalAnswers::Box(QMessageBox::Yes),
                               TModalAnswers::Save(Session.InDir("b.hit")),
                               TModalAnswers::Box(QMessageBox::No)});
        QVERIFY(Form->close());
        QCOMPARE(answers.Answered, 4);
        THitLoader saved;
        saved.LoadFromFile(Session.InDir("b.hit").toStdString());
        QCOMPARE(saved.ShootRec().Arrows[1].PosY, 100);
    }
};

QTEST_MAIN(TDataManagerPanelTest)
#include "tst_datamanagerpanel.moc"
