// What a document window repaints and recomputes: the analysis overlay and table
// follow every change of the shots (a move, an exception, undo and redo of a
// move), and the floating panels are not repainted with the target under them.
#include "../target/TargetUser.h"
#include "DocumentWindow.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "model/AnalyzeData.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/ScoreGrid.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

namespace {

// 3 ends of 6 shots on a grid of places 200 face units apart (24 pixels at the
// window's zoom), so that every mark can be hit on its own.
TShootRec ThreeEnds() {
    TShootRec rec;
    rec.Memo.RecordKind = Game;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(6, 3);
    for (int i = 1; i <= rec.TotalShots(); ++i)
        rec.PlaceArrow(i, {(i % 5) * 200 - 400, (i / 5) * 200 - 300});
    rec.ShotCount = rec.TotalShots();
    return rec;
}

class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

QString Formatted(double value, int decimals) {
    return QString::fromStdString(FormatNumber(value, decimals));
}

// The overlay's results and the table equal those of switching the mode on now.
void ExpectFreshAnalysis(const TWindow& w, TCalcMode mode) {
    QCoreApplication::processEvents();
    w.Target().repaint();
    const TShootRec& rec = w.Target().Record();
    TAnalyzeDataAry fresh(rec.EndLmtNum + 1);
    CalcAllShots(rec, mode, fresh);
    const TAnalyzeDataAry& shown = w.Child->Analyzer()->AnalyzeData();
    const TAnalyzeGrid& grid = *w.Child->AnalyzeGrid();
    for (int e = 1; e <= rec.EndOfShot(rec.ShotCount); ++e) {
        QCOMPARE(shown[e].Center, fresh[e].Center);
        QCOMPARE(shown[e].Sigma, fresh[e].Sigma);
        QCOMPARE(shown[e].FitScore, fresh[e].FitScore);
        const QStringList expected{Formatted(fresh[e].FitScore, 0),
                                   Formatted(fresh[e].CenterValue, 2),
                                   Formatted(fresh[e].Direction, 2),
                                   Formatted(fresh[e].Radius50Value, 2),
                                   Formatted(fresh[e].Radius99Value, 2),
                                   Formatted(fresh[e].SigmaRings, 2)};
        QStringList cells;
        for (int col = 2; col <= 7; ++col)
            cells << grid.Cells(col, e);
        QCOMPARE(cells, expected);
    }
}

} // namespace

class TestChildWinRefresh : public QObject {
    Q_OBJECT

private slots:
    void analysisFollowsMovesExceptionsAndUndo_data() {
        QTest::addColumn<TCalcMode>("mode");
        QTest::newRow("Total") << CalcTotal;
        QTest::newRow("End") << CalcEnd;
    }

    void analysisFollowsMovesExceptionsAndUndo() {
        QFETCH(TCalcMode, mode);
        TWindow w(ThreeEnds());
        w.Child->CreateAnalyzer(mode);
        ExpectFreshAnalysis(w, mode);
        if (QTest::currentTestFailed())
            return;

        // A shot of the first end moves far out: every later end's group changes in Total mode.
        w.MoveShot(2, w.ShotPixel(2) + QPoint(-60, 70));
        QCOMPARE(w.Manager.UndoList().size(), std::size_t(1));
        ExpectFreshAnalysis(w, mode);
        if (QTest::currentTestFailed())
            return;

        // A shot of the second end becomes an exception shot.
        w.PressShot(8);
        w.Child->Action_HitExceptionExecute();
        QCOMPARE(w.Target().Record().Arrows[8].Counted, std::uint8_t(0));
        ExpectFreshAnalysis(w, mode);
        if (QTest::currentTestFailed())
            return;

        w.Manager.Undo();
        ExpectFreshAnalysis(w, mode);
        if (QTest::currentTestFailed())
            return;
        w.Manager.Redo();
        ExpectFreshAnalysis(w, mode);
    }

    // The note's pages go into their tabs just before the note first shows, on
    // the score sheet.
    void notePagesArePlacedWhenTheNoteFirstShows() {
        TWindow w(ThreeEnds());
        QWidget* client = w.Child->ScoreNote()->Client();
        QVERIFY(!client->findChild<QTabWidget*>());
        QTabWidget* placed = nullptr;
        connect(w.Child->ScoreNote(), &TGtFloatWindow::OnShow, this,
                [&] { placed = client->findChild<QTabWidget*>(); });
        w.Child->TogglePanel(w.Child->ScoreNote());
        QVERIFY(placed);
        QCOMPARE(placed, w.Child->ScoreNotePages());
        QCOMPARE(placed->currentWidget(), w.Child->RealScoreTab());
        QVERIFY(w.Child->ScoreGrid()->isVisible());
        QCOMPARE(placed->count(), 4);
        QVERIFY(!placed->isTabVisible(2)); // the analyzer's, until it is switched on
        QVERIFY(placed->isTabVisible(3)); // the evaluation's
    }

    // The analyzer page, filled when first needed, shows the record's ends and
    // the end selected on the target.
    void analyzerPageFilledLateTakesTheRecord() {
        TWindow w(ThreeEnds());
        w.Target().SetSelEnd(2);
        const TAnalyzeGrid& grid = *w.Child->AnalyzeGrid();
        QCOMPARE(grid.GridSize().EndCount(), 3);
        QCOMPARE(grid.SelectedEnd(), 2);
    }

    // Still mouse moves refill nothing: the table keeps its cells while the shots stay.
    void mouseMovesLeaveTheTableAlone() {
        TWindow w(ThreeEnds());
        w.Child->CreateAnalyzer(CalcTotal);
        QCoreApplication::processEvents();
        TAnalyzeGrid& grid = *w.Child->AnalyzeGrid();
        grid.SetCells(3, 1, QStringLiteral("marker"));
        TUser(w.Target()).Move({20, 20});
        QCOMPARE(grid.Cells(3, 1), QStringLiteral("marker"));
    }

    void panelsOverTheTargetAreNotRepaintedWithIt() {
        TWindow w(ThreeEnds());
        TGtFloatWindow* note = w.Child->ScoreNote();
        w.Child->TogglePanel(note);
        note->SetPinned(true);
        note->SetExpanded(true);
        QCoreApplication::processEvents();
        // Whatever is still to be painted is painted now, so that only the paints
        // the mouse move causes are counted, however late the events come.
        w.Area.repaint();
        TPaintCounter panels;
        note->installEventFilter(&panels);
        for (QWidget* widget : note->findChildren<QWidget*>())
            widget->installEventFilter(&panels);
        TPaintCounter target;
        w.Target().installEventFilter(&target);

        TUser(w.Target()).Move(QPoint(w.Target().width() - 20, w.Target().height() - 20));
        QVERIFY(target.Paints >= 1);
        QCOMPARE(panels.Paints, 0);
    }

    // A panel claims to paint all of its pixels; none may be left to what lies under it.
    void panelsPaintEveryPixelTheyOwn() {
        TWindow w(ThreeEnds());
        TGtFloatWindow* const panels[] = {w.Child->ScoreNote(), w.Child->ScoreBoard()};
        for (TGtFloatWindow* panel : panels) {
            w.Child->TogglePanel(panel);
            QVERIFY(panel->testAttribute(Qt::WA_OpaquePaintEvent));
            const QColor unpainted(1, 2, 3);
            QImage image(panel->size(), QImage::Format_ARGB32);
            image.fill(unpainted);
            panel->render(&image, {}, {}, QWidget::DrawChildren);
            int left = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    left += image.pixelColor(x, y) == unpainted;
            QCOMPARE(left, 0);
        }
    }
};

QTEST_MAIN(TestChildWinRefresh)
#include "tst_childwinrefresh.moc"
