// The page renderer: items and pages of every print mode, what is drawn where
// on a page, the clipboard pictures, and print runs into PDF files.
#include "../../common/PortsmouthRound.h"
#include "../views/GridPixels.h"
#include "PrintTargets.h"
#include "PdfPages.h"
#include "printing/PictureClipboard.h"
#include "printing/PrintJob.h"
#include "files/HitSaveAndLoad.h"
#include "target/Face.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

constexpr double Scale = 0.5;

// Shots on the vertical axis only, so the blue rings to the right stay clear.
TShootRec TwoEndsWithShots() {
    TShootRec rec = MakeRecord(3, 2, {ScoreX, 10, 9, 8});
    rec.Memo.FileName = "a.hit";
    return rec;
}

TShootRec TwoEndsWithoutShots() {
    TShootRec rec = MakeRecord(3, 2);
    rec.Memo.FileName = "b.hit";
    return rec;
}

struct TExpectedItem {
    int Target;
    int End; // 0 for an item of the whole record
};

struct TLayoutCase {
    const char* Name;
    int Mode;
    std::vector<TShootRec> Records;
    int Pages;
    int CenterX;
    std::vector<TExpectedItem> Items;
};

QPoint OnImage(int x, int y) {
    return {qRound(x * Scale), qRound(y * Scale)};
}

// Whether a nearly black pixel of the image lies within a pixel of the page point.
bool DarkNear(const QImage& image, int x, int y) {
    const QPoint p = OnImage(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near = p + QPoint(dx, dy);
            if (image.valid(near) && qGray(image.pixel(near)) < 60)
                return true;
        }
    return false;
}

QColor BlueRing(bool pale) {
    return TFace::RingColor(pale ? TFace::SchemePale : TFace::SchemeNormal, 5);
}

// The memo picture drawn at the size of its table, one pixel a unit.
QImage FullSizeMemoPicture(const TShootRec& rec) {
    TTestTargets targets;
    targets.Add(rec);
    TTargetPreview preview(targets.List(), TTargetPreview::ModeTables);
    TPicture picture = preview.MemoPicture();
    picture.Size = picture.Extent;
    return ImageOf(picture);
}

// The leftmost x of a dark pixel inside the area, or -1.
int FirstInk(const QImage& image, const QRect& area) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}

// The lowest y of a dark pixel inside the area, or -1.
int LowestInk(const QImage& image, const QRect& area) {
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

// The memo table stands at (2, 2): rows of 50, the value column from x 362.
QRect MemoValueCell(int row) {
    return QRect(2 + 362, 2 + 50 * row, 490, 50);
}

} // namespace

class TestTargetPreview : public QObject {
    Q_OBJECT

private slots:
    void pagesOfEveryModeHoldTheirItemsAtTheirPlaces();
    void tablePicturesAreAThirdOfTheirTables();
    void targetPictureShowsMarksOnlyWhereThereAreShots();
    void analysisPictureIsEmptyWithoutTheAnalyzer();
    void perEndTargetPictureShowsTheLastEndReached();
    void memoLabelsStayInTheirColumn();
    void aLongMemoShowsOnlyWholeLines();
    void aRoundSavedPartWayShowsAndCountsOnlyItsShots();
    void aShotBeyondTheFacePrintsAndCountsAsAMiss();
    void tallTablesGiveEveryItemTheRoomTheyNeed();
    void tablesTooWideForAPageAreDrawnSmallerNotCut();
    void aRoundShotPartWayPrintsTheAnalysisOfItsShots();
    void pdfFilesHaveOnePagePerThreeItems();
    void aPdfThatCannotBeWrittenIsReportedAndLeavesNothing();
    void aPdfCutShortOnAFullDiskIsReportedAndLeavesNothing();
    void aCancelledRunLeavesNoFile();
    void aReadOnlyPdfIsReportedAndLeftAsItWas();
    void theCommandLineToolWritesTheSamePages();
};

void TestTargetPreview::pagesOfEveryModeHoldTheirItemsAtTheirPlaces() {
    const TShootRec a = TwoEndsWithShots();
    const TShootRec b = TwoEndsWithoutShots();
    const TShootRec six = MakeRecord(6, 6, {10, 9, 9, 8, 8, 7, 7, 6, 5});
    const TShootRec twelve = MakeRecord(12, 2, {10, 9});
    const std::vector<TLayoutCase> cases = {
        {"three records, one page", 0, {a, a, a}, 1, 700, {{0, 0}, {1, 0}, {2, 0}}},
        {"four records, two pages", 0, {a, b, a, b}, 2, 700, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"targets only, centred", 1, {a, b}, 1, 1237, {{0, 0}, {1, 0}}},
        {"targets only with analyzer", 11, {a}, 1, 1237, {{0, 0}}},
        {"ends, empty ones too", 2, {a, b}, 2, 700, {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
        {"ends with analyzer", 12, {a, b}, 2, 700, {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
        {"score note with analyzer", 10, {a, b}, 1, 700, {{0, 0}, {1, 0}}},
        {"nothing ticked", 0, {}, 1, 700, {}},
        // Its score table is 1130 wide: the face moves left so that it ends inside the page.
        {"twelve shots an end", 0, {twelve}, 1, 2475 - 2 - 1130 - 650, {{0, 0}}},
        {"table copies print nothing", 100, {a}, 1, 700, {}},
        {"two records of six ends",
         2,
         {six, six},
         4,
         700,
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
          {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}},
    };
    for (const TLayoutCase& test : cases) {
        const QByteArray name = test.Name;
        TTestTargets targets;
        for (const TShootRec& rec : test.Records)
            targets.Add(rec);
        TTargetPreview preview(targets.List(), test.Mode);
        const std::vector<TPageItem> items = preview.Layout().Items();
        QVERIFY2(items.size() == test.Items.size(), name);
        QVERIFY2(preview.PageCount() == test.Pages, name);
        const bool pale = test.Mode >= 10;
        const bool perEnd = test.Mode % 10 == 2;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const TPageItem& item = items[k];
            const int slotY = 666 + 1133 * static_cast<int>(k % 3);
            QVERIFY2(item.TargetIndex == test.Items[k].Target, name);
            QVERIFY2(item.AllShots == (perEnd ? 0 : 1), name);
            QVERIFY2(item.EndNo == (perEnd ? test.Items[k].End
                                            : test.Records[item.TargetIndex].EndLmtNum),
                     name);
            QVERIFY2(item.Center == (TPoint{test.CenterX, slotY}), name);
            QVERIFY2(item.FaceColor == (pale ? TFace::SchemePale : TFace::SchemeNormal), name);
        }
        for (int page = 0; page < test.Pages; ++page) {
            const QImage image = RenderPage(preview, page, Scale);
            for (int d = 0; d < 3; ++d) {
                const std::size_t k = static_cast<std::size_t>(page * 3 + d);
                const int cy = 666 + 1133 * d;
                const QColor ring = image.pixelColor(OnImage(test.CenterX + 275, cy));
                const QByteArray where = name + " page " + QByteArray::number(page) + " slot " +
                                         QByteArray::number(d);
                if (k >= items.size()) {
                    QVERIFY2(ring == Qt::white, where);
                    continue;
                }
                QVERIFY2(ring == BlueRing(pale), where);
                const TPageItem& item = items[k];
                const TShootRec& rec = test.Records[item.TargetIndex];
                // Score tables: the printed end's row in red, no other.
                const QPoint table(test.CenterX + 650, cy - 450);
                const int width = TRecordTables::ScoreTableSize(rec.ShtLmtInEnd, rec.EndLmtNum).width();
                QVERIFY2(table.x() + width + 2 <= TPageLayout::PageWidth, where);
                if (test.Mode % 10 != 1)
                    for (int row = 1; row <= rec.EndLmtNum; ++row) {
                        const QRect cells(OnImage(table.x() + 4, table.y() + 72 + 50 * (row - 1)),
                                          OnImage(table.x() + width - 4, table.y() + 68 + 50 * row));
                        QVERIFY2(HasRedText(image, cells) == (perEnd && row == item.EndNo),
                                 where + " row " + QByteArray::number(row));
                    }
                // The analysis table under the other tables, only with the
                // analyzer, only for records with shots, not for targets alone.
                const int scoreHeight = 50 * rec.EndLmtNum + 70;
                const int below = perEnd ? scoreHeight + 50 : scoreHeight + 120 + 100;
                const bool analysis = test.Mode == 10 || test.Mode == 12;
                QVERIFY2(DarkNear(image, table.x() + 490, table.y() + below) ==
                             (analysis && rec.ShotCount > 0),
                         where + " analysis");
            }
        }
    }
}

void TestTargetPreview::tablePicturesAreAThirdOfTheirTables() {
    TTestTargets targets;
    targets.Add(TwoEndsWithShots());
    TTargetPreview tables(targets.List(), TTargetPreview::ModeTables);
    TTargetPreview analysis(targets.List(), 10);
    struct {
        const char* Name;
        TPicture Picture;
        QSize Extent;
        QSize Size;
    } cases[] = {
        {"score", tables.ScorePicture(), {504, 174}, {166, 56}},
        {"tally", tables.TallyPicture(), {944, 124}, {313, 40}},
        {"memo", tables.MemoPicture(), {864, 654}, {286, 216}},
        {"analysis", analysis.AnalysisPicture(), {984, 174}, {326, 56}},
    };
    for (auto& test : cases) {
        QCOMPARE(test.Picture.Extent, test.Extent);
        QCOMPARE(test.Picture.Size, test.Size);
        const QByteArray svg = SvgOf(test.Picture);
        QVERIFY2(svg.contains(QByteArray("viewBox=\"0 0 ") + QByteArray::number(test.Extent.width()) +
                              " " + QByteArray::number(test.Extent.height()) + "\""),
                 test.Name);
        // The table's frame runs along the picture's edge.
        const QImage image = ImageOf(test.Picture);
        QCOMPARE(image.size(), test.Size);
        QVERIFY2(qGray(image.pixel(test.Size.width() / 2, 0)) < 100, test.Name);
    }
}

void TestTargetPreview::targetPictureShowsMarksOnlyWhereThereAreShots() {
    auto greenPixels = [](const TShootRec& rec) {
        TTestTargets targets;
        targets.Add(rec);
        TTargetPreview preview(targets.List(), 0);
        const TPicture picture = preview.TargetPicture();
        const QImage image = ImageOf(picture);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0, 255, 0);
        return count;
    };
    QCOMPARE(greenPixels(TwoEndsWithoutShots()), 0);
    QVERIFY(greenPixels(TwoEndsWithShots()) > 0);
}

void TestTargetPreview::analysisPictureIsEmptyWithoutTheAnalyzer() {
    TTestTargets targets;
    targets.Add(TwoEndsWithShots());
    for (int mode : {0, 10, 12}) {
        TTargetPreview preview(targets.List(), mode);
        const QImage image = ImageOf(preview.AnalysisPicture());
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = image.pixelColor(x, y) != Qt::white;
        QCOMPARE(drawn, mode != 0);
    }
}

void TestTargetPreview::perEndTargetPictureShowsTheLastEndReached() {
    // End 1 to the left of the centre, the one shot of end 2 to the right.
    TShootRec rec = MakeRecord(3, 2);
    for (const TPoint pos : {TPoint{-500, 0}, TPoint{-500, 200}, TPoint{-500, -200}, TPoint{500, 0}})
        rec.PlaceArrow(++rec.ShotCount, pos);
    TTestTargets targets;
    targets.Add(rec);
    // The picture's face: 400 units across, centred at (250, 250).
    const QPoint left(150, 250);
    const QPoint right(350, 250);
    const QColor mark(0, 255, 0);
    for (int mode : {0, 10, 12}) {
        TTargetPreview preview(targets.List(), mode);
        const QImage image = ImageOf(preview.TargetPicture());
        QCOMPARE(image.pixelColor(left) == mark, mode != 12);
        QCOMPARE(image.pixelColor(right), mark);
    }
}

// Every item name ends before the value column, however wide the face that
// stands in for the page's own, so that no value is written over.
void TestTargetPreview::memoLabelsStayInTheirColumn() {
    TShootRec rec = MakeRecord(6, 6, {10, 9});
    rec.Memo.FileName = ""; // row 1's value cell holds nothing
    const QImage image = FullSizeMemoPicture(rec);
    // Row 8 ("ショット数(本)／エンド"): its value "6" is one digit, nothing stands
    // to the right of it.
    const QRect shotsPerEnd = MemoValueCell(8).adjusted(34, 6, 0, -6);
    QVERIFY2(FirstInk(image, shotsPerEnd) < 0,
             qPrintable(QStringLiteral("row 8 label reaches x %1").arg(FirstInk(image, shotsPerEnd))));
    // Row 1 ("的中ファイル名(.hit)"): its value cell stays empty.
    const QRect fileName = MemoValueCell(1).adjusted(1, 6, 0, -6);
    QVERIFY2(FirstInk(image, fileName) < 0,
             qPrintable(QStringLiteral("row 1 label reaches x %1").arg(FirstInk(image, fileName))));
}

// The memo row is 150 high: a longer memo shows the lines that fit whole, a
// line every 40 units, and no line sliced by the row's bottom edge.
void TestTargetPreview::aLongMemoShowsOnlyWholeLines() {
    TShootRec rec = MakeRecord(6, 6, {10, 9});
    QString memo;
    for (int i = 0; i < 12; ++i)
        memo += QStringLiteral("wind gusts from the left ");
    rec.Memo.MemoText = memo.toStdString();
    const QImage image = FullSizeMemoPicture(rec);
    // The memo row runs from y 502 to 652, where the table's bottom line begins.
    const QRect aboveBottomLine(2 + 364, 2 + 636, 490, 10);
    const int lowest = LowestInk(image, aboveBottomLine);
    QVERIFY2(lowest < 0, qPrintable(QStringLiteral("text ink at y %1, on the row's bottom edge")
                                         .arg(lowest)));
    // Three whole lines fit: the third holds ink, 80 to 120 units below the row's top.
    QVERIFY(LowestInk(image, QRect(2 + 364, 2 + 500 + 80, 490, 40)) >= 0);
}

void TestTargetPreview::aRoundSavedPartWayShowsAndCountsOnlyItsShots() {
    // Two shots off the centre; the four slots never shot lie at the centre.
    TShootRec partWay = MakeRecord(3, 2);
    for (const TPoint pos : {TPoint{-500, 0}, TPoint{500, 200}})
        partWay.PlaceArrow(++partWay.ShotCount, pos);
    // The same shots as a finished round of one end of two.
    TShootRec finished = MakeRecord(2, 1);
    finished.Arrows[1] = partWay.Arrows[1];
    finished.Arrows[2] = partWay.Arrows[2];
    finished.ShotCount = 2;

    const auto partWayTarget = TargetOfRecord(partWay);
    const auto finishedTarget = TargetOfRecord(finished);
    QCOMPARE(partWayTarget->GetShotCount(), 2);
    TTargetPreview partWayPreview({partWayTarget.get()}, 0);
    TTargetPreview finishedPreview({finishedTarget.get()}, 0);
    const QImage face = ImageOf(partWayPreview.TargetPicture());
    QVERIFY(face.pixelColor(250, 250) != QColor(0, 255, 0));
    QCOMPARE(face, ImageOf(finishedPreview.TargetPicture()));
    TTargetPreview partWayTables({partWayTarget.get()}, TTargetPreview::ModeTables);
    TTargetPreview finishedTables({finishedTarget.get()}, TTargetPreview::ModeTables);
    const QImage tally = ImageOf(partWayTables.TallyPicture());
    QImage blank(tally.size(), tally.format());
    blank.fill(Qt::white);
    QVERIFY(tally != blank);
    QCOMPARE(tally, ImageOf(finishedTables.TallyPicture()));
    // The score table leaves the slots after the last shot blank, whatever they
    // store (here a 10 taken back), as the screen does.
    TShootRec takenBack = partWay;
    takenBack.Arrows[3].Score = 10;
    const auto takenBackTarget = TargetOfRecord(takenBack);
    TTargetPreview takenBackTables({takenBackTarget.get()}, TTargetPreview::ModeTables);
    QCOMPARE(ImageOf(partWayTables.ScorePicture()), ImageOf(takenBackTables.ScorePicture()));
}

void TestTargetPreview::aShotBeyondTheFacePrintsAndCountsAsAMiss() {
    const TShootRec beyond = MakeRecord(3, 1, {10, ScoreOutside});
    QCOMPARE(beyond.Arrows[2].Score, ScoreOutside);
    const TShootRec missed = MakeRecord(3, 1, {10, ScoreMiss});
    TTestTargets targets;
    targets.Add(beyond);
    targets.Add(missed);
    TTargetPreview beyondPreview({targets.List()[0]}, TTargetPreview::ModeTables);
    TTargetPreview missedPreview({targets.List()[1]}, TTargetPreview::ModeTables);
    QCOMPARE(ImageOf(beyondPreview.ScorePicture()), ImageOf(missedPreview.ScorePicture()));
    QCOMPARE(ImageOf(beyondPreview.TallyPicture()), ImageOf(missedPreview.TallyPicture()));
}

// The real round has 20 ends: its tables reach far below the face, so every
// item gets their height and two fit on a page, none over another or off the page.
void TestTargetPreview::tallTablesGiveEveryItemTheRoomTheyNeed() {
    const TShootRec round = PortsmouthRound();
    const int scoreHeight = 50 * round.EndLmtNum + 70;
    const struct {
        int Mode;
        int TablesHeight; // from the score table's top to the bottom of the lowest
        int Pages;
    } cases[] = {
        {0, scoreHeight + 50 + 120, 2},
        {10, scoreHeight + 50 + 120 + 50 + 120, 2},
        {12, scoreHeight + 50 + 120, 30},
    };
    TTestTargets targets;
    for (int k = 0; k < 3; ++k)
        targets.Add(round);
    for (const auto& test : cases) {
        const QByteArray name = "mode " + QByteArray::number(test.Mode);
        TTargetPreview preview(targets.List(), test.Mode);
        QVERIFY2(preview.Layout().ItemsPerPage() == 2, name);
        QVERIFY2(preview.PageCount() == test.Pages, name);
        const std::vector<TPageItem>& items = preview.Layout().Items();
        for (std::size_t k = 0; k < items.size(); ++k) {
            const int faceTop = items[k].Center.y - 500;
            const int bottom = TPageLayout::TableOrigin(items[k]).y() + test.TablesHeight;
            QVERIFY2(bottom <= TPageLayout::PageHeight, name);
            // The next item on the page starts below these tables and the title
            // over its own.
            if (k % 2 == 0 && k + 1 < items.size())
                QVERIFY2(items[k + 1].Center.y - 500 >= bottom + 44, name);
            else if (k % 2 == 1)
                QVERIFY2(faceTop > items[k - 1].Center.y, name);
        }
    }
    // Both items of a page drawn whole: the face of the second stands clear of
    // the first one's tables, its blue ring where the layout puts it.
    TTargetPreview preview(targets.List(), 10);
    const QImage page = RenderPage(preview, 0, Scale);
    const TPageItem& second = preview.Layout().Items()[1];
    QCOMPARE(page.pixelColor(OnImage(second.Center.x + 275, second.Center.y)), BlueRing(true));
}

// A record of 20 shots an end has a score table wider than the page beside a
// face: the run is drawn smaller, three to a page as usual, and the far corners
// of its tables are drawn inside the page. (A table too long for a page carries
// over to the next pages instead, at full size.)
void TestTargetPreview::tablesTooWideForAPageAreDrawnSmallerNotCut() {
    const struct {
        const char* Name;
        int ShotsPerEnd;
        int Ends;
        int Mode;
    } cases[] = {
        {"20 shots an end", 20, 2, 0},
        {"20 shots an end with analyzer", 20, 2, 10},
    };
    for (const auto& test : cases) {
        const QByteArray name = test.Name;
        TTestTargets targets;
        for (int k = 0; k < 2; ++k)
            targets.Add(MakeRecord(test.ShotsPerEnd, test.Ends, {10, 9, 8}));
        TTargetPreview preview(targets.List(), test.Mode);
        const double scale = preview.Layout().PageScale();
        QVERIFY2(scale < 1, name);
        QVERIFY2(preview.Layout().ItemsPerPage() == 3, name);
        QVERIFY2(preview.PageCount() == 1, name);
        const QPoint origin = TPageLayout::TableOrigin(preview.Layout().Items()[0]);
        const QSize score = TRecordTables::ScoreTableSize(test.ShotsPerEnd, test.Ends);
        int lowest = score.height() + 50 + TRecordTables::TallyTableSize.height();
        if (test.Mode == 10)
            lowest += 50 + TRecordTables::AnalysisTableSize(1).height();
        const QPoint corners[] = {origin + QPoint(score.width(), score.height()),
                                  origin + QPoint(0, lowest)};
        const QImage page = RenderPage(preview, 0, Scale);
        for (const QPoint& corner : corners) {
            const QPoint onPage = corner * scale;
            QVERIFY2(onPage.x() < TPageLayout::PageWidth && onPage.y() < TPageLayout::PageHeight,
                     name);
            QVERIFY2(DarkNear(page, onPage.x(), onPage.y()), name);
        }
    }
    // A run that fits across is drawn at full size, also one of 80 ends.
    TTestTargets fitting;
    fitting.Add(TwoEndsWithShots());
    fitting.Add(MakeRecord(3, 80, {10, 9, 8}));
    QCOMPARE(TTargetPreview(fitting.List(), 0).Layout().PageScale(), 1.0);
}

// A record shot part way prints the analysis of the shots it has, as the same
// shots in a finished round do, not the empty results of its last end.
void TestTargetPreview::aRoundShotPartWayPrintsTheAnalysisOfItsShots() {
    const std::vector<int> scores = {10, 9, 9, 8, 8, 7, 7, 6, 5};
    TShootRec partWay = MakeRecord(6, 6, scores);
    TShootRec finished = MakeRecord(3, 3, scores);
    QCOMPARE(partWay.ShotCount, 9);
    TTestTargets targets;
    targets.Add(partWay);
    targets.Add(finished);
    const auto analysisTable = [&](int index) {
        TTargetPreview preview({targets.List()[index]}, 10);
        const TPageItem& item = preview.Layout().Items()[0];
        const TShootRec& rec = targets.List()[index]->Record();
        const QPoint origin = TPageLayout::TableOrigin(item) +
                              QPoint(0, 50 * rec.EndLmtNum + 70 + 50 + 120 + 50);
        const QSize size = TRecordTables::AnalysisTableSize(1);
        return RenderPage(preview, 0, Scale).copy(QRect(OnImage(origin.x(), origin.y()), size * Scale));
    };
    QCOMPARE(analysisTable(0), analysisTable(1));
}

void TestTargetPreview::pdfFilesHaveOnePagePerThreeItems() {
    QTemporaryDir dir;
    const TShootRec a = TwoEndsWithShots();
    const TShootRec b = TwoEndsWithoutShots();
    const struct {
        const char* Name;
        int Mode;
        std::vector<TShootRec> Records;
        int Pages;
    } cases[] = {
        {"three records", 0, {a, b, a}, 1},
        {"four records", 0, {a, b, a, b}, 2},
        {"four ends without shots", 2, {b, b}, 2},
        {"three ends", 12, {MakeRecord(3, 3, {10})}, 1},
        {"nothing", 0, {}, 1},
    };
    for (const auto& test : cases) {
        const QString file = dir.filePath(QString::fromLatin1(test.Name) + ".pdf");
        const TPrintOutcome outcome = WriteRecordsPdf(test.Records, test.Mode, file);
        QVERIFY2(outcome.Result == TPrintOutcome::Printed, qPrintable(outcome.Reason));
        QCOMPARE(PdfPageCount(file), test.Pages);
    }
    // Only the finished files are left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

void TestTargetPreview::aPdfThatCannotBeWrittenIsReportedAndLeavesNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("missing/out.pdf");
    const TPrintOutcome outcome = WriteRecordsPdf({TwoEndsWithShots()}, 0, file);
    QCOMPARE(outcome.Result, TPrintOutcome::Failed);
    QVERIFY(outcome.Reason.contains(file));
    QVERIFY(!QFile::exists(file));
}

// The pages are written to a temporary file first. When the disk takes only a
// part of it (here a limit on the size of files written), the run is reported
// as failed and leaves no cut-off file behind.
void TestTargetPreview::aPdfCutShortOnAFullDiskIsReportedAndLeavesNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("out.pdf");
    const std::vector<TShootRec> records(12, MakeRecord(6, 6, {10, 9, 9, 8, 7, 10, 10, 9}));
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    rlimit limited = old;
    limited.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const TPrintOutcome outcome = WriteRecordsPdf(records, 10, file);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(outcome.Result, TPrintOutcome::Failed);
    QVERIFY(outcome.Reason.contains(file));
    QVERIFY(!QFile::exists(file));
}

void TestTargetPreview::aCancelledRunLeavesNoFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("out.pdf");
    TTestTargets targets;
    for (int i = 0; i < 7; ++i)
        targets.Add(TwoEndsWithShots());
    TTargetPreview preview(targets.List(), 0);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, file);
    std::vector<int> told;
    const TPrintOutcome outcome = RunPrintJob(preview, printer, [&](int page, int pages) {
        told.push_back(page);
        return pages == 3 && page < 1;
    });
    QCOMPARE(outcome.Result, TPrintOutcome::Cancelled);
    QCOMPARE(told, (std::vector<int>{0, 1}));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestTargetPreview::aReadOnlyPdfIsReportedAndLeftAsItWas() {
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.pdf");
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    QVERIFY(kept.setPermissions(QFileDevice::ReadOwner));
    const TPrintOutcome outcome = WriteRecordsPdf({TwoEndsWithShots()}, 0, file);
    QCOMPARE(outcome.Result, TPrintOutcome::Failed);
    QVERIFY(outcome.Reason.contains(file));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestTargetPreview::theCommandLineToolWritesTheSamePages() {
    QTemporaryDir dir;
    auto save = [&](TShootRec rec, const QString& name) {
        rec.Memo.FileName = name.toStdString();
        rec.Memo.Version = "1.2";
        THitSaver(rec).SaveToFile(dir.filePath(name).toStdString());
        return dir.filePath(name);
    };
    const QString a = save(TwoEndsWithShots(), "a.hit");
    const QString b = save(TwoEndsWithoutShots(), "b.hit");
    const QString c = save(MakeRecord(6, 6, {10, 9, 8}), "c.hit");
    auto run = [&](const QStringList& arguments, QByteArray* errors = nullptr) {
        QProcess cli;
        cli.start(QStringLiteral(ZENDRO_CLI), arguments);
        cli.waitForFinished(-1);
        if (errors)
            *errors = cli.readAllStandardError();
        return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    };
    QCOMPARE(run({"pack", dir.filePath("g.hgr"), a, b}), 0);
    const struct {
        const char* Name;
        QStringList Arguments;
        int Pages;
    } cases[] = {
        {"three records", {a, b, c}, 1},
        {"four records", {a, b, c, a}, 2},
        {"a group for its members", {dir.filePath("g.hgr"), c, a}, 2},
        {"ends, empty ones too", {"--mode", "2", b, b}, 2},
        {"ends of six-end records", {"--mode", "12", c, c}, 4},
        {"targets only", {"--mode", "11", a, b, c, a}, 2},
    };
    for (const auto& test : cases) {
        const QString out = dir.filePath(QString::fromLatin1(test.Name) + ".pdf");
        QCOMPARE(run(QStringList{"pdf", out} + test.Arguments), 0);
        QVERIFY2(PdfPageCount(out) == test.Pages, test.Name);
    }
    QByteArray errors;
    const QString refused = dir.filePath("refused.pdf");
    QCOMPARE(run({"pdf", "--mode", "3", refused, a}, &errors), 2);
    QVERIFY(errors.contains("--mode"));
    QCOMPARE(run({"pdf", refused, dir.filePath("missing.hit")}, &errors), 2);
    QVERIFY(errors.startsWith("zendro-cli"));
    QVERIFY(!QFile::exists(refused));
}

QTEST_MAIN(TestTargetPreview)
#include "tst_targetpreview.moc"
