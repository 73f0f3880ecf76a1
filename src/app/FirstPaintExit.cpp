#include "app/FirstPaintExit.h"

#include "target/Target.h"

#include <QEvent>
#include <QTimer>

#include <cstdlib>

void TFirstPaintExit::InstallWhenAsked(QWidget& frame) {
    if (qEnvironmentVariableIsEmpty("ZENDRO_EXIT_AFTER_FIRST_PAINT"))
        return;
    auto* filter = new TFirstPaintExit;
    filter->setParent(&frame);
    for (TTarget* target : frame.findChildren<TTarget*>())
        target->installEventFilter(filter);
}

// The exit waits for the paint to finish; nothing is torn down, as the time to
// the first paint is what is measured.
bool TFirstPaintExit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        QTimer::singleShot(0, [] { std::_Exit(0); });
    return QObject::eventFilter(watched, event);
}
