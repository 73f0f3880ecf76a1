// The one QApplication of the widget benchmarks, offscreen.
#pragma once

#include <QApplication>

inline void EnsureApplication() {
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zendro-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole run
}
