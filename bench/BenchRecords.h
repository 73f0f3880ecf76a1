// Records for the benchmarks: a loose group around the centre, the same every run.
#pragma once

#include "model/HitDataType.h"

#include <cmath>
#include <random>

// shots placed at a spread of 250 face units per axis, every 17th an exception
// shot; the record holds exactly `shots` slots in ends of shotsPerEnd.
inline TShootRec GroupRecord(int shots, int shotsPerEnd, std::uint8_t kind = Practice) {
    std::mt19937 random(20240601);
    std::normal_distribution<double> spread(0, 250);
    TShootRec rec;
    rec.Memo.RecordKind = kind;
    rec.Memo.Version = "1.2";
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(shotsPerEnd, (shots + shotsPerEnd - 1) / shotsPerEnd);
    for (int i = 1; i <= rec.TotalShots(); ++i) {
        const TPoint pos{static_cast<int>(std::lround(spread(random))),
                         static_cast<int>(std::lround(spread(random)))};
        rec.PlaceArrow(i, pos);
        rec.Arrows[i].Counted = i % 17 != 0;
    }
    rec.ShotCount = rec.TotalShots();
    return rec;
}
