// Hit files: one shoot record as lines of text; group member texts; file-name tests.
#pragma once

#include "files/HitFileCombine.h"
#include "model/HitDataType.h"

#include <stdexcept>
#include <string>
#include <vector>

// Raised by every reader and writer of hit and group files; the text says what is wrong.
class THitFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a record as a hit file (CP932, CR LF). Writing is atomic: a temporary
// file in the same folder is renamed over the old one.
class THitSaver {
public:
    explicit THitSaver(const TShootRec& rec);
    // Does nothing for an empty name; throws THitFileError when the file cannot be written.
    void SaveToFile(const std::string& fileName) const;
    // The lines of the file, without line ends (UTF-8).
    std::vector<std::string> Lines() const;

private:
    TShootRec Rec;
};

// Reads a hit file or a group member's lines into a record.
class THitLoader {
public:
    // Throws THitFileError when the file is missing or unreadable.
    void LoadFromFile(const std::string& fileName);
    // Lines in UTF-8, without line ends. Throws THitFileError.
    void LoadFromList(const std::vector<std::string>& lines);
    const TShootRec& ShootRec() const { return Rec; }
    TShootRec& ShootRec() { return Rec; }

private:
    TShootRec Rec;
};

bool IsHitFileName(const std::string& name);
bool IsGroupFileName(const std::string& name);
// The existing file a path names, as the file system spells it; empty when none.
std::string FoundFileName(const std::string& path);

// The text of a record as a group member: the hit file lines in UTF-8, the name
// padded to 30 characters and the record's own version on line 2.
std::string RecordMemberText(const TShootRec& rec);

// Turns records into group members and appends nested groups.
class TFileGrouping {
public:
    // Null entries are skipped. Throws THitFileError for more than 20 records.
    void PackRecords(TByteStream& stream, const std::vector<const TShootRec*>& records,
                     const std::string& title);
    // Adds a packed group as the next member; nothing for an empty group stream.
    // Throws THitFileError when the directory is full.
    void AppendGroup(TByteStream& stream, const TByteStream& group);

private:
    THitFileCombine Combine;
};

// A group file read whole: its records in directory order and its nested groups.
struct TGroupContents {
    std::string Title;
    struct Member {
        bool IsGroup = false;
        std::string Name;      // the directory's member name
        TShootRec Rec;         // a record member
        std::vector<TShootRec> Records; // a nested group's records
    };
    std::vector<Member> Members;
};
// Reads a group file or stream; throws THitFileError when any part is unreadable.
TGroupContents ReadGroupFile(const std::string& fileName);
TGroupContents ReadGroupStream(const TByteStream& stream);
// Writes a stream to a file atomically (temporary file renamed over the old one).
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);
