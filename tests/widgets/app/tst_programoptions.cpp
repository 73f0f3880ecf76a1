// zendro --version and --help: answered on standard output before the
// application object exists, so that neither opens a window nor needs a
// display; every other argument is left to name the files to open.
#include "app/ProgramOptions.h"

#include <QProcess>
#include <QTest>

#include <sstream>

namespace {

const QString Version = QStringLiteral("zendro " ZENDRO_VERSION "\n");
const QString Usage = QStringLiteral("Usage: zendro ");

} // namespace

class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("begins"); // empty: the arguments name files
        QTest::newRow("version") << QStringList{"--version"} << Version;
        QTest::newRow("help") << QStringList{"--help"} << Usage;
        QTest::newRow("short help") << QStringList{"-h"} << Usage;
        QTest::newRow("after a file") << QStringList{"a.hit", "--version"} << Version;
        QTest::newRow("the first of both") << QStringList{"--help", "--version"} << Usage;
        QTest::newRow("no arguments") << QStringList{} << QString();
        QTest::newRow("files") << QStringList{"a.hit", "b.hgr"} << QString();
        QTest::newRow("a name after --") << QStringList{"--", "--version"} << QString();
        QTest::newRow("a longer option") << QStringList{"--versions"} << QString();
        QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen"} << QString();
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, begins);
        std::vector<std::string> args;
        for (const QString& argument : arguments)
            args.push_back(argument.toStdString());
        std::ostringstream out, err;
        const std::optional<int> exitCode = AnswerProgramOptions(args, out, err);
        QCOMPARE(exitCode.has_value(), !begins.isEmpty());
        QCOMPARE(exitCode.value_or(0), 0);
        QVERIFY2(QString::fromStdString(out.str()).startsWith(begins), out.str().c_str());
        QCOMPARE(out.str().empty(), begins.isEmpty());
        QCOMPARE(err.str(), std::string());
    }

    // An answer that cannot be written is not passed off as given.
    void unwrittenAnswerFails() {
        std::ostream nowhere(nullptr);
        std::ostringstream err;
        QCOMPARE(AnswerProgramOptions({"--version"}, nowhere, err), std::optional<int>(2));
        QVERIFY(err.str().find("could not be written") != std::string::npos);
    }

    // The program itself, on a system display that is not there: a program
    // that made its application object first would end with an error.
    void programAnswersWithoutADisplay_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("begins");
        QTest::newRow("version") << QStringLiteral("--version") << Version;
        QTest::newRow("help") << QStringLiteral("--help") << Usage;
    }

    void programAnswersWithoutADisplay() {
        QFETCH(QString, argument);
        QFETCH(QString, begins);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZENDRO_PROGRAM), {argument});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 60000);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        QVERIFY(QString::fromUtf8(program.readAllStandardOutput()).startsWith(begins));
        QCOMPARE(err, QString());
    }
};

QTEST_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
