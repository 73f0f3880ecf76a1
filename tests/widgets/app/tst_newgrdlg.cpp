// The new group dialog and the new group command: the offered name, its number
// given back on Cancel, and where the new group goes.
#include "app/NewGrDlg.h"

#include "datamanager/TvManager.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Answers the next new group dialog: types text when given, then OK or Cancel;
// keeps the name it offered.
struct TNewGroupAnswer {
    QString Offered;
    TNewGroupAnswer(bool ok, std::optional<QString> text = std::nullopt) {
        QTimer::singleShot(10, &Context, [this, ok, text] {
            auto* dialog = qobject_cast<TNewGroup*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            Offered = dialog->TitleEdit()->text();
            if (text)
                dialog->TitleEdit()->setText(*text);
            (ok ? dialog->OkButton() : dialog->CancelButton())->click();
        });
    }
    QObject Context;
};

} // namespace

class TNewGroupTest : public QObject {
    Q_OBJECT

private:
    QWidget Frame;
    TFilesTreeView* Tree = nullptr;
    TTvManager* TvMgr = nullptr;
    int Number = 0;

    QStringList Texts() const {
        QStringList texts;
        for (TFileNode* node : Tree->AllNodes())
            texts << QString(node->Level(), QLatin1Char('-')) + node->Text();
        return texts;
    }
    QString Run(bool ok, std::optional<QString> text = std::nullopt) {
        TNewGroupAnswer answer(ok, text);
        TreeViewNewGrExecute(&Frame, *TvMgr, Number);
        return answer.Offered;
    }

private slots:
    void init() {
        Tree = new TFilesTreeView(&Frame);
        TvMgr = new TTvManager(Tree, &Frame);
        Number = 0;
    }
    void cleanup() {
        delete TvMgr;
        delete Tree;
    }

    void dialogLayout() {
        TNewGroup dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("新規グループの作成"));
        QCOMPARE(dialog.size(), QSize(293, 105));
        QCOMPARE(dialog.TitleEdit()->geometry(), QRect(72, 24, 145, 21));
        QCOMPARE(dialog.OkButton()->geometry(), QRect(65, 73, 75, 25));
        QCOMPARE(dialog.CancelButton()->geometry(), QRect(152, 73, 75, 25));
        QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), QStringLiteral("(.HGR)"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void cancelGivesTheNumberBack() {
        QCOMPARE(Run(false), QStringLiteral("NonameGroup1"));
        QCOMPARE(Number, 0);
        QVERIFY(Texts().isEmpty());
        QCOMPARE(Run(true), QStringLiteral("NonameGroup1"));
        QCOMPARE(Texts(), QStringList{"NonameGroup1.hgr"});
        Tree->SelectNode(nullptr);
        QCOMPARE(Run(true, QStringLiteral("")), QStringLiteral("NonameGroup2"));
        Tree->SelectNode(nullptr);
        QCOMPARE(Run(true, QStringLiteral("season.hgr")), QStringLiteral("NonameGroup3"));
        QCOMPARE(Texts(), (QStringList{"NonameGroup1.hgr", "NonameGroup2.hgr", "season.hgr.hgr"}));
        // A new group has no file yet: once it has members, it counts as changed.
        const THgrRec* rec = Tree->AllNodes().first()->Group();
        QVERIFY(rec && rec->SavedBytes.empty() && rec->FilePath.isEmpty());
    }

    // The name with ".hgr" fits the 30 characters a group's name is stored in, so
    // the box takes no more than 26.
    void aTypedNameFitsTheGroupNameField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        const QString longest(26, QLatin1Char('n'));
        QTest::newRow("26 characters") << longest << longest + ".hgr";
        QTest::newRow("40 characters") << QString(40, QLatin1Char('n')) << longest + ".hgr";
        QTest::newRow("typed extension") << QString(22, QLatin1Char('e')) + ".hgr"
                                         << QString(22, QLatin1Char('e')) + ".hgr.hgr";
        QTest::newRow("japanese") << QString(28, QChar(0x5c4b)) << QString(26, QChar(0x5c4b)) + ".hgr";
    }
    void aTypedNameFitsTheGroupNameField() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        Run(true, typed);
        QCOMPARE(Texts(), QStringList{name});
    }

    // Inside a selected top-level group; with anything else selected, at the top level.
    void whereTheNewGroupGoes() {
        Run(true, QStringLiteral("top"));
        Tree->SelectNode(Tree->topLevelItem(0));
        Run(true, QStringLiteral("inner"));
        QCOMPARE(Texts(), (QStringList{"top.hgr", "-inner.hgr"}));
        Tree->SelectNode(Tree->topLevelItem(0)->child(0));
        Run(true, QStringLiteral("beside"));
        QCOMPARE(Texts(), (QStringList{"beside.hgr", "top.hgr", "-inner.hgr"}));
        QCOMPARE(Number, 3);
    }
};

QTEST_MAIN(TNewGroupTest)
#include "tst_newgrdlg.moc"
