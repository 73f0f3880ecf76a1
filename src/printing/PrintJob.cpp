#include "printing/PrintJob.h"

#include "files/FileBytes.h"
#include "files/HitFileError.h"
#include "printing/WriteFailure.h"
#include "target/Target.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>

namespace {

TPrintOutcome Failure(const QString& reason) {
    return {TPrintOutcome::Failed, reason};
}

// The PDF writer ignores failed writes to its file (a full disk), so a whole
// file is known by its end: the end-of-file marker is the last thing written.
bool EndsAsPdf(std::string_view bytes) {
    while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.back())))
        bytes.remove_suffix(1);
    return bytes.ends_with("%%EOF");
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
    const std::string outName = QFile::encodeName(fileName).toStdString();
    auto cannotWrite = [&](const QString& reason) {
        return Failure(TTargetPreview::tr("%1 に書き込めません: %2").arg(fileName, reason));
    };
    // A file that cannot be replaced (a device, a pipe, another user's link) is
    // refused before any page is drawn.
    try {
        CheckWritableFile(outName);
    } catch (const THitFileError& error) {
        return Failure(TWriteFailure::Text(fileName, error));
    }
    QTemporaryFile partial(QDir(QDir::tempPath()).filePath(QStringLiteral("zendro-XXXXXX.pdf")));
    if (!partial.open())
        return cannotWrite(partial.errorString());
    partial.close();
    printer.setOutputFileName(partial.fileName());
    TPrintOutcome outcome = preview.PrintPages(printer, progress);
    printer.setOutputFileName(fileName);
    if (outcome.Result != TPrintOutcome::Printed)
        return outcome;
    try {
        const std::string pages =
            ReadFileBytes(QFile::encodeName(partial.fileName()).toStdString());
        if (!EndsAsPdf(pages))
            return cannotWrite(
                TTargetPreview::tr(
                    "ページを一時フォルダ %1 に書き切れませんでした。空き容量を確かめてください。")
                    .arg(QDir::toNativeSeparators(QDir::tempPath())));
        WriteFileAtomically(outName, pages);
    } catch (const THitFileError& error) {
        return Failure(TWriteFailure::Text(fileName, error));
    }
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
