// The mouse and key events a real user produces on a target, for the widget tests.
#pragma once

#include "target/Target.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

constexpr Qt::KeyboardModifiers NoKeys = Qt::NoModifier;

// Sends the mouse events a real user produces.
class TUser {
public:
    explicit TUser(TTarget& target) : Target(target) {}

    void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, p, Qt::NoButton, held, NoKeys);
    }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = NoKeys) {
        Send(QEvent::MouseButtonPress, p, button, button, keys);
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = NoKeys) {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton, keys);
    }
    void Click(QPoint p) {
        Press(p);
        Release(p);
    }
    // A widget sees a double-click as press, release, double-click, release.
    void DoubleClick(QPoint p, Qt::KeyboardModifiers keys = NoKeys) {
        Press(p, Qt::LeftButton, keys);
        Release(p, Qt::LeftButton, keys);
        Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, keys);
        Release(p, Qt::LeftButton, keys);
    }
    void Space() { QTest::keyClick(&Target, Qt::Key_Space); }

private:
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers keys) {
        QMouseEvent event(type, p, Target.mapToGlobal(p), button, buttons, keys);
        QApplication::sendEvent(&Target, &event);
    }
    TTarget& Target;
};
