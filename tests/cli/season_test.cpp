// zendro-cli trend and arrows: the season as CSV, from hit files and groups.
#include "../core/file_fixtures.h"
#include "RunCli.h"
#include "cli/GroupArchive.h"
#include "files/DateText.h"
#include "files/HitSaveAndLoad.h"
#include "files/SeasonCsv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// 60 arrows on 40 cm at the distance: 10 X, 49 plain 10s and a miss (590 points,
// a handicap of 13 on the published 18 m tables), lying on a cross 10 mm from
// its centre (50 face units on 40 cm), so the centre is (0, 0) and the spread
// per axis sqrt(6000 / 118) = 7.13 mm.
TShootRec Round590(const std::string& name, const std::string& date, int distance) {
    TShootRec rec;
    rec.Memo.FileName = name;
    rec.Memo.Version = "1.2";
    rec.Memo.Date = *TextToDateTime(date);
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = F40;
    rec.SetGridSize(6, 10);
    const TPoint cross[] = {{50, 0}, {-50, 0}, {0, 50}, {0, -50}};
    for (int i = 1; i <= 60; ++i) {
        const std::uint8_t score = i <= 10 ? ScoreX : i < 60 ? 10 : ScoreMiss;
        rec.Arrows[i] = {i, cross[i % 4].x, cross[i % 4].y, score, 1, 0, 0, ""};
    }
    rec.ShotCount = 60;
    return rec;
}

// Two arrows an end, the second of the record an exception with a comment.
TShootRec Small(const std::string& name, const std::string& date) {
    TShootRec rec;
    rec.Memo.FileName = name;
    rec.Memo.Version = "1.2";
    rec.Memo.Date = *TextToDateTime(date);
    rec.Memo.Distance = 70;
    rec.Memo.FaceType = F122;
    rec.SetGridSize(2, 2);
    rec.Arrows[1] = {1, 100, -200, 9, 1, 0, 0, ""};
    rec.Arrows[2] = {2, -300, 0, 7, 0, 0, 0, "low, \"pulled\""};
    rec.Arrows[3] = {3, 0, 0, ScoreX, 1, 0, 0, ""};
    rec.ShotCount = 3;
    return rec;
}

class Season : public ::testing::Test {
protected:
    std::string Save(const TShootRec& rec, const std::string& name) {
        const std::string path = Folder.File(name);
        THitSaver(rec).SaveToFile(path);
        return path;
    }
    TempFolder Folder;
};

const char* const TrendHeader = "record,date,distance_m,face_cm,shots,points,points_per_arrow,x,"
                                "tens,handicap,group_handicap,center_x_mm,center_y_mm,sigma_mm\r\n";

// Rows come in date order, records of one date in the group's order (the nested
// group's member in its place); a record without distance has no handicaps but
// its group statistics; a record of two counted arrows (an exception left out)
// has them all.
TEST_F(Season, TrendCsvOfAGroupInDateOrderWithNestedGroupAndTies) {
    const std::string inner = Folder.File("inner.hgr");
    PackFiles(inner, {Save(Round590("tie.hit", "2026/05/01 10:00:00", 18), "tie.hit")});
    const std::string season = Folder.File("season.hgr");
    PackFiles(season, {Save(Round590("spring.hit", "2026/05/01 10:00:00", 18), "spring.hit"),
                       Save(Round590("nodist.hit", "2026/04/01", 0), "nodist.hit"), inner,
                       Save(Small("field, 70m.hit", "2026/06/02 8:05:09"), "f.hit")});

    const TRun run = RunCli({"trend", "--csv", season});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // group handicap: ln(sqrt(6000 / 59) mm / (18 m * 0.5 mm * e^(0.00365 * 18))) / ln 1.035 - 6.
    EXPECT_EQ(
        run.Out,
        std::string(TrendHeader) +
            "nodist.hit,2026-04-01T00:00:00,0,40,60,590,9.83,10,49,,,0.00,0.00,7.13\r\n"
            "spring.hit,2026-05-01T10:00:00,18,40,60,590,9.83,10,49,13,-4.60,0.00,0.00,"
            "7.13\r\n"
            "tie.hit,2026-05-01T10:00:00,18,40,60,590,9.83,10,49,13,-4.60,0.00,0.00,7.13\r\n"
            "\"field, "
            "70m.hit\",2026-06-02T08:05:09,70,122,3,26,8.67,1,0,29,16.04,30.50,-61.00,68.20\r\n");
}

// A group of one record gives one row; a hit file is listed under its file's name.
TEST_F(Season, TrendCsvOfOneRecord) {
    const std::string group = Folder.File("one.hgr");
    PackFiles(group, {Save(Small("only.hit", "2026/06/02"), "only.hit")});
    const TRun fromGroup = RunCli({"trend", "--csv", group});
    ASSERT_EQ(fromGroup.Code, 0) << fromGroup.Err;
    EXPECT_EQ(
        fromGroup.Out,
        std::string(TrendHeader) +
            "only.hit,2026-06-02T00:00:00,70,122,3,26,8.67,1,0,29,16.04,30.50,-61.00,68.20\r\n");
    const TRun fromFile =
        RunCli({"trend", "--csv", Save(Small("memo name", "2026/06/02"), "x.hit")});
    EXPECT_EQ(fromFile.Out.substr(std::string(TrendHeader).size(), 6), "x.hit,");
}

// Every placed arrow, in the order of the files and shots: end and shot in the
// end, the position in mm (1 face unit = 0.61 mm on 122 cm), the score as the
// sheet shows it, whether the analysis counts it, and the comment quoted.
TEST_F(Season, ArrowsCsvListsEveryPlacedArrow) {
    const TRun run = RunCli({"arrows", "--csv", Save(Small("a.hit", "2026/06/02"), "a.hit")});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, "record,end,shot,x_mm,y_mm,score,counted,comment\r\n"
                       "a.hit,1,1,61.00,-122.00,9,1,\r\n"
                       "a.hit,1,2,-183.00,0.00,7,0,\"low, \"\"pulled\"\"\"\r\n"
                       "a.hit,2,1,0.00,0.00,X,1,\r\n");
}

TEST_F(Season, TrendNeedsAFormatAndAChartAPictureName) {
    const std::string file = Save(Small("a.hit", "2026/06/02"), "a.hit");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"trend", file},
          {"trend", "--chart", Folder.File("chart.pdf"), file},
          {"trend", "--csv", "--chart", Folder.File("c.png"), file}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Code, 2) << args[1];
        EXPECT_FALSE(run.Err.empty());
        EXPECT_FALSE(std::filesystem::exists(Folder.File("chart.pdf")));
    }
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const std::pair<const char*, const char*> cases[] = {{"plain", "plain"},
                                                         {"a,b", "\"a,b\""},
                                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                         {"two\nlines", "\"two\nlines\""},
                                                         {"", ""},
                                                         {"練習", "練習"}};
    for (const auto& [text, field] : cases)
        EXPECT_EQ(CsvField(text), field) << text;
}

} // namespace
