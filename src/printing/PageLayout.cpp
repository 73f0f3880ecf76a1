#include "printing/PageLayout.h"

#include "printing/EvaluationLine.h"
#include "printing/PageTable.h"
#include "printing/RecordTables.h"
#include "printing/TargetPreview.h"
#include "target/Face.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr int PageTop = 100;
constexpr int PageSlot = (TPageLayout::PageHeight - PageTop) / TPageLayout::SlotsPerPage;
constexpr int PageFaceSize = TPageLayout::PageFaceSize;
// The furthest left a face stands: 50 units clear of the page's edge.
constexpr int LeftmostFaceX = PageFaceSize / 2 + 50;
// The top of the first slot's face; the gap between the slots.
constexpr int FirstFaceTop = PageTop + PageSlot / 2 - PageFaceSize / 2;
constexpr int SlotGap = PageSlot - PageFaceSize;

} // namespace

TPageLayout::TPageLayout(std::vector<const TShootRec*> records, int mode)
    : Records(std::move(records)), FMode(static_cast<std::uint8_t>(mode)) {
    FPageScale = FitScale();
    FSlotHeight = SlotHeight();
    FItemsPerPage = std::max(1, (LayoutBottom() - FirstFaceTop + SlotGap) / FSlotHeight);
    FItems = LayOutItems();
    FPages = LayOutPages();
}

QPoint TPageLayout::TableOrigin(const TPageItem& item) {
    return {item.Center.x + item.FaceSize / 2 + 150, item.Center.y - item.FaceSize / 2 + 50};
}

int TPageLayout::PageRight() const {
    return qFloor(PageWidth / FPageScale);
}

bool TPageLayout::WithAnalyzer() const {
    return FMode >= TTargetPreview::AnalyzerModes;
}

int TPageLayout::ItemMode() const {
    return FMode % TTargetPreview::AnalyzerModes;
}

int TPageLayout::LayoutBottom() const {
    return qFloor(ContentBottom / FPageScale);
}

int TPageLayout::TablesHeight(int rows, bool lower) const {
    int height = TRecordTables::ScoreTableSize(0, rows).height();
    if (!lower)
        return height;
    if (ItemMode() == TTargetPreview::ModeScoreNote)
        height += TableGap + TRecordTables::TallyTableSize.height();
    if (WithAnalyzer())
        height += TableGap + TRecordTables::AnalysisTableSize(1).height() + TEvaluationLine::Gap +
                  TEvaluationLine::Height;
    return height;
}

int TPageLayout::RowsFitting(int tableTop, bool lower) const {
    return std::max(1, (LayoutBottom() - tableTop - TablesHeight(0, lower)) /
                           TRecordTables::RowHeight);
}

int TPageLayout::RowsBesideFace(const TShootRec& rec) const {
    const int ends = std::max(0, rec.EndLmtNum);
    TPageItem first; // the face in the first slot
    first.Center = {0, FirstFaceTop + PageFaceSize / 2};
    first.FaceSize = PageFaceSize;
    const int tableTop = TableOrigin(first).y();
    if (tableTop + TablesHeight(ends, true) <= LayoutBottom())
        return ends;
    if (ItemMode() == TTargetPreview::ModePerEnd)
        return RowsFitting(tableTop, true);
    // At least the last row carries over, with the tables under it.
    return std::min(ends - 1, RowsFitting(tableTop, false));
}

int TPageLayout::ItemHeight(const TShootRec& rec) const {
    if (ItemMode() == TTargetPreview::ModeTargetOnly)
        return PageFaceSize;
    const int rows = RowsBesideFace(rec);
    const bool lower = rows == rec.EndLmtNum || ItemMode() == TTargetPreview::ModePerEnd;
    TPageItem face; // centred on the origin
    face.FaceSize = PageFaceSize;
    const int tableTop = TableOrigin(face).y() + PageFaceSize / 2;
    return std::max(PageFaceSize, tableTop + TablesHeight(rows, lower));
}

int TPageLayout::ScoreTablesRight(int faceX) const {
    int widest = 0;
    for (const TShootRec* rec : Records)
        widest = std::max(widest,
                          TRecordTables::ScoreTableSize(std::max(0, rec->ShtLmtInEnd), 0).width());
    TPageItem face;
    face.Center = {faceX, 0};
    face.FaceSize = PageFaceSize;
    return TableOrigin(face).x() + widest + TPageTable::PenWidth / 2;
}

// The faces stand at x 700 with their tables to the right, moved left as far as
// a score table of many shots an end needs to end inside the page (the face
// itself staying on it).
int TPageLayout::FaceCenterX() const {
    constexpr int usual = 700;
    const int overflow = ScoreTablesRight(usual) - PageRight();
    return std::max(LeftmostFaceX, usual - std::max(0, overflow));
}

// What the page must be scaled by for the widest score table, beside a face as
// far left as it goes, to fit across it. Long tables carry over instead.
double TPageLayout::FitScale() const {
    if (ItemMode() == TTargetPreview::ModeTargetOnly)
        return 1.0;
    return std::min(1.0, double(PageWidth) / ScoreTablesRight(LeftmostFaceX));
}

// A third of the page, or what the tallest item needs with the same space below it.
int TPageLayout::SlotHeight() const {
    int slot = PageSlot;
    for (const TShootRec* rec : Records)
        slot = std::max(slot, ItemHeight(*rec) + SlotGap);
    return slot;
}

std::vector<TPageItem> TPageLayout::LayOutItems() const {
    const int mode = ItemMode();
    if (!TTargetPreview::IsPrintMode(FMode))
        return {};
    std::vector<TPageItem> items;
    for (int t = 0; t < static_cast<int>(Records.size()); ++t) {
        TPageItem item;
        item.TargetIndex = t;
        item.FaceSize = PageFaceSize;
        item.FaceZoom = 1;
        item.FaceColor = WithAnalyzer() ? TFace::SchemePale : TFace::SchemeNormal;
        const int ends = Records[t]->EndLmtNum;
        if (mode != TTargetPreview::ModePerEnd) {
            item.AllShots = 1;
            item.EndNo = ends;
            items.push_back(item);
            continue;
        }
        // Every end becomes an item, whether it holds shots or not.
        item.AllShots = 0;
        for (int end = 1; end <= ends; ++end) {
            item.EndNo = end;
            items.push_back(item);
        }
    }
    const int centerX = mode == TTargetPreview::ModeTargetOnly ? PageWidth / 2 : FaceCenterX();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const int d = static_cast<int>(k % FItemsPerPage);
        items[k].Center = {centerX, PageTop + PageSlot / 2 + FSlotHeight * d};
    }
    return items;
}

std::vector<TPageLayout::TPiece> TPageLayout::CarriedOver(const TPageItem& item) const {
    const TShootRec& rec = *Records[item.TargetIndex];
    const int ends = rec.EndLmtNum;
    std::vector<TPiece> pieces;
    TPiece piece{item, true, 1, RowsBesideFace(rec), false};
    pieces.push_back(piece);
    // The tables carried over stand where they stood beside the face.
    piece.Face = false;
    const int tableTop = TableOrigin(item).y();
    while (piece.LastRow < ends) {
        piece.FirstRow = piece.LastRow + 1;
        const int left = ends - piece.LastRow;
        piece.LowerTables = left <= RowsFitting(tableTop, true);
        piece.LastRow +=
            piece.LowerTables ? left : std::min(left - 1, RowsFitting(tableTop, false));
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::vector<TPageLayout::TPiece>> TPageLayout::LayOutPages() const {
    std::vector<std::vector<TPiece>> pages;
    const bool perEnd = ItemMode() == TTargetPreview::ModePerEnd;
    for (std::size_t k = 0; k < FItems.size(); ++k) {
        const TPageItem& item = FItems[k];
        if (k % FItemsPerPage == 0)
            pages.emplace_back();
        const TShootRec& rec = *Records[item.TargetIndex];
        const int rows = RowsBesideFace(rec);
        if (rows == rec.EndLmtNum || ItemMode() == TTargetPreview::ModeTargetOnly) {
            pages.back().push_back({item, true, 1, rows, true});
        } else if (perEnd) {
            // The rows around the item's end.
            const int first = std::clamp(item.EndNo - (rows - 1) / 2, 1, rec.EndLmtNum - rows + 1);
            pages.back().push_back({item, true, first, first + rows - 1, true});
        } else {
            // Alone on its page, its tables carrying over onto the pages after it.
            const std::vector<TPiece> pieces = CarriedOver(item);
            pages.back().push_back(pieces.front());
            for (std::size_t p = 1; p < pieces.size(); ++p)
                pages.push_back({pieces[p]});
        }
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}
