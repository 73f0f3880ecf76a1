// The read-me of the help menu. It is handed to the desktop's opener
// (xdg-open); when there is none, or the opener fails, as xdg-open does with
// "no method available" on a system without a text viewer, the read-me is
// shown read-only in this window of the program's own, so that the command
// never ends without showing anything.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TReadmeWindow : public QWidget {
    Q_OBJECT

public:
    // The desktop's opener, looked up on the PATH.
    static const QString Opener;

    // Opens path with the desktop's opener, or in a TReadmeWindow over parent
    // when that fails. Returns at once: the opener is not waited for.
    static void Show(const QString& path, QWidget* parent);

    TReadmeWindow(const QString& text, QWidget* parent);

    QPlainTextEdit* Text;

private:
    // Shows the read-me's text in the window over parent (one window, raised
    // when already shown), or tells why the file could not be read.
    static void ShowOwn(const QString& path, QWidget* parent);
};
