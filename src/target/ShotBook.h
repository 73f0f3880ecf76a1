// The record a target control shows and the bookkeeping of its shots: the
// score size applied to it, a nock drawn at random for each slot's mark, the
// comment waiting for the next shot placed, the copy of a shot kept while the
// shot is moved, and the comment and flags of one shot read and changed.
#pragma once

#include "model/HitDataType.h"

#include <cstdint>
#include <string>
#include <vector>

// The flag bytes of one shot.
struct TShotFlags {
    std::uint8_t Counted = 0;
    std::uint8_t Spare1 = 0;
    std::uint8_t Spare2 = 0;
};

class TShotBook {
public:
    TShootRec Record;
    // Given to the next shot placed, or to the shot whose comment is exchanged.
    std::string PendingComment;
    // The shot as it was when its move began; undo and redo of a move
    // exchange the shot through it too.
    TArrowPosRec SavedArrow;

    int TotalShotNum() const { return ShotsPerEnd * EndNum; }
    // Gives the record the score size and every slot a new nock.
    void ApplyScoreSize(int shotsPerEnd, int ends);
    std::uint8_t Nock(int shot) const;
    // Shot i has a slot in the record.
    bool ValidShot(int i) const;
    // Shot i at face point pos, scored by the mark divisor and the face's
    // rings; a new shot, or the end of a move.
    void PlaceShot(int i, bool newShot, TPoint pos, int divisor, int ringCount, bool xTen);
    // Returns shot i's comment in text (when it has one) and gives the shot
    // PendingComment instead.
    void ExchangeComment(int i, std::string& text);
    void SetShotFlags(int i, const TShotFlags& flags);
    // Fills flags from shot i; leaves them alone when there is no such shot.
    void GetShotFlags(int i, TShotFlags& flags) const;

private:
    int ShotsPerEnd = 6;
    int EndNum = 6;
    std::vector<std::uint8_t> Nocks;
};
