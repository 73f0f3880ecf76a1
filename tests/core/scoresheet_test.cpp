/*
 * Checks how shots become a score sheet: the code a position earns, the order in which the
 * Official type lists an end, the totals and the texts shown. MakeRecord turns wanted codes into
 * positions through PositionOf and scores them with the real rule; the first test confirms that
 * chain, on which later expectations rest. Tests then alter a position, a stored score or the shot
 * count to show what each result depends on: the Official order goes by position, the totals by
 * stored scores up to ShotCount. Shots are numbered from 1 throughout, while sheet rows count from
 * 0.
 */
#include "model/ScoreSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// A face position that the rule scores as code (11 = X, 0 = M) with X counted.
TPoint PositionOf(int code) {
    if (code == ScoreX)
        return {0, 0};
    // Well beyond the lowest ring, whose position is 980, yet still within the scored area; 5000,
    // used further down, is outside it.
    if (code == ScoreMiss)
        return {0, -1500};
    // A ring is 100 units wide, so 10 lies at 80, 9 at 180 and 1 at 980. The 80 keeps the point
    // clear of the X and short of the next ring out.
    return {0, (10 - code) * 100 + 80};
}

TShootRec MakeRecord(int shotsPerEnd, int ends, const std::vector<int>& codes) {
    TShootRec rec;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(shotsPerEnd, ends);
    // codes[k] goes to slot k + 1. There must be no more codes than shotsPerEnd * ends, as nothing
    // here checks it.
    for (std::size_t k = 0; k < codes.size(); ++k) {
        TArrowPosRec& arrow = rec.Arrows[k + 1];
        const TPoint pos = PositionOf(codes[k]);
        arrow.Index = static_cast<int>(k + 1);
        arrow.PosX = pos.x;
        arrow.PosY = pos.y;
        // The score is worked out from the position, not copied from codes, so position and stored
        // score agree until a test changes one.
        arrow.Score = static_cast<std::uint8_t>(
            TShootRec::ArrowPosToPoint(pos, SheetArrowDivisor, rec.RingCount, rec.XTen));
        arrow.Counted = 1;
    }
    // The slots are filled directly, so the count has to be set by hand; totals and sheets depend
    // on it.
    rec.ShotCount = static_cast<int>(codes.size());
    return rec;
}

std::vector<int> Codes(const TShootRec& rec, const std::vector<int>& shots) {
    std::vector<int> codes;
    for (int i : shots)
        codes.push_back(rec.Arrows[i].Score);
    return codes;
}

} // namespace

TEST(ScoreSheet, PositionsScoreAsIntended) {
    const TShootRec rec = MakeRecord(12, 1, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    EXPECT_EQ(Codes(rec, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(ScoreSheet, OfficialSortExchangesAndIsNotStable) {
    struct Case {
        std::vector<std::uint8_t> codes;
        std::vector<int> expectedIndices; // the entries' original positions after sorting
    };
    // In 5, 5, 7 the 7 changes places with the first 5, which lands behind the second: 3, 2, 1. A
    // stable sort would give 3, 1, 2. Equal codes are not exchanged, so 10, 10, 10 stays as it is.
    const Case cases[] = {
        {{5, 5, 7}, {3, 2, 1}},
        {{7, 11, 9}, {2, 3, 1}},
        {{0, 10, 11}, {3, 2, 1}},
        {{10, 10, 10}, {1, 2, 3}},
        {{9, 8, 9, 8}, {1, 3, 2, 4}},
        {{255, 11, 0}, {1, 2, 3}}, // codes compare as unsigned bytes
        {{4}, {1}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.codes.size());
        // The sort works on entries 1 to n, so the buffer needs one more and entry 0 is left
        // unused.
        TSortBuffer buffer(n + 1);
        for (int k = 1; k <= n; ++k)
            buffer[k] = {c.codes[k - 1], k};
        OfficialSort(buffer, n);
        std::vector<int> indices;
        for (int k = 1; k <= n; ++k)
            indices.push_back(buffer[k].Index);
        // The cast prints the code as a number; a std::uint8_t would come out as a character.
        EXPECT_EQ(indices, c.expectedIndices) << "first code " << int(c.codes[0]);
    }
}

TEST(ScoreSheet, OfficialOrderFollowsTheShotByShotSort) {
    // 5, 5, 7 end as 7, the second 5, the first 5.
    EXPECT_EQ(OfficialOrder(MakeRecord(3, 1, {5, 5, 7}), 1, 3), (std::vector<int>{3, 2, 1}));
    // Sorting after every shot that joins the end gives the same order as sorting once.
    const TShootRec rec = MakeRecord(6, 1, {8, 9, 9, 10, 8, 11});
    TSortBuffer buffer(7);
    for (int k = 1; k <= 6; ++k) {
        // Shot k joins behind the k - 1 entries already sorted, as it does while an end is being
        // shot.
        buffer[k] = {rec.Arrows[k].Score, k};
        OfficialSort(buffer, k);
    }
    std::vector<int> shotByShot;
    for (int k = 1; k <= 6; ++k)
        shotByShot.push_back(buffer[k].Index);
    EXPECT_EQ(OfficialOrder(rec, 1, 6), shotByShot);
    // Shots 2 to 4 score 9, 9 and 10. The result holds slot numbers of the record, not places
    // within the range, and a range whose last shot precedes its first is empty.
    EXPECT_EQ(OfficialOrder(rec, 2, 4), (std::vector<int>{4, 3, 2}));
    EXPECT_TRUE(OfficialOrder(rec, 3, 2).empty());
}

TEST(ScoreSheet, SortKeyComesFromThePositionNotTheStoredScore) {
    TShootRec rec = MakeRecord(2, 1, {7, 9});
    rec.Arrows[1].Score = ScoreX; // stored score disagrees with the position
    EXPECT_EQ(SheetScoreCode(rec, 1), 7);
    EXPECT_EQ(OfficialOrder(rec, 1, 2), (std::vector<int>{2, 1}));
    rec.Arrows[2].PosY = 5000;
    EXPECT_EQ(SheetScoreCode(rec, 2), ScoreOutside);
}

TEST(ScoreSheet, OfficialScoresCountTheShotsUpToTheShotCount) {
    // 3 per end; shots 5 and 6 were taken back but still hold their scores,
    // which count nothing, as on the score sheet.
    TShootRec rec = MakeRecord(3, 3, {11, 10, 0, 9, 8, 7});
    // End 1 gives 10 + 10 + 0 = 20. Of end 2 only shot 4 counts, so it gives 9 and the total is
    // 29. End 3 adds nothing and the total stays at 29.
    rec.ShotCount = 4;
    rec.Arrows[9].Score = ScoreOutside;
    struct Case {
        int end, endScore, totalScore;
    };
    for (const Case c : {Case{1, 20, 20}, Case{2, 9, 29}, Case{3, 0, 29}, Case{0, 0, 0}}) {
        EXPECT_EQ(OfficialEndScore(rec, c.end), c.endScore) << "end " << c.end;
        EXPECT_EQ(OfficialTotalScore(rec, c.end), c.totalScore) << "end " << c.end;
    }
    // The lists are indexed by end number, so entry 0 is a zero and three ends make four entries.
    EXPECT_EQ(OfficialScores(rec, CalcEnd, 3), (std::vector<int>{0, 20, 9, 0}));
    EXPECT_EQ(OfficialScores(rec, CalcTotal, 3), (std::vector<int>{0, 20, 29, 29}));
    EXPECT_EQ(OfficialScores(rec, CalcTotal, 0), std::vector<int>{0});
    EXPECT_EQ(OfficialEndScore(rec, 4), 0) << "slots beyond the record count nothing";
    rec.ShtLmtInEnd = 0;
    EXPECT_EQ(OfficialEndScore(rec, 1), 0);
}

TEST(ScoreSheet, TextsTotalAddsPointsOfNonEmptyTexts) {
    EXPECT_EQ(ScoreTextsTotal({"X", "10", "M", "", "7"}), 27);
    EXPECT_EQ(ScoreTextsTotal({}), 0);
}

TEST(ScoreSheet, SheetOfSevenXNineInBothOrders) {
    const TShootRec rec = MakeRecord(3, 6, {7, 11, 9});
    struct Case {
        TScoringType type;
        std::vector<std::string> firstRow;
        std::vector<int> shots;
    };
    const Case cases[] = {
        {TScoringType::RealHit, {"7", "X", "9"}, {1, 2, 3}},
        {TScoringType::Official, {"X", "9", "7"}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        const TScoreSheet sheet = BuildScoreSheet(rec, c.type);
        ASSERT_EQ(sheet.Rows.size(), 6u);
        EXPECT_TRUE(sheet.Scored);
        EXPECT_EQ(sheet.Rows[0].Texts, c.firstRow);
        // Shots holds the slot behind each text, so a cell can be traced back to its arrow in
        // either order. The X counts 10, which makes 26 both times.
        EXPECT_EQ(sheet.Rows[0].Shots, c.shots);
        EXPECT_EQ(sheet.Rows[0].EndTotal, 26);
        EXPECT_EQ(sheet.Rows[0].RunningTotal, 26);
        // Slots beyond the shots are blank; their ends hold no shots.
        EXPECT_EQ(sheet.Rows[5].Texts, std::vector<std::string>(3));
        EXPECT_TRUE(sheet.Rows[0].HasShots);
        EXPECT_FALSE(sheet.Rows[1].HasShots);
    }
}

// Slots not yet shot are blank in both orders and come after the shots: an
// unplaced slot lies at the centre, but it is no X.
TEST(ScoreSheet, UnplacedSlotsOfAPartEndAreBlank) {
    const TShootRec rec = MakeRecord(4, 1, {7, 9});
    EXPECT_EQ(BuildScoreSheet(rec, TScoringType::RealHit).Rows[0].Texts,
              (std::vector<std::string>{"7", "9", "", ""}));
    const TScoreSheetRow official = BuildScoreSheet(rec, TScoringType::Official).Rows[0];
    EXPECT_EQ(official.Texts, (std::vector<std::string>{"9", "7", "", ""}));
    // If the unplaced slots took part in the sort, they would come first as X. They follow the
    // shots instead and keep their own numbers.
    EXPECT_EQ(official.Shots, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(official.EndTotal, 16);
    // Shown up to fewer shots than the record holds, as the sheet is after an undo.
    EXPECT_EQ(BuildScoreSheet(rec, TScoringType::Official, 1).Rows[0].Texts,
              (std::vector<std::string>{"7", "", "", ""}));
}

TEST(ScoreSheet, TemplateSheetHasNoShotsAndNoTotals) {
    TShootRec rec = MakeRecord(3, 2, {10, 9, 8});
    // The slots hold 10, 9 and 8, but the record's kind alone keeps them off the sheet. The rows
    // still come from the grid size.
    rec.Memo.RecordKind = Template;
    const TScoreSheet sheet = BuildScoreSheet(rec, TScoringType::RealHit);
    EXPECT_FALSE(sheet.Scored);
    ASSERT_EQ(sheet.Rows.size(), 2u);
    EXPECT_EQ(sheet.Rows[0].Texts, std::vector<std::string>(3));
    EXPECT_EQ(sheet.Rows[1].RunningTotal, 0);
}

// A shot beyond the scored area keeps its stored code but reads and counts as M.
TEST(ScoreSheet, OutsideShotShowsAndCountsAsMiss) {
    TShootRec rec = MakeRecord(3, 1, {10, 9, 8});
    // Only the stored score changes; the position still lies in ring 9. Text, total and count all
    // follow the stored score, so the end gives 10 + 0 + 8 = 18.
    rec.Arrows[2].Score = ScoreOutside;
    const TScoreSheet sheet = BuildScoreSheet(rec, TScoringType::RealHit);
    EXPECT_EQ(sheet.Rows[0].Texts, (std::vector<std::string>{"10", "M", "8"}));
    EXPECT_EQ(sheet.Rows[0].EndTotal, 18);
    EXPECT_EQ(CountShownScore(rec, "M", 3), 1);
    EXPECT_EQ(CountShownScore(rec, "9", 3), 0);
    EXPECT_EQ(rec.Arrows[2].Score, ScoreOutside);
}

TEST(ScoreSheet, EmptyGridSizeGivesNoRows) {
    TShootRec rec;
    EXPECT_TRUE(BuildScoreSheet(rec, TScoringType::Official).Rows.empty());
}

// A real 60-arrow round: the sheet's totals agree with the record's points in both
// orders, and every Official row is ordered by the rule's codes.
TEST(ScoreSheet, PortsmouthRoundTotalsAgreeInBothOrders) {
    // ZENDRO_DATA_DIR has to be a string literal, since it is joined to the file name at compile
    // time.
    std::ifstream in(ZENDRO_DATA_DIR "/portsmouth-40cm.txt");
    ASSERT_TRUE(in) << "fixture missing";
    TShootRec rec;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(3, 20);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int end = 0, points = 0;
        double x = 0, y = 0;
        fields >> end >> points >> x >> y;
        // n is raised before it is used, so the first arrow goes to slot 1 and n ends as the
        // number of arrows read.
        TArrowPosRec& arrow = rec.Arrows[++n];
        arrow.Index = n;
        arrow.PosX = Nearest(x * 1000);
        // The file's coordinates are a thousandth of the record's units, and its y runs the
        // opposite way.
        arrow.PosY = Nearest(-y * 1000);
        // The position must be set first, because the code is worked out from it. The points read
        // from the file are not used.
        arrow.Score = SheetScoreCode(rec, n);
        arrow.Counted = 1;
    }
    ASSERT_EQ(n, 60);
    rec.ShotCount = n;
    for (TScoringType type : {TScoringType::RealHit, TScoringType::Official}) {
        const TScoreSheet sheet = BuildScoreSheet(rec, type);
        ASSERT_EQ(sheet.Rows.size(), 20u);
        EXPECT_EQ(sheet.Rows.back().RunningTotal, rec.TotalPoints());
        EXPECT_EQ(sheet.Rows.back().RunningTotal, OfficialTotalScore(rec, 20));
        for (int e = 1; e <= 20; ++e) {
            const TScoreSheetRow& row = sheet.Rows[e - 1];
            EXPECT_EQ(row.EndTotal, OfficialEndScore(rec, e)) << "end " << e;
            if (type != TScoringType::Official)
                continue;
            for (int c = 1; c < 3; ++c) {
                // Neighbours may be equal, so the check is for not rising. In RealHit order the
                // shots stand as they were shot, which is why that type is skipped.
                EXPECT_GE(SheetScoreCode(rec, row.Shots[c - 1]), SheetScoreCode(rec, row.Shots[c]))
                    << "end " << e;
            }
        }
    }
}
