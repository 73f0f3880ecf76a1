// Pages with the analyzer carry one line of the archer's numbers: under the
// analysis table in modes 10 and 12, under the face in mode 11, and none on
// pages without the analyzer.
#include "PrintTargets.h"
#include "model/Evaluation.h"
#include "printing/EvaluationLine.h"

#include <QTest>

namespace {

// 2 ends of 3 on F40 at the distance, the shots grouped right of the centre.
TShootRec Grouped(int distance) {
    TShootRec rec = MakeRecord(3, 2);
    rec.Memo.Distance = static_cast<std::uint8_t>(distance);
    rec.Memo.FaceType = F40;
    const TPoint places[] = {{150, 100}, {250, -50}, {200, 0}, {120, 40}};
    for (const TPoint pos : places)
        rec.PlaceArrow(++rec.ShotCount, pos);
    return rec;
}

constexpr double Scale = 0.25;

// Dark pixels of the page within the band of page units.
int DarkPixels(const QImage& page, QRect band) {
    const QRect pixels(qRound(band.x() * Scale), qRound(band.y() * Scale),
                       qRound(band.width() * Scale), qRound(band.height() * Scale));
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(page.pixel(x, y)) < 96)
                ++dark;
    return dark;
}

// Where the line stands on the first item's page in the mode.
QRect LineBand(const TTargetPreview& preview, const TShootRec& rec) {
    const TPageItem& item = preview.Layout().Items().front();
    const int height = TEvaluationLine::Height;
    if (preview.Mode() % TTargetPreview::AnalyzerModes == TTargetPreview::ModeTargetOnly)
        return {item.Center.x - item.FaceSize / 2,
                item.Center.y + item.FaceSize / 2 + TEvaluationLine::Gap,
                item.FaceSize, height};
    const QPoint origin = TPageLayout::TableOrigin(item);
    int top =
        origin.y() + TRecordTables::ScoreTableSize(rec.ShtLmtInEnd, rec.EndLmtNum).height() + 50;
    if (preview.Mode() % TTargetPreview::AnalyzerModes == TTargetPreview::ModeScoreNote)
        top += TRecordTables::TallyTableSize.height() + 50;
    top += TRecordTables::AnalysisTableSize(1).height() + TEvaluationLine::Gap;
    return {origin.x(), top, 900, height};
}

} // namespace

class TestEvaluationLine : public QObject {
    Q_OBJECT

private slots:
    void lineHoldsTheNumbers() {
        const TShootRec rec = Grouped(18);
        const TEvaluation e = Evaluate(rec);
        QVERIFY(e.handicap && e.group_handicap && e.expected_centred);
        QCOMPARE(TEvaluationLine::Text(rec),
                 QStringLiteral("Handicap %1   Group handicap %2   Expected if centred %3")
                     .arg(QString::fromStdString(FormatNumber(*e.handicap, 0)),
                          QString::fromStdString(FormatNumber(*e.group_handicap, 2)),
                          QString::fromStdString(FormatNumber(*e.expected_centred, 1))));
    }

    void lineWithoutDistanceOrGroup() {
        QCOMPARE(TEvaluationLine::Text(Grouped(0)),
                 QStringLiteral("Handicap 距離が未設定   Group handicap 距離が未設定   "
                                "Expected if centred 距離が未設定"));
        TShootRec one = MakeRecord(3, 2);
        one.Memo.Distance = 18;
        one.PlaceArrow(++one.ShotCount, {0, 0});
        const QString line = TEvaluationLine::Text(one);
        QVERIFY2(line.endsWith(QStringLiteral("Group handicap -   Expected if centred -")),
                 qPrintable(line));
        QVERIFY(!line.startsWith(QStringLiteral("Handicap -")));
    }

    void pagesWithTheAnalyzerCarryTheLine_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("carried");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << true;
        QTest::newRow("12") << 12 << true;
    }

    void pagesWithTheAnalyzerCarryTheLine() {
        QFETCH(int, mode);
        QFETCH(bool, carried);
        TTestTargets targets;
        const TShootRec rec = Grouped(18);
        targets.Add(rec);
        // Compared with the same page in the mode with the analyzer, where the line is.
        TTargetPreview preview(targets.List(), mode);
        TTargetPreview withAnalyzer(targets.List(), mode % TTargetPreview::AnalyzerModes +
                                                        TTargetPreview::AnalyzerModes);
        const QRect band = LineBand(withAnalyzer, rec);
        const QImage page = RenderPage(preview, 0, Scale);
        const int dark = DarkPixels(page, band);
        if (carried)
            QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
        else
            QCOMPARE(dark, 0);
        // The line keeps clear of the table or face above it.
        const int gap = TEvaluationLine::Gap;
        QCOMPARE(DarkPixels(page, QRect(band.x(), band.y() - gap + 8, band.width(), gap - 12)), 0);
    }
};

QTEST_MAIN(TestEvaluationLine)
#include "tst_evaluationline.moc"
