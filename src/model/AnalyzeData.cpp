#include "model/AnalyzeData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int PosDistance(TPoint a, TPoint b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return Nearest(std::sqrt(dx * dx + dy * dy));
}

double ShotValue(TPoint pos) {
    const double v = (1100.0 - PosDistance(pos, {})) / 100.0;
    return v < 1 ? 0 : std::min(v, 10.0);
}

int FitRing(TPoint pos, TPoint center) {
    const int r = (1100 - PosDistance(pos, center)) / 100;
    return r < 1 ? 0 : std::min(r, 10);
}

double RingValue(int d) {
    const double v = (1100.0 - d) / 100.0;
    return v < 1 ? 0 : v;
}

bool CalcHitCircle(const TShootRec& rec, TCalcMode mode, int a, TAnalyzeDataAry& data) {
    const int first = mode == CalcEnd ? rec.FirstShotOfEnd(a) : 1;
    const int last = std::min(a, static_cast<int>(rec.Arrows.size()) - 1);
    if (last - first + 1 <= 0)
        return false;

    auto counted = [&](int i) { return rec.Arrows[i].Counted != 0; };
    double valueSum = 0;
    long long sumX = 0, sumY = 0;
    int m = 0;
    for (int i = first; i <= last; ++i) {
        if (!counted(i))
            continue;
        const TPoint pos{rec.Arrows[i].PosX, rec.Arrows[i].PosY};
        valueSum += ShotValue(pos);
        sumX += pos.x;
        sumY += pos.y;
        ++m;
    }
    if (m <= 0)
        return false;

    TAnalyzeData result;
    result.ShotValueSum = valueSum;
    result.Center = {Nearest(static_cast<double>(sumX) / m),
                     Nearest(static_cast<double>(sumY) / m)};
    double squares = 0;
    for (int i = first; i <= last; ++i) {
        if (!counted(i))
            continue;
        const TPoint pos{rec.Arrows[i].PosX, rec.Arrows[i].PosY};
        result.FitScore += FitRing(pos, result.Center);
        const double d = PosDistance(pos, result.Center);
        squares += d * d;
    }
    result.Sigma = std::sqrt(squares / (2.0 * m));
    result.Radius50 = result.Sigma * 1.17741;
    result.Radius99 = result.Sigma * 3;

    const int e = rec.EndOfShot(a);
    if (e >= static_cast<int>(data.size()))
        data.resize(e + 1);
    data[e] = result;
    CalcHitParam(data[e]);
    return true;
}

void CalcHitParam(TAnalyzeData& data) {
    const int a = PosDistance(data.Center, {});
    data.CenterValue = RingValue(a);
    data.Radius50Value = RingValue(Nearest(data.Radius50));
    data.Radius99Value = RingValue(Nearest(data.Radius99));
    double t = 0;
    if (data.Sigma > 0 && a != 0) {
        const double s = std::asin(std::clamp(data.Center.x / static_cast<double>(a), -1.0, 1.0)) *
                         180.0 / std::numbers::pi;
        if (data.Center.y < 0)
            t = 180 - s;
        else if (data.Center.x >= 0)
            t = s;
        else
            t = 360 + s;
    }
    data.Direction = t / 30;
    data.SigmaRings = data.Sigma / 100;
}

void CalcAllShots(const TShootRec& rec, TCalcMode mode, TAnalyzeDataAry& data) {
    for (int i = 1; i <= rec.ShotCount; ++i)
        CalcHitCircle(rec, mode, i, data);
}
