// What the print module gives the program: the print dialog "印刷" and its print
// runs onto a printer or into a PDF file. The module carries Qt PrintSupport,
// which the program thus loads only when it first prints rather than at every
// start (see app/ModuleLoader.h). The pages are the program's: the module asks
// it to draw them onto the device it prints on.
#pragma once

#include "printing/TargetPreview.h"

#include <QtPlugin>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

class TPrintModule {
public:
    // Draws the pages of a print mode (see TTargetPreview) onto a device, as
    // TTargetPreview::PrintPages does.
    using TPages =
        std::function<TPrintOutcome(int mode, QPagedPaintDevice& device, const QString& where,
                                    const TPageProgress& progress, const TPrinterJob& job)>;

    virtual ~TPrintModule() = default;

    // Shows the print dialog over parent with the choices of a mode and prints
    // the pages it is confirmed with, on the printer chosen last in this run:
    // the mode confirmed, or nullopt when the dialog was cancelled.
    virtual std::optional<int> Print(QWidget* parent, int mode, const TPages& pages) = 0;
};

#define TPrintModule_iid "org.zendro.PrintModule/1"
Q_DECLARE_INTERFACE(TPrintModule, TPrintModule_iid)
