// The tables of one record on a page or a clipboard picture: the score table
// end by end, the tally of hits by score, the memo and the analysis results.
// On a page they stand one under the other beside the face from
// TPageLayout::TableOrigin, the analysis row followed by the evaluation line;
// in a picture each stands alone at (2, 2). It remembers the height of the
// tables it drew last, for the ones that follow under them.
#pragma once

#include "model/AnalyzeData.h"
#include "model/HitDataType.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;
struct TPageItem;
struct TScoreSheet;

class TRecordTables {
    Q_DECLARE_TR_FUNCTIONS(TRecordTables)

public:
    static constexpr int RowHeight = 50;
    static QSize ScoreTableSize(int shotsPerEnd, int ends);
    static constexpr QSize TallyTableSize{940, 120};
    static constexpr QSize MemoTableSize{860, 650};
    static QSize AnalysisTableSize(int rows);
    // The face type as the memo names it ("F40 " to "F122"); empty for an unknown one.
    static QString FaceText(std::uint8_t face);

    // For the tables of a print run in `mode`, whose page ends on the right at pageRight.
    TRecordTables(int mode, int pageRight);

    // Rows firstRow..lastRow of the record's score table under its header row;
    // an item of one end has that end's number in red.
    void DrawScore(QPainter& painter, const TPageItem& item, const TShootRec& rec,
                   const TScoreSheet& sheet, int firstRow, int lastRow);
    // The hits of the first `shots` shots counted by score.
    void DrawTally(QPainter& painter, const TPageItem& item, const TShootRec& rec, int shots);
    void DrawMemo(QPainter& painter, const TShootRec& rec);
    // On a page the row of the item's end (of the whole record with
    // CalcTotal), under the score table and, for the whole record, the tally;
    // in a picture a row for every end.
    void DrawAnalysis(QPainter& painter, const TPageItem& item, const TShootRec& rec, bool onPage,
                      std::uint8_t mode, const TAnalyzeDataAry& data);

private:
    std::uint8_t Mode;
    int PageRight;
    int ScoreTableHeight = 0;
    int LowerTableHeight = 0;
};
