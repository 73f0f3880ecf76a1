// The display options dialog applied to every open window and to new ones, its
// association page written into a temporary data folder, and the About box
// and read-me of the help menu.
#include "app/AboutDlg.h"
#include "app/FileAssociation.h"
#include "app/MainWin.h"
#include "app/OptionDlg.h"

#include "MainWinTestSupport.h"

#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace {

// Answers the next options dialog: lets set change its controls, then OK or Cancel.
void AnswerOptions(std::function<void(TOptionForm&)> set, bool ok) {
    // The timer is armed before the command runs, because a modal dialog blocks its caller. The
    // lambda then fires inside the dialog's own event loop and works its controls from there.
    QTimer::singleShot(10, qApp, [set = std::move(set), ok] {
        auto* dialog = qobject_cast<TOptionForm*>(QApplication::activeModalWidget());
        // While no options dialog is the active modal widget, the helper arms itself again for
        // another 10 ms and leaves other modal windows alone. Pair each call with a command that
        // opens the dialog, or the pending answer stays around for a later one.
        if (!dialog)
            return AnswerOptions(set, ok);
        set(*dialog);
        (ok ? dialog->BitBtn_OK : dialog->BitBtn_Cancel)->click();
    });
}

// A snapshot of one window's display settings. It is filled by position, so the order of the
// fields matters to the braces in DisplayOf and in the tests.
struct TDisplay {
    bool Grid, Holes, Index, Note, Board;
    int FaceColor;
};

// Grid, holes, index and colour come from the target's settings, but note and board come from the
// actual visibility of their windows, so a flag that was set without showing the window would be
// noticed.
TDisplay DisplayOf(TMDIChild* child) {
    const TTarget* target = child->Target();
    return {target->ShowGrid(),
            target->ShowArrowHoles(),
            target->ShowArrowIndex(),
            child->ScoreNote()->isVisible(),
            child->ScoreBoard()->isVisible(),
            target->FaceColor()};
}

bool operator==(const TDisplay& a, const TDisplay& b) {
    return a.Grid == b.Grid && a.Holes == b.Holes && a.Index == b.Index && a.Note == b.Note &&
           a.Board == b.Board && a.FaceColor == b.FaceColor;
}

} // namespace

// Each test gets a newly started session, but the data folder is shared by all of them. Qt Test
// runs the slots in the order of declaration, so an association left registered by one test would
// be seen by those after it.
class TestOptionDlg : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    // A reference to the session's own pointer, so it follows whatever form the session holds at
    // the time. Session has to be declared first, since members are initialised in that order.
    std::unique_ptr<TMainForm>& Form = Session.Form;
    QTemporaryDir DataHome;

    // A failed count here leaves only this helper; the calling test carries on with the windows it
    // has.
    void OpenTwo() {
        for (const char* name : {"a.hit", "b.hit"}) {
            TShootRec rec = Record(6, 2, 4);
            rec.Memo.FileName = name;
            Form->OpenFile(WriteHitFile(Session.InDir(name), rec));
        }
        QCOMPARE(Form->Children().size(), 2);
    }

private slots:
    // Runs once, before the first init, so that associations are looked up and written in the
    // temporary folder and not in the user's own data folder.
    void initTestCase() { qputenv("XDG_DATA_HOME", DataHome.path().toUtf8()); }
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void dialogShowsTheDefaults() {
        // The dialog is never shown here: its controls are read straight after construction, so
        // the constructor has to fill them from the form.
        TOptionForm dialog(Form.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("表示オプション"));
        QCOMPARE(dialog.size(), QSize(262, 267));
        QCOMPARE(dialog.PageControl_Option->tabText(0), QStringLiteral("一括表示設定"));
        QCOMPARE(dialog.PageControl_Option->tabText(1), QStringLiteral("拡張子の関連付け"));
        QCOMPARE(dialog.CB_ArrowHoles->text(), QStringLiteral("的中痕"));
        QCOMPARE(dialog.CB_ArrowHoles->geometry(), QRect(17, 15, 112, 17));
        // Every caption shows whole, inside the page's frame and clear of the colours.
        for (QCheckBox* box :
             {dialog.CB_ArrowHoles, dialog.CB_Index, dialog.CB_Grid, dialog.CB_ShowNote,
              dialog.CB_ShowBoard, dialog.CB_FitFace, dialog.CB_ConfirmOverwrite}) {
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
            // QRect::right() is left + width - 1, and bottom() likewise: the holes box at (17, 15)
            // sized 112 x 17 ends at 128 and 31.
            QVERIFY(box->geometry().right() < 254);
            QVERIFY(box->geometry().bottom() < 200);
        }
        QCOMPARE(dialog.CB_FitFace->text(), QStringLiteral("開くときにウィンドウに合わせる"));
        QCOMPARE(dialog.CB_ConfirmOverwrite->text(), QStringLiteral("上書き保存の前に確認する"));
        QVERIFY(dialog.CB_Index->geometry().right() < dialog.ComboBox_Face->x());
        QCOMPARE(dialog.CB_Regi->text(), QStringLiteral("拡張子(HIT,HGR)の関連付け"));
        QCOMPARE(dialog.BitBtn_OK->geometry(), QRect(39, 237, 82, 25));
        // Holes and the overwrite question on, the rest off, the "Default" face colours.
        QVERIFY(dialog.CB_ArrowHoles->isChecked());
        QVERIFY(dialog.CB_ConfirmOverwrite->isChecked());
        // CB_Regi reflects whether the association exists and not a stored option, so this expects
        // a data folder with nothing registered yet.
        for (QCheckBox* box : {dialog.CB_Index, dialog.CB_Grid, dialog.CB_ShowNote,
                               dialog.CB_ShowBoard, dialog.CB_Regi, dialog.CB_FitFace})
            QVERIFY(!box->isChecked());
        QCOMPARE(dialog.ComboBox_Face->currentText(), QStringLiteral("Default"));
        QVERIFY(dialog.ComboBox_Face->isEditable());
        QCOMPARE(dialog.FaceColorOfOption(), 1);
    }

    void associationHintSaysNoRightsAreNeeded() {
        // The hint is built from the system name and the state passed in, so both wordings can be
        // checked without registering anything.
        const QString unticked =
            TOptionForm::RegiHint(QStringLiteral("Debian GNU/Linux 12"), false);
        QVERIFY(unticked.startsWith(
            QStringLiteral("拡張子は未登録です.\nお使いのOSは Debian GNU/Linux 12 です. ")));
        QVERIFY(unticked.contains(QStringLiteral("登録する場合はチェックを入れて下さい.")));
        QVERIFY(unticked.contains(QStringLiteral("管理者の権限は要りません")));
        QVERIFY(!unticked.contains(QStringLiteral("管理者として実行")));
        const QString ticked = TOptionForm::RegiHint(QStringLiteral("X"), true);
        QVERIFY(ticked.startsWith(QStringLiteral("拡張子は登録済みです.")));
        QVERIFY(ticked.contains(QStringLiteral("登録を解除する場合はチェックを外して下さい.")));
    }

    void okAppliesToEveryWindowAndToNewOnes() {
        OpenTwo();
        AnswerOptions(
            [](TOptionForm& dialog) {
                // Each value set here is the opposite of its default, so a setting that was not
                // applied cannot pass by chance.
                dialog.CB_Grid->setChecked(true);
                dialog.CB_ArrowHoles->setChecked(false);
                dialog.CB_Index->setChecked(true);
                dialog.CB_ShowNote->setChecked(true);
                dialog.CB_ShowBoard->setChecked(true);
                dialog.ComboBox_Face->setCurrentText(QStringLiteral("Light"));
            },
            true);
        // trigger() returns only after the queued answer has closed the dialog, so the checks
        // below see the applied settings.
        Form->Action("ToolOption")->trigger();
        const TDisplay chosen{true, false, true, true, true, 2};
        for (TMDIChild* child : Form->Children())
            QVERIFY(DisplayOf(child) == chosen);
        QVERIFY(Form->DefShowGrid && !Form->DefArrowHoles && Form->DefArrowIndex &&
                Form->DefShowScoreNote && Form->DefShowScoreBoard);
        QCOMPARE(Form->DefFaceColor, 2);
        // A new window starts with them, and the dialog offers them next time.
        TShootRec rec = Record(6, 2, 1);
        rec.Memo.FileName = "c.hit";
        Form->OpenFile(WriteHitFile(Session.InDir("c.hit"), rec));
        QVERIFY(DisplayOf(Form->ActiveChild()) == chosen);
        TOptionForm again(Form.get());
        QVERIFY(again.CB_Grid->isChecked() && !again.CB_ArrowHoles->isChecked());
        QCOMPARE(again.ComboBox_Face->currentText(), QStringLiteral("Light"));
    }

    void cancelChangesNothing() {
        OpenTwo();
        // One snapshot serves for both windows because they were opened from records made with the
        // same arguments and no option was changed in between.
        const TDisplay before = DisplayOf(Form->ActiveChild());
        AnswerOptions(
            [](TOptionForm& dialog) {
                dialog.CB_Grid->setChecked(true);
                dialog.CB_Regi->setChecked(true);
            },
            false);
        Form->Action("ToolOption")->trigger();
        for (TMDIChild* child : Form->Children())
            QVERIFY(DisplayOf(child) == before);
        QVERIFY(!Form->DefShowGrid);
        QVERIFY(!TFileAssociation(QStringLiteral("/usr/bin/zendro"))
                     .Exists(TFileAssociation::HitFile()));
    }

    void typedFaceColourIsKeptAsItsByte() {
        OpenTwo();
        AnswerOptions([](TOptionForm& dialog) { dialog.ComboBox_Face->setCurrentText("Blue"); },
                      true);
        Form->Action("ToolOption")->trigger();
        // Text that matches no item gives a negative code. The form keeps it signed, while the
        // target reports it as an unsigned byte: -2 becomes 256 - 2 = 254.
        QCOMPARE(Form->DefFaceColor, -2);
        for (TMDIChild* child : Form->Children())
            QCOMPARE(child->Target()->FaceColor(), 254);
        // An unknown code shows no item when the dialog opens again.
        TOptionForm again(Form.get());
        QCOMPARE(again.ComboBox_Face->currentIndex(), -1);
    }

    void associationThroughTheDialog() {
        AnswerOptions([](TOptionForm& dialog) { dialog.CB_Regi->setChecked(true); }, true);
        Form->Action("ToolOption")->trigger();
        // Built with the running program's path, here the test executable. The same object answers
        // differently after the second dialog, so Exists looks at the current state on each call.
        const TFileAssociation association(QCoreApplication::applicationFilePath());
        QVERIFY(association.Exists(TFileAssociation::HitFile()));
        QVERIFY(association.Exists(TFileAssociation::GroupFile()));
        {
            TOptionForm dialog(Form.get());
            QVERIFY(dialog.CB_Regi->isChecked());
            QVERIFY(dialog.CB_Regi->toolTip().startsWith(QStringLiteral("拡張子は登録済みです.")));
        }
        // Clearing the tick removes the registration again, which also leaves the shared data
        // folder without it for the tests that follow.
        AnswerOptions([](TOptionForm& dialog) { dialog.CB_Regi->setChecked(false); }, true);
        Form->Action("ToolOption")->trigger();
        QVERIFY(!association.Exists(TFileAssociation::HitFile()));
        QVERIFY(!QFileInfo::exists(association.DesktopEntryPath()));
    }

    void failedAssociationIsShownAndOptionsStillApply() {
        OpenTwo();
        // The data folder lies below a file: nothing can be written there.
        QFile blocker(Session.InDir("blocker"));
        // Opening for writing creates an empty regular file. A folder cannot be made beneath a
        // file whatever rights the user has, so the failure does not depend on permissions.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Session.InDir("blocker/share").toUtf8());
        TMessageBoxAnswer failure(QMessageBox::Ok);
        AnswerOptions(
            [](TOptionForm& dialog) {
                dialog.CB_Regi->setChecked(true);
                dialog.CB_Grid->setChecked(true);
            },
            true);
        Form->Action("ToolOption")->trigger();
        // Restored before the first check, because a failing check returns from the test at once
        // and would leave the later tests with the unusable folder.
        qputenv("XDG_DATA_HOME", saved);
        // One message covers the whole attempt, although two file types are to be registered.
        QCOMPARE(failure.Count, 1);
        QVERIFY(failure.Text.startsWith(QStringLiteral("拡張子の関連付けを変更できませんでした.")));
        QVERIFY(failure.Text.contains(QStringLiteral("blocker")));
        // The grid was ticked in the same dialog, so the failed association must not stop the
        // other options from reaching the open windows and the defaults.
        for (TMDIChild* child : Form->Children())
            QVERIFY(child->Target()->ShowGrid());
        QVERIFY(Form->DefShowGrid);
    }

    void aboutBox() {
        TAboutBox box(Form.get());
        QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(box.size(), QSize(280, 143));
        QCOMPARE(box.ProductName->text(), QStringLiteral("Zendro"));
        QCOMPARE(box.Version->text(), QStringLiteral("Version:  1.0.1"));
        QCOMPARE(box.ProgramIcon->geometry(), QRect(7, 7, 32, 32));
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        QCOMPARE(box.BitBtn1->geometry(), QRect(102, 111, 75, 25));
        // The command shows it modally and OK closes it.
        QTimer::singleShot(10, qApp, [] {
            if (auto* shown = qobject_cast<TAboutBox*>(QApplication::activeModalWidget()))
                shown->BitBtn1->click();
        });
        Form->Action("HelpAbout1")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void missingReadmeIsReported() {
        // The test program's folder holds no read-me.
        for (const QString& candidate : TMainForm::ReadmeCandidates())
            QVERIFY(!QFileInfo::exists(candidate));
        // Armed before the command, as the message box blocks until it is answered; it also keeps
        // the count and text checked below.
        TMessageBoxAnswer answer(QMessageBox::Ok);
        Form->Action("HelpReadme")->trigger();
        QCOMPARE(answer.Count, 1);
        QVERIFY(answer.Text.startsWith(QStringLiteral("Readme.txt が見つかりません.")));
        QVERIFY(answer.Text.contains(TMainForm::ReadmeCandidates().first()));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestOptionDlg)
#include "tst_optiondlg.moc"
