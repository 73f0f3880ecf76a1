// Checks shared by the fuzz targets: a record read from a file must come back
// unchanged when it is written and read again.
#pragma once

#include "files/HitSaveAndLoad.h"

#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Every field a hit file stores, the version line aside.
inline bool SameStoredFields(const TShootRec& a, const TShootRec& b) {
    TMemoList memoA = a.Memo;
    memoA.Version = b.Memo.Version;
    return memoA == b.Memo && a.ShtLmtInEnd == b.ShtLmtInEnd && a.EndLmtNum == b.EndLmtNum &&
           a.Arrows == b.Arrows;
}
