// The program's application object. An error thrown while an event or a
// command is handled is not dropped: the user is told which command or event
// failed and why, and the program goes on with the next event.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // What the user was doing when an error reached receiver: the command's
    // caption where the receiver runs one, else the kind of object.
    static QString WhatFailed(QObject* receiver);
    // Shows the error in a message box over the active window.
    static void ReportError(const QString& what, const QString& reason);
};
