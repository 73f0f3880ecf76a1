// For the start-up benchmark only: ends the program right after the first paint
// of a record's target, when the environment variable ZENDRO_EXIT_AFTER_FIRST_PAINT
// is set. Without it nothing is installed.
#pragma once

#include <QObject>

class QWidget;

class TFirstPaintExit : public QObject {
public:
    // Watches the targets of the records open in the frame, when the benchmark
    // asks for it; call it once the files named at start are open.
    static void InstallWhenAsked(QWidget& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
