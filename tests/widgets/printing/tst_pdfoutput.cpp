// Printing into a PDF file replaces only a regular file: a pipe or a device in
// its place, or another user's link in a shared folder, is refused before any
// page is drawn, kept as it was, and the reason names the file once.
#include "printing/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

TShootRec SmallRecord() {
    TShootRec rec;
    rec.Memo.FileName = "a.hit";
    rec.Memo.Version = "1.2";
    rec.SetGridSize(2, 1);
    rec.Arrows[1] = {1, 10, 20, 10, 1, 0, 0, ""};
    rec.ShotCount = 1;
    return rec;
}

struct Entry {
    mode_t Mode = 0;
    ino_t Inode = 0;
    bool operator==(const Entry&) const = default;
};

Entry EntryOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_mode, status.st_ino};
}

} // namespace

class TestPdfOutput : public QObject {
    Q_OBJECT

private slots:
    void onlyARegularFileIsReplaced() {
        const QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QStringList paths = {pipe};
        // Root may make a device node: a copy of /dev/full, never the system's own.
        const QString device = folder.filePath(QStringLiteral("full.pdf"));
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
            paths << device;
        const QString notRegular = QStringLiteral(
            "%1 に書き込めません: 通常のファイルではありません（デバイス、パイプ、フォルダなど）。");
        for (const QString& path : paths) {
            const Entry before = EntryOf(path);
            const TPrintOutcome outcome = WriteRecordsPdf({SmallRecord()}, 0, path);
            QCOMPARE(outcome.Result, TPrintOutcome::Failed);
            QCOMPARE(outcome.Reason, notRegular.arg(path));
            QVERIFY(EntryOf(path) == before);
        }
        const QString regular = folder.filePath(QStringLiteral("pages.pdf"));
        QCOMPARE(WriteRecordsPdf({SmallRecord()}, 0, regular).Result, TPrintOutcome::Printed);
        QFile written(regular);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
    }

    // A link another user planted in a sticky folder everyone may write to is
    // not followed; only root can plant one for the test.
    void anotherUsersLinkIsNotFollowed() {
        if (::geteuid() != 0)
            QSKIP("a link of another user needs root to be made");
        const QTemporaryDir folder;
        const QString victim = folder.filePath(QStringLiteral("victim.pdf"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("theirs");
        file.close();
        const QString shared = folder.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = QDir(shared).filePath(QStringLiteral("planted.pdf"));
        QVERIFY(QFile::link(victim, link));
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 4242, 4242), 0);
        const TPrintOutcome outcome = WriteRecordsPdf({SmallRecord()}, 0, link);
        QCOMPARE(outcome.Result, TPrintOutcome::Failed);
        QCOMPARE(outcome.Reason,
                 QStringLiteral("%1 に書き込めません: "
                                "共有フォルダにある他のユーザーのリンクです。リンク先には書き込みません。")
                     .arg(link));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("theirs"));
    }
};

QTEST_MAIN(TestPdfOutput)
#include "tst_pdfoutput.moc"
