// Shot record arithmetic, score texts and the scoring rule with its face geometry.
#include "model/HitDataType.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Six shots per end and six ends give room for 36 shots; shotCount says how many of them are
// placed.
TShootRec SixBySix(int shotCount) {
    TShootRec rec;
    rec.SetGridSize(6, 6);
    rec.ShotCount = shotCount;
    return rec;
}

TEST(ShootRecArithmetic, WorkedValuesForSixShotsPerEndAndTwentyPlaced) {
    const TShootRec rec = SixBySix(20);
    EXPECT_EQ(rec.TotalShots(), 36);
    struct Case {
        int n, end, first, last;
    };
    // Shot 19 opens end 4, since ends 1 to 3 hold shots 1 to 18. A full end 4 would run to 24, but
    // its last shot is 20 because no more are placed. Shot 0, meaning none yet, belongs to end 1
    // with the empty range 0 to 0.
    for (const Case& c : {Case{1, 1, 1, 6}, Case{6, 1, 1, 6}, Case{7, 2, 7, 12},
                          Case{19, 4, 19, 20}, Case{0, 1, 0, 0}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(rec.EndOfShot(c.n), c.end);
        EXPECT_EQ(rec.FirstShotOfEnd(c.n), c.first);
        EXPECT_EQ(rec.LastShotOfEnd(c.n), c.last);
    }
}

TEST(ShootRecArithmetic, ShotRangeOfEndStopsAtPlacedShotsAndIgnoresMissingEnds) {
    const TShootRec rec = SixBySix(20);
    struct Case {
        int end, first, last;
    };
    for (const Case& c : {Case{2, 7, 12}, Case{4, 19, 20}, Case{7, -5, -5}}) {
        SCOPED_TRACE(c.end);
        // -5 is a value no range can give, so finding it afterwards shows that end 7, past the
        // sixth and last, left both outputs untouched.
        int first = -5, last = -5;
        rec.ShotRangeOfEnd(c.end, first, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

TEST(ShootRecArithmetic, EndOfShotIsZeroWithoutShotsPerEnd) {
    TShootRec rec;
    // The grid was not set, so there are no shots per end to divide by; the answer is 0 instead of
    // a division by zero.
    EXPECT_EQ(rec.EndOfShot(5), 0);
}

TEST(ShootRecArithmetic, GridSizeGivesOneEntryPerShotPlusTheUnusedFirst) {
    TShootRec rec;
    rec.SetGridSize(3, 12);
    // 3 * 12 + 1: shots are numbered from 1 and entry 0 stays unused.
    EXPECT_EQ(rec.Arrows.size(), 37u);
    rec.Arrows[36].Comment = "kept";
    rec.SetGridSize(6, 12);
    EXPECT_EQ(rec.Arrows.size(), 73u);
    // Entries keep their shot number, not their place in the grid: shot 36 closed end 12 with
    // three shots per end and closes end 6 with six.
    EXPECT_EQ(rec.Arrows[36].Comment, "kept");
    EXPECT_EQ(rec.Arrows[72], TArrowPosRec{});
}

TEST(ShootRecArithmetic, ShotsTakenBackAreNotStored) {
    TShootRec rec;
    rec.SetGridSize(3, 1);
    for (int i = 1; i <= 3; ++i)
        rec.Arrows[i] = {i, 10 * i, -5 * i, 9, 1, 0, 0, "shot " + std::to_string(i)};
    // Lowering the count is all that undoing does to the record, so the third entry is still
    // filled. The copy made for storing resets entries past the count, while the original stays as
    // it was.
    rec.ShotCount = 2; // the third shot was undone
    const TShootRec stored = rec.WithoutTakenBackShots();
    EXPECT_EQ(stored.Arrows[1], rec.Arrows[1]);
    EXPECT_EQ(stored.Arrows[2], rec.Arrows[2]);
    EXPECT_EQ(stored.Arrows[3], TArrowPosRec{});
    EXPECT_EQ(rec.Arrows[3].Comment, "shot 3") << "the live record keeps it for redo";
}

TEST(ShootRecTotals, ExceptionShotsCountInPointsAndXOnlyAsX) {
    TShootRec rec;
    rec.SetGridSize(5, 1);
    const std::uint8_t scores[] = {ScoreX, 10, 9, ScoreMiss, 8};
    for (int i = 1; i <= 5; ++i) {
        rec.Arrows[i].Score = scores[i - 1];
        rec.Arrows[i].Counted = i == 5 ? 0 : 1;
    }
    rec.ShotCount = 5;
    // 10 + 10 + 9 + 0 + 8: the X gives ten points, and the last shot's 8 is included although its
    // Counted is 0.
    EXPECT_EQ(rec.TotalPoints(), 37);
    EXPECT_EQ(rec.CountScore("10", 5), 1);
    EXPECT_EQ(rec.CountScore("X", 5), 1);
    EXPECT_EQ(rec.CountScore("M", 5), 1);
    // The second argument limits the count to the first shots. Shot 1 is an X, which does not
    // count as a "10".
    EXPECT_EQ(rec.CountScore("10", 1), 0);
    // The scores are still in the entries, but the sum covers placed shots alone.
    rec.ShotCount = 0;
    EXPECT_EQ(rec.TotalPoints(), 0);
}

TEST(ScoreTexts, CodesTextsAndPoints) {
    struct Case {
        std::uint8_t code;
        const char* text;
        int points;
    };
    // 11 is the X, worth ten points. Codes above it, including 255 for a shot outside, have no
    // text and no points.
    for (const Case& c : {Case{0, "M", 0}, Case{1, "1", 1}, Case{9, "9", 9}, Case{10, "10", 10},
                          Case{11, "X", 10}, Case{12, "", 0}, Case{255, "", 0}}) {
        // Converted to int because a byte would be streamed as a character.
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(ScoreToText(c.code), c.text);
        EXPECT_EQ(ScoreToPoints(c.code), c.points);
    }
}

TEST(ScoreTexts, TextsToScoresAndPoints) {
    EXPECT_EQ(TextToScore("X"), 11);
    EXPECT_EQ(TextToPoints("X"), 10);
    for (const char* zero : {"M", ""}) {
        EXPECT_EQ(TextToScore(zero), 0);
        EXPECT_EQ(TextToPoints(zero), 0);
    }
    EXPECT_EQ(TextToScore("7"), 7);
    EXPECT_EQ(TextToPoints("10"), 10);
    EXPECT_EQ(TextToScore("+7"), 7);
    // One leading plus is accepted, a second sign is not: a parser that dropped the plus and read
    // the rest as a number would take "+-3" for -3.
    for (const char* bad : {"x", "7a", " ", "ten", "+-3", "+", "-+3", "++3"}) {
        EXPECT_THROW(TextToScore(bad), std::invalid_argument) << bad;
        EXPECT_THROW(TextToPoints(bad), std::invalid_argument) << bad;
    }
}

TEST(FaceTypeTexts, ExactAndCaseSensitive) {
    EXPECT_EQ(FaceTypeToText(F40), "F40");
    EXPECT_EQ(FaceTypeToText(F60), "F60");
    EXPECT_EQ(FaceTypeToText(F80), "F80");
    EXPECT_EQ(FaceTypeToText(F122), "F122");
    EXPECT_EQ(FaceTypeToText(4), "ELSE");
    EXPECT_EQ(TextToFaceType("F40"), F40);
    EXPECT_EQ(TextToFaceType("F60"), F60);
    EXPECT_EQ(TextToFaceType("F122"), F122);
    // Any unknown text falls back to F80, including "ELSE", so an unknown face type does not
    // survive the way to text and back.
    for (const char* other : {"f40", "ELSE", "F40 ", ""})
        EXPECT_EQ(TextToFaceType(other), F80) << other;
}

TEST(CopyMemoItems, CopiesMemoAndGridButNotVersionSpareOrArrows) {
    TShootRec source;
    source.Memo = {"a.hit", "1.2", "memo", "spare", 44000.5, "wind", 30, F122, Game};
    source.SetGridSize(6, 12);
    TShootRec target;
    target.Memo.Version = "old";
    target.Memo.Spare = "keep";
    target.SetGridSize(3, 2);
    target.ShotCount = 4;
    CopyMemoItems(source, target);
    const TMemoList expected{"a.hit", "old", "memo", "keep", 44000.5, "wind", 30, F122, Game};
    EXPECT_EQ(target.Memo, expected);
    EXPECT_EQ(target.ShtLmtInEnd, 6);
    EXPECT_EQ(target.EndLmtNum, 12);
    // The target's entries are not resized: there are still 3 * 2 + 1 = 7 of them although the
    // copied limits describe 6 * 12 shots. Shots past 6 have no entry until SetGridSize is called.
    EXPECT_EQ(target.Arrows.size(), 7u);
    EXPECT_EQ(target.ShotCount, 4);
}

// ---- The scoring rule ----

int Score(TPoint pos, int divisor = 6, int rings = 10, bool xTen = true) {
    return TShootRec::ArrowPosToPoint(pos, divisor, rings, xTen);
}

TEST(ArrowPosToPoint, BandsWithTheDefaultArrowShift) {
    struct Case {
        int d, score;
    };
    // Each pair sits on either side of a band edge. The 10 ends at 115 and the bands are 100 wide
    // from there, so 6 ends at 515 and 1 at 1015. Up to 2015 a shot is a miss, and beyond that it
    // is outside, -1. The same distance must score alike on both axes.
    for (const Case& c :
         {Case{0, 11}, Case{65, 11}, Case{66, 10}, Case{115, 10}, Case{116, 9}, Case{515, 6},
          Case{516, 5}, Case{1015, 1}, Case{1016, 0}, Case{2015, 0}, Case{2016, -1}}) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(Score({0, c.d}), c.score);
        EXPECT_EQ(Score({c.d, 0}), c.score);
        EXPECT_EQ(Score({0, -c.d}), c.score);
    }
}

TEST(ArrowPosToPoint, HalvesRoundToTheEvenBandEdge) {
    // D = 8 shifts by 10.5: 61 gives 50.5 -> 50 (X), 63 gives 52.5 -> 52 (10).
    EXPECT_EQ(Score({0, 61}, 8), 11);
    EXPECT_EQ(Score({0, 63}, 8), 10);
}

TEST(ArrowPosToPoint, RingFilterAndXTen) {
    struct Case {
        int d, rings;
        bool xTen;
        int score;
    };
    // With n rings the lowest score kept is 11 - n: two rings keep 9 at 215 and turn the 8 at 216
    // into 0, six rings keep the 5 at 516 and five do not. Without xTen the centre gives 10
    // instead of 11. A shot outside stays -1 whatever the ring count.
    for (const Case& c :
         {Case{0, 10, false, 10}, Case{0, 2, true, 11}, Case{0, 2, false, 10},
          Case{65, 10, false, 10}, Case{215, 2, true, 9}, Case{216, 2, true, 0},
          Case{516, 6, true, 5}, Case{516, 5, true, 0}, Case{1015, 9, true, 0},
          Case{1500, 10, true, 0}, Case{1500, 2, true, 0}, Case{3000, 10, true, -1}}) {
        SCOPED_TRACE(testing::Message() << c.d << " rings " << c.rings << " xTen " << c.xTen);
        EXPECT_EQ(Score({0, c.d}, 6, c.rings, c.xTen), c.score);
    }
}

TEST(ArrowPosToPoint, OutsideIsStoredAsByte255AndFarPositionsDoNotWrap) {
    // -1 narrowed to an unsigned byte is 255, the form in which the score is stored.
    EXPECT_EQ(static_cast<std::uint8_t>(Score({3000, 0})), ScoreOutside);
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Squaring these coordinates in int would overflow, and the lowest int has no positive
    // counterpart. A wrapped distance could land near the centre and score.
    for (const TPoint far : {TPoint{highest, highest}, TPoint{lowest, 0}, TPoint{0, lowest},
                             TPoint{lowest, highest}, TPoint{lowest, lowest}}) {
        SCOPED_TRACE(testing::Message() << far.x << ", " << far.y);
        EXPECT_EQ(Score(far), -1);
        EXPECT_EQ(Score(far, 6, 2, false), -1);
    }
}

TEST(FaceGeometry, ConversionsBetweenFaceUnitsAndPixels) {
    const TPoint center{200, 200};
    // Face y points up and pixel y points down, so +1000 becomes 200 - 120 = 80. In the next case
    // -500 is 60 pixels to the left and -250 is 30 pixels down.
    EXPECT_EQ(FaceToPixel({0, 1000}, center, 2, 120), (TPoint{200, 80}));
    EXPECT_EQ(FaceToPixel({-500, -250}, center, 2, 120), (TPoint{140, 230}));
    EXPECT_EQ(PixelToFace({200, 80}, center, 2, 120), (TPoint{0, 1000}));
    // One pixel is 1000 / 120 = 8.33 face units, rounded to 8.
    EXPECT_EQ(PixelToFace({201, 200}, center, 2, 120), (TPoint{8, 0}));
    // The last two arguments come in the opposite order to those of FaceToPixel and PixelToFace.
    EXPECT_EQ(FaceLenToPixel(1000, 120, 2), 120);
    EXPECT_EQ(FaceLenToPixel(15, 120, 2), 2); // 1.8 pixels
}

TEST(FaceGeometry, ExtremePixelsConvertWithoutWrapping) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const TPoint center{200, 200};
    // Pixel minus centre lies beyond 32 bits here: far to the left and below.
    const TPoint face = PixelToFace({lowest, highest}, center, 2, 120);
    EXPECT_LT(face.x, 0);
    EXPECT_LT(face.y, 0);
    // The true result is over eight times the int range, so each coordinate stops at the highest
    // int. The y value is positive because the pixel lies far above the centre.
    EXPECT_EQ(PixelToFace({highest, lowest}, center, 2, 120), (TPoint{highest, highest}));
}

// Rounding halves away from zero would give 51 and -3 for the first and third values; -2.6 is no
// half and goes to the nearer -3.
TEST(FaceGeometry, NearestRoundsHalvesToEven) {
    EXPECT_EQ(Nearest(50.5), 50);
    EXPECT_EQ(Nearest(51.5), 52);
    EXPECT_EQ(Nearest(-2.5), -2);
    EXPECT_EQ(Nearest(-2.6), -3);
}

} // namespace
