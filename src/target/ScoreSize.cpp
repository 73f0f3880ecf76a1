/*
 * Stores the score sheet size. Each setter stores first and then has the control apply it, so
 * changing both values applies the size twice.
 */
#include "target/ScoreSize.h"

#include "target/Target.h"

void TScoreSize::SetSsShtLmtInEnd(int value) {
    FShtLmtInEnd = value;
    if (Control)
        Control->ApplyScoreSize();
}

void TScoreSize::SetSsEndLmtNum(int value) {
    FEndLmtNum = value;
    if (Control)
        Control->ApplyScoreSize();
}

void TScoreSize::Assign(const TScoreSize& source) {
    FShtLmtInEnd = source.FShtLmtInEnd;
    FEndLmtNum = source.FEndLmtNum;
}
