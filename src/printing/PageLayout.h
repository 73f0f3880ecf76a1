// Where the items of a print run go: the faces a page holds one under the
// other in slots, the score, tally and analysis tables beside each face, and
// which rows of a long score table each page shows. It works in page units
// from the records and the print mode alone, once, when it is made.
//
// A page holds three items, each in a third of the page, unless a record's
// tables beside its face reach further down: then every item of the run is
// given the height they need, and fewer fit on a page. A score table too long
// for a page even one item to a page is not drawn smaller: a record's table
// carries over to the pages after its face (the header row repeated on each,
// the tally and analysis tables after its last row), and an end's item shows
// the rows around its end that fit.
#pragma once

#include "model/HitDataType.h"
#include "views/HitAnalyzer.h"

#include <QPoint>

#include <cstdint>
#include <vector>

class TPageLayout {
public:
    static constexpr int PageWidth = 2475;
    static constexpr int PageHeight = 3500;
    static constexpr int SlotsPerPage = 3;
    // The items of a page end above this line; the footer stands below it.
    static constexpr int ContentBottom = 3433;
    static constexpr int FooterTop = 3450;
    // The diameter of a face on a page.
    static constexpr int PageFaceSize = 1000;
    // The tables beside a face stand one under the other, each title in the gap above it.
    static constexpr int TableGap = 50;

    // What a page shows of one item: its face with its shots, or only its
    // tables carried over from an earlier page; the rows of its score table;
    // and whether the tables under the score table follow them.
    struct TPiece {
        TPageItem Item;
        bool Face = true;
        int FirstRow = 1;
        int LastRow = 0;
        bool LowerTables = true;
    };

    // records[i] is the record of target i; mode is a TTargetPreview print mode.
    TPageLayout(std::vector<const TShootRec*> records, int mode);

    // Where the tables start beside an item's face.
    static QPoint TableOrigin(const TPageItem& item);

    // Every item of the run in order, placed on its page; none for a mode
    // that prints nothing.
    const std::vector<TPageItem>& Items() const { return FItems; }
    // The pieces of each page in order; a run without items has one empty page.
    const std::vector<std::vector<TPiece>>& Pages() const { return FPages; }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    int ItemsPerPage() const { return FItemsPerPage; }
    // 1, or less for a run whose score tables of very many shots an end would
    // not fit across a page beside a face: such a run is laid out on a page
    // this much larger and drawn this much smaller, so that no table is cut
    // off at the page's edge.
    double PageScale() const { return FPageScale; }
    // The page's right edge in the run's units.
    int PageRight() const;

private:
    // The height of the tables beside a face: the score table of `rows` rows
    // and, with `lower`, the tables under it.
    int TablesHeight(int rows, bool lower) const;
    // The most score rows that stand from a table top at y down to the
    // content's bottom, with or without the tables under them.
    int RowsFitting(int tableTop, bool lower) const;
    // The score rows an item shows beside its face: every end of its record,
    // or as many as fit on a page.
    int RowsBesideFace(const TShootRec& rec) const;
    // From the top of an item's face to the bottom of the lowest table beside it.
    int ItemHeight(const TShootRec& rec) const;
    int SlotHeight() const;
    // The layout's page height: the content's bottom in the run's units.
    int LayoutBottom() const;
    // The right edge of the widest score table of the run beside a face at x.
    int ScoreTablesRight(int faceX) const;
    double FitScale() const;
    int FaceCenterX() const;
    std::vector<TPageItem> LayOutItems() const;
    std::vector<std::vector<TPiece>> LayOutPages() const;
    // The pieces of a whole record's item whose tables do not fit on its page:
    // the face with the rows that fit, then the rest page by page.
    std::vector<TPiece> CarriedOver(const TPageItem& item) const;
    bool WithAnalyzer() const;
    // The mode without the analyzer.
    int ItemMode() const;

    std::vector<const TShootRec*> Records;
    std::uint8_t FMode;
    double FPageScale;
    int FSlotHeight;
    int FItemsPerPage;
    std::vector<TPageItem> FItems;
    std::vector<std::vector<TPiece>> FPages;
};
