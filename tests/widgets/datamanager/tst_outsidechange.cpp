// Saving over a record that another program changed after it was opened or
// saved asks first, with the choice of another name; a file only touched, or
// written back with the same bytes, is no change. What cannot be replaced
// (a pipe in the record's place) is kept, and the message names it once.
#include "DataManagerTestSupport.h"

#include "files/FileBytes.h"

#include <QFile>

#include <sys/stat.h>

namespace {

const QString ChangedText = QStringLiteral("\"%1\" は他のプログラムで変更されています。上書きしますか？");
const QString RoutineText = QStringLiteral("\"%1\" は既に存在します。\n上書きしますか?");

std::string Bytes(const QString& path) {
    return ReadFileBytes(path.toStdString());
}

// Another program writes the file in place, as many editors do.
void WriteInPlace(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Moves the file's modification time a day back, as a touch would change it.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
}

void Edit(TMDIChild* window) {
    window->Target()->Record().Arrows[2] = {2, 0, 0, 1, 1, 0, 0, {}};
    window->MarkChanged();
}

// The record a.hit of the frame's folder, opened; its window.
TMDIChild* OpenRecord(TDataFrame& frame) {
    frame.DatMgr->OpenFile(frame.WriteHit("a.hit", ScoredRecord("a.hit", {9, 9})));
    return frame.DatMgr->ActiveChild();
}

} // namespace

class TestOutsideChange : public QObject {
    Q_OBJECT

private slots:
    // Each way the file can be found changed, and each answer to the question.
    void aChangedFileIsNotOverwrittenUnasked() {
        struct Case {
            const char* Name;
            QMessageBox::StandardButton Answer;
            bool Written; // the record replaces the other program's text
        };
        const Case cases[] = {
            {"cancelled", QMessageBox::Cancel, false},
            {"overwritten", QMessageBox::Yes, true},
        };
        for (const Case& c : cases) {
            TDataFrame frame;
            const QString path = frame.InDir("a.hit");
            TMDIChild* window = OpenRecord(frame);
            QVERIFY2(window, c.Name);
            Edit(window);
            const std::string theirs = THitSaver(ScoredRecord("a.hit", {5, 5, 5})).FileBytes();
            WriteInPlace(path, theirs);
            TModalAnswers answers({TModalAnswers::Box(c.Answer)});
            frame.DatMgr->SaveActive();
            QCOMPARE(answers.Texts, QStringList{ChangedText.arg(path)});
            QVERIFY2(answers.Done(), c.Name);
            QCOMPARE(Bytes(path) == theirs, !c.Written);
            QCOMPARE(window->Saved(), c.Written);
        }
    }

    // The other name: the save dialog, and the other program's file kept.
    void theChangedFileCanBeSavedUnderAnotherName() {
        TDataFrame frame;
        const QString path = frame.InDir("a.hit");
        TMDIChild* window = OpenRecord(frame);
        QVERIFY(window);
        Edit(window);
        const std::string theirs = THitSaver(ScoredRecord("a.hit", {5})).FileBytes();
        WriteInPlace(path, theirs);
        TModalAnswers answers({[](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   QCOMPARE(box->button(QMessageBox::Save)->text(),
                                            QStringLiteral("名前を付けて保存(&A)"));
                                   box->button(QMessageBox::Save)->click();
                               },
                               TModalAnswers::Save(frame.InDir("b.hit"))});
        frame.DatMgr->SaveActive();
        QVERIFY(answers.Done());
        QCOMPARE(Bytes(path), theirs);
        THitLoader saved;
        saved.LoadFromFile(frame.InDir("b.hit").toStdString());
        QCOMPARE(saved.ShootRec().Arrows[2].Score, std::uint8_t(1));
        QCOMPARE(window->Path(), frame.InDir("b.hit"));
        QVERIFY(window->Saved());
    }

    // A file touched, or rewritten with its own bytes, asks only the routine
    // question; so does a file the program wrote itself, however often.
    void anUnchangedFileAsksOnlyTheRoutineQuestion() {
        TDataFrame frame;
        const QString path = frame.InDir("a.hit");
        TMDIChild* window = OpenRecord(frame);
        QVERIFY(window);
        const std::string read = Bytes(path);
        Touch(path);
        WriteInPlace(path, read);
        for (int save = 0; save < 2; ++save) {
            Edit(window);
            TModalAnswers answers({TModalAnswers::Box(QMessageBox::Ok)});
            frame.DatMgr->SaveActive();
            QCOMPARE(answers.Texts, QStringList{RoutineText.arg(path)});
            QVERIFY(window->Saved());
            window->Target()->Record().Arrows[3] = {3, 5, 5, 7, 1, 0, 0, {}};
        }
        // After the program's own save, another program's change is seen again.
        Edit(window);
        WriteInPlace(path, read);
        TModalAnswers answers({TModalAnswers::Box(QMessageBox::Cancel)});
        frame.DatMgr->SaveActive();
        QCOMPARE(answers.Texts, QStringList{ChangedText.arg(path)});
        QCOMPARE(Bytes(path), read);
    }

    void aPipeInPlaceOfTheRecordIsKept() {
        TDataFrame frame;
        const QString path = frame.InDir("a.hit");
        TMDIChild* window = OpenRecord(frame);
        QVERIFY(window);
        Edit(window);
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        TModalAnswers answers(
            {TModalAnswers::Box(QMessageBox::Ok), TModalAnswers::Box(QMessageBox::Ok)});
        frame.DatMgr->SaveActive();
        QVERIFY(answers.Done());
        QCOMPARE(answers.Texts.value(0), RoutineText.arg(path));
        QCOMPARE(answers.Texts.value(1),
                 QStringLiteral("%1 に書き込めません: 通常のファイルではありません"
                                "（デバイス、パイプ、フォルダなど）。")
                     .arg(path));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QVERIFY(!window->Saved());
    }
};

QTEST_MAIN(TestOutsideChange)
#include "tst_outsidechange.moc"
