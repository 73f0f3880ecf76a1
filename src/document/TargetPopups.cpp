/*
 * Offers the window's shot commands in two ways: from a menu made at the first right click, and
 * from key actions put on the target in the constructor. Popup chooses the menu by the target's
 * cursor index, and the commands run on the window.
 */
#include "document/TargetPopups.h"

#include "document/ChildWin.h"
#include "target/Target.h"

#include <QAction>
#include <QMenu>

namespace {

// The shot items' keys, which also work on the shot under the mouse.
const QKeySequence EditKey(Qt::CTRL | Qt::Key_R);
const QKeySequence ExceptionKey(Qt::CTRL | Qt::Key_E);
const QKeySequence CommentKey(Qt::CTRL | Qt::Key_T);

} // namespace

TTargetPopups::TTargetPopups(TMDIChild* window, TTarget* target, TCopyRequest copy)
    : QObject(window), Window(window), Target(target), Copy(std::move(copy)) {
    // The move key gets no action here; TTgtManager::ChildKeyDown runs that command for Ctrl+R.
    AddShotKey(tr("このショットを例外指定(&E)"), ExceptionKey,
               &TMDIChild::Action_HitExceptionExecute);
    AddShotKey(tr("このショットのコメント入力(&M)..."), CommentKey,
               &TMDIChild::Action_HitCommentExecute);
}

void TTargetPopups::CreateMenus() {
    ShotMenu = new QMenu(Window);
    Edit = ShotMenu->addAction(tr("このショットを移動(&R)"), Window,
                               &TMDIChild::Action_HitEditExecute);
    Edit->setShortcut(EditKey);
    ShotMenu->addSeparator();
    Exception = ShotMenu->addAction(tr("このショットを例外指定(&E)"), Window,
                                    &TMDIChild::Action_HitExceptionExecute);
    Exception->setCheckable(true);
    Exception->setShortcut(ExceptionKey);
    ShotMenu->addSeparator();
    Comment = ShotMenu->addAction(tr("このショットのコメント入力(&M)..."), Window,
                                  &TMDIChild::Action_HitCommentExecute);
    Comment->setShortcut(CommentKey);
    connect(ShotMenu, &QMenu::aboutToShow, this, [this] {
        // The count flag starts at 255, so if GetShotFlags leaves it alone the check stays as it
        // was. A flag of 0 checks the item and 1 unchecks it.
        TShotFlags flags{255, 0, 0};
        Target->GetShotFlags(flags);
        if (flags.Counted <= 1)
            ShowException(flags.Counted == 0);
    });
    FaceMenu = new QMenu(Window);
    AddCopyMenu(FaceMenu, TCopySubject::Target, Copy);
}

// The key a popup item shows works on the target too, on the shot under the
// mouse; without a shot there it does nothing.
void TTargetPopups::AddShotKey(const QString& text, const QKeySequence& key,
                               void (TMDIChild::*command)()) {
    auto* action = new QAction(text, Target);
    action->setShortcut(key);
    // Limits the key to the time the target itself has the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    Target->addAction(action);
    connect(action, &QAction::triggered, Window, [this, command] {
        if (Target->TakeShotUnderMouse())
            (Window->*command)();
    });
}

void TTargetPopups::Popup(QPoint pos) {
    if (!ShotMenu)
        CreateMenus();
    const int index = Target->CursorIndex();
    if (index < 0) {
        FaceMenu->popup(Target->mapToGlobal(pos));
        return;
    }
    // Slot 0 is not a shot. An array of 37 holds shots 1 to 36, so indexes 0 and 37 bring up no
    // menu.
    if (index == 0 || index >= static_cast<int>(Target->Record().Arrows.size()))
        return;
    Edit->setEnabled(true);
    Comment->setEnabled(true);
    ShotMenu->popup(Target->mapToGlobal(pos));
}

void TTargetPopups::ShowException(bool on) {
    // Before the first right click there is no item to check. Once made, it reads the flag each
    // time its menu is about to show.
    if (Exception)
        Exception->setChecked(on);
}
