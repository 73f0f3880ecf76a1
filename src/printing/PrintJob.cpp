#include "printing/PrintJob.h"

#include "files/FileBytes.h"
#include "files/HitFileError.h"
#include "printing/WriteFailure.h"
#include "target/Target.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <memory>

std::unique_ptr<TTarget> TargetOfRecord(const TShootRec& rec) {
    auto target = std::make_unique<TTarget>();
    target->SetScoreSize(rec.ShtLmtInEnd, rec.EndLmtNum);
    target->SetRecord(rec);
    target->SetShotCount(rec.ShotCount);
    return target;
}

TPrintOutcome RunPrintJob(QPrinter& printer, const TPageDrawing& draw) {
    const QString fileName = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return draw(printer, fileName.isEmpty() ? printer.printerName() : fileName,
                    {[&printer] { printer.abort(); },
                     [&printer] { return printer.printerState() == QPrinter::Error; }});
    auto cannotWrite = [&](const QString& reason) {
        return TPrintOutcome{TPrintOutcome::Failed,
                             TTargetPreview::tr("%1 に書き込めません: %2").arg(fileName, reason)};
    };
    // A file that cannot be replaced (a device, a pipe, a folder, another user's
    // link in a shared folder, a file without write permission, for root too) is
    // refused before any page is drawn.
    try {
        CheckWritableFile(QFile::encodeName(fileName).toStdString());
    } catch (const THitFileError& error) {
        return {TPrintOutcome::Failed, TWriteFailure::Text(fileName, error)};
    }
    // An unnamed file in the output's folder takes the pages and the output's
    // name once the last page is in; a run that fails, is cancelled or is
    // killed leaves no file behind. A write that fails on the way (a full
    // disk) is remembered and keeps the name from being given.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(file.errorString());
    QPdfWriter writer(&file);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setCreator(printer.creator());
    writer.setTitle(printer.docName());
    const TPrintOutcome outcome = draw(writer, fileName, {});
    if (outcome.Result != TPrintOutcome::Printed)
        return outcome;
    if (!file.commit())
        return cannotWrite(file.errorString());
    return outcome;
}

TPrintOutcome RunPrintJob(TTargetPreview& preview, QPrinter& printer,
                          const TPageProgress& progress) {
    return RunPrintJob(
        printer, [&](QPagedPaintDevice& device, const QString& where, const TPrinterJob& job) {
            return preview.PrintPages(device, where, progress, job);
        });
}

void SetUpPdfPrinter(QPrinter& printer, const QString& fileName) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCreator(QStringLiteral("Zendro"));
    printer.setDocName(QFileInfo(fileName).completeBaseName());
}

TPrintOutcome WriteRecordsPdf(const std::vector<TShootRec>& records, int mode,
                              const QString& fileName) {
    std::vector<std::unique_ptr<TTarget>> targets;
    QList<TTarget*> list;
    for (const TShootRec& rec : records) {
        targets.push_back(TargetOfRecord(rec));
        list.append(targets.back().get());
    }
    TTargetPreview preview(list, mode);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, fileName);
    return RunPrintJob(preview, printer);
}
