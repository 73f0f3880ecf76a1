// One running instance of the program per user. The first start holds the lock
// "Tarvenmok" in a folder only the user may write to (the runtime folder, else
// a folder of the program's own in the user's cache folder) and listens on a
// Unix socket beside it; a later start hands its file names to the first one
// instead of ending in silence. A lock left by a process that no longer runs
// (after a crash) does not count. Without such a folder every start runs on its
// own: the names of the files a user opens never pass through a place another
// user can reach. The running instance takes a message of at most 1 MB, drops a
// connection that does not finish its message within a few seconds, and holds
// a few connections at a time. The socket is a plain one watched by the event
// loop, so that the start loads no network library.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    // folder: where the lock and the socket live; by default DefaultFolder().
    explicit TSingleInstance(const QString& folder = DefaultFolder(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The runtime folder when only the user may enter it, else the program's
    // own folder in the user's cache folder (made private when it is created);
    // empty when neither is private.
    static QString DefaultFolder();
    // Whether the folder exists, is no link, belongs to the user and no one
    // else may enter it.
    static bool IsPrivateFolder(const QString& folder);

    // The most a hand-over may send, the time it has to send it, and how many
    // may be connected at once (the oldest goes for a new one).
    static constexpr qsizetype MaxMessageBytes = 1 << 20;
    static constexpr int UnfinishedMilliseconds = 5000;
    static constexpr std::size_t MaxConnections = 16;

    QString LockPath() const;
    QString ServerPath() const;

    // True when this process is now the running instance and listens for
    // others, or runs on its own for want of a private folder.
    bool Start();
    // Sends the file names to the running instance and waits until it took
    // them; false when no running instance answered, and without trying when
    // the folder or the socket is not the user's own.
    bool HandOver(const QStringList& fileNames) const;

signals:
    // Another start handed these files over.
    void FilesHandedOver(const QStringList& fileNames);

private:
    // The file names of a hand-over as its bytes arrive: a list of strings as
    // QDataStream writes it, each piece read once when it is complete, so that a
    // long message costs no more than its length.
    class TNamesReader {
    public:
        enum TState { Incomplete, Complete, Broken };
        // Takes the next bytes; Broken for a message that is malformed or longer
        // than MaxMessageBytes, which can then be dropped at once.
        TState Add(const char* data, qsizetype size);
        const QStringList& Names() const { return FNames; }

    private:
        TState Parse();

        QByteArray Received;
        qsizetype Used = 0; // the bytes of Received already parsed
        qint64 Count = -1;  // the number of names, once its bytes are in
        QStringList FNames;
    };

    // One later start that connected, with what it sent so far.
    struct TConnection {
        TConnection(int socket, QSocketNotifier* readable, QTimer* deadline)
            : Socket(socket), Readable(readable), Deadline(deadline) {}
        TConnection(const TConnection&) = delete;
        TConnection& operator=(const TConnection&) = delete;
        ~TConnection();

        int Socket;
        QSocketNotifier* Readable; // a child of the instance
        QTimer* Deadline;          // a child of Readable
        TNamesReader Message;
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
