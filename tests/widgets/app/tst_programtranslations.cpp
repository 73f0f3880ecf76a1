// Qt's own dialogs speak Japanese once the program has loaded Qt's translation.
#include "app/ProgramTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

// Builds the same standard buttons before and after LoadQtTranslations and compares their words,
// then checks the buttons of a save dialog made afterwards. The order of the steps matters: the
// English box has to be made and read first, because the loaded translation belongs to the
// application and stays in force for whatever is built later.
class TestProgramTranslations : public QObject {
    Q_OBJECT

private:
    static QString Text(const QDialogButtonBox& box, QDialogButtonBox::StandardButton button) {
        return box.button(button)->text().remove(QLatin1Char('&'));
    }

private slots:
    void standardButtonsAndTheSaveDialogInJapanese() {
        const auto buttons = QDialogButtonBox::Save | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No;
        const QDialogButtonBox english(buttons);
        QCOMPARE(Text(english, QDialogButtonBox::Cancel), QStringLiteral("Cancel"));

        QVERIFY(LoadQtTranslations());
        const QDialogButtonBox japanese(buttons);
        // A Japanese text may end in its mnemonic, as in 保存(&S), which Text turns into 保存(S);
        // hence the comparison of beginnings rather than of whole texts.
        QVERIFY2(Text(japanese, QDialogButtonBox::Save).startsWith(QStringLiteral("保存")),
                 qPrintable(Text(japanese, QDialogButtonBox::Save)));
        QVERIFY(Text(japanese, QDialogButtonBox::Cancel).startsWith(QStringLiteral("キャンセル")));
        QVERIFY(Text(japanese, QDialogButtonBox::Yes).startsWith(QStringLiteral("はい")));
        QVERIFY(Text(japanese, QDialogButtonBox::No).startsWith(QStringLiteral("いいえ")));

        // The save dialog of the file commands: its buttons read 保存 and キャンセル.
        QFileDialog dialog;
        // A native dialog would be drawn by the platform, with no QDialogButtonBox for findChild
        // to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QStringList texts;
        for (const QAbstractButton* button : box->buttons())
            texts << button->text().remove(QLatin1Char('&'));
        QVERIFY2(texts.filter(QStringLiteral("保存")).size() == 1, qPrintable(texts.join(',')));
        QVERIFY2(texts.filter(QStringLiteral("キャンセル")).size() == 1, qPrintable(texts.join(',')));
    }
};

QTEST_MAIN(TestProgramTranslations)
#include "tst_programtranslations.moc"
