// The frame's client area, which holds the document windows. Its size hints
// leave the windows out: a window larger than the area is clipped by it, as a
// frame's client area clips its windows, rather than holding the frame larger.
// Qt's area asks each window for its hints at every layout of the frame, and a
// window's hints lay out its title text (the file's whole path) each time.
#pragma once

#include <QMdiArea>

class TClientArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

    // Two thirds of the screen, as Qt's area offers when it has no windows.
    QSize sizeHint() const override;
    // Room for a minimized window's title bar.
    QSize minimumSizeHint() const override;
};
