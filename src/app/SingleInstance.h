// One running instance of the program per user. The first start holds the lock
// "Tarvenmok" in the user's runtime folder and listens beside it; a later start
// hands its file names to the first one instead of ending in silence. A lock
// left by a process that no longer runs (after a crash) does not count.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    // folder: where the lock and the socket live; by default the runtime folder.
    explicit TSingleInstance(const QString& folder = DefaultFolder(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    static QString DefaultFolder();
    QString LockPath() const;
    QString ServerPath() const;

    // True when this process is now the running instance and listens for others.
    bool Start();
    // Sends the file names to the running instance and waits until it took
    // them; false when no running instance answered.
    bool HandOver(const QStringList& fileNames) const;

signals:
    // Another start handed these files over.
    void FilesHandedOver(const QStringList& fileNames);

private:
    void ReceiveFrom(class QLocalSocket* socket);

    QString Folder;
    QLockFile Lock;
    std::unique_ptr<QLocalServer> Server;
};
