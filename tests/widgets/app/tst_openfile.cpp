// Files reach the frame by the command line, by a drop and from a second start
// of the program; one instance runs, and a lock left by a crash does not block.
#include "app/MainWin.h"
#include "app/SingleInstance.h"

#include "MainWinTestSupport.h"

#include "../datamanager/DataManagerTestSupport.h"
#include "datamanager/FileNode.h"
#include "document/ChildWin.h"
#include "target/Target.h"

#include <QDataStream>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QSignalSpy>
#include <QUrl>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Notes, at every paint of a target of a window opened after it was made, the
// shot count of the record and where the face stood.
class TNewTargetPaints : public QObject {
public:
    struct TShown {
        int ShotCount;
        QPoint FaceCenter;
    };
    QList<TShown> Shown;
    explicit TNewTargetPaints(QList<TMDIChild*> before) {
        for (TMDIChild* child : before)
            Old << child->Target();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* target = qobject_cast<TTarget*>(watched);
            target && event->type() == QEvent::Paint && !Old.contains(watched))
            Shown.append({target->Record().ShotCount, target->FaceCenter().Point()});
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QObject*> Old;
};

class TestOpenFile : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    QString HitFile(const QString& name, int shots = 3) {
        TShootRec rec = Record(6, 2, shots);
        rec.Memo.FileName = name.toStdString();
        return WriteHitFile(Session.InDir(name), rec);
    }
    QStringList Titles() const {
        QStringList titles;
        for (TMDIChild* child : Form->Children())
            titles.prepend(child->Title());
        return titles;
    }
    // Drags data over the frame and drops it there when the frame takes it.
    bool Drop(QMimeData& data) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        return drop.isAccepted();
    }
    // A folder only the user can enter, as the runtime folder is.
    static std::unique_ptr<QTemporaryDir> RuntimeFolder() {
        auto folder = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(folder->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }

    // The bytes written to a connection that its other end has not read yet.
    static int Unread(int socket) {
        int queued = -1;
        return ::ioctl(socket, TIOCOUTQ, &queued) == 0 ? queued : -1;
    }
    // A raw connection to the running instance's socket; -1 when refused.
    static int ConnectTo(const QString& path) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return socket;
        ::close(socket);
        return -1;
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void commandLineNamesExistingFiles() {
        const QString a = HitFile("a.hit");
        const QString b = HitFile("b.HIT");
        const QStringList files =
            TMainForm::CommandLineFiles({a, Session.InDir("missing.hit"), QString(), b});
        QCOMPARE(files, QStringList({a, b}));
        for (const QString& file : files)
            Form->OpenFile(file);
        QCOMPARE(Titles(), QStringList({"a", "b"}));
    }

    // The command line's files open before the frame shows, so that it is laid
    // out and painted once, and it ends as an open into the shown frame does:
    // the same window active, the same node chosen in the data manager, the
    // same commands enabled.
    void theCommandLineEndsAsAnOpenIntoTheShownFrame() {
        WriteGroupFile(Session.InDir("g.hgr").toStdString(),
                       {ScoredRecord("a.hit", {9}), ScoredRecord("b.hit", {10})});
        const QStringList files{HitFile("r.hit"), Session.InDir("g.hgr")};
        for (const QString& file : files)
            Form->OpenFile(file);
        TMainForm started;
        started.ShowWithFiles(files);
        QVERIFY(started.isVisible());
        auto state = [](const TMainForm& form) {
            QStringList state{form.ActiveChild()->Title(),
                              form.TreeViewOfFiles()->SelectedNode()->Text()};
            for (const char* command :
                 {"FileSave", "FileSaveAs", "FileSaveGroup", "FileSaveAsGroup", "Printing"})
                state << QString::number(form.Action(command)->isEnabled());
            return state;
        };
        QCOMPARE(state(started), state(*Form));
    }

    // A file of the command line that cannot be opened is told over the frame,
    // which shows first; the files after it open as well.
    void aFileThatCannotBeOpenedIsToldOverTheShownFrame() {
        const QString bad = Session.InDir("bad.hit");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a record");
        file.close();
        TMainForm started;
        bool frameShown = false;
        QString told;
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return QTimer::singleShot(10, this, answer);
            frameShown = started.isVisible();
            told = box->text();
            box->accept();
        };
        QTimer::singleShot(0, this, answer);
        started.ShowWithFiles({bad, HitFile("good.hit")});
        QVERIFY2(told.contains(QStringLiteral("bad.hit")), qPrintable(told));
        QVERIFY(frameShown);
        QCOMPARE(started.ActiveChild()->Title(), QStringLiteral("good"));
    }

    // A window being built and loaded is painted only once it is ready: not
    // while it is opened, and never without its record or before its face is
    // placed. Later changes show at once.
    void anOpenedRecordIsPaintedOnlyWhenReady() {
        Form->OpenFile(HitFile("first.hit"));
        TNewTargetPaints paints(Form->Children());
        Form->OpenFile(HitFile("second.hit", 12));
        QCOMPARE(paints.Shown.size(), 0);
        QTRY_VERIFY(!paints.Shown.isEmpty());
        TTarget* target = Form->Children().first()->Target();
        QCOMPARE(target->Record().ShotCount, 12);
        for (const TNewTargetPaints::TShown& shown : paints.Shown) {
            QCOMPARE(shown.ShotCount, 12);
            QCOMPARE(shown.FaceCenter, target->FaceCenter().Point());
        }
        const qsizetype before = paints.Shown.size();
        target->SetFaceCenter(target->FaceMiddle() + QPoint(5, 0));
        QCOMPARE(paints.Shown.size(), before + 1);
        QCOMPARE(paints.Shown.last().FaceCenter, target->FaceMiddle() + QPoint(5, 0));
    }

    void droppedFilesOpenOneAfterAnother() {
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(HitFile("one.hit")), QUrl::fromLocalFile(HitFile("two.hit")),
             // Neither a hit nor a group file by its letter case: the user is told.
             QUrl::fromLocalFile(HitFile("three.Hit")), QUrl("https://example.org/x.hit")});
        TMessageBoxAnswer refused(QMessageBox::Ok);
        QVERIFY(Drop(data));
        QCOMPARE(Titles(), QStringList({"one", "two"}));
        QCOMPARE(refused.Count, 1);
        QVERIFY(refused.Text.startsWith(QStringLiteral("このファイルは開けません\nthree.Hit")));

        // A drop of a name that is open already is refused with the warning.
        QMimeData again;
        again.setUrls({QUrl::fromLocalFile(Session.InDir("one.hit"))});
        TMessageBoxAnswer answer(QMessageBox::Ok);
        QVERIFY(Drop(again));
        QCOMPARE(answer.Text, QStringLiteral("同名のファイルが既に開かれています."));
        QCOMPARE(Titles(), QStringList({"one", "two"}));

        // Text without files is not taken.
        QMimeData text;
        text.setText(QStringLiteral("one.hit"));
        QVERIFY(!Drop(text));
    }

    void secondStartHandsItsFilesToTheFirst() {
        const auto runtime = RuntimeFolder();
        TSingleInstance first(runtime->path());
        QVERIFY(first.Start());
        connect(&first, &TSingleInstance::FilesHandedOver, Form.get(),
                &TMainForm::OpenHandedOverFiles);

        // The real program, started again with a file, hands it over and ends.
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(ZENDRO_PROGRAM),
                     {HitFile("handed.hit"), Session.InDir("gone.hit")});
        QVERIFY(second.waitForStarted(-1));
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 120000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(Titles(), QStringList({"handed"}));
        QVERIFY(Form->isActiveWindow());
    }

    // Files handed over bring the frame back as the user left it (maximized
    // stays maximized), and before any question, so that the question is seen.
    void aHandOverBringsTheFrameBackAsItWasBeforeItAsks() {
        Form->showMaximized();
        QTRY_VERIFY(Form->isMaximized());
        Form->showMinimized();
        QTRY_VERIFY(Form->isMinimized());
        Form->OpenHandedOverFiles({HitFile("handed.hit")});
        QCOMPARE(Titles(), QStringList({"handed"}));
        QTRY_VERIFY(!Form->isMinimized());
        QVERIFY(Form->isMaximized());

        // A name that is open already is refused over the frame on the screen.
        Form->showMinimized();
        QTRY_VERIFY(Form->isMinimized());
        bool minimizedWhileAsking = true;
        QTimer::singleShot(0, qApp, [&] { minimizedWhileAsking = Form->isMinimized(); });
        TMessageBoxAnswer answer(QMessageBox::Ok);
        Form->OpenHandedOverFiles({Session.InDir("handed.hit")});
        QCOMPARE(answer.Text, QStringLiteral("同名のファイルが既に開かれています."));
        QVERIFY(!minimizedWhileAsking);
        QCOMPARE(Titles(), QStringList({"handed"}));
    }

    // A record whose file name holds an ampersand reads as it is on its window
    // bar button, as in the window menu and the tree: no letter taken as a mnemonic.
    void anAmpersandReadsAsItIsOnTheWindowBar() {
        Form->OpenFile(HitFile("R&D.hit"));
        TMDIChild* child = Form->ActiveChild();
        QVERIFY(child);
        QCOMPARE(child->Title(), QStringLiteral("R&D"));
        QToolButton* tab = child->TabButton();
        QVERIFY(tab);
        // The same button on the same bar, told to show "R&D" literally.
        auto* shown = new QToolButton;
        shown->setToolButtonStyle(tab->toolButtonStyle());
        shown->setCheckable(true);
        shown->setIcon(tab->icon());
        shown->setText(QStringLiteral("R&&D"));
        Form->WindowBar()->addWidget(shown);
        shown->setChecked(tab->isChecked());
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(tab->size(), shown->size());
        QVERIFY(tab->grab().toImage() == shown->grab().toImage());
    }

    // A hand-over may arrive in pieces; a connection that ends early is dropped
    // and the next one is still heard. Only the user may connect.
    void handOverInPiecesAndBrokenOnes() {
        const auto runtime = RuntimeFolder();
        TSingleInstance first(runtime->path());
        QVERIFY(first.Start());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(first.ServerPath()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(S_IRUSR | S_IWUSR));
        QSignalSpy handed(&first, &TSingleInstance::FilesHandedOver);

        QByteArray message;
        QDataStream out(&message, QIODevice::WriteOnly);
        out << QStringList({"a.hit", "b.hgr"});
        const int broken = ConnectTo(first.ServerPath());
        QVERIFY(broken >= 0);
        QCOMPARE(::write(broken, message.constData(), 5), 5);
        QTRY_COMPARE(Unread(broken), 0); // the instance has read the start
        ::close(broken);
        const int slow = ConnectTo(first.ServerPath());
        QVERIFY(slow >= 0);
        for (const QByteArray& piece : {message.first(7), message.sliced(7)}) {
            QVERIFY(handed.isEmpty());
            QCOMPARE(::write(slow, piece.constData(), piece.size()), piece.size());
            QTRY_COMPARE(Unread(slow), 0);
        }
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed.first().first().toStringList(), QStringList({"a.hit", "b.hgr"}));
        char answer = 0;
        QCOMPARE(::read(slow, &answer, 1), 1);
        QCOMPARE(answer, '!');
        ::close(slow);
    }

    void oneInstanceAndItsLock() {
        const auto runtime = RuntimeFolder();
        auto first = std::make_unique<TSingleInstance>(runtime->path());
        QVERIFY(first->Start());
        QVERIFY(QFileInfo::exists(first->LockPath()));
        // A running instance keeps its lock however long it runs.
        QFile lock(first->LockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
        lock.close();
        TSingleInstance second(runtime->path());
        QVERIFY(!second.Start());

        // Nobody listens once the first has ended: the hand-over says so.
        const QByteArray content = [&] {
            QFile file(first->LockPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        first.reset();
        QVERIFY(!second.HandOver({QStringLiteral("x.hit")}));

        // A lock left by a process that no longer runs does not block the next start.
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted(-1));
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished(-1));
        QByteArray stale = content;
        stale.replace(0, stale.indexOf('\n'), QByteArray::number(pid));
        QFile file(runtime->filePath(QStringLiteral("Tarvenmok.lock")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stale);
        file.close();
        TSingleInstance next(runtime->path());
        QVERIFY(next.Start());
    }
};

QTEST_MAIN(TestOpenFile)
#include "tst_openfile.moc"
