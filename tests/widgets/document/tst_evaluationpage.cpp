// The score note's evaluation page follows the record: a placed shot, its
// undo and an exception shot change what it shows, a record without distance
// says so where the handicaps stand, and the page copies as text.
#include "DocumentWindow.h"
#include "document/GtFloatWindow.h"
#include "model/EvaluationText.h"
#include "views/EvaluationView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Three shots of 2 ends of 6 on F40 at the given distance, grouped right of the centre.
TShootRec ThreeShots(int distance) {
    TShootRec rec;
    rec.Memo.RecordKind = Game;
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = F40;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(6, 2);
    const TPoint places[] = {{150, 100}, {250, -50}, {200, 0}};
    int i = 0;
    for (const TPoint pos : places)
        rec.PlaceArrow(++i, pos);
    rec.ShotCount = i;
    return rec;
}

// The window's score note shown on the evaluation page, pinned open.
TEvaluationView& ShowEvaluationPage(TWindow& w) {
    w.Child->TogglePanel(w.Child->ScoreNote());
    w.Child->ScoreNote()->SetPinned(true);
    w.Child->ScoreNotePages()->setCurrentWidget(w.Child->EvaluationTab());
    return *w.Child->EvaluationView();
}

// What the page should show for the record as it now stands, label by label.
QStringList ExpectedLines(const TShootRec& rec) {
    QStringList lines;
    for (const auto& [label, value] : EvaluationLines(Evaluate(rec), rec, TEvaluationView::Words()))
        lines << QString::fromStdString(label + "\t" + value);
    return lines;
}

QStringList ShownLines(const TEvaluationView& view) {
    return view.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The page drawn as it shows on the screen, once the lines fill its width.
QImage PageImage(const TWindow& w) {
    const TEvaluationView& view = *w.Child->EvaluationView();
    [&] { QTRY_COMPARE(view.width(), view.parentWidget()->width()); }();
    return w.Child->EvaluationTab()->grab().toImage();
}

} // namespace

class TestEvaluationPage : public QObject {
    Q_OBJECT

private slots:
    void pageFollowsAPlacedShotAndItsUndo() {
        TWindow w(ThreeShots(18));
        TEvaluationView& view = ShowEvaluationPage(w);
        QTabWidget* pages = w.Child->ScoreNotePages();
        QCOMPARE(pages->tabText(pages->indexOf(w.Child->EvaluationTab())), QStringLiteral("評価"));
        QVERIFY(pages->isTabVisible(pages->indexOf(w.Child->EvaluationTab())));
        const QStringList before = ExpectedLines(w.Target().Record());
        QTRY_COMPARE(ShownLines(view), before);
        QVERIFY(view.Value(QStringLiteral("方式")).contains(QStringLiteral("3射のうち3射")));
        const QImage imageBefore = PageImage(w);

        // A fourth shot far left moves the group and widens it.
        TUser user(w.Target());
        user.Move(w.Pixel({-600, 0}));
        user.Space();
        QCOMPARE(w.Target().GetShotCount(), 4);
        const QStringList after = ExpectedLines(w.Target().Record());
        QVERIFY(after != before);
        QTRY_COMPARE(ShownLines(view), after);
        QVERIFY(view.Value(QStringLiteral("方式")).contains(QStringLiteral("4射のうち4射")));
        QVERIFY(PageImage(w) != imageBefore);

        w.Manager.Undo();
        QCOMPARE(w.Target().GetShotCount(), 3);
        QTRY_COMPARE(ShownLines(view), before);
        QCOMPARE(PageImage(w), imageBefore);
    }

    void pageFollowsAnExceptionShot() {
        TWindow w(ThreeShots(18));
        TEvaluationView& view = ShowEvaluationPage(w);
        QTRY_COMPARE(ShownLines(view), ExpectedLines(w.Target().Record()));
        w.PressShot(3);
        w.Child->Action_HitExceptionExecute();
        QCOMPARE(w.Target().Record().Arrows[3].Counted, std::uint8_t(0));
        QTRY_VERIFY(view.Value(QStringLiteral("方式")).contains(QStringLiteral("3射のうち2射")));
        QCOMPARE(ShownLines(view), ExpectedLines(w.Target().Record()));
    }

    void recordWithoutDistanceSaysSo() {
        TWindow w(ThreeShots(0));
        TEvaluationView& view = ShowEvaluationPage(w);
        for (const char* label :
             {"ハンディキャップ", "グループのハンディキャップ", "中心に集まれば"})
            QTRY_COMPARE(view.Value(QString::fromUtf8(label)), QStringLiteral("距離が未設定"));
        QVERIFY(view.Value(QStringLiteral("σ")).endsWith(QStringLiteral(" mm)")));
    }

    // The page's popup menu copies its lines, tab-separated, as the other pages' data copies.
    void pageCopiesAsText() {
        TWindow w(ThreeShots(18));
        TEvaluationView& view = ShowEvaluationPage(w);
        QTRY_COMPARE(ShownLines(view), ExpectedLines(w.Target().Record()));
        auto* box = qobject_cast<QScrollArea*>(view.parentWidget()->parentWidget());
        QVERIFY(box);
        QMenu* menu = nullptr;
        QTimer::singleShot(0, this, [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                menu->close();
        });
        emit box->customContextMenuRequested({10, 10});
        QTRY_VERIFY(menu);
        QAction* copies = menu->actions().value(0);
        QVERIFY(copies && copies->menu());
        QCOMPARE(copies->text(), QStringLiteral("評価のコピー"));
        QAction* data = nullptr;
        for (QAction* action : copies->menu()->actions())
            if (action->text() == QStringLiteral("データコピー"))
                data = action;
        QVERIFY(data);
        QGuiApplication::clipboard()->clear();
        data->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, view.Text());
        QVERIFY(text.startsWith(QStringLiteral("方式\tAGB 2023")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 6);
    }
};

QTEST_MAIN(TestEvaluationPage)
#include "tst_evaluationpage.moc"
