// The archer's numbers: the handicap scheme against the published tables, the
// group statistics against worked groups, and which numbers stay empty when a
// record cannot give them.
#include "model/AnalyzeData.h"
#include "model/Evaluation.h"

#include "../common/PortsmouthRound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

THandicapPass Pass(int arrows, double distance, TFaceType face) {
    TShootRec rec;
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = face;
    rec.SetGridSize(arrows, 1);
    rec.ShotCount = arrows;
    return PassOf(rec);
}

const THandicapPass Portsmouth = Pass(60, 18, F40);
const THandicapPass Outdoor70 = Pass(72, 70, F122);

TEST(Handicap, SchemeValues) {
    EXPECT_NEAR(HandicapSigma(20, 18) * 1000, 23.51, 0.005);
    EXPECT_NEAR(HandicapSigma(40, 70) * 1000, 219.93, 0.005);
    EXPECT_NEAR(ExpectedArrowScore(20, Portsmouth), 9.6393, 0.00005);
    EXPECT_NEAR(72 * ExpectedArrowScore(40, Outdoor70), 529.15, 0.005);
    // The arrow the distance calls for.
    EXPECT_DOUBLE_EQ(Portsmouth.ArrowDiameter, 0.0093);
    EXPECT_DOUBLE_EQ(Pass(60, 25, F40).ArrowDiameter, 0.0093);
    EXPECT_DOUBLE_EQ(Pass(60, 26, F40).ArrowDiameter, 0.0055);
    EXPECT_DOUBLE_EQ(Outdoor70.FaceDiameter, 1.22);
}

TEST(Handicap, ClosedFormInvertsSigma) {
    for (const double h : {-20.0, 0.0, 13.5, 44.0, 120.25})
        for (const double d : {5.0, 18.0, 70.0, 90.0})
            EXPECT_NEAR(HandicapOfSigma(HandicapSigma(h, d), d), h, 1e-9) << h << " at " << d;
}

struct PublishedCase {
    THandicapPass Pass;
    int Score;
    int Handicap;
};

TEST(Handicap, PublishedTables) {
    const PublishedCase cases[] = {
        {Portsmouth, 590, 13}, {Portsmouth, 570, 24}, {Portsmouth, 550, 32},
        {Portsmouth, 500, 45}, {Outdoor70, 650, 19},  {Outdoor70, 500, 44},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeHandicap(c.Score, c.Pass), c.Handicap) << c.Score;
        const std::optional<double> exact = ExactHandicap(c.Score, c.Pass);
        ASSERT_TRUE(exact) << c.Score;
        EXPECT_NEAR(c.Pass.Arrows * ExpectedArrowScore(*exact, c.Pass), c.Score, 1e-6);
        EXPECT_LE(*exact, c.Handicap);
        EXPECT_GT(*exact, c.Handicap - 1);
    }
}

// Every score of two passes read off the table itself, handicap by handicap: the
// handicap's table score is no more than the score, the next handicap's is
// below it (the largest handicap that prints the score is taken), and where the
// table skips the score the handicap is the first below it.
TEST(Handicap, WholeHandicapReadsTheTable) {
    for (const THandicapPass& pass : {Portsmouth, Pass(36, 50, F80)}) {
        const int perfect = 10 * pass.Arrows;
        for (int score = 2; score <= perfect; ++score) {
            const std::optional<int> h = WholeHandicap(score, pass);
            ASSERT_TRUE(h) << score;
            EXPECT_LE(TableScore(*h, pass), score) << score;
            EXPECT_LT(TableScore(*h + 1, pass), score) << score;
            if (TableScore(*h, pass) != score) {
                EXPECT_GT(TableScore(*h - 1, pass), score) << score;
            }
        }
    }
}

TEST(Handicap, PerfectScoreAndScoreOfOne) {
    const std::optional<int> perfect = WholeHandicap(600, Portsmouth);
    ASSERT_TRUE(perfect);
    EXPECT_EQ(TableScore(*perfect, Portsmouth), 600);
    EXPECT_EQ(TableScore(*perfect + 1, Portsmouth), 599);
    // The table prints 1 from the exact handicap of 1 on for ever: the first one stands.
    const std::optional<double> exact = ExactHandicap(1, Portsmouth);
    ASSERT_TRUE(exact);
    EXPECT_EQ(WholeHandicap(1, Portsmouth), static_cast<int>(std::ceil(*exact)));
    EXPECT_EQ(TableScore(*WholeHandicap(1, Portsmouth), Portsmouth), 1);
}

TEST(Handicap, NoHandicap) {
    EXPECT_FALSE(WholeHandicap(0, Portsmouth));
    EXPECT_FALSE(ExactHandicap(0, Portsmouth));
    EXPECT_FALSE(WholeHandicap(5, Pass(0, 18, F40)));
    EXPECT_FALSE(SolveHandicap(600, Portsmouth)); // only neared, never reached
    EXPECT_FALSE(WholeHandicap(500, Pass(60, 0, F40))); // no distance
}

struct Shot {
    TPoint Pos;
    bool Counted = true;
};

TShootRec Record(const std::vector<Shot>& shots, int distance = 18, TFaceType face = F40) {
    TShootRec rec;
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = face;
    rec.SetGridSize(6, 6);
    int i = 0;
    for (const Shot& shot : shots) {
        rec.PlaceArrow(++i, shot.Pos);
        rec.Arrows[i].Counted = shot.Counted ? 1 : 0;
    }
    rec.ShotCount = i;
    return rec;
}

// On F40 a face unit is 0.2 mm: 50 units are 10 mm.
const std::vector<Shot> Cross = {{{50, 0}}, {{-50, 0}}, {{0, 50}}, {{0, -50}}};

std::vector<Shot> Moved(std::vector<Shot> shots, TPoint by) {
    for (Shot& shot : shots)
        shot.Pos = {shot.Pos.x + by.x, shot.Pos.y + by.y};
    return shots;
}

TEST(Evaluation, CentredCross) {
    const TEvaluation e = Evaluate(Record(Cross));
    EXPECT_EQ(e.scheme, "AGB 2023");
    EXPECT_TRUE(e.indoor);
    EXPECT_EQ(e.arrow_diameter_mm, 9.3);
    EXPECT_EQ(e.shots, 4);
    EXPECT_EQ(e.counted, 4);
    EXPECT_NEAR(*e.sigma_mm, 8.165, 0.0005);
    EXPECT_NEAR((*e.sigma_ci95_mm)[0], 5.261, 0.0005);
    EXPECT_NEAR((*e.sigma_ci95_mm)[1], 17.980, 0.0005);
    EXPECT_NEAR(*e.offset_mm, 0, 1e-12);
    EXPECT_NEAR(*e.offset_p, 1, 1e-12);
    EXPECT_EQ(*e.clock, 0);
    // sigma_r = sqrt(Q / 3) = 11.547 mm at 18 m.
    EXPECT_DOUBLE_EQ(*e.group_handicap, -0.67);
    EXPECT_NEAR(*e.expected_centred, 4 * ExpectedArrowScore(-0.67, Portsmouth), 1e-12);
    EXPECT_NEAR(*e.expected_centred, 39.958, 0.0005);
}

TEST(Evaluation, MovedCross) {
    // The same four moved by (3, 4) mm.
    const TEvaluation e = Evaluate(Record(Moved(Cross, {15, 20})));
    EXPECT_NEAR(*e.center_x_mm, 3, 1e-12);
    EXPECT_NEAR(*e.center_y_mm, 4, 1e-12);
    EXPECT_NEAR(*e.offset_mm, 5, 1e-12);
    EXPECT_NEAR(*e.offset_p, 0.512, 1e-9); // F = 0.75
    EXPECT_NEAR(*e.clock, std::atan2(3.0, 4.0) * 6 / std::numbers::pi, 1e-12);
    EXPECT_NEAR(*e.sigma_mm, 8.165, 0.0005); // the spread does not move with the group
    EXPECT_DOUBLE_EQ(*e.group_handicap, -0.67);
    // A far offset of the same spread is real.
    EXPECT_LT(*Evaluate(Record(Moved(Cross, {150, 0}))).offset_p, OffsetSignificance);
}

TEST(Evaluation, ClockHours) {
    const struct {
        TPoint By;
        double Hours;
    } cases[] = {{{0, 100}, 0},  {{100, 0}, 3},       {{0, -100}, 6},
                 {{-100, 0}, 9}, {{-100, 100}, 10.5}, {{100, -100}, 4.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(*Evaluate(Record(Moved(Cross, c.By))).clock, c.Hours, 1e-12)
            << c.By.x << "," << c.By.y;
}

TEST(Evaluation, FaceUnitsInMillimetres) {
    // The cross of 50 units is 10 mm on F40, 15 on F60, 20 on F80 and 30.5 on F122.
    const struct {
        TFaceType Face;
        double Sigma;
    } cases[] = {{F40, 10}, {F60, 15}, {F80, 20}, {F122, 30.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(*Evaluate(Record(Cross, 70, c.Face)).sigma_mm, c.Sigma * std::sqrt(4 / 6.0),
                    1e-9)
            << FaceTypeToText(c.Face);
    const TEvaluation outdoor = Evaluate(Record(Cross, 70, F122));
    EXPECT_FALSE(outdoor.indoor);
    EXPECT_EQ(outdoor.arrow_diameter_mm, 5.5);
    EXPECT_DOUBLE_EQ(*outdoor.group_handicap, -13.25);
    EXPECT_NEAR(*outdoor.expected_centred, 39.849, 0.0005);
}

TEST(Evaluation, ScoreAndExceptionShots) {
    // An exception shot counts in the score and the handicap but not in the group.
    std::vector<Shot> shots = Cross;
    shots.push_back({{700, 700}, false});
    const TShootRec rec = Record(shots);
    const TEvaluation e = Evaluate(rec);
    EXPECT_EQ(e.shots, 5);
    EXPECT_EQ(e.counted, 4);
    EXPECT_NEAR(*e.sigma_mm, 8.165, 0.0005);
    const THandicapPass pass = PassOf(rec);
    EXPECT_EQ(pass.Arrows, 5);
    EXPECT_EQ(e.handicap, WholeHandicap(rec.TotalPoints(), pass));
    EXPECT_EQ(e.handicap_exact, ExactHandicap(rec.TotalPoints(), pass));
    EXPECT_GT(rec.TotalPoints(), 40); // the exception shot's points are in
}

TEST(Evaluation, ShotsTakenBackAreLeftOut) {
    TShootRec rec = Record(Moved(Cross, {15, 20}));
    rec.PlaceArrow(5, {900, 0});
    rec.ShotCount = 4; // shot 5 was taken back
    const TEvaluation e = Evaluate(rec);
    EXPECT_EQ(e.shots, 4);
    EXPECT_NEAR(*e.offset_mm, 5, 1e-12);
}

TEST(Evaluation, NullCases) {
    // No shots: nothing but the scheme's facts.
    const TEvaluation none = Evaluate(Record({}));
    EXPECT_EQ(none.shots, 0);
    EXPECT_EQ(none.counted, 0);
    EXPECT_FALSE(none.handicap);
    EXPECT_FALSE(none.handicap_exact);
    EXPECT_FALSE(none.sigma_mm);
    EXPECT_FALSE(none.offset_p);

    // One counted shot: a handicap, no statistics.
    const TEvaluation one = Evaluate(Record({{{0, 0}}, {{100, 100}, false}}));
    EXPECT_TRUE(one.handicap);
    EXPECT_EQ(one.counted, 1);
    for (const auto* value :
         {&one.center_x_mm, &one.center_y_mm, &one.offset_mm, &one.clock, &one.sigma_mm,
          &one.offset_p, &one.group_handicap, &one.expected_centred})
        EXPECT_FALSE(*value);
    EXPECT_FALSE(one.sigma_ci95_mm);

    // Distance 0: no handicap of either kind, the statistics stay.
    const TEvaluation unset = Evaluate(Record(Cross, 0));
    EXPECT_FALSE(unset.handicap);
    EXPECT_FALSE(unset.handicap_exact);
    EXPECT_FALSE(unset.group_handicap);
    EXPECT_FALSE(unset.expected_centred);
    EXPECT_NEAR(*unset.sigma_mm, 8.165, 0.0005);
    EXPECT_TRUE(unset.offset_p);

    // Every counted shot on one point: no spread to rate.
    const TEvaluation onePoint = Evaluate(Record({{{100, 0}}, {{100, 0}}, {{100, 0}}}));
    EXPECT_TRUE(onePoint.handicap);
    EXPECT_EQ(*onePoint.sigma_mm, 0);
    EXPECT_EQ(*onePoint.offset_mm, 20);
    EXPECT_FALSE(onePoint.group_handicap);
    EXPECT_FALSE(onePoint.expected_centred);
    EXPECT_FALSE(onePoint.offset_p);

    // All misses: a score of 0 has no handicap.
    const TEvaluation misses = Evaluate(Record({{{1500, 0}}, {{0, 1500}}}));
    EXPECT_FALSE(misses.handicap);
    EXPECT_FALSE(misses.handicap_exact);
    EXPECT_TRUE(misses.group_handicap);
}

// The real Portsmouth round: its handicap is that of its score on the 60-arrow
// pass, and the group agrees with the analyzer's, which divides Q by 2n about a
// rounded centre where this divides by 2(n - 1) about the exact one.
TEST(Evaluation, RealRound) {
    const TShootRec rec = PortsmouthRound();
    const TEvaluation e = Evaluate(rec);
    EXPECT_EQ(e.shots, 60);
    EXPECT_EQ(e.counted, 60);
    EXPECT_EQ(e.handicap, WholeHandicap(rec.TotalPoints(), Portsmouth));
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    ASSERT_TRUE(CalcHitCircle(rec, CalcTotal, 60, data));
    const TAnalyzeData& total = data[rec.EndLmtNum];
    EXPECT_NEAR(*e.sigma_mm, total.Sigma * 0.2 * std::sqrt(60.0 / 59), 0.01);
    // The analyzer's centre is the exact one rounded to whole units of 0.2 mm.
    EXPECT_NEAR(*e.center_x_mm, total.Center.x * 0.2, 0.1);
    EXPECT_NEAR(*e.center_y_mm, total.Center.y * 0.2, 0.1);
    EXPECT_LT((*e.sigma_ci95_mm)[0], *e.sigma_mm);
    EXPECT_GT((*e.sigma_ci95_mm)[1], *e.sigma_mm);
    // The grouping's handicap is that of its radial spread sqrt(2) sigma.
    EXPECT_NEAR(*e.group_handicap, HandicapOfSigma(std::sqrt(2.0) * *e.sigma_mm / 1000, 18), 0.005);
    EXPECT_NEAR(*e.expected_centred, 60 * ExpectedArrowScore(*e.group_handicap, Portsmouth), 1e-9);
}

} // namespace
