// The File menu's "印刷": the print dialog on the records ticked for printing
// in the data manager's tree, with the dialog's choices last confirmed, which
// the settings keep between runs. The dialog and the printer come from the
// print module, loaded when the command first runs.
#pragma once

class QWidget;
class TTgtManager;

class TPrintCommand {
public:
    // Asks on frame; the target manager draws the pages.
    TPrintCommand(QWidget* frame, TTgtManager* tgtMgr);

    // True when the dialog was confirmed and its choices are the new mode.
    bool Run();
    // The print dialog's choices last confirmed.
    int Mode() const { return PrintMode; }
    void SetMode(int mode) { PrintMode = mode; }

private:
    QWidget* Frame;
    TTgtManager* TgtMgr;
    int PrintMode = 0;
};
