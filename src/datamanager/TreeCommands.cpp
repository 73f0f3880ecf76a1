/*
 * Collects the tree's commands in a map by name and builds the tool bar and three popups that run
 * them. The map is filled first, because the menus take captions from it; the node popup waits for
 * the first call of NodeMenu. Popup items keep only a command's name and look it up when chosen.
 * The check marks of the plus popup are shared state: MakesGroup reads them to decide what the new
 * node button does.
 */
#include "datamanager/TreeCommands.h"

#include "datamanager/TvManager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The commands of the tree, which the frame's action table holds.
const char* const TreeActions[] = {
    "TreeViewNewGr",          "TreeViewNewNode",       "TreeViewDeleteNode",
    "TreeViewSort",           "TreeViewInfoGridShow",  "TreeViewInfoGridHide",
    "TreeViewInfoGridPoints", "TreeViewInfoGridHits",  "TreeViewInfoGridXs",
    "TreeViewInfoGridTens",   "TreeViewInfoGridNines", "TreeViewExpand",
    "TreeViewCollapse",       "TreeViewChkBoxSelect",  "TreeViewChkBoxNotSelect",
    "TreeViewSave",           "TreeViewRename"};

// The info grid kinds 0 to 4: their commands and the hint of the grid button.
const char* const InfoGridKindActions[] = {"TreeViewInfoGridPoints", "TreeViewInfoGridHits",
                                           "TreeViewInfoGridXs", "TreeViewInfoGridTens",
                                           "TreeViewInfoGridNines"};
// Indexed by kind like InfoGridKindActions and the hints, so the three lists must keep the same
// order and length, with InfoGridKindCount in step.
const char* const InfoGridKindMenuItems[] = {"pp_TotalPointToGrid", "pp_TotalHitToGrid",
                                             "pp_TotalXToGrid", "pp_Total10ToGrid",
                                             "pp_Total9ToGrid"};
// The macro only marks the texts for the translation tools; ShowInfoGridKind translates them
// through tr, in the same context.
const char* const InfoGridKindHints[] = {
    QT_TRANSLATE_NOOP("TTvManager", "合計点を表示"), QT_TRANSLATE_NOOP("TTvManager", "ヒットを表示"),
    QT_TRANSLATE_NOOP("TTvManager", "X金数を表示"), QT_TRANSLATE_NOOP("TTvManager", "10金数を表示"),
    QT_TRANSLATE_NOOP("TTvManager", "9金数を表示")};

// The node popup: item name, command, and the caption where it is not the
// command's own; an empty row is a separator.
struct TNodeMenuItem {
    // Null makes the row a separator. PreparePopupMenu finds items by these names, so a rename has
    // to be made there too.
    const char* Name;
    const char* Command;
    // When null, CreateNodeMenu takes the text from Actions, so the row's command must be listed
    // in TreeActions. FileNew, FileOpenOfHit and ViewTrend are not, and bring their own captions.
    const char* Caption;
};
// The new file item must stay first: CreateNodeMenu gives its hint to the menu's first action.
const TNodeMenuItem NodeMenuItems[] = {
    {"HIT1", "FileNew", QT_TRANSLATE_NOOP("TTvManager", "的中データ(.HIT)を新規作成...")},
    {"NdClk_Add", "FileOpenOfHit", QT_TRANSLATE_NOOP("TTvManager", "的中データ(.HIT)を追加(&O)...")},
    {"NdClk_Delete", "TreeViewDeleteNode", nullptr},
    {},
    {"NdClk_Save", "TreeViewSave", nullptr},
    {"NdClk_Rename", "TreeViewRename", nullptr},
    {"NdClk_Trend", "ViewTrend", QT_TRANSLATE_NOOP("TTvManager", "トレンド...")},
    {},
    {"NdClk_Expand", "TreeViewExpand", nullptr},
    {"NdClk_Collapse", "TreeViewCollapse", nullptr},
    {},
    {"NdClk_SelectAll", "TreeViewChkBoxSelect", nullptr},
    {"NdClk_NotSelectAll", "TreeViewChkBoxNotSelect", nullptr},
};

} // namespace

void SetHint(QAction* action, const QString& hint) {
    // Only the first bar splits: "A|B|C" gives the tool tip "A" and the status tip "B|C".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

TTreeCommands::TTreeCommands(QWidget* frame, QObject* parent) : QObject(parent), Frame(frame) {
    // The actions come first: CreateMenus reads their texts through Action, whose map lookup
    // throws for a name not yet entered.
    CreateActions();
    CreateMenus();
}

// The frame's tree commands; a frame without one gets a plain command of that name.
void TTreeCommands::CreateActions() {
    for (const char* name : TreeActions) {
        const QString objectName = QString::fromLatin1(name);
        auto* action = Frame->findChild<QAction*>(objectName);
        if (!action) {
            action = new QAction(objectName, Frame);
            action->setObjectName(objectName);
        }
        action->setEnabled(true);
        Actions[objectName] = action;
    }
    // MakesGroup is asked when the command runs, not here, where PpMenu_TvNodePlus does not exist
    // yet.
    connect(Action("TreeViewNewNode"), &QAction::triggered, this, [this] {
        const char* command = MakesGroup() ? "TreeViewNewGr" : "FileNew";
        if (auto* action = Frame->findChild<QAction*>(QString::fromLatin1(command)))
            action->trigger();
    });
    Action("TreeViewInfoGridShow")->setCheckable(true);
    Action("TreeViewInfoGridShow")->setChecked(true);
}

// kind indexes the array directly, so callers keep it within 0 to 4.
QAction* TTreeCommands::InfoGridKindAction(int kind) const {
    return Action(QString::fromLatin1(InfoGridKindActions[kind]));
}

QAction* TTreeCommands::AddItem(QMenu* menu, const char* name, const QString& caption,
                                const QString& command) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // The name is captured by value and looked up at each click, first among the tree's own
    // commands, then in the frame. If neither has it, the click does nothing.
    connect(item, &QAction::triggered, this, [this, command] {
        QAction* action =
            Actions.count(command) ? Actions.at(command) : Frame->findChild<QAction*>(command);
        if (action)
            action->trigger();
    });
    return item;
}

QMenu* TTreeCommands::NodeMenu() {
    if (!PpMenu_TvNodeClickEdit)
        CreateNodeMenu();
    return PpMenu_TvNodeClickEdit;
}

void TTreeCommands::CreateNodeMenu() {
    PpMenu_TvNodeClickEdit = new QMenu(Frame);
    PpMenu_TvNodeClickEdit->setObjectName(QStringLiteral("PpMenu_TvNodeClickEdit"));
    for (const TNodeMenuItem& entry : NodeMenuItems) {
        if (!entry.Name) {
            PpMenu_TvNodeClickEdit->addSeparator();
            continue;
        }
        const QString command = QString::fromLatin1(entry.Command);
        AddItem(PpMenu_TvNodeClickEdit, entry.Name,
                entry.Caption ? tr(entry.Caption) : Action(command)->text(), command);
    }
    SetHint(PpMenu_TvNodeClickEdit->actions().first(), tr("新規作成|新しいデータファイルを作成"));
}

void TTreeCommands::CreateMenus() {
    PpMenu_TvNodePlus = new QMenu(Frame);
    PpMenu_TvNodePlus->setObjectName(QStringLiteral("PpMenu_TvNodePlus"));
    // An action group is exclusive by default, so checking one item clears the other. Choosing an
    // item runs its command and also settles what the new node button makes from then on.
    auto* makeKinds = new QActionGroup(this);
    QAction* makeGroup = AddItem(PpMenu_TvNodePlus, "MakeHGR",
                                 tr("グループ(.HGR)を新規追加..."), QStringLiteral("TreeViewNewGr"));
    QAction* makeHit = AddItem(PpMenu_TvNodePlus, "MakeHIT",
                               tr("的中データ(.HIT)を新規追加..."), QStringLiteral("FileNew"));
    for (QAction* kind : {makeGroup, makeHit}) {
        kind->setCheckable(true);
        makeKinds->addAction(kind);
    }
    makeGroup->setChecked(true);
    PpMenu_TvNodePlus->addSeparator();
    AddItem(PpMenu_TvNodePlus, "G2", tr("グループを開く(&G)..."),
            QStringLiteral("FileOpenOfGroup"));
    AddItem(PpMenu_TvNodePlus, "HITO1", tr("的中データを開く(&O)..."),
            QStringLiteral("FileOpenOfHit"));

    PpMenu_TvInfoGrid = new QMenu(Frame);
    PpMenu_TvInfoGrid->setObjectName(QStringLiteral("PpMenu_TvInfoGrid"));
    InfoGridKinds = new QActionGroup(this);
    // The items join the group in kind order, because ShowInfoGridKind takes the action at index
    // kind.
    for (int kind = 0; kind < InfoGridKindCount; ++kind) {
        const QString command = QString::fromLatin1(InfoGridKindActions[kind]);
        QAction* choice = AddItem(PpMenu_TvInfoGrid, InfoGridKindMenuItems[kind],
                                  Action(command)->text(), command);
        choice->setCheckable(true);
        InfoGridKinds->addAction(choice);
    }
    InfoGridKinds->actions().first()->setChecked(true);
    PpMenu_TvInfoGrid->addSeparator();
    AddItem(PpMenu_TvInfoGrid, "pp_HideGrid", Action("TreeViewInfoGridHide")->text(),
            QStringLiteral("TreeViewInfoGridHide"));
}

void TTreeCommands::ShowInfoGridKind(int kind) {
    // setChecked does not emit triggered, so marking the item does not run its command and lead
    // back into SetInfoGridKind.
    InfoGridKinds->actions().at(kind)->setChecked(true);
    SetHint(Action("TreeViewInfoGridShow"), tr(InfoGridKindHints[kind]));
}

QToolBar* TTreeCommands::CreateToolBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar_Tree"));
    // Small pictures, as on the frame's bars, so that every button fits the panel.
    bar->setIconSize(QSize(16, 16));
    bar->addAction(Action("TreeViewNewNode"));
    bar->addAction(Action("TreeViewDeleteNode"));
    bar->addSeparator();
    bar->addActions({Action("TreeViewSort"), Action("TreeViewExpand"), Action("TreeViewCollapse")});
    bar->addSeparator();
    bar->addAction(Action("TreeViewInfoGridShow"));
    const std::pair<const char*, QMenu*> dropDowns[] = {{"TreeViewNewNode", PpMenu_TvNodePlus},
                                                        {"TreeViewInfoGridShow", PpMenu_TvInfoGrid}};
    for (const auto& [name, menu] : dropDowns) {
        // The bar has a button for an action only after addAction, so this loop comes last. The
        // menu is set on the button, not on the action, which therefore shows no drop-down
        // elsewhere.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Action(name)));
        button->setMenu(menu);
        // The button itself runs the command; only its arrow opens the menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    qobject_cast<QToolButton*>(bar->widgetForAction(Action("TreeViewInfoGridShow")))
        ->setObjectName(QStringLiteral("tb_ShowGrid"));
    return bar;
}

// False only when MakeHIT is checked and MakeHGR is not; with neither checked the answer is a
// group.
bool TTreeCommands::MakesGroup() const {
    return PpMenu_TvNodePlus->findChild<QAction*>(QStringLiteral("MakeHGR"))->isChecked() ||
           !PpMenu_TvNodePlus->findChild<QAction*>(QStringLiteral("MakeHIT"))->isChecked();
}

// Call it before each popup: one menu serves groups and hits, and its items keep the visibility
// and text of the node before. A null node returns before the menu is even built.
void TTreeCommands::PreparePopupMenu(TFileNode* node) {
    auto item = [this](const char* name) {
        return NodeMenu()->findChild<QAction*>(QString::fromLatin1(name));
    };
    if (!node)
        return;
    QAction* selectAll = item("NdClk_SelectAll");
    QAction* notSelectAll = item("NdClk_NotSelectAll");
    if (node->IsGroup()) {
        item("NdClk_Delete")->setVisible(true);
        item("NdClk_Add")->setVisible(true);
        item("NdClk_Expand")->setVisible(!node->isExpanded());
        item("NdClk_Collapse")->setVisible(node->isExpanded());
        const QList<TFileNode*> hits = TTvManager::HitMembers(node);
        // The hits of nested groups count too. Of 3 hits, none checked shows only the select item,
        // 1 checked shows both items, and 3 checked shows only the deselect item.
        const auto checked = std::count_if(hits.begin(), hits.end(),
                                           [](const TFileNode* hit) { return hit->IsChecked(); });
        if (!hits.isEmpty()) {
            selectAll->setVisible(checked < hits.size());
            selectAll->setText(tr("全て選択する"));
            notSelectAll->setVisible(checked > 0);
            notSelectAll->setText(tr("全て選択を解除"));
        }
    } else if (node->IsHit()) {
        item("NdClk_Delete")->setVisible(true);
        for (const char* hidden : {"NdClk_Expand", "NdClk_Collapse", "NdClk_Add", "NdClk_NotSelectAll"})
            item(hidden)->setVisible(false);
        selectAll->setVisible(true);
        // One item works both ways for a hit: its command ends in TTvManager::SetChecks, which
        // flips a single hit, so only the caption follows the state.
        selectAll->setText(node->IsChecked() ? tr("選択を解除") : tr("選択する"));
    }
    item("NdClk_Save")->setVisible(node->Level() == 0);
    item("NdClk_Trend")->setVisible(node->IsGroup());
}
