/*
 * Keeps the frame's commands, caption and window bar images in step with the tree and the document
 * windows. Nothing about the data is remembered between calls: each update asks the tree, the tree
 * manager and the Children callback afresh, and takes the first window of that list as the active
 * one. Only the actions found by name are cached.
 */
#include "datamanager/FrameState.h"

#include "datamanager/TvManager.h"
#include "document/ChildWin.h"
#include "target/Target.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace {

const QString ProgramTitle = QStringLiteral("Zendro");

// The commands that need a document window.
const char* const ViewCommands[] = {
    "ViewZoomin",    "ViewZoomout",     "ViewScoreGrid",        "ViewScoreBoard",
    "ViewTreeViewOfFiles", "ToolAnalizer", "ToolArrowHoles",    "ToolArrowIndex",
    "WindowCascade", "WindowTileHorizontal", "WindowTileVertical", "WindowMinimizeAll",
    "ViewWindowBar", "Edit_Move",       "FileCloseAll", "FileClose",  "ViewFitFace"};

// The image of a window's bar button: a sheet, ticked when it is to be printed.
QIcon TabImage(bool printChecked) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 11, 13);
    if (printChecked) {
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    }
    return QIcon(pixmap);
}

} // namespace

// tvMgr must already have its tree, which is fetched here once.
TFrameState::TFrameState(QWidget* frame, TTvManager* tvMgr, TChildren children,
                         TViewCommandsEnabled viewCommandsEnabled)
    : Frame(frame), TvMgr(tvMgr), Tree(tvMgr->Tree()), Children(std::move(children)),
      ViewCommandsEnabled(std::move(viewCommandsEnabled)) {
    frame->setWindowTitle(ProgramTitle);
}

// The frame's commands are looked up once: the menus are updated on every shot,
// and a search goes through every widget of every window.
void TFrameState::SetEnabled(const char* action, bool value) {
    // The reference is to the map's entry, so a found action is stored for later calls. A name
    // without an action stays null and is searched for again next time.
    QPointer<QAction>& found = Commands[QLatin1String(action)];
    if (!found)
        found = Frame->findChild<QAction*>(QString::fromLatin1(action));
    if (found)
        found->setEnabled(value);
}

void TFrameState::EnableViewCommands(bool value) {
    for (const char* action : ViewCommands)
        SetEnabled(action, value);
    // Reported on every call, also when the state has not changed.
    ViewCommandsEnabled(value);
}

// Works in layers, later steps overriding earlier ones: open windows enable the view commands, an
// empty tree disables them again and ends the update, and the selected node then decides the save
// commands.
void TFrameState::MenuUpdate() {
    if (!Tree)
        return;
    const QList<TMDIChild*> children = Children();
    if (!children.isEmpty())
        EnableViewCommands(true);
    if (Tree->topLevelItemCount() == 0) {
        for (const char* action :
             {"FileSaveAsGroup", "FileSaveGroup", "FileSaveAs", "FileSave", "Printing", "FileSaveAll",
              "ViewTrend"})
            SetEnabled(action, false);
        EnableViewCommands(false);
        return;
    }
    SetEnabled("ViewTrend", TvMgr->TrendGroup() != nullptr);
    const TFileNode* node = Tree->SelectedNode();
    const TMDIChild* active = children.isEmpty() ? nullptr : children.first();
    // Printing and FileSaveAll depend on the whole tree rather than on the case chosen, so they
    // are worked out anew with each.
    auto setSaves = [this](bool group, bool saveAs, bool save) {
        SetEnabled("FileSaveAsGroup", group);
        SetEnabled("FileSaveGroup", group);
        SetEnabled("FileSaveAs", saveAs);
        SetEnabled("FileSave", save);
        SetEnabled("Printing", TvMgr->HasPrintChecked());
        SetEnabled("FileSaveAll", !AllSaved());
    };
    // The first match wins. An empty top-level group fails this test, so with an active window
    // that is not from a group it reaches the record case and FileSave and FileSaveAs are enabled.
    if (node && node->IsGroup() && !node->parent() && node->childCount() > 0)
        setSaves(true, false, false);
    else if (node && node->IsGroup() && node->parent())
        setSaves(false, false, false);
    else if ((node && node->IsHit() && !node->parent()) || (active && !active->FromGroup()))
        setSaves(false, true, true);
    else if (node && node->IsHit() && node->parent())
        setSaves(false, true, false);
    // Saving a record needs its window; groups without one leave nothing to save.
    if (!active) {
        SetEnabled("FileSave", false);
        SetEnabled("FileSaveAs", false);
    }
}

// An empty tree counts as saved, and a record without a window is passed over.
bool TFrameState::AllSaved() const {
    // The records first: a changed one answers without building any group's bytes.
    const QList<TFileNode*> nodes = Tree->AllNodes();
    for (TFileNode* node : nodes)
        if (node->IsHit() && node->Window() && !node->Window()->Saved())
            return false;
    return std::all_of(nodes.begin(), nodes.end(), [](TFileNode* node) {
        // Only top-level groups are compared; a sub-group has no file of its own, as it is written
        // within its group's.
        return !node->IsGroup() || node->Level() != 0 || TGroupFile::Unchanged(node);
    });
}

void TFrameState::UpdateMainCaption() {
    const QList<TMDIChild*> children = Children();
    const TFileNode* node = TvMgr->NodeOfWindow(children.isEmpty() ? nullptr : children.first());
    const QTreeWidgetItem* group = nullptr;
    // Nodes go no deeper than level 2, so two steps up reach the top-level group. A record in a
    // sub-group of "A.hgr" puts [A.hgr] after the program title, not the sub-group's name.
    if (node && node->parent())
        group = node->parent()->parent() ? node->parent()->parent() : node->parent();
    Frame->setWindowTitle(group ? QStringLiteral("%1   [%2]").arg(ProgramTitle, group->text(0))
                                : ProgramTitle);
}

// Windows without a bar button are skipped. The tick comes from the record's PrintCheck, not from
// the node's check box.
void TFrameState::UpdateTabImages() {
    for (TMDIChild* window : Children())
        if (QToolButton* button = window->TabButton())
            button->setIcon(TabImage(window->Target()->Record().PrintCheck != 0));
}
