// Group analysis arithmetic: centre, spread, circles, fit score and direction of the hits.
#pragma once

#include "model/HitDataType.h"

#include <vector>

struct TAnalyzeData {
    double ShotValueSum = 0;
    double FitScore = 0;
    TPoint Center;
    double Radius50 = 0;
    double Radius99 = 0;
    double Sigma = 0;
    double CenterValue = 0;
    double Direction = 0;
    double Radius50Value = 0;
    double Radius99Value = 0;
    double SigmaRings = 0;
};

// One element per end plus the unused element 0.
using TAnalyzeDataAry = std::vector<TAnalyzeData>;

// Total: every shot from 1 to the shot analysed; End: the shots of its end up to it.
enum TCalcMode : std::uint8_t { CalcTotal = 0, CalcEnd = 1 };

// Euclidean distance rounded to the nearest whole face unit.
int PosDistance(TPoint a, TPoint b);
// (1100 - distance from the centre) / 100, held within 0 (below 1) and 10.
double ShotValue(TPoint pos);
// (1100 - distance from the group centre) / 100 truncated, held within 0 (below 1) and 10.
int FitRing(TPoint pos, TPoint center);
// (1100 - d) / 100, 0 below 1, no upper limit.
double RingValue(int d);

// Computes the result for shot a of rec in the given mode into element EndOfShot(a)
// of data (grown when the record has more ends than data) and derives its values.
// Exception shots are left out; returns false, leaving data alone, when the range
// holds no counted shot.
bool CalcHitCircle(const TShootRec& rec, TCalcMode mode, int a, TAnalyzeDataAry& data);
// Derives centre value, ring values of the radii, direction and spread in rings.
void CalcHitParam(TAnalyzeData& data);
// Whether the range of shot a holds a counted shot, that is whether
// CalcHitCircle(a) gives a result.
bool HasResult(const TShootRec& rec, TCalcMode mode, int a);
// The results of switching the mode: every end reached by rec.ShotCount ends up
// as CalcHitCircle of its last shot left it. Each end is computed once.
void CalcAllShots(const TShootRec& rec, TCalcMode mode, TAnalyzeDataAry& data);
// As CalcAllShots, for the ends from fromEnd on only: what a change to a shot of
// end fromEnd calls for.
void CalcEndsFrom(const TShootRec& rec, TCalcMode mode, int fromEnd, TAnalyzeDataAry& data);
