// A document window for the widget tests: in a multi-document area with the
// undo history, holding a loaded record, with the user's ways of choosing and
// moving its shots.
#pragma once

#include "../target/TargetUser.h"
#include "document/ChildWin.h"
#include "document/TgtManager.h"
#include "target/Target.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

struct TWindow {
    QMdiArea Area;
    TTgtManager Manager{&Area};
    TMDIChild* Child = new TMDIChild;

    explicit TWindow(const TShootRec& rec) {
        Area.resize(600, 600);
        Area.addSubWindow(Child)->showMaximized();
        Area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Area));
        Child->LoadRecord(rec);
        Child->SetTargetManager(&Manager);
        Child->CenterFace();
    }
    TTarget& Target() const { return *Child->Target(); }
    // Where a face position is drawn on the target.
    QPoint Pixel(TPoint pos) const {
        const TPoint p =
            FaceToPixel(pos, {Target().FaceCenter().fcPosX(), Target().FaceCenter().fcPosY()},
                        Target().FaceZoom(), Target().FaceSize());
        return {p.x, p.y};
    }
    QPoint ShotPixel(int i) const {
        const TArrowPosRec& a = Target().Record().Arrows[i];
        return Pixel({a.PosX, a.PosY});
    }
    // The shot under a right press becomes the one the commands act on.
    void PressShot(int i) {
        TUser user(Target());
        user.Press(ShotPixel(i), Qt::RightButton);
        user.Release(ShotPixel(i), Qt::RightButton);
        QCOMPARE(Target().DownIndex(), i);
    }
    void MoveShot(int i, QPoint to) {
        PressShot(i);
        Child->Action_HitEditExecute();
        TUser user(Target());
        user.Move(to);
        user.Space();
        user.Move(to + QPoint(1, 0)); // ends the move
    }
};
