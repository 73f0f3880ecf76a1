// The program: one running instance, the main frame, and the hit file named
// first on the command line.
#include "app/FirstPaintExit.h"
#include "app/MainWin.h"
#include "app/ProgramFonts.h"
#include "files/HitSaveAndLoad.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zendro"));
    LoadProgramFonts();
    TFirstPaintExit::InstallWhenAsked();

    // A second start ends at once, silently, while the first one runs.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QLockFile instance(QDir(folder).filePath(QStringLiteral("Tarvenmok.lock")));
    if (!instance.tryLock(0))
        return 0;

    TMainForm form;
    form.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        // Only an existing file opens, under the name the file system gives it.
        const std::string found = FoundFileName(arguments.at(1).toStdString());
        if (!found.empty())
            form.OpenFile(QString::fromStdString(found));
    }
    return app.exec();
}
