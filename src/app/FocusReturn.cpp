#include "app/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {

bool IsModalDialog(QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->isWindow() && dialog->isModal();
}

} // namespace

TFocusReturn::TFocusReturn(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

TFocusReturn::~TFocusReturn() {
    qApp->removeEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && IsModalDialog(watched))
        DialogShown(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Hide && IsModalDialog(watched))
        DialogHidden(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

// The dialog is not active yet: the focus is still where the user left it.
void TFocusReturn::DialogShown(QWidget* dialog) {
    if (Places.contains(dialog))
        return;
    QWidget* control = QApplication::focusWidget();
    QWidget* window = control ? control->window() : QApplication::activeWindow();
    if (!window && dialog->parentWidget())
        window = dialog->parentWidget()->window();
    if (window == dialog)
        return;
    Places.insert(dialog, {control, window});
}

// Once the dialog's own closing has run, the window it came from is made active
// and the keyboard goes where it was, unless the command moved it meanwhile.
void TFocusReturn::DialogHidden(QWidget* dialog) {
    const TFocusPlace place = Places.take(dialog);
    if (!place.Window)
        return;
    QTimer::singleShot(0, this, [place] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!place.Window || !place.Window->isVisible() || (modal && modal != place.Window))
            return;
        // A command that gave the focus to a control of its own (a new record's
        // target) keeps it; the window brings it back as it becomes active.
        place.Window->activateWindow();
        if (!place.Window->focusWidget() && place.Control && place.Control->isVisible() &&
            place.Control->window() == place.Window)
            place.Control->setFocus(Qt::ActiveWindowFocusReason);
    });
}
