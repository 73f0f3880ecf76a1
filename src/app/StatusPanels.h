// The three panels at the right of the frame's status bar: the analyzer's mode
// ("Total解析" or "End解析"), whether the target shows every hole or the end's
// shots, and whether it shows the shots' index, each for the active document
// window and empty without one.
#pragma once

#include <QCoreApplication>

class QLabel;
class QMainWindow;
class TMDIChild;

class TStatusPanels {
    // The texts are the frame's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // Adds the panels, and an empty one after them, to the right of frame's status bar.
    explicit TStatusPanels(QMainWindow* frame);
    // Shows the state of child, or nothing for no window.
    void Update(const TMDIChild* child);

private:
    QLabel* AnalyzerPanel;
    QLabel* ArrowHolesPanel;
    QLabel* ArrowIndexPanel;
};
