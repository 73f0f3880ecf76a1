// The window commands of the main window: tiling one above the other and side
// by side, cascading and minimizing all, the faces centred afterwards, the
// layout each leaves behind and the window list of the window menu.
#include "app/MainWin.h"

#include "MainWinTestSupport.h"

#include "document/ChildWin.h"
#include "target/Target.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

class TestWindowCommands : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;
    std::unique_ptr<QTemporaryDir>& Dir = Session.Dir;

    QAction* Action(const char* name) { return Session.Action(name); }
    QRect Area() const { return Form->MdiArea()->viewport()->rect(); }

    // Opens count hit files, each in its own window; the last one is active.
    void OpenWindows(int count) {
        for (int i = 1; i <= count; ++i) {
            TShootRec rec = Record(3, 2, 6);
            rec.Memo.FileName = QStringLiteral("w%1.hit").arg(i).toStdString();
            Form->OpenFile(
                WriteHitFile(Dir->filePath(QString::fromStdString(rec.Memo.FileName)), rec));
        }
    }

    QMenu* WindowMenu() const {
        for (QAction* menu : Form->menuBar()->actions())
            if (menu->text() == QStringLiteral("ウィンドウ(&W)"))
                return menu->menu();
        return nullptr;
    }

    static void VerifyNormalWithCentredFace(const TMDIChild* child) {
        QVERIFY(!child->SubWindow()->isMaximized());
        QVERIFY(!child->SubWindow()->isMinimized());
        QCOMPARE(child->Target()->FaceCenter().Point(),
                 QPoint(child->width() / 2, child->height() / 2));
    }

private slots:
    void init() {
        Session.Start();
        Form->resize(800, 600);
    }
    void cleanup() { Session.Stop(); }

    void commandsInTheWindowMenu() {
        QMenu* menu = WindowMenu();
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->statusTip(), QStringLiteral("ウィンドウ関連のコマンド"));
        const struct {
            const char* Name;
            const char* Caption;
            const char* Hint;
        } commands[] = {{"WindowCascade", "重ねて表示(&C)", "重ねて表示"},
                        {"WindowTileHorizontal", "上下に並べて表示(&H)", "上下に並べて表示"},
                        {"WindowTileVertical", "左右に並べて表示(&V)", "左右に並べて表示"},
                        {"WindowMinimizeAll", "すべてを最小化(&M)", "最小化"}};
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items[i], Action(commands[i].Name));
            QCOMPARE(items[i]->text(), QString::fromUtf8(commands[i].Caption));
            QCOMPARE(items[i]->toolTip(), QString::fromUtf8(commands[i].Hint));
            QCOMPARE(items[i]->statusTip(), QString::fromUtf8(commands[i].Hint));
        }
    }

    void tilingPlacesTheWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("count");
        // How many windows each column holds, from the left.
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("layout");
        const QString sideBySide = QStringLiteral("WindowTileVertical");
        const QString aboveEachOther = QStringLiteral("WindowTileHorizontal");
        QTest::newRow("one window, side by side") << sideBySide << 1 << QList<int>{1} << 0;
        QTest::newRow("one window, above each other") << aboveEachOther << 1 << QList<int>{1} << 1;
        QTest::newRow("two side by side") << sideBySide << 2 << QList<int>{1, 1} << 0;
        QTest::newRow("two above each other") << aboveEachOther << 2 << QList<int>{2} << 1;
        QTest::newRow("three side by side") << sideBySide << 3 << QList<int>{1, 1, 1} << 0;
        QTest::newRow("three above each other") << aboveEachOther << 3 << QList<int>{3} << 1;
        QTest::newRow("four side by side") << sideBySide << 4 << QList<int>{2, 2} << 0;
        QTest::newRow("five side by side") << sideBySide << 5 << QList<int>{2, 3} << 0;
        QTest::newRow("five above each other") << aboveEachOther << 5 << QList<int>{2, 3} << 1;
        QTest::newRow("six side by side") << sideBySide << 6 << QList<int>{2, 2, 2} << 0;
        QTest::newRow("six above each other") << aboveEachOther << 6 << QList<int>{3, 3} << 1;
        QTest::newRow("seven above each other") << aboveEachOther << 7 << QList<int>{3, 4} << 1;
    }

    // The active window takes the top left place, the others follow column by
    // column in the order they were last active; each window is centred on its face.
    void tilingPlacesTheWindows() {
        QFETCH(QString, command);
        QFETCH(int, count);
        QFETCH(QList<int>, columns);
        QFETCH(int, layout);
        OpenWindows(count);
        const QList<TMDIChild*> children = Form->Children();
        QCOMPARE(children.size(), count);
        QVERIFY(children.first()->SubWindow()->isMaximized());

        Action(command.toLatin1().constData())->trigger();

        const QRect area = Area();
        const int width = area.width() / static_cast<int>(columns.size());
        int i = 0;
        for (int column = 0; column < columns.size(); ++column) {
            const int height = area.height() / columns[column];
            for (int row = 0; row < columns[column]; ++row, ++i) {
                const TMDIChild* child = children[i];
                QCOMPARE(child->SubWindow()->geometry(),
                         QRect(column * width, row * height, width, height));
                VerifyNormalWithCentredFace(child);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QCOMPARE(Form->MdiArea()->activeSubWindow(), children.first()->SubWindow());
        QCOMPARE(Form->WindowLayout(), layout);
    }

    // The least recently active window lies at the top left, each next one a step
    // lower and further right, the active one last and on top; all of one size
    // inside the area.
    void cascadeStaggersTheWindowsWithTheActiveOnTop() {
        OpenWindows(3);
        Action("WindowTileVertical")->trigger();
        QCOMPARE(Form->WindowLayout(), 0);
        const QList<TMDIChild*> children = Form->Children();

        Action("WindowCascade")->trigger();

        QCOMPARE(Form->WindowLayout(), 2);
        const QRect bottom = children[2]->SubWindow()->geometry();
        const int step = children[1]->SubWindow()->x() - bottom.x();
        QVERIFY(step > 0);
        QCOMPARE(bottom.topLeft(), Area().topLeft());
        for (int k = 0; k < 3; ++k) {
            const TMDIChild* child = children[2 - k];
            QCOMPARE(child->SubWindow()->geometry(), bottom.translated(k * step, k * step));
            QVERIFY(Area().contains(child->SubWindow()->geometry()));
            VerifyNormalWithCentredFace(child);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(bottom.width() > Area().width() / 2 && bottom.height() > Area().height() / 2);
        QCOMPARE(Form->MdiArea()->activeSubWindow(), children[0]->SubWindow());
        // Its bottom right corner, which no other window reaches, shows the active window.
        QMdiSubWindow* top = children[0]->SubWindow();
        const QWidget* shown =
            Form->MdiArea()->viewport()->childAt(top->geometry().bottomRight() - QPoint(2, 2));
        QVERIFY(shown == top || top->isAncestorOf(shown));
    }

    // In a low area the stagger starts again at the top left once the windows
    // reach the area's bottom right corner.
    void cascadeStartsAgainAtTheTopLeft() {
        Form->resize(500, 300);
        OpenWindows(7);
        Action("WindowCascade")->trigger();
        QList<TMDIChild*> children = Form->Children();
        std::reverse(children.begin(), children.end());
        const int step = children[1]->SubWindow()->x() - children[0]->SubWindow()->x();
        int restart = 1;
        while (restart < children.size() && children[restart]->SubWindow()->x() > 0)
            ++restart;
        QVERIFY2(restart < children.size(), "the stagger never starts again");
        QCOMPARE(children[restart - 1]->SubWindow()->geometry().bottomRight(),
                 Area().bottomRight());
        for (int i = 0; i < children.size(); ++i) {
            const int offset = (i % restart) * step;
            QCOMPARE(children[i]->SubWindow()->pos(), QPoint(offset, offset));
            VerifyNormalWithCentredFace(children[i]);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void minimizeAllAndTilingAgain() {
        OpenWindows(3);
        Action("WindowTileHorizontal")->trigger();
        QCOMPARE(Form->WindowLayout(), 1);
        Action("WindowMinimizeAll")->trigger();
        for (const TMDIChild* child : Form->Children())
            QVERIFY(child->SubWindow()->isMinimized());
        QCOMPARE(Form->WindowLayout(), 2);

        // A tiling brings every minimized window back first.
        Action("WindowTileVertical")->trigger();
        for (const TMDIChild* child : Form->Children()) {
            QCOMPARE(child->SubWindow()->height(), Area().height());
            VerifyNormalWithCentredFace(child);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(Form->WindowLayout(), 0);
    }

    void maximizingAWindowEndsTheTiling() {
        OpenWindows(2);
        Action("WindowTileVertical")->trigger();
        QCOMPARE(Form->WindowLayout(), 0);
        TMDIChild* child = Form->Children().last();
        child->SubWindow()->showMaximized();
        QCOMPARE(Form->WindowLayout(), 2);
        QTRY_COMPARE(child->Target()->FaceCenter().Point(),
                     QPoint(child->width() / 2, child->height() / 2));
    }

    // The open windows are listed after the commands, numbered in the order they
    // were opened, the active one checked; choosing one activates it.
    void windowMenuListsTheWindows() {
        OpenWindows(2);
        QMenu* menu = WindowMenu();
        const QList<QMdiSubWindow*> windows =
            Form->MdiArea()->subWindowList(QMdiArea::CreationOrder);
        for (int pass = 0; pass < 2; ++pass) { // showing it again lists them once
            emit menu->aboutToShow();
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), 7);
            QVERIFY(items[4]->isSeparator());
            QCOMPARE(items[5]->text(), QStringLiteral("&1 ") + windows[0]->windowTitle());
            QCOMPARE(items[6]->text(), QStringLiteral("&2 ") + windows[1]->windowTitle());
            QVERIFY(!items[5]->isChecked());
            QVERIFY(items[6]->isChecked());
        }

        Action("WindowMinimizeAll")->trigger();
        menu->actions()[5]->trigger();
        QCOMPARE(Form->MdiArea()->activeSubWindow(), windows[0]);
        QVERIFY(!windows[0]->isMinimized());
        emit menu->aboutToShow();
        QVERIFY(menu->actions()[5]->isChecked());

        // A window whose name holds "&" shows it rather than a mnemonic.
        windows[1]->setWindowTitle(QStringLiteral("R&D.hit"));
        emit menu->aboutToShow();
        QCOMPARE(menu->actions()[6]->text(), QStringLiteral("&2 R&&D.hit"));
    }

    // A window opened maximized comes back to its own size when restored, and
    // a minimized one comes back from its window bar button as from the list.
    void restoredWindowsComeBackAtTheirOwnSize() {
        OpenWindows(2);
        TMDIChild* child = Form->Children().first();
        QVERIFY(child->SubWindow()->isMaximized());
        child->SubWindow()->showNormal();
        QCOMPARE(child->size(), QSize(432, 484));

        Action("WindowMinimizeAll")->trigger();
        QVERIFY(child->SubWindow()->isMinimized());
        QTest::mouseClick(static_cast<QWidget*>(child->TabButton()), Qt::LeftButton);
        QVERIFY(!child->SubWindow()->isMinimized());
        QCOMPARE(Form->MdiArea()->activeSubWindow(), child->SubWindow());
        QCOMPARE(child->size(), QSize(432, 484));
    }

    void noWindowsNoList() {
        OpenWindows(1);
        TMessageBoxAnswer remove(QMessageBox::Ok);
        Form->MdiArea()->closeAllSubWindows();
        QTRY_VERIFY(Form->Children().isEmpty());
        QMenu* menu = WindowMenu();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 4);
        for (const char* command :
             {"WindowCascade", "WindowTileHorizontal", "WindowTileVertical", "WindowMinimizeAll"})
            Action(command)->trigger(); // nothing to arrange, nothing breaks
        QVERIFY(Form->Children().isEmpty());
    }
};

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
