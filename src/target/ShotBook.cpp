#include "target/ShotBook.h"

#include <QRandomGenerator>

void TShotBook::ApplyScoreSize(int shotsPerEnd, int ends) {
    ShotsPerEnd = shotsPerEnd;
    EndNum = ends;
    Record.SetGridSize(ShotsPerEnd, EndNum);
    Nocks.resize(Record.Arrows.size());
    for (std::size_t i = 1; i < Nocks.size(); ++i)
        Nocks[i] = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(4));
}

std::uint8_t TShotBook::Nock(int shot) const {
    return shot >= 0 && shot < static_cast<int>(Nocks.size()) ? Nocks[shot] : 0;
}

bool TShotBook::ValidShot(int i) const {
    return i >= 1 && i < static_cast<int>(Record.Arrows.size());
}

void TShotBook::PlaceShot(int i, bool newShot, TPoint pos, int divisor, int ringCount, bool xTen) {
    // The record takes the applied score size, keeping the shots that fit.
    Record.SetGridSize(ShotsPerEnd, EndNum);
    if (!ValidShot(i))
        return;
    // A new shot takes its slot whole: the comment and flags that a shot taken
    // back by undo left there, for a redo that this placement rules out, are not
    // its own. A moved shot keeps them.
    if (newShot)
        Record.Arrows[i] = TArrowPosRec{};
    Record.PlaceArrow(i, pos, divisor, ringCount, xTen);
    TArrowPosRec& shot = Record.Arrows[i];
    if (shot.Comment.empty())
        shot.Comment = PendingComment;
    PendingComment.clear();
}

void TShotBook::ExchangeComment(int i, std::string& text) {
    if (ValidShot(i)) {
        std::string& comment = Record.Arrows[i].Comment;
        if (!comment.empty())
            text = comment;
        comment = PendingComment;
    }
    PendingComment.clear();
}

void TShotBook::SetShotFlags(int i, const TShotFlags& flags) {
    if (!ValidShot(i))
        return;
    TArrowPosRec& shot = Record.Arrows[i];
    shot.Counted = flags.Counted;
    shot.Spare1 = flags.Spare1;
    shot.Spare2 = flags.Spare2;
}

void TShotBook::GetShotFlags(int i, TShotFlags& flags) const {
    if (!ValidShot(i))
        return;
    const TArrowPosRec& shot = Record.Arrows[i];
    flags = {shot.Counted, shot.Spare1, shot.Spare2};
}
