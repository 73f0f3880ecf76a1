// The print dialog: its texts and places, the mode its choices give, and how it
// ends after a print run that succeeded, failed or was never started.
#include "PdfPages.h"
#include "PrintTargets.h"
#include "printing/PrintJob.h"
#include "printing/PrnDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Closes the next message box, keeping its text.
void CloseNextMessageBox(QString* text) {
    // The timer fires inside the event loop the message box runs while it is open. Call this
    // before the click that brings up the box, since that click returns only after the box is
    // closed. `text` is written later, so it must still exist then.
    QTimer::singleShot(20, qApp, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        } else {
            // No message box is in front yet, so look again in another 20 ms. This repeats until
            // one appears.
            CloseNextMessageBox(text);
        }
    });
}

// A file that can't be opened gives the same empty array as an empty one, so a caller comparing
// contents must first check that there are some.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tests index this list by position and rely on it following the order of the choices on the
// dialog: item 0, 1 or 2 gives mode 0, 1 or 2, before the analyzer adds its 10.
QList<QRadioButton*> RadioItems(const TPrnDlgForm& dialog) {
    return dialog.RadioGr_Print->findChildren<QRadioButton*>();
}

} // namespace

// The targets, folder and printer are shared by all tests, and only `Modes` is emptied between
// them. A test that prints therefore sets up the printer again first.
class TestPrnDlg : public QObject {
    Q_OBJECT

private:
    TTestTargets Targets;
    QTemporaryDir Dir;
    QPrinter Printer{QPrinter::HighResolution};
    std::vector<int> Modes; // the modes of the print runs started

    // A print run of the test targets, as the target manager runs it.
    TPrnDlgForm::TPrintRun PrintRun() {
        // The mode is noted before the job runs, so a run that fails counts as started too. The
        // function holds `this` and must not outlive the test object.
        return [this](int mode, QPrinter& printer, const TPageProgress& progress) {
            Modes.push_back(mode);
            TTargetPreview preview(Targets.List(), mode);
            return RunPrintJob(preview, printer, progress);
        };
    }

private slots:
    // Runs once, before all tests. Four records of 2 ends with 3 shots each make 8 ends, the
    // number the page count of the per-end run rests on.
    void initTestCase() {
        for (int i = 0; i < 4; ++i)
            Targets.Add(MakeRecord(3, 2, {10, 9, 8}));
    }
    void init() { Modes.clear(); }

    void textsAndPlacesAreTheDialogs() {
        TPrnDlgForm dialog(Printer, PrintRun());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("印刷"));
        // The right margin matches the left one of 8: the group ends at 8 + 292 = 300 and Cancel
        // at 225 + 75 = 300, in a width of 308.
        QCOMPARE(dialog.size(), QSize(308, 179));
        QCOMPARE(dialog.RadioGr_Print->title(), QStringLiteral("印刷対象の選択"));
        QCOMPARE(dialog.RadioGr_Print->geometry(), QRect(8, 8, 292, 97));
        const QList<QRadioButton*> items = RadioItems(dialog);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("ターゲットとスコアノートを印刷する"));
        QCOMPARE(items[1]->text(), QStringLiteral("ターゲットのみ印刷する"));
        QCOMPARE(items[2]->text(), QStringLiteral("エンド毎に分解して印刷する"));
        QVERIFY(items[0]->isChecked());
        QCOMPARE(dialog.cb_IsPrnAnalyzer->text(), QStringLiteral("アナライザーを印刷"));
        QCOMPARE(dialog.cb_IsPrnAnalyzer->geometry(), QRect(16, 117, 161, 17));
        QVERIFY(!dialog.cb_IsPrnAnalyzer->isChecked());
        QCOMPARE(dialog.Btn_PrnSet->text(), QStringLiteral("設定(&T)..."));
        QCOMPARE(dialog.Btn_PrnSet->geometry(), QRect(8, 147, 75, 25));
        QCOMPARE(dialog.BitBtn_PrnOK->geometry(), QRect(144, 147, 75, 25));
        QCOMPARE(dialog.BitBtn_PrnCancel->geometry(), QRect(225, 147, 75, 25));
    }

    // The printer set-up only chooses the printer: its button says OK, not Print.
    void theSetUpIsAcceptedWithOk() {
        TPrnDlgForm dialog(Printer, PrintRun());
        QString accept;
        // Armed before the click, because the click returns only when the set-up is closed. If no
        // set-up is open when the timer fires, `accept` stays empty and the comparison fails.
        QTimer::singleShot(20, qApp, [&accept] {
            if (auto* setUp = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                accept = setUp->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
                setUp->reject();
            }
        });
        dialog.Btn_PrnSet->click();
        QCOMPARE(accept, QStringLiteral("OK"));
    }

    void choicesGiveTheModes() {
        TPrnDlgForm dialog(Printer, PrintRun());
        dialog.show();
        const QList<QRadioButton*> items = RadioItems(dialog);
        // The mode is the item's number, plus 10 with the box ticked: item 2 ticked gives 12. Item
        // 1 disables the box, yet its tick still counts, giving 11.
        const struct {
            int Item;
            bool Analyzer;
            int Mode;
            bool BoxEnabled;
        } cases[] = {{0, false, 0, true},  {1, false, 1, false}, {2, false, 2, true},
                     {0, true, 10, true},  {1, true, 11, false}, {2, true, 12, true}};
        for (const auto& test : cases) {
            // Ticked from code, since a mouse click would do nothing while the box is disabled, as
            // the cases with item 1 leave it. It comes before the item is chosen, so the check
            // below shows that the choice leaves the tick alone.
            dialog.cb_IsPrnAnalyzer->setChecked(test.Analyzer);
            QTest::mouseClick(items[test.Item], Qt::LeftButton);
            QCOMPARE(dialog.PrintMode(), test.Mode);
            QCOMPARE(dialog.cb_IsPrnAnalyzer->isEnabled(), test.BoxEnabled);
            // Greying the box out keeps its tick.
            QCOMPARE(dialog.cb_IsPrnAnalyzer->isChecked(), test.Analyzer);
        }
    }

    // A print dialog whose question for the PDF file answers `file`, keeping
    // what it was offered.
    std::unique_ptr<TPrnDlgForm> PrintDialog(const QString& file, QStringList* offered = nullptr) {
        auto dialog = std::make_unique<TPrnDlgForm>(Printer, PrintRun());
        // `file` is copied into the answer, but `offered` is only pointed to and must outlive the
        // dialog.
        dialog->SetPdfFileQuestion([file, offered](const QString& preset) {
            if (offered)
                offered->append(preset);
            return file;
        });
        dialog->show();
        return dialog;
    }

    void okPrintsAndClosesOnlyOnceEveryPageIsOut() {
        const QString file = Dir.filePath("printed.pdf");
        SetUpPdfPrinter(Printer, QString());
        auto owned = PrintDialog(file);
        TPrnDlgForm& dialog = *owned;
        QTest::mouseClick(RadioItems(dialog)[2], Qt::LeftButton);
        QTest::mouseClick(dialog.BitBtn_PrnOK, Qt::LeftButton);
        // Exactly one run, in the mode of the item clicked. The printer was set up without a name,
        // so the file counted below gets its name from the dialog's question.
        QCOMPARE(Modes, std::vector<int>{2});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(PdfPageCount(file), 3); // 8 ends, three to a page
    }

    void aFailedRunIsReportedAndTheDialogStays() {
        // The folder is never created, so the run starts but can't write its file.
        const QString file = Dir.filePath("no such folder/out.pdf");
        SetUpPdfPrinter(Printer, QString());
        auto owned = PrintDialog(file);
        TPrnDlgForm& dialog = *owned;
        QString message;
        CloseNextMessageBox(&message);
        QTest::mouseClick(dialog.BitBtn_PrnOK, Qt::LeftButton);
        QCOMPARE(Modes.size(), std::size_t(1));
        QVERIFY(message.contains(file));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // Every run into a PDF file asks for the file, offering the last one, so a
    // second run does not write over the first one's pages unasked; no answer,
    // no run.
    void everyRunIntoAPdfFileAsksForItsFile() {
        SetUpPdfPrinter(Printer, QString());
        QStringList offered;
        const QString first = Dir.filePath("first.pdf");
        const QString second = Dir.filePath("second.pdf");
        // The dialog lives until the end of this statement and is then destroyed, so the next
        // offer of `first` comes from a new dialog.
        QTest::mouseClick(PrintDialog(first, &offered)->BitBtn_PrnOK, Qt::LeftButton);
        const QByteArray firstPages = FileBytes(first);
        QVERIFY(!firstPages.isEmpty());
        auto again = PrintDialog(second, &offered);
        // Another mode than the first run's gives different pages, so writing over the first file
        // would show in its bytes.
        QTest::mouseClick(RadioItems(*again)[1], Qt::LeftButton);
        QTest::mouseClick(again->BitBtn_PrnOK, Qt::LeftButton);
        QCOMPARE(offered, (QStringList{QStringLiteral("zendro.pdf"), first}));
        QCOMPARE(FileBytes(first), firstPages);
        QVERIFY(QFile::exists(second));

        auto unanswered = PrintDialog(QString());
        QTest::mouseClick(unanswered->BitBtn_PrnOK, Qt::LeftButton);
        // Still the two runs from above: the unanswered question started no third.
        QCOMPARE(Modes.size(), std::size_t(2));
        QVERIFY(unanswered->isVisible());
    }

    void cancelPrintsNothing() {
        TPrnDlgForm dialog(Printer, PrintRun());
        dialog.show();
        QTest::mouseClick(dialog.BitBtn_PrnCancel, Qt::LeftButton);
        QVERIFY(Modes.empty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPrnDlg)
#include "tst_prndlg.moc"
