// The read-me of the help menu: handed to the desktop's opener first, and shown
// in the program's own window when there is no opener or it cannot open it.
#include "app/ReadmeWindow.h"

#include "MainWinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ReadmeText = QStringLiteral("Zendro の使い方\n\n  Ctrl+N   新規作成\n");

} // namespace

class TestReadmeWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Dir;
    QByteArray SavedPath;
    std::unique_ptr<QWidget> Parent;

    QString Readme() const { return Dir.filePath(QStringLiteral("Readme.txt")); }
    QString Opened() const { return Dir.filePath(QStringLiteral("opened.txt")); }

    // Puts only an opener on the PATH that notes the file it is given and ends
    // with exitCode, as xdg-open does; a negative code leaves no opener at all.
    void InstallOpener(int exitCode) {
        const QString bin = Dir.filePath(QStringLiteral("bin"));
        QDir(bin).removeRecursively();
        QVERIFY(QDir().mkpath(bin));
        qputenv("PATH", bin.toLocal8Bit());
        if (exitCode < 0)
            return;
        QFile opener(QDir(bin).filePath(TReadmeWindow::Opener));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(Opened())
                         .arg(exitCode)
                         .toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
    }

    // Waits until every opener started has ended and been answered.
    void WaitForOpeners() {
        QTRY_VERIFY_WITH_TIMEOUT(Parent->findChildren<QProcess*>().isEmpty(), 60000);
    }

    QString OpenedName() const {
        QFile file(Opened());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        SavedPath = qgetenv("PATH");
        QFile readme(Readme());
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write(ReadmeText.toUtf8());
    }

    void init() {
        Parent = std::make_unique<QWidget>();
        Parent->show();
        QFile::remove(Opened());
    }

    void cleanup() {
        Parent.reset();
        qputenv("PATH", SavedPath);
    }

    void shownInItsOwnWindowWhenNothingOpensIt_data() {
        QTest::addColumn<int>("openerExitCode");
        QTest::newRow("no opener installed") << -1;
        QTest::newRow("no method available") << 3;
        QTest::newRow("the opener's action failed") << 4;
    }

    void shownInItsOwnWindowWhenNothingOpensIt() {
        QFETCH(int, openerExitCode);
        InstallOpener(openerExitCode);
        TReadmeWindow::Show(Readme(), Parent.get());
        QTRY_VERIFY_WITH_TIMEOUT(Parent->findChild<TReadmeWindow*>(), 60000);
        auto* window = Parent->findChild<TReadmeWindow*>();
        // The opener, where there is one, was asked first with the read-me.
        QCOMPARE(OpenedName(), openerExitCode < 0 ? QString() : Readme());

        QVERIFY(window->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Readme.txt"));
        QCOMPARE(window->size(), QSize(640, 480));
        QCOMPARE(window->Text->toPlainText(), ReadmeText);
        QVERIFY(window->Text->isReadOnly());
        // The text is drawn: dark pixels on the light page.
        const QImage page = window->Text->viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));

        // Asking again brings the same window back instead of a second one.
        TReadmeWindow::Show(Readme(), Parent.get());
        WaitForOpeners();
        QCOMPARE(Parent->findChildren<TReadmeWindow*>().size(), 1);
    }

    void leftToAnOpenerThatOpensIt() {
        InstallOpener(0);
        TReadmeWindow::Show(Readme(), Parent.get());
        WaitForOpeners();
        QCOMPARE(OpenedName(), Readme());
        QVERIFY(!Parent->findChild<TReadmeWindow*>());
    }

    void unreadableReadmeIsReported() {
        InstallOpener(-1);
        const QString gone = Dir.filePath(QStringLiteral("gone/Readme.txt"));
        TMessageBoxAnswer answer(QMessageBox::Ok);
        TReadmeWindow::Show(gone, Parent.get());
        QTRY_COMPARE_WITH_TIMEOUT(answer.Count, 1, 60000);
        QVERIFY(answer.Text.startsWith(QStringLiteral("Readme.txt を読めません.")));
        QVERIFY(answer.Text.contains(gone));
        QVERIFY(!Parent->findChild<TReadmeWindow*>());
    }
};

QTEST_MAIN(TestReadmeWindow)
#include "tst_readmewindow.moc"
