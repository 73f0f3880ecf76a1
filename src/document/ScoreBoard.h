// The score board of a record window: a small panel over the target with the
// current end's total beside the record's points in large purple figures on
// yellow, and the end, the shot within it and the shots so far beneath.
#pragma once

#include "document/GtFloatWindow.h"

class QLabel;

class TScoreBoard : public TGtFloatWindow {
    Q_OBJECT

public:
    explicit TScoreBoard(QWidget* owner);

    void ShowFigures(int endTotal, int points, int end, int shotInEnd, int shots);

private:
    QLabel* EndTotal;
    QLabel* Points;
    QLabel* End;
    QLabel* ShotInEnd;
    QLabel* Shots;
};
