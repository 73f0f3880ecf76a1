#include "app/PrintCommand.h"

#include "document/TgtManager.h"
#include "printing/PrnDlg.h"

#include <QPrinter>

TPrintCommand::TPrintCommand(QWidget* frame, TTgtManager* tgtMgr) : Frame(frame), TgtMgr(tgtMgr) {}

TPrintCommand::~TPrintCommand() = default;

bool TPrintCommand::Run() {
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TPrnDlgForm dialog(
        *Printer,
        [this](int mode, QPrinter& printer, const TPageProgress& progress) {
            return TgtMgr->PrintTargets(mode, printer, progress);
        },
        Frame);
    dialog.SetPrintMode(PrintMode);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintMode = dialog.PrintMode();
    return true;
}
