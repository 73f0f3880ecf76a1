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

namespace {

// The first pass over a range: shot values, position sums and the counted shots.
struct TGroupSums {
    double ValueSum = 0;
    long long SumX = 0;
    long long SumY = 0;
    int Counted = 0;

    void Add(TPoint pos) {
        ValueSum += ShotValue(pos);
        SumX += pos.x;
        SumY += pos.y;
        ++Counted;
    }
    TPoint Centre() const {
        return {Nearest(static_cast<double>(SumX) / Counted),
                Nearest(static_cast<double>(SumY) / Counted)};
    }
};

// The second and third passes: fit rings and squared distances from a centre.
struct TSpread {
    double FitScore = 0;
    double Squares = 0;

    void Add(TPoint pos, TPoint centre) {
        FitScore += FitRing(pos, centre);
        const double d = PosDistance(pos, centre);
        Squares += d * d;
    }
};

TPoint PosOf(const TArrowPosRec& arrow) {
    return {arrow.PosX, arrow.PosY};
}

int LastSlot(const TShootRec& rec) {
    return static_cast<int>(rec.Arrows.size()) - 1;
}

// Stores the result of a group into element e (grown when needed) with its derived values.
void StoreResult(const TGroupSums& sums, TPoint centre, const TSpread& spread, int e,
                 TAnalyzeDataAry& data) {
    TAnalyzeData result;
    result.ShotValueSum = sums.ValueSum;
    result.Center = centre;
    result.FitScore = spread.FitScore;
    result.Sigma = std::sqrt(spread.Squares / (2.0 * sums.Counted));
    result.Radius50 = result.Sigma * 1.17741;
    result.Radius99 = result.Sigma * 3;
    if (e >= static_cast<int>(data.size()))
        data.resize(e + 1);
    data[e] = result;
    CalcHitParam(data[e]);
}

// The spread about one centre over shots 1 to Last.
struct TSpreadAbout {
    TPoint Centre;
    TSpread Spread;
    int Last = 0;
};

// Total mode for the last shot of every end from `fromEnd` on. The sums of the
// first pass run on from end to end. The spread is kept for the last few rounded
// group centres, each carried on with the shots after its Last, in the order
// shot: as the group grows its centre wanders among a few neighbouring points,
// and each of them is summed from shot 1 only once. The results equal those of
// CalcHitCircle.
void CalcTotalEnds(const TShootRec& rec, int fromEnd, int lastShot, TAnalyzeDataAry& data) {
    constexpr std::size_t KeptCentres = 8;
    const int s = rec.ShtLmtInEnd;
    TGroupSums sums;
    auto counted = [&](int i) { return rec.Arrows[i].Counted != 0; };
    const int before = std::min((fromEnd - 1) * s, lastShot);
    for (int i = 1; i <= before; ++i)
        if (counted(i))
            sums.Add(PosOf(rec.Arrows[i]));
    std::vector<TSpreadAbout> kept; // the most recently used last
    for (int first = before + 1; first <= lastShot; first += s) {
        const int last = std::min(first + s - 1, lastShot);
        for (int i = first; i <= last; ++i)
            if (counted(i))
                sums.Add(PosOf(rec.Arrows[i]));
        if (sums.Counted == 0)
            continue;
        const TPoint centre = sums.Centre();
        auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const TSpreadAbout& k) { return k.Centre == centre; });
        TSpreadAbout about = found != kept.end() ? *found : TSpreadAbout{centre, {}, 0};
        if (found != kept.end())
            kept.erase(found);
        else if (kept.size() == KeptCentres)
            kept.erase(kept.begin());
        for (int i = about.Last + 1; i <= last; ++i)
            if (counted(i))
                about.Spread.Add(PosOf(rec.Arrows[i]), centre);
        about.Last = last;
        kept.push_back(about);
        StoreResult(sums, centre, about.Spread, rec.EndOfShot(last), data);
    }
}

} // namespace

bool CalcHitCircle(const TShootRec& rec, TCalcMode mode, int a, TAnalyzeDataAry& data) {
    const int first = mode == CalcEnd ? rec.FirstShotOfEnd(a) : 1;
    const int last = std::min(a, LastSlot(rec));
    if (last - first + 1 <= 0)
        return false;

    auto counted = [&](int i) { return rec.Arrows[i].Counted != 0; };
    TGroupSums sums;
    for (int i = first; i <= last; ++i)
        if (counted(i))
            sums.Add(PosOf(rec.Arrows[i]));
    if (sums.Counted <= 0)
        return false;
    const TPoint centre = sums.Centre();
    TSpread spread;
    for (int i = first; i <= last; ++i)
        if (counted(i))
            spread.Add(PosOf(rec.Arrows[i]), centre);
    StoreResult(sums, centre, spread, rec.EndOfShot(a), data);
    return true;
}

bool HasResult(const TShootRec& rec, TCalcMode mode, int a) {
    const int first = mode == CalcEnd ? rec.FirstShotOfEnd(a) : 1;
    const int last = std::min(a, LastSlot(rec));
    for (int i = std::max(first, 1); i <= last; ++i)
        if (rec.Arrows[i].Counted != 0)
            return true;
    return false;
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
    CalcEndsFrom(rec, mode, 1, data);
}

void CalcEndsFrom(const TShootRec& rec, TCalcMode mode, int fromEnd, TAnalyzeDataAry& data) {
    const int s = rec.ShtLmtInEnd;
    const int lastShot = std::min(rec.ShotCount, LastSlot(rec));
    if (s <= 0 || lastShot <= 0)
        return;
    fromEnd = std::max(fromEnd, 1);
    if (mode == CalcTotal) {
        CalcTotalEnds(rec, fromEnd, lastShot, data);
        return;
    }
    for (int end = fromEnd; (end - 1) * s < lastShot; ++end)
        CalcHitCircle(rec, mode, std::min(end * s, lastShot), data);
}
