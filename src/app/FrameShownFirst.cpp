#include "app/FrameShownFirst.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TFrameShownFirst::TFrameShownFirst(QWidget* frame) : Frame(frame) {
    qApp->installEventFilter(this);
}

TFrameShownFirst::~TFrameShownFirst() {
    qApp->removeEventFilter(this);
}

// A window gets its show event before it is mapped: the frame shown now lies
// beneath it.
bool TFrameShownFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != Frame && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !Frame->isVisible())
        Frame->show();
    return QObject::eventFilter(watched, event);
}
