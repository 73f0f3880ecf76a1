/*
 * Computes size hints from the screen and style alone; the minimum takes the scroll area's hint,
 * bypassing QMdiArea's, which consults the sub-windows.
 */
#include "app/ClientArea.h"

#include <QScreen>
#include <QStyle>

QSize TClientArea::sizeHint() const {
    return screen()->virtualSize() * 2 / 3;
}

QSize TClientArea::minimumSizeHint() const {
    return QSize(style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth, nullptr, this),
                 style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this))
        .expandedTo(QAbstractScrollArea::minimumSizeHint());
}
