/*
 * Decides where a dragged node lands, which of two nodes comes first, what total a record shows
 * and how file names are split and rebuilt. The functions work on their arguments alone and share
 * only a collator made on first use. DropAction walks a table in which the first matching row
 * wins; a drop that fits no row goes after the target's last sibling.
 */
#include "datamanager/TreeRules.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// The kinds overlap: a group with members is also AnyGroup and may be GroupWithNested. One drag
// can fit several rows, so the order of the rows settles the action.
enum class TDragKind { Hit, GroupWithMembers, EmptyGroup, AnyGroup, GroupWithNested };
enum class TTargetKind { None, Group, Any };

// One row of the drop table; the first row that matches decides.
struct TDropRule {
    std::optional<TDropPoint> Point; // none: any point
    TDragKind Dragged;
    std::optional<int> DraggedLevel; // none: any level
    TTargetKind Target;
    int TargetMinLevel;
    int TargetMaxLevel;
    TDropAction Action;
};

constexpr auto OnItem = TDropPoint::OnItem;
constexpr auto Nowhere = TDropPoint::Nowhere;
constexpr std::nullopt_t AnyPoint = std::nullopt;
constexpr std::nullopt_t AnyLevel = std::nullopt;

// A hit from level 2 dropped on a level 1 group fits the fifth row and becomes its last child,
// while a top-level group dropped there is refused by the AnyGroup row. A top-level hit dropped
// below the last node fits no row.
const std::array<TDropRule, 12> DropRules{{
    {OnItem, TDragKind::Hit, 0, TTargetKind::Group, 0, 1, TDropAction::MakeLastChild},
    {Nowhere, TDragKind::Hit, 1, TTargetKind::None, 0, 0, TDropAction::MoveToTopEnd},
    {OnItem, TDragKind::Hit, 1, TTargetKind::Group, 0, 1, TDropAction::MakeLastChild},
    {Nowhere, TDragKind::Hit, 2, TTargetKind::None, 0, 0, TDropAction::MoveToTopEnd},
    {OnItem, TDragKind::Hit, 2, TTargetKind::Group, 0, 1, TDropAction::MakeLastChild},
    {OnItem, TDragKind::GroupWithMembers, 0, TTargetKind::Group, 0, 0, TDropAction::MakeLastChild},
    {Nowhere, TDragKind::GroupWithMembers, 1, TTargetKind::None, 0, 0, TDropAction::MoveToTopEnd},
    {OnItem, TDragKind::GroupWithMembers, 1, TTargetKind::Group, 0, 0, TDropAction::MakeLastChild},
    {OnItem, TDragKind::AnyGroup, 0, TTargetKind::Group, 1, 1, TDropAction::Refuse},
    {OnItem, TDragKind::EmptyGroup, 0, TTargetKind::Group, 0, 0, TDropAction::Refuse},
    {AnyPoint, TDragKind::GroupWithNested, AnyLevel, TTargetKind::Any, 0, 0, TDropAction::Refuse},
    {AnyPoint, TDragKind::EmptyGroup, 1, TTargetKind::Any, 0, 0, TDropAction::Refuse},
}};

bool IsKind(const TDropNode& node, TDragKind kind) {
    switch (kind) {
    case TDragKind::Hit:
        return node.IsHit;
    case TDragKind::GroupWithMembers:
        return node.IsGroup && node.HasMembers;
    case TDragKind::EmptyGroup:
        return node.IsGroup && !node.HasMembers;
    case TDragKind::AnyGroup:
        return node.IsGroup;
    case TDragKind::GroupWithNested:
        return node.IsGroup && node.FirstMemberHasMembers;
    }
    return false;
}

bool IsTarget(const TDropNode& node, const TDropRule& rule) {
    switch (rule.Target) {
    // Fits only a drop with nothing under it. The row's level range is read for Group alone.
    case TTargetKind::None:
        return !node.Exists;
    case TTargetKind::Group:
        return node.Exists && node.IsGroup && node.Level >= rule.TargetMinLevel &&
               node.Level <= rule.TargetMaxLevel;
    case TTargetKind::Any:
        return true;
    }
    return false;
}

bool Matches(const TDropRule& rule, TDropPoint point, const TDropNode& dragged,
             const TDropNode& target) {
    // An empty optional matches at once and is not dereferenced.
    return (!rule.Point || *rule.Point == point) && IsKind(dragged, rule.Dragged) &&
           (!rule.DraggedLevel || *rule.DraggedLevel == dragged.Level) && IsTarget(target, rule);
}

} // namespace

QString Extension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

bool HasPlace(const QString& path) {
    // A bare name such as "a.hit" is relative and gives false, even if the working folder holds
    // such a file.
    return !path.isEmpty() && QFileInfo(path).isAbsolute();
}

QString NameBeside(const QString& from, const QString& name) {
    // "/d/a.hit" and "b.hit" give "/d/b.hit"; the file need not exist.
    return HasPlace(from) ? QFileInfo(from).dir().filePath(name) : name;
}

QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

TDropAction DropAction(TDropPoint point, const TDropNode& dragged, const TDropNode& target) {
    for (const TDropRule& rule : DropRules)
        if (Matches(rule, point, dragged, target))
            return rule.Action;
    return TDropAction::AppendAfterLastSibling;
}

int CompareNodes(const QString& name1, bool isHit1, const QString& name2, bool isHit2,
                 int sortKind) {
    if (sortKind < 0 || sortKind > 3)
        return 0;
    const bool hitsFirst = sortKind <= 1;
    const bool ascending = sortKind % 2 == 0;
    // The node's kind outweighs its name and is not turned round by descending order: with
    // sortKind 1 a hit still stands before a group, and only the names within each kind run
    // backwards.
    if (isHit1 != isHit2)
        return isHit1 == hitsFirst ? -1 : 1;
    // Made once: sorting compares many pairs, and a collator is costly to set up.
    static const QCollator collator = [] {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    const int order = collator.compare(name1, name2);
    return ascending ? order : -order;
}

int RecordTotal(const TShootRec& rec, int infoGridKind) {
    const int shots = rec.ShotCount;
    switch (infoGridKind) {
    case 0:
        return rec.TotalPoints();
    case 1: {
        // X is asked for apart from the rings 1 to 10; a shot with any other score adds nothing.
        int hits = rec.CountScore("X", shots);
        for (int ring = 1; ring <= 10; ++ring)
            hits += rec.CountScore(std::to_string(ring), shots);
        return hits;
    }
    case 2:
        return rec.CountScore("X", shots);
    case 3:
        return rec.CountScore("10", shots);
    case 4:
        return rec.CountScore("9", shots);
    }
    return 0;
}

QString RenamedKeepingExtension(const QString& old, const QString& typed) {
    // Typing " b.txt " over "a.hit" gives "b.hit". Blanks alone, or just ".hit", leave no base, so
    // the old name stays.
    const QString base = WithoutExtension(typed.trimmed());
    return base.isEmpty() ? old : base + Extension(old);
}
