// The File menu's "印刷": the print dialog on the records ticked for printing
// in the data manager's tree, with the printer chosen last in this run and the
// dialog's choices last confirmed, which the settings keep between runs.
#pragma once

#include <memory>

class QPrinter;
class QWidget;
class TTgtManager;

class TPrintCommand {
public:
    // Asks on frame; the target manager prints.
    TPrintCommand(QWidget* frame, TTgtManager* tgtMgr);
    ~TPrintCommand();

    // True when the dialog was confirmed and its choices are the new mode.
    bool Run();
    // The print dialog's choices last confirmed.
    int Mode() const { return PrintMode; }
    void SetMode(int mode) { PrintMode = mode; }

private:
    QWidget* Frame;
    TTgtManager* TgtMgr;
    std::unique_ptr<QPrinter> Printer; // the printer chosen last, for the whole run
    int PrintMode = 0;
};
