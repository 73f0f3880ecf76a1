// Feeds bytes to the hit file reader. Malformed input must end in THitFileError;
// a record that loads must be written and read back unchanged, and every shot
// in it must score as the rule says however far off it lies.
#include "FuzzChecks.h"

#include "model/ScoreSheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A position farther than 2016 units along either axis lies beyond twice the
// face's radius after the arrow shift: outside, whatever the rings and X rule.
void CheckScores(const TShootRec& rec) {
    for (std::size_t i = 1; i < rec.Arrows.size(); ++i) {
        const TPoint pos{rec.Arrows[i].PosX, rec.Arrows[i].PosY};
        const auto far = std::max(std::llabs(pos.x), std::llabs(pos.y));
        for (const int rings : {2, 10}) {
            const int score = TShootRec::ArrowPosToPoint(pos, SheetArrowDivisor, rings, true);
            Require(score >= -1 && score <= ScoreX, "score within -1 to 11");
            Require(far <= 2016 || score == -1, "a far shot scores outside");
        }
    }
    BuildScoreSheet(rec, TScoringType::Official);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THitLoader loader;
    try {
        loader.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const THitFileError&) {
        return 0;
    }
    const TShootRec& rec = loader.ShootRec();
    CheckScores(rec);
    THitLoader again;
    again.LoadFromBytes(THitSaver(rec).FileBytes());
    Require(SameStoredFields(again.ShootRec(), rec), "hit file write and read back");
    Require(again.ShootRec().Memo.Version == "1.2", "hit file version line");
    Require(again.ShootRec().ShotCount == rec.ShotCount, "shot count after write and read back");
    return 0;
}
