#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// How long a later start tries to reach the running one, which may itself be
// still starting up.
constexpr int ConnectAttempts = 20;
constexpr int AttemptMilliseconds = 100;
constexpr int TransferMilliseconds = 3000;
// The running instance answers with this byte once it took the names.
constexpr char Taken = '!';

} // namespace

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), Folder(folder),
      Lock(QDir(folder).filePath(QStringLiteral("Tarvenmok.lock"))) {
    // Only a lock whose process is gone is stale; a long-running instance keeps its lock.
    Lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString TSingleInstance::LockPath() const {
    return QDir(Folder).filePath(QStringLiteral("Tarvenmok.lock"));
}

QString TSingleInstance::ServerPath() const {
    return QDir(Folder).filePath(QStringLiteral("Tarvenmok.socket"));
}

bool TSingleInstance::Start() {
    if (!Lock.tryLock(0))
        return false;
    // The lock is ours, so a socket left there is from a process that is gone.
    QLocalServer::removeServer(ServerPath());
    Server = std::make_unique<QLocalServer>();
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = Server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { ReceiveFrom(socket); });
        }
    });
    // Without the server the program still runs; later starts then cannot hand over.
    Server->listen(ServerPath());
    return true;
}

void TSingleInstance::ReceiveFrom(QLocalSocket* socket) {
    QDataStream in(socket);
    in.startTransaction();
    QStringList fileNames;
    in >> fileNames;
    if (!in.commitTransaction())
        return; // the rest has not arrived yet
    socket->write(&Taken, 1);
    socket->flush();
    emit FilesHandedOver(fileNames);
}

bool TSingleInstance::HandOver(const QStringList& fileNames) const {
    QLocalSocket socket;
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        socket.connectToServer(ServerPath());
        if (socket.waitForConnected(AttemptMilliseconds))
            break;
        QThread::msleep(AttemptMilliseconds);
    }
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << fileNames;
    socket.write(message);
    if (!socket.waitForBytesWritten(TransferMilliseconds))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(TransferMilliseconds))
            return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Taken;
}
