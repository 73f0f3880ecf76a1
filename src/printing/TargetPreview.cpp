#include "printing/TargetPreview.h"

#include "files/DateText.h"
#include "model/Evaluation.h"
#include "model/ScoreSheet.h"
#include "printing/PictureClipboard.h"
#include "target/Arrow.h"
#include "target/Face.h"
#include "target/Target.h"

#include <QFont>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <array>
#include <exception>

namespace {

constexpr int PageTop = 100;
constexpr int PageSlot = (TTargetPreview::PageHeight - PageTop) / TTargetPreview::SlotsPerPage;
constexpr int PageFaceSize = 1000;
// The furthest left a face stands: 50 units clear of the page's edge.
constexpr int LeftmostFaceX = PageFaceSize / 2 + 50;
// The tables beside a face stand one under the other, each title in the gap above it.
constexpr int TableGap = 50;
constexpr int PictureFaceSize = 400;
constexpr int ScoreHeaderHeight = 70;
constexpr int RowHeight = 50;
constexpr int ShotColumn = 70;
constexpr int EndColumn = 90;
constexpr int TotalColumn = 100;
constexpr int AnalysisColumn = 140;
constexpr int MemoLabelColumn = 360;
constexpr int TablePen = 4;
// Texts are 30 point and two-line headers 25 point on the 96-dot reference of
// the page units: 40 and 33 units.
constexpr int TextSize = 40;
constexpr int HeaderTextSize = 33;
// A title too long for the page shrinks down to this size, then wraps.
constexpr int MinTitleSize = 30;
// The footer line runs between the page's side margins.
constexpr int FooterMargin = 50;
constexpr int FooterGap = 60; // between the records and the page number
// The top of the first slot's face; the gap between the slots.
constexpr int FirstFaceTop = PageTop + PageSlot / 2 - PageFaceSize / 2;
constexpr int SlotGap = PageSlot - PageFaceSize;

const QColor SeparatorColor(192, 192, 192);
const QColor MarkColor(0, 255, 0);

QFont PageFont(int pixelSize) {
    QFont font;
    font.setFamilies(TTargetPreview::PageFontFamilies());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Text placed by its em box: the height of a line is the font size, as with the
// page's own face, whatever line spacing the face standing in for it has; the
// baseline divides the box as the face divides its ascent and descent.
struct TTextBox {
    QFont Font;
    QFontMetricsF Metrics;
    explicit TTextBox(int size) : Font(PageFont(size)), Metrics(Font) {}
    int Width(const QString& text) const { return qRound(Metrics.horizontalAdvance(text)); }
    int Height() const { return Font.pixelSize(); }
    int Baseline() const {
        return qRound(Height() * Metrics.ascent() / (Metrics.ascent() + Metrics.descent()));
    }
    void Draw(QPainter& painter, int x, int top, const QString& text) const {
        painter.setFont(Font);
        painter.drawText(QPoint(x, top + Baseline()), text);
    }
    // Drawn from x, squeezed across to the width when it is wider: the face
    // standing in for the page's own is wider, and a label must not run over
    // the next column.
    void DrawWithin(QPainter& painter, int x, int top, int width, const QString& text) const {
        const int natural = Width(text);
        if (natural <= width) {
            Draw(painter, x, top, text);
            return;
        }
        painter.save();
        painter.translate(x, 0);
        painter.scale(double(width) / natural, 1.0);
        Draw(painter, 0, top, text);
        painter.restore();
    }
    // The text broken into lines as an edit control wraps it, at word
    // boundaries where it can, each line at most `width` across.
    QStringList Lines(QString text, double width) const {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, Font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        }
        layout.endLayout();
        return lines;
    }
    // Word-wrapped into the box as an edit control wraps it, a line every font
    // size down; only the lines that fit whole are drawn.
    void DrawWrapped(QPainter& painter, const QRect& box, const QString& text) const {
        int top = box.top();
        for (const QString& line : Lines(text, box.width())) {
            if (top + Height() > box.top() + box.height())
                break;
            Draw(painter, box.left(), top, line);
            top += Height();
        }
    }
    // Broken into at most `count` lines: each at most `width` across when the
    // text fits in that many such lines, otherwise in wider lines that are
    // squeezed across to the width when drawn.
    QStringList LinesWithin(const QString& text, int width, int count) const {
        for (double lineWidth = width;; lineWidth *= 1.05) {
            const QStringList lines = Lines(text, lineWidth);
            if (lines.size() <= count)
                return lines;
        }
    }
};

const TTextBox& Text() {
    static const TTextBox box(TextSize);
    return box;
}

const TTextBox& HeaderText() {
    static const TTextBox box(HeaderTextSize);
    return box;
}

// A title whose last line stands 4 units above `bottom`, from x at most
// `width` across: at the text size when it fits, else at the size that fits,
// down to MinTitleSize, else wrapped at that size onto two lines.
void DrawFittedTitle(QPainter& painter, int x, int bottom, int width, const QString& title) {
    const int natural = Text().Width(title);
    if (natural <= width) {
        Text().Draw(painter, x, bottom - 4 - Text().Height(), title);
        return;
    }
    const int size = TextSize * width / natural;
    if (size >= MinTitleSize) {
        const TTextBox box(size);
        box.DrawWithin(painter, x, bottom - 4 - box.Height(), width, title);
        return;
    }
    const TTextBox box(MinTitleSize);
    const QStringList lines = box.LinesWithin(title, width, 2);
    int top = bottom - 4 - box.Height() * static_cast<int>(lines.size());
    for (const QString& line : lines) {
        box.DrawWithin(painter, x, top, width, line.trimmed());
        top += box.Height();
    }
}

// Centred in the cell.
void CellText(QPainter& painter, const QRect& cell, const QString& text) {
    const TTextBox& box = Text();
    box.Draw(painter, cell.x() + (cell.width() - box.Width(text)) / 2,
             cell.y() + (cell.height() - box.Height()) / 2, text);
}

void CellText2(QPainter& painter, const QRect& cell, const QString& first, const QString& second) {
    const TTextBox& box = HeaderText();
    const int h = box.Height();
    box.Draw(painter, cell.x() + (cell.width() - box.Width(first)) / 2,
             cell.y() + (cell.height() - h - h - 1) / 2, first);
    box.Draw(painter, cell.x() + (cell.width() - box.Width(second)) / 2, cell.y() + h - 1, second);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString FaceText(std::uint8_t face) {
    static const char* const texts[] = {"F40 ", "F60 ", "F80 ", "F122"};
    return face <= F122 ? QString::fromLatin1(texts[face]) : QString();
}

// What the footer says of a record: its file name, date (as the memo shows
// it), distance, face and kind.
QString RecordCaption(const TShootRec& rec) {
    const TMemoList& memo = rec.Memo;
    QStringList parts = {Q(memo.FileName), Q(DateTimeToText(memo.Date).value_or("")),
                         TTargetPreview::tr("%1 m").arg(memo.Distance),
                         FaceText(memo.FaceType).trimmed(), Q(RecordKindToText(memo.RecordKind))};
    parts.removeAll(QString());
    return parts.join(QStringLiteral("  "));
}

// The score texts of the tally's columns, X down to M.
const std::array<const char*, 12> TallyScores = {"X", "10", "9", "8", "7", "6",
                                                 "5", "4",  "3", "2", "1", "M"};

struct THeader {
    const char* First;
    const char* Second;
};
const std::array<THeader, 7> AnalysisHeaders = {{{"Official", "Score"},
                                                 {"Fit", "Score"},
                                                 {"Center", "Point"},
                                                 {"Offset", "Direction"},
                                                 {"Hit50%", "Area"},
                                                 {"Hit99%", "Area"},
                                                 {"Stdiv", "Point"}}};

std::vector<int> Steps(int count, int step, int start = 0) {
    std::vector<int> edges;
    for (int i = 0; i <= count; ++i)
        edges.push_back(start + i * step);
    return edges;
}

} // namespace

TTargetPreview::TTargetPreview(QList<TTarget*> targets, int mode)
    : Targets(std::move(targets)), FMode(static_cast<std::uint8_t>(mode)) {
    if (FMode == ModeScoreNote + AnalyzerModes)
        AnalyzeMode = CalcTotal;
    else if (FMode == ModePerEnd + AnalyzerModes)
        AnalyzeMode = CalcEnd;
    // Built once: an item's table reads its rows, and a row's running total
    // is not added up again for every page.
    for (TTarget* target : Targets)
        Sheets.push_back(
            BuildScoreSheet(target->Record(), TScoringType::RealHit, target->GetShotCount()));
    FPageScale = FitScale();
    FSlotHeight = SlotHeight();
    FItemsPerPage = std::max(1, (LayoutBottom() - FirstFaceTop + SlotGap) / FSlotHeight);
    Items = LayOutItems();
    FPages = LayOutPages();
}

QStringList TTargetPreview::PageFontFamilies() {
    // The page's face, and the Japanese face that stands in for it here.
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")};
}

bool TTargetPreview::IsPrintMode(int mode) {
    return (mode >= 0 && mode <= 2) || (mode >= AnalyzerModes && mode <= AnalyzerModes + 2);
}

// ---- Layout ----

QPoint TTargetPreview::TableOrigin(const TPageItem& item) {
    return {item.Center.x + item.FaceSize / 2 + 150, item.Center.y - item.FaceSize / 2 + 50};
}

QSize TTargetPreview::ScoreTableSize(int shotsPerEnd, int ends) {
    return {ShotColumn * shotsPerEnd + EndColumn + 2 * TotalColumn,
            RowHeight * ends + ScoreHeaderHeight};
}

QSize TTargetPreview::AnalysisTableSize(int rows) {
    return {AnalysisColumn * 7, RowHeight * rows + ScoreHeaderHeight};
}

QRect TTargetPreview::TTable::Cell(int col, int row) const {
    return QRect(Origin.x() + ColX[col], Origin.y() + RowY[row], ColX[col + 1] - ColX[col],
                 RowY[row + 1] - RowY[row]);
}

int TTargetPreview::LayoutBottom() const {
    return qFloor(ContentBottom / FPageScale);
}

int TTargetPreview::TablesHeight(int rows, bool lower) const {
    int height = ScoreTableSize(0, rows).height();
    if (!lower)
        return height;
    if (FMode % AnalyzerModes == ModeScoreNote)
        height += TableGap + TallyTableSize.height();
    if (WithAnalyzer())
        height += TableGap + AnalysisTableSize(1).height() + EvaluationLineGap +
                  EvaluationLineHeight;
    return height;
}

int TTargetPreview::RowsFitting(int tableTop, bool lower) const {
    return std::max(1, (LayoutBottom() - tableTop - TablesHeight(0, lower)) / RowHeight);
}

int TTargetPreview::RowsBesideFace(const TShootRec& rec) const {
    const int ends = std::max(0, rec.EndLmtNum);
    TPageItem first; // the face in the first slot
    first.Center = {0, FirstFaceTop + PageFaceSize / 2};
    first.FaceSize = PageFaceSize;
    const int tableTop = TableOrigin(first).y();
    if (tableTop + TablesHeight(ends, true) <= LayoutBottom())
        return ends;
    if (FMode % AnalyzerModes == ModePerEnd)
        return RowsFitting(tableTop, true);
    // At least the last row carries over, with the tables under it.
    return std::min(ends - 1, RowsFitting(tableTop, false));
}

int TTargetPreview::ItemHeight(const TShootRec& rec) const {
    if (FMode % AnalyzerModes == ModeTargetOnly)
        return PageFaceSize;
    const int rows = RowsBesideFace(rec);
    const bool lower = rows == rec.EndLmtNum || FMode % AnalyzerModes == ModePerEnd;
    TPageItem face; // centred on the origin
    face.FaceSize = PageFaceSize;
    const int tableTop = TableOrigin(face).y() + PageFaceSize / 2;
    return std::max(PageFaceSize, tableTop + TablesHeight(rows, lower));
}

int TTargetPreview::ScoreTablesRight(int faceX) const {
    int widest = 0;
    for (const TTarget* target : Targets)
        widest =
            std::max(widest, ScoreTableSize(std::max(0, target->Record().ShtLmtInEnd), 0).width());
    TPageItem face;
    face.Center = {faceX, 0};
    face.FaceSize = PageFaceSize;
    return TableOrigin(face).x() + widest + TablePen / 2;
}

// The faces stand at x 700 with their tables to the right, moved left as far as
// a score table of many shots an end needs to end inside the page (the face
// itself staying on it).
int TTargetPreview::FaceCenterX() const {
    constexpr int usual = 700;
    const int overflow = ScoreTablesRight(usual) - qFloor(PageWidth / FPageScale);
    return std::max(LeftmostFaceX, usual - std::max(0, overflow));
}

// What the page must be scaled by for the widest score table, beside a face as
// far left as it goes, to fit across it. Long tables carry over instead.
double TTargetPreview::FitScale() const {
    if (FMode % AnalyzerModes == ModeTargetOnly)
        return 1.0;
    return std::min(1.0, double(PageWidth) / ScoreTablesRight(LeftmostFaceX));
}

// A third of the page, or what the tallest item needs with the same space below it.
int TTargetPreview::SlotHeight() const {
    int slot = PageSlot;
    for (const TTarget* target : Targets)
        slot = std::max(slot, ItemHeight(target->Record()) + SlotGap);
    return slot;
}

std::vector<TPageItem> TTargetPreview::LayOutItems() const {
    const int mode = FMode % AnalyzerModes;
    if (!IsPrintMode(FMode))
        return {};
    std::vector<TPageItem> items;
    for (int t = 0; t < Targets.size(); ++t) {
        TPageItem item;
        item.TargetIndex = t;
        item.FaceSize = PageFaceSize;
        item.FaceZoom = 1;
        item.FaceColor = WithAnalyzer() ? TFace::SchemePale : TFace::SchemeNormal;
        const int ends = Targets[t]->Record().EndLmtNum;
        if (mode != ModePerEnd) {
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
    const int centerX = mode == ModeTargetOnly ? PageWidth / 2 : FaceCenterX();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const int d = static_cast<int>(k % FItemsPerPage);
        items[k].Center = {centerX, PageTop + PageSlot / 2 + FSlotHeight * d};
    }
    return items;
}

std::vector<TTargetPreview::TPiece> TTargetPreview::CarriedOver(const TPageItem& item) const {
    const int ends = TargetOf(item)->Record().EndLmtNum;
    std::vector<TPiece> pieces;
    TPiece piece{item, true, 1, RowsBesideFace(TargetOf(item)->Record()), false};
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

std::vector<std::vector<TTargetPreview::TPiece>> TTargetPreview::LayOutPages() const {
    std::vector<std::vector<TPiece>> pages;
    const bool perEnd = FMode % AnalyzerModes == ModePerEnd;
    for (std::size_t k = 0; k < Items.size(); ++k) {
        const TPageItem& item = Items[k];
        if (k % FItemsPerPage == 0)
            pages.emplace_back();
        const TShootRec& rec = TargetOf(item)->Record();
        const int rows = RowsBesideFace(rec);
        if (rows == rec.EndLmtNum || FMode % AnalyzerModes == ModeTargetOnly) {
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

void TTargetPreview::DrawPage(QPainter& painter, int page) {
    painter.save();
    painter.scale(FPageScale, FPageScale);
    if (page >= 0 && page < PageCount())
        for (const TPiece& piece : FPages[page])
            DrawPiece(painter, piece);
    painter.restore();
    DrawFooter(painter, page);
}

void TTargetPreview::DrawFooter(QPainter& painter, int page) const {
    if (page < 0 || page >= PageCount())
        return;
    QStringList records;
    std::vector<int> named;
    for (const TPiece& piece : FPages[page]) {
        const TTarget* target = TargetOf(piece.Item);
        if (!target || std::find(named.begin(), named.end(), piece.Item.TargetIndex) != named.end())
            continue;
        named.push_back(piece.Item.TargetIndex);
        records << RecordCaption(target->Record());
    }
    const TTextBox& box = HeaderText();
    const QString number = tr("%1 / %2").arg(page + 1).arg(PageCount());
    const int numberX = PageWidth - FooterMargin - box.Width(number);
    painter.save();
    painter.setPen(Qt::black);
    box.Draw(painter, numberX, FooterTop, number);
    box.DrawWithin(painter, FooterMargin, FooterTop, numberX - FooterGap - FooterMargin,
                   records.join(QStringLiteral("   |   ")));
    painter.restore();
}

// ---- Printing ----

TPrintOutcome TTargetPreview::PrintPages(QPagedPaintDevice& device, const QString& where,
                                         const TPageProgress& progress) {
    const int pages = PageCount();
    // A printer's job is taken back when it fails; a PDF writer's file is left
    // to its owner.
    QPrinter* printer = dynamic_cast<QPrinter*>(&device);
    QPainter painter;
    if (!painter.begin(&device))
        return {TPrintOutcome::Failed, tr("印刷を開始できませんでした（%1）。").arg(where)};
    const QRect area(PrinterMargin, PrinterMargin, device.width() - 2 * PrinterMargin,
                     device.height() - 2 * PrinterMargin);
    auto abandon = [&](TPrintOutcome outcome) {
        if (printer)
            printer->abort();
        painter.end();
        return outcome;
    };
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress(page, pages))
            return abandon({TPrintOutcome::Cancelled, {}});
        if (page > 0 && !device.newPage())
            return abandon({TPrintOutcome::Failed,
                            tr("%1ページ目をプリンタに送れませんでした。").arg(page + 1)});
        try {
            painter.save();
            painter.translate(area.topLeft());
            painter.scale(double(area.width()) / PageWidth, double(area.height()) / PageHeight);
            DrawPage(painter, page);
            painter.restore();
        } catch (const std::exception& e) {
            return abandon({TPrintOutcome::Failed, tr("%1ページ目を描けませんでした: %2")
                                                       .arg(page + 1)
                                                       .arg(QString::fromLocal8Bit(e.what()))});
        }
    }
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        return {TPrintOutcome::Failed, tr("印刷を最後まで終えられませんでした。")};
    return {};
}

// ---- Items ----

TTarget* TTargetPreview::TargetOf(const TPageItem& item) const {
    return item.TargetIndex >= 0 && item.TargetIndex < Targets.size() ? Targets[item.TargetIndex]
                                                                      : nullptr;
}

void TTargetPreview::DrawPiece(QPainter& painter, const TPiece& piece) {
    const TPageItem& item = piece.Item;
    switch (FMode % AnalyzerModes) {
    case ModeScoreNote:
        DrawScoreTable(painter, item, piece.FirstRow, piece.LastRow);
        if (piece.LowerTables)
            DrawTallyTable(painter, item);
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
        AnalyzeMode = CalcTotal;
    } else {
        AnalyzeMode = CalcEnd;
        first = last = 0;
        rec.ShotRangeOfEnd(item.EndNo, first, last);
    }
    last = std::min(last, static_cast<int>(rec.Arrows.size()) - 1);
    TArrow arrow(&painter, 5, item.FaceSize * item.FaceZoom / 10);
    arrow.SetColor(MarkColor);
    arrow.PenWidth = 1;
    // From the last shot to the first, so that the earlier shots lie on top.
    for (int i = last; i >= std::max(1, first); --i) {
        const TArrowPosRec& shot = rec.Arrows[i];
        const TPoint p = FaceToPixel({shot.PosX, shot.PosY}, item.Center, item.FaceZoom,
                                     item.FaceSize);
        arrow.Draw({p.x, p.y}, 4, shot.Counted);
        MarkRadius = arrow.Radius;
    }
    DrawAnalysis(painter, item, true, AnalyzeMode, true, analysisRow);
}

void TTargetPreview::DrawAnalysis(QPainter& painter, const TPageItem& item, bool onPage,
                                  std::uint8_t mode, bool circles, bool table) {
    TTarget* target = TargetOf(item);
    if (!WithAnalyzer() || !target)
        return;
    if (FMode == ModeTargetOnly + AnalyzerModes) { // no analysis: the numbers under the face
        if (onPage && circles)
            DrawEvaluationLine(painter,
                               {item.Center.x - item.FaceSize / 2,
                                item.Center.y + item.FaceSize / 2 + EvaluationLineGap},
                               item.FaceSize, target->Record());
        return;
    }
    // A record without shots has nothing to analyse on a page.
    if (onPage && target->GetShotCount() <= 0)
        return;
    const TPvTarget page{target, &painter, item, MarkRadius};
    THitAnalyzer analyzer(page);
    analyzer.SetCalcMode(mode);
    if (onPage && circles)
        analyzer.Draw();
    if (table)
        DrawAnalyzedParam(painter, item, onPage, mode, analyzer.AnalyzeData());
}

// ---- Tables ----

void TTargetPreview::DrawFrame(QPainter& painter, const TTable& table) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int width = table.ColX.back();
    const int height = table.RowY.back();
    const QPoint o = table.Origin;
    painter.setPen(QPen(SeparatorColor, TablePen));
    for (std::size_t c = 1; c + 1 < table.ColX.size(); ++c)
        painter.drawLine(o + QPoint(table.ColX[c], 0), o + QPoint(table.ColX[c], height));
    for (std::size_t r = 2; r + 1 < table.RowY.size(); ++r)
        painter.drawLine(o + QPoint(0, table.RowY[r]), o + QPoint(width, table.RowY[r]));
    painter.setPen(QPen(Qt::black, TablePen));
    painter.drawLine(o + QPoint(0, table.HeaderLine), o + QPoint(width, table.HeaderLine));
    painter.drawRect(QRect(o, QSize(width, height)));
    painter.restore();
}

void TTargetPreview::DrawTitle(QPainter& painter, const TTable& table, const QString& title) const {
    const int pageRight = qFloor(PageWidth / FPageScale) - TablePen / 2;
    DrawFittedTitle(painter, table.Origin.x(), table.Origin.y(), pageRight - table.Origin.x(),
                    title);
}

void TTargetPreview::DrawScoreTable(QPainter& painter, const TPageItem& item, int firstRow,
                                    int lastRow) {
    const TTarget* target = TargetOf(item);
    if (!target)
        return;
    const TShootRec& rec = target->Record();
    const TScoreSheet& sheet = Sheets[item.TargetIndex];
    const int n = std::max(0, rec.ShtLmtInEnd);
    const int rows = std::max(0, lastRow - firstRow + 1);
    TTable table;
    table.Origin = FMode >= ModeTables ? QPoint(2, 2) : TableOrigin(item);
    table.ColX = Steps(n, ShotColumn, EndColumn);
    table.ColX.insert(table.ColX.begin(), 0);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    table.RowY = Steps(rows, RowHeight, ScoreHeaderHeight);
    table.RowY.insert(table.RowY.begin(), 0);
    ScoreTableHeight = table.RowY.back();

    painter.save();
    DrawFrame(painter, table);
    painter.setPen(Qt::black);
    DrawTitle(painter, table, QStringLiteral("Hit Data: ") + Q(rec.Memo.FileName));
    for (int j = 1; j <= n; ++j)
        CellText(painter, table.Cell(j, 0), QString::number(j));
    CellText2(painter, table.Cell(n + 1, 0), QStringLiteral("End"), QStringLiteral("Total"));
    CellText2(painter, table.Cell(n + 2, 0), QStringLiteral("Run"), QStringLiteral("Total"));
    for (int row = 1; row <= rows; ++row) {
        const int end = firstRow + row - 1;
        painter.setPen(!item.AllShots && end == item.EndNo ? Qt::red : Qt::black);
        CellText(painter, table.Cell(0, row), QString::number(end));
        if (end < 1 || end > static_cast<int>(sheet.Rows.size()))
            continue;
        // The slots after the last shot taken stay blank, and an end not yet
        // reached shows no totals, as on the screen.
        const TScoreSheetRow& cells = sheet.Rows[end - 1];
        for (int j = 1; j <= n; ++j)
            CellText(painter, table.Cell(j, row), Q(cells.Texts[j - 1]));
        if (!cells.HasShots)
            continue;
        CellText(painter, table.Cell(n + 1, row), QString::number(cells.EndTotal));
        CellText(painter, table.Cell(n + 2, row), QString::number(cells.RunningTotal));
    }
    painter.restore();
}

void TTargetPreview::DrawTallyTable(QPainter& painter, const TPageItem& item) {
    TTarget* target = TargetOf(item);
    if (!target)
        return;
    const int shots = target->GetShotCount();
    const TShootRec& rec = target->Record();
    TTable table;
    table.Origin = FMode >= ModeTables ? QPoint(2, 2)
                                       : TableOrigin(item) + QPoint(0, ScoreTableHeight + TableGap);
    table.ColX = Steps(static_cast<int>(TallyScores.size()), ShotColumn);
    table.ColX.push_back(table.ColX.back() + TotalColumn);
    table.RowY = {0, ScoreHeaderHeight, TallyTableSize.height()};
    LowerTableHeight = TallyTableSize.height();

    painter.save();
    DrawFrame(painter, table);
    painter.setPen(Qt::black);
    DrawTitle(painter, table, QStringLiteral("Hit Counts"));
    int hits = 0;
    for (int c = 0; c < static_cast<int>(TallyScores.size()); ++c) {
        const int count = CountShownScore(rec, TallyScores[c], shots);
        if (TallyScores[c] != std::string("M"))
            hits += count;
        CellText(painter, table.Cell(c, 0), QString::fromLatin1(TallyScores[c]));
        CellText(painter, table.Cell(c, 1), QString::number(count));
    }
    const int last = static_cast<int>(TallyScores.size());
    CellText2(painter, table.Cell(last, 0), QStringLiteral("Hit"), QStringLiteral("Total"));
    CellText(painter, table.Cell(last, 1), QString::number(hits));
    painter.restore();
}

void TTargetPreview::DrawMemoTable(QPainter& painter, const TPageItem& item) {
    const TTarget* target = TargetOf(item);
    if (!target)
        return;
    const TShootRec& rec = target->Record();
    const TMemoList& memo = rec.Memo;
    TTable table;
    table.Origin = {2, 2};
    table.ColX = {0, MemoLabelColumn, MemoTableSize.width()};
    table.RowY = Steps(10, RowHeight);
    table.RowY.push_back(MemoTableSize.height());
    table.HeaderLine = RowHeight;
    LowerTableHeight = MemoTableSize.height();

    const struct {
        const char* Label;
        QString Value;
    } rows[] = { // the memo list's items, in its words
        {QT_TRANSLATE_NOOP("THitValueList", "的中ファイル名(.hit)"), Q(memo.FileName)},
        {QT_TRANSLATE_NOOP("THitValueList", "日時"), Q(DateTimeToText(memo.Date).value_or(""))},
        {QT_TRANSLATE_NOOP("THitValueList", "コンディション"), Q(memo.Condition)},
        {QT_TRANSLATE_NOOP("THitValueList", "距離(m)"), QString::number(memo.Distance)},
        {QT_TRANSLATE_NOOP("THitValueList", "的面(size)"), FaceText(memo.FaceType)},
        {QT_TRANSLATE_NOOP("THitValueList", "記録内容"), Q(RecordKindToText(memo.RecordKind))},
        {QT_TRANSLATE_NOOP("THitValueList", "エンド数(回)"), QString::number(rec.EndLmtNum)},
        {QT_TRANSLATE_NOOP("THitValueList", "ショット数(本)／エンド"), QString::number(rec.ShtLmtInEnd)},
        {QT_TRANSLATE_NOOP("THitValueList", "ショット合計数(本)"),
         QString::number(rec.ShtLmtInEnd * rec.EndLmtNum)},
    };

    painter.save();
    DrawFrame(painter, table);
    painter.setPen(Qt::black);
    CellText(painter, table.Cell(0, 0), tr("項目"));
    CellText(painter, table.Cell(1, 0), tr("設定"));
    // Item and value from the cell's left edge plus 2, within the cell.
    auto leftText = [&](int col, int row, const QString& text) {
        const QRect cell = table.Cell(col, row);
        Text().DrawWithin(painter, cell.x() + 2, cell.y() + (RowHeight - Text().Height()) / 2,
                          cell.width() - 4, text);
    };
    int row = 1;
    for (const auto& line : rows) {
        leftText(0, row, QCoreApplication::translate("THitValueList", line.Label));
        leftText(1, row, line.Value);
        ++row;
    }
    leftText(0, row, QCoreApplication::translate("THitValueList", "メモ"));
    const QRect memoBox(table.Origin + QPoint(MemoLabelColumn + 2, 10 * RowHeight + 2),
                        QSize(500, 150));
    Text().DrawWrapped(painter, memoBox, Q(memo.MemoText));
    painter.restore();
}

void TTargetPreview::DrawAnalyzedParam(QPainter& painter, const TPageItem& item, bool onPage,
                                       std::uint8_t mode, const TAnalyzeDataAry& data) {
    const TTarget* target = TargetOf(item);
    if (!target)
        return;
    const TShootRec& rec = target->Record();
    const int rows = onPage ? 1 : std::max(0, rec.EndLmtNum);
    TTable table;
    if (onPage) {
        const int below = ScoreTableHeight + TableGap +
                          (mode == CalcTotal ? LowerTableHeight + TableGap : 0);
        table.Origin = TableOrigin(item) + QPoint(0, below);
    } else {
        table.Origin = {2, 2};
    }
    table.ColX = Steps(7, AnalysisColumn);
    table.RowY = Steps(rows, RowHeight, ScoreHeaderHeight);
    table.RowY.insert(table.RowY.begin(), 0);

    painter.save();
    DrawFrame(painter, table);
    painter.setPen(Qt::black);
    QString title = QStringLiteral("Hit Analyzed Result");
    if (FMode == ModeScoreNote + AnalyzerModes || FMode == ModeTargetOnly + AnalyzerModes)
        title += QStringLiteral(" (Total)");
    else if (FMode == ModePerEnd + AnalyzerModes)
        title += QStringLiteral(" (End)");
    DrawTitle(painter, table, title);
    for (int c = 0; c < 7; ++c)
        CellText2(painter, table.Cell(c, 0), QString::fromLatin1(AnalysisHeaders[c].First),
                  QString::fromLatin1(AnalysisHeaders[c].Second));
    // A picture's official scores end by end; a page's only of its own end, so
    // that a page of one end does not add up the ends of the whole record.
    const std::vector<int> officialScores =
        OfficialScores(rec, static_cast<TCalcMode>(mode), onPage ? 0 : rows);
    const auto official = [&](int end) {
        if (onPage)
            return mode == CalcEnd ? OfficialEndScore(rec, end) : OfficialTotalScore(rec, end);
        return end >= 0 && end < static_cast<int>(officialScores.size()) ? officialScores[end] : 0;
    };
    // A whole record shot part way shows the results of the last end it reached.
    const int reached = rec.EndOfShot(rec.ShotCount);
    const int onPageEnd = item.AllShots ? std::min(item.EndNo, reached) : item.EndNo;
    for (int row = 1; row <= rows; ++row) {
        const int end = onPage ? onPageEnd : row;
        const TAnalyzeData result =
            end >= 0 && end < static_cast<int>(data.size()) ? data[end] : TAnalyzeData{};
        const double values[] = {double(official(end)), result.FitScore,      result.CenterValue,
                                 result.Direction,      result.Radius50Value, result.Radius99Value,
                                 result.SigmaRings};
        for (int c = 0; c < 7; ++c)
            CellText(painter, table.Cell(c, row), Q(FormatNumber(values[c], c < 2 ? 0 : 2)));
    }
    if (onPage) {
        const QPoint under = table.Origin + QPoint(0, table.RowY.back() + EvaluationLineGap);
        DrawEvaluationLine(painter, under, qFloor(PageWidth / FPageScale) - under.x() - TableGap,
                           rec);
    }
    painter.restore();
}

QString TTargetPreview::EvaluationLine(const TShootRec& rec) {
    const TEvaluation e = Evaluate(rec);
    const QString none = rec.Memo.Distance == 0 ? tr("距離が未設定") : QStringLiteral("-");
    auto value = [&](const std::optional<double>& v, int decimals) {
        return v ? Q(FormatNumber(*v, decimals)) : none;
    };
    return tr("Handicap %1   Group handicap %2   Expected if centred %3")
        .arg(value(e.handicap, 0), value(e.group_handicap, 2), value(e.expected_centred, 1));
}

void TTargetPreview::DrawEvaluationLine(QPainter& painter, QPoint at, int width,
                                        const TShootRec& rec) {
    painter.save();
    painter.setPen(Qt::black);
    Text().DrawWithin(painter, at.x(), at.y(), width, EvaluationLine(rec));
    painter.restore();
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
    if (!Targets.isEmpty())
        item.EndNo = Targets.first()->Record().EndLmtNum;
    return item;
}

TPicture TTargetPreview::TargetPicture() {
    TPageItem item = FirstTargetItem({250, 250}, PictureFaceSize);
    if (FMode == ModePerEnd + AnalyzerModes && !Targets.isEmpty()) {
        // Only the last end reached, with that end's analysis.
        item.AllShots = 0;
        item.EndNo = Targets.first()->Record().EndOfShot(Targets.first()->GetShotCount());
    }
    return {QSize(500, 500), QSize(500, 500),
            [this, item](QPainter& painter) { DrawTarget(painter, item); }};
}

TPicture TTargetPreview::TablePicture(QSize table,
                                      std::function<void(QPainter&, const TPageItem&)> draw) {
    const TPageItem item = FirstTargetItem({0, 0}, PageFaceSize);
    return {table + QSize(4, 4), QSize(std::max(1, table.width() / 3), std::max(1, table.height() / 3)),
            [item, draw](QPainter& painter) { draw(painter, item); }};
}

TPicture TTargetPreview::ScorePicture() {
    const TShootRec* rec = Targets.isEmpty() ? nullptr : &Targets.first()->Record();
    const QSize size = rec ? ScoreTableSize(rec->ShtLmtInEnd, rec->EndLmtNum) : QSize(0, 0);
    return TablePicture(size, [this](QPainter& painter, const TPageItem& item) {
        DrawScoreTable(painter, item, 1, item.EndNo);
    });
}

TPicture TTargetPreview::TallyPicture() {
    return TablePicture(TallyTableSize, [this](QPainter& painter, const TPageItem& item) {
        DrawTallyTable(painter, item);
    });
}

TPicture TTargetPreview::AnalysisPicture() {
    const int ends = Targets.isEmpty() ? 0 : Targets.first()->Record().EndLmtNum;
    return TablePicture(AnalysisTableSize(ends), [this](QPainter& painter, const TPageItem& item) {
        DrawAnalysis(painter, item, false, AnalyzeMode, false, true);
    });
}

TPicture TTargetPreview::MemoPicture() {
    return TablePicture(MemoTableSize, [this](QPainter& painter, const TPageItem& item) {
        DrawMemoTable(painter, item);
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
