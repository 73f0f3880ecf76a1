// The popup menus of a record window's target: on a shot, the commands to move
// it, to make it an exception and to comment on it, whose keys also work on the
// shot under the mouse; on the face, the target's copy sub-menu. The commands
// are the window's. The menus are made at the first right click, as most
// windows never show them; the keys work from the start.
#pragma once

#include "document/CopyMenu.h"

#include <QObject>

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class TMDIChild;
class TTarget;

class TTargetPopups : public QObject {
    Q_OBJECT

public:
    TTargetPopups(TMDIChild* window, TTarget* target, TCopyRequest copy);

    // The menu for a right click at pos: the shot's on a shot, the face's off
    // the shots, none on a slot not shot.
    void Popup(QPoint pos);
    // The exception item shows whether the shot is one.
    void ShowException(bool on);

private:
    void CreateMenus();
    void AddShotKey(const QString& text, const QKeySequence& key, void (TMDIChild::*command)());

    TMDIChild* Window;
    TTarget* Target;
    TCopyRequest Copy;
    QMenu* ShotMenu = nullptr;
    QAction* Edit = nullptr;
    QAction* Exception = nullptr;
    QAction* Comment = nullptr;
    QMenu* FaceMenu = nullptr;
};
