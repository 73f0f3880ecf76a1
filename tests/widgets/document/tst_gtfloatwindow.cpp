/*
 * Checks a floating panel with a title bar through its public interface: geometry, hit testing,
 * dragging, collapsing, pinning, button states, painted pixels and signals. Each test gets a fresh
 * host window and panel from init(), usually brings the panel to a known 200 x 100 state with
 * Prepare(), then drives it by setters or simulated mouse input and reads back properties or a
 * rendered image. Two coordinate systems run through the tests: mouse points and image pixels
 * count from the panel's top-left corner, while the button rectangles and HitTest() count from the
 * client area's corner.
 */
#include "document/GtFloatWindow.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Test data columns hold their values as meta types, so both enums are declared as such before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(TTitleBarPosition)
Q_DECLARE_METATYPE(TFrameHit)

namespace {

// Pixels of an image area that have exactly this colour.
int CountColor(const QImage& image, const QRect& area, const QColor& color) {
    // The comparison is exact and ignores alpha, because rgb() reports an opaque colour. The area
    // must lie inside the image. QRect's bottom() and right() are the last row and column inside
    // it, hence the <= in the loops; an empty area has bottom() below top() and gives 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Bounding box of the pixels in an area that differ from the background colour.
QRect InkBounds(const QImage& image, const QRect& area, const QColor& background) {
    // Starts as a null rectangle and stays so when nothing differs, which callers can detect with
    // isEmpty().
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgb() != background.rgb()) {
                // Uniting with a null rectangle yields the other operand, so the first differing
                // pixel sets the bounds and later ones stretch them.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

// Qt Test runs every private slot that is not a special name as a test, calling init() before and
// cleanup() after each data row. A slot with the suffix _data fills the table for the test of the
// same name, so the two names must be changed together.
class TestGtFloatWindow : public QObject {
    Q_OBJECT

private:
    // Owns the host window and, through Qt's parent-child ownership, the panel in it. Panel is
    // only a borrowed pointer and must not be deleted separately.
    std::unique_ptr<QWidget> Host;
    TGtFloatWindow* Panel = nullptr;

    // Window coordinates of a rectangle given in client coordinates.
    QRect InWindow(const QRect& clientRect) const {
        // The client origin depends on border and title side, so the result holds only for the
        // current frame. With a 3-D border and the title on top, the close box at (185, -11) moves
        // by (2, 18) to (187, 7).
        return clientRect.translated(Panel->ClientRect().topLeft());
    }
    // Grabbing paints the panel and its children at once, so a state change shows without waiting
    // for the event loop. Pixel positions equal window coordinates at a device pixel ratio of 1.
    QImage Render() const { return Panel->grab().toImage(); }
    // A 200 x 100 panel at (100, 100) with the title bar where asked.
    void Prepare(TTitleBarPosition position, bool ctl3D = true) {
        // The geometry is set last, so the panel ends at exactly 200 x 100 whatever the frame
        // setters do to its size. It covers (100, 100) to (299, 199) in the host, and tests with
        // fixed points rely on that.
        Panel->SetCtl3D(ctl3D);
        Panel->SetTitleBarPosition(position);
        Panel->setGeometry(100, 100, 200, 100);
    }
    // The point lies near the lower right corner of the 600 x 400 host and far outside the panel,
    // so moving there makes the cursor leave the panel. The hover tests use it both as a starting
    // point and as the way out.
    void MoveCursorAway() { QTest::mouseMove(Host.get(), QPoint(590, 390)); }

private slots:
    // The panel is created before the host is shown, so it becomes visible together with its
    // parent. The tests need an exposed window, because mouse moves and visibility checks depend
    // on it.
    void init() {
        Host = std::make_unique<QWidget>();
        Host->resize(600, 400);
        Panel = new TGtFloatWindow(Host.get());
        QFont font("Tahoma");
        // A size in pixels keeps the caption's extent independent of the screen resolution.
        font.setPixelSize(11);
        Panel->setFont(font);
        Host->show();
        QVERIFY(QTest::qWaitForWindowExposed(Host.get()));
        // Keeps a cursor that happens to rest over the new window from counting as hovering over
        // the panel.
        MoveCursorAway();
    }

    void cleanup() {
        // Destroying the host also destroys the panel, so the pointer is cleared right afterwards
        // and cannot be used by mistake between tests.
        Host.reset();
        Panel = nullptr;
    }

    // Pins down the state that tests calling no setters start from: expanded, not pinned,
    // sizeable, 3-D, title on top, 315 x 105. Buttons() is compared as a flag set, so both flags
    // must be present and no others.
    void createdWithItsDefaults() {
        QCOMPARE(Panel->parentWidget(), Host.get());
        QCOMPARE(Panel->size(), QSize(315, 105));
        QVERIFY(Panel->Expanded());
        QVERIFY(!Panel->Pinned());
        QVERIFY(Panel->Sizeable());
        QVERIFY(!Panel->Active());
        QVERIFY(Panel->Ctl3D());
        QCOMPARE(Panel->TitleBarPosition(), tbTop);
        QCOMPARE(Panel->Buttons(), TButtons(bkExpand | bkClose));
        QCOMPARE(Panel->SavedSize(), 315);
    }

    // The expected values follow from a border of 2 pixels (3-D) or 1 (flat) and a title bar 16
    // pixels thick. For 3-D with the title on top, the client area is 200 - 2 * 2 = 196 wide and
    // 100 - 2 * 2 - 16 = 80 high, starting at (2, 2 + 16). The bar lies outside the client area,
    // so its coordinate across the bar is negative.
    void frameGeometry_data() {
        QTest::addColumn<bool>("ctl3D");
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<QRect>("expand");
        QTest::addColumn<QRect>("title");
        // 200 x 100 panels; the client area in window coordinates, the rest in client ones.
        QTest::newRow("3-D, title on top")
            << true << tbTop << QRect(2, 18, 196, 80) << QRect(185, -11, 6, 6)
            << QRect(171, -14, 12, 12) << QRect(2, -16, 196, 16);
        // With the thinner border the close box moves one pixel right in the window, from 187 to
        // 188, while the client origin moves one pixel left, from 2 to 1. In client coordinates
        // the two add up, so 185 becomes 187.
        QTest::newRow("flat, title on top")
            << false << tbTop << QRect(1, 17, 198, 82) << QRect(187, -11, 6, 6)
            << QRect(173, -14, 12, 12) << QRect(1, -16, 198, 16);
        // With the title on the left the buttons are stacked from the top, the close box first and
        // the expand box below it. On top they run from the right end inwards, again with the
        // close box outermost.
        QTest::newRow("3-D, title on the left")
            << true << tbLeft << QRect(18, 2, 180, 96) << QRect(-11, 5, 6, 6)
            << QRect(-14, 12, 12, 12) << QRect(-16, 2, 16, 96);
        QTest::newRow("flat, title on the left")
            << false << tbLeft << QRect(17, 1, 182, 98) << QRect(-11, 5, 6, 6)
            << QRect(-14, 12, 12, 12) << QRect(-16, 1, 16, 98);
    }

    void frameGeometry() {
        QFETCH(bool, ctl3D);
        QFETCH(TTitleBarPosition, position);
        QFETCH(QRect, client);
        Prepare(position, ctl3D);
        // The client widget is compared as well as the calculated rectangle, so the two cannot
        // drift apart.
        QCOMPARE(Panel->BorderWidth(), ctl3D ? 2 : 1);
        QCOMPARE(Panel->ClientRect(), client);
        QCOMPARE(Panel->Client()->geometry(), client);
        QTEST(Panel->CloseRect(), "close");
        QTEST(Panel->ExpandRect(), "expand");
        QTEST(Panel->TitleRect(), "title");
    }

    // No resize follows the setter here, so SetCtl3D() itself has to lay out the client widget
    // again. Going back to 3-D shows that the change leaves nothing behind.
    void ctl3DSwitchesTheFrameBothWays() {
        Panel->resize(200, 100);
        Panel->SetCtl3D(false);
        QCOMPARE(Panel->ClientRect(), QRect(1, 17, 198, 82));
        Panel->SetCtl3D(true);
        QCOMPARE(Panel->ClientRect(), QRect(2, 18, 196, 80));
        QCOMPARE(Panel->Client()->geometry(), QRect(2, 18, 196, 80));
    }

    // The rows probe both sides of the limits between zones. A sizeable panel gives border and
    // corner hits; a fixed one answers Caption for the bar and the border next to it, and Nowhere
    // for the borders tested away from the bar.
    void hitTest_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<bool>("sizeable");
        QTest::addColumn<QPoint>("point"); // window coordinates of a 3-D 200 x 100 panel
        QTest::addColumn<TFrameHit>("expected");
        // Keeps the rows short and passes the values in the order in which the columns were added,
        // which the stream operators require.
        const auto row = [](const char* name, TTitleBarPosition position, bool sizeable, QPoint p,
                            TFrameHit hit) {
            QTest::newRow(name) << position << sizeable << p << hit;
        };
        row("top: top border", tbTop, true, {100, 1}, TFrameHit::Top);
        row("top: top-left corner", tbTop, true, {10, 1}, TFrameHit::TopLeft);
        row("top: top-right corner", tbTop, true, {190, 1}, TFrameHit::TopRight);
        // The right-hand corner does not begin at the same column on both borders: on the top
        // border 185 is still Top and 186 is TopRight, while on the bottom border 186 is still
        // Bottom and 187 is BottomRight. With the title on the left the same offset appears
        // between the left and right borders, at rows 86 and 87.
        row("top: top-right corner begins", tbTop, true, {186, 1}, TFrameHit::TopRight);
        row("top: top border before the corner", tbTop, true, {185, 1}, TFrameHit::Top);
        row("top: bottom border before the corner", tbTop, true, {186, 99}, TFrameHit::Bottom);
        row("top: bottom-right corner begins", tbTop, true, {187, 99}, TFrameHit::BottomRight);
        row("top: title bar", tbTop, true, {100, 10}, TFrameHit::Caption);
        // Hit testing does not tell the buttons from the rest of the bar, so a click on a button
        // has to be recognised by its rectangle instead.
        row("top: close button", tbTop, true, {189, 9}, TFrameHit::Caption);
        // The ends of the bar count as corners, not as side borders, although the point lies 10
        // pixels below the top edge.
        row("top: right end of the title", tbTop, true, {199, 10}, TFrameHit::TopRight);
        row("top: left end of the title", tbTop, true, {1, 10}, TFrameHit::TopLeft);
        row("top: bottom border", tbTop, true, {100, 99}, TFrameHit::Bottom);
        row("top: bottom-left corner", tbTop, true, {5, 99}, TFrameHit::BottomLeft);
        row("top: bottom-right corner", tbTop, true, {195, 99}, TFrameHit::BottomRight);
        row("top: right border", tbTop, true, {199, 50}, TFrameHit::Right);
        row("top: left border", tbTop, true, {0, 50}, TFrameHit::Left);
        row("top: low on the left border", tbTop, true, {0, 95}, TFrameHit::BottomLeft);
        row("top: client", tbTop, true, {100, 50}, TFrameHit::Client);
        // Window column 2 is client column 0, so the zone for the left border reaches one pixel
        // into the client area.
        row("top: first client column", tbTop, true, {2, 50}, TFrameHit::Left);
        // Without sizing, the border beside the bar acts as part of the bar and still lets the
        // user move the panel.
        row("top fixed: top border", tbTop, false, {100, 1}, TFrameHit::Caption);
        row("top fixed: title bar", tbTop, false, {100, 10}, TFrameHit::Caption);
        row("top fixed: left border", tbTop, false, {0, 50}, TFrameHit::Nowhere);
        row("top fixed: bottom border", tbTop, false, {100, 99}, TFrameHit::Nowhere);
        row("top fixed: client", tbTop, false, {100, 50}, TFrameHit::Client);
        row("left: left border", tbLeft, true, {1, 50}, TFrameHit::Left);
        row("left: top-left corner", tbLeft, true, {1, 5}, TFrameHit::TopLeft);
        row("left: bottom-left corner", tbLeft, true, {1, 90}, TFrameHit::BottomLeft);
        row("left: bottom-left corner begins", tbLeft, true, {1, 86}, TFrameHit::BottomLeft);
        row("left: right border before the corner", tbLeft, true, {199, 86}, TFrameHit::Right);
        row("left: bottom-right corner begins", tbLeft, true, {199, 87}, TFrameHit::BottomRight);
        row("left: title bar", tbLeft, true, {10, 50}, TFrameHit::Caption);
        row("left: top end of the title", tbLeft, true, {10, 0}, TFrameHit::TopLeft);
        row("left: right border", tbLeft, true, {199, 50}, TFrameHit::Right);
        row("left: top border", tbLeft, true, {100, 0}, TFrameHit::Top);
        row("left: top-right corner", tbLeft, true, {190, 0}, TFrameHit::TopRight);
        row("left: bottom border", tbLeft, true, {100, 99}, TFrameHit::Bottom);
        row("left: bottom-right corner", tbLeft, true, {190, 99}, TFrameHit::BottomRight);
        row("left: client", tbLeft, true, {100, 50}, TFrameHit::Client);
        row("left fixed: title bar", tbLeft, false, {10, 50}, TFrameHit::Caption);
        row("left fixed: left border", tbLeft, false, {1, 50}, TFrameHit::Caption);
        row("left fixed: right border", tbLeft, false, {199, 50}, TFrameHit::Nowhere);
        row("left fixed: client", tbLeft, false, {100, 50}, TFrameHit::Client);
    }

    void hitTest() {
        QFETCH(TTitleBarPosition, position);
        QFETCH(bool, sizeable);
        QFETCH(QPoint, point);
        Prepare(position);
        Panel->SetSizeable(sizeable);
        // HitTest() expects client coordinates, so the window point is shifted back by the client
        // origin: (100, 1) becomes (98, -17) on a 3-D panel with the title on top.
        QTEST(Panel->HitTest(point - Panel->ClientRect().topLeft()), "expected");
    }

    void cursorShowsWhatADragWouldDo_data() {
        QTest::addColumn<QPoint>("point"); // window coordinates of a 3-D 200 x 100 panel
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("right border") << QPoint(199, 50) << Qt::SizeHorCursor;
        QTest::newRow("bottom border") << QPoint(100, 99) << Qt::SizeVerCursor;
        QTest::newRow("top-left corner") << QPoint(10, 1) << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-left corner") << QPoint(0, 95) << Qt::SizeBDiagCursor;
        QTest::newRow("title bar") << QPoint(100, 10) << Qt::ArrowCursor;
    }

    void cursorShowsWhatADragWouldDo() {
        QFETCH(QPoint, point);
        Prepare(tbTop);
        // The first move gives the panel a sizing cursor. Without it the title bar row would pass
        // even if the arrow were never restored.
        QTest::mouseMove(Panel, QPoint(199, 50));
        QTest::mouseMove(Panel, point);
        QTEST(Panel->cursor().shape(), "shape");
    }

    // Along the title bar the minimum is 90 on top and 30 on the left. Across it the minimum is
    // the bar and both borders: 16 + 2 * 2 = 20 for 3-D and 16 + 2 * 1 = 18 when flat. The last
    // row shows that a size above the limits passes unchanged.
    void sizeLimits_data() {
        QTest::addColumn<bool>("ctl3D");
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("3-D, top") << true << tbTop << QSize(10, 5) << QSize(90, 20);
        QTest::newRow("flat, top") << false << tbTop << QSize(10, 5) << QSize(90, 18);
        QTest::newRow("3-D, left") << true << tbLeft << QSize(5, 10) << QSize(20, 30);
        QTest::newRow("flat, left") << false << tbLeft << QSize(5, 10) << QSize(18, 30);
        QTest::newRow("large, top") << true << tbTop << QSize(500, 300) << QSize(500, 300);
    }

    void sizeLimits() {
        QFETCH(bool, ctl3D);
        QFETCH(TTitleBarPosition, position);
        QFETCH(QSize, requested);
        Prepare(position, ctl3D);
        Panel->resize(requested);
        QTEST(Panel->size(), "expected");
        // setGeometry() must apply the same limits as resize(), and limiting the size must not
        // shift the requested position.
        Panel->setGeometry(QRect(QPoint(7, 9), requested));
        QCOMPARE(Panel->pos(), QPoint(7, 9));
        QTEST(Panel->size(), "expected");
    }

    // The limits swap axes with the title side, so a size that was allowed can become too small.
    // 100 x 20 is the smallest height for a bar on top, but on the left the height must be 30; 20
    // x 40 fits on the left, but on top the width must be 90. The other dimension stays as it was.
    void changingTheTitleSideGrowsASmallPanel() {
        Panel->resize(100, 20);
        Panel->SetTitleBarPosition(tbLeft);
        QCOMPARE(Panel->size(), QSize(100, 30));
        Panel->resize(20, 40);
        QCOMPARE(Panel->size(), QSize(20, 40));
        Panel->SetTitleBarPosition(tbTop);
        QCOMPARE(Panel->size(), QSize(90, 40));
        // The client area is laid out for the corrected size: 90 - 4 = 86 wide and 40 - 4 - 16 =
        // 20 high.
        QCOMPARE(Panel->Client()->geometry(), QRect(2, 18, 86, 20));
    }

    // Expected rectangles are in host coordinates. Dragging a border moves only that edge and
    // leaves the opposite one in place; a corner moves two edges. For the top-right corner, (-20,
    // -5) makes the width 180, the top 95 and the height 105.
    void dragMovesAndResizes_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<bool>("sizeable");
        QTest::addColumn<QPoint>("start"); // window coordinates of the 3-D panel at (100, 100)
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        const auto row = [](const char* name, TTitleBarPosition position, bool sizeable,
                            QPoint start, QPoint delta, QRect expected) {
            QTest::newRow(name) << position << sizeable << start << delta << expected;
        };
        row("top: caption moves", tbTop, true, {100, 10}, {30, 20}, {130, 120, 200, 100});
        row("top: right border", tbTop, true, {199, 50}, {40, 0}, {100, 100, 240, 100});
        row("top: left border", tbTop, true, {0, 50}, {-20, 0}, {80, 100, 220, 100});
        row("top: bottom border", tbTop, true, {100, 99}, {0, 30}, {100, 100, 200, 130});
        row("top: top border", tbTop, true, {100, 1}, {0, -10}, {100, 90, 200, 110});
        row("top: bottom-right corner", tbTop, true, {199, 99}, {10, 20}, {100, 100, 210, 120});
        row("top: top-left corner", tbTop, true, {10, 1}, {10, 10}, {110, 110, 190, 90});
        row("top: top-right corner", tbTop, true, {190, 1}, {-20, -5}, {100, 95, 180, 105});
        row("top: bottom-left corner", tbTop, true, {0, 95}, {15, -25}, {115, 100, 185, 75});
        // The right edge stays at 300, so with the smallest width of 90 the left edge stops at 210
        // instead of following the cursor to 250. The panel must not be pushed along once the
        // limit is reached.
        row("top: left border past the limit", tbTop, true, {0, 50}, {150, 0}, {210, 100, 90, 100});
        row("top: right border past the limit", tbTop, true, {199, 50}, {-150, 0},
            {100, 100, 90, 100});
        // Same rule vertically: the bottom edge stays at 200 and the smallest height is 20, so the
        // top stops at 180.
        row("top: top border past the limit", tbTop, true, {100, 1}, {0, 95}, {100, 180, 200, 20});
        // The cursor is held inside the parent, not the panel. Grabbed 100 pixels from its left
        // edge and with the cursor stopped at the host's last column 599, the panel ends at 599 -
        // 100 = 499 and hangs over the edge.
        row("top: caption held inside the parent (right)", tbTop, true, {100, 10}, {1000, 0},
            {499, 100, 200, 100});
        // With the cursor stopped at (0, 0) and the grab point at (100, 10), the panel's corner
        // ends at (-100, -10).
        row("top: caption held inside the parent (top-left)", tbTop, true, {100, 10},
            {-1000, -1000}, {-100, -10, 200, 100});
        row("top fixed: border does not resize", tbTop, false, {199, 50}, {40, 0},
            {100, 100, 200, 100});
        row("top fixed: caption moves", tbTop, false, {100, 10}, {-30, 5}, {70, 105, 200, 100});
        row("left: caption moves", tbLeft, true, {10, 50}, {-40, 25}, {60, 125, 200, 100});
        row("left: left border", tbLeft, true, {1, 50}, {-10, 0}, {90, 100, 210, 100});
        row("left: bottom border past the limit", tbLeft, true, {100, 99}, {0, -90},
            {100, 100, 200, 30});
        row("left: top-right corner", tbLeft, true, {190, 0}, {5, 5}, {100, 105, 205, 95});
    }

    void dragMovesAndResizes() {
        QFETCH(TTitleBarPosition, position);
        QFETCH(bool, sizeable);
        QFETCH(QPoint, start);
        QFETCH(QPoint, delta);
        Prepare(position);
        Panel->SetSizeable(sizeable);
        // The sequence has to be press, move, release, since the press decides from its position
        // whether the drag moves or resizes.
        QTest::mousePress(Panel, Qt::LeftButton, {}, start);
        QTest::mouseMove(Panel, start + delta);
        // The point is relative to the panel, which may have moved since the press. The expected
        // geometry therefore holds only if the release ends the drag without applying another
        // step.
        QTest::mouseRelease(Panel, Qt::LeftButton, {}, start + delta);
        QTEST(Panel->geometry(), "expected");
        // The client widget has to follow every change of size made by dragging.
        QCOMPARE(Panel->Client()->geometry(), Panel->ClientRect());
    }

    // The click presses and releases on the caption, so the later move must find no drag in
    // progress.
    void moveAfterReleaseDoesNotDrag() {
        Prepare(tbTop);
        QTest::mouseClick(Panel, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(Panel, QPoint(150, 50));
        QCOMPARE(Panel->geometry(), QRect(100, 100, 200, 100));
    }

    // Collapsing removes the client area across the bar and leaves the bar and both borders, 20
    // pixels for 3-D and 18 when flat. The length along the bar does not change.
    void collapseAndExpandRestoreTheSize_data() {
        QTest::addColumn<bool>("ctl3D");
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<QSize>("collapsed");
        QTest::newRow("3-D, top") << true << tbTop << QSize(200, 20);
        QTest::newRow("flat, top") << false << tbTop << QSize(200, 18);
        QTest::newRow("3-D, left") << true << tbLeft << QSize(20, 100);
        QTest::newRow("flat, left") << false << tbLeft << QSize(18, 100);
    }

    void collapseAndExpandRestoreTheSize() {
        QFETCH(bool, ctl3D);
        QFETCH(TTitleBarPosition, position);
        QFETCH(QSize, collapsed);
        Prepare(position, ctl3D);
        QSignalSpy expandSpy(Panel, &TGtFloatWindow::OnExpand);
        Panel->SetExpanded(false);
        QVERIFY(!Panel->Expanded());
        QCOMPARE(Panel->size(), collapsed);
        // Only the dimension across the bar goes to zero, which is the height for a title on top
        // and the width for one on the left.
        QCOMPARE(position == tbTop ? Panel->ClientRect().height() : Panel->ClientRect().width(), 0);
        // SavedSize() holds the single dimension lost by collapsing: the height of 100 on top, the
        // width of 200 on the left.
        QCOMPARE(Panel->SavedSize(), position == tbTop ? 100 : 200);
        // Repeating the current state must not emit OnExpand again, so the count stays at 1 until
        // the panel really opens.
        Panel->SetExpanded(false);
        QCOMPARE(expandSpy.count(), 1);
        Panel->SetExpanded(true);
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
        QCOMPARE(Panel->Client()->geometry(), Panel->ClientRect());
        QCOMPARE(expandSpy.count(), 2);
    }

    // With the title on the left the width is what collapsing takes away, so a resize of the open
    // panel has to update the saved width.
    void resizeKeepsTheWidthWhileExpanded() {
        Prepare(tbLeft);
        // The spy is created after Prepare(), so the resizes made there are not counted.
        QSignalSpy resizeSpy(Panel, &TGtFloatWindow::OnResize);
        Panel->resize(250, 100);
        QCOMPARE(resizeSpy.count(), 1);
        QCOMPARE(Panel->SavedSize(), 250);
        Panel->SetExpanded(false);
        // While collapsed, the width of 20 must not replace the saved 250, or the panel could not
        // open again. The height lies along the bar and is taken over, so expanding gives 250 x
        // 150.
        Panel->resize(20, 150);
        QCOMPARE(Panel->SavedSize(), 250);
        Panel->SetExpanded(true);
        QCOMPARE(Panel->size(), QSize(250, 150));
    }

    // Also called by other tests that need just the two title sides as their rows.
    void pinnedPanelStaysOpen_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::newRow("title on top") << tbTop;
        QTest::newRow("title on the left") << tbLeft;
    }

    void pinnedPanelStaysOpen() {
        QFETCH(TTitleBarPosition, position);
        Prepare(position);
        QSignalSpy expandSpy(Panel, &TGtFloatWindow::OnExpand);
        Panel->SetPinned(true);
        // Pinning wins over the request to collapse: the panel stays open at full size.
        Panel->SetExpanded(false);
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
        // One OnExpand is expected over both setter calls although the panel never changes its
        // state. The count does not tell which of the two emits it.
        QCOMPARE(expandSpy.count(), 1);
    }

    // The pin blocks collapsing only. A panel that was already collapsed when it was pinned must
    // still be able to open to its full size.
    void pinningACollapsedPanelLetsItOpen() {
        Prepare(tbTop);
        Panel->SetExpanded(false);
        Panel->SetPinned(true);
        Panel->SetExpanded(true);
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
    }

    void expandButtonTogglesThePin_data() { pinnedPanelStaysOpen_data(); }

    void expandButtonTogglesThePin() {
        QFETCH(TTitleBarPosition, position);
        Prepare(position);
        // The point can serve for both clicks, because the first one only pins the panel and
        // leaves its size and buttons where they are.
        const QPoint button = InWindow(Panel->ExpandRect()).center();
        QTest::mouseClick(Panel, Qt::LeftButton, {}, button);
        QVERIFY(Panel->Pinned());
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
        // Releasing the pin with the button also collapses the panel in the same click.
        QTest::mouseClick(Panel, Qt::LeftButton, {}, button);
        QVERIFY(!Panel->Pinned());
        QVERIFY(!Panel->Expanded());
        QCOMPARE(position == tbTop ? Panel->height() : Panel->width(), 20);
        // The button lies on the caption, where a press could start a move, so the position is
        // checked too.
        QCOMPARE(Panel->pos(), QPoint(100, 100));
    }

    void closeButtonHidesAndShowPanelShows() {
        Prepare(tbTop);
        QSignalSpy hideSpy(Panel, &TGtFloatWindow::OnHide);
        QSignalSpy showSpy(Panel, &TGtFloatWindow::OnShow);
        // Taken while the panel is visible. Moving there first makes the button hot, so the check
        // after the click shows that hiding clears the mark.
        const QPoint button = InWindow(Panel->CloseRect()).center();
        QTest::mouseMove(Panel, button);
        QVERIFY(Panel->CloseHot());
        QTest::mouseClick(Panel, Qt::LeftButton, {}, button);
        QVERIFY(!Panel->isVisible());
        QVERIFY(!Panel->CloseHot());
        QCOMPARE(hideSpy.count(), 1);
        QCOMPARE(Panel->pos(), QPoint(100, 100));
        Panel->ShowPanel();
        QVERIFY(Panel->isVisible());
        QCOMPARE(showSpy.count(), 1);
    }

    void closeButtonOnlyMeansPinnedForGood() {
        Prepare(tbTop);
        // Both values have to be read before SetButtons(), because ExpandRect() is empty
        // afterwards and the test still needs the old place.
        const QPoint expandSpot = InWindow(Panel->ExpandRect()).center();
        const QRect expandBox = InWindow(Panel->ExpandRect());
        // Choosing the close button alone has side effects: the panel becomes pinned and can no
        // longer be resized or collapsed.
        Panel->SetButtons(bkClose);
        QVERIFY(Panel->Pinned());
        QVERIFY(!Panel->Sizeable());
        QVERIFY(Panel->ExpandRect().isEmpty());
        QVERIFY(!Panel->CloseRect().isEmpty());
        Panel->SetExpanded(false);
        QVERIFY(Panel->Expanded());
        QTest::mouseClick(Panel, Qt::LeftButton, {}, expandSpot);
        QVERIFY(Panel->Pinned());
        QVERIFY(Panel->Expanded());
        // The client point (197, 30) is window point (199, 48), on the right border. It gives
        // Nowhere because the panel is no longer sizeable.
        QCOMPARE(Panel->HitTest(QPoint(197, 30)), TFrameHit::Nowhere);

        const QImage image = Render();
        const QColor title = Panel->TitleBarColor();
        // All 12 x 12 pixels of the former expand button must have the bar's colour, so no trace
        // of it is left.
        QCOMPARE(CountColor(image, expandBox, title), expandBox.width() * expandBox.height());
        QVERIFY(CountColor(image, InWindow(Panel->CloseRect()), Panel->TitleTextColor()) > 0);
    }

    // The expand flag alone gives neither button, but unlike the close flag alone it keeps the
    // panel loose, sizeable and collapsible by code.
    void expandButtonAloneShowsNoButton() {
        Prepare(tbTop);
        // The rectangles are saved while both buttons still exist, because they turn empty with
        // the new setting.
        const QRect closeBox = InWindow(Panel->CloseRect());
        const QRect expandBox = InWindow(Panel->ExpandRect());
        Panel->SetButtons(bkExpand);
        QVERIFY(!Panel->Pinned());
        QVERIFY(Panel->Sizeable());
        QVERIFY(Panel->CloseRect().isEmpty());
        QVERIFY(Panel->ExpandRect().isEmpty());
        const QImage image = Render();
        const QColor title = Panel->TitleBarColor();
        QCOMPARE(CountColor(image, closeBox, title), closeBox.width() * closeBox.height());
        QCOMPARE(CountColor(image, expandBox, title), expandBox.width() * expandBox.height());
        Panel->SetExpanded(false);
        QVERIFY(!Panel->Expanded());
    }

    void hoverSpringsOpenAndLeavingCollapses_data() { pinnedPanelStaysOpen_data(); }

    void hoverSpringsOpenAndLeavingCollapses() {
        QFETCH(TTitleBarPosition, position);
        Prepare(position);
        Panel->SetExpanded(false);
        // Hovering has to begin with the cursor outside, so that the next move enters the panel.
        MoveCursorAway();
        // A spot inside the 20 pixel strip that remains of the collapsed panel, clear of the
        // buttons at the right or top end.
        const QPoint onTitle = position == tbTop ? QPoint(60, 10) : QPoint(10, 60);
        QTest::mouseMove(Panel, onTitle);
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
        // An unpinned panel collapses as soon as the cursor leaves, without a further call.
        MoveCursorAway();
        QVERIFY(!Panel->Expanded());
        QCOMPARE(Panel->size(), position == tbTop ? QSize(200, 20) : QSize(20, 100));
    }

    // Going from the title bar into the client area must not count as leaving, although the cursor
    // is then over the client widget. Only the move out to the host collapses the panel.
    void cursorInTheClientAreaKeepsThePanelOpen() {
        Prepare(tbTop);
        Panel->SetExpanded(false);
        MoveCursorAway();
        QTest::mouseMove(Panel, QPoint(60, 10));
        QVERIFY(Panel->Expanded());
        QTest::mouseMove(Panel, QPoint(100, 60));
        QVERIFY(Panel->Expanded());
        MoveCursorAway();
        QVERIFY(!Panel->Expanded());
    }

    void pinnedPanelStaysOpenWhenTheCursorLeaves() {
        Prepare(tbLeft);
        MoveCursorAway();
        QTest::mouseMove(Panel, QPoint(10, 60));
        // The pin is set while the cursor is inside, so the check covers the moment of leaving.
        Panel->SetPinned(true);
        MoveCursorAway();
        QVERIFY(Panel->Expanded());
        QCOMPARE(Panel->size(), QSize(200, 100));
    }

    void hotButtons_data() { pinnedPanelStaysOpen_data(); }

    void hotButtons() {
        QFETCH(TTitleBarPosition, position);
        Prepare(position);
        MoveCursorAway();
        const QRect closeBox = InWindow(Panel->CloseRect());
        const QRect expandBox = InWindow(Panel->ExpandRect());
        const QColor red = TGtFloatWindow::HotColor();

        // At most one button is hot at a time. Each step checks the flag and the painted image,
        // since a flag that changes without a repaint, or the reverse, would otherwise go
        // unnoticed.
        QTest::mouseMove(Panel, closeBox.center());
        QVERIFY(Panel->CloseHot());
        QVERIFY(!Panel->ExpandHot());
        QImage image = Render();
        QVERIFY(CountColor(image, closeBox, red) > 0);
        QCOMPARE(CountColor(image, expandBox, red), 0);

        QTest::mouseMove(Panel, expandBox.center());
        QVERIFY(Panel->ExpandHot());
        QVERIFY(!Panel->CloseHot());
        image = Render();
        QCOMPARE(CountColor(image, closeBox, red), 0);
        QVERIFY(CountColor(image, expandBox, red) > 0);

        // A spot on the bar between its far end and the buttons, where both marks must be gone and
        // both symbols drawn in the normal text colour again.
        QTest::mouseMove(Panel, position == tbTop ? QPoint(60, 10) : QPoint(10, 60));
        QVERIFY(!Panel->CloseHot());
        QVERIFY(!Panel->ExpandHot());
        image = Render();
        QCOMPARE(CountColor(image, closeBox.united(expandBox), red), 0);
        QVERIFY(CountColor(image, closeBox, Panel->TitleTextColor()) > 0);
        QVERIFY(CountColor(image, expandBox, Panel->TitleTextColor()) > 0);

        // Leaving a button for the client area or for outside the panel clears its mark.
        for (const QRect& box : {closeBox, expandBox}) {
            // Each button is made hot twice, once for each way of leaving it, because the client
            // area and the host are different widgets and the cursor reaches them differently.
            QTest::mouseMove(Panel, box.center());
            QVERIFY(Panel->CloseHot() || Panel->ExpandHot());
            QTest::mouseMove(Panel, Panel->ClientRect().center());
            QVERIFY(!Panel->CloseHot() && !Panel->ExpandHot());
            QTest::mouseMove(Panel, box.center());
            MoveCursorAway();
            QVERIFY(!Panel->CloseHot() && !Panel->ExpandHot());
        }
    }

    // One solid and one empty pixel are enough to tell the shapes apart. On top, (6, 5) is filled
    // in both directions, but (6, 8) is empty when the triangle points up and (6, 2) when it
    // points down. For a pinned panel the solid pixel lies on the outline and the empty one inside
    // it.
    void expandButtonShapeFollowsTheState_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QPoint>("solid"); // inside the triangle, from the button's top-left
        QTest::addColumn<QPoint>("empty"); // outside it
        QTest::newRow("top, open: points up")
            << tbTop << false << true << QPoint(6, 5) << QPoint(6, 8);
        QTest::newRow("top, collapsed: points down")
            << tbTop << false << false << QPoint(6, 5) << QPoint(6, 2);
        QTest::newRow("left, loose: points right")
            << tbLeft << false << true << QPoint(5, 6) << QPoint(8, 3);
        QTest::newRow("left, pinned: points left, hollow")
            << tbLeft << true << true << QPoint(7, 6) << QPoint(6, 6);
        QTest::newRow("top, pinned: hollow")
            << tbTop << true << true << QPoint(6, 3) << QPoint(6, 5);
    }

    void expandButtonShapeFollowsTheState() {
        QFETCH(TTitleBarPosition, position);
        QFETCH(bool, pinned);
        QFETCH(bool, expanded);
        QFETCH(QPoint, solid);
        QFETCH(QPoint, empty);
        Prepare(position);
        Panel->SetExpanded(expanded);
        // Pinning comes after collapsing, since a pinned panel refuses to collapse.
        Panel->SetPinned(pinned);
        const QPoint origin = InWindow(Panel->ExpandRect()).topLeft();
        const QImage image = Render();
        QCOMPARE(image.pixelColor(origin + solid).rgb(), Panel->TitleTextColor().rgb());
        QCOMPARE(image.pixelColor(origin + empty).rgb(), Panel->TitleBarColor().rgb());
    }

    // The blank pixels lie right beside the strokes or between their ends, so a stroke that is too
    // thick or doubled to the wrong side fails. On top, (186, 7) and (193, 7) limit the upper ends
    // from outside, and (189, 7) is the gap between them.
    void closeCrossIsTwoPixelsThick_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<QList<QPoint>>("inked"); // window coordinates of a 3-D 200 x 100 panel
        QTest::addColumn<QList<QPoint>>("blank");
        // On top the box is (187, 7) - (193, 13): the falling stroke is doubled to the right,
        // the rising one to the left. On the left it is (7, 7) - (13, 13): the falling stroke
        // is doubled below, the rising one above.
        QTest::newRow("title on top")
            << tbTop << QList<QPoint>{{187, 7},  {188, 7},  {192, 12}, {193, 12},
                                      {186, 12}, {187, 12}, {191, 7},  {192, 7}}
            << QList<QPoint>{{186, 7}, {193, 7}, {189, 7}, {190, 12}};
        QTest::newRow("title on the left")
            << tbLeft
            << QList<QPoint>{{7, 7}, {7, 8}, {12, 12}, {12, 13}, {7, 12}, {7, 11}, {12, 7}, {12, 6}}
            << QList<QPoint>{{7, 6}, {7, 13}, {12, 14}, {9, 7}};
    }

    void closeCrossIsTwoPixelsThick() {
        QFETCH(TTitleBarPosition, position);
        QFETCH(QList<QPoint>, inked);
        QFETCH(QList<QPoint>, blank);
        Prepare(position);
        const QImage image = Render();
        for (const QPoint& p : inked) {
            QCOMPARE(image.pixelColor(p).rgb(), Panel->TitleTextColor().rgb());
        }
        for (const QPoint& p : blank) {
            QCOMPARE(image.pixelColor(p).rgb(), Panel->TitleBarColor().rgb());
        }
    }

    void activeAndInactiveColours() {
        Prepare(tbTop);
        // Just inside the 2 pixel border, where the bar shows its plain background.
        const QPoint inTitle(3, 3);
        const QRect closeBox = InWindow(Panel->CloseRect());
        QImage image = Render();
        // The colour getters answer for the current state, so the inactive colours must be saved
        // before SetActive().
        const QColor inactiveBar = Panel->TitleBarColor();
        const QColor inactiveText = Panel->TitleTextColor();
        QCOMPARE(image.pixelColor(inTitle).rgb(), inactiveBar.rgb());
        QVERIFY(CountColor(image, closeBox, inactiveText) > 0);

        Panel->SetActive(true);
        image = Render();
        QVERIFY(Panel->TitleBarColor() != inactiveBar);
        QVERIFY(Panel->TitleTextColor() != inactiveText);
        QCOMPARE(image.pixelColor(inTitle).rgb(), Panel->TitleBarColor().rgb());
        QVERIFY(CountColor(image, closeBox, Panel->TitleTextColor()) > 0);
        // The old text colour must vanish completely from the button, which shows that it was
        // repainted and not drawn over in part.
        QCOMPARE(CountColor(image, closeBox, inactiveText), 0);
    }

    void focusMakesThePanelActive() {
        QSignalSpy activeSpy(Panel, &TGtFloatWindow::OnActive);
        // A widget gets keyboard focus only in an active window, so the host has to be activated
        // before setFocus() can have an effect.
        Host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Host.get()));
        Panel->setFocus();
        QVERIFY(Panel->Active());
        QCOMPARE(activeSpy.count(), 1);
    }

    // The points sit in the middle of each side, clear of the corners where two colours meet. The
    // 3-D frame has an outer ring at 0, 99 and 199 and an inner one at 1, 98 and 198, each light
    // at top and left and dark at bottom and right. The flat frame is a single ring.
    void borderColours_data() {
        QTest::addColumn<bool>("ctl3D");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::newRow("3-D outer top") << true << QPoint(50, 0) << QPalette::Button;
        QTest::newRow("3-D outer left") << true << QPoint(0, 50) << QPalette::Button;
        QTest::newRow("3-D outer bottom") << true << QPoint(50, 99) << QPalette::Shadow;
        QTest::newRow("3-D outer right") << true << QPoint(199, 50) << QPalette::Shadow;
        QTest::newRow("3-D inner top") << true << QPoint(50, 1) << QPalette::Base;
        QTest::newRow("3-D inner left") << true << QPoint(1, 50) << QPalette::Base;
        QTest::newRow("3-D inner bottom") << true << QPoint(50, 98) << QPalette::Dark;
        QTest::newRow("3-D inner right") << true << QPoint(198, 50) << QPalette::Dark;
        QTest::newRow("flat top") << false << QPoint(50, 0) << QPalette::Shadow;
        QTest::newRow("flat left") << false << QPoint(0, 50) << QPalette::Shadow;
        QTest::newRow("flat bottom") << false << QPoint(50, 99) << QPalette::Shadow;
        QTest::newRow("flat right") << false << QPoint(199, 50) << QPalette::Shadow;
    }

    void borderColours() {
        QFETCH(bool, ctl3D);
        QFETCH(QPoint, point);
        QFETCH(QPalette::ColorRole, role);
        // Four colours that all differ, so a line drawn with the wrong role cannot pass by chance.
        // Setting them without a colour group covers all groups, which keeps the result
        // independent of whether the window is active.
        QPalette colors = Panel->palette();
        colors.setColor(QPalette::Button, QColor(10, 20, 30));
        colors.setColor(QPalette::Shadow, QColor(40, 50, 60));
        colors.setColor(QPalette::Base, QColor(70, 80, 90));
        colors.setColor(QPalette::Dark, QColor(100, 110, 120));
        Panel->setPalette(colors);
        Prepare(tbTop, ctl3D);
        QCOMPARE(Render().pixelColor(point).rgb(), colors.color(role).rgb());
    }

    void clientAreaTakesTheColour() {
        Prepare(tbLeft);
        Panel->SetColor(QColor(255, 255, 0));
        const QImage image = Render();
        const QRect client = Panel->ClientRect();
        // Every client pixel must match, here 180 x 96, so the frame may not paint into the client
        // area.
        QCOMPARE(CountColor(image, client, QColor(255, 255, 0)), client.width() * client.height());
    }

    // The long caption of 60 wide letters exceeds either bar and tests the cutting off; the short
    // one tests where the text starts.
    void captionTurnsWithTheTitleBar_data() {
        QTest::addColumn<TTitleBarPosition>("position");
        QTest::addColumn<QString>("caption");
        QTest::newRow("top, short") << tbTop << QStringLiteral("Note");
        QTest::newRow("top, long") << tbTop << QString(60, QChar('W'));
        QTest::newRow("left, short") << tbLeft << QStringLiteral("Note");
        QTest::newRow("left, long") << tbLeft << QString(60, QChar('W'));
    }

    // The caption lies along the bar, starts at its left (on top) or bottom (on the left) end
    // and is cut off before the buttons.
    void captionTurnsWithTheTitleBar() {
        QFETCH(TTitleBarPosition, position);
        QFETCH(QString, caption);
        Prepare(position);
        // A height of 160 gives a bar on the left 160 - 2 * 2 = 156 pixels of length, which leaves
        // room for text beyond the buttons.
        Panel->resize(200, 160);
        Panel->SetCaption(caption);
        const QImage image = Render();
        const QRect bar = position == tbTop ? QRect(2, 2, 196, 16) : QRect(2, 2, 16, 156);
        // The close cross is thickened by one pixel beside its box.
        const QRect buttons = InWindow(Panel->CloseRect())
                                  .united(InWindow(Panel->ExpandRect()))
                                  .adjusted(-1, -1, 1, 1);
        // The part of the bar not taken by the buttons. On top it ends one column before them:
        // they start at 172 once widened, so the area runs from 2 to 171. On the left it starts
        // one row below them, at 27.
        const QRect captionArea = position == tbTop
                                      ? bar.adjusted(0, 0, -(bar.right() - buttons.left() + 1), 0)
                                      : bar.adjusted(0, buttons.bottom() + 1 - bar.top(), 0, 0);
        const QRect ink = InkBounds(image, captionArea, Panel->TitleBarColor());
        QVERIFY(!ink.isEmpty());
        // Ink found anywhere in the bar must fit in the box around caption and buttons. A caption
        // running on past the buttons to the end of the bar would enlarge the left-hand rectangle
        // only.
        QCOMPARE(InkBounds(image, bar, Panel->TitleBarColor()).united(buttons),
                 ink.united(buttons));
        // The longer side of the ink shows whether the text was turned, and the tolerance of 10
        // pixels allows for a margin at the end where it starts.
        if (position == tbTop) {
            QVERIFY(ink.width() > ink.height());
            QVERIFY(ink.left() <= 10);
        } else {
            QVERIFY(ink.height() > ink.width());
            QVERIFY(ink.bottom() >= bar.bottom() - 10);
        }
    }

    void onPaintDrawsInClientCoordinates_data() { pinnedPanelStaysOpen_data(); }

    void onPaintDrawsInClientCoordinates() {
        QFETCH(TTitleBarPosition, position);
        Prepare(position);
        // The handler draws at (0, 0), so the painter has to arrive with its origin already at the
        // client area's corner.
        connect(Panel, &TGtFloatWindow::OnPaint,
                [](QPainter* canvas) { canvas->fillRect(0, 0, 10, 10, QColor(0, 0, 255)); });
        const QImage image = Render();
        const QRect drawn(Panel->ClientRect().topLeft(), QSize(10, 10));
        QCOMPARE(CountColor(image, drawn, QColor(0, 0, 255)), 100);
        // Counting again in an area one pixel larger on each side shows that the square is neither
        // shifted nor bigger than 10 x 10.
        QCOMPARE(CountColor(image, drawn.adjusted(-1, -1, 1, 1), QColor(0, 0, 255)), 100);
    }

    void doubleClickOnTheTitle() {
        Prepare(tbTop);
        QSignalSpy doubleClickSpy(Panel, &TGtFloatWindow::OnDblClickTitle);
        QTest::mouseDClick(Panel, Qt::LeftButton, {}, QPoint(60, 10));
        QTest::mouseRelease(Panel, Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(doubleClickSpy.count(), 1);
        // A double click on the close button counts as one on the title bar and must leave the
        // panel visible, unlike the single click that hides it.
        const QPoint closeButton = InWindow(Panel->CloseRect()).center();
        QTest::mouseDClick(Panel, Qt::LeftButton, {}, closeButton);
        QTest::mouseRelease(Panel, Qt::LeftButton, {}, closeButton);
        QCOMPARE(doubleClickSpy.count(), 2);
        QVERIFY(Panel->isVisible());
        // A point in the client area, where the count must not rise.
        QTest::mouseDClick(Panel, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseRelease(Panel, Qt::LeftButton, {}, QPoint(100, 60));
        QCOMPARE(doubleClickSpy.count(), 2);
    }

    void pressBringsThePanelToTheFront_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left on the title") << Qt::LeftButton << QPoint(60, 10);
        QTest::newRow("right on the title") << Qt::RightButton << QPoint(60, 10);
        QTest::newRow("middle in the client area") << Qt::MiddleButton << QPoint(60, 60);
    }

    void pressBringsThePanelToTheFront() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, point);
        Prepare(tbTop);
        // A later sibling is stacked above the earlier one, so this panel covers the first until
        // that is pressed.
        auto* other = new TGtFloatWindow(Host.get());
        other->setGeometry(150, 150, 200, 100);
        // Unlike the panel from init(), this one is created when its parent is already visible and
        // has to be shown explicitly.
        other->show();
        // In host coordinates the panels cover (100, 100) to (299, 199) and (150, 150) to (349,
        // 249), so this point belongs to both.
        const QPoint overlap(200, 180);
        // childAt() returns the innermost widget, which may be the client widget of a panel, so
        // ancestors count as well. The check makes sure that the second panel really is on top
        // before the click.
        QVERIFY(other->isAncestorOf(Host->childAt(overlap)) || Host->childAt(overlap) == other);
        QTest::mouseClick(Panel, button, {}, point);
        QWidget* top = Host->childAt(overlap);
        QVERIFY(top == Panel || Panel->isAncestorOf(top));
    }

    void rightClickShowsThePopupMenu() {
        Prepare(tbTop);
        QMenu menu;
        menu.addAction("item");
        Panel->SetPopupMenu(&menu);
        const QPoint onTitle(60, 10);
        // The event is built by hand with the position in both panel and screen coordinates, as
        // the event's constructor requires.
        QContextMenuEvent event(QContextMenuEvent::Mouse, onTitle, Panel->mapToGlobal(onTitle));
        QCoreApplication::sendEvent(Panel, &event);
        QVERIFY(event.isAccepted());
        // The menu has to be open when sendEvent() returns, so the panel may not wait in a
        // blocking call until it closes.
        QVERIFY(menu.isVisible());
        menu.hide();
    }

    void clientChildrenUseClientCoordinates() {
        Prepare(tbLeft);
        auto* child = new QWidget(Panel->Client());
        child->setGeometry(3, 3, 20, 10);
        // The client widget starts at (18, 2) with the title on the left, so a child at (3, 3)
        // appears at (21, 5) in the panel.
        QCOMPARE(child->mapTo(Panel, QPoint(0, 0)), QPoint(21, 5));
        Panel->SetExpanded(false);
        // Children are clipped to their parent, so a client width of 0 hides them without their
        // own geometry being touched.
        QCOMPARE(Panel->Client()->width(), 0);
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated meta-object code, which is required because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestGtFloatWindow)
#include "tst_gtfloatwindow.moc"
