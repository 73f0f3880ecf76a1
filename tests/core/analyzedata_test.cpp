// Group analysis arithmetic: the worked three-shot group, exception shots, the
// clock direction and the Total and End calculation modes.
#include "model/AnalyzeData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Checks the group analysis on small hand-worked shot lists first, then on a large seeded record.
// RecordOf turns a shot list into a record, and Analyse runs CalcHitCircle at its last shot and
// returns the element of that shot's end. Results are indexed by end number from 1, which is why
// Analyse sizes its array one above the end limit. The later tests take CalcHitCircle run shot by
// shot as the reference and hold CalcAllShots and CalcEndsFrom to the same bits.
struct Shot {
    TPoint Pos;
    bool Counted = true;
};

// A record of 6 shots per end and 6 ends holding the given shots from shot 1 on.
TShootRec RecordOf(const std::vector<Shot>& shots) {
    TShootRec rec;
    rec.SetGridSize(6, 6);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Shots are numbered from 1, so list index 0 goes to Arrows[1].
        TArrowPosRec& arrow = rec.Arrows[i + 1];
        arrow.Index = static_cast<int>(i + 1);
        arrow.PosX = shots[i].Pos.x;
        arrow.PosY = shots[i].Pos.y;
        arrow.Counted = shots[i].Counted ? 1 : 0;
    }
    // Exceptions are included in ShotCount; only their Counted flag keeps them out of the results.
    rec.ShotCount = static_cast<int>(shots.size());
    return rec;
}

TAnalyzeData Analyse(const std::vector<Shot>& shots, TCalcMode mode = CalcTotal) {
    const TShootRec rec = RecordOf(shots);
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    // Google Test's ASSERT macros need a void function, so a failure here is recorded and the
    // untouched element is still returned.
    EXPECT_TRUE(CalcHitCircle(rec, mode, rec.ShotCount, data));
    return data[rec.EndOfShot(rec.ShotCount)];
}

TEST(AnalyzeData, WorkedThreeShotGroup) {
    const TAnalyzeData r = Analyse({{{100, 100}}, {{300, 100}}, {{200, 400}}});
    // A shot is worth 11 minus its whole-unit distance from the face centre over 100: distances
    // 141, 316 and 447 give 9.59, 7.84 and 6.53.
    EXPECT_NEAR(r.ShotValueSum, 9.59 + 7.84 + 6.53, 1e-9);
    EXPECT_EQ(r.Center, (TPoint{200, 200}));
    // Measured from the group's centre the shots lie 141, 141 and 200 away; 9.59, 9.59 and 9.00
    // truncate to three nines.
    EXPECT_EQ(r.FitScore, 27);
    // Distances are rounded before squaring: 19881 + 19881 + 40000 = 79762, over twice the 3
    // shots. Unrounded distances would give 80000.
    EXPECT_NEAR(r.Sigma, std::sqrt(79762.0 / 6), 1e-9);
    EXPECT_NEAR(r.Sigma, 115.30, 0.005);
    EXPECT_NEAR(r.Radius50, 135.75, 0.005);
    EXPECT_NEAR(r.Radius99, 345.89, 0.005);
    EXPECT_NEAR(r.CenterValue, 8.17, 1e-9);
    // The radius is rounded like a distance: 135.75 becomes 136, and 11 - 1.36 = 9.64.
    EXPECT_NEAR(r.Radius50Value, 9.64, 1e-9);
    EXPECT_NEAR(r.Radius99Value, 7.54, 1e-9);
    // Times 30 turns clock hours into degrees. The centre lies at exactly 45 degrees, but its
    // distance is rounded from 282.8 to 283, which shifts the angle slightly.
    EXPECT_NEAR(r.Direction * 30, 44.97, 0.005);
    EXPECT_NEAR(r.Direction, 1.499, 0.0005);
    EXPECT_NEAR(r.SigmaRings, 1.153, 0.0005);
}

TEST(AnalyzeData, ValueFunctions) {
    EXPECT_EQ(ShotValue({0, 50}), 10); // inside the 10 ring's edge
    EXPECT_EQ(ShotValue({0, 150}), 9.5);
    EXPECT_EQ(ShotValue({0, 1050}), 0);      // below 1
    EXPECT_EQ(FitRing({0, 150}, {0, 0}), 9); // truncated
    EXPECT_EQ(FitRing({0, 0}, {0, 0}), 10);
    EXPECT_EQ(RingValue(0), 11); // no upper limit
    // 11 - 10.01 = 0.99 is below 1, so the value drops to 0 instead of staying a fraction.
    EXPECT_EQ(RingValue(1001), 0);
    EXPECT_EQ(PosDistance({0, 0}, {3, 4}), 5);
}

TEST(AnalyzeData, ExceptionShotsAreLeftOut) {
    const std::vector<Shot> group{{{100, 100}}, {{300, 100}}, {{200, 400}}};
    std::vector<Shot> withException = group;
    // The exception goes between counted shots and far from them, so counting it, or stopping at
    // it, would change the centre.
    withException.insert(withException.begin() + 1, Shot{{-900, 900}, false});
    const TAnalyzeData plain = Analyse(group);
    const TAnalyzeData mixed = Analyse(withException);
    EXPECT_EQ(mixed.Center, plain.Center);
    EXPECT_EQ(mixed.ShotValueSum, plain.ShotValueSum);
    EXPECT_EQ(mixed.FitScore, plain.FitScore);
    EXPECT_EQ(mixed.Sigma, plain.Sigma);
    EXPECT_EQ(mixed.Direction, plain.Direction);
}

TEST(AnalyzeData, OnlyExceptionShotsLeaveTheElementAsItWas) {
    const TShootRec rec = RecordOf({{{100, 0}, false}, {{0, 100}, false}});
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    // A marker value shows that a failed calculation neither clears nor overwrites an earlier
    // result.
    data[1].Sigma = 42;
    EXPECT_FALSE(CalcHitCircle(rec, CalcTotal, 2, data));
    EXPECT_EQ(data[1].Sigma, 42);
    EXPECT_EQ(data[1].Center, TPoint{});
}

TEST(AnalyzeData, SingleShotHasNoSpreadAndNoDirection) {
    // Two of the positions are off the face centre, so a direction of 0 there comes from the
    // missing spread, not from the position.
    for (const TPoint pos : {TPoint{300, 0}, TPoint{-400, -400}, TPoint{0, 0}}) {
        SCOPED_TRACE(testing::Message() << pos.x << "," << pos.y);
        const TAnalyzeData r = Analyse({{pos}});
        EXPECT_EQ(r.Sigma, 0);
        EXPECT_EQ(r.Radius50, 0);
        EXPECT_EQ(r.Radius99, 0);
        EXPECT_EQ(r.Direction, 0);
        EXPECT_EQ(r.Center, pos);
    }
}

TEST(AnalyzeData, ClockDirectionOfTheGroupCentre) {
    struct Case {
        TPoint center;
        double hours;
    };
    // Hours run clockwise from 0 at the top, with y upward: (300, 0) is 3 o'clock and (-300, 300)
    // is 10.5.
    for (const Case& c :
         {Case{{0, 300}, 0}, Case{{300, 0}, 3}, Case{{0, -300}, 6}, Case{{-300, 0}, 9},
          Case{{300, 300}, 1.5}, Case{{-300, -300}, 7.5}, Case{{-300, 300}, 10.5}}) {
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y);
        // Two shots either side of the centre give a spread, so a direction is computed.
        const TAnalyzeData r =
            Analyse({{{c.center.x - 40, c.center.y + 30}}, {{c.center.x + 40, c.center.y - 30}}});
        EXPECT_EQ(r.Center, c.center);
        EXPECT_GT(r.Sigma, 0);
        EXPECT_NEAR(r.Direction, c.hours, 0.01); // the angle uses the rounded distance
    }
}

TEST(AnalyzeData, GroupOnTheFaceCentreHasCentreValue11) {
    const TAnalyzeData r = Analyse({{{50, 0}}, {{-50, 0}}});
    EXPECT_EQ(r.Center, TPoint{});
    // The centre's value is not capped at 10 as a single shot's is.
    EXPECT_EQ(r.CenterValue, 11);
    EXPECT_EQ(r.Direction, 0);
}

// End 1 is full with six shots averaging (-600, 250); end 2 holds only shots 7 and 8, so the two
// modes must differ there.
std::vector<Shot> TwoEnds() {
    std::vector<Shot> shots;
    for (int i = 0; i < 6; ++i)
        shots.push_back({{-600, 100 * i}});
    shots.push_back({{100, 0}});
    shots.push_back({{300, 0}});
    return shots;
}

TEST(AnalyzeData, EndModeCoversOnlyTheShotsOfTheEnd) {
    const TShootRec rec = RecordOf(TwoEnds());
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    ASSERT_TRUE(CalcHitCircle(rec, CalcEnd, 8, data));
    EXPECT_EQ(data[2].Center, (TPoint{200, 0}));
    // Both shots are 100 from their own centre: 11 - 1 = 10 each.
    EXPECT_EQ(data[2].FitScore, 20);
    EXPECT_EQ(data[1].Center, TPoint{}); // untouched
}

TEST(AnalyzeData, CalcAllShotsFillsEveryEndInBothModes) {
    const TShootRec rec = RecordOf(TwoEnds());
    TAnalyzeDataAry total(rec.EndLmtNum + 1);
    TAnalyzeDataAry byEnd(rec.EndLmtNum + 1);
    CalcAllShots(rec, CalcTotal, total);
    CalcAllShots(rec, CalcEnd, byEnd);
    EXPECT_EQ(total[1].Center, (TPoint{-600, 250}));
    EXPECT_EQ(byEnd[1].Center, (TPoint{-600, 250}));
    EXPECT_EQ(total[2].Center, (TPoint{-400, 188})); // mean of all 8 shots: (-3200, 1500) / 8
    EXPECT_EQ(byEnd[2].Center, (TPoint{200, 0}));
    // No shot reaches end 3, so its element keeps its defaults.
    EXPECT_EQ(total[3].Center, TPoint{});
}

// The results of switching the mode as the analysis defines them: every shot in turn.
TAnalyzeDataAry EveryShotInTurn(const TShootRec& rec, TCalcMode mode) {
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    // Shots of one end write the same element, so the last successful calculation in each end is
    // the one that remains.
    for (int i = 1; i <= rec.ShotCount; ++i)
        CalcHitCircle(rec, mode, i, data);
    return data;
}

// Bit for bit: the report prints every digit of the doubles.
void ExpectSameBits(const TAnalyzeDataAry& actual, const TAnalyzeDataAry& expected) {
    // Equal sizes must hold before the loop, which indexes both arrays by the size of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t e = 0; e < actual.size(); ++e)
        EXPECT_EQ(std::memcmp(&actual[e], &expected[e], sizeof(TAnalyzeData)), 0) << "end " << e;
}

// 7 shots per end over 60 ends in a group whose centre drifts; the first end all
// exceptions, every 5th shot after it an exception, and end 30 all exceptions.
TShootRec DriftingGroup() {
    TShootRec rec;
    rec.SetGridSize(7, 60);
    // The fixed seed repeats the same group on each call, so both modes start from equal records.
    std::mt19937 random(5);
    std::normal_distribution<double> spread(0, 300);
    for (int i = 1; i <= rec.TotalShots(); ++i) {
        // Braces evaluate left to right, so x takes its random number before y. Adding i moves the
        // centre right by about one unit per shot.
        rec.PlaceArrow(i, {static_cast<int>(spread(random)) + i, static_cast<int>(spread(random))});
        const int end = rec.EndOfShot(i);
        rec.Arrows[i].Counted = end != 1 && end != 30 && i % 5 != 0;
    }
    rec.ShotCount = rec.TotalShots();
    return rec;
}

TEST(AnalyzeData, OncePerEndGivesTheResultsOfEveryShotInTurn) {
    TShootRec rec = DriftingGroup();
    // 420 shots fill all ends, 200 stop at the fourth shot of end 29, itself an exception, and 1
    // leaves a lone exception with nothing to calculate.
    for (const int count : {rec.TotalShots(), 200, 1}) {
        rec.ShotCount = count;
        for (const TCalcMode mode : {CalcTotal, CalcEnd}) {
            SCOPED_TRACE(testing::Message() << count << " shots, mode " << int(mode));
            TAnalyzeDataAry data(rec.EndLmtNum + 1);
            CalcAllShots(rec, mode, data);
            ExpectSameBits(data, EveryShotInTurn(rec, mode));
        }
    }
}

TEST(AnalyzeData, EndsFromAChangedShotOnEqualAFreshComputation) {
    for (const TCalcMode mode : {CalcTotal, CalcEnd}) {
        TShootRec rec = DriftingGroup();
        TAnalyzeDataAry data(rec.EndLmtNum + 1);
        CalcAllShots(rec, mode, data);
        // A shot of end 12 moves, one of end 40 becomes an exception, end 30's come back.
        rec.Arrows[80].PosX += 700;
        // Shot 276 follows 39 full ends of 7 (273 shots), so it is the third of end 40.
        rec.Arrows[276].Counted = 0;
        for (int i = 204; i <= 210; ++i)
            rec.Arrows[i].Counted = 1;
        // Starts at the earliest edited end; ends 1 to 11 keep what CalcAllShots stored. In Total
        // mode a change also carries into the ends after it.
        CalcEndsFrom(rec, mode, 12, data);
        ExpectSameBits(data, EveryShotInTurn(rec, mode));
    }
}

TEST(AnalyzeData, GrowsTheResultsForEndsAddedLater) {
    const TShootRec rec = RecordOf(TwoEnds());
    TAnalyzeDataAry data(2); // sized when the record had one end
    ASSERT_TRUE(CalcHitCircle(rec, CalcTotal, 8, data));
    // Shot 8 belongs to end 2, so the array grows to indices 0 to 2, not to the record's full end
    // limit.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[2].Center, (TPoint{-400, 188}));
}

} // namespace
