// The frame's commands and where the user finds them, built from the tables of
// TFrameTables: one QAction per command (its handler connected, after the
// frame's own step before every command), the menu bar with its submenus, the
// three tool bars in one row with the open button's drop-down of file kinds,
// and the window bar in the next row with the popup of its buttons. The frame
// connects what the other parts run; this class only builds and finds.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TMainForm;

class TFrameMenus {
    // The texts are the frame's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // Builds every action, menu and bar on frame; beforeCommand runs before
    // every command's handler.
    TFrameMenus(TMainForm* frame, void (TMainForm::*beforeCommand)());

    // The command of that name; null for an unknown name.
    QAction* Action(const QString& name) const { return Actions.value(name); }
    // The tool bars: 0 to 2 in the first row, 3 the window bar.
    QToolBar* Band(int band) const { return Bands.value(band); }
    QToolBar* WindowBar() const { return ToolBar_Window; }
    // The popup of the active window's bar button.
    QMenu* WindowButtonMenu() const { return PpMenu_ToolWindow; }
    // The button of the first tool bar that runs the command of that name.
    QToolButton* StandardButton(const char* name) const;
    // A new popup menu of the commands that show or hide each band.
    QMenu* CreateBandsMenu(QWidget* parent) const;
    // Each band shows as its command is checked.
    void ShowBandsAsChecked();
    // Each band's command is checked as the band shows in the frame.
    void CheckBandsAsShown();

private:
    void CreateActions(void (TMainForm::*beforeCommand)());
    void CreateMenus();
    void CreateToolBars();

    TMainForm* Frame;
    QHash<QString, QAction*> Actions;
    QList<QToolBar*> Bands;
    QToolBar* ToolBar_Window = nullptr;
    QMenu* PpMenu_FileOpen = nullptr;
    QMenu* PpMenu_ToolWindow = nullptr;
};
