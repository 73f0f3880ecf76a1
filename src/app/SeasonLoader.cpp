/*
 * Searches an ordered list of folders for one module file and keeps the first instance that casts
 * to TSeasonModule in a function-local static, so later calls return before any search. A folder
 * without the file is passed over, while a file that is refused adds its reason and the search
 * goes on. The failure text is written only when every folder is exhausted.
 */
#include "app/SeasonLoader.h"

#include "season/SeasonModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

const QString ModuleFile = QStringLiteral("zendro-season.so");

} // namespace

QStringList SeasonModuleFolders(const QString& programFolder) {
    const QDir program(programFolder);
    QStringList folders{program.path(),
                        QDir::cleanPath(program.filePath(QStringLiteral("../lib/zendro/modules")))};
    // Skipping a folder already listed keeps the same file from being tried, and its refusal
    // reported, twice.
    for (const QString& path : QCoreApplication::libraryPaths())
        if (!folders.contains(path))
            folders << path;
    return folders;
}

// The library stays loaded once its instance is made: the loader does not
// unload it when it goes.
TSeasonModule* SeasonModule(QString* failure) {
    static TSeasonModule* loaded = nullptr;
    if (loaded)
        return loaded;
    const QStringList folders = SeasonModuleFolders(QCoreApplication::applicationDirPath());
    QStringList refusals;
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(ModuleFile);
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        // A refused file leaves this null, so the next call searches afresh.
        loaded = qobject_cast<TSeasonModule*>(loader.instance());
        if (loaded)
            return loaded;
        refusals << (loader.errorString().isEmpty() ? file : loader.errorString());
    }
    *failure = refusals.isEmpty()
                   ? QCoreApplication::translate("SeasonLoader", "%1 がありません: %2")
                         .arg(ModuleFile, folders.join(QStringLiteral(", ")))
                   : refusals.join(QLatin1Char('\n'));
    return nullptr;
}
