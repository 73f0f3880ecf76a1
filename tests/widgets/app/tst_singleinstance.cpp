// The hand-over between two starts of the program, each in a process of its
// own: it lives only in a folder no other user can reach, it checks the socket
// before it speaks, and the running one limits what a connection may cost it.
// This program serves as the other process too: with "--serve" it runs an
// instance and prints the names handed to it, with "--hand-over" it hands its
// names over.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <iostream>
#include <memory>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int Serve() {
    TSingleInstance instance;
    const bool running = instance.Start();
    std::cout << (running ? "serving " : "refused ")
              << QFile::encodeName(instance.LockPath()).constData() << std::endl;
    QObject::connect(&instance, &TSingleInstance::FilesHandedOver,
                     [](const QStringList& names) {
                         for (const QString& name : names)
                             std::cout << "file " << name.toStdString() << std::endl;
                     });
    return running ? QCoreApplication::exec() : 3;
}

int HandOver(const QStringList& names) {
    TSingleInstance instance;
    if (instance.Start())
        return 3; // no running instance was found: this one would run
    return instance.HandOver(names) ? 0 : 1;
}

// A raw connection to a socket, closed with the object.
class TClient {
public:
    explicit TClient(const QString& path) : Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
        Connected = ::connect(Fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        // Only a guard against a test that would hang: a failing send ends the test.
        const timeval guard{30, 0};
        ::setsockopt(Fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof(guard));
    }
    ~TClient() { ::close(Fd); }
    TClient(const TClient&) = delete;
    TClient& operator=(const TClient&) = delete;

    bool Connected = false;
    // Sends until all is sent or the other end is gone; the bytes sent.
    qsizetype Send(const QByteArray& bytes) {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count =
                ::send(Fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += count;
        }
        return sent;
    }
    // Whether the other end closed the connection (without answering).
    bool ClosedWithoutAnswer() {
        pollfd watched{Fd, POLLIN, 0};
        if (::poll(&watched, 1, 0) != 1)
            return false;
        char answer = 0;
        const ssize_t count = ::recv(Fd, &answer, 1, MSG_DONTWAIT);
        return count == 0 || (count < 0 && errno == ECONNRESET);
    }
    // The one byte the running instance answers with, once it came.
    char Answer() {
        pollfd watched{Fd, POLLIN, 0};
        if (Answered == 0 && ::poll(&watched, 1, 0) == 1)
            ::recv(Fd, &Answered, 1, MSG_DONTWAIT);
        return Answered;
    }

private:
    int Fd;
    char Answered = 0;
};

QByteArray Message(const QStringList& names) {
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << names;
    return message;
}

// The folder Qt falls back to for the runtime folder: runtime-USER in the
// temporary folder.
QString QtFallback(const QString& temporary) {
    const passwd* user = ::getpwuid(::geteuid());
    return QDir(temporary).filePath(QStringLiteral("runtime-") +
                                    QString::fromLocal8Bit(user ? user->pw_name : "unknown"));
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> Base;
    QProcessEnvironment Environment;
    std::vector<std::unique_ptr<QProcess>> Processes;
    QByteArray ServerOutput;

    QString InBase(const QString& name) const { return Base->filePath(name); }

    // A folder that every user may write to, sticky as /tmp is.
    QString SharedFolder() {
        const QString shared = InBase(QStringLiteral("shared"));
        QDir().mkpath(shared);
        ::chmod(QFile::encodeName(shared).constData(), 01777);
        return shared;
    }

    QProcess* Start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(Environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), arguments);
        Processes.push_back(std::move(process));
        return Processes.back().get();
    }
    // A running instance in another process; the path of its lock.
    QString StartServer() {
        QProcess* server = Start({QStringLiteral("--serve")});
        connect(server, &QProcess::readyReadStandardOutput, this,
                [this, server] { ServerOutput += server->readAllStandardOutput(); });
        if (!QTest::qWaitFor([&] { return ServerOutput.contains('\n'); }, 20000))
            return {};
        const QByteArray first = ServerOutput.left(ServerOutput.indexOf('\n'));
        return first.startsWith("serving ") ? QFile::decodeName(first.mid(8)) : QString();
    }
    int HandOverFromProcess(const QStringList& names) {
        QProcess* second = Start(QStringList{QStringLiteral("--hand-over")} + names);
        if (!second->waitForStarted() ||
            !QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 20000))
            return -1;
        return second->exitCode();
    }

private slots:
    void init() {
        Base = std::make_unique<QTemporaryDir>();
        ServerOutput.clear();
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("XDG_CACHE_HOME"), InBase(QStringLiteral("cache")));
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), InBase(QStringLiteral("runtime")));
        Environment.insert(QStringLiteral("TMPDIR"), InBase(QStringLiteral("tmp")));
        QDir().mkpath(InBase(QStringLiteral("tmp")));
        QDir().mkpath(InBase(QStringLiteral("runtime")));
        ::chmod(QFile::encodeName(InBase(QStringLiteral("runtime"))).constData(), 0700);
    }
    void cleanup() {
        for (const auto& process : Processes) {
            process->kill();
            process->waitForFinished();
        }
        Processes.clear();
    }

    // With the runtime folder in a shared place and the fallback beside it not
    // the user's own, the instance makes a private folder in the user's cache
    // folder, and a second start finds it there.
    void aSharedRuntimeFolderIsNeverUsed() {
        const QString shared = SharedFolder();
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
        Environment.insert(QStringLiteral("TMPDIR"), shared);
        // The fallback Qt would take: another user's (as root), else open to all.
        const QString fallback = QtFallback(shared);
        QDir().mkpath(fallback);
        ::chmod(QFile::encodeName(fallback).constData(), 0777);
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(fallback).constData(), 4242, 4242), 0);
        const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::System |
                                                          QDir::Hidden | QDir::NoDotAndDotDot);

        const QString lock = StartServer();
        const QString own = InBase(QStringLiteral("cache/zendro-instance"));
        QCOMPARE(lock, QDir(own).filePath(QStringLiteral("Tarvenmok.lock")));
        QCOMPARE(ModeOf(own), mode_t(S_IFDIR | 0700));
        QCOMPARE(HandOverFromProcess({QStringLiteral("a.hit")}), 0);
        QTRY_VERIFY(ServerOutput.contains("file a.hit\n"));
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot),
                 before);
    }

    // A program folder that others may enter is not made private behind the
    // user's back: every start then runs on its own, with no lock anywhere.
    void withoutAPrivateFolderEveryStartRunsAlone() {
        const QString shared = SharedFolder();
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
        Environment.insert(QStringLiteral("TMPDIR"), shared);
        const QString own = InBase(QStringLiteral("cache/zendro-instance"));
        QDir().mkpath(own);
        ::chmod(QFile::encodeName(own).constData(), 0755);
        const QString fallback = QtFallback(shared);
        QDir().mkpath(fallback);
        ::chmod(QFile::encodeName(fallback).constData(), 0777);

        QVERIFY(!StartServer().isEmpty());
        QCOMPARE(HandOverFromProcess({QStringLiteral("a.hit")}), 3);
        QVERIFY(QDir(own).isEmpty());
        QCOMPARE(ModeOf(own), mode_t(S_IFDIR | 0755));
    }

    // A later start speaks only to a socket of the user's own in a private
    // folder: not through a link put in the socket's place.
    void theSocketIsCheckedBeforeConnecting() {
        const QString lock = StartServer();
        QVERIFY(!lock.isEmpty());
        const QString folder = QFileInfo(lock).path();
        const QString socket = QDir(folder).filePath(QStringLiteral("Tarvenmok.socket"));
        QCOMPARE(ModeOf(socket), mode_t(S_IFSOCK | 0600));
        const QString moved = QDir(folder).filePath(QStringLiteral("moved.socket"));
        QVERIFY(QFile::rename(socket, moved));
        QVERIFY(QFile::link(moved, socket));
        QCOMPARE(HandOverFromProcess({QStringLiteral("linked.hit")}), 1);
        QVERIFY(QFile::remove(socket));
        QVERIFY(QFile::rename(moved, socket));
        QCOMPARE(HandOverFromProcess({QStringLiteral("direct.hit")}), 0);
        QTRY_VERIFY(ServerOutput.contains("file direct.hit\n"));
        QVERIFY(!ServerOutput.contains("linked.hit"));
    }

    // A message longer than the limit is dropped without an answer, whether it
    // says its length at the start or only grows; the next start is heard.
    void aMessageOverTheLimitIsDropped() {
        const QString lock = StartServer();
        QVERIFY(!lock.isEmpty());
        const QString socket = QFileInfo(lock).dir().filePath(QStringLiteral("Tarvenmok.socket"));
        const QString longName(TSingleInstance::MaxMessageBytes, QLatin1Char('n'));
        QStringList manyNames;
        for (int i = 0; i < 40000; ++i)
            manyNames << QStringLiteral("round-%1.hit").arg(i);
        for (const QByteArray& message : {Message({longName}), Message(manyNames)}) {
            QVERIFY(message.size() > TSingleInstance::MaxMessageBytes);
            TClient client(socket);
            QVERIFY(client.Connected);
            client.Send(message);
            QTRY_VERIFY_WITH_TIMEOUT(client.ClosedWithoutAnswer(), 20000);
        }
        // Just under the limit is taken whole.
        QStringList fitting;
        for (int i = 0; i < 20000; ++i)
            fitting << QStringLiteral("fits-%1.hit").arg(i);
        const QByteArray message = Message(fitting);
        QVERIFY(message.size() < TSingleInstance::MaxMessageBytes);
        TClient client(socket);
        QCOMPARE(client.Send(message), message.size());
        QTRY_COMPARE_WITH_TIMEOUT(client.Answer(), '!', 20000);
        QTRY_VERIFY(ServerOutput.contains("file fits-19999.hit\n"));
        QVERIFY(!ServerOutput.contains("file nnnn"));
        QVERIFY(!ServerOutput.contains("file round-"));
    }

    // Connections that send nothing cost little: beyond the limit the oldest
    // go at once, the rest once their time is up, and a start is heard meanwhile.
    void idleConnectionsAreCappedAndTimedOut() {
        const QString lock = StartServer();
        QVERIFY(!lock.isEmpty());
        const QString socket = QFileInfo(lock).dir().filePath(QStringLiteral("Tarvenmok.socket"));
        std::vector<std::unique_ptr<TClient>> idle;
        const std::size_t extra = 4;
        for (std::size_t i = 0; i < TSingleInstance::MaxConnections + extra; ++i) {
            idle.push_back(std::make_unique<TClient>(socket));
            QVERIFY(idle.back()->Connected);
        }
        auto closed = [&] {
            std::size_t count = 0;
            for (const auto& client : idle)
                count += client->ClosedWithoutAnswer() ? 1 : 0;
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(closed() >= extra, 20000);
        QCOMPARE(HandOverFromProcess({QStringLiteral("heard.hit")}), 0);
        QTRY_VERIFY(ServerOutput.contains("file heard.hit\n"));
        QTRY_VERIFY_WITH_TIMEOUT(closed() == idle.size(), 30000);
    }

    // A message in pieces, each piece read once: the whole list comes over.
    void aMessageInPiecesIsTakenWhole() {
        const QString lock = StartServer();
        QVERIFY(!lock.isEmpty());
        const QString socket = QFileInfo(lock).dir().filePath(QStringLiteral("Tarvenmok.socket"));
        const QByteArray message = Message({QStringLiteral("ア.hit"), QString(), QStringLiteral("b.hgr")});
        TClient client(socket);
        for (qsizetype at = 0; at < message.size(); ++at) {
            QCOMPARE(client.Send(message.mid(at, 1)), 1);
            if (at + 1 < message.size())
                QCOMPARE(client.Answer(), '\0');
        }
        QTRY_COMPARE_WITH_TIMEOUT(client.Answer(), '!', 20000);
        QTRY_VERIFY(ServerOutput.contains("file b.hgr\n"));
        QVERIFY(ServerOutput.contains("file ア.hit\nfile \nfile b.hgr\n"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--serve"))
        return Serve();
    if (arguments.value(0) == QLatin1String("--hand-over"))
        return HandOver(arguments.mid(1));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
