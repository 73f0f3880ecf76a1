#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a later start tries to reach the running one, which may itself be
// still starting up.
constexpr int ConnectAttempts = 20;
constexpr int AttemptMilliseconds = 100;
constexpr int TransferMilliseconds = 3000;
// The running instance answers with this byte once it took the names.
constexpr char Taken = '!';

// The socket's address; none when the path does not fit into one.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

// A socket descriptor closed when it goes out of scope.
class TSocket {
public:
    // flags: SOCK_NONBLOCK for one the event loop watches.
    explicit TSocket(int flags = 0)
        : Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0)) {}
    ~TSocket() {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;
    int Get() const { return Descriptor; }
    // Gives the descriptor away; this no longer closes it.
    int Release() { return std::exchange(Descriptor, -1); }

private:
    int Descriptor;
};

bool ConnectTo(const TSocket& socket, const sockaddr_un& address) {
    return ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address),
                     sizeof(address)) == 0;
}

// Waits until the socket can be read from or written to; false on a timeout or an error.
bool AwaitReady(int socket, short events) {
    pollfd watched{socket, events, 0};
    int ready;
    do
        ready = ::poll(&watched, 1, TransferMilliseconds);
    while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & events);
}

bool SendAll(int socket, const QByteArray& message) {
    for (qsizetype sent = 0; sent < message.size();) {
        if (!AwaitReady(socket, POLLOUT))
            return false;
        const ssize_t written =
            ::send(socket, message.constData() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        sent += std::max<ssize_t>(written, 0);
    }
    return true;
}

// Sends the message and waits for the running instance to say it took it.
bool Deliver(int socket, const QByteArray& message) {
    char answer = 0;
    return SendAll(socket, message) && AwaitReady(socket, POLLIN) &&
           ::recv(socket, &answer, 1, 0) == 1 && answer == Taken;
}

// Whether the path is a socket of the user's own, not a link to one.
bool IsOwnSocket(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid();
}

// The size before each list and each string of a QDataStream; sizes above
// these (marks of null or 64-bit sizes) do not occur in a hand-over.
quint32 SizeAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The size of a null string, which no bytes follow.
constexpr quint32 NullString = 0xffffffff;

} // namespace

TSingleInstance::TNamesReader::TState TSingleInstance::TNamesReader::Add(const char* data,
                                                                         qsizetype size) {
    if (size > MaxMessageBytes - Received.size())
        return Broken;
    Received.append(data, size);
    return Parse();
}

// Reads each size and each string once, when all of its bytes are in.
TSingleInstance::TNamesReader::TState TSingleInstance::TNamesReader::Parse() {
    constexpr qsizetype SizeBytes = 4;
    if (Count < 0) {
        if (Received.size() < SizeBytes)
            return Incomplete;
        Count = SizeAt(Received, 0);
        Used = SizeBytes;
        if (Count > (MaxMessageBytes - Used) / SizeBytes)
            return Broken;
    }
    while (FNames.size() < Count) {
        if (Received.size() - Used < SizeBytes)
            return Incomplete;
        quint32 bytes = SizeAt(Received, Used);
        if (bytes == NullString)
            bytes = 0;
        if (bytes % 2 != 0 || bytes > MaxMessageBytes)
            return Broken;
        if (Received.size() - Used - SizeBytes < qsizetype(bytes))
            return Incomplete;
        QDataStream in(QByteArray::fromRawData(Received.constData() + Used, SizeBytes + bytes));
        QString name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            return Broken;
        FNames << name;
        Used += SizeBytes + bytes;
    }
    return Used == Received.size() ? Complete : Broken;
}

// The notifier may be the one whose signal is being handled, so it goes later
// with the deadline; both stop before the socket is closed.
TSingleInstance::TConnection::~TConnection() {
    Deadline->stop();
    Readable->setEnabled(false);
    Readable->deleteLater();
    ::close(Socket);
}

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), Folder(folder), Lock(LockPath()) {
    // Only a lock whose process is gone is stale; a long-running instance keeps its lock.
    Lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
    StopListening();
}

QString TSingleInstance::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString own = QDir(cache).filePath(QStringLiteral("zendro-instance"));
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    return IsPrivateFolder(own) ? own : QString();
}

bool TSingleInstance::IsPrivateFolder(const QString& folder) {
    struct stat status {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString TSingleInstance::LockPath() const {
    return QDir(Folder).filePath(QStringLiteral("Tarvenmok.lock"));
}

QString TSingleInstance::ServerPath() const {
    return QDir(Folder).filePath(QStringLiteral("Tarvenmok.socket"));
}

bool TSingleInstance::Start() {
    if (!IsPrivateFolder(Folder))
        return true;
    if (!Lock.tryLock(0))
        return false;
    // Without the socket the program still runs; later starts then cannot hand over.
    Listen();
    return true;
}

bool TSingleInstance::Listen() {
    const auto address = AddressOf(ServerPath());
    TSocket server(SOCK_NONBLOCK);
    if (!address || server.Get() < 0)
        return false;
    // The lock is ours, so a socket left there is from a process that is gone.
    QFile::remove(ServerPath());
    if (::bind(server.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
        return false;
    // Only this user may connect; nobody can before listen() below.
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(server.Get(), 8) != 0) {
        QFile::remove(ServerPath());
        return false;
    }
    Server = server.Release();
    Incoming = std::make_unique<QSocketNotifier>(Server, QSocketNotifier::Read);
    connect(Incoming.get(), &QSocketNotifier::activated, this,
            &TSingleInstance::AcceptConnections);
    return true;
}

void TSingleInstance::StopListening() {
    Connections.clear();
    if (Server < 0)
        return;
    Incoming.reset();
    ::close(std::exchange(Server, -1));
    QFile::remove(ServerPath());
}

void TSingleInstance::AcceptConnections() {
    int socket;
    while ((socket = ::accept4(Server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        if (Connections.size() >= MaxConnections)
            Connections.erase(Connections.begin());
        auto* readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        auto* deadline = new QTimer(readable);
        deadline->setSingleShot(true);
        auto connection = std::make_unique<TConnection>(socket, readable, deadline);
        connect(readable, &QSocketNotifier::activated, this,
                [this, accepted = connection.get()] { ReadFrom(accepted); });
        connect(deadline, &QTimer::timeout, this,
                [this, accepted = connection.get()] { Drop(accepted); });
        deadline->start(UnfinishedMilliseconds);
        Connections.push_back(std::move(connection));
    }
}

void TSingleInstance::ReadFrom(TConnection* connection) {
    char buffer[65536];
    ssize_t count;
    TNamesReader::TState state = TNamesReader::Incomplete;
    while (state == TNamesReader::Incomplete &&
           (count = ::recv(connection->Socket, buffer, sizeof(buffer), 0)) > 0)
        state = connection->Message.Add(buffer, count);
    if (state == TNamesReader::Incomplete && (count == 0 || (errno != EAGAIN && errno != EINTR)))
        state = TNamesReader::Broken; // the other end went before the message was whole
    if (state == TNamesReader::Incomplete)
        return;
    const QStringList fileNames = connection->Message.Names();
    if (state == TNamesReader::Complete)
        ::send(connection->Socket, &Taken, 1, MSG_NOSIGNAL);
    Drop(connection);
    if (state == TNamesReader::Complete)
        emit FilesHandedOver(fileNames);
}

void TSingleInstance::Drop(TConnection* connection) {
    std::erase_if(Connections, [connection](const auto& kept) { return kept.get() == connection; });
}

bool TSingleInstance::HandOver(const QStringList& fileNames) const {
    const auto address = AddressOf(ServerPath());
    if (!address || !IsPrivateFolder(Folder))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << fileNames;
    for (int attempt = 1;; ++attempt) {
        const TSocket socket;
        if (IsOwnSocket(ServerPath()) && ConnectTo(socket, *address))
            return Deliver(socket.Get(), message);
        if (attempt == ConnectAttempts)
            return false;
        QThread::msleep(AttemptMilliseconds);
    }
}
