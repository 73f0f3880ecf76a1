// One running instance of the program per user. The first start holds the lock
// "Tarvenmok" in the user's runtime folder and listens on a Unix socket beside
// it; a later start hands its file names to the first one instead of ending in
// silence. A lock left by a process that no longer runs (after a crash) does
// not count. The socket is a plain one watched by the event loop, so that the
// start loads no network library.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSocketNotifier;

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
    // One later start that connected, with what it sent so far.
    struct TConnection {
        TConnection(int socket, QSocketNotifier* readable) : Socket(socket), Readable(readable) {}
        TConnection(const TConnection&) = delete;
        TConnection& operator=(const TConnection&) = delete;
        ~TConnection();

        int Socket;
        QSocketNotifier* Readable; // a child of the instance
        QByteArray Received;
    };

    bool Listen();
    void StopListening();
    void AcceptConnections();
    void ReadFrom(TConnection* connection);
    void Drop(TConnection* connection);

    QString Folder;
    QLockFile Lock;
    int Server = -1;
    std::unique_ptr<QSocketNotifier> Incoming;
    std::vector<std::unique_ptr<TConnection>> Connections;
};
