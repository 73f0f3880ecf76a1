// For the start-up benchmark only: ends the program right after the first paint
// of a record's target, when the environment variable ZENDRO_EXIT_AFTER_FIRST_PAINT
// is set. Without it nothing is installed.
#pragma once

#include <QObject>

class TFirstPaintExit : public QObject {
public:
    // Watches the application's events when the benchmark asks for it.
    static void InstallWhenAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
