// Keeps the frame in step with the data manager tree and the document windows:
// which of the frame's save, print, view, tool and window commands are
// enabled, the frame's caption with the group of the active record, and the
// window bar's buttons ticked for the records to print. It finds the frame's
// commands by name, once each.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TFilesTreeView;
class TMDIChild;
class TTvManager;

class TFrameState {
public:
    // The document windows, the active one first.
    using TChildren = std::function<QList<TMDIChild*>()>;
    // Told whether the view, tool and window commands are enabled.
    using TViewCommandsEnabled = std::function<void(bool enabled)>;

    TFrameState(QWidget* frame, TTvManager* tvMgr, TChildren children,
                TViewCommandsEnabled viewCommandsEnabled);

    // Enables the frame's commands as the tree, the selected node and the
    // active window allow.
    void MenuUpdate();
    // Whether every record and every top-level group is saved.
    bool AllSaved() const;
    void UpdateMainCaption();
    void UpdateTabImages();

private:
    void EnableViewCommands(bool value);
    void SetEnabled(const char* action, bool value);

    QWidget* Frame;
    TTvManager* TvMgr;
    QPointer<TFilesTreeView> Tree;
    TChildren Children;
    TViewCommandsEnabled ViewCommandsEnabled;
    QHash<QString, QPointer<QAction>> Commands; // the frame's, by name
};
