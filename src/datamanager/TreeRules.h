// The rules of the data manager tree that depend on nothing but their inputs:
// where a dragged node may land, the order of nodes, the totals shown beside
// them and the name a renamed node keeps.
#pragma once

#include "model/HitDataType.h"

#include <QString>

// Where a node is dropped: on a node, below the last node, or anywhere else
// (between nodes, on an indent).
enum class TDropPoint { OnItem, Nowhere, Other };

// What the drop rules need to know of the dragged node and the node under the
// drop point. A node that does not exist (nothing under the point) has Exists false.
struct TDropNode {
    bool Exists = false;
    bool IsHit = false;
    bool IsGroup = false;
    int Level = 0;
    bool HasMembers = false;
    bool FirstMemberHasMembers = false;
};

enum class TDropAction {
    MakeLastChild,         // the dragged node becomes the last member of the target group
    MoveToTopEnd,          // the dragged node goes to the end of the top level
    AppendAfterLastSibling, // after the target's last sibling (top level when no target)
    Refuse,
};

TDropAction DropAction(TDropPoint point, const TDropNode& dragged, const TDropNode& target);

// The sort order of the tree: kind 0 hit nodes first, names ascending; 1 hit
// nodes first, descending; 2 other nodes first, ascending; 3 other nodes first,
// descending. Names compare by the locale, ignoring letter case; any other kind
// makes all nodes equal. Negative, zero or positive.
int CompareNodes(const QString& name1, bool isHit1, const QString& name2, bool isHit2, int sortKind);

// The total a record shows for InfoGridKind 0 points, 1 hits (misses not
// counted), 2 X count, 3 10 count, 4 9 count; over its placed shots.
int RecordTotal(const TShootRec& rec, int infoGridKind);

// A name's extension from its last dot on ("a.b.hit" gives ".hit"); empty
// without a dot.
QString Extension(const QString& name);
// A name up to its last dot; the whole name without a dot.
QString WithoutExtension(const QString& name);

// A path that names no folder (a group member, a record renamed through its
// memo, a sub-group dragged to the top level) has no place on disk yet: it is
// not looked for in the program's working folder, so saving asks where to put it.
bool HasPlace(const QString& path);

// A file named `name` in the folder of the file at `from`; the name alone when
// that file has no place on disk. Offered by the save dialogs, it opens them in
// the folder the record or group came from rather than the working folder.
QString NameBeside(const QString& from, const QString& name);

// The name a node takes when the user types `typed` over `old`: the typed name
// without its extension followed by the old extension. An empty result keeps the old name.
QString RenamedKeepingExtension(const QString& old, const QString& typed);
