/*
 * Drives the ten-item hit data list through its grid with real key presses, clicks and wheel
 * events, then compares what the cells show with what the record or the getters hold. Items count
 * from 0 while grid rows count from 1 below a header, so an item sits in row item + 1. The tests
 * run in two set-ups: a dialog where only the total is read-only, and a document window with more
 * locked items, bound to a record when its contents matter. With a record bound, a committed edit
 * goes straight into it; without one, the values are collected when the record is read out.
 * Refused values are gathered as texts, so a test can check both the value put back and the
 * report.
 */
#include "ShotRecords.h"
#include "ValueListInput.h"
#include "views/HitValueList.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {
using TItems = THitValueList::TReadOnlyItems;

// The new hit data dialog: only the total is read-only, no record is bound.
constexpr TItems DialogItems = {false, false, false, false, false,
                                false, false, false, true,  false};
// A document window: the date and the three counts are read-only.
constexpr TItems WindowItems = {false, true, false, false, false, false, true, true, true, false};

// 2024-03-05 14:07:09.400
constexpr double SampleDate = 45356 + (14 * 3600 + 7 * 60 + 9.4) / 86400.0;

// Three shots an end over 12 ends, which gives the shown total of 36. The distance 18, the face
// F40 and the kind Practice are the values that the refusal tests expect to come back.
TShootRec BoundRecord() {
    TShootRec rec = MakeRecord(3, 12);
    rec.Memo.FileName = "round1";
    rec.Memo.Date = SampleDate;
    rec.Memo.Condition = "晴れ";
    rec.Memo.Distance = 18;
    rec.Memo.FaceType = F40;
    rec.Memo.RecordKind = Practice;
    rec.Memo.MemoText = "first line";
    return rec;
}

// Owns a shown, focused grid together with the list that works on it. The refusal callback
// captures this, so the object has to stay where it was built. Without a record the list is
// unbound, as in the new data dialog.
struct Window {
    explicit Window(const TItems& items, TShootRec* rec = nullptr) : list(&grid, rec, items) {
        list.SetRefusalReport([this](const QString& reason) { refusals << reason; });
        grid.resize(286, 220);
        grid.SetColWidths(0, 108);
        grid.show();
        // The tests find the open editor through the application's focus widget, which needs an
        // active window. The wait therefore comes before the focus is set.
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }
    // Declared before the list, which takes the grid's address: the grid is built first and
    // destroyed last.
    TValueListGrid grid;
    THitValueList list;
    QStringList refusals; // what the user was told about refused values
};
} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is no
// test itself: it fills the table for the slot of the same name, which then runs once per row.
// Each test builds its own Window, so no list or record carries over to the next.
class TestHitValueList : public QObject {
    Q_OBJECT

private slots:
    void itemsAndLayout();
    void defaults();
    void pickLists_data();
    void pickLists();
    void pickingTwelveEndsThenEnter();
    void typedCountsAreNotCompletedFromTheList();
    void enterMovesDown_data();
    void enterMovesDown();
    void readOnlyRowsIgnorePresses_data();
    void readOnlyRowsIgnorePresses();
    void f2PutsTheCaretAtTheEnd();
    void editsGoIntoTheBoundRecord();
    void reshowingKeepsTheRecord();
    void countsNoRecordCanHoldAreRefused_data();
    void countsNoRecordCanHoldAreRefused();
    void invalidItemNamesTheDateOrDistance();
    void onlyDistancesOf0To255AreTaken_data();
    void onlyDistancesOf0To255AreTaken();
    void invalidDateLeavesTheRecord();
    void dateTexts_data();
    void dateTexts();
    void shortYears_data();
    void shortYears();
    void memoRowWraps();
    void typingOnAPickListItemReplacesItsValue_data();
    void typingOnAPickListItemReplacesItsValue();
    void stepsAndTheWheelOverAPickListTakeNoValueUnasked();
    void pastedLineBreaksDoNotReachTheRecord();
    void faceAndKindTakeOnlyAnEntryOfTheirList_data();
    void faceAndKindTakeOnlyAnEntryOfTheirList();
    void textMeantForTheMemoDoesNotStayInTheFaceRow();
};

void TestHitValueList::itemsAndLayout() {
    Window w(DialogItems);
    const QStringList keys = {
        "的中ファイル名(.hit)", "日時",     "コンディション", "距離(m)",
        "的面(size)",           "記録内容", "エンド数(回)",   "ショット数(本)／エンド",
        "ショット合計数(本)",   "メモ"};
    // Ten items and the header row.
    QCOMPARE(w.grid.RowCount(), 11);
    for (int item = 0; item < 10; ++item)
        QCOMPARE(w.grid.Keys(item + 1), keys[item]);
    QCOMPARE(w.grid.RowHeights(1), 15);
    QCOMPARE(w.grid.RowHeights(9), 15);
    // The memo gets three times the height of a plain row, so its text has room to wrap.
    QCOMPARE(w.grid.RowHeights(10), 45);
    // Every row shows, the memo row's grid line included, without a scroll bar.
    QCOMPARE(w.grid.verticalScrollBar()->maximum(), 0);
    QVERIFY(w.grid.RowWordWrap(10));
    QVERIFY(!w.grid.RowWordWrap(9));
    using Style = TValueListGrid::TEditStyle;
    QCOMPARE(w.grid.ItemEditStyle(4), Style::PickList);
    QCOMPARE(w.grid.ItemEditStyle(7), Style::PickList);
    QCOMPARE(w.grid.ItemEditStyle(3), Style::Simple);
    Window doc(WindowItems);
    // A read-only item loses its pick list: the ends are locked in the window and fall back to the
    // simple style, while the face stays editable and keeps its list.
    QCOMPARE(doc.grid.ItemEditStyle(7), Style::Simple);
    QCOMPARE(doc.grid.ItemEditStyle(5), Style::PickList);
    QVERIFY(doc.grid.ItemReadOnly(2));
    QVERIFY(!doc.grid.ItemReadOnly(3));
}

void TestHitValueList::defaults() {
    Window w(DialogItems);
    w.list.SetDefaults();
    QStringList shown;
    // Relies on the items from the distance to the shot total being consecutive: distance, face,
    // kind, ends, shots per end, total. The last value is derived, 6 ends of 6 shots giving 36.
    for (int item = THitValueList::ItemDistance; item <= THitValueList::ItemShotTotal; ++item)
        shown << Value(w.grid, item);
    QCOMPARE(shown, (QStringList{"50", "F80", "Game", "6", "6", "36"}));
    const QDateTime date =
        QDateTime::fromString(Value(w.grid, THitValueList::ItemDate), "yyyy/MM/dd H:mm:ss");
    QVERIFY2(date.isValid(), qPrintable(Value(w.grid, THitValueList::ItemDate)));
    // The default date is the current time, so it can only be checked within a tolerance, here
    // under five seconds.
    QVERIFY(std::abs(date.secsTo(QDateTime::currentDateTime())) < 5);

    // No record is bound here, so the values are read out of the items into a new one. It comes
    // with its limits set but without arrows.
    const TShootRec rec = w.list.ReadShootRec();
    QCOMPARE(rec.Memo.Distance, 50);
    QCOMPARE(rec.Memo.FaceType, F80);
    QCOMPARE(rec.Memo.RecordKind, Game);
    QCOMPARE(rec.EndLmtNum, 6);
    QCOMPARE(rec.ShtLmtInEnd, 6);
    QVERIFY(rec.Memo.FileName.empty() && rec.Memo.MemoText.empty() && rec.Arrows.empty());
}

void TestHitValueList::pickLists_data() {
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("values");
    const QStringList ends = {"3", "6", "9", "12", "24", "48", "96"};
    QTest::newRow("dialog distance") << false << int(THitValueList::ItemDistance)
                                     << QStringList{"18", "25", "30", "50", "60", "70", "90"};
    QTest::newRow("dialog face") << false << int(THitValueList::ItemFace)
                                 << QStringList{"F40", "F60", "F80", "F122"};
    QTest::newRow("dialog kind") << false << int(THitValueList::ItemKind)
                                 << QStringList{"Practice", "Game", "Imaging", "Template"};
    QTest::newRow("dialog ends") << false << int(THitValueList::ItemEnds) << ends;
    QTest::newRow("dialog shots") << false << int(THitValueList::ItemShotsPerEnd)
                                  << QStringList{"3", "6", "9", "12"};
    QTest::newRow("dialog memo") << false << int(THitValueList::ItemMemo) << QStringList{};
    // The counts are read-only in the window, so their lists must be empty there, although the
    // dialog offers seven and four entries for the same items.
    QTest::newRow("window ends") << true << int(THitValueList::ItemEnds) << QStringList{};
    QTest::newRow("window shots") << true << int(THitValueList::ItemShotsPerEnd) << QStringList{};
    QTest::newRow("window face") << true << int(THitValueList::ItemFace)
                                 << QStringList{"F40", "F60", "F80", "F122"};
}

void TestHitValueList::pickLists() {
    QFETCH(bool, inWindow);
    QFETCH(int, item);
    QFETCH(QStringList, values);
    Window w(inWindow ? WindowItems : DialogItems);
    // The grid counts rows from the header, hence item + 1. The comparison covers the order of the
    // entries as well as their texts.
    QCOMPARE(w.grid.PickList(item + 1), values);
}

void TestHitValueList::pickingTwelveEndsThenEnter() {
    Window w(DialogItems);
    w.list.SetDefaults();
    const int row = THitValueList::ItemEnds + 1;
    Click(w.grid, 1, row);
    // The click has already opened the editor, and the editor of a pick-list item is a combo box
    // that holds the focus.
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 7);
    combo->setCurrentIndex(combo->findText("12"));
    // Setting the index from code does not emit activated, which Qt sends only for a choice made
    // by the user, so the test emits it itself to act as one.
    emit combo->activated(combo->currentIndex());
    QCOMPARE(w.list.GetEnds(), 12);
    QCOMPARE(Value(w.grid, THitValueList::ItemEnds), QStringLiteral("12"));
    // The choice reaches the ends item at once, but the total still shows 6 x 6 = 36. It is worked
    // out again only when Enter commits the edit, giving 12 x 6 = 72.
    QCOMPARE(Value(w.grid, THitValueList::ItemShotTotal), QStringLiteral("36"));

    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(Value(w.grid, THitValueList::ItemShotTotal), QStringLiteral("72"));
    QCOMPARE(w.grid.Row(), row + 1);
    QCOMPARE(w.list.ReadShootRec().EndLmtNum, 12);
}

// The pick lists offer 48 ends and 12 shots an end: a typed 4 or 1 stays as typed.
void TestHitValueList::typedCountsAreNotCompletedFromTheList() {
    Window w(DialogItems);
    w.list.SetDefaults();
    // The value is checked after the edit is committed: completion from the list would have turned
    // 4 into 48, and the 1 below into 12.
    TypeValue(w.grid, THitValueList::ItemEnds, QStringLiteral("4"));
    TypeValue(w.grid, THitValueList::ItemShotsPerEnd, QStringLiteral("1"));
    QCOMPARE(w.list.GetEnds(), 4);
    QCOMPARE(w.list.GetShotsPerEnd(), 1);
}

void TestHitValueList::enterMovesDown_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("file name") << 1 << 2;
    // The total is read-only in the dialog, yet Enter must still be able to leave its row.
    QTest::newRow("total") << 9 << 10;
    // The wrap goes to row 1, not to the header in row 0.
    QTest::newRow("memo wraps to the first item") << 10 << 1;
}

void TestHitValueList::enterMovesDown() {
    QFETCH(int, from);
    QFETCH(int, to);
    Window w(DialogItems);
    // Moving to a cell does not need an editor: Enter is sent to the grid itself, not to an open
    // edit.
    w.grid.MoveTo(1, from);
    QTest::keyClick(&w.grid, Qt::Key_Return);
    QCOMPARE(w.grid.Row(), to);
    QCOMPARE(w.grid.Col(), 1);
}

void TestHitValueList::readOnlyRowsIgnorePresses_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("date") << int(THitValueList::ItemDate) << 1 << true;
    QTest::newRow("ends") << int(THitValueList::ItemEnds) << 1 << true;
    QTest::newRow("shots per end") << int(THitValueList::ItemShotsPerEnd) << 1 << true;
    QTest::newRow("total") << int(THitValueList::ItemShotTotal) << 1 << true;
    QTest::newRow("condition") << int(THitValueList::ItemCondition) << 1 << false;
    // A press in the key column is ignored even though the value beside it can be edited.
    QTest::newRow("key of the condition") << int(THitValueList::ItemCondition) << 0 << true;
}

void TestHitValueList::readOnlyRowsIgnorePresses() {
    QFETCH(int, item);
    QFETCH(int, col);
    QFETCH(bool, ignored);
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    // Starts on the file name, which no row of the table clicks, so an ignored press shows as the
    // current row staying at 1.
    w.grid.MoveTo(1, 1);
    Click(w.grid, col, item + 1);
    QCOMPARE(w.grid.Col(), 1);
    QCOMPARE(w.grid.Row(), ignored ? 1 : item + 1);
    // A press on an editable value both moves there and opens the editor; an ignored one does
    // neither.
    QCOMPARE(w.grid.IsEditing(), !ignored);
}

void TestHitValueList::f2PutsTheCaretAtTheEnd() {
    Window w(DialogItems);
    w.list.SetCondition("calm");
    w.grid.MoveTo(1, THitValueList::ItemCondition + 1);
    QTest::keyClick(&w.grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("calm"));
    // With the text selected, the next key would replace it. F2 is for adding to the value, so
    // nothing is selected and the caret stands behind the four letters of "calm".
    QVERIFY(!editor->hasSelectedText());
    QCOMPARE(editor->cursorPosition(), 4);
}

void TestHitValueList::editsGoIntoTheBoundRecord() {
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    QCOMPARE(Value(w.grid, THitValueList::ItemFace), QStringLiteral("F40"));
    QCOMPARE(Value(w.grid, THitValueList::ItemShotTotal), QStringLiteral("36"));
    // Only the memo is typed. The checks after it show that committing one item leaves the other
    // fields of the record as they were.
    TypeValue(w.grid, THitValueList::ItemMemo, "windy, 2nd session");
    QCOMPARE(rec.Memo.MemoText, std::string("windy, 2nd session"));
    QCOMPARE(rec.Memo.FaceType, F40);
    QCOMPARE(rec.Memo.Condition, std::string("晴れ"));
    QCOMPARE(rec.EndLmtNum, 12);
    QCOMPARE(rec.ShtLmtInEnd, 3);
    // The arrows hold one element more than the 12 x 3 = 36 shots, and editing a text must not
    // resize them.
    QCOMPARE(int(rec.Arrows.size()), 37);
}

void TestHitValueList::reshowingKeepsTheRecord() {
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    // Changed behind the list's back, then shown again: the new values stay.
    rec.Memo.Distance = 70;
    rec.Memo.MemoText = "changed";
    rec.Memo.RecordKind = Game;
    // Showing fills the items while the record is bound. If filling one item wrote the other items
    // back, their old texts would overwrite the new distance, memo and kind before these were
    // shown.
    w.list.ShowShootRec(&rec);
    QCOMPARE(rec.Memo.Distance, 70);
    QCOMPARE(rec.Memo.MemoText, std::string("changed"));
    QCOMPARE(rec.Memo.RecordKind, Game);
    QCOMPARE(rec.Memo.FileName, std::string("round1"));
    QCOMPARE(rec.Memo.FaceType, F40);
    // The date keeps what its text shows: whole seconds.
    const double shownDate = 45356 + (14 * 3600 + 7 * 60 + 9) / 86400.0;
    // The sample's 0.4 s is about 4.6e-6 days, far above the tolerance of 1e-9 days, so this fails
    // if the fraction is still in the record.
    QVERIFY(std::abs(rec.Memo.Date - shownDate) < 1e-9);
}

void TestHitValueList::onlyDistancesOf0To255AreTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("recorded");
    QTest::newRow("255 fits") << "255"
                              << "255" << 255;
    QTest::newRow("256 refused") << "256"
                                 << "18" << 18;
    QTest::newRow("300 refused") << "300"
                                 << "18" << 18;
    QTest::newRow("negative refused") << "-5"
                                      << "18" << 18;
    QTest::newRow("30 fits") << "30"
                             << "30" << 30;
    // Not completed from the pick list's 50.
    QTest::newRow("5 taken as typed") << "5"
                                      << "5" << 5;
    // The second character is the letter O, not a zero, so the text is no number and 18 comes
    // back.
    QTest::newRow("not a number refused") << "7O"
                                          << "18" << 18;
    QTest::newRow("nothing refused") << ""
                                     << "18" << 18;
}

void TestHitValueList::onlyDistancesOf0To255AreTaken() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, recorded);
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    TypeValue(w.grid, THitValueList::ItemDistance, typed);
    QCOMPARE(Value(w.grid, THitValueList::ItemDistance), shown);
    QCOMPARE(int(rec.Memo.Distance), recorded);
    // The cell, the record and the getter have to agree after a refusal too; a value put back in
    // only one of them would go unnoticed until the next save.
    QCOMPARE(w.list.GetDistance(), recorded);
    // In this table a refusal is the case where the cell shows something other than what was
    // typed, and it must be reported exactly once.
    QCOMPARE(w.refusals.size(), shown == typed ? 0 : 1);
    // The items edited afterwards still reach the record.
    TypeValue(w.grid, THitValueList::ItemCondition, QStringLiteral("gusty"));
    // A refusal must not leave the list cut off from its record, so another item is edited after
    // it.
    QCOMPARE(rec.Memo.Condition, std::string("gusty"));
}

// Counts that are not positive, or more shots than a record holds (10,000), are
// refused: both count items show the previous counts and the user is told why.
void TestHitValueList::countsNoRecordCanHoldAreRefused_data() {
    QTest::addColumn<QString>("shots");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<int>("expectedShots");
    QTest::addColumn<int>("expectedEnds");
    QTest::addColumn<QString>("reason");
    // An empty text means that the count is not typed and keeps its default of 6. Here 5,000,000 x
    // 6 is far over the limit, so the reason has to name 10000.
    QTest::newRow("five million ends") << "" << "5000000" << 6 << 6 << "10000";
    QTest::newRow("no ends") << "" << "0" << 6 << 6 << "1 以上";
    QTest::newRow("negative shots") << "-6" << "" << 6 << 6 << "1 以上";
    QTest::newRow("not a number") << "" << "six" << 6 << 6 << "1 以上";
    // The 12 shots are accepted first, as 12 x 6 = 72. Then 1000 x 12 = 12,000 is refused, and the
    // ends return to 6 while the shots keep the 12 already taken, not their default.
    QTest::newRow("1000 ends of 12") << "12" << "1000" << 12 << 6 << "10000";
    // 1000 x 10 is exactly 10,000: the limit itself is allowed.
    QTest::newRow("1000 ends of 10 fit") << "10" << "1000" << 10 << 1000 << "";
}

void TestHitValueList::countsNoRecordCanHoldAreRefused() {
    QFETCH(QString, shots);
    QFETCH(QString, ends);
    QFETCH(int, expectedShots);
    QFETCH(int, expectedEnds);
    QFETCH(QString, reason);
    Window w(DialogItems);
    w.list.SetDefaults();
    // The shots are typed before the ends. The limit applies to the product, so the order decides
    // which of the two edits is refused.
    if (!shots.isEmpty())
        TypeValue(w.grid, THitValueList::ItemShotsPerEnd, shots);
    if (!ends.isEmpty())
        TypeValue(w.grid, THitValueList::ItemEnds, ends);
    QCOMPARE(Value(w.grid, THitValueList::ItemShotsPerEnd), QString::number(expectedShots));
    QCOMPARE(Value(w.grid, THitValueList::ItemEnds), QString::number(expectedEnds));
    // The record read out must carry the counts that were put back, not the refused text.
    const TShootRec rec = w.list.ReadShootRec();
    QCOMPARE(rec.ShtLmtInEnd, expectedShots);
    QCOMPARE(rec.EndLmtNum, expectedEnds);
    if (reason.isEmpty()) {
        QVERIFY(w.refusals.isEmpty());
    } else {
        QCOMPARE(w.refusals.size(), 1);
        QVERIFY2(w.refusals[0].contains(reason), qPrintable(w.refusals[0]));
    }
}

void TestHitValueList::invalidItemNamesTheDateOrDistance() {
    Window w(DialogItems);
    w.list.SetDefaults();
    // Empty while both the date and the distance can be read; the checks below use the result only
    // where an item is expected.
    QVERIFY(!w.list.InvalidItem());
    TypeValue(w.grid, THitValueList::ItemDistance, "far");
    // Unlike in the bound window, the unreadable distance stays in its item here and is reported
    // on request until it is corrected.
    QCOMPARE(w.list.InvalidItem()->Item, int(THitValueList::ItemDistance));
    TypeValue(w.grid, THitValueList::ItemDate, "2024/13/40");
    // Both items are invalid now, and the date is named first. Once the date is corrected, the
    // distance is named again.
    QCOMPARE(w.list.InvalidItem()->Item, int(THitValueList::ItemDate));
    QVERIFY(w.list.InvalidItem()->Reason.contains(QStringLiteral("日時")));
    TypeValue(w.grid, THitValueList::ItemDate, "2024/3/6 8:05");
    QVERIFY(w.list.InvalidItem()->Reason.contains(QStringLiteral("距離")));
    TypeValue(w.grid, THitValueList::ItemDistance, "70");
    QVERIFY(!w.list.InvalidItem());
}

void TestHitValueList::invalidDateLeavesTheRecord() {
    TShootRec rec = BoundRecord();
    // The dialog's items are used with a bound record because the date is read-only in the window
    // and could not be typed there.
    Window w(DialogItems, &rec);
    TypeValue(w.grid, THitValueList::ItemDate, "2024/13/40");
    // QCOMPARE lets doubles differ by about one part in 10^12, roughly 4 ms at this date, so even
    // the sample's 0.4 s must have survived the failed edit.
    QCOMPARE(rec.Memo.Date, SampleDate);
    // The record keeps its old date, but the item holds a text that is no date, so reading the
    // items out throws instead of returning a made-up one.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w.list.ReadShootRec());
    TypeValue(w.grid, THitValueList::ItemDate, "2024/3/6 8:05");
    // 45357 is 6 March 2024, a day after the sample, and 8:05 is 485 of the day's 1440 minutes.
    QVERIFY(std::abs(rec.Memo.Date - (45357 + (8 * 60 + 5) / 1440.0)) < 1e-9);
}

void TestHitValueList::dateTexts_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight shows no time") << 45356.0 << "2024/03/05";
    QTest::newRow("afternoon") << SampleDate << "2024/03/05 14:07:09";
    // 3725 s is 1 h 2 min 5 s. The hour has no leading zero; minutes and seconds do.
    QTest::newRow("early hour") << 45356 + 3725 / 86400.0 << "2024/03/05 1:02:05";
    QTest::newRow("the day zero") << 0.0 << "1899/12/30";
    // The whole part counts days back and the fraction counts time forward: -1.25 is one day
    // before day zero, at 6:00. Rounding down to -2 would give 18:00 on 28 December instead.
    QTest::newRow("before day zero, fraction forward") << -1.25 << "1899/12/29 6:00:00";
}

void TestHitValueList::dateTexts() {
    QFETCH(double, date);
    QFETCH(QString, text);
    Window w(DialogItems);
    w.list.SetDate(date);
    QCOMPARE(Value(w.grid, THitValueList::ItemDate), text);
    // The text holds whole seconds, so reading it back may lose up to a second, as it does with
    // the sample's 0.4 s.
    QVERIFY(std::abs(w.list.GetDate() - date) < 1.0 / 86400);
}

// A year of one or two digits is read as the desktop reads it, 1950 to 2049,
// and a date without one as this year's.
void TestHitValueList::shortYears_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("date");
    QTest::newRow("24") << "24/3/5" << 45356.0;
    // 49 and 50 are the two sides of the limit: 2049 is the last year read forward, 1950 the first
    // read back.
    QTest::newRow("49") << "49/1/1" << double(QDate(1899, 12, 30).daysTo(QDate(2049, 1, 1)));
    QTest::newRow("50") << "50/1/1" << double(QDate(1899, 12, 30).daysTo(QDate(1950, 1, 1)));
    QTest::newRow("4") << "4/1/1" << double(QDate(1899, 12, 30).daysTo(QDate(2004, 1, 1)));
    // The leading zeros make it a four-digit year, so this is the year 24, a day number far below
    // zero, and not 2024.
    QTest::newRow("four digits stay") << "0024/3/5" << double(QDate(1899, 12, 30).daysTo(QDate(24, 3, 5)));
    // The expected year is taken from the clock, as the list does for a date without one. 9:30
    // adds 9.5 of 24 hours.
    const QDate fifthOfMarch(QDate::currentDate().year(), 3, 5);
    QTest::newRow("no year") << "3/5 9:30" << QDate(1899, 12, 30).daysTo(fifthOfMarch) + 9.5 / 24;
}

void TestHitValueList::shortYears() {
    QFETCH(QString, text);
    QFETCH(double, date);
    Window w(DialogItems);
    // Puts the text into the item by its key, without an editor, so only the reading of the date
    // is tested.
    w.grid.SetValues(THitValueList::KeyText(THitValueList::ItemDate), text);
    QCOMPARE(w.list.GetDate(), date);
}

void TestHitValueList::memoRowWraps() {
    Window w(DialogItems);
    w.list.SetMemo("one two three four five six seven eight nine ten eleven twelve");
    // Takes the current cell away from the memo, so no highlight lies behind the text whose pixels
    // are examined.
    w.grid.MoveTo(1, 1);
    const QRect cell =
        w.grid.visualRect(w.grid.model()->index(10, 1)).translated(w.grid.viewport()->pos());
    // Looks for dark pixels below the first text line: one font height plus two pixels under the
    // cell's top. Text drawn on a single line leaves that area empty. The cell's last row and
    // column of pixels are left out.
    auto secondLineInked = [&] {
        const QImage image = w.grid.grab().toImage();
        const int top = cell.top() + 2 + QFontMetrics(w.grid.font()).height();
        for (int y = top; y < cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    QVERIFY(secondLineInked());
    // The same text without wrapping must leave the second line empty, which shows that the ink
    // found before came from the wrap.
    w.grid.SetWordWrap(false);
    QVERIFY(!secondLineInked());
}

// Typing on a plain item replaces its text; typing on a pick-list item too.
void TestHitValueList::typingOnAPickListItemReplacesItsValue_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::newRow("condition (plain)") << int(THitValueList::ItemCondition) << "windy";
    QTest::newRow("ends over 6") << int(THitValueList::ItemEnds) << "12";
    QTest::newRow("distance over 50") << int(THitValueList::ItemDistance) << "70";
    QTest::newRow("kind over Game") << int(THitValueList::ItemKind) << "Practice";
}

void TestHitValueList::typingOnAPickListItemReplacesItsValue() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    Window w(DialogItems);
    w.list.SetDefaults();
    w.grid.setFocus();
    w.grid.MoveTo(1, item + 1);
    // The first key goes to the grid, which opens the editor with it. The remaining keys go to the
    // editor, which has the focus by then; a lost or doubled first key would show in the final
    // value.
    QTest::keyClicks(&w.grid, typed.left(1));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &w.grid);
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Typing must replace the default: 70 over 50 has to give 70, not 5070.
    QCOMPARE(Value(w.grid, item), typed);
    QVERIFY2(w.refusals.isEmpty(), qPrintable(w.refusals.join('\n')));
}

// Down in an open pick list moves to the next item as from a plain one, and the
// wheel over it does nothing: neither puts another entry of the list into the
// bound record.
void TestHitValueList::stepsAndTheWheelOverAPickListTakeNoValueUnasked() {
    TShootRec rec = BoundRecord();
    // 50 and F80 have entries on both sides in their lists, so a step either way would change
    // them. The sample's 18 and F40 are first in theirs, and Up could not show a fault.
    rec.Memo.Distance = 50;
    rec.Memo.FaceType = F80;
    Window w(WindowItems, &rec);
    Click(w.grid, 1, THitValueList::ItemDistance + 1);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("50"));
    const QPointF at = combo->rect().center();
    // One notch towards the user, which a plain combo box would take as a step from 50 to 60.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QCOMPARE(rec.Memo.Distance, 50);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(rec.Memo.Distance, 50);
    QCOMPARE(w.grid.Row(), THitValueList::ItemFace + 1);

    Click(w.grid, 1, THitValueList::ItemFace + 1);
    // The face has its own editor, so the combo box is looked up again; the earlier pointer
    // belongs to the distance row.
    combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(combo);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(rec.Memo.FaceType, F80);
    QCOMPARE(w.grid.Row(), THitValueList::ItemDistance + 1);
}

// A record's texts are single lines (a hit file holds no line break in them):
// a pasted note comes in with its breaks as blanks.
void TestHitValueList::pastedLineBreaksDoNotReachTheRecord() {
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    for (int item : {int(THitValueList::ItemMemo), int(THitValueList::ItemCondition)}) {
        // Holds both kinds of line break. The pair \r\n must become one blank, not two.
        QGuiApplication::clipboard()->setText(QStringLiteral("cold\r\nwind\nfrom the left"));
        QLineEdit* editor = StartTyping(w.grid, item, QString());
        QVERIFY(editor);
        // The item already has a text, so it is selected for the paste to replace it instead of
        // adding to it.
        editor->selectAll();
        editor->paste();
        QTest::keyClick(editor, Qt::Key_Return);
        const std::string& text =
            item == THitValueList::ItemMemo ? rec.Memo.MemoText : rec.Memo.Condition;
        QCOMPARE(text, std::string("cold wind from the left"));
    }
}

// The face and the kind take an entry of their list: typed in any letter case,
// or its beginning, which the list completes. Any other text puts the stored
// entry back and says why, in the record's window and in the new data dialog.
void TestHitValueList::faceAndKindTakeOnlyAnEntryOfTheirList_data() {
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    const int face = THitValueList::ItemFace;
    const int kind = THitValueList::ItemKind;
    for (bool inWindow : {true, false}) {
        const char* where = inWindow ? "window: " : "dialog: ";
        // What a refusal brings back: the record's F40 in the window, the default F80 in the
        // dialog.
        const QString stored = inWindow ? "F40" : "F80";
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(where + QString(name)));
        };
        row("face F60") << inWindow << face << "F60" << "F60" << false;
        // The list's own spelling is stored, so f122 is shown as F122.
        row("face in small letters") << inWindow << face << "f122" << "F122" << false;
        // F122 is the only entry that begins with F1. F100 below begins like it but matches no
        // entry, so it is refused.
        row("face completed from F1") << inWindow << face << "F1" << "F122" << false;
        row("face unknown") << inWindow << face << "F100" << stored << true;
        row("face free text") << inWindow << face << "windy" << stored << true;
        row("kind completed from im") << inWindow << kind << "im" << "Imaging" << false;
        row("kind unknown") << inWindow << kind << "Training" << (inWindow ? "Practice" : "Game")
                            << true;
    }
}

void TestHitValueList::faceAndKindTakeOnlyAnEntryOfTheirList() {
    QFETCH(bool, inWindow);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    TShootRec rec = BoundRecord();
    Window w(inWindow ? WindowItems : DialogItems, inWindow ? &rec : nullptr);
    if (!inWindow)
        w.list.SetDefaults();
    TypeValue(w.grid, item, typed);
    QCOMPARE(Value(w.grid, item), shown);
    QCOMPARE(w.refusals.size(), refused ? 1 : 0);
    // What the record holds (the dialog's on OK) is what the item shows.
    const TShootRec read = inWindow ? rec : w.list.ReadShootRec();
    // The record holds enum values, so they are turned back into text to be compared with the
    // item.
    const std::string recorded = item == THitValueList::ItemFace
                                     ? FaceTypeToText(read.Memo.FaceType)
                                     : RecordKindToText(read.Memo.RecordKind);
    QCOMPARE(QString::fromStdString(recorded), shown);
}

// Enter after the distance moves on to the face: the words typed next, meant
// for the memo, do not stay in the face row, and the record keeps its F40.
void TestHitValueList::textMeantForTheMemoDoesNotStayInTheFaceRow() {
    TShootRec rec = BoundRecord();
    Window w(WindowItems, &rec);
    TypeValue(w.grid, THitValueList::ItemDistance, QStringLiteral("70"));
    // Enter has moved on to the face row, so the next key opens the editor of the face.
    QCOMPARE(w.grid.Row(), THitValueList::ItemFace + 1);
    QTest::keyClicks(&w.grid, QStringLiteral("m"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &w.grid);
    // Together with the first key this makes "more wind", which neither is nor begins an entry of
    // the face list.
    QTest::keyClicks(editor, QStringLiteral("ore wind"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Value(w.grid, THitValueList::ItemFace), QStringLiteral("F40"));
    QCOMPARE(rec.Memo.FaceType, F40);
    QCOMPARE(rec.Memo.Distance, 70);
    // One report, for the face; the distance of 70 was taken without any.
    QCOMPARE(w.refusals.size(), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestHitValueList)
#include "tst_hitvaluelist.moc"
