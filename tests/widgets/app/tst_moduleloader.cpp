// The program's modules are found beside it, refused when they give another
// interface, loaded once, and a command whose module is missing says so and
// does nothing. The first tests run while the test's own folder and Qt's are
// all the loader searches, before the modules built beside the program are.
#include "MainWinTestSupport.h"

#include "app/ModuleLoader.h"
#include "app/PrintCommand.h"
#include "printing/PrintModule.h"
#include "season/SeasonModule.h"

class TestModuleLoader : public QObject {
    Q_OBJECT

private slots:
    void aMissingModuleNamesItselfAndWhereItWasLookedFor() {
        QString failure;
        QVERIFY(!LoadModule(QStringLiteral("zendro-none.so"), TPrintModule_iid, &failure));
        QVERIFY2(failure.contains(QStringLiteral("zendro-none.so")), qPrintable(failure));
        QVERIFY2(failure.contains(QCoreApplication::applicationDirPath()), qPrintable(failure));
    }

    void printingWithoutTheModuleSaysSoAndPrintsNothing() {
        TPrintCommand print(nullptr, nullptr);
        print.SetMode(11);
        TMessageBoxAnswer ok(QMessageBox::Ok);
        QVERIFY(!print.Run());
        QCOMPARE(ok.Count, 1);
        QVERIFY2(ok.Text.contains(QStringLiteral("zendro-print.so")), qPrintable(ok.Text));
        QCOMPARE(print.Mode(), 11);
    }

    void aModuleOfAnotherInterfaceIsRefused() {
        QCoreApplication::addLibraryPath(QFileInfo(QStringLiteral(ZENDRO_PROGRAM)).path());
        QString failure;
        QVERIFY(!LoadModule(QStringLiteral("zendro-season.so"), TPrintModule_iid, &failure));
        QVERIFY2(failure.contains(QStringLiteral("zendro-season.so")) &&
                     failure.contains(QStringLiteral(TPrintModule_iid)),
                 qPrintable(failure));
    }

    void eachModuleIsLoadedOnce() {
        QString failure;
        TPrintModule* print = PrintModule(&failure);
        QVERIFY2(print, qPrintable(failure));
        QCOMPARE(PrintModule(&failure), print);
        TSeasonModule* season = SeasonModule(&failure);
        QVERIFY2(season, qPrintable(failure));
        QCOMPARE(SeasonModule(&failure), season);
    }
};

QTEST_MAIN(TestModuleLoader)
#include "tst_moduleloader.moc"
