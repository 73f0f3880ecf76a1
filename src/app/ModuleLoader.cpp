/*
 * Searches an ordered list of folders for a plug-in library, checks the interface id in its
 * metadata, creates its instance and keeps that in a table for the rest of the run. SeasonModule
 * and PrintModule only fix the library name and the id, then cast the result. A failed search is
 * not remembered, so the next call looks again.
 */
#include "app/ModuleLoader.h"

#include "printing/PrintModule.h"
#include "season/SeasonModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPluginLoader>

QStringList ModuleFolders(const QString& programFolder) {
    const QDir program(programFolder);
    // cleanPath resolves the ".." in the text of the path: a program in /opt/x/bin gives
    // /opt/x/lib/zendro/modules.
    QStringList folders{program.path(),
                        QDir::cleanPath(program.filePath(QStringLiteral("../lib/zendro/modules")))};
    for (const QString& path : QCoreApplication::libraryPaths())
        if (!folders.contains(path))
            folders << path;
    return folders;
}

// A library stays loaded once its instance is made: the loader does not
// unload it when it goes. One module gives each interface.
QObject* LoadModule(const QString& file, const char* iid, QString* failure) {
    static QHash<QByteArray, QObject*> loaded;
    // The interface alone is the key, so once it has an entry neither file nor failure is touched.
    if (QObject* module = loaded.value(iid))
        return module;
    const QStringList folders = ModuleFolders(QCoreApplication::applicationDirPath());
    QStringList refusals;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        QPluginLoader loader(path);
        // Reading the metadata does not load the library, so one with another id is refused before
        // its code runs.
        if (loader.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(iid)) {
            refusals << QCoreApplication::translate("ModuleLoader",
                                                    "%1 は %2 のモジュールではありません")
                            .arg(path, QLatin1String(iid));
            continue;
        }
        if (QObject* module = loader.instance()) {
            loaded.insert(iid, module);
            return module;
        }
        // A refusal does not end the search; the collected reasons reach the caller only when no
        // later folder gives the module.
        refusals << loader.errorString();
    }
    *failure = refusals.isEmpty()
                   ? QCoreApplication::translate("ModuleLoader", "%1 がありません: %2")
                         .arg(file, folders.join(QStringLiteral(", ")))
                   : refusals.join(QLatin1Char('\n'));
    return nullptr;
}

TSeasonModule* SeasonModule(QString* failure) {
    return qobject_cast<TSeasonModule*>(
        LoadModule(QStringLiteral("zendro-season.so"), TSeasonModule_iid, failure));
}

TPrintModule* PrintModule(QString* failure) {
    return qobject_cast<TPrintModule*>(
        LoadModule(QStringLiteral("zendro-print.so"), TPrintModule_iid, failure));
}
