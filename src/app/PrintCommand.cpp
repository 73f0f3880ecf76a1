/*
 * Runs the print dialog through the print module and remembers the confirmed mode for the next
 * run. The module asks and supplies the device, and calls back into the target manager for the
 * pages.
 */
#include "app/PrintCommand.h"

#include "app/ModuleLoader.h"
#include "document/TgtManager.h"
#include "printing/PrintModule.h"

#include <QCoreApplication>
#include <QMessageBox>

TPrintCommand::TPrintCommand(QWidget* frame, TTgtManager* tgtMgr) : Frame(frame), TgtMgr(tgtMgr) {}

bool TPrintCommand::Run() {
    QString failure;
    TPrintModule* module = PrintModule(&failure);
    // The loader's reason is shown to the user, and PrintMode stays as it was.
    if (!module) {
        QMessageBox::warning(
            Frame, QCoreApplication::translate("PrintCommand", "印刷"),
            QCoreApplication::translate("PrintCommand", "印刷できません。\n%1").arg(failure));
        return false;
    }
    // PrintMode goes in as the dialog's starting choice. An empty result leaves it untouched, so a
    // cancelled dialog does not lose the earlier choices.
    const std::optional<int> mode =
        module->Print(Frame, PrintMode,
                      [this](int chosen, QPagedPaintDevice& device, const QString& where,
                             const TPageProgress& progress, const TPrinterJob& job) {
                          return TgtMgr->PrintTargets(chosen, device, where, progress, job);
                      });
    if (!mode)
        return false;
    PrintMode = *mode;
    return true;
}
