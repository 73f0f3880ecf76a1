#include "document/TargetPopups.h"

#include "document/ChildWin.h"
#include "target/Target.h"

#include <QAction>
#include <QMenu>

TTargetPopups::TTargetPopups(TMDIChild* window, TTarget* target, const TCopyRequest& copy)
    : QObject(window), Window(window), Target(target), ShotMenu(new QMenu(window)),
      FaceMenu(new QMenu(window)) {
    Edit = ShotMenu->addAction(tr("このショットを移動(&R)"), window,
                               &TMDIChild::Action_HitEditExecute);
    Edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ShotMenu->addSeparator();
    Exception = ShotMenu->addAction(tr("このショットを例外指定(&E)"), window,
                                    &TMDIChild::Action_HitExceptionExecute);
    Exception->setCheckable(true);
    ShotMenu->addSeparator();
    Comment = ShotMenu->addAction(tr("このショットのコメント入力(&M)..."), window,
                                  &TMDIChild::Action_HitCommentExecute);
    Exception->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Comment->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    AddShotKey(Exception, &TMDIChild::Action_HitExceptionExecute);
    AddShotKey(Comment, &TMDIChild::Action_HitCommentExecute);
    connect(ShotMenu, &QMenu::aboutToShow, this, [this] {
        TShotFlags flags{255, 0, 0};
        Target->GetShotFlags(flags);
        if (flags.Counted <= 1)
            ShowException(flags.Counted == 0);
    });
    AddCopyMenu(FaceMenu, TCopySubject::Target, copy);
}

// The key a popup item shows works on the target too, on the shot under the
// mouse; without a shot there it does nothing.
void TTargetPopups::AddShotKey(QAction* item, void (TMDIChild::*command)()) {
    auto* key = new QAction(item->text(), Target);
    key->setShortcut(item->shortcut());
    key->setShortcutContext(Qt::WidgetShortcut);
    Target->addAction(key);
    connect(key, &QAction::triggered, Window, [this, command] {
        if (Target->TakeShotUnderMouse())
            (Window->*command)();
    });
}

void TTargetPopups::Popup(QPoint pos) {
    const int index = Target->CursorIndex();
    if (index < 0) {
        FaceMenu->popup(Target->mapToGlobal(pos));
        return;
    }
    if (index == 0 || index >= static_cast<int>(Target->Record().Arrows.size()))
        return;
    Edit->setEnabled(true);
    Comment->setEnabled(true);
    ShotMenu->popup(Target->mapToGlobal(pos));
}

void TTargetPopups::ShowException(bool on) {
    Exception->setChecked(on);
}
