// The real 60-arrow Portsmouth round: our scoring against the points the other
// program gave, and the round through a hit file and a group file.
#include "../common/PortsmouthRound.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

namespace {

int Points(TPoint pos, int divisor) {
    return ScoreToPoints(
        static_cast<std::uint8_t>(TShootRec::ArrowPosToPoint(pos, divisor, 10, true)));
}

// D = 50 makes the shift 100 / 50 - 2 = 0: the score of the arrow's centre alone.
constexpr int CentreOnly = 50;

TEST(PortsmouthRound, OurScoresAgreeWithTheOtherProgramButForTheOuterTen) {
    const std::vector<PortsmouthArrow> arrows = ReadPortsmouthArrows();
    ASSERT_EQ(arrows.size(), 60u);
    int ours = 0, theirs = 0, outerTens = 0;
    for (const PortsmouthArrow& arrow : arrows) {
        SCOPED_TRACE(testing::Message()
                     << "end " << arrow.End << " at " << arrow.Pos.x << "," << arrow.Pos.y);
        const int code = TShootRec::ArrowPosToPoint(arrow.Pos, 6, 10, true);
        ours += ScoreToPoints(static_cast<std::uint8_t>(code));
        theirs += arrow.Points;
        if (code == ScoreX) {
            EXPECT_EQ(arrow.Points, 10);
        }
        // The other program counts only the inner ten (our X) as 10 and the rest
        // of the 10 ring as 9, as compound scoring on this face does.
        if (code == 10 && arrow.Points == 9)
            ++outerTens;
        else
            EXPECT_EQ(Points(arrow.Pos, 6), arrow.Points);
    }
    EXPECT_EQ(outerTens, 1);
    EXPECT_EQ(theirs, 449);
    EXPECT_EQ(ours, theirs + outerTens);
}

TEST(PortsmouthRound, TheOtherProgramAlsoCreditsArrowsThatTouchTheHigherRing) {
    // Our rule moves each arrow 14.67 units (the hole's radius less 2) toward the
    // centre. Where that changes the ring, the other program agrees with it.
    int touching = 0;
    for (const PortsmouthArrow& arrow : ReadPortsmouthArrows()) {
        if (Points(arrow.Pos, 6) == Points(arrow.Pos, CentreOnly))
            continue;
        ++touching;
        EXPECT_EQ(arrow.Points, Points(arrow.Pos, 6)) << "end " << arrow.End;
        EXPECT_EQ(arrow.Points, Points(arrow.Pos, CentreOnly) + 1);
    }
    EXPECT_EQ(touching, 1);
}

TEST(PortsmouthRound, ThroughAHitFileAndAGroupFile) {
    TempFolder folder;
    const TShootRec round = PortsmouthRound();
    THitSaver(round).SaveToFile(folder.File("portsmouth.hit"));
    THitLoader loader;
    loader.LoadFromFile(folder.File("portsmouth.hit"));
    TShootRec loaded = loader.ShootRec();
    ExpectSameStoredFields(loaded, round);
    loaded.ShotCount = 60;
    EXPECT_EQ(loaded.TotalPoints(), 450);
    EXPECT_EQ(loaded.CountScore("X", 60), 3);
    EXPECT_EQ(loaded.CountScore("10", 60), 1);

    TByteStream group, nested;
    TFileGrouping grouping;
    grouping.PackRecords(group, {&round, &loaded}, "portsmouth.hgr");
    grouping.PackRecords(nested, {&round}, "again.hgr");
    grouping.AppendGroup(group, nested);
    WriteFileAtomically(folder.File("portsmouth.hgr"), std::string(group.begin(), group.end()));
    const TGroupContents contents = ReadGroupFile(folder.File("portsmouth.hgr"));
    ASSERT_EQ(contents.Members.size(), 3u);
    ExpectSameStoredFields(contents.Members[0].Rec, round);
    ExpectSameStoredFields(contents.Members[1].Rec, round);
    ASSERT_EQ(contents.Members[2].Records.size(), 1u);
    ExpectSameStoredFields(contents.Members[2].Records[0], round);
}

} // namespace
