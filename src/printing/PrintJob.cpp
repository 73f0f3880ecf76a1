#include "printing/PrintJob.h"

#include "target/Target.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

TPrintOutcome Failure(const QString& reason) {
    return {TPrintOutcome::Failed, reason};
}

} // namespace

std::unique_ptr<TTarget> TargetOfRecord(const TShootRec& rec) {
    auto target = std::make_unique<TTarget>();
    target->SetScoreSize(rec.ShtLmtInEnd, rec.EndLmtNum);
    target->SetRecord(rec);
    target->SetShotCount(rec.ShotCount);
    return target;
}

TPrintOutcome RunPrintJob(TTargetPreview& preview, QPrinter& printer,
                          const TPageProgress& progress) {
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return preview.PrintPages(printer, progress);
    const QString fileName = printer.outputFileName();
    const QFileInfo info(fileName);
    QTemporaryFile partial(info.absoluteDir().filePath(QStringLiteral(".zendro-XXXXXX.pdf")));
    if (!partial.open())
        return Failure(
            TTargetPreview::tr("%1 に書き込めません: %2").arg(fileName, partial.errorString()));
    partial.close();
    printer.setOutputFileName(partial.fileName());
    TPrintOutcome outcome = preview.PrintPages(printer, progress);
    printer.setOutputFileName(fileName);
    if (outcome.Result != TPrintOutcome::Printed)
        return outcome;
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Replaces an older file of the name in one step.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return Failure(TTargetPreview::tr("%1 に書き込めません: %2")
                           .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    partial.setAutoRemove(false);
    return outcome;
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
