#include "datamanager/GroupFile.h"

#include "datamanager/FileNode.h"
#include "datamanager/TvManager.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"

#include <QFileInfo>

#include <algorithm>

TFileNode* TGroupFile::AddMember(TFileNode* group, const TShootRec& rec,
                                 const TMemberOpener& openMember) {
    QString text = QString::fromStdString(rec.Memo.FileName).trimmed();
    // A record made new carries its name without the extension, and a blank one
    // none at all; its node and window need one.
    if (!IsHitFileName(text.toStdString()))
        text += QStringLiteral(".hit");
    auto* node = new TFileNode(text, openMember(rec, text));
    group->addChild(node);
    return node;
}

void TGroupFile::OpenIntoTree(TFilesTreeView* tree, const QString& fileName,
                              const TGroupContents& contents, const TMemberOpener& openMember) {
    // Named after the file opened, not the title stored inside, which a copied or
    // renamed file keeps from its original: saving writes back to this file.
    auto* group = new TFileNode(QFileInfo(fileName).fileName(), THgrRec{fileName, {}, {}});
    tree->addTopLevelItem(group);
    for (const TGroupContents::Member& member : contents.Members) {
        if (!member.IsGroup) {
            AddMember(group, member.Rec, openMember);
            continue;
        }
        const QString name = QString::fromStdString(member.Name);
        auto* subGroup = new TFileNode(name, THgrRec{name, {}, {}});
        group->addChild(subGroup);
        for (const TShootRec& rec : member.Records)
            AddMember(subGroup, rec, openMember);
    }
    Rebaseline(group);
    tree->ExpandAll();
    tree->SelectNode(tree->topLevelItem(0));
    tree->RefreshView();
}

TGroupSource TGroupFile::Source(const TFileNode* node, const QString& fileName,
                                TMemberOrder order) {
    TGroupSource source{QFileInfo(fileName).fileName().toStdString(), {}, {}};
    std::vector<TShootRec>& records = source.Records;
    std::vector<TNestedGroup>& subGroups = source.SubGroups;
    for (TFileNode* member : node->Members()) {
        if (member->IsHit() && member->Window())
            records.push_back(TTvManager::StoredMember(member));
        else if (member->IsGroup() && member->childCount() > 0) {
            subGroups.push_back({member->Text().toStdString(), {}});
            for (TFileNode* hit : member->Members())
                if (hit->IsHit() && hit->Window())
                    subGroups.back().Records.push_back(TTvManager::StoredMember(hit));
        }
    }
    if (order == TMemberOrder::ByName) {
        const auto byName = [](const TShootRec& a, const TShootRec& b) {
            return a.Memo.FileName < b.Memo.FileName;
        };
        std::stable_sort(records.begin(), records.end(), byName);
        for (TNestedGroup& subGroup : subGroups)
            std::stable_sort(subGroup.Records.begin(), subGroup.Records.end(), byName);
        std::stable_sort(subGroups.begin(), subGroups.end(),
                         [](const TNestedGroup& a, const TNestedGroup& b) { return a.Title < b.Title; });
    }
    return source;
}

std::string TGroupFile::BytesOf(const TGroupSource& source) {
    return GroupFileBytes(source.FileName, source.Records, source.SubGroups);
}

std::string TGroupFile::Bytes(const TFileNode* node, const QString& fileName, TMemberOrder order) {
    return BytesOf(Source(node, fileName, order));
}

void TGroupFile::Write(TFileNode* node, const QString& fileName) {
    WriteFileAtomically(fileName.toStdString(), Bytes(node, fileName, TMemberOrder::Tree));

    // Written: the group is now the file, under the file's name.
    node->Group()->FilePath = fileName;
    node->SetText(QFileInfo(fileName).fileName());
    for (TFileNode* member : node->Members())
        if (THgrRec* rec = member->Group())
            rec->FilePath = member->Text();
    Rebaseline(node);
    MarkMembersSaved(node);
}

void TGroupFile::MarkMembersSaved(TFileNode* node) {
    for (TFileNode* hit : TTvManager::HitMembers(node))
        if (TMDIChild* window = hit->Window()) {
            window->SetSaved(true);
            window->SetModified(false);
            window->UpdateCaption();
        }
}

// The members are taken in name order: the order the tree is sorted in, which
// saving follows, is a view and changes nothing the file holds for the user.
bool TGroupFile::Unchanged(TFileNode* node) {
    node = node ? node->TopLevelNode() : nullptr;
    if (!node || !node->IsGroup() || node->childCount() == 0)
        return true;
    // A group with members always writes some bytes: one with none kept, never
    // read or written (still being opened, say), differs without building them.
    const THgrRec* group = node->Group();
    if (group->SavedBytes.empty())
        return false;
    try {
        // The same contents make the same bytes: the bytes, ten times dearer than
        // the contents, are built only for contents that changed. The frame asks
        // this at every command update.
        const TGroupSource now = Source(node, node->Text(), TMemberOrder::ByName);
        return now == group->SavedSource || BytesOf(now) == group->SavedBytes;
    } catch (const THitFileError&) {
        return false; // a group that cannot be written as it is differs from its file
    }
}

void TGroupFile::Rebaseline(TFileNode* node) {
    THgrRec* group = node->Group();
    try {
        group->SavedSource = Source(node, node->Text(), TMemberOrder::ByName);
        group->SavedBytes = BytesOf(group->SavedSource);
    } catch (const THitFileError&) {
        group->SavedSource = {};
        group->SavedBytes.clear();
    }
}
