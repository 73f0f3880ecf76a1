// The data manager tree's commands and where they show: the tree commands
// (found by name in the frame, or made), the tree's tool bar, the node popup
// with the items that fit the chosen node, the "+" popup that says whether the
// new node command makes a group or a hit record, and the info grid popup with
// its five kinds of totals. What the commands do on the tree is the tree
// manager's; the popups' items only run commands.
#pragma once

#include <QCoreApplication>
#include <QObject>

#include <map>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;
class TFileNode;

// Gives a command its hint "short|long": the short part as its tool tip, the
// long one on the status bar; a hint without a bar is both.
void SetHint(QAction* action, const QString& hint);

class TTreeCommands : public QObject {
    // The texts are the tree manager's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TTvManager)

public:
    // The info grid kinds: 0 points, 1 hits, 2 X count, 3 10 count, 4 9 count.
    static constexpr int InfoGridKindCount = 5;

    // The commands and popups are made with frame as their parent, so that they
    // can be found by name there.
    TTreeCommands(QWidget* frame, QObject* parent);

    QAction* Action(const QString& name) const { return Actions.at(name); }
    // The command that chooses an info grid kind.
    QAction* InfoGridKindAction(int kind) const;
    // Checks the kind in the info grid popup and names it in the grid button's hint.
    void ShowInfoGridKind(int kind);
    QToolBar* CreateToolBar(QWidget* parent);
    // The node popup, made when first asked for: most runs never show it.
    QMenu* NodeMenu();
    QMenu* PlusMenu() const { return PpMenu_TvNodePlus; }
    // Shows the items of the node popup that fit node.
    void PreparePopupMenu(TFileNode* node);
    // True when the new node command makes a group, false when it makes hit data.
    bool MakesGroup() const;

private:
    void CreateActions();
    void CreateMenus();
    void CreateNodeMenu();
    // A popup item named name that runs command; frame commands are looked up when chosen.
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QString& command);

    QWidget* Frame;
    std::map<QString, QAction*> Actions;
    QMenu* PpMenu_TvNodeClickEdit = nullptr;
    QMenu* PpMenu_TvNodePlus = nullptr;
    QMenu* PpMenu_TvInfoGrid = nullptr;
    QActionGroup* InfoGridKinds = nullptr;
};
