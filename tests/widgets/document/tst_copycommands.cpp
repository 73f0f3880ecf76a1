// The copy commands of the target manager on a document window holding the
// real 60-arrow round: the exact text of each table, what each form puts on
// the clipboard, and when a copy does nothing.
#include "../../common/PortsmouthRound.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/ScoreGrid.h"

#include <QAction>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// The null check matters because a clipboard may have no mime data at all. Both that and a cleared
// clipboard give an empty list, which the tests read as "the copy did nothing".
QStringList ClipboardFormats() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->formats() : QStringList();
}

// The clipboard outlives each test's window, so a check for an empty or new content means
// something only after this has run.
void ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

} // namespace

// Qt Test runs init and cleanup around each test slot, so every test starts with its own area,
// manager and loaded window. Only the clipboard is shared between them.
class TestCopyCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QMdiArea> Area;
    std::unique_ptr<TTgtManager> Manager;
    // Not owned here: once added to the area, the window is deleted with it.
    TMDIChild* Child = nullptr;

    // Brings a page of the score note really into sight. Setting the current page is not enough,
    // since a collapsed note still counts as not showing it.
    void ShowPage(QWidget* page) {
        Child->ScoreNote()->ShowPanel();
        Child->ScoreNote()->SetExpanded(true);
        Child->ScoreNotePages()->setCurrentWidget(page);
    }
    // Hands the key straight to the manager as if the target had received it, so the result does
    // not depend on which widget has the keyboard focus.
    void Keys(int key, Qt::KeyboardModifiers modifiers) {
        Manager->ChildKeyDown(Child->Target(), key, modifiers);
    }

private slots:
    void init();
    void cleanup();
    void dataCopiesGiveTheTablesOfTheRound();
    void eachFormPutsItsTypesOnTheClipboard();
    void gridImagesNeedTheirPageShownAndCarryAFrame();
    void analysisDataByKeyNeedsTheAnalyzer();
    void popupItemsCopyTheirSubjects();
    void editMenuItemsGetTheirShortcuts();
};

// A failed check here makes Qt Test skip the test slot. The subwindow is activated explicitly
// because the copy commands are later called without naming a window.
void TestCopyCommands::init() {
    Area = std::make_unique<QMdiArea>();
    Manager = std::make_unique<TTgtManager>(Area.get());
    Child = new TMDIChild;
    Child->SetTargetManager(Manager.get());
    Area->addSubWindow(Child)->resize(500, 560);
    Child->SubWindow()->show();
    Area->resize(800, 700);
    Area->show();
    Area->setActiveSubWindow(Child->SubWindow());
    QVERIFY(QTest::qWaitForWindowExposed(Area.get()));

    // As the main window loads a record into its window.
    TShootRec rec = PortsmouthRound();
    // The two spaces after the comma are deliberate: the memo table expected below must give them
    // back unchanged.
    rec.Memo.MemoText = "Cold hands,  wind from the left";
    Child->LoadRecord(rec);
    ClearClipboard();
}

// The manager goes first because it was built with a pointer to the area. Deleting the area then
// deletes the subwindow and the document window in it, so Child is only set to null and must not
// be deleted again.
void TestCopyCommands::cleanup() {
    Manager.reset();
    Area.reset();
    Child = nullptr;
}

void TestCopyCommands::dataCopiesGiveTheTablesOfTheRound() {
    // In Total mode row n covers ends 1 to n, so the official scores in the analysis table are the
    // running totals of the score table: 25, then 25 + 22 = 47, up to 450.
    Child->CreateAnalyzer(CalcTotal);
    // Row 0 of each table quoted, its line breaks kept inside the quotes.
    const QString score = QStringLiteral(
        "\"\"\t\"1\"\t\"2\"\t\"3\"\t\"End\r\n"
        "Total\"\t\"Running\r\n"
        "Total\"\r\n"
        "1\t9\t8\t8\t25\t25\r\n"
        "2\t9\t6\t7\t22\t47\r\n"
        "3\t7\t7\t5\t19\t66\r\n"
        "4\t9\t8\t8\t25\t91\r\n"
        "5\t9\t8\t7\t24\t115\r\n"
        "6\t9\t9\t6\t24\t139\r\n"
        "7\t9\t6\t4\t19\t158\r\n"
        "8\t5\t7\t7\t19\t177\r\n"
        "9\t8\t8\t7\t23\t200\r\n"
        "10\t6\t8\t9\t23\t223\r\n"
        "11\t9\t9\t6\t24\t247\r\n"
        "12\tX\t7\t6\t23\t270\r\n"
        "13\t7\t5\t8\t20\t290\r\n"
        "14\t7\t7\t6\t20\t310\r\n"
        "15\tX\t8\t6\t24\t334\r\n"
        "16\t7\t7\t6\t20\t354\r\n"
        "17\t9\t9\t5\t23\t377\r\n"
        "18\t10\t8\t5\t23\t400\r\n"
        "19\t9\t8\t7\t24\t424\r\n"
        "20\t7\t9\tX\t26\t450\r\n");
    // X and 10 are counted apart though both score ten. The counts add up to the 60 hits, and the
    // points to the round's total: 30 + 10 + 126 + 96 + 105 + 54 + 25 + 4 = 450.
    const QString tally = QStringLiteral(
        "\"X\"\t\"10\"\t\"9\"\t\"8\"\t\"7\"\t\"6\"\t\"5\"\t\"4\"\t\"3\"\t\"2\"\t\"1\"\t\"M\"\t\"Hit\"\r\n"
        "3\t1\t14\t12\t15\t9\t5\t1\t0\t0\t0\t0\t60\r\n");
    const QString analysis = QStringLiteral(
        "\"\"\t\"Official\r\n"
        "Score\"\t\"Fit\r\n"
        "Score\"\t\"Center\r\n"
        "Point\"\t\"Offset\r\n"
        "Direction\"\t\"Hit50%\r\n"
        "Area\"\t\"Hit99%\r\n"
        "Area\"\t\"Stdiv\r\n"
        "Point\"\r\n"
        "1\t25\t24\t10.39\t7.63\t9.05\t6.02\t1.66\r\n"
        "2\t47\t47\t9.96\t9.38\t8.75\t5.28\t1.91\r\n"
        "3\t66\t66\t10.57\t4.11\t8.10\t3.60\t2.47\r\n"
        "4\t91\t89\t10.19\t3.00\t8.34\t4.22\t2.26\r\n"
        "5\t115\t114\t10.05\t2.44\t8.46\t4.54\t2.15\r\n"
        "6\t139\t140\t10.11\t2.00\t8.47\t4.56\t2.15\r\n"
        "7\t158\t161\t9.85\t1.80\t8.29\t4.10\t2.30\r\n"
        "8\t177\t180\t9.90\t1.83\t8.20\t3.86\t2.38\r\n"
        "9\t200\t205\t9.83\t2.06\t8.27\t4.05\t2.32\r\n"
        "10\t223\t226\t10.09\t2.19\t8.23\t3.94\t2.35\r\n"
        "11\t247\t246\t10.30\t2.68\t8.22\t3.93\t2.36\r\n"
        "12\t270\t268\t10.36\t3.00\t8.22\t3.92\t2.36\r\n"
        "13\t290\t287\t10.49\t3.54\t8.16\t3.77\t2.41\r\n"
        "14\t310\t306\t10.63\t3.00\t8.12\t3.65\t2.45\r\n"
        "15\t334\t331\t10.63\t3.45\t8.13\t3.69\t2.44\r\n"
        "16\t354\t350\t10.66\t3.81\t8.10\t3.60\t2.47\r\n"
        "17\t377\t371\t10.56\t4.38\t8.10\t3.62\t2.46\r\n"
        "18\t400\t395\t10.68\t3.68\t8.09\t3.59\t2.47\r\n"
        "19\t424\t420\t10.65\t3.00\t8.13\t3.68\t2.44\r\n"
        "20\t450\t444\t10.66\t3.00\t8.17\t3.78\t2.41\r\n");
    // Item names lose their spaces, values keep them.
    const QString memo = QStringLiteral(
        "\"項目\"\t\"設定\"\r\n"
        "的中ファイル名(.hit)\tportsmouth-40cm.hit\r\n"
        "日時\t2022/11/04 19:46:10\r\n"
        "コンディション\tIndoor\r\n"
        "距離(m)\t18\r\n"
        "的面(size)\tF40\r\n"
        "記録内容\tGame\r\n"
        "エンド数(回)\t20\r\n"
        "ショット数(本)／エンド\t3\r\n"
        "ショット合計数(本)\t60\r\n"
        "メモ\tCold hands,  wind from the left\r\n");
    // The position in this array is the kind number given to CopyGridData, so the order must stay
    // score 0, tally 1, analysis 2, memo 3. The score note is never shown in this test; the data
    // copies do not need it.
    const QString expected[] = {score, tally, analysis, memo};
    for (std::uint8_t kind = 0; kind < 4; ++kind) {
        ClearClipboard();
        Manager->CopyGridData(kind);
        QCOMPARE(Clipboard(), expected[kind]);
    }
}

void TestCopyCommands::eachFormPutsItsTypesOnTheClipboard() {
    Child->CreateAnalyzer(CalcEnd);
    // Indexed by the subject's number less one, which relies on Target being 0 and the other
    // subjects following in this order. The first two entries are the same page because the score
    // table and the tally share it.
    const QWidget* pages[] = {Child->RealScoreTab(), Child->RealScoreTab(), Child->AnalyzerTab(),
                              Child->MemoTab()};
    for (const TCopyCommand& command : TTgtManager::CopyCommands()) {
        // The target is not on a page of the note, and its index would be -1.
        if (command.Subject != TCopySubject::Target)
            ShowPage(const_cast<QWidget*>(pages[static_cast<int>(command.Subject) - 1]));
        ClearClipboard();
        Manager->Copy(command.Subject, command.Form);
        const QStringList formats = ClipboardFormats();
        // Image and Metafile both put a PNG on the clipboard, so only the SVG type tells them
        // apart. Data must bring text and no picture. The menu item's name in each check shows
        // which command failed.
        switch (command.Form) {
        case TCopyForm::Image:
            QVERIFY2(formats.contains("image/png") && !formats.contains("image/svg+xml"),
                     command.MenuItem);
            QVERIFY2(!QGuiApplication::clipboard()->image().isNull(), command.MenuItem);
            break;
        case TCopyForm::Metafile:
            QVERIFY2(formats.contains("image/svg+xml") && formats.contains("image/png"),
                     command.MenuItem);
            // Looks at the content as well, since a format can be listed with nothing useful
            // behind it.
            QVERIFY2(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml").startsWith(
                         "<?xml"),
                     command.MenuItem);
            break;
        case TCopyForm::Data:
            QVERIFY2(formats.contains("text/plain") && !formats.contains("image/png"),
                     command.MenuItem);
            break;
        }
    }
}

// The keys follow two rules: an image needs its grid in sight, while the data form copies a hidden
// grid too.
void TestCopyCommands::gridImagesNeedTheirPageShownAndCarryAFrame() {
    ShowPage(Child->MemoTab());
    // K stands for the score table, which is hidden behind the memo page here, so the image key
    // must leave the clipboard empty.
    Keys(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(ClipboardFormats().isEmpty());
    Keys(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(Clipboard().startsWith("\"\"\t\"1\""));

    ClearClipboard();
    // The right page is current this time but the note is collapsed, which must block the image
    // just the same.
    Child->ScoreNote()->SetExpanded(false);
    Child->ScoreNotePages()->setCurrentWidget(Child->RealScoreTab());
    Keys(Qt::Key_J, Qt::ControlModifier);
    QVERIFY(ClipboardFormats().isEmpty());

    ShowPage(Child->RealScoreTab());
    Keys(Qt::Key_J, Qt::ControlModifier);
    const QImage image = QGuiApplication::clipboard()->image();
    QVERIFY(!image.isNull());
    // Two opposite corners touch all four sides: in an image of 100 by 50 pixels they are (0, 0)
    // and (99, 49). A frame cut off at the right or bottom edge would fail at the second.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixelColor(corner), QColor(Qt::black));
}

// The analyzer is left off at first, so the key has nothing it may copy. Unlike the score data,
// the analysis data by key depends on the analyzer being on.
void TestCopyCommands::analysisDataByKeyNeedsTheAnalyzer() {
    Keys(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(ClipboardFormats().isEmpty());
    // The menu's command copies the hidden grid all the same.
    Manager->CopyGridData(2);
    QVERIFY(Clipboard().startsWith("\"\"\t\"Official"));
    ClearClipboard();
    // The menu item's shortcut, which a window-wide key fires, keeps the rule.
    QAction item;
    // The manager asks for each action by its name. Answering null for the others wires the
    // analysis item alone.
    Manager->WireCopyActions([&item](const QString& name) {
        return name == QLatin1String("Edit_CopyAnalysisData") ? &item : nullptr;
    });
    ClearClipboard();
    item.trigger();
    QVERIFY(ClipboardFormats().isEmpty());
    Child->CreateAnalyzer(CalcTotal);
    Keys(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(Clipboard().startsWith("\"\"\t\"Official"));
    ClearClipboard();
    // The action was wired while the analyzer was off and is not wired again, so the rule has to
    // be checked at each trigger, not once at wiring.
    item.trigger();
    QVERIFY(Clipboard().startsWith("\"\"\t\"Official"));
}

void TestCopyCommands::popupItemsCopyTheirSubjects() {
    // Fourteen names: image and metafile for the target, and those two plus data for each of the
    // four tables, 2 + 4 * 3. The target has no data form.
    const QStringList names = {"CpyHard_Target", "CpyMeta_Target",  "CpyHard_Score",
                               "CpyMeta_Score",  "CpyData_Score",   "CpyHard_Stat",
                               "CpyMeta_Stat",   "CpyData_Stat",    "CpyHard_Analysis",
                               "CpyMeta_Analysis", "CpyData_Analysis", "CpyHard_Memo",
                               "CpyMeta_Memo",   "CpyData_Memo"};
    Child->ScoreGrid(); // the note's popups are made with its first page
    // The target's are made at its first right click.
    QTest::mouseClick(Child->Target(), Qt::RightButton, {}, QPoint(2, 2));
    // The right click was only needed to get the menu made; left open, the popup would go on
    // grabbing the input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (const QString& name : names)
        QVERIFY2(Child->findChild<QAction*>(name), qPrintable(name));
    Child->findChild<QAction*>("CpyData_Stat")->trigger();
    QVERIFY(Clipboard().startsWith("\"X\"\t\"10\""));
    // The memo page is never shown in this test, so the popup's metafile copy works on a hidden
    // page.
    Child->findChild<QAction*>("CpyMeta_Memo")->trigger();
    QVERIFY(ClipboardFormats().contains("image/svg+xml"));
}

void TestCopyCommands::editMenuItemsGetTheirShortcuts() {
    QList<QAction*> actions;
    // Creates an action for every name asked for, so the list records exactly what the manager
    // wires. The area is their parent and deletes them in cleanup.
    Manager->WireCopyActions([&](const QString& name) {
        auto* action = new QAction(name, Area.get());
        action->setObjectName(name);
        actions << action;
        return action;
    });
    QCOMPARE(actions.size(), 14);
    // An unknown name gives an empty string, which fails the comparison. The portable form keeps
    // the text the same on every platform and in every language.
    const auto shortcutOf = [&](const char* name) {
        for (QAction* action : actions)
            if (action->objectName() == QLatin1String(name))
                return action->shortcut().toString(QKeySequence::PortableText);
        return QString();
    };
    // The modifier tells the form: Ctrl alone for the image, with Shift for the metafile, with Alt
    // for the data.
    QCOMPARE(shortcutOf("Edit_CopyTargetHard"), QStringLiteral("Ctrl+C"));
    QCOMPARE(shortcutOf("Edit_CopyScoreMetafile"), QStringLiteral("Ctrl+Shift+K"));
    QCOMPARE(shortcutOf("Edit_CopyMemoData"), QStringLiteral("Ctrl+Alt+M"));
    // A shortcut alone does not prove that the action is connected, so one is triggered and its
    // text checked.
    for (QAction* action : actions)
        if (action->objectName() == QLatin1String("Edit_CopyScoreData"))
            action->trigger();
    QVERIFY(Clipboard().startsWith("\"\"\t\"1\""));
}

QTEST_MAIN(TestCopyCommands)
#include "tst_copycommands.moc"
