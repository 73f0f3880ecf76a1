// An error thrown inside a command or an event is shown, naming what failed,
// and the program goes on.
#include "app/Application.h"
#include "app/MainWin.h"

#include "MainWinTestSupport.h"

#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

class TestErrors : public QObject {
    Q_OBJECT

private:
    TMainFormSession Session;
    std::unique_ptr<TMainForm>& Form = Session.Form;

    // A command of the frame, on its menu key and a tool button, that fails when it runs.
    QAction* FailingCommand() {
        auto* action = new QAction(QStringLiteral("失敗(&F)..."), Form.get());
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
        Form->addAction(action);
        Form->ToolBar(0)->addAction(action);
        connect(action, &QAction::triggered, this, [] { throw std::runtime_error("disk full"); });
        return action;
    }

private slots:
    void init() { Session.Start(); }
    void cleanup() { Session.Stop(); }

    void commandByShortcut() {
        FailingCommand();
        TMessageBoxAnswer answer(QMessageBox::Ok);
        QTest::keyClick(Form.get(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(answer.Count, 1);
        QCOMPARE(answer.Text, QStringLiteral("「失敗...」を実行できませんでした.\ndisk full"));
        // The program goes on: the next command runs.
        QVERIFY(Session.NewRecord());
    }

    void commandByToolButton() {
        QAction* print = FailingCommand();
        auto* button = qobject_cast<QToolButton*>(Form->ToolBar(0)->widgetForAction(print));
        TMessageBoxAnswer answer(QMessageBox::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(answer.Count, 1);
        QVERIFY(answer.Text.startsWith(QStringLiteral("「失敗...」")));
    }

    void eventOfAnyObject() {
        TMessageBoxAnswer answer(QMessageBox::Ok);
        // An event handler that fails, reached through the application's notify.
        struct TFailing : QObject {
            bool event(QEvent*) override { throw std::logic_error("bad state"); }
        } failing;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&failing, &event);
        QCOMPARE(answer.Count, 1);
        QVERIFY(answer.Text.endsWith(QStringLiteral("\nbad state")));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TestErrors test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errors.moc"
