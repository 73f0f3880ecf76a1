// A print run from start to end: the pages of a renderer onto a printer or
// into a PDF file. A PDF file appears only complete: the pages go into an
// unnamed file beside it, which takes the file's name once the last page is
// in, so that a run cut short in any way leaves the folder as it was.
#pragma once

#include "model/HitDataType.h"
#include "printing/TargetPreview.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class TTarget;

// The target control of a record as opened from its file, for printing: it
// shows and counts only the shots taken, so a round saved part way leaves its
// later slots empty.
std::unique_ptr<TTarget> TargetOfRecord(const TShootRec& rec);

// Draws a run's pages onto a device: the printer's, or a PDF writer's; `where`
// names the printer or the file for a failure's reason.
using TPageDrawing = std::function<TPrintOutcome(QPagedPaintDevice& device, const QString& where,
                                                 const TPrinterJob& job)>;

TPrintOutcome RunPrintJob(QPrinter& printer, const TPageDrawing& draw);
// The run of a renderer's pages.
TPrintOutcome RunPrintJob(TTargetPreview& preview, QPrinter& printer,
                          const TPageProgress& progress = {});

// A printer that writes A4 pages into a PDF file at full resolution.
void SetUpPdfPrinter(QPrinter& printer, const QString& fileName);

// Writes the pages that printing the records in the mode gives into a PDF
// file, without showing anything (the records need an application object).
TPrintOutcome WriteRecordsPdf(const std::vector<TShootRec>& records, int mode,
                              const QString& fileName);
