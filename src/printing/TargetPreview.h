// The page renderer: draws the pages of a print run in page units on any
// painter (screen, image, picture, SVG, printer), each with its targets, their
// shots and the analyzer's circles, the tables beside them (TRecordTables)
// where TPageLayout places them, and a footer naming its records and its
// number; sends the pages to a printer or a PDF file, and draws one face or
// one table as a picture for the clipboard. It reads the records of its
// targets and never changes them.
#pragma once

#include "model/AnalyzeData.h"
#include "model/ScoreSheet.h"
#include "printing/PageLayout.h"
#include "printing/RecordTables.h"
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

// What a printer adds to the device it draws on: a job that is taken back when
// the run fails, and a state that may turn to failure on the way. A PDF writer
// has neither.
struct TPrinterJob {
    std::function<void()> Abort;
    std::function<bool()> Failed;
};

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
    // Each printed page leaves this many printer dots free inside the printable area.
    static constexpr int PrinterMargin = 100;

    TTargetPreview(QList<TTarget*> targets, int mode);

    int Mode() const { return FMode; }
    bool WithAnalyzer() const { return FMode >= AnalyzerModes; }
    static bool IsPrintMode(int mode);

    // Where the run's items and tables go, page by page. Laid out once: the
    // targets and the mode are fixed.
    const TPageLayout& Layout() const { return FLayout; }
    int PageCount() const { return FLayout.PageCount(); }
    // Draws page `page` (from 0) in page units, with its footer.
    void DrawPage(QPainter& painter, int page);
    // Draws every page onto a printer or a PDF writer, each stretched onto its
    // printable area less the margin. A failed page ends the job; nothing
    // half-done is reported as printed. `where` names the printer or the file
    // in a failure's reason; a printer's job comes with the device.
    TPrintOutcome PrintPages(QPagedPaintDevice& device, const QString& where,
                             const TPageProgress& progress = {}, const TPrinterJob& job = {});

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

private:
    TTarget* TargetOf(const TPageItem& item) const;
    void DrawPiece(QPainter& painter, const TPageLayout::TPiece& piece);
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
    // A picture of one table drawn at (2, 2), shown at a third of the table's size.
    TPicture TablePicture(QSize table, std::function<void(QPainter&, const TPageItem&)> draw);
    TPageItem FirstTargetItem(QPoint center, int faceSize) const;

    QList<TTarget*> Targets;
    std::uint8_t FMode;
    TPageLayout FLayout;
    TRecordTables Tables;
    // The score sheet of each target as the screen shows it.
    std::vector<TScoreSheet> Sheets;
    std::uint8_t AnalyzeMode = 0;
    int MarkRadius = 0;
};
