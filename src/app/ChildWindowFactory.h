// Makes the frame's document windows: each record in its own sub-window of the
// document area, shown maximized, with a button on the window bar whose right
// click offers the print tick and closing for the active window. A new
// window's keys go to the target manager's keyboard commands, its target and
// panels follow the frame's display options of new windows, and its score
// note is pinned as the user left the last one.
#pragma once

#include <QString>

class TFrameMenus;
class TMDIChild;
class TMainForm;
class TTgtManager;
class TWindowArranger;

class TChildWindowFactory {
public:
    TChildWindowFactory(TMainForm* frame, TTgtManager* tgtMgr, TWindowArranger* arranger,
                        TFrameMenus* menus);

    // A window for the record of fileName, titled by its name, or by newTitle
    // for a new record; none for a name that is empty after trimming.
    TMDIChild* Create(const QString& fileName, bool isNew, const QString& newTitle);
    // Sets the target and the panels of child from the frame's display options.
    void ApplyDisplayDefaults(TMDIChild* child) const;

private:
    // The key presses of the window's target and grids go to the keyboard commands.
    void BindKeyboardCommands(TMDIChild* child) const;

    TMainForm* Frame;
    TTgtManager* TgtMgr;
    TWindowArranger* Arranger;
    TFrameMenus* Menus;
};
