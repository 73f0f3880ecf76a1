// A group file and its node in the data manager tree: reading the group into
// the tree with a document window for each member, writing it back, and
// whether the group is unchanged, which it answers by comparing the bytes
// saving it would write with those it last read or wrote (the baseline).
// Whatever changes a group (members, their records, sub-groups, names) shows
// in those bytes, so no path that changes a group needs to mark it. The bytes
// are built only when what they are made from differs from the baseline's.
#pragma once

#include <QString>

#include <functional>
#include <string>

class TFileNode;
class TFilesTreeView;
class TMDIChild;
struct TGroupContents;
struct TGroupSource;
struct TShootRec;

class TGroupFile {
public:
    // Opens one record of a group as a document window named name; null when
    // no window could be made.
    using TMemberOpener = std::function<TMDIChild*(const TShootRec& rec, const QString& name)>;
    enum class TMemberOrder { Tree, ByName };

    // Adds the group read from fileName to the tree, named after the file, each
    // member opened by openMember.
    static void OpenIntoTree(TFilesTreeView* tree, const QString& fileName,
                             const TGroupContents& contents, const TMemberOpener& openMember);
    // Writes the group at node to fileName: its hit records, then each sub-group
    // with records as a nested group. Throws THitFileError (the old file stays as
    // it was, the group and its members stay changed); on success the group
    // takes the file's name, its members count as saved and the group as unchanged.
    static void Write(TFileNode* node, const QString& fileName);
    // The bytes saving the group at node under fileName would write, with its
    // members in the tree's order or in name order. Throws THitFileError for a
    // group that cannot be written.
    static std::string Bytes(const TFileNode* node, const QString& fileName, TMemberOrder order);
    // Whether saving the top-level group that holds node (or is node) would write
    // what its file holds; a group without members has nothing to save.
    static bool Unchanged(TFileNode* node);
    // A top-level group as it is now is what its file holds (after it was read
    // or written).
    static void Rebaseline(TFileNode* node);

private:
    // What the bytes of the group at node under fileName are made from.
    static TGroupSource Source(const TFileNode* node, const QString& fileName, TMemberOrder order);
    static std::string BytesOf(const TGroupSource& source);
    static TFileNode* AddMember(TFileNode* group, const TShootRec& rec,
                                const TMemberOpener& openMember);
    static void MarkMembersSaved(TFileNode* node);
};
