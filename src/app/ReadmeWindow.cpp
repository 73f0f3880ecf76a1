/*
 * Starts the desktop's opener without waiting and falls back to a window of its own when the
 * opener's signals report failure. Show connects both signals before starting the process, and
 * each failure leads to ShowOwn. The parent is used throughout as owner and connection context, so
 * it must not be null.
 */
#include "app/ReadmeWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>

const QString TReadmeWindow::Opener = QStringLiteral("xdg-open");

void TReadmeWindow::Show(const QString& path, QWidget* parent) {
    auto* opener = new QProcess(parent);
    // The opener ends with an exit code other than 0 when it found no program
    // for the file; it fails to start when it is not installed.
    connect(opener, &QProcess::finished, parent,
            [opener, path, parent](int exitCode, QProcess::ExitStatus status) {
                opener->deleteLater();
                if (status != QProcess::NormalExit || exitCode != 0)
                    ShowOwn(path, parent);
            });
    // A process that never started sends no finished signal, so that case is handled here. Other
    // errors are passed over: a crash also ends in finished, and handling it twice would delete
    // and show twice.
    connect(opener, &QProcess::errorOccurred, parent,
            [opener, path, parent](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                opener->deleteLater();
                ShowOwn(path, parent);
            });
    // What the opener prints goes to the program's own output and error streams.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start(Opener, {path});
}

void TReadmeWindow::ShowOwn(const QString& path, QWidget* parent) {
    // Only direct children are searched, so each parent has its own window. The text is not read
    // again for a window already open.
    if (auto* shown = parent->findChild<TReadmeWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        shown->raise();
        shown->activateWindow();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(parent, QStringLiteral("Zendro"),
                             tr("Readme.txt を読めません.\n%1\n%2").arg(path, file.errorString()));
        return;
    }
    auto* window = new TReadmeWindow(QString::fromUtf8(file.readAll()), parent);
    window->show();
}

TReadmeWindow::TReadmeWindow(const QString& text, QWidget* parent) : QWidget(parent, Qt::Window) {
    // Closing deletes the window, so the search in ShowOwn finds none afterwards and the next call
    // reads the file afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Readme.txt"));
    Text = new QPlainTextEdit(text, this);
    Text->setReadOnly(true);
    // Long lines scroll sideways, and with the fixed-width font columns stay aligned.
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    resize(640, 480);
}
