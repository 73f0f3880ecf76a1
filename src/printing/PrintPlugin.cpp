/*
 * Runs the print dialog on a printer kept between calls, and links its print callback to
 * RunPrintJob, which hands the device back to the program's page callback with the mode chosen in
 * the dialog.
 */
#include "printing/PrintPlugin.h"

#include "printing/PrintJob.h"
#include "printing/PrnDlg.h"

#include <QPrinter>

TPrintPlugin::TPrintPlugin() = default;

TPrintPlugin::~TPrintPlugin() = default;

std::optional<int> TPrintPlugin::Print(QWidget* parent, int mode, const TPages& pages) {
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TPrnDlgForm dialog(
        *Printer,
        [&pages](int chosen, QPrinter& printer, const TPageProgress& progress) {
            // The printer outlives the dialog, so a document name it already has is kept.
            if (printer.docName().isEmpty())
                printer.setDocName(QStringLiteral("Zendro"));
            return RunPrintJob(printer, [&](QPagedPaintDevice& device, const QString& where,
                                            const TPrinterJob& job) {
                return pages(chosen, device, where, progress, job);
            });
        },
        parent);
    dialog.SetPrintMode(mode);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.PrintMode();
}
