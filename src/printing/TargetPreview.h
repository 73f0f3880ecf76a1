// The page renderer: draws targets with their shots and their score, tally,
// analysis and memo tables in page units on any painter (screen, image,
// picture, SVG, printer), lays a print run out three items to a page and sends
// the pages to a printer, and draws one face or one table as a picture for the
// clipboard. It reads the records of its targets and never changes them.
#pragma once

#include "model/AnalyzeData.h"
#include "views/HitAnalyzer.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;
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
    // given the height they need, and fewer fit on a page.
    static constexpr int SlotsPerPage = 3;
    // Each printed page leaves this many printer dots free inside the printable area.
    static constexpr int PrinterMargin = 100;

    TTargetPreview(QList<TTarget*> targets, int mode);

    int Mode() const { return FMode; }
    bool WithAnalyzer() const { return FMode >= AnalyzerModes; }
    static bool IsPrintMode(int mode);

    // Every item of a print run in order, placed on its page; none for a mode
    // that prints nothing. Laid out once: the targets and the mode are fixed.
    const std::vector<TPageItem>& PrintItems() const { return Items; }
    // At least one: a run without items prints one empty page.
    int PageCount() const;
    int ItemsPerPage() const { return FItemsPerPage; }
    // 1, or less for a run whose tables would not fit on a page even one item
    // to a page (very many ends, or very many shots an end): such a run is laid
    // out on a page this much larger and drawn this much smaller, so that no
    // table is cut off at the page's edge.
    double PageScale() const { return FPageScale; }
    // Draws page `page` (from 0) in page units.
    void DrawPage(QPainter& painter, int page);
    // Draws every page onto the printer, each stretched onto its printable area
    // less the margin. A failed page ends the job; nothing half-done is reported
    // as printed.
    TPrintOutcome PrintPages(QPrinter& printer, const TPageProgress& progress = {});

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

    // From the top of an item's face to the bottom of the lowest table beside it.
    int ItemHeight(const TShootRec& rec) const;
    int SlotHeight() const;
    // The right edge of the widest score table of the run beside a face at x.
    int ScoreTablesRight(int faceX) const;
    double FitScale() const;
    int FaceCenterX() const;
    std::vector<TPageItem> LayOutItems() const;
    TTarget* TargetOf(const TPageItem& item) const;
    void DrawItem(QPainter& painter, const TPageItem& item);
    void DrawTarget(QPainter& painter, const TPageItem& item);
    void DrawShots(QPainter& painter, const TPageItem& item);
    void DrawAnalysis(QPainter& painter, const TPageItem& item, bool onPage, std::uint8_t mode);
    void DrawScoreTable(QPainter& painter, const TPageItem& item);
    void DrawTallyTable(QPainter& painter, const TPageItem& item);
    void DrawMemoTable(QPainter& painter, const TPageItem& item);
    void DrawAnalyzedParam(QPainter& painter, const TPageItem& item, bool onPage,
                           std::uint8_t mode, const TAnalyzeDataAry& data);
    static void DrawFrame(QPainter& painter, const TTable& table);
    static void DrawTitle(QPainter& painter, const TTable& table, const QString& title);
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
    std::uint8_t AnalyzeMode = 0;
    int ScoreTableHeight = 0;
    int LowerTableHeight = 0;
    int MarkRadius = 0;
};
