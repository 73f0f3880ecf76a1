// Hit files: one shoot record as lines of text; group member texts; file-name tests.
#pragma once

#include "files/FileBytes.h"
#include "files/HitFileCombine.h"
#include "files/HitFileError.h"
#include "model/HitDataType.h"

#include <string>
#include <string_view>
#include <vector>

// The version every hit file this program writes carries on its second line,
// and the only one it opens.
inline const std::string HitFileVersion = "1.2";

// The largest hit file read or written: its 11 memo lines and MaxShotsInRecord
// shot lines of 256 bytes on average. A shot line's numbers take some 30 bytes,
// which leaves room for long memo texts and a comment on every shot.
constexpr std::size_t MaxHitFileBytes = (11 + MaxShotsInRecord) * std::size_t{256};

// Writes a record as a hit file (CR LF after every line). The text is CP932; a
// record with a text that CP932 cannot carry unchanged is written as UTF-8 with a
// byte-order mark instead, which the reader takes as well. Writing is atomic: a
// temporary file in the same folder is renamed over the old one.
class THitSaver {
public:
    explicit THitSaver(const TShootRec& rec);
    // Does nothing for an empty name; throws THitFileError when the record cannot
    // be written (see Lines) or the file cannot, leaving any old file as it was.
    void SaveToFile(const std::string& fileName) const;
    // The lines of the file, without line ends (UTF-8). Throws THitFileError for
    // a record the reader would refuse or misread: shots per end or ends not
    // positive, more than MaxShotsInRecord shots, fewer arrow entries than shots,
    // a text with a line break or not valid UTF-8, a date outside the years 1 to 9999.
    std::vector<std::string> Lines() const;
    // The bytes SaveToFile writes. Throws THitFileError as Lines does, and for more
    // than MaxHitFileBytes ("ファイルが大きすぎます"), which the reader would refuse.
    std::string FileBytes() const;

private:
    TShootRec Rec;
};

// Reads a hit file or a group member's lines into a record. A load that fails
// leaves the record as it was. Only the lines and items the record uses are split
// and converted (at most 11 + 10,000 lines of 8 items); the rest is ignored
// unread, and a fault ends the reading at its line. ShotCount is the number of
// shots placed before the first slot stored as never placed (index 0), so that a
// round saved part way through can be shot on.
class THitLoader {
public:
    // Throws THitFileError when the file cannot be read as a record, and
    // TFileReadError when it is missing, unreadable or larger than MaxHitFileBytes
    // (refused before it is read). Returns the bytes it read.
    std::string LoadFromFile(const std::string& fileName);
    // The bytes of a hit file: a byte-order mark selects UTF-8 or UTF-16 LE/BE;
    // without one the lines are CP932, or UTF-8 when the lines the record uses
    // are not valid CP932. Throws THitFileError.
    void LoadFromBytes(std::string_view bytes);
    // Lines in UTF-8, without line ends. Throws THitFileError.
    void LoadFromList(const std::vector<std::string>& lines);
    const TShootRec& ShootRec() const { return Rec; }
    TShootRec& ShootRec() { return Rec; }

private:
    TShootRec Rec;
};

// Whether the extension (from the last "." of the name after the last "/") is
// exactly ".hit" or ".HIT" (".hgr" or ".HGR"); any other letter case is neither.
bool IsHitFileName(const std::string& name);
bool IsGroupFileName(const std::string& name);
// The title a group named `name` is stored under: the name itself when it fits
// the 30 characters of the title field; a longer group name is shortened before
// its extension, which it keeps, so that the group still reads back as a group.
std::string StoredGroupTitle(const std::string& name);
// The absolute path of the existing directory entry a path names, as the file
// system spells it; empty when there is none.
std::string FoundFileName(const std::string& path);

// The text of a record as a group member: the hit file lines in UTF-8, the name
// padded with blanks to 30 characters and the record's own version on line 2.
// Throws THitFileError as THitSaver::Lines does.
std::string RecordMemberText(const TShootRec& rec);

// Turns records into group members and appends nested groups.
class TFileGrouping {
public:
    // Null entries are skipped. Throws THitFileError for more than 20 records, a
    // record that cannot be written, one whose name would mark a nested group or
    // a group larger than MaxGroupFileBytes; the stream is left as it was then.
    void PackRecords(TByteStream& stream, const std::vector<const TShootRec*>& records,
                     const std::string& title);
    // Adds a packed group as the next member; nothing for an empty group stream.
    // Throws THitFileError, changing nothing, when the directory is full, when
    // either container is malformed, when the result would be larger than
    // MaxGroupFileBytes, when the group's title does not end in .hgr
    // or .HGR (it would read back as a record) or when the group holds nested
    // groups itself (groups nest one level).
    void AppendGroup(TByteStream& stream, const TByteStream& group);

private:
    THitFileCombine Combine;
};

// A group file read whole: its records in directory order and its nested groups.
struct TGroupContents {
    std::string Title;
    struct Member {
        bool IsGroup = false;
        std::string Name;               // the directory's member name
        TShootRec Rec;                  // a record member
        std::vector<TShootRec> Records; // a nested group's records
    };
    std::vector<Member> Members;
};
// Reads a group file or stream; throws THitFileError when any part is unreadable,
// a member is no valid UTF-8 hit record or groups nest deeper than one level, and
// for a file TFileReadError as ReadFileBytes does, with MaxGroupFileBytes as its
// bound. The file's bytes are read once; the members are read where they lie.
TGroupContents ReadGroupFile(const std::string& fileName);
TGroupContents ReadGroupStream(TByteView stream);

// A nested group to write: its title (ending in .hgr or .HGR) and its records.
struct TNestedGroup {
    std::string Title;
    std::vector<TShootRec> Records;

    bool operator==(const TNestedGroup&) const = default;
};
// Writes a group file titled with the file's own name: the records as members,
// then each nested group (titles as StoredGroupTitle makes them). Throws
// THitFileError as TFileGrouping and WriteFileAtomically do; the old file then
// stays as it was.
void WriteGroupFile(const std::string& fileName, const std::vector<TShootRec>& records,
                    const std::vector<TNestedGroup>& subGroups = {});
// The bytes WriteGroupFile writes for a file named fileName (of which only the
// name counts, as the title). Throws THitFileError as TFileGrouping does.
std::string GroupFileBytes(const std::string& fileName, const std::vector<TShootRec>& records,
                           const std::vector<TNestedGroup>& subGroups = {});
