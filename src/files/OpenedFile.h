// What a file named to be opened holds, read once: a record, a group, or why it
// cannot be opened. A name ending in .hgr or .HGR is read as a group, whose every
// member must read; any other name as a hit file, which opens when its name ends
// in .hit or .HIT and its version is the one this program writes. The caller
// decides from the outcome alone and never reads the file again.
#pragma once

#include "files/HitSaveAndLoad.h"

#include <string>

struct TOpenedFile {
    enum TOutcome {
        Record,       // Rec holds the record
        Group,        // Contents holds the group
        Missing,      // no file of that name
        Unreadable,   // no regular file, or reading it failed
        TooLarge,     // larger than a record's or a group's file can be
        BadContent,   // the bytes are no record or group
        NotAHitFile,  // a record, but the name is neither a hit nor a group file's
        OtherVersion, // a hit file of another version than the one written (in Rec)
    };
    TOutcome Outcome = Missing;
    TShootRec Rec;
    TGroupContents Contents;
    std::string Bytes;   // a record's file as it was read
    std::string Details; // the reader's own words for a file that does not open
};

TOpenedFile ReadFileToOpen(const std::string& fileName);
