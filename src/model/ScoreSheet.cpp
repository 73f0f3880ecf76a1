/*
 * Lays a record out as a score sheet, one row for each end with its texts, its total and a running
 * total, and offers end scores and a highest-first order of shots. Sorting takes codes worked out
 * afresh from the arrow positions, while the texts and sums use the stored scores. ShownScore
 * folds codes above X into a miss before they are sorted or shown. BuildScoreSheet goes through
 * the ends in order, because the running total builds on the rows before.
 */
#include "model/ScoreSheet.h"

#include <algorithm>
#include <utility>

// Sorts entries 1 to n from high to low, so the buffer needs n + 1 entries. Equal scores may
// change places: 8a, 8b, 10 becomes 10, 8b, 8a. Another sorting method could therefore show tied
// shots in another order.
void OfficialSort(TSortBuffer& buffer, int n) {
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (buffer[i].Score < buffer[j].Score)
                std::swap(buffer[i], buffer[j]);
}

namespace {
bool HasSlot(const TShootRec& rec, int index) {
    return index >= 1 && index < static_cast<int>(rec.Arrows.size());
}
} // namespace

// A result of -1 becomes 255 in the cast, so callers pass it through ShownScore before comparing.
std::uint8_t SheetScoreCode(const TShootRec& rec, int index) {
    if (!HasSlot(rec, index))
        return ScoreMiss;
    const TArrowPosRec& arrow = rec.Arrows[index];
    const int code = TShootRec::ArrowPosToPoint({arrow.PosX, arrow.PosY}, SheetArrowDivisor,
                                                rec.RingCount, rec.XTen);
    return static_cast<std::uint8_t>(code);
}

// Returns shot numbers, not scores: shots 7 to 9 with 8, X and 10 give 8, 9, 7, since X has code
// 11.
std::vector<int> OfficialOrder(const TShootRec& rec, int first, int last) {
    const int n = last - first + 1;
    if (n <= 0)
        return {};
    TSortBuffer buffer(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k)
        buffer[k] = {ShownScore(SheetScoreCode(rec, first + k - 1)), first + k - 1};
    OfficialSort(buffer, n);
    std::vector<int> order;
    order.reserve(n);
    for (int k = 1; k <= n; ++k)
        order.push_back(buffer[k].Index);
    return order;
}

// With 6 an end, end 2 covers shots 7 to 12, cut at ShotCount; an end not yet begun gives 0.
int OfficialEndScore(const TShootRec& rec, int end) {
    const int s = rec.ShtLmtInEnd;
    if (s <= 0)
        return 0;
    int sum = 0;
    for (int i = (end - 1) * s + 1; i <= std::min(end * s, rec.ShotCount); ++i)
        if (HasSlot(rec, i))
            sum += ScoreToPoints(rec.Arrows[i].Score);
    return sum;
}

int OfficialTotalScore(const TShootRec& rec, int end) {
    int sum = 0;
    for (int k = 1; k <= end; ++k)
        sum += OfficialEndScore(rec, k);
    return sum;
}

// Indexed by end number, with entry 0 left at 0. Ends of 50 and 48 give 50, 98 in CalcTotal mode
// and 50, 48 otherwise.
std::vector<int> OfficialScores(const TShootRec& rec, TCalcMode mode, int ends) {
    std::vector<int> scores(static_cast<std::size_t>(std::max(0, ends)) + 1, 0);
    int running = 0;
    for (int end = 1; end <= ends; ++end) {
        const int endScore = OfficialEndScore(rec, end);
        running += endScore;
        scores[end] = mode == CalcTotal ? running : endScore;
    }
    return scores;
}

int ScoreTextsTotal(const std::vector<std::string>& texts) {
    int sum = 0;
    for (const std::string& text : texts)
        if (!text.empty())
            sum += TextToPoints(text);
    return sum;
}

std::uint8_t ShownScore(std::uint8_t code) {
    return code > ScoreX ? ScoreMiss : code;
}

std::string ShotScoreText(const TShootRec& rec, int index) {
    return HasSlot(rec, index) ? ScoreToText(ShownScore(rec.Arrows[index].Score)) : std::string();
}

// Unlike CountScore, this counts shots outside the scored area under "M", to agree with the texts
// shown.
int CountShownScore(const TShootRec& rec, const std::string& text, int n) {
    const std::uint8_t code = TextToScore(text);
    int count = 0;
    for (int i = 1; i <= n && HasSlot(rec, i); ++i)
        count += ShownScore(rec.Arrows[i].Score) == code;
    return count;
}

namespace {
// The end's shots in the sheet's order, then its slots not yet shot.
std::vector<int> ShotsOfEnd(const TShootRec& rec, int end, TScoringType type, int shots) {
    const int s = rec.ShtLmtInEnd;
    const int first = (end - 1) * s + 1;
    const int lastShot = std::min(first + s - 1, shots);
    std::vector<int> order;
    if (type == TScoringType::Official)
        order = OfficialOrder(rec, first, lastShot);
    else
        for (int i = first; i <= lastShot; ++i)
            order.push_back(i);
    // Fills the row to s entries. With 6 an end and 8 shots, end 2 adds 9 to 12; end 3 has no
    // shots, and max starts it at 13 and not at 9.
    for (int i = std::max(first, lastShot + 1); i < first + s; ++i)
        order.push_back(i);
    return order;
}
} // namespace

TScoreSheet BuildScoreSheet(const TShootRec& rec, TScoringType type) {
    return BuildScoreSheet(rec, type, rec.ShotCount);
}

// The shots argument stands in for ShotCount, so a sheet can stop at an earlier shot without
// changing the record. A grid without ends or shots gives an empty sheet.
TScoreSheet BuildScoreSheet(const TShootRec& rec, TScoringType type, int shots) {
    TScoreSheet sheet;
    const int s = rec.ShtLmtInEnd;
    if (s <= 0 || rec.EndLmtNum <= 0)
        return sheet;
    sheet.Scored = rec.Memo.RecordKind != Template;
    sheet.Rows.resize(rec.EndLmtNum);
    int running = 0;
    for (int end = 1; end <= rec.EndLmtNum; ++end) {
        TScoreSheetRow& row = sheet.Rows[end - 1];
        row.Texts.resize(s);
        row.Shots.assign(s, 0);
        // Rows of a Template keep blank texts and shot number 0 in every cell.
        if (!sheet.Scored)
            continue;
        row.Shots = ShotsOfEnd(rec, end, type, shots);
        // Slots past the given shots stay blank, though Shots still names them.
        for (int c = 0; c < s; ++c)
            if (row.Shots[c] <= shots)
                row.Texts[c] = ShotScoreText(rec, row.Shots[c]);
        row.HasShots = (end - 1) * s < shots;
        // Summed from the texts, so the total agrees with the cells as shown.
        row.EndTotal = ScoreTextsTotal(row.Texts);
        running += row.EndTotal;
        row.RunningTotal = running;
    }
    return sheet;
}
