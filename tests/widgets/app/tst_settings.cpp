// The settings kept between runs: each value read on its own with its default
// where it cannot be read, a damaged or newer file never in the way, the
// frame's settings written and taken back, the recent files, the language and
// the score note's pin. Every test keeps its settings in a temporary folder.
#include "MainWinTestSupport.h"

#include "app/OptionDlg.h"
#include "app/ProgramSettings.h"
#include "app/RecentFiles.h"
#include "document/GtFloatWindow.h"
#include "printing/PrnDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>

namespace {

// Checks the settings through real files: a test writes or saves one in a temporary folder, starts
// a frame or a TProgramSettings on it and compares what comes out. The folder is made anew before
// each run of a test and removed after it, so no test reads another's file. Where something has to
// last from one run to the next, an inner block ends the first start before the second begins.
// Dialogs that block are answered by an object or a timer set up before the call that opens them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check leaves this helper alone; the test that called it is marked as failed but
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes when it goes out of scope, so the bytes are on disk before the caller opens
    // the same path.
    file.write(bytes);
}

// Runs `inspect` on the next modal dialog of type T, then closes it with Cancel.
template <typename T> void InspectNextDialog(std::function<void(T&)> inspect) {
    // The caller goes on to open a dialog that blocks, so the timer fires inside that dialog's own
    // event loop. The callback is captured by value because this function has long returned by
    // then.
    QTimer::singleShot(10, qApp, [inspect] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            inspect(*dialog);
            dialog->reject();
        } else {
            // The dialog is not up yet, or another one is in front: look again 10 ms later.
            // Nothing limits the tries, so a dialog of type T has to come.
            InspectNextDialog<T>(inspect);
        }
    });
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private:
    // Set from init to cleanup, and so valid inside a test. Dropping it deletes the folder with
    // all its files.
    std::unique_ptr<QTemporaryDir> Dir;

    QString ConfigFile() const { return Dir->filePath(QStringLiteral("zendro/zendro.conf")); }

    // A frame on the settings in ConfigFile, as the program starts one.
    struct TStart {
        // Declared before Form so that it is destroyed after it: the frame holds a bare pointer to
        // these settings until its end.
        std::unique_ptr<TProgramSettings> Settings;
        std::unique_ptr<TMainForm> Form;
    };
    TStart Start() const {
        TStart start{std::make_unique<TProgramSettings>(ConfigFile()),
                     std::make_unique<TMainForm>()};
        // The pointer stays good when the TStart is moved to the caller, since the move hands over
        // ownership and leaves the settings object at its address.
        start.Form->KeepSettings(start.Settings.get());
        start.Form->show();
        return start;
    }

private slots:
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        // WriteFile opens files but makes no folders, so the one that holds zendro.conf has to
        // exist beforehand.
        QDir().mkpath(Dir->filePath(QStringLiteral("zendro")));
    }
    void cleanup() { Dir.reset(); }

    void theFileLivesInTheUsersConfigurationFolder() {
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        // The name follows the variable: with /tmp/x in it, the file is /tmp/x/zendro/zendro.conf.
        // The old value is put back so that later tests see the environment they started with.
        qputenv("XDG_CONFIG_HOME", Dir->path().toUtf8());
        QCOMPARE(TProgramSettings::DefaultFileName(), ConfigFile());
        qputenv("XDG_CONFIG_HOME", old);
    }

    void eachValueFallsBackOnItsOwn_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("number"); // Int("N", 198, 50, 4000)
        QTest::addColumn<int>("truth");  // Bool("B", fallback true): 1 true, 0 false
        QTest::addColumn<QStringList>("texts");
        // The one row whose B differs from the fallback, and so the one that shows a stored truth
        // value being used. The comma splits T into two texts.
        QTest::newRow("readable") << QByteArray("N=250\nB=false\nT=a, b\n") << 250 << 0
                                  << QStringList{"a", "b"};
        QTest::newRow("no number")
            << QByteArray("N=abc\nB=yes\nT=@Invalid()\n") << 198 << 1 << QStringList{};
        // A number out of range gives the fallback and is not moved to the nearest limit: 20
        // becomes 198, not 50, and 99999 in the next row becomes 198, not 4000.
        QTest::newRow("below the range")
            << QByteArray("N=20\nB=1\nT=one\n") << 198 << 1 << QStringList{"one"};
        // An empty T is a list with one empty text, whereas the unreadable or absent T of other
        // rows gives an empty list.
        QTest::newRow("above the range")
            << QByteArray("N=99999\nB=\nT=\n") << 198 << 1 << QStringList{""};
        QTest::newRow("foreign variant")
            << QByteArray("N=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10garbage)\nB=@ByteArray(true)\n")
            << 198 << 1 << QStringList{};
        // The length is spelled out because the third byte is zero, where a plain C string would
        // end.
        QTest::newRow("binary rubbish")
            << QByteArray("\xff\xfe\x00\x01\x02[zz\n\x80N=3\n", 14) << 198 << 1 << QStringList{};
    }
    void eachValueFallsBackOnItsOwn() {
        QFETCH(QByteArray, line);
        QFETCH(int, number);
        QFETCH(int, truth);
        QFETCH(QStringList, texts);
        // QSettings reads the keys of the General section without a prefix, which is why plain N,
        // B and T find them.
        WriteFile(ConfigFile(), "[General]\n" + line);
        const TProgramSettings settings(ConfigFile());
        QCOMPARE(settings.Int(QStringLiteral("N"), 198, 50, 4000), number);
        QCOMPARE(settings.Bool(QStringLiteral("B"), true), truth == 1);
        QCOMPARE(settings.Texts(QStringLiteral("T")), texts);
    }

    void theFirstStartKeepsTheDesignedDefaults() {
        // init has made the folder but no file, so every value below comes from the defaults.
        TStart start = Start();
        TMainForm& form = *start.Form;
        QCOMPARE(form.size(), QSize(600, 400));
        QCOMPARE(form.DefArrowHoles, true);
        QCOMPARE(form.DefShowGrid, false);
        QCOMPARE(form.DefFaceColor, 1);
        QCOMPARE(form.DefPinScoreNote, false);
        QCOMPARE(form.Language, TLanguage::Automatic);
        QVERIFY(form.RecentFiles().isEmpty());
        QVERIFY(form.ToolBar(0)->isVisible());
        QVERIFY(!form.WindowBar()->isVisible());
    }

    void theFrameTakesBackWhatItKept() {
        const QString hit =
            WriteHitFile(Dir->filePath(QStringLiteral("round.hit")), Record(6, 2, 3));
        int panelWidth = 0;
        {
            TStart start = Start();
            TMainForm& form = *start.Form;
            form.resize(900, 650);
            form.DefShowGrid = true;
            form.DefArrowHoles = false;
            form.DefShowScoreBoard = true;
            form.DefFaceColor = 2;
            form.Language = TLanguage::English;
            form.ToolBar(2)->hide();
            form.OpenFile(hit);
            QCOMPARE(form.RecentFiles(), QStringList{hit});
            // The panel may appear from the event loop after OpenFile has returned, so the test
            // waits for it before it sets sizes.
            QTRY_VERIFY(form.PanelOfFileList()->isVisible());
            // The splitter fits the two sizes to the room it has, so the width reached is read
            // back instead of being taken as 330. The check against 250 makes sure that the panel
            // really was widened, or the comparison after the second start would prove little.
            form.SplitterOfFileList()->setSizes({560, 330});
            panelWidth = form.PanelOfFileList()->width();
            QVERIFY(panelWidth > 250);
            form.DatMgr()->SetDialogFolder(Dir->path());
            // SaveSettings is not called here: closing the frame and leaving the block have to be
            // enough to keep everything set above.
            QVERIFY(form.close());
        }
        TStart again = Start();
        TMainForm& form = *again.Form;
        QCOMPARE(form.size(), QSize(900, 650));
        QCOMPARE(form.DefShowGrid, true);
        QCOMPARE(form.DefArrowHoles, false);
        QCOMPARE(form.DefShowScoreBoard, true);
        QCOMPARE(form.DefFaceColor, 2);
        QCOMPARE(form.Language, TLanguage::English);
        // Needs the settings and no frame, so the language can be asked for before a frame exists.
        QCOMPARE(TMainForm::LanguageSetting(*again.Settings), TLanguage::English);
        QVERIFY(!form.ToolBar(2)->isVisible());
        QVERIFY(!form.Action("ViewToolsBar")->isChecked());
        QVERIFY(form.ToolBar(0)->isVisible());
        QCOMPARE(form.RecentFiles(), QStringList{hit});
        QCOMPARE(form.DatMgr()->DialogFolder(), Dir->path());
        // The panel opens as wide as it was left.
        form.OpenFile(hit);
        QTRY_VERIFY(form.PanelOfFileList()->isVisible());
        QCOMPARE(form.PanelOfFileList()->width(), panelWidth);
        QVERIFY(form.close());
    }

    void aDamagedFileStartsWithDefaultsAndIsWrittenWholeAgain() {
        // Damage of several kinds in one file: numbers out of range, a word for a truth value, a
        // false geometry, raw bytes and an unclosed section. The length 11 keeps the zero byte
        // inside the rubbish.
        WriteFile(ConfigFile(), QByteArray("[General]\nLanguage=9\n") +
                                    QByteArray("\xff\xfe\x00garbage\n", 11) +
                                    "[Display]\nShowGrid=perhaps\nFaceColor=-1\n"
                                    "[Frame]\nGeometry=@ByteArray(nonsense)\n"
                                    "[DataManager]\nWidth=-5\n[broken\nRecentFiles=@Invalid(");
        {
            TStart start = Start();
            TMainForm& form = *start.Form;
            QCOMPARE(form.size(), QSize(600, 400));
            QCOMPARE(form.DefShowGrid, false);
            QCOMPARE(form.DefFaceColor, 1);
            QCOMPARE(form.Language, TLanguage::Automatic);
            QVERIFY(form.RecentFiles().isEmpty());
            // One value is moved off its default, so that finding it in the file again shows that
            // the save replaced the damaged text.
            form.DefShowGrid = true;
            form.SaveSettings();
        }
        const TProgramSettings written(ConfigFile());
        QCOMPARE(written.Bool(QStringLiteral("Display/ShowGrid"), false), true);
        // The damaged file named no version, so the program's own is written; a file with a higher
        // one keeps it, as the next test shows.
        QCOMPARE(written.Int(QStringLiteral("Version"), 0, 0, 1000), TProgramSettings::Version);
    }

    void aNewerFileIsReadValueByValueAndKeepsWhatItKnowsMore() {
        // Language and ShowGrid hold values this program knows and are taken over. FaceColor 17 is
        // not among them and falls back to 1 without spoiling its neighbours.
        WriteFile(ConfigFile(), "[General]\nVersion=7\nLanguage=1\nFutureThing=42\n"
                                "[Display]\nShowGrid=true\nFaceColor=17\n");
        {
            TStart start = Start();
            QCOMPARE(start.Form->Language, TLanguage::Japanese);
            QCOMPARE(start.Form->DefShowGrid, true);
            QCOMPARE(start.Form->DefFaceColor, 1);
            start.Form->SaveSettings();
        }
        const TProgramSettings written(ConfigFile());
        // Saving must not lower 7 to the program's own version, nor drop a key it does not know.
        // The fallback 0 would give away a version that had been lost.
        QCOMPARE(written.Int(QStringLiteral("Version"), 0, 0, 1000), 7);
        QCOMPARE(written.Text(QStringLiteral("FutureThing")), QStringLiteral("42"));
    }

    void settingsThatCannotBeWrittenAreReportedOnceARun() {
        // A folder that cannot be made: a file stands in its place.
        WriteFile(Dir->filePath(QStringLiteral("blocked")), "not a folder");
        // Declared before the form, which keeps a pointer to it and so has to be destroyed first.
        TProgramSettings settings(Dir->filePath(QStringLiteral("blocked/zendro.conf")));
        TMainForm form;
        form.KeepSettings(&settings);
        {
            TMessageBoxAnswer warning(QMessageBox::Ok);
            form.SaveSettings();
            QCOMPARE(warning.Count, 1);
            QVERIFY2(warning.Text.contains(QStringLiteral("blocked")), qPrintable(warning.Text));
        }
        TMessageBoxAnswer next(QMessageBox::Ok);
        form.SaveSettings(); // says nothing again
        // A box of the test's own follows the silent save. Finding its text in the answer shows
        // that no second warning came in between.
        QMessageBox::information(&form, QStringLiteral("Zendro"), QStringLiteral("sentinel"));
        QCOMPARE(next.Text, QStringLiteral("sentinel"));
    }

    void recentFilesNewestFirstEachOnceAtMostTen() {
        TRecentFiles recent;
        for (int i = 1; i <= 12; ++i)
            recent.Add(Dir->filePath(QStringLiteral("%1.hit").arg(i)));
        // Twelve files go in and ten stay: 12 is the newest, 3 the oldest, and 1 and 2 have
        // dropped out.
        QCOMPARE(recent.Files().size(), TRecentFiles::MaxFiles);
        QCOMPARE(recent.Files().first(), Dir->filePath(QStringLiteral("12.hit")));
        QCOMPARE(recent.Files().last(), Dir->filePath(QStringLiteral("3.hit")));
        // Used again, a file moves to the top; named differently, it is the same file.
        recent.Add(Dir->path() + QStringLiteral("/sub/../5.hit"));
        // Neither the folder sub nor the file exists on disk, so the two names are matched by
        // tidying the path as text: sub/../5.hit becomes 5.hit. As it was listed already, the
        // count stays at ten.
        QCOMPARE(recent.Files().first(), Dir->filePath(QStringLiteral("5.hit")));
        QCOMPARE(recent.Files().count(Dir->filePath(QStringLiteral("5.hit"))), 1);
        QCOMPARE(recent.Files().size(), TRecentFiles::MaxFiles);
        // Read back from the settings, the list is the same.
        QCOMPARE(TRecentFiles(recent.Files()).Files(), recent.Files());
        recent.Remove(Dir->filePath(QStringLiteral("5.hit")));
        QVERIFY(!recent.Files().contains(Dir->filePath(QStringLiteral("5.hit"))));
    }

    void theRecentFilesMenuOpensAndClears() {
        const QString a = WriteHitFile(Dir->filePath(QStringLiteral("a.hit")), Record(6, 2, 1));
        const QString b = WriteHitFile(Dir->filePath(QStringLiteral("b&c.hit")), Record(6, 2, 2));
        TStart start = Start();
        TMainForm& form = *start.Form;
        form.OpenFile(a);
        form.OpenFile(b);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("RecentFilesMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("最近使ったファイル"));
        // The entries follow the list when the menu is about to show; sending the signal by hand
        // fills it without opening a popup that would block.
        emit menu->aboutToShow();
        QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 4); // b, a, a separator and "一覧を消去"
        // The number serves as the mnemonic, and the & of the file name is doubled so that the
        // menu shows it instead of underlining the c.
        QCOMPARE(items[0]->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(Dir->filePath(
                                                               QStringLiteral("b&&c.hit"))));
        QCOMPARE(items[3]->text(), QStringLiteral("一覧を消去"));
        // Opening one already open is refused as any second open is; the list stays.
        {
            TMessageBoxAnswer refusal(QMessageBox::Ok);
            items[1]->trigger();
            QTRY_COMPARE(refusal.Count, 1);
        }
        // The refused opening of a has not moved it to the top.
        QCOMPARE(form.RecentFiles(), (QStringList{b, a}));
        items[3]->trigger();
        QVERIFY(form.RecentFiles().isEmpty());
        // Read through a second settings object, which shows that clearing reaches the file at
        // once, without waiting for the frame to close.
        QVERIFY(TProgramSettings(ConfigFile()).Texts(QStringLiteral("RecentFiles")).isEmpty());
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(!menu->actions().last()->isEnabled());
    }

    void aRecentFileThatIsGoneIsRefusedAndDropped() {
        const QString gone =
            WriteHitFile(Dir->filePath(QStringLiteral("gone.hit")), Record(6, 2, 1));
        const QString kept =
            WriteHitFile(Dir->filePath(QStringLiteral("kept.hit")), Record(6, 2, 1));
        {
            // The block ends, and the list is saved, before the frame reads the same file.
            TProgramSettings settings(ConfigFile());
            settings.Set(QStringLiteral("RecentFiles"), QStringList{gone, kept});
            settings.Save();
        }
        QVERIFY(QFile::remove(gone));
        TStart start = Start();
        // Loading the list does not look for the files: the missing one stays until somebody tries
        // to open it.
        QCOMPARE(start.Form->RecentFiles(), (QStringList{gone, kept}));
        TMessageBoxAnswer refusal(QMessageBox::Ok);
        start.Form->OpenRecentFile(gone);
        QTRY_COMPARE(refusal.Count, 1);
        QVERIFY2(refusal.Text.contains(QStringLiteral("ファイルが見つかりません。")),
                 qPrintable(refusal.Text));
        QCOMPARE(start.Form->RecentFiles(), QStringList{kept});
        QCOMPARE(TProgramSettings(ConfigFile()).Texts(QStringLiteral("RecentFiles")),
                 QStringList{kept});
        QVERIFY(start.Form->Children().isEmpty());
    }

    void automaticSpeaksJapaneseOnlyWhereTheUserDoes_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("japanese");
        // The enum travels through the table as an int, a type QtTest knows already, and is cast
        // back in the test.
        const int automatic = static_cast<int>(TLanguage::Automatic);
        QTest::newRow("automatic, Japanese") << automatic << "ja_JP" << true;
        // The C locale says nothing about the user's language, and the program then speaks
        // Japanese as it does for ja_JP.
        QTest::newRow("automatic, unset") << automatic << "C" << true;
        QTest::newRow("automatic, English") << automatic << "en_US" << false;
        QTest::newRow("automatic, German") << automatic << "de_DE" << false;
        QTest::newRow("Japanese chosen")
            << static_cast<int>(TLanguage::Japanese) << "en_GB" << true;
        QTest::newRow("English chosen") << static_cast<int>(TLanguage::English) << "ja_JP" << false;
    }
    void automaticSpeaksJapaneseOnlyWhereTheUserDoes() {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(bool, japanese);
        // The locale is passed in, so the result does not depend on the machine that runs the
        // test.
        QCOMPARE(SpeaksJapanese(static_cast<TLanguage>(language), QLocale(locale)), japanese);
    }

    void theDisplayOptionsChooseTheLanguageForTheNextStart() {
        TStart start = Start();
        TMainForm& form = *start.Form;
        form.Language = TLanguage::English;
        TOptionForm dialog(&form);
        QCOMPARE(dialog.ComboBox_Language->currentIndex(), 2);
        QCOMPARE(dialog.ComboBox_Language->itemText(0), QStringLiteral("自動"));
        // The dialog is not shown in this test, so isVisible would be false for each of its
        // children; isHidden tells whether the label itself was hidden. The note appears while the
        // choice differs from the language the form had, and goes when English, index 2, is chosen
        // again.
        QVERIFY(dialog.Lbl_LanguageNote->isHidden());
        dialog.ComboBox_Language->setCurrentIndex(1);
        QVERIFY(!dialog.Lbl_LanguageNote->isHidden());
        QCOMPARE(dialog.Lbl_LanguageNote->text(),
                 QStringLiteral("言語は次回の起動から切り替わります。"));
        dialog.ComboBox_Language->setCurrentIndex(2);
        QVERIFY(dialog.Lbl_LanguageNote->isHidden());
        dialog.ComboBox_Language->setCurrentIndex(1);
        dialog.BitBtn_OK->click();
        QCOMPARE(form.Language, TLanguage::Japanese);
        // OK has written the choice to the file as well, without the form being closed.
        QCOMPARE(TMainForm::LanguageSetting(TProgramSettings(ConfigFile())), TLanguage::Japanese);
    }

    void thePrintDialogOffersTheChoicesLastPrinted() {
        {
            TProgramSettings settings(ConfigFile());
            settings.Set(QStringLiteral("Print/Item"), 2);
            settings.Set(QStringLiteral("Print/Analyzer"), true);
            settings.Save();
        }
        // The dialog comes from the print module built beside the program, and
        // shows the mode in its items: the third, with the analyzer.
        QCoreApplication::addLibraryPath(QFileInfo(QStringLiteral(ZENDRO_PROGRAM)).path());
        TStart start = Start();
        // Neither starting value is what the test expects, so it fails if the dialog is not
        // inspected at all.
        int item = -1;
        bool analyzer = false;
        // Has to come before PrintingExecute, which blocks while the dialog is open. The
        // references to item and analyzer hold because both outlive that call.
        InspectNextDialog<QDialog>([&](QDialog& dialog) {
            const QList<QRadioButton*> items = dialog.findChildren<QRadioButton*>();
            for (int i = 0; i < items.size(); ++i)
                if (items[i]->isChecked())
                    item = i;
            if (auto* box = dialog.findChild<QCheckBox*>())
                analyzer = box->isChecked();
        });
        start.Form->PrintingExecute();
        QCOMPARE(item, 2);
        QVERIFY(analyzer);
    }

    void thePrintDialogTakesAMode_data() {
        QTest::addColumn<int>("mode");
        // The last digit decides about the box: 1 and 11 grey it out, while 0, 2, 10 and 12 leave
        // it enabled. Mode 11 must still come back as 11, so greying the box may not lose the ten.
        for (int mode : {0, 1, 2, 10, 11, 12})
            QTest::addRow("%d", mode) << mode;
    }
    void thePrintDialogTakesAMode() {
        QFETCH(int, mode);
        QPrinter printer;
        TPrnDlgForm dialog(printer, {});
        dialog.SetPrintMode(mode);
        QCOMPARE(dialog.PrintMode(), mode);
        // Targets alone print without the analysis: the box is greyed out.
        QCOMPARE(dialog.cb_IsPrnAnalyzer->isEnabled(), mode % 10 != 1);
    }

    void theScoreNoteStaysPinnedOnceTheUserPinsIt() {
        {
            TStart start = Start();
            TMainForm& form = *start.Form;
            // Set up before the action is triggered, because the new-document dialog blocks until
            // it is answered.
            TNewDialogAnswer answer(true);
            form.Action("FileNew")->trigger();
            TMDIChild* child = form.ActiveChild();
            QVERIFY(child);
            QVERIFY(!child->ScoreNote()->Pinned());
            child->ExpandWndAction()->trigger();
            QVERIFY(child->ScoreNote()->Pinned());
            QCOMPARE(form.DefPinScoreNote, true);
            // The pin is in the file as soon as it is set, before the frame closes.
            QCOMPARE(
                TProgramSettings(ConfigFile()).Bool(QStringLiteral("Display/PinScoreNote"), false),
                true);
            // Closing with an unsaved document asks a question; No lets the frame go without a
            // file dialog.
            TMessageBoxAnswer discard(QMessageBox::No);
            form.close();
        }
        TStart again = Start();
        QCOMPARE(again.Form->DefPinScoreNote, true);
        TNewDialogAnswer answer(true);
        again.Form->Action("FileNew")->trigger();
        QVERIFY(again.Form->ActiveChild());
        QVERIFY(again.Form->ActiveChild()->ScoreNote()->Pinned());
        QVERIFY(again.Form->ActiveChild()->ExpandWndAction()->isChecked());
        // Unpinned through the panel's own button as well.
        again.Form->ActiveChild()->ScoreNote()->SetPinned(false);
        // The panel reports the change back to the frame, so the default for new windows follows
        // even when the menu action was not used.
        QCOMPARE(again.Form->DefPinScoreNote, false);
        TMessageBoxAnswer discard(QMessageBox::No);
        again.Form->close();
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
