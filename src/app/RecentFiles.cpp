#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

TRecentFiles::TRecentFiles(const QStringList& files) {
    // Read from the settings: the same rules as when each was added, oldest first.
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        if (!file->trimmed().isEmpty())
            Add(*file);
}

QString TRecentFiles::Key(const QString& fileName) {
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

void TRecentFiles::Add(const QString& fileName) {
    const QString key = Key(fileName);
    FFiles.removeAll(key);
    FFiles.prepend(key);
    while (FFiles.size() > MaxFiles)
        FFiles.removeLast();
}

void TRecentFiles::Remove(const QString& fileName) {
    FFiles.removeAll(Key(fileName));
}
