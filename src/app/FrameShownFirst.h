// While the command line's files open into a frame not shown yet, a window
// shown over it (a message that a file cannot be opened) shows the frame
// first, so that the message is never seen without the program's window
// behind it. Watches the application's windows for as long as it lives.
#pragma once

#include <QObject>

class QWidget;

class TFrameShownFirst : public QObject {
public:
    explicit TFrameShownFirst(QWidget* frame);
    ~TFrameShownFirst() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Frame;
};
