// The new hit data dialog: its defaults, the read-only total, the counts typed
// by the user and what OK and Cancel give back.
#include "../views/ValueListInput.h"
#include "app/NewDlg.h"
#include "views/ValueListGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives a real TNewFace through its grid and buttons, then reads the outcome back from the grid,
// the memo list, the focus and the dialog result. Each test builds its own dialog, so nothing
// carries over between them. Items count from 0 while grid rows count from 1, which is why item +
// 1 appears wherever a row is meant.
class TestNewDlg : public QObject {
    Q_OBJECT

private slots:
    void showsTheDefaultsWithOnlyTheTotalReadOnly();
    void nineEndsOfThreeMakeTwentySeven();
    void okAndCancelCloseWithTheirResults();
    void okOnAnInvalidItemKeepsTheDialogOpen_data();
    void okOnAnInvalidItemKeepsTheDialogOpen();
};

void TestNewDlg::showsTheDefaultsWithOnlyTheTotalReadOnly() {
    TNewFace dialog;
    // The first expected value below is this name, so the two must change together.
    dialog.MemoList().SetFileName("NONAMEHIT1");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("新規作成"));
    QCOMPARE(dialog.size(), QSize(344, 279));
    TValueListGrid& grid = *dialog.ShootValueListGrid();
    // Indexed by item number, so the order must follow THitValueList. The total is the product of
    // the two counts before it, 6 x 6 = 36. The date's entry is never compared, as a date only has
    // to be present.
    const QStringList expected = {"NONAMEHIT1", "", "", "50", "F80", "Game", "6", "6", "36", ""};
    for (int item = 0; item < THitValueList::ItemCount; ++item) {
        if (item == THitValueList::ItemDate)
            QVERIFY(!Value(grid, item).isEmpty());
        else
            QCOMPARE(Value(grid, item), expected[item]);
        QCOMPARE(grid.ItemReadOnly(item + 1), item == THitValueList::ItemShotTotal);
        // Every item a line high, the memo three, so that a longer memo shows wrapped.
        QCOMPARE(grid.RowHeights(item + 1), item == THitValueList::ItemMemo ? 45 : 15);
    }
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(QApplication::focusWidget(), dialog.OkButton());
    QVERIFY(!dialog.ShowScoreBoard());
    QVERIFY(!dialog.ShowScoreNote());
}

void TestNewDlg::nineEndsOfThreeMakeTwentySeven() {
    TNewFace dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TValueListGrid& grid = *dialog.ShootValueListGrid();
    TypeValue(grid, THitValueList::ItemEnds, "9");
    TypeValue(grid, THitValueList::ItemShotsPerEnd, "3");
    QCOMPARE(Value(grid, THitValueList::ItemShotTotal), QStringLiteral("27"));
    // Reads the record as well as the grid, so counts that were shown but not stored would fail
    // here.
    const TShootRec rec = dialog.MemoList().ReadShootRec();
    QCOMPARE(rec.EndLmtNum, 9);
    QCOMPARE(rec.ShtLmtInEnd, 3);
}

void TestNewDlg::okAndCancelCloseWithTheirResults() {
    for (const bool ok : {true, false}) {
        TNewFace dialog;
        // exec() blocks until the dialog closes, so the click is queued first and runs inside the
        // dialog's own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

// A date or distance that does not read: OK leaves the dialog open with that
// item current and a warning naming it and the reason; once mended, OK closes.
void TestNewDlg::okOnAnInvalidItemKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mended");
    // Month 13 and day 40 are both out of range.
    QTest::newRow("date") << int(THitValueList::ItemDate) << "2024/13/40" << "2024/3/6";
    QTest::newRow("distance") << int(THitValueList::ItemDistance) << "far" << "70";
}

void TestNewDlg::okOnAnInvalidItemKeepsTheDialogOpen() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, mended);
    TNewFace dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TValueListGrid& grid = *dialog.ShootValueListGrid();
    grid.SetValues(THitValueList::KeyText(item), typed);
    QString warning;
    // Queued before the click because the warning is modal and holds click() until it is closed.
    // If no box appears, warning stays empty and the text check below fails.
    QTimer::singleShot(0, &dialog, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    dialog.OkButton()->click();
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that was never closed, so the visibility check above
    // is what proves it stayed open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(grid.Row(), item + 1);
    QVERIFY2(warning.startsWith("「" + THitValueList::KeyText(item) + "」"), qPrintable(warning));

    grid.SetValues(THitValueList::KeyText(item), mended);
    // No answer is queued this time, since the mended value must raise no warning.
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestNewDlg)
#include "tst_newdlg.moc"
