// The association of hit and group files written into a temporary data
// folder: the files, what they say, what they leave alone, and their removal.
#include "app/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A file that is absent or cannot be opened reads as an empty string. Comparisons with expected
// content then fail by themselves, but an empty result does not prove that the file exists.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the missing parent folders first and replaces earlier content. A failed QVERIFY returns
// from this helper alone: the test is marked as failed, yet its caller runs on. The file is closed
// on return, so the text is on disk before the association looks at it.
void Write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The space and the double quote make the path one that has to be quoted and escaped in the
// desktop entry.
const QString Program = QStringLiteral("/opt/My Tools/zen\"dro");

} // namespace

// Each test works on real files below a temporary data folder. RegisterExtension and
// UnregisterExtension report through their result: an empty string is success, anything else is
// the message of the failure.
class TestFileAssociation : public QObject {
    Q_OBJECT

private:
    // Declared before the association that works in it, so the folder is destroyed last. Its
    // destruction removes the files a test left behind.
    std::unique_ptr<QTemporaryDir> Home;
    std::unique_ptr<TFileAssociation> Association;
    const TFileAssociation::TKind Hit = TFileAssociation::HitFile();
    const TFileAssociation::TKind Group = TFileAssociation::GroupFile();

    QString InHome(const QString& path) const { return Home->filePath(path); }

private slots:
    // Runs before each test. Replacing Home deletes the previous test's folder, so no association
    // carries over; the new folder must exist before its path is given to the association.
    void init() {
        Home = std::make_unique<QTemporaryDir>();
        Association = std::make_unique<TFileAssociation>(Program, Home->path());
    }

    // Registers both kinds and follows the result from the written files to the desktop's tools,
    // where these are installed. The single desktop entry must list both MIME types, although the
    // kinds are registered one after the other.
    void registeringWritesPackagesEntryAndDefaults() {
        QVERIFY(!Association->Exists(Hit));
        QCOMPARE(Association->RegisterExtension(Hit), QString());
        QCOMPARE(Association->RegisterExtension(Group), QString());
        QVERIFY(Association->Exists(Hit) && Association->Exists(Group));

        QCOMPARE(Association->MimePackagePath(Hit), InHome("mime/packages/zendro-hit.xml"));
        const QString hit = Read(InHome("mime/packages/zendro-hit.xml"));
        // Both spellings of the extension need a pattern of their own, because each pattern is
        // marked case-sensitive.
        for (const char* text :
             {"<mime-type type=\"application/x-zendro-hit\">", "<comment>的中ファイル</comment>",
              "<glob pattern=\"*.hit\" case-sensitive=\"true\"/>",
              "<glob pattern=\"*.HIT\" case-sensitive=\"true\"/>"})
            QVERIFY2(hit.contains(QString::fromUtf8(text)), text);
        const QString group = Read(InHome("mime/packages/zendro-hgr.xml"));
        QVERIFY(group.contains(QStringLiteral("<comment>的中Grデータ</comment>")));
        QVERIFY(group.contains(QStringLiteral("pattern=\"*.HGR\"")));

        const QString entry = Read(InHome("applications/zendro.desktop"));
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
        // The quote escaped for the quoting, the backslash then for the string value.
        QVERIFY(entry.contains(QStringLiteral("Exec=\"/opt/My Tools/zen\\\\\"dro\" %F\n")));
        QVERIFY(entry.contains(
            QStringLiteral("MimeType=application/x-zendro-hit;application/x-zendro-hgr;\n")));

        // The whole file is compared, so stray lines would fail too. The kinds stand in the order
        // in which they were registered.
        QCOMPARE(Read(InHome("applications/mimeapps.list")),
                 QStringLiteral("[Default Applications]\n"
                                "application/x-zendro-hit=zendro.desktop;\n"
                                "application/x-zendro-hgr=zendro.desktop;\n"));

        // The desktop's own tools, where they are installed, find the program as
        // the default and know the globs.
        if (const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
            !xdgMime.isEmpty()) {
            QProcess query;
            // The tool is led to the temporary folder alone: the data home is the test's, while
            // the config home and the system folders point to places that were not made.
            // XDG_CURRENT_DESKTOP is removed because it can bring in default lists named after the
            // running desktop. Without this, the tester's own settings could decide the answer.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_DATA_HOME"), Home->path());
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), InHome("config"));
            environment.insert(QStringLiteral("XDG_DATA_DIRS"), InHome("none"));
            environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), InHome("none"));
            environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
            query.setProcessEnvironment(environment);
            query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                                  QStringLiteral("application/x-zendro-hit")});
            // Waits without a time limit; false here means that the tool did not start or the wait
            // failed.
            QVERIFY(query.waitForFinished(-1));
            QCOMPARE(query.readAllStandardOutput().trimmed(), QByteArray("zendro.desktop"));
        }
        // The desktop's MIME database, where the tool is installed, knows the globs.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            // globs2 is produced by update-mime-database from the packages, so finding the
            // patterns shows that the tool was run on this folder after the packages were written.
            // Searching for a part of the line leaves out the weight that stands before the type.
            const QString globs = Read(InHome("mime/globs2"));
            QVERIFY(globs.contains(QStringLiteral("application/x-zendro-hit:*.hit")));
            QVERIFY(globs.contains(QStringLiteral("application/x-zendro-hgr:*.HGR")));
        }
    }

    void anExistingAssociationAndOtherDefaultsStay() {
        // The hit kind starts with a foreign package file, the group kind with another program as
        // its default, so the two take different ways through registering.
        Write(Association->MimePackagePath(Hit), QStringLiteral("someone else's"));
        Write(Association->MimeAppsListPath(),
              QStringLiteral("[Added Associations]\ntext/plain=editor.desktop;\n"
                             "[Default Applications]\ntext/plain=editor.desktop;\n"
                             "application/x-zendro-hgr=old.desktop;\n"));
        // An existing package counts as an association: the call succeeds, but the package keeps
        // its text and the list below gains no line for the hit type.
        QCOMPARE(Association->RegisterExtension(Hit), QString());
        QCOMPARE(Association->RegisterExtension(Group), QString());
        QCOMPARE(Read(Association->MimePackagePath(Hit)), QStringLiteral("someone else's"));
        // The program goes in front of old.desktop, since the first entry of a default list is
        // preferred. The other section and the text/plain line keep their content and place.
        QCOMPARE(Read(Association->MimeAppsListPath()),
                 QStringLiteral("[Added Associations]\ntext/plain=editor.desktop;\n"
                                "[Default Applications]\ntext/plain=editor.desktop;\n"
                                "application/x-zendro-hgr=zendro.desktop;old.desktop;\n"));

        // Removing takes back only what is ours: the program named before stays.
        QCOMPARE(Association->UnregisterExtension(Group), QString());
        QCOMPARE(Read(Association->MimeAppsListPath()),
                 QStringLiteral("[Added Associations]\ntext/plain=editor.desktop;\n"
                                "[Default Applications]\ntext/plain=editor.desktop;\n"
                                "application/x-zendro-hgr=old.desktop;\n"));
        // The entry stays while the hit kind is still associated.
        QVERIFY(QFileInfo::exists(Association->DesktopEntryPath()));
    }

    // The desktop entry is shared by both kinds and has to be gone once the second is removed. In
    // the defaults list the section header remains, with no lines under it.
    void removingTakesAllOfItBack() {
        QCOMPARE(Association->RegisterExtension(Hit), QString());
        QCOMPARE(Association->RegisterExtension(Group), QString());
        QCOMPARE(Association->UnregisterExtension(Hit), QString());
        QCOMPARE(Association->UnregisterExtension(Group), QString());
        QVERIFY(!QFileInfo::exists(Association->MimePackagePath(Hit)));
        QVERIFY(!QFileInfo::exists(Association->MimePackagePath(Group)));
        QVERIFY(!QFileInfo::exists(Association->DesktopEntryPath()));
        QCOMPARE(Read(Association->MimeAppsListPath()), QStringLiteral("[Default Applications]\n"));
        // Removing what is not there is no failure.
        QCOMPARE(Association->UnregisterExtension(Hit), QString());
    }

    // A desktop entry and a MIME package the user wrote under the program's
    // names are theirs: associating uses them, clearing leaves them.
    void filesTheUserWroteStay() {
        // The options in Exec make this entry differ from one the program would write, so an
        // overwrite would show in the comparison.
        const QString ownEntry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\n"
                                                "Exec=zendro --my-options %F\n");
        Write(Association->DesktopEntryPath(), ownEntry);
        QCOMPARE(Association->RegisterExtension(Hit), QString());
        QCOMPARE(Read(Association->DesktopEntryPath()), ownEntry);
        // The group kind was not registered here, so its package is purely the user's.
        // Unregistering must succeed and still leave the file.
        Write(Association->MimePackagePath(Group), QStringLiteral("the user's own"));
        QCOMPARE(Association->UnregisterExtension(Hit), QString());
        QCOMPARE(Association->UnregisterExtension(Group), QString());
        QCOMPARE(Read(Association->DesktopEntryPath()), ownEntry);
        QCOMPARE(Read(Association->MimePackagePath(Group)), QStringLiteral("the user's own"));
        // The hit package did come from registering, so this one is removed, even though the
        // desktop entry beside it stays.
        QVERIFY(!Association->Exists(Hit));
    }

    // The program's path as the desktop entry specification quotes an Exec
    // argument; a line break cannot be quoted, and nothing is written then.
    void theProgramPathIsQuotedForTheExecKey() {
        // Two layers of escaping add up. The backslash in a\b becomes two for the quoting and four
        // for the string value, which is eight in the C++ literal. A dollar sign or backtick gets
        // one backslash from the quoting, doubled by the string value. A percent sign is doubled
        // because it starts a field code in Exec, while an apostrophe stays as it is.
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("/usr/bin/zendro"), QStringLiteral("\"/usr/bin/zendro\"")},
            {QStringLiteral("/opt/100% sure/zendro"), QStringLiteral("\"/opt/100%% sure/zendro\"")},
            {QStringLiteral("/opt/a\\b/zendro"), QStringLiteral("\"/opt/a\\\\\\\\b/zendro\"")},
            {QStringLiteral("/opt/$HOME/`x`/zendro"),
             QStringLiteral("\"/opt/\\\\$HOME/\\\\`x\\\\`/zendro\"")},
            {QStringLiteral("/opt/it's/zendro"), QStringLiteral("\"/opt/it's/zendro\"")},
        };
        for (const auto& [program, quoted] : cases) {
            // Each path gets a new folder, because a kind that is already associated would keep
            // the entry of the path before.
            const QTemporaryDir home;
            const TFileAssociation association(program, home.path());
            QCOMPARE(association.RegisterExtension(Hit), QString());
            // The line break in front and " %F" with its line break behind pin down the complete
            // value, so extra characters on either side would fail.
            QVERIFY2(Read(association.DesktopEntryPath()).contains(
                         QStringLiteral("\nExec=") + quoted + QStringLiteral(" %F\n")),
                     qPrintable(Read(association.DesktopEntryPath())));
        }
        const QTemporaryDir home;
        const TFileAssociation broken(QStringLiteral("/opt/two\nlines/zendro"), home.path());
        const QString error = broken.RegisterExtension(Hit);
        // The message has to name the line break (改行) as the reason.
        QVERIFY(error.contains(QStringLiteral("改行")));
        QVERIFY(!broken.Exists(Hit));
        // Not even a subfolder may remain, so the path has to be refused before the first folder
        // is made.
        QVERIFY(QDir(home.path()).isEmpty());
    }

    // A pipe where a file of the association goes is refused and stays a pipe.
    void aPipeInPlaceOfAFileIsKept() {
        // mkfifo does not create parent folders, so the one that holds the defaults list is made
        // first.
        QDir().mkpath(InHome("applications"));
        QCOMPARE(::mkfifo(QFile::encodeName(Association->MimeAppsListPath()).constData(), 0644), 0);
        // Opening a pipe normally waits for the other end, and nobody is there: code that simply
        // opened it would hang at this call instead of returning a message.
        const QString error = Association->RegisterExtension(Hit);
        QVERIFY(error.contains(Association->MimeAppsListPath()));
        QVERIFY(!Association->Exists(Hit));
        // The two checks belong together: the path still exists and is no regular file, so the
        // pipe was neither deleted nor replaced.
        QVERIFY(!QFileInfo(Association->MimeAppsListPath()).isFile());
        QVERIFY(QFileInfo::exists(Association->MimeAppsListPath()));
    }

    void failuresSayWhatAndWhere() {
        // A plain file stands where a parent folder is needed, so creating folders below it fails
        // whatever rights the test runs with.
        Write(InHome("file"), QStringLiteral("x"));
        const TFileAssociation blocked(Program, InHome("file/share"));
        const QString error = blocked.RegisterExtension(Hit);
        // The message must carry the path that could not be made, not just the fact of failure.
        QVERIFY(error.contains(InHome("file/share/applications")));
        QVERIFY(!blocked.Exists(Hit));
    }

    // Registering that failed half way is finished by the next try, once the
    // folder can be written: a kind does not count as associated before.
    void aHalfMadeAssociationIsFinishedNextTime() {
        Write(InHome("applications"), QStringLiteral("a file where the folder belongs"));
        QVERIFY(!Association->RegisterExtension(Hit).isEmpty());
        // This matters for the retry: a kind that already counted as associated would be left as
        // it is, and its default would stay unwritten.
        QVERIFY(!Association->Exists(Hit));
        // With the file gone the folder can be created, and the same association object is used
        // again without any reset.
        QVERIFY(QFile::remove(InHome("applications")));
        QCOMPARE(Association->RegisterExtension(Hit), QString());
        QVERIFY(QFile::exists(Association->DesktopEntryPath()));
        QVERIFY(Read(Association->MimeAppsListPath())
                    .contains(QStringLiteral("%1=zendro.desktop;").arg(Hit.MimeType)));
    }

    void defaultDataFolder() {
        // The variable belongs to the whole process, so its value is kept and put back at the end.
        // If it was unset it comes back as empty, which the desktop specification treats alike.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/somewhere/data");
        QCOMPARE(TFileAssociation::DefaultDataHome(), QStringLiteral("/somewhere/data"));
        // A relative or empty setting does not count, as the desktop specification says.
        qputenv("XDG_DATA_HOME", "relative");
        // The fallback is the usual folder below the home directory; the relative text is dropped,
        // not joined to some folder.
        QCOMPARE(TFileAssociation::DefaultDataHome(), QDir::homePath() + "/.local/share");
        qputenv("XDG_DATA_HOME", saved);
    }
};

QTEST_MAIN(TestFileAssociation)
#include "tst_fileassociation.moc"
