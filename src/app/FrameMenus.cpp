/*
 * Builds the frame's commands from static tables and places them in menus and tool bars. One hash
 * holds a QAction per command name, and every menu and bar looks its entries up there, so a
 * command's checked or enabled state is the same wherever it appears. The hash must therefore be
 * filled before anything is placed. The bars are kept in a list whose order matches the table of
 * band commands, and visibility is carried between bar and command by that shared index.
 */
#include "app/FrameMenus.h"

#include "app/FrameTables.h"
#include "app/LazyIconEngine.h"
#include "app/MainWin.h"
#include "datamanager/TvManager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <utility>

namespace {

QIcon ProgramIcon(const char* name) {
    return TLazyIconEngine::Icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

// Actions come first, as the other two steps find them by name; a name looked up too early would
// give null.
TFrameMenus::TFrameMenus(TMainForm* frame, void (TMainForm::*beforeCommand)()) : Frame(frame) {
    CreateActions(beforeCommand);
    CreateMenus();
    CreateToolBars();
}

void TFrameMenus::CreateActions(void (TMainForm::*beforeCommand)()) {
    for (const TActionSpec& spec : TFrameTables::Actions()) {
        auto* action = new QAction(tr(spec.Caption), Frame);
        action->setObjectName(QLatin1String(spec.Name));
        // Portable text keeps the table's key names independent of the user's language.
        action->setShortcut(QKeySequence(QLatin1String(spec.Shortcut), QKeySequence::PortableText));
        if (*spec.Icon)
            action->setIcon(ProgramIcon(spec.Icon));
        SetHint(action, tr(spec.Hint));
        action->setCheckable(spec.Checkable);
        // A command with no handler in the table starts disabled, and trigger() does nothing on it
        // until it is enabled.
        action->setEnabled(spec.Handler != nullptr);
        // Before the command runs, so that it sees a memo item typed and not entered.
        QObject::connect(action, &QAction::triggered, Frame, beforeCommand);
        if (spec.Handler)
            QObject::connect(action, &QAction::triggered, Frame, spec.Handler);
        Actions.insert(action->objectName(), action);
    }
    // setChecked emits toggled but not triggered, so neither beforeCommand nor a handler runs
    // here.
    for (const char* band : {"ViewStdBar", "ViewViewBar", "ViewToolsBar"})
        Action(QLatin1String(band))->setChecked(true);
}

void TFrameMenus::CreateMenus() {
    // A std::function, as the lambda calls itself for submenus of any depth.
    const std::function<void(QMenu*, const TMenuSpec&)> fill = [&](QMenu* menu,
                                                                   const TMenuSpec& spec) {
        menu->setObjectName(QString::fromStdString(spec.Name));
        // A menu bar shows a menu's picture instead of its caption, so only submenus take one.
        if (*spec.Icon && menu->parent() != Frame->menuBar())
            menu->setIcon(ProgramIcon(spec.Icon));
        const QString hint = tr(spec.Hint);
        // The status tip is the part after the bar: "Open|Opens a file" gives "Opens a file".
        // Without a bar indexOf gives -1, so mid(0) keeps the whole hint.
        menu->menuAction()->setStatusTip(hint.mid(hint.indexOf(QLatin1Char('|')) + 1));
        // An item with a caption is a submenu, "-" is a separator, and anything else names a
        // command.
        for (const TMenuSpec& item : spec.Items) {
            if (item.Caption)
                fill(menu->addMenu(tr(item.Caption)), item);
            else if (item.Name == "-")
                menu->addSeparator();
            else
                menu->addAction(Action(QString::fromStdString(item.Name)));
        }
    };
    for (const TMenuSpec& spec : TFrameTables::MenuBar())
        fill(Frame->menuBar()->addMenu(tr(spec.Caption)), spec);
}

void TFrameMenus::CreateToolBars() {
    for (const TBandSpec& spec : TFrameTables::Bands()) {
        auto* bar = new QToolBar(tr(spec.Title), Frame);
        bar->setObjectName(QLatin1String(spec.Name));
        bar->setIconSize(QSize(16, 16));
        bar->setMinimumSize(spec.Width, 22);
        for (const char* name : spec.Actions) {
            if (std::strcmp(name, "-") == 0)
                bar->addSeparator();
            else
                bar->addAction(Action(QLatin1String(name)));
        }
        Frame->addToolBar(bar);
        // The position in this list is the band's number, so the table's rows must stay in the
        // order of BandActions.
        Bands << bar;
    }
    // The open button drops down the kind of file it opens next.
    PpMenu_FileOpen = new QMenu(Frame);
    // The group is exclusive by default, so one kind is checked at a time.
    auto* kinds = new QActionGroup(Frame);
    const std::pair<const char*, const char*> openKinds[] = {
        {"Open_Hit", QT_TR_NOOP("的中データ(.HIT)を開く(&O)...")},
        {"Open_Group", QT_TR_NOOP("グループを開く(&G)...")}};
    for (const auto& [name, caption] : openKinds) {
        QAction* item = PpMenu_FileOpen->addAction(tr(caption));
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        kinds->addAction(item);
        // Entered like the table's commands, so that Action() finds them below.
        Actions.insert(item->objectName(), item);
    }
    Action("Open_Group")->setChecked(true);
    // The item only triggers the full command, so beforeCommand runs once, through that command's
    // own connection.
    QObject::connect(Action("Open_Hit"), &QAction::triggered, Action("FileOpenOfHit"),
                     &QAction::trigger);
    QObject::connect(Action("Open_Group"), &QAction::triggered, Action("FileOpenOfGroup"),
                     &QAction::trigger);
    // Needs the first bar to be built already and to hold FileOpen.
    QToolButton* openButton = StandardButton("FileOpen");
    openButton->setMenu(PpMenu_FileOpen);
    // Only the arrow opens the menu; a click on the button itself still runs FileOpen.
    openButton->setPopupMode(QToolButton::MenuButtonPopup);

    // The window bar: a row of its own, one button per document window, hidden at first.
    Frame->addToolBarBreak();
    ToolBar_Window = new QToolBar(tr("ウィンドウ"), Frame);
    ToolBar_Window->setObjectName(QStringLiteral("ToolBar_Window"));
    ToolBar_Window->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar_Window->setMinimumSize(520, 22);
    Frame->addToolBar(ToolBar_Window);
    // Added after the table's bars, which makes it the last band.
    Bands << ToolBar_Window;
    ToolBar_Window->hide();
    PpMenu_ToolWindow = new QMenu(Frame);
    PpMenu_ToolWindow->addAction(Action("Tab_Select"));
    PpMenu_ToolWindow->addSeparator();
    PpMenu_ToolWindow->addAction(Action("Tab_Close"));
}

// Gives null when the command is not on the first bar.
QToolButton* TFrameMenus::StandardButton(const char* name) const {
    return qobject_cast<QToolButton*>(Bands[0]->widgetForAction(Action(QLatin1String(name))));
}

// The menu shares the frame's actions, so its check marks need no update. Each call makes a new
// menu, which the parent owns.
QMenu* TFrameMenus::CreateBandsMenu(QWidget* parent) const {
    auto* menu = new QMenu(parent);
    for (const char* name : TFrameTables::BandActions())
        menu->addAction(Action(QLatin1String(name)));
    return menu;
}

void TFrameMenus::ShowBandsAsChecked() {
    for (int band = 0; band < Bands.size(); ++band)
        Bands[band]->setVisible(
            Action(QLatin1String(TFrameTables::BandActions()[band]))->isChecked());
}

// isVisibleTo asks whether the bar would show once the frame does; isVisible would be false for
// every bar while the frame is still hidden.
void TFrameMenus::CheckBandsAsShown() {
    for (int band = 0; band < Bands.size(); ++band)
        Action(QLatin1String(TFrameTables::BandActions()[band]))
            ->setChecked(Bands[band]->isVisibleTo(Frame));
}
