// The score note's evaluation page follows the record: a placed shot, its
// undo and an exception shot change what it shows, a record without distance
// says so where the handicaps stand, and the page copies as text.
#include "../target/TargetUser.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "model/EvaluationText.h"
#include "target/Target.h"
#include "views/EvaluationView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// A window in an area with the undo history, holding the record, its score
// note shown on the evaluation page.
struct TWindow {
    QMdiArea Area;
    TTgtManager Manager{&Area};
    TMDIChild* Child = new TMDIChild;

    explicit TWindow(const TShootRec& rec) {
        Area.resize(700, 700);
        Area.addSubWindow(Child)->showMaximized();
        Area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Area));
        Child->LoadRecord(rec);
        Child->SetTargetManager(&Manager);
        Child->CenterFace();
        Child->TogglePanel(Child->ScoreNote());
        Child->ScoreNote()->SetPinned(true);
        Child->ScoreNotePages()->setCurrentWidget(Child->EvaluationTab());
    }
    TTarget& Target() const { return *Child->Target(); }
    TEvaluationView& View() const { return *Child->EvaluationView(); }
    QPoint Pixel(TPoint pos) const {
        const TPoint p =
            FaceToPixel(pos, {Target().FaceCenter().fcPosX(), Target().FaceCenter().fcPosY()},
                        Target().FaceZoom(), Target().FaceSize());
        return {p.x, p.y};
    }
};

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
    const QWidget* viewport = w.View().parentWidget();
    [&] { QTRY_COMPARE(w.View().width(), viewport->width()); }();
    return w.Child->EvaluationTab()->grab().toImage();
}

} // namespace

class TestEvaluationPage : public QObject {
    Q_OBJECT

private slots:
    void pageFollowsAPlacedShotAndItsUndo() {
        TWindow w(ThreeShots(18));
        QTabWidget* pages = w.Child->ScoreNotePages();
        QCOMPARE(pages->tabText(pages->indexOf(w.Child->EvaluationTab())), QStringLiteral("評価"));
        QVERIFY(pages->isTabVisible(pages->indexOf(w.Child->EvaluationTab())));
        const QStringList before = ExpectedLines(w.Target().Record());
        QTRY_COMPARE(ShownLines(w.View()), before);
        QVERIFY(w.View().Value(QStringLiteral("方式")).contains(QStringLiteral("3射のうち3射")));
        const QImage imageBefore = PageImage(w);

        // A fourth shot far left moves the group and widens it.
        TUser user(w.Target());
        user.Move(w.Pixel({-600, 0}));
        user.Space();
        QCOMPARE(w.Target().GetShotCount(), 4);
        const QStringList after = ExpectedLines(w.Target().Record());
        QVERIFY(after != before);
        QTRY_COMPARE(ShownLines(w.View()), after);
        QVERIFY(w.View().Value(QStringLiteral("方式")).contains(QStringLiteral("4射のうち4射")));
        QVERIFY(PageImage(w) != imageBefore);

        w.Manager.Undo();
        QCOMPARE(w.Target().GetShotCount(), 3);
        QTRY_COMPARE(ShownLines(w.View()), before);
        QCOMPARE(PageImage(w), imageBefore);
    }

    void pageFollowsAnExceptionShot() {
        TWindow w(ThreeShots(18));
        QTRY_COMPARE(ShownLines(w.View()), ExpectedLines(w.Target().Record()));
        TUser user(w.Target());
        user.Press(w.Pixel({200, 0}), Qt::RightButton);
        user.Release(w.Pixel({200, 0}), Qt::RightButton);
        QCOMPARE(w.Target().DownIndex(), 3);
        w.Child->Action_HitExceptionExecute();
        QCOMPARE(w.Target().Record().Arrows[3].Counted, std::uint8_t(0));
        QTRY_VERIFY(
            w.View().Value(QStringLiteral("方式")).contains(QStringLiteral("3射のうち2射")));
        QCOMPARE(ShownLines(w.View()), ExpectedLines(w.Target().Record()));
    }

    void recordWithoutDistanceSaysSo() {
        TWindow w(ThreeShots(0));
        for (const char* label :
             {"ハンディキャップ", "グループのハンディキャップ", "中心に集まれば"})
            QTRY_COMPARE(w.View().Value(QString::fromUtf8(label)), QStringLiteral("距離が未設定"));
        QVERIFY(w.View().Value(QStringLiteral("σ")).endsWith(QStringLiteral(" mm)")));
    }

    // The page's popup menu copies its lines, tab-separated, as the other pages' data copies.
    void pageCopiesAsText() {
        TWindow w(ThreeShots(18));
        QTRY_COMPARE(ShownLines(w.View()), ExpectedLines(w.Target().Record()));
        auto* box = qobject_cast<QScrollArea*>(w.View().parentWidget()->parentWidget());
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
        QCOMPARE(text, w.View().Text());
        QVERIFY(text.startsWith(QStringLiteral("方式\tAGB 2023")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 6);
    }
};

QTEST_MAIN(TestEvaluationPage)
#include "tst_evaluationpage.moc"
