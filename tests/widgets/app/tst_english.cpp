// The program in English: with the English translation installed, the main
// window, a record's window with its panels and menus, and the dialogs show
// no Japanese text, but for the language choice that names itself in both.
#include "MainWinTestSupport.h"

#include "app/AboutDlg.h"
#include "app/NewGrDlg.h"
#include "app/OptionDlg.h"
#include "printing/PrnDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

namespace {

// The texts that stay as they are in every language.
const QStringList BothLanguages = {QStringLiteral("言語 / Language"), QStringLiteral("日本語")};

// One character in either range is enough to flag the whole text. The first range runs from CJK
// punctuation through kana to the ideographs, the second holds the full-width and half-width
// forms, so even "Print（P）" is caught by its brackets. The exemption compares the complete text:
// "日本語" passes, a longer caption containing it does not. An empty text is not Japanese.
bool IsJapanese(const QString& text) {
    if (BothLanguages.contains(text))
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) ||
               (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
    });
}

// Every text root and its children show: captions, titles, hints, items and cells.
QStringList ShownTexts(QObject* root) {
    QStringList texts;
    // findChildren goes down through every level but leaves out root itself, so root is put in
    // front; a dialog's own window title would be missed otherwise.
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
        // The tests are separate ifs because one object can match several: a QMenu gives its title
        // here and its tool tip as a widget below.
        if (auto* action = qobject_cast<QAction*>(object))
            texts << action->text() << action->toolTip() << action->statusTip();
        if (auto* menu = qobject_cast<QMenu*>(object))
            texts << menu->title();
        // Actions are no widgets, so they leave the loop here with their texts already taken.
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            continue;
        texts << widget->windowTitle() << widget->toolTip() << widget->statusTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        // Items are read from the box itself, so entries that are not the current one count
        // without opening the list.
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        // A cell that was never filled has no item and gives a null pointer, hence the test in the
        // innermost loop.
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int row = 0; row < table->rowCount(); ++row)
                for (int col = 0; col < table->columnCount(); ++col)
                    if (const QTableWidgetItem* item = table->item(row, col))
                        texts << item->text();
    }
    return texts;
}

// Keeps each offending text once, in the order found, so that the joined list makes a short
// failure message. An empty list means the check passed.
QStringList JapaneseTexts(QObject* root) {
    QStringList japanese;
    for (const QString& text : ShownTexts(root))
        if (IsJapanese(text) && !japanese.contains(text))
            japanese << text;
    return japanese;
}

} // namespace

class TestEnglish : public QObject {
    Q_OBJECT

private:
    // Installing does not hand over ownership, so the translator is a member and lives through
    // both tests.
    QTranslator English;

private slots:
    // Runs once before the tests, which build their windows themselves, so captions translated
    // during construction already find the English texts. If the file cannot be loaded, the tests
    // are not run.
    void initTestCase() {
        QVERIFY(English.load(QStringLiteral("zendro_en"), QStringLiteral(ZENDRO_TRANSLATIONS)));
        QVERIFY(QCoreApplication::installTranslator(&English));
    }

    void theMainWindowAndARecordsWindowSpeakEnglish() {
        TMainFormSession session;
        session.Start();
        TMainForm& form = *session.Form;
        // Exact captions are compared as well, since a search for Japanese alone would also pass
        // on a window with empty texts.
        QStringList menus;
        for (QAction* menu : form.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));
        QCOMPARE(session.Action("FileNew")->text(), QStringLiteral("&New..."));
        QCOMPARE(session.Action("FileNew")->toolTip(), QStringLiteral("New"));
        QCOMPARE(session.Action("FileNew")->statusTip(), QStringLiteral("Create a new record"));
        QCOMPARE(form.findChild<QMenu*>("RecentFilesMenu")->title(),
                 QStringLiteral("Recent Files"));

        TMDIChild* child = session.NewRecord();
        QVERIFY(child);
        // Both tools are triggered before the texts are gathered, so that whatever they add to the
        // frame is searched too.
        session.Action("ToolArrowHoles")->trigger();
        session.Action("ToolAnalizer")->trigger();
        QStringList panels;
        for (QLabel* panel : form.statusBar()->findChildren<QLabel*>())
            panels << panel->text();
        QVERIFY2(panels.contains(QStringLiteral("This end")), qPrintable(panels.join(',')));
        QVERIFY2(panels.contains(QStringLiteral("Total analysis")), qPrintable(panels.join(',')));
        const QStringList japanese = JapaneseTexts(&form);
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
        // The answer has to be in place before close(), which asks about the new record. That
        // question is not there yet when the frame is searched, so its wording is checked by
        // itself.
        TMessageBoxAnswer discard(QMessageBox::No);
        form.close();
        QTRY_COMPARE(discard.Count, 1);
        QVERIFY2(discard.Text.contains(QStringLiteral("has changed")), qPrintable(discard.Text));
        session.Stop();
    }

    void theDialogsSpeakEnglish() {
        // Declared before the print dialog that receives it, and so destroyed after it.
        QPrinter printer;
        TOptionForm options;
        TNewFace newRecord;
        TNewGroup newGroup;
        TAboutBox about;
        TPrnDlgForm print(printer, {});
        // The dialogs have different types, so the list names QDialog* as its element type. None
        // is shown: the search reads the texts they hold after construction. The window title
        // leads the failure message to tell which dialog failed.
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&options, &newRecord, &newGroup, &about, &print}) {
            const QStringList japanese = JapaneseTexts(dialog);
            QVERIFY2(japanese.isEmpty(),
                     qPrintable(dialog->windowTitle() + QLatin1Char('\n') + japanese.join('\n')));
        }
        QCOMPARE(options.ComboBox_Language->itemText(0), QStringLiteral("Automatic"));
        QCOMPARE(print.windowTitle(), QStringLiteral("Print"));
    }
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
