/*
 * Writes trend rows and the placed arrows of records to a stream as CSV. Both writers send a
 * header and then their rows through one line writer, which quotes each field where needed, so
 * callers pass plain text. Arrow positions are scaled from face units to millimetres on the way
 * out.
 */
#include "files/SeasonCsv.h"

#include "files/DateText.h"
#include "model/Evaluation.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* LineEnd = "\r\n";

// A missing value becomes an empty field, which keeps it distinct from a measured 0.
std::string Number(const std::optional<double>& value, int decimals) {
    return value ? FormatNumber(*value, decimals) : std::string();
}

// Writes the fields as one line.
void WriteLine(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? "," : "") << CsvField(fields[i]);
    out << LineEnd;
}

} // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    // A quote inside the field is doubled, so a"b comes out as "a""b".
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

void WriteTrendCsv(std::ostream& out, const std::vector<TTrendRow>& rows) {
    WriteLine(out, {"record", "date", "distance_m", "face_cm", "shots", "points",
                    "points_per_arrow", "x", "tens", "handicap", "group_handicap", "center_x_mm",
                    "center_y_mm", "sigma_mm"});
    // Fields match the header by position alone, so a column added or moved must change in both
    // lists.
    for (const TTrendRow& row : rows)
        WriteLine(out,
                  {row.Record, DateTimeToIso(row.Date).value_or(""), std::to_string(row.DistanceM),
                   std::to_string(row.FaceCm), std::to_string(row.Shots),
                   std::to_string(row.Points), Number(row.PointsPerArrow, 2), std::to_string(row.X),
                   std::to_string(row.Tens), Number(row.Handicap, 0), Number(row.GroupHandicap, 2),
                   Number(row.CenterXMm, 2), Number(row.CenterYMm, 2), Number(row.SigmaMm, 2)});
}

void WriteArrowsCsv(std::ostream& out, const std::vector<TTrendRecord>& records) {
    WriteLine(out, {"record", "end", "shot", "x_mm", "y_mm", "score", "counted", "comment"});
    for (const TTrendRecord& record : records) {
        const TShootRec& rec = record.Rec;
        // The face's radius is 1000 units: on a 1220 mm face one unit is 0.61 mm, and PosX 100
        // gives 61.
        const double mmPerUnit = FaceDiameterMm(rec.Memo.FaceType) / 2000;
        // PassOf clamps the count to the slots of Arrows, whose shots start at index 1.
        const int placed = PassOf(rec).Arrows;
        for (int i = 1; i <= placed; ++i) {
            const TArrowPosRec& arrow = rec.Arrows[i];
            // With 6 shots to an end, arrow 8 is shot (8 - 1) % 6 + 1 = 2.
            WriteLine(out, {record.Name, std::to_string(rec.EndOfShot(i)),
                            std::to_string((i - 1) % rec.ShtLmtInEnd + 1),
                            FormatNumber(arrow.PosX * mmPerUnit, 2),
                            FormatNumber(arrow.PosY * mmPerUnit, 2), ScoreToText(arrow.Score),
                            arrow.Counted ? "1" : "0", arrow.Comment});
        }
    }
}
