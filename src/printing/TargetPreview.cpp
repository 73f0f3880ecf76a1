/*
 * Draws the pages and clipboard pictures of a list of targets. The layout splits the records into
 * pages of pieces; a piece names its target by index, and DrawPiece picks the face and tables that
 * the print mode calls for. PrintPages sends the pages to a device one by one, scaled to its size,
 * while the picture methods wrap the same drawing methods for the first target alone. Drawing is
 * not free of state: DrawShots sets the analysis mode and mark radius that the analysis uses, and
 * the table object remembers heights, so the order of calls matters.
 */
#include "printing/TargetPreview.h"

#include "files/DateText.h"
#include "printing/EvaluationLine.h"
#include "printing/PageText.h"
#include "printing/PictureClipboard.h"
#include "target/Arrow.h"
#include "target/Face.h"
#include "target/Target.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <exception>

namespace {

constexpr int PictureFaceSize = 400;
const QColor MarkColor(0, 255, 0);
// The footer line runs between the page's side margins.
constexpr int FooterMargin = 50;
// Kept free so that a long record list does not run into the page number.
constexpr int FooterGap = 60; // between the records and the page number

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// What the footer says of a record: its file name, date (as the memo shows
// it), distance, face and kind.
QString RecordCaption(const TShootRec& rec) {
    const TMemoList& memo = rec.Memo;
    QStringList parts = {Q(memo.FileName), Q(DateTimeToText(memo.Date).value_or("")),
                         TTargetPreview::tr("%1 m").arg(memo.Distance),
                         TRecordTables::FaceText(memo.FaceType).trimmed(),
                         Q(RecordKindToText(memo.RecordKind))};
    // Parts without text go, so that no doubled separator is left between the others.
    parts.removeAll(QString());
    return parts.join(QStringLiteral("  "));
}

// The pointers lead into the targets' own records and are good only while the targets live.
std::vector<const TShootRec*> RecordsOf(const QList<TTarget*>& targets) {
    std::vector<const TShootRec*> records;
    for (const TTarget* target : targets)
        records.push_back(&target->Record());
    return records;
}

} // namespace

// The layout is built from the member Targets, since the parameter has been moved from, and Tables
// needs the finished layout. Members are initialised in the order of their declaration, so the
// class must declare Targets, FLayout and Tables in that order.
TTargetPreview::TTargetPreview(QList<TTarget*> targets, int mode)
    : Targets(std::move(targets)), FMode(static_cast<std::uint8_t>(mode)),
      FLayout(RecordsOf(Targets), mode), Tables(mode, FLayout.PageRight()) {
    // A starting value for AnalysisPicture, which may be asked for before anything is drawn;
    // DrawShots sets the mode anew for an item with shots.
    if (FMode == ModeScoreNote + AnalyzerModes)
        AnalyzeMode = CalcTotal;
    else if (FMode == ModePerEnd + AnalyzerModes)
        AnalyzeMode = CalcEnd;
    // Built once: an item's table reads its rows, and a row's running total
    // is not added up again for every page.
    for (TTarget* target : Targets)
        Sheets.push_back(
            BuildScoreSheet(target->Record(), TScoringType::RealHit, target->GetShotCount()));
}

bool TTargetPreview::IsPrintMode(int mode) {
    // With AnalyzerModes at 10 this accepts 0 to 2 and 10 to 12.
    return (mode >= 0 && mode <= 2) || (mode >= AnalyzerModes && mode <= AnalyzerModes + 2);
}

// ---- Pages ----

void TTargetPreview::DrawPage(QPainter& painter, int page) {
    painter.save();
    painter.scale(FLayout.PageScale(), FLayout.PageScale());
    if (page >= 0 && page < PageCount())
        for (const TPageLayout::TPiece& piece : FLayout.Pages()[page])
            DrawPiece(painter, piece);
    painter.restore();
    // Comes after the restore, so the page scale neither shrinks nor moves the footer.
    DrawFooter(painter, page);
}

void TTargetPreview::DrawFooter(QPainter& painter, int page) const {
    if (page < 0 || page >= PageCount())
        return;
    QStringList records;
    std::vector<int> named;
    for (const TPageLayout::TPiece& piece : FLayout.Pages()[page]) {
        const TTarget* target = TargetOf(piece.Item);
        // A page can hold several pieces of one record, such as single ends; the record is named
        // once, at its first piece.
        if (!target || std::find(named.begin(), named.end(), piece.Item.TargetIndex) != named.end())
            continue;
        named.push_back(piece.Item.TargetIndex);
        records << RecordCaption(target->Record());
    }
    const TPageText& box = TPageText::Header();
    const QString number = tr("%1 / %2").arg(page + 1).arg(PageCount());
    // The number is aligned to the right margin, and the records get what is left of it. With
    // numberX at 1000 they may run from 50 to 940.
    const int numberX = TPageLayout::PageWidth - FooterMargin - box.Width(number);
    painter.save();
    painter.setPen(Qt::black);
    box.Draw(painter, numberX, TPageLayout::FooterTop, number);
    box.DrawWithin(painter, FooterMargin, TPageLayout::FooterTop,
                   numberX - FooterGap - FooterMargin, records.join(QStringLiteral("   |   ")));
    painter.restore();
}

// ---- Printing ----

TPrintOutcome TTargetPreview::PrintPages(QPagedPaintDevice& device, const QString& where,
                                         const TPageProgress& progress, const TPrinterJob& job) {
    const int pages = PageCount();
    QPainter painter;
    // Nothing has been started if this fails, so there is no job to abort.
    if (!painter.begin(&device))
        return {TPrintOutcome::Failed, tr("印刷を開始できませんでした（%1）。").arg(where)};
    const QRect area(PrinterMargin, PrinterMargin, device.width() - 2 * PrinterMargin,
                     device.height() - 2 * PrinterMargin);
    // A printer's job is taken back when it fails; a PDF writer's file is left
    // to its owner.
    auto abandon = [&](TPrintOutcome outcome) {
        // The abort has to come before end(), which would otherwise finish the job normally. A PDF
        // run passes no Abort, and its unfinished file is dropped because RunPrintJob does not
        // commit it.
        if (job.Abort)
            job.Abort();
        painter.end();
        return outcome;
    };
    for (int page = 0; page < pages; ++page) {
        // Asked before the page is begun, so a cancelled run draws nothing further. An empty
        // progress function is allowed.
        if (progress && !progress(page, pages))
            return abandon({TPrintOutcome::Cancelled, {}});
        // begin() has already opened the first page, so a new one is needed only from the second
        // on.
        if (page > 0 && !device.newPage())
            return abandon({TPrintOutcome::Failed,
                            tr("%1ページ目をプリンタに送れませんでした。").arg(page + 1)});
        try {
            painter.save();
            painter.translate(area.topLeft());
            // Width and height are scaled separately, so the page fills the printable area
            // whatever its proportions.
            painter.scale(double(area.width()) / TPageLayout::PageWidth,
                          double(area.height()) / TPageLayout::PageHeight);
            DrawPage(painter, page);
            painter.restore();
        } catch (const std::exception& e) {
            // An exception while drawing becomes a failed outcome, so that the job is still
            // aborted and the caller can show the reason.
            return abandon({TPrintOutcome::Failed, tr("%1ページ目を描けませんでした: %2")
                                                       .arg(page + 1)
                                                       .arg(QString::fromLocal8Bit(e.what()))});
        }
    }
    // Some errors show only when the painter closes the job, or in the printer's state afterwards.
    // A PDF run has no Failed check here; its file's errors come out at the commit in RunPrintJob.
    if (!painter.end() || (job.Failed && job.Failed()))
        return {TPrintOutcome::Failed, tr("印刷を最後まで終えられませんでした。")};
    return {};
}

// ---- Items ----

TTarget* TTargetPreview::TargetOf(const TPageItem& item) const {
    // An index outside the list gives null, which the drawing methods take as nothing to draw.
    return item.TargetIndex >= 0 && item.TargetIndex < Targets.size() ? Targets[item.TargetIndex]
                                                                      : nullptr;
}

void TTargetPreview::DrawPiece(QPainter& painter, const TPageLayout::TPiece& piece) {
    const TPageItem& item = piece.Item;
    // The analyzer variants share the arrangement of their base mode: 12 is drawn like 2, and the
    // analysis methods check for the analyzer themselves.
    switch (FMode % AnalyzerModes) {
    case ModeScoreNote:
        DrawScoreTable(painter, item, piece.FirstRow, piece.LastRow);
        if (piece.LowerTables)
            DrawTallyTable(painter, item);
        // With a face, the analysis row is drawn by way of DrawShots; without one it is asked for
        // directly, without circles. Both come after the score and tally tables, whose heights
        // place the row.
        if (piece.Face)
            DrawTarget(painter, item, piece.LowerTables);
        else if (piece.LowerTables)
            DrawAnalysis(painter, item, true, CalcTotal, false, true);
        break;
    case ModeTargetOnly:
        DrawTarget(painter, item);
        break;
    case ModePerEnd:
        DrawScoreTable(painter, item, piece.FirstRow, piece.LastRow);
        DrawTarget(painter, item);
        break;
    default:
        break;
    }
}

void TTargetPreview::DrawTarget(QPainter& painter, const TPageItem& item, bool analysisRow) {
    TFace face(&painter);
    face.ColorScheme = item.FaceColor;
    face.SetSize(item.FaceSize);
    face.SetZoom(item.FaceZoom);
    face.Draw({item.Center.x, item.Center.y}, true);
    // Drawn after the face so that the marks lie on it. An item without a target, or a record
    // without shots, leaves the bare face.
    DrawShots(painter, item, analysisRow);
}

void TTargetPreview::DrawShots(QPainter& painter, const TPageItem& item, bool analysisRow) {
    TTarget* target = TargetOf(item);
    if (!target)
        return;
    const int count = target->GetShotCount();
    const TShootRec& rec = target->Record();
    if (count <= 0)
        return;
    int first = 1;
    int last = count;
    if (item.AllShots) {
        // Stays set after this call, so a later analysis picture uses the mode of the last item
        // drawn.
        AnalyzeMode = CalcTotal;
    } else {
        AnalyzeMode = CalcEnd;
        // From 0 to 0 is an empty range, as the loop below does not go under shot 1.
        first = last = 0;
        rec.ShotRangeOfEnd(item.EndNo, first, last);
    }
    // Shots are numbered from 1 and entry 0 is not drawn, so 73 entries hold shots 1 to 72. A
    // range reaching past the entries is cut here.
    last = std::min(last, static_cast<int>(rec.Arrows.size()) - 1);
    TArrow arrow(&painter, 5, item.FaceSize * item.FaceZoom / 10);
    arrow.SetColor(MarkColor);
    arrow.PenWidth = 1;
    // From the last shot to the first, so that the earlier shots lie on top.
    for (int i = last; i >= std::max(1, first); --i) {
        const TArrowPosRec& shot = rec.Arrows[i];
        const TPoint p =
            FaceToPixel({shot.PosX, shot.PosY}, item.Center, item.FaceZoom, item.FaceSize);
        arrow.Draw({p.x, p.y}, 4, shot.Counted);
        // DrawAnalysis passes this radius on to the analyzer, so the marks have to be drawn before
        // it is called.
        MarkRadius = arrow.Radius;
    }
    DrawAnalysis(painter, item, true, AnalyzeMode, true, analysisRow);
}

// `circles` asks for the analyzer's drawing on the face, `table` for the row or table of results.
// They are separate because a page can carry the results without a face.
void TTargetPreview::DrawAnalysis(QPainter& painter, const TPageItem& item, bool onPage,
                                  std::uint8_t mode, bool circles, bool table) {
    TTarget* target = TargetOf(item);
    if (!WithAnalyzer() || !target)
        return;
    if (FMode == ModeTargetOnly + AnalyzerModes) { // no analysis: the numbers under the face
        // The line is as wide as the face and starts at its left edge. In the target picture, a
        // 400 face centred at (250, 250) puts it at x 50 and y 450 plus the gap.
        if (onPage && circles)
            TEvaluationLine::Draw(painter,
                                  {item.Center.x - item.FaceSize / 2,
                                   item.Center.y + item.FaceSize / 2 + TEvaluationLine::Gap},
                                  item.FaceSize, target->Record());
        return;
    }
    // A record without shots has nothing to analyse on a page.
    if (onPage && target->GetShotCount() <= 0)
        return;
    const TPvTarget page{target, &painter, item, MarkRadius};
    THitAnalyzer analyzer(page);
    // The mode must be set before the drawing and the results are taken from the analyzer.
    analyzer.SetCalcMode(mode);
    if (onPage && circles)
        analyzer.Draw();
    if (table)
        Tables.DrawAnalysis(painter, item, target->Record(), onPage, mode, analyzer.AnalyzeData());
}

// ---- Tables ----

void TTargetPreview::DrawScoreTable(QPainter& painter, const TPageItem& item, int firstRow,
                                    int lastRow) {
    // Sheets was filled in the order of Targets, so one index serves both; TargetOf has already
    // checked its range.
    if (const TTarget* target = TargetOf(item))
        Tables.DrawScore(painter, item, target->Record(), Sheets[item.TargetIndex], firstRow,
                         lastRow);
}

void TTargetPreview::DrawTallyTable(QPainter& painter, const TPageItem& item) {
    if (TTarget* target = TargetOf(item)) {
        const int shots = target->GetShotCount();
        Tables.DrawTally(painter, item, target->Record(), shots);
    }
}

// ---- Pictures ----

TPageItem TTargetPreview::FirstTargetItem(QPoint center, int faceSize) const {
    TPageItem item;
    item.TargetIndex = 0;
    item.Center = {center.x(), center.y()};
    item.FaceSize = faceSize;
    item.FaceZoom = 1;
    item.FaceColor = WithAnalyzer() ? TFace::SchemePale : TFace::SchemeNormal;
    item.AllShots = 1;
    // The round's last end, which ScorePicture uses as its last row. With no targets, index 0
    // finds nothing and the tables stay undrawn.
    if (!Targets.isEmpty())
        item.EndNo = Targets.first()->Record().EndLmtNum;
    return item;
}

TPicture TTargetPreview::TargetPicture() {
    // The face spans 50 to 450 of the 500 square, which leaves 50 free on every side.
    TPageItem item = FirstTargetItem({250, 250}, PictureFaceSize);
    if (FMode == ModePerEnd + AnalyzerModes && !Targets.isEmpty()) {
        // Only the last end reached, with that end's analysis.
        item.AllShots = 0;
        item.EndNo = Targets.first()->Record().EndOfShot(Targets.first()->GetShotCount());
    }
    // The drawing runs later and calls back into this preview, which must still exist then; the
    // item is held as a copy.
    return {QSize(500, 500), QSize(500, 500),
            [this, item](QPainter& painter) { DrawTarget(painter, item); }};
}

TPicture TTargetPreview::TablePicture(QSize table,
                                      std::function<void(QPainter&, const TPageItem&)> draw) {
    const TPageItem item = FirstTargetItem({0, 0}, TPageLayout::PageFaceSize);
    // The tally of 940 by 120 gets 944 by 124 units, shown at 313 by 40. The minimum of 1 keeps
    // the size of a picture without a target from being zero.
    return {table + QSize(4, 4),
            QSize(std::max(1, table.width() / 3), std::max(1, table.height() / 3)),
            [item, draw](QPainter& painter) { draw(painter, item); }};
}

TPicture TTargetPreview::ScorePicture() {
    const TShootRec* rec = Targets.isEmpty() ? nullptr : &Targets.first()->Record();
    const QSize size =
        rec ? TRecordTables::ScoreTableSize(rec->ShtLmtInEnd, rec->EndLmtNum) : QSize(0, 0);
    return TablePicture(size, [this](QPainter& painter, const TPageItem& item) {
        DrawScoreTable(painter, item, 1, item.EndNo);
    });
}

TPicture TTargetPreview::TallyPicture() {
    return TablePicture(
        TRecordTables::TallyTableSize,
        [this](QPainter& painter, const TPageItem& item) { DrawTallyTable(painter, item); });
}

TPicture TTargetPreview::AnalysisPicture() {
    const int ends = Targets.isEmpty() ? 0 : Targets.first()->Record().EndLmtNum;
    return TablePicture(TRecordTables::AnalysisTableSize(ends),
                        [this](QPainter& painter, const TPageItem& item) {
                            // Off the page the table has a row for every end, and a record without
                            // shots is not skipped.
                            DrawAnalysis(painter, item, false, AnalyzeMode, false, true);
                        });
}

TPicture TTargetPreview::MemoPicture() {
    return TablePicture(TRecordTables::MemoTableSize,
                        [this](QPainter& painter, const TPageItem& item) {
                            // Without a target the picture keeps the memo table's size but stays
                            // empty.
                            if (const TTarget* target = TargetOf(item))
                                Tables.DrawMemo(painter, target->Record());
                        });
}

void TTargetPreview::CopyTargetPicture() {
    PutPictureOnClipboard(TargetPicture());
}

void TTargetPreview::CopyScorePicture() {
    PutPictureOnClipboard(ScorePicture());
}

void TTargetPreview::CopyTallyPicture() {
    PutPictureOnClipboard(TallyPicture());
}

void TTargetPreview::CopyAnalysisPicture() {
    PutPictureOnClipboard(AnalysisPicture());
}

void TTargetPreview::CopyMemoPicture() {
    PutPictureOnClipboard(MemoPicture());
}
