// Printed pages as a reader gets them: the text layer of the PDF file (read
// back with poppler's pdftotext), long names and long records, the footer of
// every page, ends not yet shot, SVG copies, and a print run that is killed.
#include "../views/GridPixels.h"
#include "../views/ShotRecords.h"
#include "PdfPages.h"
#include "PrintTargets.h"
#include "files/DateText.h"
#include "printing/PictureClipboard.h"
#include "printing/PrintJob.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr double Scale = 0.5;

// The text of a PDF file, or of its page `page` (from 1), as pdftotext reads it.
QString PdfText(const QString& file, int page = 0) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QTest::qFail("pdftotext (poppler-utils) is not installed", __FILE__, __LINE__);
    QStringList arguments = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << file << QStringLiteral("-");
    QProcess process;
    process.start(pdftotext, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WithoutSpaces(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// The words of a text, split at white space.
QStringList Words(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

TShootRec Named(TShootRec rec, const std::string& name) {
    rec.Memo.FileName = name;
    return rec;
}

// A record of `ends` ends of 6 shots, all shot, named `name`.
TShootRec LongRecord(int ends, const std::string& name) {
    TShootRec rec = MakeRecord(6, ends);
    for (int i = 0; i < 6 * ends; ++i)
        PlaceShot(rec, 10 - i % 6 % 4);
    return Named(rec, name);
}

QString WritePdf(const QTemporaryDir& dir, const QString& name,
                 const std::vector<TShootRec>& records, int mode) {
    const QString file = dir.filePath(name);
    const TPrintOutcome outcome = WriteRecordsPdf(records, mode, file);
    if (outcome.Result != TPrintOutcome::Printed)
        QTest::qFail(qPrintable(outcome.Reason), __FILE__, __LINE__);
    return file;
}

// Whether a nearly black pixel lies inside the area.
bool HasInk(const QImage& image, const QRect& area) {
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// A page drawn onto an image twice as wide as the page, so that anything drawn
// past the page's right edge shows.
QImage RenderWide(TTargetPreview& preview, int page) {
    QImage image(qRound(2 * TPageLayout::PageWidth * Scale),
                 qRound(TPageLayout::PageHeight * Scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(Scale, Scale);
    preview.DrawPage(painter, page);
    return image;
}

QRect OnImage(const QRect& area) {
    return {qRound(area.x() * Scale), qRound(area.y() * Scale), qRound(area.width() * Scale),
            qRound(area.height() * Scale)};
}

} // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT

private slots:
    void longNamesArePrintedWholeInsideThePage();
    void theTextLayerHoldsEveryDigit();
    void everyPageHasAFooterWithItsRecordsAndNumber();
    void aLongRecordCarriesItsTableOverAtFullSize();
    void anEndPageShowsTheRowsAroundItsEnd();
    void endsNotYetShotPrintNoTotals();
    void svgCopiesNameTheJapaneseFace();
    void aKilledPrintLeavesNoFile();
};

// The title "Hit Data: NAME" stays inside the page: in a smaller size, then on
// two lines; the text layer holds the whole name.
void TestPrintedPages::longNamesArePrintedWholeInsideThePage() {
    const struct {
        const char* Name;
        std::string FileName;
    } cases[] = {
        {"short", "full6x6.hit"},
        {"57 characters", "2026-05-17 club championship, 70 m round, second half.hit"},
        {"two lines",
         "2026-05-17 club championship 70m round, second half, with the wind from the left.hit"},
        {"one long word", std::string(150, 'W') + ".hit"},
    };
    QTemporaryDir dir;
    for (const auto& test : cases) {
        QCOMPARE(test.FileName.size() == 57, std::string(test.Name) == "57 characters");
        for (int mode : {0, 2}) {
            const QByteArray name = test.Name + QByteArray(" mode ") + QByteArray::number(mode);
            const TShootRec rec = Named(MakeRecord(6, 2, {10, 9, 8}), test.FileName);
            TTestTargets targets;
            targets.Add(rec);
            TTargetPreview preview(targets.List(), mode);
            const QImage page = RenderWide(preview, 0);
            const QRect beyondPage(TPageLayout::PageWidth, 0, TPageLayout::PageWidth,
                                   TPageLayout::PageHeight);
            QVERIFY2(!HasInk(page, OnImage(beyondPage)), name);
            // The title's ink stands above the table's top edge and below the page's top.
            const QPoint table = TPageLayout::TableOrigin(preview.Layout().Items()[0]);
            QVERIFY2(HasInk(page, OnImage(QRect(table.x(), table.y() - 100, 600, 96))), name);
            QVERIFY2(!HasInk(page, OnImage(QRect(0, 0, TPageLayout::PageWidth, 100))), name);
            const QString pdf = WritePdf(dir, QStringLiteral("title.pdf"), {rec}, mode);
            QVERIFY2(WithoutSpaces(PdfText(pdf, 1))
                         .contains(WithoutSpaces(QStringLiteral("Hit Data: ") +
                                                 QString::fromStdString(test.FileName))),
                     name);
        }
    }
}

// Names, headers and every number of the tables can be found in the PDF's text.
void TestPrintedPages::theTextLayerHoldsEveryDigit() {
    QTemporaryDir dir;
    // Ends of 7, X, 9 and 10, 8, 6: totals 26 and 24, running 26 and 50.
    const TShootRec rec = Named(MakeRecord(3, 2, {7, ScoreX, 9, 10, 8, 6}), "full6x6.hit");
    const QString text = PdfText(WritePdf(dir, QStringLiteral("digits.pdf"), {rec}, 10));
    const QStringList words = Words(text);
    for (const char* word : {"full6x6.hit", "Hit50%", "Hit99%", "Stdiv", "26", "24", "50", "X",
                             "10", "9", "8", "7", "6", "0.00"})
        QVERIFY2(words.contains(QString::fromLatin1(word)), word);
}

void TestPrintedPages::everyPageHasAFooterWithItsRecordsAndNumber() {
    const struct {
        std::string Name;
        const char* Date;
        int Distance;
        TFaceType Face;
        std::uint8_t Kind;
        const char* Caption; // as the footer gives it
    } records[] = {
        {"morning.hit", "2026/05/17 9:05:00", 18, F40, Practice,
         "morning.hit 2026/05/17 9:05:00 18 m F40 Practice"},
        {"evening.hit", "2026/05/17", 70, F122, Game, "evening.hit 2026/05/17 70 m F122 Game"},
        {"indoor.hit", "2025/12/01 19:30:15", 25, F60, Imaging,
         "indoor.hit 2025/12/01 19:30:15 25 m F60 Imaging"},
        {"club.hit", "2026/01/10 14:00:00", 30, F80, Game,
         "club.hit 2026/01/10 14:00:00 30 m F80 Game"},
    };
    std::vector<TShootRec> recs;
    for (const auto& record : records) {
        TShootRec rec = Named(MakeRecord(3, 2, {10, 9}), record.Name);
        rec.Memo.Date = TextToDateTime(record.Date).value();
        rec.Memo.Distance = static_cast<std::uint8_t>(record.Distance);
        rec.Memo.FaceType = record.Face;
        rec.Memo.RecordKind = record.Kind;
        recs.push_back(rec);
    }
    const struct {
        const char* Name;
        int Mode;
        std::vector<std::vector<int>> PageRecords; // the records each page names
    } cases[] = {
        {"score notes", 0, {{0, 1, 2}, {3}}},
        {"targets only", 11, {{0, 1, 2}, {3}}},
        {"ends", 2, {{0, 1}, {1, 2}, {3}}},
    };
    QTemporaryDir dir;
    for (const auto& test : cases) {
        const QString pdf = WritePdf(dir, QStringLiteral("footer.pdf"), recs, test.Mode);
        const int pages = static_cast<int>(test.PageRecords.size());
        QCOMPARE(PdfPageCount(pdf), pages);
        TTestTargets targets;
        for (const TShootRec& rec : recs)
            targets.Add(rec);
        TTargetPreview preview(targets.List(), test.Mode);
        for (int page = 1; page <= pages; ++page) {
            const QByteArray where = test.Name + QByteArray(" page ") + QByteArray::number(page);
            const QString text = Words(PdfText(pdf, page)).join(QLatin1Char(' '));
            const QRegularExpression number(
                QStringLiteral("(^|\\s)%1\\s*/\\s*%2(\\s|$)").arg(page).arg(pages));
            QVERIFY2(text.contains(number), where);
            const std::vector<int>& named = test.PageRecords[page - 1];
            for (int r = 0; r < 4; ++r) {
                const bool onPage = std::find(named.begin(), named.end(), r) != named.end();
                QVERIFY2(text.contains(QString::fromUtf8(records[r].Caption)) == onPage,
                         where + " record " + QByteArray::number(r));
            }
            // The footer stands in its own band at the page's bottom, clear of
            // the items (its glyphs rise a little above their em box).
            const QImage image = RenderPage(preview, page - 1, Scale);
            const int band = TPageLayout::FooterTop;
            QVERIFY2(HasInk(image, OnImage(QRect(60, band, 400, 40))), where);
            QVERIFY2(HasInk(image, OnImage(QRect(2200, band, 220, 40))), where);
            const int clear = TPageLayout::ContentBottom + 2;
            QVERIFY2(!HasInk(image,
                             OnImage(QRect(0, clear, TPageLayout::PageWidth, band - 6 - clear))),
                     where);
        }
    }
}

// A record of 200 ends in a score note: the face with the first rows, then the
// rest of the table on the pages after it at the same size, each under its own
// header row, the tally and analysis tables after the last row.
void TestPrintedPages::aLongRecordCarriesItsTableOverAtFullSize() {
    const TShootRec rec = LongRecord(200, "long.hit");
    const TShootRec small = Named(MakeRecord(3, 2, {10, 9}), "small.hit");
    for (int mode : {0, 10}) {
        const QByteArray name = "mode " + QByteArray::number(mode);
        TTestTargets targets;
        targets.Add(small);
        targets.Add(rec);
        TTargetPreview preview(targets.List(), mode);
        QVERIFY2(preview.Layout().PageScale() == 1.0, name);
        QVERIFY2(preview.PageCount() >= 4, name);
        // Page 0 holds the small record, page 1 the long one's face; every row
        // of the long record's table once, in order, on the pages after.
        int nextRow = 1;
        for (int page = 1; page < preview.PageCount(); ++page) {
            const std::vector<TPageLayout::TPiece>& pieces = preview.Layout().Pages()[page];
            QVERIFY2(pieces.size() == 1, name);
            const TPageLayout::TPiece& piece = pieces[0];
            QVERIFY2(piece.Item.TargetIndex == 1, name);
            QVERIFY2(piece.Face == (page == 1), name);
            QVERIFY2(piece.FirstRow == nextRow && piece.LastRow >= piece.FirstRow, name);
            QVERIFY2(piece.LowerTables == (page == preview.PageCount() - 1), name);
            nextRow = piece.LastRow + 1;
            // Row lines 50 units apart under the 70-unit header, down to the table's
            // bottom edge above the footer.
            const QImage image = RenderPage(preview, page, Scale);
            const QPoint table = TPageLayout::TableOrigin(piece.Item);
            const int rows = piece.LastRow - piece.FirstRow + 1;
            const int bottom = table.y() + 70 + 50 * rows;
            const int lowest =
                piece.LowerTables ? bottom + 50 + 120 + (mode == 10 ? 170 : 0) : bottom;
            QVERIFY2(lowest <= TPageLayout::ContentBottom, name);
            const int x = qRound((table.x() + 5) * Scale); // left of the end numbers
            QVERIFY2(qGray(image.pixel(x, qRound((table.y() + 69) * Scale))) < 60, name);
            QVERIFY2(qGray(image.pixel(x, qRound(bottom * Scale))) < 60, name);
            QVERIFY2(qGray(image.pixel(x, qRound((bottom - 25) * Scale))) > 60, name);
            // The tally's frame under the last row only.
            QVERIFY2((qGray(image.pixel(x, qRound((bottom + 50) * Scale))) < 60) ==
                         piece.LowerTables,
                     name);
        }
        QVERIFY2(nextRow == 201, name);
    }
    // In the PDF: every end number and every running total on the table's pages,
    // and the header row on each.
    QTemporaryDir dir;
    const QString pdf = WritePdf(dir, QStringLiteral("long.pdf"), {rec}, 0);
    const int pages = PdfPageCount(pdf);
    QVERIFY(pages >= 4);
    std::multiset<int> numbers;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText(pdf, page);
        const QStringList words = Words(text);
        QVERIFY2(words.contains(QStringLiteral("Run")) && words.count(QStringLiteral("Total")) >= 2,
                 qPrintable(QString::number(page)));
        for (const QString& word : words) {
            bool isNumber = false;
            const int value = word.toInt(&isNumber);
            if (isNumber)
                numbers.insert(value);
        }
    }
    // An end of 10, 9, 8, 7, 10, 9 makes 53, so the running total of end e is 53 e.
    for (int end = 1; end <= 200; ++end)
        QVERIFY2(numbers.count(53 * end) >= 1, qPrintable(QString::number(end)));
    for (int end = 101; end <= 200; ++end)
        QVERIFY2(numbers.count(end) >= 1, qPrintable(QString::number(end)));
}

// Printed end by end, a record too long for a page shows on each end's page
// the rows around that end, the end's own row in red.
void TestPrintedPages::anEndPageShowsTheRowsAroundItsEnd() {
    for (int mode : {2, 12}) {
        TTestTargets targets;
        targets.Add(LongRecord(200, "ends.hit"));
        TTargetPreview preview(targets.List(), mode);
        QCOMPARE(preview.Layout().PageScale(), 1.0);
        QCOMPARE(preview.PageCount(), 200);
        int rows = 0;
        for (int page = 0; page < preview.PageCount(); ++page) {
            const std::vector<TPageLayout::TPiece>& pieces = preview.Layout().Pages()[page];
            QCOMPARE(pieces.size(), std::size_t(1));
            const TPageLayout::TPiece& piece = pieces[0];
            const int end = piece.Item.EndNo;
            QCOMPARE(end, page + 1);
            QVERIFY(piece.FirstRow <= end && end <= piece.LastRow);
            QVERIFY(piece.FirstRow >= 1 && piece.LastRow <= 200);
            if (page == 0)
                rows = piece.LastRow - piece.FirstRow + 1;
            QCOMPARE(piece.LastRow - piece.FirstRow + 1, rows);
            // Rows above and below the end where there are some.
            QVERIFY(end - piece.FirstRow >= std::min(end - 1, (rows - 1) / 2));
        }
        QVERIFY(rows > 20 && rows < 200);
        // The end's row is the red one, within the page.
        const TPageLayout::TPiece& middle = preview.Layout().Pages()[99][0];
        const QImage image = RenderPage(preview, 99, Scale);
        const QPoint table = TPageLayout::TableOrigin(middle.Item);
        for (int row = middle.FirstRow; row <= middle.LastRow; ++row) {
            const int top = table.y() + 70 + 50 * (row - middle.FirstRow);
            const QRect cells(
                QPoint(qRound((table.x() + 4) * Scale), qRound((top + 4) * Scale)),
                QPoint(qRound((table.x() + 700) * Scale), qRound((top + 46) * Scale)));
            QCOMPARE(HasRedText(image, cells), row == 100);
        }
    }
}

// Ends after the last shot show neither shots nor totals, as on the screen.
void TestPrintedPages::endsNotYetShotPrintNoTotals() {
    TTestTargets targets;
    targets.Add(MakeRecord(6, 6, {10, 9, 9, 8, 8, 7, 7, 6, 5})); // two ends reached
    TTargetPreview preview(targets.List(), TTargetPreview::ModeTables);
    TPicture picture = preview.ScorePicture();
    picture.Size = picture.Extent;
    const QImage image = ImageOf(picture);
    // The table at (2, 2): shots from x 90, the end total from 510, the running
    // total from 610; rows of 50 under the 70-unit header.
    for (int end = 1; end <= 6; ++end) {
        const int top = 2 + 70 + 50 * (end - 1);
        const bool reached = end <= 2;
        const QByteArray name = "end " + QByteArray::number(end);
        QVERIFY2(HasInk(image, QRect(2 + 90 + 8, top + 8, 54, 34)) == reached, name);
        QVERIFY2(HasInk(image, QRect(2 + 510 + 8, top + 8, 84, 34)) == reached, name);
        QVERIFY2(HasInk(image, QRect(2 + 610 + 8, top + 8, 84, 34)) == reached, name);
        QVERIFY2(HasInk(image, QRect(2 + 8, top + 8, 74, 34)), name); // the end number
    }
}

// Every text of an SVG copy names a family list that ends in the CJK face,
// so that a reader without the page's own face still finds Japanese glyphs.
void TestPrintedPages::svgCopiesNameTheJapaneseFace() {
    TTestTargets targets;
    targets.Add(MakeRecord(6, 6, {10, 9}));
    TTargetPreview preview(targets.List(), TTargetPreview::ModeTables);
    const QString svg = QString::fromUtf8(SvgOf(preview.MemoPicture()));
    QVERIFY(svg.contains(QStringLiteral("項目")));
    static const QRegularExpression attribute(
        QStringLiteral("<(\\w+)[^>]*font-family=\"([^\"]*)\""));
    int texts = 0;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(svg)) {
        QStringList families = match.captured(2).split(QLatin1Char(','));
        for (QString& family : families)
            family = family.trimmed().remove(QLatin1Char('\''));
        QCOMPARE(families.last(), QStringLiteral("Noto Sans CJK JP"));
        if (match.captured(1) == QStringLiteral("text")) {
            QCOMPARE(families.first(), QStringLiteral("ＭＳ Ｐゴシック"));
            ++texts;
        }
    }
    QVERIFY(texts >= 20); // the two titles and the labels and values of ten rows
}

// A print run killed between two pages leaves no file: neither the PDF nor a
// part of it, beside it or in the temporary folder.
void TestPrintedPages::aKilledPrintLeavesNoFile() {
    QTemporaryDir output;
    QTemporaryDir temporary;
    QProcess print;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    print.setProcessEnvironment(environment);
    print.start(QStringLiteral(KILLED_PRINT), {output.filePath(QStringLiteral("out.pdf"))});
    QVERIFY(print.waitForFinished(-1));
    QCOMPARE(print.exitStatus(), QProcess::CrashExit);
    QCOMPARE(print.readAllStandardOutput(), QByteArray("page 3 of 4\n"));
    const auto entries = QDir::Files | QDir::Hidden | QDir::System;
    QCOMPARE(QDir(output.path()).entryList(entries), QStringList());
    QCOMPARE(QDir(temporary.path()).entryList(entries), QStringList());
}

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
