#include "model/Evaluation.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// The scheme's constants: the angular spread at handicap -Datum, its growth per
// handicap step and the drag factor per metre.
constexpr double Angle0 = 5e-4;
constexpr double StepGrowth = 1.035;
constexpr double Datum = 6;
constexpr double Drag = 0.00365;
constexpr int Zones = 10;

// The lowest handicap a root is looked for from; every pass scores perfectly
// there in floating point, its sigma_r being well under a millimetre per 10 m.
constexpr double LowestHandicap = -100;

} // namespace

double HandicapSigma(double h, double distance) {
    return distance * Angle0 * std::pow(StepGrowth, h + Datum) * std::exp(Drag * distance);
}

double HandicapOfSigma(double sigma, double distance) {
    return std::log(sigma / (distance * Angle0 * std::exp(Drag * distance))) /
               std::log(StepGrowth) -
           Datum;
}

double ExpectedArrowScore(double h, const THandicapPass& pass) {
    // 10 - sum of exp(-(r_k / sigma)^2) over the zones' outer radii r_k widened by
    // the arrow's radius, summed as 1 - exp(...) so that a wide spread keeps its digits.
    const double sigma = HandicapSigma(h, pass.Distance);
    double score = 0;
    for (int k = 1; k <= Zones; ++k) {
        const double x = (pass.ArrowDiameter / 2 + k * pass.FaceDiameter / (2 * Zones)) / sigma;
        score -= std::expm1(-x * x);
    }
    return score;
}

std::optional<double> SolveHandicap(double score, const THandicapPass& pass) {
    const int n = pass.Arrows;
    if (n <= 0 || score <= 0 || score >= Zones * n || pass.Distance <= 0)
        return std::nullopt; // without a distance every handicap scores perfectly
    auto excess = [&](double h) { return n * ExpectedArrowScore(h, pass) - score; };
    const double lo = LowestHandicap;
    double hi = 100;
    double atHi = excess(hi);
    while (atHi > 0) { // the expected score falls toward 0 as h grows
        hi *= 2;
        atHi = excess(hi);
    }
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(
        excess, lo, hi, excess(lo), atHi, boost::math::tools::eps_tolerance<double>(50),
        iterations);
    return (a + b) / 2;
}

int TableScore(int h, const THandicapPass& pass) {
    return static_cast<int>(std::ceil(pass.Arrows * ExpectedArrowScore(h, pass)));
}

std::optional<double> ExactHandicap(int score, const THandicapPass& pass) {
    if (score <= 0 || pass.Arrows <= 0)
        return std::nullopt;
    if (score >=
        Zones * pass.Arrows) // the table prints it where the expected score passes one less
        return SolveHandicap(score - 1, pass);
    return SolveHandicap(score, pass);
}

std::optional<int> WholeHandicap(int score, const THandicapPass& pass) {
    const std::optional<double> exact = ExactHandicap(score, pass);
    if (!exact)
        return std::nullopt;
    // The table prints the score from the exact handicap on until the expected
    // score falls to score - 1; for a score of 1 it never does, and the first
    // whole h stands.
    if (score >= Zones * pass.Arrows)
        return static_cast<int>(std::ceil(*exact)) - 1;
    const int first = static_cast<int>(std::ceil(*exact));
    if (score == 1)
        return first;
    const int last = static_cast<int>(std::ceil(*SolveHandicap(score - 1, pass))) - 1;
    return std::max(first, last);
}

double FaceDiameterMm(TFaceType face) {
    switch (face) {
    case F40:
        return 400;
    case F60:
        return 600;
    case F122:
        return 1220;
    default:
        return 800;
    }
}

THandicapPass PassOf(const TShootRec& rec) {
    const bool indoor = rec.Memo.Distance <= IndoorDistanceLimit;
    const int placed = std::clamp(rec.ShotCount, 0, static_cast<int>(rec.Arrows.size()) - 1);
    return {placed, static_cast<double>(rec.Memo.Distance),
            FaceDiameterMm(rec.Memo.FaceType) / 1000,
            (indoor ? IndoorArrowDiameter : OutdoorArrowDiameter) / 1000};
}

namespace {

double RoundTo2(double v) {
    return std::round(v * 100) / 100;
}

// The clockwise angle of (x, y) from 12 o'clock in hours; 0 for the centre itself.
double ClockHours(double x, double y) {
    double degrees = std::atan2(x, y) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    return degrees >= 360 ? 0 : degrees / 30;
}

// The counted shots' statistics in mm: their mean and the sum Q of their squared
// distances from it.
struct TGroupMoments {
    int Count = 0;
    double CenterX = 0;
    double CenterY = 0;
    double Squares = 0;
};

TGroupMoments MomentsOf(const TShootRec& rec, int placed, double mmPerUnit) {
    TGroupMoments g;
    long long sumX = 0, sumY = 0;
    for (int i = 1; i <= placed; ++i)
        if (rec.Arrows[i].Counted != 0) {
            sumX += rec.Arrows[i].PosX;
            sumY += rec.Arrows[i].PosY;
            ++g.Count;
        }
    if (g.Count == 0)
        return g;
    const double cx = static_cast<double>(sumX) / g.Count;
    const double cy = static_cast<double>(sumY) / g.Count;
    for (int i = 1; i <= placed; ++i)
        if (rec.Arrows[i].Counted != 0) {
            const double dx = rec.Arrows[i].PosX - cx;
            const double dy = rec.Arrows[i].PosY - cy;
            g.Squares += dx * dx + dy * dy;
        }
    g.CenterX = cx * mmPerUnit;
    g.CenterY = cy * mmPerUnit;
    g.Squares *= mmPerUnit * mmPerUnit;
    return g;
}

void AddGroupStatistics(TEvaluation& e, const TGroupMoments& g, const THandicapPass& pass) {
    const int n = g.Count;
    const double q = g.Squares;
    const double dof = 2.0 * (n - 1);
    e.center_x_mm = g.CenterX;
    e.center_y_mm = g.CenterY;
    const double offset2 = g.CenterX * g.CenterX + g.CenterY * g.CenterY;
    e.offset_mm = std::sqrt(offset2);
    e.clock = ClockHours(g.CenterX, g.CenterY);
    e.sigma_mm = std::sqrt(q / dof);
    const boost::math::chi_squared chi2(dof);
    e.sigma_ci95_mm = std::array<double, 2>{std::sqrt(q / boost::math::quantile(chi2, 0.975)),
                                            std::sqrt(q / boost::math::quantile(chi2, 0.025))};
    if (q <= 0) // every shot on one point: no spread to measure the offset or the grouping by
        return;
    // F = n |c|^2 / (2 sigma^2) on 2 and m = 2(n - 1) degrees of freedom; its tail
    // (1 + 2F/m)^(-m/2) is (1 + n |c|^2 / Q)^-(n - 1).
    e.offset_p = std::pow(1 + n * offset2 / q, -(n - 1.0));
    if (pass.Distance <= 0)
        return;
    e.group_handicap = RoundTo2(HandicapOfSigma(std::sqrt(q / (n - 1)) / 1000, pass.Distance));
    e.expected_centred = pass.Arrows * ExpectedArrowScore(*e.group_handicap, pass);
}

} // namespace

TEvaluation Evaluate(const TShootRec& rec) {
    const THandicapPass pass = PassOf(rec);
    TEvaluation e;
    e.indoor = rec.Memo.Distance <= IndoorDistanceLimit;
    e.arrow_diameter_mm = pass.ArrowDiameter * 1000;
    e.shots = pass.Arrows;
    if (pass.Distance > 0) {
        const int score = rec.TotalPoints();
        if (const auto whole = WholeHandicap(score, pass))
            e.handicap = *whole;
        e.handicap_exact = ExactHandicap(score, pass);
    }
    const TGroupMoments g = MomentsOf(rec, pass.Arrows, FaceDiameterMm(rec.Memo.FaceType) / 2000);
    e.counted = g.Count;
    if (g.Count >= 2)
        AddGroupStatistics(e, g, pass);
    return e;
}
