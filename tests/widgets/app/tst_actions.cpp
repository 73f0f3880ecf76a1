// The main frame's commands as one table: caption, shortcut, hint and whether
// each can run without a document window and with one; the menus and tool bars
// that offer them, the open button's drop-down, the data manager panel.
#include "app/MainWin.h"

#include "MainWinTestSupport.h"

#include "document/ChildWin.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

// Each test drives a freshly opened main frame and compares what Qt reports for its actions,
// menus, tool bars and panels with literal expected values. The Expected table is walked once for
// texts and then, through CheckEnabledStates, for the enabled flags, first without a document
// window, then with one and again after it closed. The Entries overloads flatten a menu or tool
// bar into a list that, joined with spaces, can be compared with one string. Modal dialogs block
// the call that opens them, so a timer that will answer must be set before the command is
// triggered.
struct TExpectedAction {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* Hint; // "short|long", or one text for both
    bool WithoutWindow;
    bool WithWindow;
};

// Commands whose handlers the data manager and the tree connect stay disabled in
// the frame until then; printing is enabled by the data manager's ticks. The copy
// items are always enabled (with no window they copy nothing); their menus follow
// the window and its page.
const TExpectedAction Expected[] = {
    {"FileNew", "新規作成(&N)", "Ctrl+N", "新規作成|新しいファイルを作成", true, true},
    {"FileOpenOfHit", "Hitデータを開く(&O)...", "Ctrl+O", "開く|Hitデータを開く", true, true},
    {"FileOpenOfGroup", "グループを開く(&G)...", "Ctrl+G", "開く|グループを開く", true, true},
    {"FileOpen", "FileOpen", "", "開く|データを開く", true, true},
    {"FileClose", "閉じる(&C)", "Ctrl+F4", "閉じる|現在のファイルを閉じる", false, true},
    {"FileSave", "上書き保存(&S)", "Ctrl+S", "上書き保存|現在のファイルを保存", false, true},
    {"FileSaveAs", "名前を付けて保存", "", "名前を付けて保存|現在のファイルを別名で保存", false,
     true},
    {"FileSaveGroup", "グループを上書き保存(&T)", "", "グループを保存|選択したグループを保存",
     false, false},
    {"FileSaveAsGroup", "グループに名前を付けて保存(&E)...", "",
     "グループに名前を付けて保存|選択したグループに名前を付けて保存", false, false},
    {"FileSaveAll", "すべて保存(&V)", "", "", false, true},
    {"FileCloseAll", "すべて閉じる(&L)", "", "すべて閉じる|すべてのファイルを閉じる", false, true},
    {"Printing", "印刷(&P)...", "Ctrl+P", "印刷|選択した的中データを印刷", false, false},
    {"FileExit", "終了(&X)", "", "終了|アプリケーションを終了", true, true},
    {"Edit_Undo", "元に戻す(&Z)", "Ctrl+Z", "元に戻す|元に戻します", true, true},
    {"Edit_ReDo", "やり直す(&Y)", "Ctrl+Y", "やり直す|やり直します", true, true},
    {"Edit_Move", "的中を移動する(&R)", "Ctrl+R", "的中を移動|的中を移動します", false, true},
    {"Edit_CopyTargetHard", "画面コピー", "Ctrl+C", "", true, true},
    {"Edit_CopyTargetMetafile", "メタファイルコピー", "Ctrl+Shift+C", "", true, true},
    {"Edit_CopyScoreHard", "画面コピー", "Ctrl+K", "", true, true},
    {"Edit_CopyScoreMetafile", "メタファイルコピー", "Ctrl+Shift+K", "", true, true},
    {"Edit_CopyScoreData", "データコピー for Excel", "Ctrl+Alt+K", "", true, true},
    {"Edit_CopyStatHard", "画面コピー", "Ctrl+J", "", true, true},
    {"Edit_CopyStatMetafile", "メタファイルコピー", "Ctrl+Shift+J", "", true, true},
    {"Edit_CopyStatData", "データコピー for Excel", "Ctrl+Alt+J", "", true, true},
    {"Edit_CopyAnalysisHard", "画面コピー", "Ctrl+L", "", true, true},
    {"Edit_CopyAnalysisMetafile", "メタファイルコピー", "Ctrl+Shift+L", "", true, true},
    {"Edit_CopyAnalysisData", "データコピー for Excel", "Ctrl+Alt+L", "", true, true},
    {"Edit_CopyMemoHard", "画面コピー", "Ctrl+M", "", true, true},
    {"Edit_CopyMemoMetafile", "メタファイルコピー", "Ctrl+Shift+M", "", true, true},
    {"Edit_CopyMemoData", "データコピー for Excel", "Ctrl+Alt+M", "", true, true},
    {"ViewTreeViewOfFiles", "データマネージャ(&D)", "Ctrl+F", "|データマネージャを表示", false,
     true},
    {"ViewZoomin", "拡大", "Ctrl+I", "拡大", false, true},
    {"ViewZoomout", "縮小", "Ctrl+U", "縮小", false, true},
    {"ViewFitFace", "ウィンドウに合わせる", "Ctrl+0",
     "ウィンドウに合わせる|ターゲットをウィンドウの大きさに合わせる", false, true},
    {"ViewScoreGrid", "スコアノート(&G)", "Ctrl+W", "スコアグリッドを表示", false, true},
    {"ViewScoreBoard", "スコアボード(&B)", "Ctrl+B", "スコアボードを表示", false, true},
    {"ViewStdBar", "標準", "", "標準バーを表示", true, true},
    {"ViewViewBar", "表示", "", "表示バーを表示", true, true},
    {"ViewToolsBar", "ツール", "", "ツールバーを表示", true, true},
    {"ViewWindowBar", "ウィンドウバー", "", "ウインドウバーを表示", false, true},
    {"ToolAnalizer", "アナライザー(&A)", "", "解析|的中ばらつきを解析", false, true},
    {"ToolArrowHoles", "的中孔(&H)", "", "的中孔|的中孔を表示", false, true},
    {"ToolArrowIndex", "インデックス", "", "インデックス|インデックスを表示", false, true},
    {"ToolOption", "表示オプション(&O)...", "F9", "表示オプション|表示オプションの一括設定", true,
     true},
    {"WindowCascade", "重ねて表示(&C)", "", "重ねて表示", false, true},
    {"WindowTileHorizontal", "上下に並べて表示(&H)", "", "上下に並べて表示", false, true},
    {"WindowTileVertical", "左右に並べて表示(&V)", "", "左右に並べて表示", false, true},
    {"WindowMinimizeAll", "すべてを最小化(&M)", "", "最小化", false, true},
    {"HelpReadme", "Readme.txtを表示する...", "", "", true, true},
    {"HelpAbout1", "バージョン情報(&A)...", "",
     "バージョン情報|プログラムの情報，バージョン番号，および著作権を表示します", true, true},
    {"Tab_Select", "印刷選択", "", "", true, true},
    {"Tab_Close", "閉じる", "", "", true, true},
    {"TreeViewNewGr", "グループ(.HGR)を新規追加", "", "新規作成|新しいグループを作成", true, true},
    {"TreeViewNewNode", "TreeViewNewNode", "", "", true, true},
    {"TreeViewDeleteNode", "削除...", "", "", true, true},
    {"TreeViewSort", "並べ替え", "", "データを並び替える", true, true},
    {"TreeViewInfoGridShow", "TreeViewInfoGrid", "", "合計点を表示", true, true},
    {"TreeViewInfoGridHide", "グリッドを隠す", "", "", true, true},
    {"TreeViewInfoGridPoints", "合計点", "", "合計点を表示", true, true},
    {"TreeViewInfoGridHits", "ヒット数", "", "ヒット数を表示", true, true},
    {"TreeViewInfoGridXs", "X金数", "", "X金数を表示", true, true},
    {"TreeViewInfoGridTens", "10金数", "", "10金数を表示", true, true},
    {"TreeViewInfoGridNines", "9金数", "", "9金数を表示", true, true},
    {"TreeViewExpand", "ツリーを展開する", "", "ノードを展開する", true, true},
    {"TreeViewCollapse", "ツリーを折りたたむ", "", "ノードを折りたたむ", true, true},
    {"TreeViewChkBoxSelect", "全てを選択", "", "", true, true},
    {"TreeViewChkBoxNotSelect", "全てを選択解除", "", "", true, true},
    {"TreeViewSave", "保存する...", "", "", true, true},
    {"TreeViewRename", "名前の変更", "", "", true, true},
};

// The entries of a menu by action name, submenus by their own name, "-" for separators.
QStringList Entries(const QMenu* menu) {
    // The menu must exist: a null pointer is dereferenced here. Separators are told apart first,
    // then submenus, because the item that opens a submenu is the menu's own action and the name
    // to compare belongs to the QMenu. EditMenu thus ends in "Edit_Copy", which can be looked up
    // as a menu in turn.
    QStringList entries;
    for (const QAction* item : menu->actions())
        entries << (item->isSeparator() ? QStringLiteral("-")
                    : item->menu()      ? item->menu()->objectName()
                                        : item->objectName());
    return entries;
}

// No submenu case here: an item with a drop-down, such as FileOpen, is listed by the name of its
// action. Names contain no spaces, so joining with a space keeps the entries distinct.
QStringList Entries(const QToolBar* bar) {
    QStringList entries;
    for (const QAction* item : bar->actions())
        entries << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    return entries;
}

} // namespace

class TestActions : public QObject {
    Q_OBJECT

private:
    // Must be declared before Form, which binds to a member of it during construction.
    TMainFormSession Session;
    // A reference to the pointer itself, not to the window, so it follows each Start and Stop. It
    // is null outside the span between init and cleanup.
    std::unique_ptr<TMainForm>& Form = Session.Form;

    // Searches the whole frame, so submenus are found as well as top-level menus. Returns null for
    // an unknown name, which the callers do not check.
    QMenu* Menu(const char* name) { return Form->findChild<QMenu*>(name); }

    // Picks the table column by withWindow and names the failing row, for instance "FileSave
    // without window". The actions must exist, so the caller checks that first. A failed QVERIFY2
    // leaves only this helper: the test is marked as failed, but its caller runs on.
    void CheckEnabledStates(bool withWindow) {
        for (const TExpectedAction& expected : Expected)
            QVERIFY2(Form->Action(expected.Name)->isEnabled() ==
                         (withWindow ? expected.WithWindow : expected.WithoutWindow),
                     qPrintable(QStringLiteral("%1 with%2 window")
                                    .arg(expected.Name, withWindow ? "" : "out")));
    }

private slots:
    // Qt Test calls init before and cleanup after each test function, so window states, the chosen
    // open kind and bar visibility never carry over from one test to the next.
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    // Checks the texts first, since they do not depend on windows, then takes the frame through no
    // window, one window and no window again. The last step catches commands that are enabled with
    // a window but not disabled when it goes.
    void everyCommandWithCaptionShortcutHintAndState() {
        for (const TExpectedAction& expected : Expected) {
            const QAction* action = Form->Action(expected.Name);
            // Stops the test at a missing action, before it is dereferenced below or in
            // CheckEnabledStates.
            QVERIFY2(action, expected.Name);
            QCOMPARE(action->text(), QString::fromUtf8(expected.Caption));
            // An empty string gives an empty key sequence, which equals that of an action without
            // a shortcut, so rows with "" check that there is none.
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(expected.Shortcut)));
            const QString hint = QString::fromUtf8(expected.Hint);
            // "開く|データを開く" has its bar at 2: the tool tip is "開く" and the status tip the rest. "拡大"
            // has none (-1), so both tips are the whole text.
            const qsizetype bar = hint.indexOf(QLatin1Char('|'));
            QCOMPARE(action->statusTip(), bar < 0 ? hint : hint.mid(bar + 1));
            // With no short part, as in "|データマネージャを表示" or an empty hint, the tool tip is not
            // compared: a QAction without one of its own reports a text derived from its caption,
            // not an empty string.
            if (bar != 0 && !hint.isEmpty())
                QCOMPARE(action->toolTip(), bar < 0 ? hint : hint.left(bar));
        }
        CheckEnabledStates(false);
        Session.NewRecord();
        CheckEnabledStates(true);
        // The last window closed (its record not kept): the frame is back to the first state.
        TMessageBoxAnswer discard(QMessageBox::No);
        // Blocks in the message box until the timer of discard presses No, so the count can be
        // read right after it. The answer object serves one box only; a second one would stay
        // open.
        Form->MdiArea()->closeAllSubWindows();
        QCOMPARE(discard.Count, 1);
        // The window list and the command states may settle only once events are processed, so
        // both are polled before the whole table is checked again.
        QTRY_VERIFY(Form->Children().isEmpty());
        QTRY_VERIFY(!Form->Action("FileSave")->isEnabled());
        CheckEnabledStates(false);
    }

    // Captions are compared with their & mnemonics, so a changed access key fails too. The menus
    // are compared as whole strings, which fixes the order and the separators as well as the
    // commands.
    void menusOfferTheCommandsInOrder() {
        QStringList bar;
        for (const QAction* menu : Form->menuBar()->actions())
            bar << menu->text();
        QCOMPARE(bar, QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "ツール(&T)",
                                   "ウィンドウ(&W)", "ヘルプ(&H)"}));
        const std::pair<const char*, const char*> menus[] = {
            {"FileMenu",
             "FileNew FileOpenOfHit FileOpenOfGroup RecentFilesMenu - FileSave FileSaveGroup "
             "FileSaveAs FileSaveAsGroup FileSaveAll - Printing - FileClose FileCloseAll - FileExit"},
            {"EditMenu", "Edit_Undo Edit_ReDo - Edit_Move - Edit_Copy"},
            {"Edit_Copy", "Edit_CopyTarget - Edit_CopyScore Edit_CopyStat - Edit_CopyAnalysis - "
                          "Edit_CopyMemo"},
            {"Edit_CopyTarget", "Edit_CopyTargetHard Edit_CopyTargetMetafile"},
            {"Edit_CopyMemo", "Edit_CopyMemoHard Edit_CopyMemoMetafile Edit_CopyMemoData"},
            {"ViewMenu", "ViewTreeViewOfFiles - ViewZoomin ViewZoomout ViewFitFace - ViewScoreGrid "
                         "ViewScoreBoard - ViewTrend - ToolBarMenu"},
            {"ToolBarMenu", "ViewStdBar ViewViewBar ViewToolsBar ViewWindowBar"},
            {"ToolMenu", "ToolAnalizer ToolArrowHoles ToolArrowIndex - ToolOption"},
            {"WindowMenu",
             "WindowCascade WindowTileHorizontal WindowTileVertical WindowMinimizeAll"},
            {"HelpMenu", "HelpReadme - HelpAbout1"},
        };
        for (const auto& [name, entries] : menus)
            QCOMPARE(Entries(Menu(name)).join(' '), QString::fromLatin1(entries));
        QCOMPARE(Menu("Edit_CopyScore")->title(), QStringLiteral("スコア得点をコピー"));
        // A QMenu has no status tip of its own to show in the parent menu; it is carried by the
        // action that stands for the menu there.
        QCOMPARE(Menu("Edit_Copy")->menuAction()->statusTip(),
                 QStringLiteral("各種コピーをします"));
        QCOMPARE(Menu("FileMenu")->menuAction()->statusTip(),
                 QStringLiteral("ファイル関連のコマンド"));
    }

    // Tool bars are addressed by band number, 0 to 3, and the first three are compared by content.
    // The room check at the end allows 2 pixels because QRect::bottom() is the last row inside the
    // menu bar: with a bar 22 pixels high, bottom is 21, the area starts at 22 and the limit is
    // 23.
    void toolBarsAndTheirBands() {
        const std::pair<int, const char*> bands[] = {
            {0, "FileNew FileOpen FileSave Printing - WindowCascade WindowTileHorizontal "
                "WindowTileVertical"},
            {1, "ViewZoomin ViewZoomout ViewFitFace - ViewScoreGrid ViewScoreBoard "
                "ViewTreeViewOfFiles"},
            {2, "ToolArrowHoles ToolAnalizer ToolArrowIndex ToolOption"},
        };
        for (const auto& [band, entries] : bands) {
            QCOMPARE(Entries(Form->ToolBar(band)).join(' '), QString::fromLatin1(entries));
            QVERIFY(Form->ToolBar(band)->isVisible());
            QVERIFY(Form->ToolBar(band)->isMovable());
            QVERIFY(!Form->ToolBar(band)->actions().first()->icon().isNull());
        }
        // The window bar starts hidden on a row of its own and shows with the first window.
        QVERIFY(!Form->WindowBar()->isVisible());
        // toolBarBreak is true when a break comes before the given bar, which is what puts it on a
        // new row.
        QVERIFY(Form->toolBarBreak(Form->WindowBar()));
        // Needed for the loop below too: ViewWindowBar is disabled without a window, and
        // triggering a disabled action does nothing.
        Session.NewRecord();
        QVERIFY(Form->WindowBar()->isVisible());
        QVERIFY(Form->Action("ViewWindowBar")->isChecked());

        // Each band follows its menu item's check mark.
        const char* items[] = {"ViewStdBar", "ViewViewBar", "ViewToolsBar", "ViewWindowBar"};
        // All four bars are visible at this point, so one trigger each unchecks the item and hides
        // its bar. A bar already hidden would be shown instead and fail the check.
        for (int band = 0; band < 4; ++band) {
            Form->Action(items[band])->trigger();
            QVERIFY(!Form->ToolBar(band)->isVisible());
        }
        // With no band left the tool bar strip takes no room.
        QTRY_VERIFY(Form->MdiArea()->mapTo(Form.get(), QPoint()).y() <=
                    Form->menuBar()->geometry().bottom() + 2);
        // A second trigger brings back this band alone; band 0 stays hidden, so the items work
        // independently.
        Form->Action("ViewViewBar")->trigger();
        QVERIFY(Form->ToolBar(1)->isVisible());
        QVERIFY(!Form->ToolBar(0)->isVisible());
    }

    // The kind is a state of the frame: it starts as the group, and choosing an entry of the
    // drop-down changes what the button itself opens next.
    void openButtonOpensTheKindChosenLast() {
        // The tool bar creates the button for the action, so it is reached through the action
        // rather than by a name.
        auto* button =
            qobject_cast<QToolButton*>(Form->ToolBar(0)->widgetForAction(Form->Action("FileOpen")));
        // In this mode a click on the button runs the action and only the arrow beside it opens
        // the menu.
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        QStringList popup;
        // A star marks the checked entry, so the captions, their order and the current choice are
        // compared at once.
        for (const QAction* item : button->menu()->actions())
            popup << item->text() + (item->isChecked() ? "*" : "");
        QCOMPARE(popup, QStringList({"的中データ(.HIT)を開く(&O)...", "グループを開く(&G)...*"}));

        // The dialog opens with the filter of the chosen kind; cancelled, nothing opens.
        QString filter;
        // Has to be called before each trigger, because the dialog runs its own event loop inside
        // that call and the timer fires there. It looks once and does not try again. Without a
        // file dialog the filter is emptied, so a value left from the step before cannot pass for
        // a new one.
        const auto answer = [&] {
            QTimer::singleShot(50, qApp, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                filter = dialog ? dialog->selectedNameFilter() : QString();
                if (dialog)
                    dialog->reject();
            });
        };
        answer();
        Form->Action("FileOpen")->trigger();
        QCOMPARE(filter, QStringLiteral("的中Grデータ(*.hgr *.HGR)"));
        answer();
        // Choosing the other kind opens its dialog at once. That dialog is cancelled, yet the next
        // FileOpen uses the hit filter: the choice counts, not whether a file was opened.
        Form->Action("Open_Hit")->trigger();
        QCOMPARE(filter, QStringLiteral("的中ファイル(*.hit *.HIT)"));
        answer();
        Form->Action("FileOpen")->trigger();
        QCOMPARE(filter, QStringLiteral("的中ファイル(*.hit *.HIT)"));
        QVERIFY(Form->Children().isEmpty());
    }

    // Follows the panel and the check mark of its command together, since either could change
    // without the other. A record is opened first because ViewTreeViewOfFiles is disabled without
    // a window.
    void dataManagerPanelOnTheRight() {
        QFrame* panel = Form->PanelOfFileList();
        QCOMPARE(Form->SplitterOfFileList()->widget(1), panel);
        QCOMPARE(Form->SplitterOfFileList()->handleWidth(), 5);
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->findChild<QLabel*>("LabelOfFileList")->text(),
                 QStringLiteral("  データマネージャ"));
        // Opening a record opens the panel, 198 pixels wide at the frame's right edge.
        Form->OpenFile(WriteHitFile(Session.InDir("a.hit"), Record(6, 2, 3)));
        QVERIFY(panel->isVisible());
        QVERIFY(Form->Action("ViewTreeViewOfFiles")->isChecked());
        QCOMPARE(panel->width(), 198);
        // The point at x = width lies just past the panel's last column; mapped to the frame it
        // equals the frame's width only when nothing lies to the right of the panel.
        QCOMPARE(panel->mapTo(Form.get(), QPoint(panel->width(), 0)).x(), Form->width());
        // Its close picture and the command both close it; the command opens it again.
        QTest::mouseClick(panel->findChild<QToolButton*>("ImageOfFileListPanelClose"),
                          Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(!Form->Action("ViewTreeViewOfFiles")->isChecked());
        // The close picture has just unchecked the command, so this trigger checks it and opens
        // the panel. Had the picture left the mark set, the command would uncheck it and the panel
        // would stay closed.
        Form->Action("ViewTreeViewOfFiles")->trigger();
        QVERIFY(panel->isVisible());
        Form->Action("ViewTreeViewOfFiles")->trigger();
        QVERIFY(!panel->isVisible());
    }

    void windowBarPopupOfTheActiveWindow() {
        // The order matters: the record made last becomes the active window, which leaves the
        // first as the inactive one to test.
        TMDIChild* first = Session.NewRecord();
        TMDIChild* second = Session.NewRecord();
        QCOMPARE(Form->ActiveChild(), second);
        // Only the active window's button offers the popup.
        const auto popup = [&](TMDIChild* child) -> QMenu* {
            // Emits the button's signal directly instead of simulating a right click. The search
            // after it relies on the handler returning while the menu is still open; a menu run
            // modally would be closed by then.
            emit child->TabButton()->customContextMenuRequested(QPoint(2, 2));
            // Menus exist while hidden, so only a visible one holding Tab_Close counts as the
            // popup. Null means that none was shown.
            for (QMenu* menu : Form->findChildren<QMenu*>())
                if (menu->isVisible() && menu->actions().contains(Form->Action("Tab_Close")))
                    return menu;
            return nullptr;
        };
        QVERIFY(!popup(first));
        QMenu* menu = popup(second);
        QVERIFY(menu);
        QCOMPARE(Entries(menu).join(' '), QStringLiteral("Tab_Select - Tab_Close"));
        // An open popup takes the mouse and keyboard input, so it is closed before the command is
        // run and a message box has to be answered.
        menu->close();
        TMessageBoxAnswer discard(QMessageBox::No);
        // The command names no window, so it acts on the active one. The remaining list must hold
        // just the first window, which shows that the right one went.
        Form->Action("Tab_Close")->trigger();
        QCOMPARE(discard.Count, 1);
        QTRY_COMPARE(Form->Children(), QList<TMDIChild*>({first}));
    }

    // Panels of fixed width are those whose minimum and maximum width are equal; labels that may
    // stretch are left out. The widths are listed in the order findChildren returns them, so the
    // sequence matters too.
    void statusBarPanels() {
        QList<int> widths;
        for (const QLabel* panel : Form->statusBar()->findChildren<QLabel*>())
            if (panel->minimumWidth() == panel->maximumWidth())
                widths << panel->width();
        QCOMPARE(widths, QList<int>({80, 80, 80, 22}));
        // A command's long hint shows in the status bar while the mouse is over it.
        QStatusTipEvent tip(Form->Action("FileNew")->statusTip());
        // Qt sends such an event when the mouse enters a menu item or tool button. QMainWindow
        // answers it by showing the tip in its status bar, so no mouse movement is needed here.
        QApplication::sendEvent(Form.get(), &tip);
        QCOMPARE(Form->statusBar()->currentMessage(), QStringLiteral("新しいファイルを作成"));
    }
};

// Supplies main with a QApplication, which widgets need, and runs the private slots. As the
// Q_OBJECT class is defined in a .cpp file, the moc output has to be included after it.
QTEST_MAIN(TestActions)
#include "tst_actions.moc"
