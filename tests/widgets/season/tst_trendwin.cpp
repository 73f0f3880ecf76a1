// The trend window: one point per record on the chart, a table that follows the
// group, exports, and a double-click that asks for the record.
#include "files/DateText.h"
#include "season/TrendChart.h"
#include "season/TrendWin.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QMessageBox>
#include <QToolTip>

#include <queue>
#include <sys/stat.h>

namespace {

// A record of two ends of three on 122 cm at 70 m, dated the day of `day`,
// scoring `points` (the last arrow's score taken to reach them) around (dx, dy).
TTrendRecord Record(const std::string& name, int day, int score, int dx = 0) {
    TTrendRecord record{name, {}};
    TShootRec& rec = record.Rec;
    rec.Memo.FileName = name;
    rec.Memo.Date = *TextToDateTime("2026/05/01") + day;
    rec.Memo.Distance = 70;
    rec.Memo.FaceType = F122;
    rec.SetGridSize(3, 2);
    const TPoint spots[] = {{100, 0}, {-100, 0}, {0, 100}, {0, -100}, {50, 50}, {-50, -50}};
    for (int i = 1; i <= 6; ++i)
        rec.Arrows[i] = {
            i, spots[i - 1].x + dx, spots[i - 1].y, static_cast<std::uint8_t>(score), 1, 0, 0, ""};
    rec.ShotCount = 6;
    return record;
}

// Pixels near the colour, in groups of touching pixels: the points of one series.
int Blobs(const QImage& image, QColor colour) {
    auto near = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                   std::abs(c.blue() - colour.blue()) <
               40;
    };
    std::vector<bool> seen(image.width() * image.height());
    int blobs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !near(x, y))
                continue;
            int size = 0;
            std::queue<QPoint> todo;
            todo.push({x, y});
            seen[y * image.width() + x] = true;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                ++size;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] ||
                        !near(q.x(), q.y()))
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    todo.push(q);
                }
            }
            blobs += size >= 20; // a point's marker, not a stray pixel of a line or a label
        }
    return blobs;
}

} // namespace

class TestTrendWin : public QObject {
    Q_OBJECT

private slots:
    void theChartDrawsOnePointPerRecord();
    void theWindowFollowsTheGroupAndClosesWithIt();
    void exportsWriteTheChartAndTheTable();
    void doubleClickingAPointAsksForItsRecord();
    void savingOverAPipeIsRefusedAndSaid();
};

void TestTrendWin::theChartDrawsOnePointPerRecord() {
    std::vector<TTrendRecord> records;
    for (int i = 0; i < 7; ++i)
        records.push_back(Record("r" + std::to_string(i), i * 9, 6 + i % 4));
    TTrendChart chart;
    chart.SetRows(TrendRows(records));
    for (int s = 1; s < TTrendChart::SeriesCount; ++s)
        chart.SetSeriesVisible(s, false);
    // The legend's marker is one more blob of the colour; a hidden series has neither.
    const QImage image = chart.Picture(QSize(900, 500));
    QCOMPARE(Blobs(image, TTrendChart::SeriesColour(TTrendChart::PointsPerArrow)), 7 + 1);
    chart.SetSeriesVisible(TTrendChart::PointsPerArrow, false);
    QCOMPARE(Blobs(chart.Picture(QSize(900, 500)),
                   TTrendChart::SeriesColour(TTrendChart::PointsPerArrow)),
             0);
}

void TestTrendWin::theWindowFollowsTheGroupAndClosesWithIt() {
    std::optional<TTrendWin::TSeason> season =
        TTrendWin::TSeason{"season.hgr", {Record("b", 5, 9), Record("a", 1, 8)}};
    auto* window = new TTrendWin([&] { return season; }, [](int) {});
    QPointer<TTrendWin> alive(window);
    window->show();
    QTableWidget* table = window->Table();
    QCOMPARE(table->rowCount(), 2);
    // Date order, whatever the group's order.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("a"));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("48"));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("8.00")); // points per arrow
    season->Records.push_back(Record("c", 9, 10));
    season->Records[0].Rec.Arrows[1].Score = 5; // a shot moved in an open member
    window->Refresh();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(window->Chart()->PointCount(TTrendChart::PointsPerArrow), 3);
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("50"));
    // Sorting by a column sorts by its numbers, not their text (60 before 50 and 48).
    table->sortItems(5, Qt::DescendingOrder);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("c"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("a"));
    season.reset();
    window->Refresh();
    QTRY_VERIFY(alive.isNull());
}

void TestTrendWin::exportsWriteTheChartAndTheTable() {
    TTrendWin::TSeason season{"s.hgr", {Record("one", 0, 9), Record("two", 3, 8)}};
    TTrendWin window([&] { return season; }, [](int) {});
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRectF shown = window.Chart()->chart()->geometry();
    QTemporaryDir dir;
    QVERIFY(window.SaveChart(dir.filePath("c.png")));
    QImage png(dir.filePath("c.png"));
    QCOMPARE(png.size(), QSize(1000, 600));
    QVERIFY(window.SaveChart(dir.filePath("c.svg")));
    // Saving at its own size leaves the chart on screen as it was.
    QCOMPARE(window.Chart()->chart()->geometry(), shown);
    QFile svg(dir.filePath("c.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
    QVERIFY(window.SaveTable(dir.filePath("t.csv")));
    QFile csv(dir.filePath("t.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 4); // header, two rows, the empty rest after the last line end
    QVERIFY(lines[1].startsWith("one,2026-05-01T00:00:00,70,122,6,54,9.00,"));
}

void TestTrendWin::doubleClickingAPointAsksForItsRecord() {
    TTrendWin::TSeason season{"s.hgr", {Record("later", 20, 9), Record("earlier", 0, 4)}};
    QList<int> asked;
    TTrendWin window([&] { return season; }, [&](int index) { asked << index; });
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TTrendChart* chart = window.Chart();
    const auto* points = qobject_cast<QScatterSeries*>(chart->chart()->series().at(1));
    QVERIFY(points);
    // The first point in date order is the group's second record.
    QTRY_VERIFY(chart->chart()->plotArea().width() > 0);
    const QPointF at =
        chart->chart()->mapToPosition(points->at(0), const_cast<QScatterSeries*>(points));
    const QPoint pixel = chart->mapFromScene(at);
    // Hovering the point names its record.
    QTest::mouseMove(chart->viewport(), pixel + QPoint(20, 20));
    QTest::mouseMove(chart->viewport(), pixel);
    QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("earlier\n2026/05/01")));
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, pixel);
    QTRY_COMPARE(asked, QList<int>{1});
}

// Closes the next message box once it is up and keeps its text.
void AnswerMessageBox(QString* text) {
    QTimer::singleShot(10, qApp, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        } else {
            AnswerMessageBox(text);
        }
    });
}

void TestTrendWin::savingOverAPipeIsRefusedAndSaid() {
    TTrendWin::TSeason season{"s.hgr", {Record("one", 0, 9)}};
    TTrendWin window([&] { return season; }, [](int) {});
    QTemporaryDir dir;
    for (const char* name : {"t.csv", "c.png"}) {
        const QString pipe = dir.filePath(QLatin1String(name));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString said;
        AnswerMessageBox(&said);
        const bool saved =
            pipe.endsWith(QLatin1String(".csv")) ? window.SaveTable(pipe) : window.SaveChart(pipe);
        QVERIFY(!saved);
        QVERIFY2(said.contains(pipe), qPrintable(said));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
}

QTEST_MAIN(TestTrendWin)
#include "tst_trendwin.moc"
