// Shoot records with shots of chosen scores, for the grid tests.
#pragma once

#include "model/HitDataType.h"
#include "model/ScoreSheet.h"

#include <vector>

// A face position that the rule scores as code (11 = X, 0 = M, 255 = outside).
inline TPoint PositionScoring(int code) {
    if (code == ScoreOutside)
        return {0, -2500};
    if (code == ScoreX)
        return {0, 0};
    if (code == ScoreMiss)
        return {0, -1500};
    return {0, (10 - code) * 100 + 80};
}

// Places shot number ShotCount + 1 with the given score, as the target does.
inline void PlaceShot(TShootRec& rec, int code) {
    const int index = ++rec.ShotCount;
    rec.Arrows[index] = {};
    rec.PlaceArrow(index, PositionScoring(code), SheetArrowDivisor, rec.RingCount, rec.XTen);
}

inline TShootRec MakeRecord(int shotsPerEnd, int ends, const std::vector<int>& codes = {}) {
    TShootRec rec;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.Memo.RecordKind = Game;
    rec.SetGridSize(shotsPerEnd, ends);
    for (int code : codes)
        PlaceShot(rec, code);
    return rec;
}
