// Printing to a PDF file: the 20 pages of 60 ticked records (6 ends of 6 shots,
// score note with the analysis) and one page of three, against plain QPainter
// drawing of the same figures and texts onto the same printer; and one record
// end by end at 48, 96 and 192 ends.
#include "BenchApplication.h"
#include "BenchRecords.h"
#include "printing/PrintJob.h"
#include "printing/TargetPreview.h"
#include "target/Target.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Mode = 10;
constexpr int ShotsPerEnd = 6;
constexpr int Ends = 6;

struct TTicked {
    std::vector<std::unique_ptr<TTarget>> Owned;
    QList<TTarget*> Targets;
    explicit TTicked(int count) {
        const TShootRec rec = GroupRecord(ShotsPerEnd * Ends, ShotsPerEnd);
        for (int i = 0; i < count; ++i) {
            Owned.push_back(TargetOfRecord(rec));
            Targets << Owned.back().get();
        }
    }
};

void PrintRecords(benchmark::State& state) {
    EnsureApplication();
    const TTicked ticked(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        TTargetPreview preview(ticked.Targets, Mode);
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, dir.filePath("bench.pdf"));
        if (RunPrintJob(preview, printer).Result != TPrintOutcome::Printed)
            state.SkipWithError("printing failed");
    }
    state.counters["pages"] = TTargetPreview(ticked.Targets, Mode).PageCount();
}

// The same figures and texts per item, drawn plainly at fixed places.
void DrawItemPlainly(QPainter& painter, QPoint centre, const TShootRec& rec, const QFont& font) {
    painter.setPen(QPen(Qt::black, 1));
    for (int ring = 10; ring >= 0; --ring) {
        painter.setBrush(QColor(255, 200 + ring * 5, 200));
        const int r = ring ? 50 * ring : 25;
        painter.drawEllipse(centre, r, r);
    }
    painter.setBrush(QColor(0, 255, 0));
    for (int i = 1; i <= rec.ShotCount; ++i)
        painter.drawEllipse(centre + QPoint(rec.Arrows[i].PosX / 2, -rec.Arrows[i].PosY / 2), 10, 10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(127, 255, 212), 9, Qt::DashLine));
    painter.drawEllipse(centre, 150, 150);
    painter.drawEllipse(centre, 300, 300);
    const QPoint table = centre + QPoint(650, -450);
    const int rows[] = {Ends + 1, 2, 2};
    const int columns[] = {ShotsPerEnd + 3, 13, 7};
    int top = table.y();
    painter.setFont(font);
    for (int t = 0; t < 3; ++t) {
        painter.setPen(QPen(QColor(192, 192, 192), 4));
        for (int c = 1; c < columns[t]; ++c)
            painter.drawLine(table.x() + 70 * c, top, table.x() + 70 * c, top + 50 * rows[t]);
        for (int r = 2; r < rows[t]; ++r)
            painter.drawLine(table.x(), top + 70 + 50 * (r - 1), table.x() + 70 * columns[t],
                             top + 70 + 50 * (r - 1));
        painter.setPen(QPen(Qt::black, 4));
        painter.drawLine(table.x(), top + 69, table.x() + 70 * columns[t], top + 69);
        painter.drawRect(table.x(), top, 70 * columns[t], 50 * rows[t] + 20);
        painter.drawText(table.x(), top - 10, QStringLiteral("Title"));
        for (int r = 0; r < rows[t]; ++r)
            for (int c = 0; c < columns[t]; ++c)
                painter.drawText(table.x() + 70 * c + 20, top + 50 * r + 40, QStringLiteral("10"));
        top += 50 * rows[t] + 120;
    }
}

void PrintRecordsPlainly(benchmark::State& state) {
    EnsureApplication();
    const int records = static_cast<int>(state.range(0));
    const TShootRec rec = GroupRecord(ShotsPerEnd * Ends, ShotsPerEnd);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(40);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, dir.filePath("plain.pdf"));
        QPainter painter(&printer);
        for (int item = 0; item < records; ++item) {
            if (item > 0 && item % 3 == 0)
                printer.newPage();
            if (item % 3 == 0) {
                painter.resetTransform();
                painter.translate(100, 100);
                painter.scale((printer.width() - 200) / 2475.0, (printer.height() - 200) / 3500.0);
            }
            DrawItemPlainly(painter, QPoint(700, 666 + 1133 * (item % 3)), rec, font);
        }
        painter.end();
    }
}

// One record printed end by end with the analysis (mode 12) into a PDF file:
// an end's page draws the rows of the table around its end and analyses its
// own end, so the time per end stays the same however many ends there are.
void PrintEndByEnd(benchmark::State& state) {
    EnsureApplication();
    const int ends = static_cast<int>(state.range(0));
    const auto target = TargetOfRecord(GroupRecord(ShotsPerEnd * ends, ShotsPerEnd));
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        TTargetPreview preview({target.get()}, 12);
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, dir.filePath("ends.pdf"));
        if (RunPrintJob(preview, printer).Result != TPrintOutcome::Printed)
            state.SkipWithError("printing failed");
        pages = preview.PageCount();
    }
    state.SetComplexityN(ends);
    state.counters["pages"] = pages;
    state.counters["per_end"] = benchmark::Counter(
        ends, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(PrintEndByEnd)
    ->Arg(48)
    ->Arg(96)
    ->Arg(192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(PrintRecords)->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintRecordsPlainly)->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);
