/*
 * Checks for a chosen group before loading the module, then gives the trend window two callbacks,
 * one that collects the group's records and one that opens a record's window. Both keep plain
 * pointers to the tree view and the group, and look the group up before using it.
 */
#include "app/TrendCommand.h"

#include "app/ModuleLoader.h"
#include "datamanager/FileNode.h"
#include "datamanager/TvManager.h"
#include "document/ChildWin.h"
#include "season/SeasonModule.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The group is looked up again at every refresh: it may have been closed.
bool InTree(const TFilesTreeView* tree, const TFileNode* group) {
    // Only the pointer's value is compared, so a group already deleted is not dereferenced here;
    // the cast merely matches the list's element type.
    return tree->AllNodes().contains(const_cast<TFileNode*>(group));
}

} // namespace

void OpenTrendWindow(TTvManager* tree, QWidget* parent) {
    TFileNode* group = tree->TrendGroup();
    if (!group)
        return;
    QString failure;
    TSeasonModule* module = SeasonModule(&failure);
    if (!module) {
        QMessageBox::warning(parent, QCoreApplication::translate("TrendCommand", "トレンド"),
                             QCoreApplication::translate("TrendCommand",
                                                         "トレンドウィンドウを開けません。\n%1")
                                 .arg(failure));
        return;
    }
    const TFilesTreeView* view = tree->Tree();
    auto source = [view, group]() -> std::optional<TSeasonModule::TSeason> {
        if (!InTree(view, group))
            return std::nullopt;
        TSeasonModule::TSeason season{group->text(0), {}};
        for (const TFileNode* hit : TTvManager::HitMembers(group)) {
            TShootRec rec = TTvManager::StoredMember(hit);
            // Copied out first, because rec is moved into the record next.
            std::string name = rec.Memo.FileName;
            season.Records.push_back({std::move(name), std::move(rec)});
        }
        return season;
    };
    auto opener = [view, group](int index) {
        if (!InTree(view, group))
            return;
        const QList<TFileNode*> hits = TTvManager::HitMembers(group);
        // The index counts in HitMembers order, as the records above do, but the list is built
        // anew and may have become shorter.
        if (index < hits.size())
            if (TMDIChild* window = hits[index]->Window())
                window->BringToFront();
    };
    QWidget* window = module->TrendWindow(source, opener, parent);
    // The window is known here only as a QWidget, so Refresh is found by name at run time;
    // renaming it would still compile but break the refresh.
    QObject::connect(tree, SIGNAL(TreeRefreshed()), window, SLOT(Refresh()));
    window->show();
}
