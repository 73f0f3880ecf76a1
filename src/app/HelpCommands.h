// The Help menu's commands: the read-me in a window of its own, looked for
// beside the program and then in its installed documentation folder (a warning
// names the first place when it is in neither), and the version box.
#pragma once

#include <QCoreApplication>
#include <QStringList>

class QWidget;

class THelpCommands {
    // The texts are the frame's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // Where the read-me is looked for, in that order.
    static QStringList ReadmeCandidates();
    static void ShowReadme(QWidget* frame);
    static void ShowAbout(QWidget* frame);
};
