// The page renderer: draws targets with their shots and their score, tally,
// analysis and memo tables in page units on any painter (screen, image,
// picture, SVG, printer), lays a print run out three items to a page, each page
// with a footer naming its records and its number, and sends the pages to a
// printer or a PDF file, and draws one face or one table as a picture for the
// clipboard. It reads the records of its targets and never changes them.
#pragma once

#include "model/AnalyzeData.h"
#include "model/ScoreSheet.h"
#include "views/HitAnalyzer.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class TTarget;

// What a print run came to.
struct TPrintOutcome {
    enum TResult { Printed, Cancelled, Failed };
    TResult Result = Printed;
    QString Reason; // for Failed: what went wrong, in the user's words
};

// Called before each page is drawn (page counted from 0); false cancels the run.
using TPageProgress = std::function<bool(int page, int pageCount)>;

// A picture for the clipboard: drawn over Extent units and shown at Size.
struct TPicture {
    QSize Extent;
    QSize Size;
    std::function<void(QPainter&)> Paint;
};

class TTargetPreview {
    Q_DECLARE_TR_FUNCTIONS(TTargetPreview)

public:
    // Print modes: 0 target with score and tally tables, 1 target only, 2 one
    // item per end; 10, 11, 12 the same with the analyzer; 100 table copies.
    enum : std::uint8_t {
        ModeScoreNote = 0,
        ModeTargetOnly = 1,
        ModePerEnd = 2,
        AnalyzerModes = 10,
        ModeTables = 100
    };
    static constexpr int PageWidth = 2475;
    static constexpr int PageHeight = 3500;
    // A page holds three items, each in a third of the page, unless a record's
    // tables beside its face reach further down: then every item of the run is
    // given the height they need, and fewer fit on a page. A score table too
    // long for a page even one item to a page is not drawn smaller: a record's
    // table carries over to the pages after its face (the header row repeated
    // on each, the tally and analysis tables after its last row), and an end's
    // item shows the rows around its end that fit.
    static constexpr int SlotsPerPage = 3;
    // The items of a page end above this line; the footer stands below it.
    static constexpr int ContentBottom = 3433;
    static constexpr int FooterTop = 3450;
    // Each printed page leaves this many printer dots free inside the printable area.
    static constexpr int PrinterMargin = 100;

    TTargetPreview(QList<TTarget*> targets, int mode);

    int Mode() const { return FMode; }
    bool WithAnalyzer() const { return FMode >= AnalyzerModes; }
    static bool IsPrintMode(int mode);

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

    // Every item of a print run in order, placed on its page; none for a mode
    // that prints nothing. Laid out once: the targets and the mode are fixed.
    const std::vector<TPageItem>& PrintItems() const { return Items; }
    // The pieces of each page in order; a run without items has one empty page.
    const std::vector<std::vector<TPiece>>& Pages() const { return FPages; }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    int ItemsPerPage() const { return FItemsPerPage; }
    // 1, or less for a run whose score tables of very many shots an end would
    // not fit across a page beside a face: such a run is laid out on a page
    // this much larger and drawn this much smaller, so that no table is cut
    // off at the page's edge.
    double PageScale() const { return FPageScale; }
    // Draws page `page` (from 0) in page units, with its footer.
    void DrawPage(QPainter& painter, int page);
    // Draws every page onto a printer or a PDF writer, each stretched onto its
    // printable area less the margin. A failed page ends the job; nothing
    // half-done is reported as printed. `where` names the printer or the file
    // in a failure's reason.
    TPrintOutcome PrintPages(QPagedPaintDevice& device, const QString& where,
                             const TPageProgress& progress = {});

    // The families the page's texts ask for, the last the CJK face the program
    // draws its Japanese with.
    static QStringList PageFontFamilies();

    // The pictures of the clipboard copies, of the first target.
    TPicture TargetPicture();
    TPicture ScorePicture();
    TPicture TallyPicture();
    TPicture AnalysisPicture();
    TPicture MemoPicture();
    void CopyTargetPicture();
    void CopyScorePicture();
    void CopyTallyPicture();
    void CopyAnalysisPicture();
    void CopyMemoPicture();

    // Where a table of the given size starts beside an item's face.
    static QPoint TableOrigin(const TPageItem& item);
    static QSize ScoreTableSize(int shotsPerEnd, int ends);
    static constexpr QSize TallyTableSize{940, 120};
    static constexpr QSize MemoTableSize{860, 650};
    static QSize AnalysisTableSize(int rows);
    // The line of the archer's numbers that pages with the analyzer carry under
    // the analysis (under the face in mode 11): handicap, group handicap and the
    // score if centred.
    static QString EvaluationLine(const TShootRec& rec);
    // Where that line stands below the analysis table, and how high it is.
    static constexpr int EvaluationLineGap = 30;
    static constexpr int EvaluationLineHeight = 40;

private:
    // A table's cell edges: left offsets of the columns and top offsets of the
    // rows, relative to Origin, each list closed by the table's width or height.
    struct TTable {
        QPoint Origin;
        std::vector<int> ColX;
        std::vector<int> RowY;
        int HeaderLine = 69;
        QRect Cell(int col, int row) const;
    };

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
    TTarget* TargetOf(const TPageItem& item) const;
    void DrawPiece(QPainter& painter, const TPiece& piece);
    // The footer of a page: the records it shows, each with its file name,
    // date, distance, face and kind, and the page's number in the run.
    void DrawFooter(QPainter& painter, int page) const;
    // `analysisRow`: the analysis table's row under the other tables, with the
    // analyzer's circles over the face.
    void DrawTarget(QPainter& painter, const TPageItem& item, bool analysisRow = true);
    void DrawShots(QPainter& painter, const TPageItem& item, bool analysisRow);
    // On a page (`onPage`) the analyzer's circles over the face (`circles`)
    // and the row of the item's end under the tables (`table`); in a picture
    // the table of every end.
    void DrawAnalysis(QPainter& painter, const TPageItem& item, bool onPage, std::uint8_t mode,
                      bool circles, bool table);
    // Rows firstRow..lastRow of the item's score table under its header row.
    void DrawScoreTable(QPainter& painter, const TPageItem& item, int firstRow, int lastRow);
    void DrawTallyTable(QPainter& painter, const TPageItem& item);
    void DrawMemoTable(QPainter& painter, const TPageItem& item);
    void DrawAnalyzedParam(QPainter& painter, const TPageItem& item, bool onPage,
                           std::uint8_t mode, const TAnalyzeDataAry& data);
    static void DrawFrame(QPainter& painter, const TTable& table);
    // A table's title above it, made to fit between the table's left edge and
    // the page's right edge.
    void DrawTitle(QPainter& painter, const TTable& table, const QString& title) const;
    // The evaluation line from (x, top), squeezed across into the width.
    static void DrawEvaluationLine(QPainter& painter, QPoint at, int width, const TShootRec& rec);
    // A picture of one table drawn at (2, 2), shown at a third of the table's size.
    TPicture TablePicture(QSize table, std::function<void(QPainter&, const TPageItem&)> draw);
    TPageItem FirstTargetItem(QPoint center, int faceSize) const;

    QList<TTarget*> Targets;
    std::uint8_t FMode;
    int FSlotHeight;
    double FPageScale;
    int FItemsPerPage;
    std::vector<TPageItem> Items;
    std::vector<std::vector<TPiece>> FPages;
    // The score sheet of each target as the screen shows it.
    std::vector<TScoreSheet> Sheets;
    std::uint8_t AnalyzeMode = 0;
    int ScoreTableHeight = 0;
    int LowerTableHeight = 0;
    int MarkRadius = 0;
};
