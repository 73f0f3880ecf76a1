/*
 * Runs the Help commands: it opens the first read-me that exists among the candidate paths, and
 * shows the version box as a modal dialog.
 */
#include "app/HelpCommands.h"

#include "app/AboutDlg.h"
#include "app/ReadmeWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

QStringList THelpCommands::ReadmeCandidates() {
    // The application object must exist by now, as Qt takes the program's folder from it.
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("Readme.txt")),
            program.filePath(QStringLiteral("../share/doc/zendro/Readme.txt"))};
}

void THelpCommands::ShowReadme(QWidget* frame) {
    const QStringList candidates = ReadmeCandidates();
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const QString& path) { return QFileInfo::exists(path); });
    if (found == candidates.end()) {
        QMessageBox::warning(frame, QStringLiteral("Zendro"),
                             tr("Readme.txt が見つかりません.\n%1").arg(candidates.first()));
        return;
    }
    // canonicalFilePath resolves ".." and links, but gives an empty string for a missing file, so
    // the check above has to come first.
    TReadmeWindow::Show(QFileInfo(*found).canonicalFilePath(), frame);
}

void THelpCommands::ShowAbout(QWidget* frame) {
    TAboutBox dialog(frame);
    dialog.exec();
}
