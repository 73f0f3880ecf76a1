/*
 * Draws a record's score, tally, memo and analysis tables. A draw method fills a TPageTable with
 * an origin and column and row edges, draws its frame, then writes the cells, with the painter's
 * state saved before and restored after. The heights of drawn tables are kept in the object, and
 * later tables on a page are placed from them. On a page the score table must therefore come
 * first, then the tally if there is one, then the analysis row.
 */
#include "printing/RecordTables.h"

#include "files/DateText.h"
#include "model/ScoreSheet.h"
#include "printing/EvaluationLine.h"
#include "printing/PageLayout.h"
#include "printing/PageTable.h"
#include "printing/PageText.h"
#include "printing/TargetPreview.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int ScoreHeaderHeight = 70;
constexpr int ShotColumn = 70;
constexpr int EndColumn = 90;
constexpr int TotalColumn = 100;
constexpr int AnalysisColumn = 140;
// The value column takes the rest of the memo table's width: 860 - 360 = 500.
constexpr int MemoLabelColumn = 360;
constexpr int RowHeight = TRecordTables::RowHeight;

// The score texts of the tally's columns, X down to M.
const std::array<const char*, 12> TallyScores = {"X", "10", "9", "8", "7", "6",
                                                 "5", "4",  "3", "2", "1", "M"};

// The two lines of a column heading, which CellText2 writes into one header cell.
struct THeader {
    const char* First;
    const char* Second;
};
// The order must match the values array in DrawAnalysis, and the count of seven is repeated in its
// loops and in AnalysisTableSize.
const std::array<THeader, 7> AnalysisHeaders = {{{"Official", "Score"},
                                                 {"Fit", "Score"},
                                                 {"Center", "Point"},
                                                 {"Offset", "Direction"},
                                                 {"Hit50%", "Area"},
                                                 {"Hit99%", "Area"},
                                                 {"Stdiv", "Point"}}};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The top edges of a header row and `rows` rows under it, closed by the table's height.
std::vector<int> RowsUnderHeader(int rows) {
    // The header is taller than a row, so its top edge is put in front separately: two rows give
    // the edges 0, 70, 120 and 170.
    std::vector<int> edges = TPageTable::Steps(rows, RowHeight, ScoreHeaderHeight);
    edges.insert(edges.begin(), 0);
    return edges;
}

} // namespace

// Must agree with the edges DrawScore builds, since the clipboard picture is sized from it. Six
// shots and 12 ends give 6 * 70 + 90 + 2 * 100 = 710 wide and 12 * 50 + 70 = 670 high.
QSize TRecordTables::ScoreTableSize(int shotsPerEnd, int ends) {
    return {ShotColumn * shotsPerEnd + EndColumn + 2 * TotalColumn,
            RowHeight * ends + ScoreHeaderHeight};
}

QSize TRecordTables::AnalysisTableSize(int rows) {
    return {AnalysisColumn * 7, RowHeight * rows + ScoreHeaderHeight};
}

QString TRecordTables::FaceText(std::uint8_t face) {
    // The face value is the index, so the texts must stay in the order of the face types, with
    // F122 last. The padding blank is part of the text; the page footer trims it.
    static const char* const texts[] = {"F40 ", "F60 ", "F80 ", "F122"};
    return face <= F122 ? QString::fromLatin1(texts[face]) : QString();
}

TRecordTables::TRecordTables(int mode, int pageRight)
    : Mode(static_cast<std::uint8_t>(mode)), PageRight(pageRight) {}

void TRecordTables::DrawScore(QPainter& painter, const TPageItem& item, const TShootRec& rec,
                              const TScoreSheet& sheet, int firstRow, int lastRow) {
    const int n = std::max(0, rec.ShtLmtInEnd);
    // A last row before the first gives no rows, and only the header is drawn.
    const int rows = std::max(0, lastRow - firstRow + 1);
    TPageTable table;
    // At (2, 2) the table sits in the middle of the 4 units that TablePicture adds to its width
    // and height.
    table.Origin =
        Mode >= TTargetPreview::ModeTables ? QPoint(2, 2) : TPageLayout::TableOrigin(item);
    // Column 0 holds the end number and is 90 wide, columns 1 to n hold the shots, n + 1 the end
    // total and n + 2 the running total.
    table.ColX = TPageTable::Steps(n, ShotColumn, EndColumn);
    table.ColX.insert(table.ColX.begin(), 0);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    table.RowY = RowsUnderHeader(rows);
    // Kept for DrawTally and DrawAnalysis, which start below this table on a page.
    ScoreTableHeight = table.RowY.back();

    painter.save();
    table.DrawFrame(painter);
    painter.setPen(Qt::black);
    table.DrawTitle(painter, QStringLiteral("Hit Data: ") + Q(rec.Memo.FileName), PageRight);
    for (int j = 1; j <= n; ++j)
        TPageText::CellText(painter, table.Cell(j, 0), QString::number(j));
    TPageText::CellText2(painter, table.Cell(n + 1, 0), QStringLiteral("End"),
                         QStringLiteral("Total"));
    TPageText::CellText2(painter, table.Cell(n + 2, 0), QStringLiteral("Run"),
                         QStringLiteral("Total"));
    for (int row = 1; row <= rows; ++row) {
        // Row 0 is the header, so with firstRow 7 the table's row 1 shows end 7.
        const int end = firstRow + row - 1;
        painter.setPen(!item.AllShots && end == item.EndNo ? Qt::red : Qt::black);
        TPageText::CellText(painter, table.Cell(0, row), QString::number(end));
        // An end outside the sheet keeps its number, but its other cells stay blank.
        if (end < 1 || end > static_cast<int>(sheet.Rows.size()))
            continue;
        // The slots after the last shot taken stay blank, and an end not yet
        // reached shows no totals, as on the screen.
        const TScoreSheetRow& cells = sheet.Rows[end - 1];
        // The sheet has to belong to the same record, because n texts are read from its row.
        for (int j = 1; j <= n; ++j)
            TPageText::CellText(painter, table.Cell(j, row), Q(cells.Texts[j - 1]));
        if (!cells.HasShots)
            continue;
        TPageText::CellText(painter, table.Cell(n + 1, row), QString::number(cells.EndTotal));
        TPageText::CellText(painter, table.Cell(n + 2, row), QString::number(cells.RunningTotal));
    }
    painter.restore();
}

void TRecordTables::DrawTally(QPainter& painter, const TPageItem& item, const TShootRec& rec,
                              int shots) {
    TPageTable table;
    // On a page the position depends on the height left by DrawScore, so that table has to be
    // drawn before this one.
    table.Origin =
        Mode >= TTargetPreview::ModeTables
            ? QPoint(2, 2)
            : TPageLayout::TableOrigin(item) + QPoint(0, ScoreTableHeight + TPageLayout::TableGap);
    // Twelve score columns and the total make 12 * 70 + 100 = 940, the width given in
    // TallyTableSize.
    table.ColX = TPageTable::Steps(static_cast<int>(TallyScores.size()), ShotColumn);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    // The single row of counts runs from 70 to 120 and so is 50 high, like the rows of the other
    // tables.
    table.RowY = {0, ScoreHeaderHeight, TallyTableSize.height()};
    LowerTableHeight = TallyTableSize.height();

    painter.save();
    table.DrawFrame(painter);
    painter.setPen(Qt::black);
    table.DrawTitle(painter, QStringLiteral("Hit Counts"), PageRight);
    int hits = 0;
    for (int c = 0; c < static_cast<int>(TallyScores.size()); ++c) {
        const int count = CountShownScore(rec, TallyScores[c], shots);
        // The std::string makes this a comparison of characters rather than of pointers. Misses
        // are shown in their own column but left out of the total.
        if (TallyScores[c] != std::string("M"))
            hits += count;
        TPageText::CellText(painter, table.Cell(c, 0), QString::fromLatin1(TallyScores[c]));
        TPageText::CellText(painter, table.Cell(c, 1), QString::number(count));
    }
    // The index just past the scores is the total's column.
    const int last = static_cast<int>(TallyScores.size());
    TPageText::CellText2(painter, table.Cell(last, 0), QStringLiteral("Hit"),
                         QStringLiteral("Total"));
    TPageText::CellText(painter, table.Cell(last, 1), QString::number(hits));
    painter.restore();
}

void TRecordTables::DrawMemo(QPainter& painter, const TShootRec& rec) {
    const TMemoList& memo = rec.Memo;
    TPageTable table;
    table.Origin = {2, 2};
    table.ColX = {0, MemoLabelColumn, MemoTableSize.width()};
    // Ten edges' worth of normal rows, the header and nine items, reach down to 500; the memo text
    // gets the remaining 150 of the table's 650.
    table.RowY = TPageTable::Steps(10, RowHeight);
    table.RowY.push_back(MemoTableSize.height());
    table.HeaderLine = RowHeight;
    LowerTableHeight = MemoTableSize.height();

    // The labels are only marked for translation here and are translated when drawn, in the
    // context of the memo list. The last count is the round's full size, shots per end times ends,
    // not the shots taken so far. Adding an item means changing the row edges above and the memo
    // box below as well.
    const struct {
        const char* Label;
        QString Value;
    } rows[] = {
        // the memo list's items, in its words
        {QT_TRANSLATE_NOOP("THitValueList", "的中ファイル名(.hit)"), Q(memo.FileName)},
        {QT_TRANSLATE_NOOP("THitValueList", "日時"), Q(DateTimeToText(memo.Date).value_or(""))},
        {QT_TRANSLATE_NOOP("THitValueList", "コンディション"), Q(memo.Condition)},
        {QT_TRANSLATE_NOOP("THitValueList", "距離(m)"), QString::number(memo.Distance)},
        {QT_TRANSLATE_NOOP("THitValueList", "的面(size)"), FaceText(memo.FaceType)},
        {QT_TRANSLATE_NOOP("THitValueList", "記録内容"), Q(RecordKindToText(memo.RecordKind))},
        {QT_TRANSLATE_NOOP("THitValueList", "エンド数(回)"), QString::number(rec.EndLmtNum)},
        {QT_TRANSLATE_NOOP("THitValueList", "ショット数(本)／エンド"),
         QString::number(rec.ShtLmtInEnd)},
        {QT_TRANSLATE_NOOP("THitValueList", "ショット合計数(本)"),
         QString::number(rec.ShtLmtInEnd * rec.EndLmtNum)},
    };

    painter.save();
    table.DrawFrame(painter);
    painter.setPen(Qt::black);
    TPageText::CellText(painter, table.Cell(0, 0), tr("項目"));
    TPageText::CellText(painter, table.Cell(1, 0), tr("設定"));
    // Item and value from the cell's left edge plus 2, within the cell.
    const TPageText& text = TPageText::Body();
    auto leftText = [&](int col, int row, const QString& value) {
        const QRect cell = table.Cell(col, row);
        // The text is centred on a normal row's height, not on the cell's, so the label of the
        // tall memo row stands at its top.
        text.DrawWithin(painter, cell.x() + 2, cell.y() + (RowHeight - text.Height()) / 2,
                        cell.width() - 4, value);
    };
    int row = 1;
    for (const auto& line : rows) {
        leftText(0, row, QCoreApplication::translate("THitValueList", line.Label));
        leftText(1, row, line.Value);
        ++row;
    }
    // After the nine items row is 10, the tall last row.
    leftText(0, row, QCoreApplication::translate("THitValueList", "メモ"));
    const QRect memoBox(table.Origin + QPoint(MemoLabelColumn + 2, 10 * RowHeight + 2),
                        QSize(500, 150));
    text.DrawWrapped(painter, memoBox, Q(memo.MemoText));
    painter.restore();
}

void TRecordTables::DrawAnalysis(QPainter& painter, const TPageItem& item, const TShootRec& rec,
                                 bool onPage, std::uint8_t mode, const TAnalyzeDataAry& data) {
    const int rows = onPage ? 1 : std::max(0, rec.EndLmtNum);
    TPageTable table;
    if (onPage) {
        // On a page the analysis follows the score table, and with CalcTotal the tally too. A
        // score table 670 high and a tally of 120 put it 790 plus two gaps below the table origin.
        const int below = ScoreTableHeight + TPageLayout::TableGap +
                          (mode == CalcTotal ? LowerTableHeight + TPageLayout::TableGap : 0);
        table.Origin = TPageLayout::TableOrigin(item) + QPoint(0, below);
    } else {
        table.Origin = {2, 2};
    }
    table.ColX = TPageTable::Steps(7, AnalysisColumn);
    table.RowY = RowsUnderHeader(rows);

    painter.save();
    table.DrawFrame(painter);
    painter.setPen(Qt::black);
    QString title = QStringLiteral("Hit Analyzed Result");
    constexpr int analyzer = TTargetPreview::AnalyzerModes;
    // The suffix follows the print mode, not the mode argument; other print modes keep the plain
    // title.
    if (Mode == TTargetPreview::ModeScoreNote + analyzer ||
        Mode == TTargetPreview::ModeTargetOnly + analyzer)
        title += QStringLiteral(" (Total)");
    else if (Mode == TTargetPreview::ModePerEnd + analyzer)
        title += QStringLiteral(" (End)");
    table.DrawTitle(painter, title, PageRight);
    for (int c = 0; c < 7; ++c)
        TPageText::CellText2(painter, table.Cell(c, 0),
                             QString::fromLatin1(AnalysisHeaders[c].First),
                             QString::fromLatin1(AnalysisHeaders[c].Second));
    // A picture's official scores end by end; a page's only of its own end, so
    // that a page of one end does not add up the ends of the whole record.
    const std::vector<int> officialScores =
        OfficialScores(rec, static_cast<TCalcMode>(mode), onPage ? 0 : rows);
    // On a page the list above is built for no ends, so the score is worked out for the one end
    // asked for. In a picture an end outside the list shows 0.
    const auto official = [&](int end) {
        if (onPage)
            return mode == CalcEnd ? OfficialEndScore(rec, end) : OfficialTotalScore(rec, end);
        return end >= 0 && end < static_cast<int>(officialScores.size()) ? officialScores[end] : 0;
    };
    // A whole record shot part way shows the results of the last end it reached.
    const int reached = rec.EndOfShot(rec.ShotCount);
    // In a round of 12 ends shot as far as end 5, a whole-record item uses end 5, while an item of
    // one end keeps its own number.
    const int onPageEnd = item.AllShots ? std::min(item.EndNo, reached) : item.EndNo;
    for (int row = 1; row <= rows; ++row) {
        const int end = onPage ? onPageEnd : row;
        // The results are indexed by the end number itself, unlike the score sheet's rows, which
        // start at end - 1. An end without a result is shown with a default-constructed one.
        const TAnalyzeData result =
            end >= 0 && end < static_cast<int>(data.size()) ? data[end] : TAnalyzeData{};
        // Same order as AnalysisHeaders.
        const double values[] = {double(official(end)), result.FitScore,      result.CenterValue,
                                 result.Direction,      result.Radius50Value, result.Radius99Value,
                                 result.SigmaRings};
        for (int c = 0; c < 7; ++c)
            TPageText::CellText(painter, table.Cell(c, row),
                                Q(FormatNumber(values[c], c < 2 ? 0 : 2)));
    }
    if (onPage) {
        // The line starts at the table's left edge, a gap below its bottom, and may run to one
        // table gap short of the page's right edge.
        const QPoint under = table.Origin + QPoint(0, table.RowY.back() + TEvaluationLine::Gap);
        TEvaluationLine::Draw(painter, under, PageRight - under.x() - TPageLayout::TableGap, rec);
    }
    painter.restore();
}
