// A print run into a PDF file that is killed part way, as a user's kill or a
// crash would end it: it says which page it reached, then kills itself before
// drawing that page.
//   killed_print OUT.pdf
#include "../views/ShotRecords.h"
#include "printing/PrintJob.h"
#include "target/Target.h"

#include <QApplication>
#include <QPrinter>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    // Twelve score notes with the analysis: four pages, killed before the third.
    std::vector<std::unique_ptr<TTarget>> targets;
    QList<TTarget*> list;
    for (int i = 0; i < 12; ++i) {
        targets.push_back(TargetOfRecord(MakeRecord(6, 6, {10, 9, 9, 8, 7, 10, 10, 9})));
        list.append(targets.back().get());
    }
    TTargetPreview preview(list, 10);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, QString::fromLocal8Bit(argv[1]));
    RunPrintJob(preview, printer, [](int page, int pages) {
        if (page == 2) {
            std::printf("page %d of %d\n", page + 1, pages);
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
        return true;
    });
    return 1; // not killed
}
