/*
 * Condenses each shoot record into one row of season figures, with points and score counts read
 * from the record and handicaps, centre and spread from a single evaluation of it, then puts the
 * rows in date order.
 */
#include "model/Trend.h"

#include "model/Evaluation.h"

#include <algorithm>

TTrendRow TrendRowOf(const TTrendRecord& record) {
    const TShootRec& rec = record.Rec;
    const TEvaluation e = Evaluate(rec);
    TTrendRow row;
    row.Record = record.Name;
    row.Date = rec.Memo.Date;
    row.DistanceM = rec.Memo.Distance;
    // The cast drops any fraction of a centimetre: 405 mm gives 40.
    row.FaceCm = static_cast<int>(FaceDiameterMm(rec.Memo.FaceType) / 10);
    row.Shots = e.shots;
    row.Points = rec.TotalPoints();
    // Without placed shots the average stays empty, which also avoids dividing by zero.
    if (row.Shots > 0)
        row.PointsPerArrow = static_cast<double>(row.Points) / row.Shots;
    row.X = rec.CountScore("X", rec.ShotCount);
    row.Tens = rec.CountScore("10", rec.ShotCount);
    row.Handicap = e.handicap;
    row.GroupHandicap = e.group_handicap;
    row.CenterXMm = e.center_x_mm;
    row.CenterYMm = e.center_y_mm;
    row.SigmaMm = e.sigma_mm;
    row.OffsetMm = e.offset_mm;
    return row;
}

std::vector<TTrendRow> TrendRows(const std::vector<TTrendRecord>& records) {
    std::vector<TTrendRow> rows;
    rows.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        rows.push_back(TrendRowOf(records[i]));
        // Set before the sort, after which a row's position no longer tells its record.
        rows.back().Source = static_cast<int>(i);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TTrendRow& a, const TTrendRow& b) { return a.Date < b.Date; });
    return rows;
}
