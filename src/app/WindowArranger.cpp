#include "app/WindowArranger.h"

#include "document/ChildWin.h"
#include "document/TgtManager.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The platform's tiling of count windows over area: rows = the whole part of the
// square root of count in each column and count / rows columns side by side, or
// the two numbers exchanged when the windows go one above the other. The windows
// fill the columns from the left, each from the top, and the last column takes
// all that remain.
QList<QRect> TileRects(const QRect& area, int count, bool oneAboveTheOther) {
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    int rows = static_cast<int>(std::sqrt(count));
    int columns = count / rows;
    if (oneAboveTheOther)
        std::swap(rows, columns);
    const int width = area.width() / columns;
    for (int column = 0; column < columns; ++column) {
        const int inColumn = column == columns - 1 ? count - static_cast<int>(rects.size()) : rows;
        const int height = area.height() / inColumn;
        for (int row = 0; row < inColumn; ++row)
            rects << QRect(area.left() + column * width, area.top() + row * height, width, height);
    }
    return rects;
}

// The platform's cascade of count windows over area, each next window one step
// further right and lower: every window is as large as the area less a number
// of steps, a third of the area's height in steps, and after that many steps the
// next window starts again at the top left.
QList<QRect> CascadeRects(const QRect& area, int count, int step) {
    const int steps = area.height() / (3 * std::max(1, step));
    const QSize size(area.width() - steps * step, area.height() - steps * step);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = step * (i % (steps + 1));
        rects << QRect(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}

} // namespace

TWindowArranger::TWindowArranger(QMdiArea* area, TTgtManager* tgtMgr, TChildren children,
                                 QWidget* frame)
    : QObject(frame), Area(area), TgtMgr(tgtMgr), Children(std::move(children)), Frame(frame) {}

void TWindowArranger::Arrange(std::uint8_t layout) {
    TgtMgr->NormalizeChildren();
    if (layout == 2)
        CascadeWindows();
    else
        TileWindows(layout == 1);
    for (TMDIChild* child : Children())
        child->CenterFace();
    FLayout = layout;
}

// The active window takes the first place, the others follow in the order they
// were last active.
void TWindowArranger::TileWindows(bool oneAboveTheOther) {
    const QList<TMDIChild*> children = Children();
    PlaceWindows(children, TileRects(Area->viewport()->rect(), static_cast<int>(children.size()),
                                     oneAboveTheOther));
}

// The active window, on top of the others, takes the last place, one title bar
// below and right of the window it covers.
void TWindowArranger::CascadeWindows() {
    QList<TMDIChild*> children = Children();
    std::reverse(children.begin(), children.end());
    const int step = Frame->style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                     Frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    PlaceWindows(children,
                 CascadeRects(Area->viewport()->rect(), static_cast<int>(children.size()), step));
}

void TWindowArranger::PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places) {
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i]->SubWindow()->setGeometry(places[i]);
}

void TWindowArranger::MinimizeAll() {
    TgtMgr->MinimizeChildren();
    FLayout = 2;
}

void TWindowArranger::Follow(QMdiSubWindow* window) {
    FLayout = 2;
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowMaximized))
                    FLayout = 2;
            });
}

void TWindowArranger::ListWindowsInMenu(QMenu* menu) {
    qDeleteAll(WindowListItems);
    WindowListItems.clear();
    const QList<QMdiSubWindow*> windows = Area->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    WindowListItems << menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(title));
        item->setCheckable(true);
        item->setChecked(window == Area->activeSubWindow());
        // Every sub-window holds a document window, which comes back as from its button.
        connect(item, &QAction::triggered, window,
                [window] { static_cast<TMDIChild*>(window->widget())->BringToFront(); });
        WindowListItems << item;
    }
}
