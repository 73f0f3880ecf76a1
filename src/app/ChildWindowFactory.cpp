/*
 * Builds a document window in a fixed order: the child and its sub-window, the window bar button,
 * the target and its key bindings, then the display defaults and the pinned state. The window is
 * made active and the menus are updated only once all that is in place. The frame's Def fields are
 * the shared state: they are read for each new window, and a change of the pin is written back to
 * them and saved. The connections use the frame or the target manager as context, so they end when
 * that object is destroyed.
 */
#include "app/ChildWindowFactory.h"

#include "app/FrameMenus.h"
#include "app/MainWin.h"
#include "app/WindowArranger.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "target/Target.h"
#include "views/OwnerDrawGrid.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include <cstdint>
#include <utility>

namespace {

QString TrimTrailingBlanks(QString name) {
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

} // namespace

TChildWindowFactory::TChildWindowFactory(TMainForm* frame, TTgtManager* tgtMgr,
                                         TWindowArranger* arranger, TFrameMenus* menus)
    : Frame(frame), TgtMgr(tgtMgr), Arranger(arranger), Menus(menus) {}

TMDIChild* TChildWindowFactory::Create(const QString& fileName, bool isNew,
                                       const QString& newTitle) {
    const QString name = TrimTrailingBlanks(fileName);
    // A name made only of spaces is empty by now, so no window has been created that would need
    // undoing.
    if (name.isEmpty())
        return nullptr;
    auto* child = new TMDIChild;
    child->SetModified(isNew);
    // Only the last extension is dropped: "round.v2.hit" is titled "round.v2". A new record gets
    // no path, though its sub-window still carries the name passed in.
    child->SetTitle(isNew ? newTitle : QFileInfo(name).completeBaseName());
    child->SetPath(isNew ? QString() : name);
    QMdiSubWindow* window = Frame->MdiArea()->addSubWindow(child);
    window->setWindowTitle(name);
    // The size it comes back to from maximized or minimized.
    window->resize(window->sizeHint());
    // Ctrl+W shows the score note and Ctrl+F4 closes through the frame's command,
    // from wherever the keyboard is: the sub-window's own menu takes neither.
    for (QAction* action : window->systemMenu()->actions()) {
        // The keys are compared with the shortcuts the frame's commands have at this moment, so a
        // shortcut changed later is not taken out of windows already open.
        QList<QKeySequence> keys = action->shortcuts();
        for (const char* command : {"ViewScoreGrid", "FileClose"})
            keys.removeAll(Menus->Action(QLatin1String(command))->shortcut());
        action->setShortcuts(keys);
    }
    window->showMaximized();
    Arranger->Follow(window);
    child->CreateTabButton(Menus->WindowBar());
    // A right click on the active window's bar button offers printing and closing.
    child->TabButton()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(child->TabButton(), &QWidget::customContextMenuRequested, Frame,
                     [frame = Frame, menu = Menus->WindowButtonMenu(), child](QPoint pos) {
                         // The check is made at the click, not when connecting, because the one
                         // menu is shared by all windows and is offered only for the active one.
                         if (child == frame->ActiveChild())
                             menu->popup(child->TabButton()->mapToGlobal(pos));
                     });

    TTarget* target = child->Target();
    target->Record().Owner = child;
    child->CenterFace();
    child->SetTargetManager(TgtMgr);
    BindKeyboardCommands(child);
    QObject::connect(child, &TMDIChild::AnalyzeModeChanged, Frame, &TMainForm::UpdateStatusPanels);
    ApplyDisplayDefaults(child);
    // The score note stays open as the user left the last one, here and at the next start.
    child->ScoreNote()->SetPinned(Frame->DefPinScoreNote);
    // Both the pin and its action are set before PinnedChanged is connected below, so giving the
    // window its initial state does not save the settings again.
    child->ExpandWndAction()->setChecked(Frame->DefPinScoreNote);
    QObject::connect(child->ScoreNote(), &TGtFloatWindow::PinnedChanged, Frame,
                     [frame = Frame](bool pinned) {
                         frame->DefPinScoreNote = pinned;
                         frame->SaveSettings();
                     });
    Frame->MdiArea()->setActiveSubWindow(window);
    Frame->MenuUpdate();
    target->setFocus();
    return child;
}

void TChildWindowFactory::ApplyDisplayDefaults(TMDIChild* child) const {
    TTarget* target = child->Target();
    target->SetShowGrid(Frame->DefShowGrid);
    target->SetShowArrowHoles(Frame->DefArrowHoles);
    target->SetShowArrowIndex(Frame->DefArrowIndex);
    // A code outside the byte, -2 for a typed name, is kept as its low byte.
    target->SetFaceColor(static_cast<std::uint8_t>(Frame->DefFaceColor));
    child->SetFitFaceToWindow(Frame->DefFitFace);
    using TPanelShown = std::pair<TGtFloatWindow*, bool>;
    // The score note is handled before the score board, and a panel is arranged only after it has
    // been shown.
    for (auto [panel, shown] : {TPanelShown{child->ScoreNote(), Frame->DefShowScoreNote},
                                TPanelShown{child->ScoreBoard(), Frame->DefShowScoreBoard}}) {
        if (shown) {
            panel->ShowPanel();
            child->ArrangeFloatWindows(panel);
        } else {
            panel->HidePanel();
        }
    }
}

void TChildWindowFactory::BindKeyboardCommands(TMDIChild* child) const {
    TTarget* target = child->Target();
    // The target passes its key by reference, so a change made to it while handling would reach
    // the sender; the grids below pass a copy.
    QObject::connect(target, &TTarget::OnKeyDown, TgtMgr,
                     [tgtMgr = TgtMgr, target](int& key, Qt::KeyboardModifiers shift) {
                         tgtMgr->ChildKeyDown(target, key, shift);
                     });
    QObject::connect(child, &TMDIChild::GridKeyDown, TgtMgr,
                     [tgtMgr = TgtMgr](TOwnerDrawGrid* grid, int key, Qt::KeyboardModifiers shift) {
                         tgtMgr->ChildKeyDown(grid, key, shift);
                     });
}
