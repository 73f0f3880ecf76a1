// The target control driven as a user drives it: placing shots by double-click
// and space bar, moving them, dragging and zooming the face, hit tests, hints,
// selection, locking and the colours of the marks.
#include "TargetUser.h"
#include "target/Canvas.h"
#include "target/Target.h"
#include "target/TargetCursors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <set>
#include <vector>

namespace {

// A loaded record (kind Practice unless given) with one shot per position.
TShootRec MakeRecord(int shotsPerEnd, int ends, const std::vector<TPoint>& positions,
                     std::uint8_t kind = Practice) {
    TShootRec rec;
    rec.SetGridSize(shotsPerEnd, ends);
    rec.Memo.RecordKind = kind;
    rec.RingCount = 10;
    rec.XTen = true;
    for (std::size_t i = 0; i < positions.size() && i + 1 < rec.Arrows.size(); ++i)
        rec.PlaceArrow(static_cast<int>(i + 1), positions[i]);
    return rec;
}

void LoadRecord(TTarget& target, const TShootRec& rec) {
    target.SetScoreSize(rec.ShtLmtInEnd, rec.EndLmtNum);
    target.SetRecord(rec);
}

QPoint Pixel(const TTarget& target, TPoint face) {
    const TPoint p = FaceToPixel(face, {target.FaceCenter().fcPosX(), target.FaceCenter().fcPosY()},
                                 target.FaceZoom(), target.FaceSize());
    return {p.x, p.y};
}

int CountColor(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

} // namespace

class TestTarget : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTarget> Target;

    // A 500 x 500 target like a document window's, face radius 240 (zoom 4).
    TTarget& Fresh(int zoom = 4) {
        Target = std::make_unique<TTarget>();
        Target->resize(500, 500);
        Target->SetColor(MoneyGreen);
        Target->SetFaceSize(120);
        Target->SetFaceZoom(zoom);
        Target->SetFaceCenter(QPoint(250, 250));
        Target->SetKnockColor(ColorNone);
        Target->show();
        QApplication::setActiveWindow(Target.get());
        Target->setFocus();
        return *Target;
    }

private slots:
    void init() { QVERIFY(QTest::qWaitForWindowExposed(&Fresh())); }
    void cleanup() { Target.reset(); }

    void doubleClickPlacesAShotAtTheCursor() {
        TTarget& t = *Target;
        TUser user(t);
        QSignalSpy hits(&t, &TTarget::OnHitTarget);
        const QPoint p = Pixel(t, {0, 200}); // 200 units above the centre: ring 9
        user.Move(p);
        user.DoubleClick(p);
        QCOMPARE(hits.count(), 1);
        QVERIFY(t.ShotPlaced());
        QCOMPARE(t.GetShotCount(), 1);
        const TArrowPosRec& shot = t.Record().Arrows[1];
        QCOMPARE(shot.Index, 1);
        QCOMPARE(shot.PosX, 0);
        QCOMPARE(shot.PosY, 200);
        QCOMPARE(shot.Score, 9);
        QCOMPARE(shot.Counted, 1);
        QCOMPARE(t.Record().ShtLmtInEnd, 6);
        QCOMPARE(t.Record().EndLmtNum, 6);
        QCOMPARE(t.Record().ShotCount, 1);
    }

    void spaceBarPlacesOneShotUntilTheMouseMoves() {
        TTarget& t = *Target;
        TUser user(t);
        user.Move(Pixel(t, {0, 0}));
        user.Space();
        user.Space();
        QCOMPARE(t.GetShotCount(), 1);
        QCOMPARE(t.Record().Arrows[1].Score, ScoreX);
        user.Move(Pixel(t, {-600, 0}));
        user.Space();
        QCOMPARE(t.GetShotCount(), 2);
        QCOMPARE(t.Record().Arrows[2].Score, 5);
    }

    void keyDownHandlerCanSwallowTheKey() {
        TTarget& t = *Target;
        TUser user(t);
        connect(&t, &TTarget::OnKeyDown, &t, [](int& key, Qt::KeyboardModifiers) { key = 0; });
        user.Move(Pixel(t, {0, 0}));
        user.Space();
        QCOMPARE(t.GetShotCount(), 0);
    }

    void thirtySeventhShotIsRefused() {
        TTarget& t = *Target;
        TUser user(t);
        QSignalSpy hits(&t, &TTarget::OnHitTarget);
        for (int i = 0; i < 37; ++i) {
            user.Move(Pixel(t, {i * 20, -i * 10}));
            user.Space();
        }
        QCOMPARE(hits.count(), 37);
        QCOMPARE(t.GetShotCount(), 36);
        QVERIFY(!t.ShotPlaced());
        QCOMPARE(t.Record().Arrows[36].PosX, 700);
        QCOMPARE(static_cast<int>(t.Record().Arrows.size()), 37);
    }

    void scoresFollowRingCountAndXTen() {
        TTarget& t = *Target;
        TUser user(t);
        t.SetFaceZoom(16); // about a pixel per face unit, so positions come back exactly
        t.SetFaceRingCount(0);
        QCOMPARE(t.FaceRingCount(), 2);
        QCOMPARE(t.Record().RingCount, 2);
        t.SetFaceRingCount(12);
        QCOMPARE(t.FaceRingCount(), 10);
        t.SetFaceRingCount(2);
        t.SetXTen(false);
        QVERIFY(!t.Record().XTen);
        const struct {
            TPoint pos;
            int score;
        } cases[] = {{{0, 0}, 10}, {{216, 0}, 0}, {{215, 0}, 9}, {{0, 1500}, 0}};
        for (const auto& c : cases) {
            user.Move(Pixel(t, c.pos));
            user.Space();
            QCOMPARE(t.Record().Arrows[t.GetShotCount()].PosX, c.pos.x);
            QCOMPARE(t.Record().Arrows[t.GetShotCount()].Score, c.score);
        }
    }

    // The face moved, zoomed or scored anew under a mouse that stands still: the
    // next shot lands at the face point now under the mouse, scored as the label shows.
    void aShotLandsUnderAStillMouseAfterTheFaceChanged_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("zoom command, space") << 0 << false;
        QTest::newRow("face centred anew, space") << 1 << false;
        QTest::newRow("X ring turned off, space") << 2 << false;
        QTest::newRow("dragged, Ctrl+double-click, double-click") << 3 << true;
    }
    void aShotLandsUnderAStillMouseAfterTheFaceChanged() {
        QFETCH(int, change);
        QFETCH(bool, doubleClick);
        TTarget& t = *Target;
        TUser user(t);
        const QPoint mouse = change == 3 ? QPoint(250, 250) : Pixel(t, {0, 400}); // ring 7
        user.Move(mouse);
        switch (change) {
        case 0:
            t.SetFaceZoom(t.FaceZoom() * 2);
            break;
        case 1:
            t.SetFaceCenter(QPoint(150, 150));
            break;
        case 2:
            user.Move(Pixel(t, {0, 0}));
            t.SetXTen(false);
            break;
        case 3:
            t.SetPanDelay(0); // the press counts as held long enough
            user.Move({400, 250});
            user.Press({400, 250});
            user.Move({250, 250}, Qt::LeftButton);
            user.Release({250, 250});
            user.DoubleClick({250, 250}, Qt::ControlModifier); // the centre comes under the mouse
            break;
        }
        const QPoint at = change == 2 ? Pixel(t, {0, 0}) : mouse;
        const TPoint under = t.PixelToFace(at.x(), at.y());
        const int label = t.CursorScore();
        if (doubleClick)
            user.DoubleClick(at);
        else
            user.Space();
        QCOMPARE(t.GetShotCount(), 1);
        QCOMPARE(t.Record().Arrows[1].PosX, under.x);
        QCOMPARE(t.Record().Arrows[1].PosY, under.y);
        // The mouse moved off and back scores the point as the shot and the label did.
        user.Move(at + QPoint(1, 0));
        user.Move(at);
        QCOMPARE(int(t.Record().Arrows[1].Score), t.CursorScore());
        QCOMPARE(label, t.CursorScore());
    }

    void modifierDoubleClicksZoomAndCentre_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<int>("newZoom");
        QTest::addColumn<QPoint>("newCentre");
        const int shift = Qt::ShiftModifier;
        const int shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        QTest::newRow("shift at 16: nothing")
            << 16 << QPoint(250, 250) << shift << QPoint(300, 240) << 16 << QPoint(250, 250);
        QTest::newRow("shift at 14: 28 around the mouse")
            << 14 << QPoint(250, 250) << shift << QPoint(300, 240) << 28 << QPoint(200, 260);
        QTest::newRow("shift ctrl at 1: nothing")
            << 1 << QPoint(250, 250) << shiftCtrl << QPoint(300, 240) << 1 << QPoint(250, 250);
        QTest::newRow("shift ctrl at 3: 1 around the mouse")
            << 3 << QPoint(250, 250) << shiftCtrl << QPoint(301, 240) << 1 << QPoint(275, 245);
        QTest::newRow("shift ctrl truncates toward zero")
            << 4 << QPoint(-5, 250) << shiftCtrl << QPoint(0, 240) << 2 << QPoint(-2, 245);
        QTest::newRow("alt: centre to the mouse") << 4 << QPoint(250, 250) << int(Qt::AltModifier)
                                                  << QPoint(100, 120) << 4 << QPoint(100, 120);
        QTest::newRow("ctrl: centre to the middle")
            << 4 << QPoint(30, 40) << int(Qt::ControlModifier) << QPoint(100, 120) << 4
            << QPoint(250, 250);
        QTest::newRow("shift alt: nothing")
            << 4 << QPoint(30, 40) << int(Qt::ShiftModifier | Qt::AltModifier) << QPoint(100, 120)
            << 4 << QPoint(30, 40);
    }
    void modifierDoubleClicksZoomAndCentre() {
        QFETCH(int, zoom);
        QFETCH(QPoint, centre);
        QFETCH(int, keys);
        QFETCH(QPoint, mouse);
        QFETCH(int, newZoom);
        QFETCH(QPoint, newCentre);
        TTarget& t = *Target;
        t.SetFaceZoom(zoom);
        t.SetFaceCenter(centre);
        TUser user(t);
        user.DoubleClick(mouse, Qt::KeyboardModifiers(keys));
        QCOMPARE(t.FaceZoom(), newZoom);
        QCOMPARE(t.FaceCenter().Point(), newCentre);
        QCOMPARE(t.GetShotCount(), 0);
        QCOMPARE(t.CursorId(), CursorForZoom(newZoom, false));
    }

    void altDoubleClickAimsAtTheCentre() {
        TTarget& t = *Target;
        TUser user(t);
        user.Move({100, 120});
        user.DoubleClick({100, 120}, Qt::AltModifier);
        QCOMPARE(t.CursorScore(), ScoreX);
        QCOMPARE(t.CursorPos(), (TPoint{0, 0}));
    }

    void cursorFollowsZoomAndMoving() {
        const struct {
            int zoom;
            int cursor;
        } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {11, 3}, {12, 4}, {16, 4}};
        for (const auto& c : cases) {
            QCOMPARE(CursorForZoom(c.zoom, false), c.cursor);
            QCOMPARE(CursorForZoom(c.zoom, true), c.cursor + 10);
        }
        const struct {
            int cursor;
            int offset;
        } offsets[] = {{1, 3},  {11, 3}, {2, 5},   {12, 5}, {3, 8},
                       {13, 8}, {4, 14}, {14, 14}, {5, 0},  {6, 0}};
        for (const auto& o : offsets)
            QCOMPARE(CursorOffset(o.cursor), o.offset);
        TTarget& t = *Target;
        t.SetFaceZoom(8);
        QCOMPARE(t.CursorId(), 3);
        QCOMPARE(t.cursor().hotSpot(), QPoint(16, 16));
    }

    // The face follows a drag only once the press has been held 250 ms; the press
    // itself returns at once, so the mouse moves before then change nothing. The
    // test holds the press "long" by shortening the delay, not by waiting.
    void draggingMovesTheFace() {
        TTarget& t = *Target;
        TUser user(t);
        QCOMPARE(t.PanDelay(), 250);
        QSignalSpy moved(&t, &TTarget::OnMoveTarget);
        t.SetPanDelay(std::numeric_limits<qint64>::max()); // however slowly the test runs
        user.Press({100, 100});
        user.Move({110, 95}, Qt::LeftButton);
        QCOMPARE(t.FaceCenter().Point(), QPoint(250, 250));
        QCOMPARE(moved.count(), 0);
        t.SetPanDelay(0);
        // The face then moves by the whole way from the press: the point grabbed
        // stays under the mouse.
        user.Move({130, 90}, Qt::LeftButton);
        QCOMPARE(t.FaceCenter().Point(), QPoint(280, 240));
        QCOMPARE(t.cursor().hotSpot(), CursorHotSpot(crGoo));
        user.Move({140, 100}, Qt::LeftButton);
        QCOMPARE(t.FaceCenter().Point(), QPoint(290, 250));
        QCOMPARE(moved.count(), 2);
        user.Release({140, 100});
        user.Move({200, 200});
        QCOMPARE(t.FaceCenter().Point(), QPoint(290, 250));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(t.cursor().hotSpot(), QPoint(16, 16));
    }

    // A click on a shot selects it with one repaint of the target, asked for and
    // not done at once.
    void clickRepaintsOnce() {
        TTarget& t = *Target;
        TUser user(t);
        LoadRecord(t, MakeRecord(6, 1, {{0, 0}, {300, 0}}));
        const QPoint second = Pixel(t, {300, 0});
        user.Move(second);
        QCoreApplication::processEvents();
        QSignalSpy paints(&t, &TTarget::OnPaint);
        QSignalSpy clicks(&t, &TTarget::OnClickArrow);
        user.Click(second);
        // Handling the click only asks for the repaint, which comes once the
        // events are handled: nothing is painted twice on the way.
        QCOMPARE(paints.count(), 0);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(t.GetSelShot(), 2);
        QTRY_VERIFY(paints.count() >= 1);
    }

    void hitTestFindsTheNewestShotAndSetsTheHint() {
        TTarget& t = *Target;
        TShootRec rec = MakeRecord(6, 2, {{200, 0}, {206, 0}, {-400, 300}});
        rec.Arrows[1].Comment = "early";
        rec.Arrows[3].Comment = "pulled";
        rec.Arrows[3].Counted = 0;
        LoadRecord(t, rec);
        t.grab(); // the hit test uses the hole radius of the last paint
        QCOMPARE(t.HoleRadius(), 4);
        QSignalSpy caught(&t, &TTarget::OnCatchArrow);
        const QPoint both = Pixel(t, {203, 0});
        QCOMPARE(t.HitTest(both.x(), both.y()), 2);
        QCOMPARE(t.Hint(), QStringLiteral("Shot(2) = 9"));
        const QPoint third = Pixel(t, {-400, 300});
        QCOMPARE(t.HitTest(third.x(), third.y()), 3);
        QCOMPARE(t.Hint(), QStringLiteral("Shot(3) = 6\npulled\n例外ショット"));
        QCOMPARE(caught.count(), 2);
        QCOMPARE(t.HitTest(third.x() + 10, third.y()), -1);
        QCOMPARE(t.Hint(), QString());
        QCOMPARE(caught.count(), 2);
    }

    // A shot placed under a still mouse covers the one the hint named: the
    // hint then names the new shot, by Space and by a double-click alike.
    void theHintNamesTheShotPlacedUnderTheMouse_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("space") << false;
        QTest::newRow("double-click") << true;
    }
    void theHintNamesTheShotPlacedUnderTheMouse() {
        QFETCH(bool, doubleClick);
        TTarget& t = *Target;
        LoadRecord(t, MakeRecord(6, 2, {}, Template));
        t.grab(); // the hit test uses the hole radius of the last paint
        TUser user(t);
        const QPoint at = Pixel(t, {0, 350});
        user.Move(at);
        user.Space();
        user.Move(Pixel(t, {0, 500}));
        user.Move(at);
        QCOMPARE(t.Hint(), QStringLiteral("Shot(1) = 7"));
        if (doubleClick)
            user.DoubleClick(at);
        else
            user.Space();
        QCOMPARE(t.GetShotCount(), 2);
        QCOMPARE(t.HoverIndex(), 2);
        QCOMPARE(t.Hint(), QStringLiteral("Shot(2) = 7"));
    }

    void clickSelectsButTheDoubleClicksReleaseDoesNot() {
        TTarget& t = *Target;
        TUser user(t);
        LoadRecord(
            t, MakeRecord(
                   6, 2,
                   {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {0, 100}, {0, 200}}));
        t.grab();
        QSignalSpy clicks(&t, &TTarget::OnClickArrow);
        QSignalSpy plainClicks(&t, &TTarget::OnClick);
        const QPoint third = Pixel(t, {200, 0});
        user.Move(third);
        user.Click(third);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(plainClicks.count(), 1);
        QCOMPARE(t.GetSelShot(), 3);
        QCOMPARE(t.SelEnd(), 1);
        QVERIFY(t.EndMarked());
        const QPoint eighth = Pixel(t, {0, 200});
        user.DoubleClick(eighth);
        // The first click's release selects shot 8; the double-click's own does not count.
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(plainClicks.count(), 2);
        QCOMPARE(t.GetSelShot(), 8);
        QCOMPARE(t.SelEnd(), 2);
        // The locked record took no shot from the double-click.
        QCOMPARE(t.GetShotCount(), 12);
        QVERIFY(!t.ShotPlaced());
    }

    // A record saved before its first shot, opened again and shot on: the first
    // shot clears a selection made before, as every placement does, and is
    // drawn in the current end's colour.
    void firstShotOnAReopenedEmptyRecordClearsTheSelection() {
        TTarget& t = *Target;
        TUser user(t);
        t.SetScoreSize(6, 6);
        t.SetRecord(MakeRecord(6, 6, {}));
        t.ResumeShooting(0); // as the document window does for a record short of shots
        t.grab();
        t.SetSelEnd(3); // a row of the score sheet chosen before shooting
        t.SetSelShot(13);
        QVERIFY(t.EndMarked());
        user.Move({250, 150});
        user.Space();
        QCOMPARE(t.GetShotCount(), 1);
        QVERIFY(!t.EndMarked());
        user.Move({250, 200}); // off the shot, which the mouse over it colours
        QCOMPARE(t.grab().toImage().pixelColor(250, 150), QColor(0, 255, 255));
    }

    void loadedRecordsAreLockedTemplatesStartEmpty() {
        TTarget& t = *Target;
        TUser user(t);
        LoadRecord(t, MakeRecord(3, 2, {{0, 0}, {10, 0}}));
        QVERIFY(t.Locked());
        QCOMPARE(t.GetShotCount(), 6);
        user.Move(Pixel(t, {0, 500}));
        user.Space();
        QCOMPARE(t.GetShotCount(), 6);
        QCOMPARE(t.Record().Arrows[3].PosY, 0);

        LoadRecord(t, MakeRecord(3, 2, {}, Template));
        QVERIFY(!t.Locked());
        QCOMPARE(t.GetShotCount(), 0);
        user.Move(Pixel(t, {0, 500}));
        user.Space();
        QCOMPARE(t.GetShotCount(), 1);
        QCOMPARE(t.Record().Arrows[1].PosY, 500);
    }

    void movingAShotReplacesItAndMakesItOrdinary() {
        TTarget& t = *Target;
        TUser user(t);
        TShootRec rec = MakeRecord(6, 1, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}});
        rec.Arrows[3].Counted = 0;
        LoadRecord(t, rec);
        t.grab();
        const QPoint third = Pixel(t, {200, 0});
        user.Move(third);
        user.Press(third, Qt::RightButton);
        user.Release(third, Qt::RightButton);
        QCOMPARE(t.DownIndex(), 3);
        t.BeginMove();
        QVERIFY(t.Moving());
        QCOMPARE(t.MovingIndex(), 3);
        QCOMPARE(t.SavedArrow(), rec.Arrows[3]);
        QCOMPARE(t.CursorId(), CursorForZoom(4, true));

        // A comment given to another shot during the move leaves the move alone.
        const QPoint fifth = Pixel(t, {400, 0});
        user.Move(fifth);
        user.Press(fifth, Qt::RightButton);
        user.Release(fifth, Qt::RightButton);
        std::string comment;
        t.ExchangeComment(comment);
        t.SetPendingComment("late");
        t.ExchangeComment(comment);
        QCOMPARE(t.Record().Arrows[5].Comment, std::string("late"));

        QSignalSpy hits(&t, &TTarget::OnHitTarget);
        const QPoint target = Pixel(t, {0, -300});
        user.Move(target);
        user.DoubleClick(target);
        QCOMPARE(hits.count(), 1);
        QVERIFY(!t.ShotPlaced());
        const TArrowPosRec& moved = t.Record().Arrows[3];
        QCOMPARE(moved.PosX, 0);
        QCOMPARE(moved.PosY, -300);
        QCOMPARE(moved.Score, 8);
        QCOMPARE(moved.Counted, 1);
        QCOMPARE(t.Record().Arrows[5].PosX, 400);
        QCOMPARE(t.MovingIndex(), 3); // until the next mouse move
        user.Move(target + QPoint(1, 0));
        QCOMPARE(t.MovingIndex(), -1);
        QVERIFY(!t.Moving());
        QCOMPARE(t.CursorId(), CursorForZoom(4, false));
        QCOMPARE(t.GetShotCount(), 6);
    }

    // Cancelling puts the shot back as it was before the move began; once the shot
    // is placed again the move is no longer in progress and cannot be cancelled.
    void cancelMoveRestoresTheShot() {
        TTarget& t = *Target;
        TUser user(t);
        LoadRecord(t, MakeRecord(6, 1, {{0, 0}, {200, 0}}));
        t.grab();
        const QPoint second = Pixel(t, {200, 0});
        user.Move(second);
        user.Press(second, Qt::RightButton);
        user.Release(second, Qt::RightButton);
        const TArrowPosRec before = t.Record().Arrows[2];
        QVERIFY(!t.CancelMove());
        t.BeginMove();
        QVERIFY(t.MoveInProgress());
        QVERIFY(t.CancelMove());
        QVERIFY(!t.Moving());
        QCOMPARE(t.MovingIndex(), -1);
        QCOMPARE(t.Record().Arrows[2], before);
        QCOMPARE(t.CursorId(), CursorForZoom(4, false));

        t.BeginMove();
        user.Move(Pixel(t, {0, -300}));
        user.Space();
        QVERIFY(!t.MoveInProgress());
        QVERIFY(!t.CancelMove());
        QCOMPARE(t.Record().Arrows[2].PosY, -300);
    }

    void beginMoveNeedsAShotUnderThePress() {
        TTarget& t = *Target;
        TUser user(t);
        LoadRecord(t, MakeRecord(6, 1, {{0, 0}}));
        t.grab();
        user.Press({10, 10}, Qt::RightButton);
        user.Release({10, 10}, Qt::RightButton);
        QCOMPARE(t.DownIndex(), -1);
        t.BeginMove();
        QVERIFY(!t.Moving());
        QCOMPARE(t.MovingIndex(), -1);
    }

    void shotFlagsAndCommentsOfThePressedShot() {
        TTarget& t = *Target;
        TUser user(t);
        TShootRec rec = MakeRecord(6, 1, {{0, 0}, {300, 0}});
        rec.Arrows[2].Comment = "wind";
        LoadRecord(t, rec);
        t.grab();
        const QPoint second = Pixel(t, {300, 0});
        user.Press(second, Qt::RightButton);
        user.Release(second, Qt::RightButton);
        t.SetShotFlags(0, 7, 8);
        TShotFlags flags;
        t.GetShotFlags(flags);
        QCOMPARE(flags.Counted, 0);
        QCOMPARE(flags.Spare1, 7);
        QCOMPARE(flags.Spare2, 8);
        std::string text = "unchanged";
        t.ExchangeComment(text);
        QCOMPARE(text, std::string("wind"));
        QCOMPARE(t.Record().Arrows[2].Comment, std::string());

        // With no shot under the press nothing changes and nothing is returned.
        user.Press({5, 5}, Qt::RightButton);
        user.Release({5, 5}, Qt::RightButton);
        TShotFlags untouched{255, 1, 2};
        t.GetShotFlags(untouched);
        QCOMPARE(untouched.Counted, 255);
        t.SetShotFlags(1, 0, 0);
        QCOMPARE(t.Record().Arrows[2].Counted, 0);
    }

    void everyShotGetsARandomNock() {
        TTarget& t = *Target;
        t.SetScoreSize(12, 96);
        std::set<int> seen;
        for (int i = 1; i <= 1152; ++i) {
            QVERIFY(t.Nock(i) <= 3);
            seen.insert(t.Nock(i));
        }
        QCOMPARE(seen.size(), std::size_t(4));
        QCOMPARE(t.TotalShotNum(), 1152);
        QCOMPARE(static_cast<int>(t.Record().Arrows.size()), 1153);
    }

    void markColoursFollowEndSelectionAndHover() {
        TTarget& t = *Target;
        t.SetKnockColor(QColor(0, 255, 0));
        std::vector<TPoint> positions;
        for (int i = 0; i < 12; ++i)
            positions.push_back({-550 + 100 * i, -600});
        LoadRecord(t, MakeRecord(6, 2, positions));
        auto colourOf = [&](int shot) {
            return t.grab().toImage().pixelColor(Pixel(t, positions[shot - 1]));
        };
        const QColor cyan(0, 255, 255), green(0, 255, 0), magenta(255, 0, 255), pink(255, 128, 128);
        QCOMPARE(colourOf(2), green); // end 1 while end 2 is current
        QCOMPARE(colourOf(8), cyan);
        t.SetSelShot(3);
        t.SetSelEnd(1);
        QCOMPARE(colourOf(3), magenta);
        QCOMPARE(colourOf(4), cyan);
        QCOMPARE(colourOf(8), green);
        const QPoint eighth = Pixel(t, positions[7]);
        QCOMPARE(t.HitTest(eighth.x(), eighth.y()), 8);
        QCOMPARE(colourOf(8), pink);
        t.HitTest(0, 0);
        t.SetShowArrowHoles(false);
        const QImage image = t.grab().toImage();
        QCOMPARE(image.pixelColor(Pixel(t, positions[7])), QColor(0, 0, 0)); // ring 4: black face
        QCOMPARE(image.pixelColor(Pixel(t, positions[2])), magenta);
    }

    void knockColourNoneDrawsInvertedOutlines() {
        TTarget& t = *Target;
        LoadRecord(t, MakeRecord(1, 2, {{0, -650}, {0, 650}}));
        const QImage image = t.grab().toImage();
        const QPoint first = Pixel(t, {0, -650});
        // Inside the outline the black ring 4 shows; on it, the inverse (white).
        QCOMPARE(image.pixelColor(first), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(first + QPoint(t.HoleRadius(), 0)), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(Pixel(t, {0, 650})), QColor(0, 255, 255));
    }

    void marksReachingInFromOutsideAreDrawn() {
        TTarget& t = *Target;
        // A mark centred 3 pixels left of the control still shows its right part.
        LoadRecord(t, MakeRecord(1, 1, {{-1054, 0}}));
        QCOMPARE(Pixel(t, {-1054, 0}), QPoint(-3, 250));
        QCOMPARE(t.grab().toImage().pixelColor(0, 250), QColor(0, 255, 255));
    }

    void shotNumbersBesideTheMarks() {
        TTarget& t = *Target;
        LoadRecord(t, MakeRecord(1, 1, {{0, -750}}));
        const QPoint mark = Pixel(t, {0, -750});
        const int o = CursorOffset(t.CursorId());
        const QRect beside(mark.x() + o - 1, mark.y() - o - 20, 12, 22);
        const QColor grey(128, 128, 128);
        QCOMPARE(CountColor(t.grab().toImage(), beside, grey), 0);
        t.SetShowArrowIndex(true);
        QVERIFY(CountColor(t.grab().toImage(), beside, grey) > 0);
    }

    void cursorLabelShowsTheNextShot() {
        TTarget& t = *Target;
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QVERIFY(t.hasFocus());
        TUser user(t);
        const QPoint p = Pixel(t, {0, 50});
        user.Move(p);
        const int o = CursorOffset(t.CursorId());
        const QRect cell(p + QPoint(o, o),
                         QSize(t.fontMetrics().horizontalAdvance("1-X"), t.fontMetrics().height()));
        const QImage shown = t.grab().toImage();
        QVERIFY(CountColor(shown, cell, Qt::white) > cell.width() * cell.height() / 3);
        // A black frame one pixel wide stands a blank pixel away from the text on
        // every side, so it covers none of the digits.
        const QRect frame = cell.adjusted(-2, -2, 2, 2);
        const QRect spare = cell.adjusted(-1, -1, 1, 1);
        for (int x = frame.left(); x <= frame.right(); ++x)
            for (int y : {frame.top(), frame.bottom()})
                QCOMPARE(shown.pixelColor(x, y), QColor(Qt::black));
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x : {frame.left(), frame.right()})
                QCOMPARE(shown.pixelColor(x, y), QColor(Qt::black));
        for (int x = spare.left(); x <= spare.right(); ++x)
            for (int y : {spare.top(), spare.bottom()})
                QCOMPARE(shown.pixelColor(x, y), QColor(Qt::white));
        for (int y = spare.top(); y <= spare.bottom(); ++y)
            for (int x : {spare.left(), spare.right()})
                QCOMPARE(shown.pixelColor(x, y), QColor(Qt::white));
        QVERIFY(CountColor(shown, cell, Qt::black) > 0);

        // After the last shot of the record the label is gone.
        t.SetScoreSize(1, 1);
        user.Space();
        QCOMPARE(t.GetShotCount(), 1);
        user.Move(p + QPoint(1, 0));
        QCOMPARE(CountColor(t.grab().toImage(), cell.translated(1, 0), Qt::white), 0);

        // Leaving the control removes it too.
        t.SetScoreSize(6, 6);
        user.Move(p);
        QVERIFY(CountColor(t.grab().toImage(), cell, Qt::white) > 0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&t, &leave);
        QCOMPARE(CountColor(t.grab().toImage(), cell, Qt::white), 0);
    }

    void focusChangesAreReported() {
        TTarget& t = *Target;
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QSignalSpy lost(&t, &TTarget::OnKillFocused);
        QSignalSpy gained(&t, &TTarget::OnSetFocused);
        t.clearFocus();
        QCOMPARE(lost.count(), 1);
        t.setFocus();
        QCOMPARE(gained.count(), 1);
    }
};

QTEST_MAIN(TestTarget)
#include "tst_target.moc"
