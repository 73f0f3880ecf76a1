// The files used last, newest first, for the File menu's "最近使ったファイル":
// at most ten, each once, by its absolute path.
#pragma once

#include <QStringList>

class TRecentFiles {
public:
    static constexpr int MaxFiles = 10;

    explicit TRecentFiles(const QStringList& files = {});

    const QStringList& Files() const { return FFiles; }
    // The file goes to the top; the oldest falls off beyond ten.
    void Add(const QString& fileName);
    void Remove(const QString& fileName);
    void Clear() { FFiles.clear(); }

private:
    static QString Key(const QString& fileName);

    QStringList FFiles;
};
