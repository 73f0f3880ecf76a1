// The archer's numbers as lines of text: the templates, the verdict on the
// offset, and the words standing where a number cannot be given.
#include "model/EvaluationText.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(EvaluationText, FillTemplate) {
    const struct {
        const char* Pattern;
        std::vector<std::string> Values;
        const char* Text;
    } cases[] = {
        {"%1 (%2)", {"13", "12.77"}, "13 (12.77)"},
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"95 %: %1", {"x"}, "95 %: x"}, // a "%" before no digit stays
        {"%3", {"a"}, "%3"},            // as does one without a value
        {"%1%", {"5"}, "5%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillTemplate(c.Pattern, c.Values), c.Text) << c.Pattern;
}

TShootRec Record(std::vector<TPoint> shots, int distance) {
    TShootRec rec;
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = F40;
    rec.SetGridSize(6, 2);
    int i = 0;
    for (const TPoint pos : shots)
        rec.PlaceArrow(++i, pos);
    rec.ShotCount = i;
    return rec;
}

std::map<std::string, std::string> Lines(const TShootRec& rec) {
    std::map<std::string, std::string> lines;
    for (const auto& [label, value] : EvaluationLines(Evaluate(rec), rec))
        lines[label] = value;
    return lines;
}

// Four shots 10 mm about the centre on F40, and the same moved 30 mm right.
const std::vector<TPoint> Cross = {{50, 0}, {-50, 0}, {0, 50}, {0, -50}};
const std::vector<TPoint> FarRight = {{200, 0}, {100, 0}, {150, 50}, {150, -50}};

TEST(EvaluationText, LinesOfAGroup) {
    const TShootRec rec = Record(Cross, 18);
    const TEvaluation e = Evaluate(rec);
    auto lines = Lines(rec);
    EXPECT_EQ(lines["方式"], "AGB 2023、屋内 (矢 9.3 mm)、4射のうち4射を解析");
    EXPECT_EQ(lines["ハンディキャップ"],
              FormatNumber(*e.handicap, 0) + " (" + FormatNumber(*e.handicap_exact, 2) + ")");
    EXPECT_EQ(lines["グループのハンディキャップ"], "-0.67");
    EXPECT_EQ(lines["中心に集まれば"],
              FormatNumber(*e.expected_centred, 1) + "点 (ずれの損失 " +
                  FormatNumber(*e.expected_centred - rec.TotalPoints(), 1) + "点)");
    EXPECT_EQ(lines["照準のずれ"], "0.00 mm、0.00時の方向、p = 1.000: ずれは誤差の範囲です");
    EXPECT_EQ(lines["σ"], "8.16 mm (95 %: 5.26〜17.98 mm)");

    lines = Lines(Record(FarRight, 70));
    EXPECT_EQ(lines["方式"], "AGB 2023、屋外 (矢 5.5 mm)、4射のうち4射を解析");
    EXPECT_TRUE(lines["照準のずれ"].starts_with("30.00 mm、3.00時の方向、p = 0.001: "));
    EXPECT_TRUE(lines["照準のずれ"].ends_with("照準のずれは有意です"));
}

TEST(EvaluationText, WhatCannotBeGiven) {
    // No distance: the handicaps and the score they give say so.
    auto lines = Lines(Record(Cross, 0));
    for (const char* label : {"ハンディキャップ", "グループのハンディキャップ", "中心に集まれば"})
        EXPECT_EQ(lines[label], "距離が未設定") << label;
    EXPECT_EQ(lines["σ"], "8.16 mm (95 %: 5.26〜17.98 mm)");
    // One shot: a handicap but no group.
    lines = Lines(Record({{0, 0}}, 18));
    EXPECT_NE(lines["ハンディキャップ"], "-");
    for (const char* label : {"グループのハンディキャップ", "中心に集まれば", "照準のずれ", "σ"})
        EXPECT_EQ(lines[label], "-") << label;
    // Nothing shot yet.
    EXPECT_EQ(Lines(Record({}, 18))["ハンディキャップ"], "-");
}

TEST(EvaluationText, TranslatedWordsAndText) {
    TEvaluationWords words;
    words.Handicap = "Handicap";
    words.NoDistance = "no distance";
    const TShootRec rec = Record(Cross, 0);
    const auto lines = EvaluationLines(Evaluate(rec), rec, words);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].Label, "Handicap");
    EXPECT_EQ(lines[1].Value, "no distance");
    const std::string text = EvaluationText(lines);
    EXPECT_TRUE(text.starts_with("方式: AGB 2023、"));
    EXPECT_NE(text.find("\nHandicap: no distance\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("mm)\n"));
}

} // namespace
