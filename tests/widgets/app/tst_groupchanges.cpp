// A group's changes between the tree and its file, driven as a user drives them
// in the main window: a member dropped out of the group and another opened into
// it, Save As on a member, closing a changed member, the tree's keys; quitting
// afterwards asks about the group, and its file holds what the tree shows.
#include "MainWinTestSupport.h"

#include "../datamanager/DataManagerTestSupport.h"

#include <QMdiSubWindow>
#include <QToolButton>

namespace {

using namespace Answer;

const QString GroupChanged = "\"g.hgr\" のデータ構成は変更されています。\nグループを保存しますか？";
QString RecordChanged(const QString& name) {
    return QStringLiteral("\"%1.hit\" は変更されています。\nHitデータを保存しますか？").arg(name);
}
QString RemoveQuestion(const QString& node) {
    return QStringLiteral("\"%1\" をグループ \"g.hgr\"\nから削除しますか？").arg(node);
}

// A record of 12 shots with one placed (a 9), so that shooting goes on when it is opened.
TShootRec OneShot(const std::string& name) {
    return ScoredRecord(name, {9});
}

// The member names of a group file with each record's shot count, nested groups
// as "name[count, ...]".
QStringList GroupFileMembers(const QString& path) {
    QStringList members;
    auto named = [](const TShootRec& rec) {
        return QStringLiteral("%1:%2").arg(QString::fromStdString(rec.Memo.FileName)).arg(rec.ShotCount);
    };
    for (const TGroupContents::Member& member : ReadGroupFile(path.toStdString()).Members) {
        if (!member.IsGroup) {
            members << named(member.Rec);
            continue;
        }
        QStringList inner;
        for (const TShootRec& rec : member.Records)
            inner << named(rec);
        members << QString::fromStdString(member.Name) + "[" + inner.join(", ") + "]";
    }
    return members;
}

} // namespace

class TGroupChangesTest : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    TFilesTreeView* Tree() const { return Form->TreeViewOfFiles(); }
    TFileNode* Node(const QString& text) const {
        for (TFileNode* node : Tree()->AllNodes())
            if (node->Text() == text)
                return node;
        return nullptr;
    }
    // The tree as shown: one line per node, indented by its level.
    QStringList TreeTexts() const {
        QStringList texts;
        for (const TFileNode* node : Tree()->AllNodes())
            texts << QString(node->Level(), QLatin1Char('-')) + node->Text();
        return texts;
    }
    // Opens g.hgr holding the records named.
    void OpenGroup(const QStringList& names) {
        std::vector<TShootRec> records;
        for (const QString& name : names)
            records.push_back(OneShot(name.toStdString()));
        WriteGroupFile(Session.InDir("g.hgr").toStdString(), records);
        Form->OpenFile(Session.InDir("g.hgr"));
        QTRY_VERIFY(Tree()->isVisible());
    }
    // A click on the node's row, as the user chooses it in the tree.
    void Click(const QString& text) {
        TFileNode* node = Node(text);
        QVERIFY2(node, qPrintable(text));
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {},
                          Tree()->visualItemRect(node).center());
        QCOMPARE(Tree()->SelectedNode(), node);
    }
    // Chooses a member's window through its node and places a shot in it.
    TMDIChild* ShootInto(const QString& text) {
        Click(text);
        TMDIChild* window = Node(text)->Window();
        PlaceShot(*window->Target(), {0, 150});
        return window;
    }
    void Quit(const Steps& steps, const QStringList& texts) {
        TModalAnswers answers(steps);
        QVERIFY(Form->close());
        QCOMPARE(answers.Texts, texts);
        QVERIFY(answers.Done());
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    // A member dropped out of the group and another opened into it: the group
    // has as many members as its file, but not the same ones.
    void aMemberDroppedOutAndAnotherOpenedIn() {
        OpenGroup({"a.hit", "b.hit", "c.hit"});
        Click("b.hit");
        QVERIFY(Tree()->DropNode(Tree()->SelectedNode(), nullptr, TDropPoint::Nowhere));
        Click("g.hgr");
        WriteHitFile(Session.InDir("d.hit"), OneShot("d.hit"));
        {
            TModalAnswers answers({TModalAnswers::Save(Session.InDir("d.hit"))});
            Form->Action("FileOpenOfHit")->trigger();
            QVERIFY(answers.Done());
        }
        QCOMPARE(TreeTexts(), (QStringList{"b.hit", "g.hgr", "-a.hit", "-c.hit", "-d.hit"}));
        QVERIFY(Node("d.hit")->Window()->FromGroup()); // opened into the group
        QVERIFY(!Node("b.hit")->Window()->FromGroup());
        QVERIFY(!TGroupFile::Unchanged(Node("g.hgr")));

        Quit({No, Yes, TModalAnswers::Save(Session.InDir("saved.hgr"))},
             {RecordChanged("b"), GroupChanged});
        QCOMPARE(GroupFileMembers(Session.InDir("saved.hgr")),
                 (QStringList{"a.hit:1", "c.hit:1", "d.hit:1"}));
    }

    // Save As on a member writes the record under its new name and leaves the
    // group changed: its file still holds the old member.
    void saveAsOnAMemberLeavesTheGroupChanged() {
        OpenGroup({"a.hit", "b.hit"});
        ShootInto("a.hit");
        {
            TModalAnswers answers({TModalAnswers::Save(Session.InDir("a2.hit"))});
            Form->Action("FileSaveAs")->trigger();
            QVERIFY(answers.Done());
        }
        QCOMPARE(TreeTexts(), (QStringList{"g.hgr", "-a2.hit", "-b.hit"}));
        THitLoader saved;
        saved.LoadFromFile(Session.InDir("a2.hit").toStdString());
        QCOMPARE(saved.ShootRec().ShotCount, 2);
        QCOMPARE(GroupFileMembers(Session.InDir("g.hgr")), (QStringList{"a.hit:1", "b.hit:1"}));

        Quit({Yes, TModalAnswers::Save(Session.InDir("saved.hgr"))}, {GroupChanged});
        QCOMPARE(GroupFileMembers(Session.InDir("saved.hgr")), (QStringList{"a2.hit:2", "b.hit:1"}));
    }

    // Closing a changed member asks whether its change goes into the group file
    // first, then whether it leaves the group.
    void closingAChangedMember_data() {
        QTest::addColumn<int>("saveAnswer");
        QTest::addColumn<int>("removeAnswer"); // 0: not asked
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("file"); // g.hgr afterwards
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0
                                << QStringList{"g.hgr", "-a.hit", "-b.hit"}
                                << QStringList{"a.hit:1", "b.hit:1"};
        QTest::newRow("yes, ok") << int(QMessageBox::Yes) << int(QMessageBox::Ok)
                                 << QStringList{"g.hgr", "-b.hit"}
                                 << QStringList{"a.hit:2", "b.hit:1"};
        QTest::newRow("yes, cancel") << int(QMessageBox::Yes) << int(QMessageBox::Cancel)
                                     << QStringList{"g.hgr", "-a.hit", "-b.hit"}
                                     << QStringList{"a.hit:2", "b.hit:1"};
        QTest::newRow("no, ok") << int(QMessageBox::No) << int(QMessageBox::Ok)
                                << QStringList{"g.hgr", "-b.hit"}
                                << QStringList{"a.hit:1", "b.hit:1"};
        QTest::newRow("no, cancel") << int(QMessageBox::No) << int(QMessageBox::Cancel)
                                    << QStringList{"g.hgr", "-a.hit", "-b.hit"}
                                    << QStringList{"a.hit:1", "b.hit:1"};
    }
    void closingAChangedMember() {
        QFETCH(int, saveAnswer);
        QFETCH(int, removeAnswer);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, file);
        OpenGroup({"a.hit", "b.hit"});
        QPointer<TMDIChild> window = ShootInto("a.hit");
        {
            Steps steps{TModalAnswers::Box(QMessageBox::StandardButton(saveAnswer))};
            QStringList texts{RecordChanged("a")};
            if (removeAnswer) {
                steps << TModalAnswers::Box(QMessageBox::StandardButton(removeAnswer));
                texts << RemoveQuestion("a.hit");
            }
            TModalAnswers answers(steps);
            Form->Action("FileClose")->trigger();
            QCOMPARE(answers.Texts, texts);
        }
        QCOMPARE(TreeTexts(), tree);
        QCOMPARE(GroupFileMembers(Session.InDir("g.hgr")), file);
        const bool kept = tree.contains("-a.hit");
        QTRY_COMPARE(!window.isNull(), kept);
        if (kept)
            QCOMPARE(window->Target()->GetShotCount(), 2); // the shot is still there
        // The group shown and its file differ unless the change was saved and the member stayed.
        const bool same = saveAnswer == QMessageBox::Yes && kept;
        QCOMPARE(TGroupFile::Unchanged(Node("g.hgr")), same);
        if (same)
            return;
        Quit({Yes, TModalAnswers::Save(Session.InDir("saved.hgr"))}, {GroupChanged});
        QStringList members;
        for (const QString& text : tree.mid(1))
            members << text.mid(1) + (text == "-a.hit" ? ":2" : ":1");
        QCOMPARE(GroupFileMembers(Session.InDir("saved.hgr")), members);
    }

    // A click on a member whose window is not the active one brings the window
    // forward and leaves the keyboard with the tree: Space turns the print tick
    // over, Delete and Ctrl+X ask to take the member out of the group.
    void theTreeKeepsTheKeyboardAfterAClick_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    }
    void theTreeKeepsTheKeyboardAfterAClick() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        OpenGroup({"a.hit", "b.hit"});
        Click("b.hit");
        TMDIChild* a = Node("a.hit")->Window();
        QVERIFY(Form->ActiveChild() != a);
        Click("a.hit");
        QCOMPARE(Form->ActiveChild(), a);
        // A key goes where the keyboard is: to the tree, once it has it.
        auto press = [this](int key, int modifiers = Qt::NoModifier) {
            QTRY_VERIFY(Tree()->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
        };

        for (int check : {1, 0}) {
            press(Qt::Key_Space);
            QCOMPARE(int(a->Target()->Record().PrintCheck), check);
            QCOMPARE(Node("a.hit")->IsChecked(), check == 1);
            QCOMPARE(a->Target()->GetShotCount(), 1); // no shot placed
        }
        {
            TModalAnswers answers({Cancel});
            press(key, modifiers);
            QCOMPARE(answers.Texts, QStringList{RemoveQuestion("a.hit")});
        }
        QCOMPARE(TreeTexts(), (QStringList{"g.hgr", "-a.hit", "-b.hit"}));
        // Where the keyboard goes after a message box is not the tree's to say:
        // the user comes back to the frame and clicks the member again.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Click("a.hit");
        {
            TModalAnswers answers({Ok});
            press(key, modifiers);
            QCOMPARE(answers.Texts, QStringList{RemoveQuestion("a.hit")});
        }
        QCOMPARE(TreeTexts(), (QStringList{"g.hgr", "-b.hit"}));
        Quit({Yes, TModalAnswers::Save(Session.InDir("saved.hgr"))}, {GroupChanged});
        QCOMPARE(GroupFileMembers(Session.InDir("saved.hgr")), (QStringList{"b.hit:1"}));
    }

    // Placing a shot marks the window's bar button as any other change does.
    void aPlacedShotMarksTheWindowBarButton() {
        OpenGroup({"a.hit", "b.hit"});
        TMDIChild* window = Node("a.hit")->Window();
        QVERIFY(!window->TabButton()->text().endsWith(" *"));
        ShootInto("a.hit");
        QCOMPARE(window->Target()->GetShotCount(), 2);
        QCOMPARE(window->TabButton()->text(), QStringLiteral("a *"));
        Quit({No}, {GroupChanged});
    }

    // A group just opened, or just saved, counts as unchanged, also once the
    // events it posted are handled; a shot undone leaves it unchanged again.
    void aGroupIsUnchangedExactlyWhileItHoldsWhatItsFileHolds() {
        OpenGroup({"a.hit", "b.hit"});
        QCoreApplication::processEvents();
        QVERIFY(TGroupFile::Unchanged(Node("g.hgr")));
        TMDIChild* window = ShootInto("a.hit");
        QVERIFY(!TGroupFile::Unchanged(Node("a.hit")));
        QTest::keyClick(window->Target(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->Target()->GetShotCount(), 1);
        QVERIFY(TGroupFile::Unchanged(Node("g.hgr")));
        // Renamed in the tree, the group would be written under another title.
        Node("g.hgr")->SetText("h.hgr");
        QVERIFY(!TGroupFile::Unchanged(Node("h.hgr")));
        Node("h.hgr")->SetText("g.hgr");
        QVERIFY(TGroupFile::Unchanged(Node("g.hgr")));
        Quit({}, {});
    }
};

QTEST_MAIN(TGroupChangesTest)
#include "tst_groupchanges.moc"
