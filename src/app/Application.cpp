/*
 * Wraps Qt's event delivery so that an exception leaving a handler ends in a message box instead
 * of passing up through the event loop. The receiver of the failed event is turned into a caption
 * the user can recognise.
 */
#include "app/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(WhatFailed(receiver), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(WhatFailed(receiver), tr("不明なエラー"));
    }
    return false;
}

namespace {

// A caption without its access key: "印刷(&P)..." reads "印刷...".
QString WithoutAccessKey(QString caption) {
    // The bracketed key must go first: removing the bare ampersand before it would leave "(P)" in
    // the caption.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)"));
    return caption.remove(accessKey).remove(QLatin1Char('&'));
}

} // namespace

// Tool buttons are tested before buttons in general, since they are buttons too; one without a
// default action falls through to its own text. A menu with no active action yields its class
// name.
QString TApplication::WhatFailed(QObject* receiver) {
    const QAction* command = qobject_cast<QAction*>(receiver);
    if (const auto* menu = qobject_cast<QMenu*>(receiver))
        command = menu->activeAction();
    else if (const auto* tool = qobject_cast<QToolButton*>(receiver); tool && tool->defaultAction())
        command = tool->defaultAction();
    else if (const auto* button = qobject_cast<QAbstractButton*>(receiver))
        return WithoutAccessKey(button->text());
    if (command)
        return WithoutAccessKey(command->text());
    return QString::fromLatin1(receiver->metaObject()->className());
}

void TApplication::ReportError(const QString& what, const QString& reason) {
    QMessageBox::critical(activeWindow(), QStringLiteral("Zendro"),
                          tr("「%1」を実行できませんでした.\n%2").arg(what, reason));
}
