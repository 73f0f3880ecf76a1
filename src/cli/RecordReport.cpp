/*
 * Turns hit and group files into reports and writes them as JSON or aligned text. ReportsOfFile
 * pairs each record as read with the copy ShownRecord prepares, and WriteJson or WriteText then
 * walks the reports one by one. Memo items come from the stored record, while sheet, tally,
 * points, analyses and evaluation are computed from the shown one, so a template keeps its notes
 * but scores nothing. Both formats use the same Tally and Analysis helpers, which keeps their
 * numbers alike. SeasonRecords reduces the same reports to a name and the shown record.
 */
#include "cli/RecordReport.h"

#include "cli/JsonWriter.h"
#include "files/DateText.h"
#include "files/HitSaveAndLoad.h"
#include "model/AnalyzeData.h"
#include "model/Evaluation.h"
#include "model/EvaluationText.h"
#include "model/ScoreSheet.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iomanip>

namespace {

const std::array<std::string, 12> TallyRings = {"X", "10", "9", "8", "7", "6",
                                                "5", "4",  "3", "2", "1", "M"};

struct TallyCount {
    std::string Ring;
    int Count;
};

// Arrows per ring over the shown shots, then "Hit": every ring but M.
std::vector<TallyCount> Tally(const TShootRec& rec) {
    std::vector<TallyCount> tally;
    int hits = 0;
    for (const auto& ring : TallyRings) {
        const int count = CountShownScore(rec, ring, rec.ShotCount);
        tally.push_back({ring, count});
        // X and 10 are counted apart and both are hits: 2 X, 3 tens and 1 M give Hit 5.
        if (ring != "M")
            hits += count;
    }
    tally.push_back({"Hit", hits});
    return tally;
}

struct AnalysisRow {
    int End;
    int Official;
    TAnalyzeData Data;
};

// The analysis table after switching the analyzer to the mode: one row per end reached.
std::vector<AnalysisRow> Analysis(const TShootRec& rec, TCalcMode mode) {
    // Indexed by end number, so the rows never use slot 0 and 12 ends need 13 slots.
    TAnalyzeDataAry data(rec.EndLmtNum + 1);
    CalcAllShots(rec, mode, data);
    // The end of the last shown shot, capped at the last slot of data: with 12 ends nothing above
    // index 12 is read, even if the shot count reaches further.
    const int lastEnd = std::min(rec.EndOfShot(rec.ShotCount), static_cast<int>(data.size()) - 1);
    const std::vector<int> official = OfficialScores(rec, mode, lastEnd);
    std::vector<AnalysisRow> rows;
    // official is read at the same end numbers as data. A lastEnd below 1 gives no rows.
    for (int end = 1; end <= lastEnd; ++end)
        rows.push_back({end, official[end], data[end]});
    return rows;
}

// A serial that DateTimeToText cannot convert gives an empty text, so the item still appears,
// without a value.
std::string DateText(double serial) {
    return DateTimeToText(serial).value_or("");
}

std::vector<std::pair<std::string, std::string>> MemoItems(const TShootRec& rec) {
    return {{"的中ファイル名(.hit)", rec.Memo.FileName},
            {"日時", DateText(rec.Memo.Date)},
            {"コンディション", rec.Memo.Condition},
            {"距離(m)", std::to_string(rec.Memo.Distance)},
            {"的面(size)", FaceTypeToText(rec.Memo.FaceType)},
            {"記録内容", RecordKindToText(rec.Memo.RecordKind)},
            {"エンド数(回)", std::to_string(rec.EndLmtNum)},
            {"ショット数(本)／エンド", std::to_string(rec.ShtLmtInEnd)},
            {"ショット合計数(本)", std::to_string(rec.TotalShots())},
            {"メモ", rec.Memo.MemoText}};
}

void JsonAnalysis(JsonWriter& json, const std::vector<AnalysisRow>& rows) {
    json.BeginArray();
    for (const auto& row : rows) {
        const TAnalyzeData& d = row.Data;
        json.BeginObject();
        json.Field("end", row.End);
        json.Field("official", row.Official);
        json.Field("fit_score", d.FitScore);
        json.Field("center_x", d.Center.x);
        json.Field("center_y", d.Center.y);
        json.Field("center_value", d.CenterValue);
        json.Field("direction", d.Direction);
        json.Field("radius50", d.Radius50);
        json.Field("radius99", d.Radius99);
        json.Field("sigma", d.Sigma);
        json.Field("radius50_value", d.Radius50Value);
        json.Field("radius99_value", d.Radius99Value);
        json.Field("sigma_rings", d.SigmaRings);
        json.Field("shot_value_sum", d.ShotValueSum);
        json.EndObject();
    }
    json.EndArray();
}

// The key is written even without a value, as null, so a reader finds the same keys in every
// evaluation.
void JsonOptional(JsonWriter& json, const std::string& name, const std::optional<double>& value) {
    json.Key(name);
    if (value)
        json.Number(*value);
    else
        json.Null();
}

void JsonEvaluation(JsonWriter& json, const TEvaluation& e) {
    json.BeginObject();
    json.Field("scheme", e.scheme);
    json.Key("indoor");
    json.Bool(e.indoor);
    json.Field("arrow_diameter_mm", e.arrow_diameter_mm);
    json.Field("shots", e.shots);
    // Written out here instead of through JsonOptional, because the handicap goes out as an
    // integer and that helper takes doubles.
    json.Key("handicap");
    if (e.handicap)
        json.Number(static_cast<long long>(*e.handicap));
    else
        json.Null();
    JsonOptional(json, "handicap_exact", e.handicap_exact);
    json.Field("counted", e.counted);
    JsonOptional(json, "center_x_mm", e.center_x_mm);
    JsonOptional(json, "center_y_mm", e.center_y_mm);
    JsonOptional(json, "offset_mm", e.offset_mm);
    JsonOptional(json, "clock", e.clock);
    JsonOptional(json, "sigma_mm", e.sigma_mm);
    json.Key("sigma_ci95_mm");
    if (e.sigma_ci95_mm) {
        json.BeginArray();
        for (const double bound : *e.sigma_ci95_mm)
            json.Number(bound);
        json.EndArray();
    } else {
        json.Null();
    }
    JsonOptional(json, "offset_p", e.offset_p);
    JsonOptional(json, "group_handicap", e.group_handicap);
    JsonOptional(json, "expected_centred", e.expected_centred);
    json.EndObject();
}

void JsonSheet(JsonWriter& json, const TScoreSheet& sheet) {
    json.BeginArray();
    for (const auto& row : sheet.Rows)
        json.StringArray(row.Texts);
    json.EndArray();
}

// One total per end; none for a sheet that shows no scores (a template).
void JsonTotals(JsonWriter& json, const TScoreSheet& sheet, int TScoreSheetRow::*total) {
    // The member pointer picks the total, so end and running totals share this loop. An unscored
    // sheet yields an empty array, not zeros that would read as scores.
    json.BeginArray();
    for (const auto& row : sheet.Rows)
        if (sheet.Scored)
            json.Number(static_cast<long long>(row.*total));
    json.EndArray();
}

void JsonArrows(JsonWriter& json, const TShootRec& rec) {
    json.BeginArray();
    // Arrows are numbered from 1, so slot 0 is passed over. Both bounds are needed: 36 shots with
    // 37 slots write arrows 1 to 36, while a vector of only 31 slots stops at 30.
    for (int i = 1; i <= rec.TotalShots() && i < static_cast<int>(rec.Arrows.size()); ++i) {
        const TArrowPosRec& a = rec.Arrows[i];
        json.BeginObject();
        json.Field("index", a.Index);
        json.Field("x", a.PosX);
        json.Field("y", a.PosY);
        json.Field("score", a.Score);
        json.Field("counted", a.Counted);
        json.Field("spare1", a.Spare1);
        json.Field("spare2", a.Spare2);
        json.Field("comment", a.Comment);
        json.EndObject();
    }
    json.EndArray();
}

void JsonRecord(JsonWriter& json, const RecordReport& report) {
    const TShootRec& stored = report.Stored;
    const TShootRec& shown = report.Shown;
    // The cells and both kinds of totals below come from this one RealHit sheet; the Official
    // sheet adds cells only.
    const TScoreSheet sheet = BuildScoreSheet(shown, TScoringType::RealHit);
    json.BeginObject();
    json.Field("source", report.Source);
    json.Key("group");
    json.StringArray(report.Group);
    json.Field("file_name", stored.Memo.FileName);
    json.Field("version", stored.Memo.Version);
    json.Field("memo_text", stored.Memo.MemoText);
    json.Field("spare", stored.Memo.Spare);
    json.Field("date", DateText(stored.Memo.Date));
    json.Field("condition", stored.Memo.Condition);
    json.Field("distance", stored.Memo.Distance);
    json.Field("face", FaceTypeToText(stored.Memo.FaceType));
    json.Field("kind", stored.Memo.RecordKind);
    json.Field("shots_per_end", stored.ShtLmtInEnd);
    json.Field("ends", stored.EndLmtNum);
    // Taken from the shown record, so it is 0 for a template, whatever count the file holds.
    json.Field("shot_count", shown.ShotCount);
    json.Key("arrows");
    // The arrows are written as stored, so those of a template appear here although its sheet is
    // built without them.
    JsonArrows(json, stored);
    json.Key("sheet");
    JsonSheet(json, sheet);
    json.Key("sheet_official");
    JsonSheet(json, BuildScoreSheet(shown, TScoringType::Official));
    json.Key("end_totals");
    JsonTotals(json, sheet, &TScoreSheetRow::EndTotal);
    json.Key("running_totals");
    JsonTotals(json, sheet, &TScoreSheetRow::RunningTotal);
    json.Key("tally");
    json.BeginObject();
    for (const auto& [ring, count] : Tally(shown))
        json.Field(ring, count);
    json.EndObject();
    json.Field("total_points", shown.TotalPoints());
    json.Key("analysis_total");
    JsonAnalysis(json, Analysis(shown, CalcTotal));
    json.Key("analysis_end");
    JsonAnalysis(json, Analysis(shown, CalcEnd));
    json.Key("evaluation");
    JsonEvaluation(json, Evaluate(shown));
    json.EndObject();
}

// Text tables: every cell right-aligned in a column of the given width, after
// at least one blank, so that a text as wide as its column or wider does not
// run into the one before it.
void Cell(std::ostream& out, const std::string& text, int width) {
    // The blank counts toward the width: 10 at width 4 becomes two blanks and two digits, while
    // 12345 still gets one blank and widens the row. setw lasts for one output, so each cell sets
    // it.
    out << ' ' << std::setw(width - 1) << text;
}

void TextSheet(std::ostream& out, const TScoreSheet& sheet, int shotsPerEnd) {
    Cell(out, "End", 4);
    for (int c = 1; c <= shotsPerEnd; ++c)
        Cell(out, std::to_string(c), 4);
    // With their leading blanks these headings are 10 and 9 characters wide, the widths of the two
    // total cells below; change them together.
    out << "  EndTotal  Running\n";
    for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
        const TScoreSheetRow& row = sheet.Rows[r];
        Cell(out, std::to_string(r + 1), 4);
        for (const auto& text : row.Texts)
            Cell(out, text, 4);
        Cell(out, sheet.Scored ? std::to_string(row.EndTotal) : "", 10);
        Cell(out, sheet.Scored ? std::to_string(row.RunningTotal) : "", 9);
        out << '\n';
    }
}

void TextAnalysis(std::ostream& out, const std::string& title,
                  const std::vector<AnalysisRow>& rows) {
    out << title << '\n';
    // Each heading with its leading blanks is as wide as its column: 4, 10, 5, 8, 11, 8, 8 and 7.
    // A changed Cell width below needs the same change here.
    out << " End  Official  Fit  Center  Direction  Hit50%  Hit99%  Stdiv\n";
    for (const auto& row : rows) {
        const TAnalyzeData& d = row.Data;
        Cell(out, std::to_string(row.End), 4);
        Cell(out, FormatNumber(row.Official, 0), 10);
        Cell(out, FormatNumber(d.FitScore, 0), 5);
        Cell(out, FormatNumber(d.CenterValue, 2), 8);
        Cell(out, FormatNumber(d.Direction, 2), 11);
        Cell(out, FormatNumber(d.Radius50Value, 2), 8);
        Cell(out, FormatNumber(d.Radius99Value, 2), 8);
        Cell(out, FormatNumber(d.SigmaRings, 2), 7);
        out << '\n';
    }
}

// The official flag changes only the score sheet; tally, points, analyses and evaluation are
// computed the same way for both settings.
void TextRecord(std::ostream& out, const RecordReport& report, bool official) {
    const TShootRec& shown = report.Shown;
    out << "== " << report.Source;
    for (const auto& title : report.Group)
        out << " / " << title;
    out << '\n';
    for (const auto& [key, value] : MemoItems(report.Stored))
        out << key << ": " << value << '\n';
    out << '\n';
    TextSheet(out,
              BuildScoreSheet(shown, official ? TScoringType::Official : TScoringType::RealHit),
              shown.ShtLmtInEnd);
    out << "\n集計：";
    for (const auto& [ring, count] : Tally(shown))
        out << "  " << ring << " " << count;
    out << "\n合計：  " << shown.TotalPoints() << "点\n\n";
    TextAnalysis(out, "Total解析", Analysis(shown, CalcTotal));
    TextAnalysis(out, "End解析", Analysis(shown, CalcEnd));
    out << "\n評価\n" << EvaluationText(EvaluationLines(Evaluate(shown), shown));
}

} // namespace

// Works on a copy, so the stored record keeps its own ring settings and arrows for the JSON
// output.
TShootRec ShownRecord(const TShootRec& stored) {
    TShootRec shown = stored;
    shown.RingCount = 10;
    shown.XTen = true;
    if (shown.Memo.RecordKind == Template) {
        // Every slot is emptied but the number of slots stays, so arrow numbers remain valid
        // indexes as before.
        shown.Arrows.assign(shown.Arrows.size(), TArrowPosRec{});
        shown.ShotCount = 0;
    }
    return shown;
}

std::vector<RecordReport> ReportsOfFile(const std::string& file) {
    auto report = [&](std::vector<std::string> group, const TShootRec& rec) {
        return RecordReport{file, std::move(group), rec, ShownRecord(rec)};
    };
    // A single hit file gives one report with an empty Group; SeasonRecords relies on that to tell
    // it from a group member.
    if (!IsGroupFileName(file)) {
        THitLoader loader;
        loader.LoadFromFile(file);
        return {report({}, loader.ShootRec())};
    }
    const TGroupContents contents = ReadGroupFile(file);
    std::vector<RecordReport> reports;
    for (const auto& member : contents.Members) {
        // A record directly in the group carries one title, one inside a nested group two, outer
        // first. A nested group without records adds nothing.
        if (!member.IsGroup) {
            reports.push_back(report({contents.Title}, member.Rec));
            continue;
        }
        for (const auto& rec : member.Records)
            reports.push_back(report({contents.Title, member.Name}, rec));
    }
    return reports;
}

std::vector<TTrendRecord> SeasonRecords(const std::vector<std::string>& files) {
    std::vector<TTrendRecord> records;
    for (const auto& file : files)
        for (auto& report : ReportsOfFile(file)) {
            std::string name = report.Stored.Memo.FileName;
            // A record outside a group takes its file's name, whatever its memo says, and so does
            // a member without a name: rounds/may.hit gives may.hit.
            if (report.Group.empty() || name.empty())
                name = std::filesystem::path(file).filename().string();
            records.push_back({std::move(name), std::move(report.Shown)});
        }
    return records;
}

// All reports go into one records array, so several files still form a single JSON document;
// without reports the array is empty.
void WriteJson(std::ostream& out, const std::vector<RecordReport>& reports) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("records");
    json.BeginArray();
    for (const auto& report : reports)
        JsonRecord(json, report);
    json.EndArray();
    json.EndObject();
    out << '\n';
}

void WriteText(std::ostream& out, const std::vector<RecordReport>& reports, bool official) {
    for (const auto& report : reports) {
        TextRecord(out, report, official);
        out << '\n';
    }
}
