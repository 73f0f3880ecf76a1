// The tree's rules as tables: drop rules, sort order, totals and renaming.
#include "datamanager/TreeRules.h"

#include <QTest>

// Lets addColumn and QFETCH carry these types in a QVariant. The declarations stand outside any
// namespace and before the first use in the test class.
Q_DECLARE_METATYPE(TDropPoint)
Q_DECLARE_METATYPE(TDropNode)
Q_DECLARE_METATYPE(TDropAction)

namespace {

// Level 0 is a loose hit, 1 a member of a group and 2 a member of a sub-group.
TDropNode Hit(int level) {
    return {true, true, false, level, false, false};
}
// Level 0 is a top-level group and 1 a sub-group. By default it has members but no group among
// them; the last two arguments change that.
TDropNode Group(int level, bool members = true, bool nested = false) {
    return {true, false, true, level, members, nested};
}
// The target when nothing lies under the pointer; the rows below pair it with Nowhere.
const TDropNode NoNode{};

} // namespace

// Calls the rule functions directly with plain values, without a tree or a widget, so a failure
// here points to a rule and not to the control that applies it.
class TTreeRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The number at the start of a row's name is its rule; rows with the same number test one rule
    // in several situations.
    void DropRules_data() {
        QTest::addColumn<TDropPoint>("point");
        QTest::addColumn<TDropNode>("dragged");
        QTest::addColumn<TDropNode>("target");
        QTest::addColumn<TDropAction>("action");
        const auto On = TDropPoint::OnItem;
        const auto Nowhere = TDropPoint::Nowhere;
        const auto Other = TDropPoint::Other;
        const auto Child = TDropAction::MakeLastChild;
        const auto Top = TDropAction::MoveToTopEnd;
        const auto After = TDropAction::AppendAfterLastSibling;
        const auto Refuse = TDropAction::Refuse;
        QTest::newRow("1 loose hit on group") << On << Hit(0) << Group(0) << Child;
        QTest::newRow("1 loose hit on sub-group") << On << Hit(0) << Group(1) << Child;
        QTest::newRow("2 member below the last node") << Nowhere << Hit(1) << NoNode << Top;
        QTest::newRow("3 member on another group") << On << Hit(1) << Group(0) << Child;
        QTest::newRow("4 sub-group member below the last node") << Nowhere << Hit(2) << NoNode << Top;
        QTest::newRow("5 sub-group member on a sub-group") << On << Hit(2) << Group(1) << Child;
        QTest::newRow("6 group on group") << On << Group(0) << Group(0) << Child;
        QTest::newRow("7 sub-group below the last node") << Nowhere << Group(1) << NoNode << Top;
        QTest::newRow("8 sub-group on a group") << On << Group(1) << Group(0) << Child;
        QTest::newRow("9 group on a sub-group") << On << Group(0) << Group(1) << Refuse;
        // Refused even without members, so the depth of what the group holds is not the only thing
        // that counts.
        QTest::newRow("9 empty group on a sub-group") << On << Group(0, false) << Group(1) << Refuse;
        // Differs from row 6 only in that the dragged group is empty, and that alone turns the
        // move into a refusal.
        QTest::newRow("10 empty group on group") << On << Group(0, false) << Group(0) << Refuse;
        QTest::newRow("11 group holding groups") << Nowhere << Group(0, true, true) << NoNode << Refuse;
        QTest::newRow("12 empty sub-group") << Nowhere << Group(1, false) << NoNode << Refuse;
        QTest::newRow("13 loose hit on loose hit") << On << Hit(0) << Hit(0) << After;
        QTest::newRow("13 loose hit below the last node") << Nowhere << Hit(0) << NoNode << After;
        // The same nodes as in row 3, but the point is not on the item, so the member goes after
        // its last sibling and not into the group.
        QTest::newRow("13 member between nodes") << Other << Hit(1) << Group(0) << After;
        QTest::newRow("13 member on a member") << On << Hit(1) << Hit(1) << After;
    }
    void DropRules() {
        QFETCH(TDropPoint, point);
        QFETCH(TDropNode, dragged);
        QFETCH(TDropNode, target);
        QFETCH(TDropAction, action);
        QCOMPARE(DropAction(point, dragged, target), action);
    }

    // Descending order turns round only the names within a kind: in 1 the hits still come before
    // the group, and in 3 the group still comes first.
    void SortKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("0 hits first, ascending") << 0 << QStringList{"A.hit", "b.hit", "g.hgr"};
        QTest::newRow("1 hits first, descending") << 1 << QStringList{"b.hit", "A.hit", "g.hgr"};
        QTest::newRow("2 groups first, ascending") << 2 << QStringList{"g.hgr", "A.hit", "b.hit"};
        QTest::newRow("3 groups first, descending") << 3 << QStringList{"g.hgr", "b.hit", "A.hit"};
    }
    void SortKinds() {
        QFETCH(int, kind);
        QFETCH(QStringList, order);
        QStringList names{"b.hit", "g.hgr", "A.hit"};
        std::sort(names.begin(), names.end(), [kind](const QString& a, const QString& b) {
            // std::sort needs a strict order, so only a negative result counts as "before"; equal
            // nodes give 0 and must not.
            return CompareNodes(a, a.endsWith(".hit"), b, b.endsWith(".hit"), kind) < 0;
        });
        QCOMPARE(names, order);
    }
    // A kind outside 0 to 3 gives 0 for any pair tried here, even a hit against a group, so a sort
    // by it has no reason to swap them.
    void OtherSortKindsKeepTheOrder() {
        QCOMPARE(CompareNodes("b.hit", true, "A.hgr", false, 4), 0);
        QCOMPARE(CompareNodes("b.hit", true, "A.hit", true, -1), 0);
    }

    void Totals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("total");
        // Shots X, 10, M, 9, 10, X and one shot taken back (a 9 beyond the shot count).
        QTest::newRow("0 points") << 0 << 49;
        QTest::newRow("1 hits") << 1 << 5;
        QTest::newRow("2 X") << 2 << 2;
        // The two X are not counted as tens, although they score the same.
        QTest::newRow("3 tens") << 3 << 2;
        QTest::newRow("4 nines") << 4 << 1;
        QTest::newRow("other kind") << 7 << 0;
    }
    void Totals() {
        QFETCH(int, kind);
        QFETCH(int, total);
        TShootRec rec;
        rec.SetGridSize(6, 2);
        const std::uint8_t scores[] = {ScoreX, 10, ScoreMiss, 9, 10, ScoreX, 9};
        // Shots are stored from index 1, so the seventh score, the one taken back, lands in
        // Arrows[7].
        for (int i = 0; i < 7; ++i)
            rec.Arrows[i + 1].Score = scores[i];
        // Ends the count before Arrows[7]. If that 9 were included, the points would be 58, the
        // hits 6 and the nines 2.
        rec.ShotCount = 6;
        QCOMPARE(RecordTotal(rec, kind), total);
    }

    // The old name supplies the extension, with its case, and the typed one supplies the rest.
    // What follows the last typed dot is dropped, so "a.b.c" becomes "a.b.hit"; if nothing but
    // blanks or an extension was typed, the old name stays.
    void Rename_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "x.hit" << "abc" << "abc.hit";
        QTest::newRow("other extension") << "x.hit" << "abc.txt" << "abc.hit";
        QTest::newRow("group") << "first.hgr" << "final" << "final.hgr";
        QTest::newRow("upper case kept") << "x.HIT" << "y.hit" << "y.HIT";
        QTest::newRow("dots inside") << "x.hit" << "a.b.c" << "a.b.hit";
        QTest::newRow("empty keeps the name") << "x.hit" << "  " << "x.hit";
        QTest::newRow("only an extension keeps the name") << "x.hit" << ".hgr" << "x.hit";
    }
    void Rename() {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(RenamedKeepingExtension(old, typed), name);
    }

    // A name splits at its last dot: the part before it and the extension.
    void NameAndExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("extension");
        QTest::newRow("record") << "round.hit" << "round" << ".hit";
        QTest::newRow("dots inside") << "a.txt.hit" << "a.txt" << ".hit";
        QTest::newRow("no dot") << "round" << "round" << "";
        QTest::newRow("only an extension") << ".hit" << "" << ".hit";
        // The dot belongs to the extension even when nothing follows it, which tells "round." from
        // "round".
        QTest::newRow("ends in a dot") << "round." << "round" << ".";
    }
    void NameAndExtension() {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, extension);
        QCOMPARE(WithoutExtension(name), base);
        QCOMPARE(Extension(name), extension);
        // Holds for every row: the two parts join up to the full name, so code that swaps one part
        // loses no character and doubles no dot.
        QCOMPARE(WithoutExtension(name) + Extension(name), name);
    }
};

QTEST_MAIN(TTreeRulesTest)
#include "tst_treerules.moc"
