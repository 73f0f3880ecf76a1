// Gives the keyboard back after a dialog: when a modal dialog closes, the window
// it was opened from becomes active again and the control that had the focus
// before the dialog (a target, a grid) has it again, so that keys and hover
// hints work at once without a click into the window. Watches every dialog of
// the application once installed.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

class TFocusReturn : public QObject {
    Q_OBJECT

public:
    // Watches the application's dialogs for as long as it lives.
    explicit TFocusReturn(QObject* parent = nullptr);
    ~TFocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the keyboard was when a dialog was shown: the control, or at least its window.
    struct TFocusPlace {
        QPointer<QWidget> Control;
        QPointer<QWidget> Window;
    };
    void DialogShown(QWidget* dialog);
    void DialogHidden(QWidget* dialog);

    QHash<QWidget*, TFocusPlace> Places; // by the dialog shown
};
