// The arrangement of the document windows in the frame's document area: side
// by side, one above the other, cascaded or all minimized, as the window menu's
// commands ask, and the list of windows at the end of that menu. It remembers
// the last arrangement, so that the frame can tile again when the area changes
// width; a window maximized, by the user or as a new window comes, ends any
// tiling.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;
class TMDIChild;
class TTgtManager;

class TWindowArranger : public QObject {
public:
    // The document windows, the active one first, then in the order they were last active.
    using TChildren = std::function<QList<TMDIChild*>()>;

    // Arranges the windows of area; frame gives the title bar's height of a cascade.
    TWindowArranger(QMdiArea* area, TTgtManager* tgtMgr, TChildren children, QWidget* frame);

    // The last arrangement: 0 side by side, 1 one above the other, 2 cascaded,
    // maximized or minimized.
    std::uint8_t Layout() const { return FLayout; }
    // Brings every window back to the normal state, arranges them (0 side by
    // side, 1 one above the other, 2 cascaded), centres their faces and keeps the layout.
    void Arrange(std::uint8_t layout);
    void MinimizeAll();
    // A new window, shown maximized: that and a later maximizing end any tiling.
    void Follow(QMdiSubWindow* window);
    // The document windows listed at the end of the window menu, the active one checked.
    void ListWindowsInMenu(QMenu* menu);

private:
    void TileWindows(bool oneAboveTheOther);
    void CascadeWindows();
    void PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places);

    QMdiArea* Area;
    TTgtManager* TgtMgr;
    TChildren Children;
    QWidget* Frame;
    std::uint8_t FLayout = 0;
    QList<QAction*> WindowListItems;
};
