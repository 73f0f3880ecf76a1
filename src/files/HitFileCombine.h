// Group files: a byte-order mark, a fixed 1508-byte directory of up to 20 members,
// then the members' data back to back. A member is a record text or, one level
// deep, a nested group container of the same layout.
#pragma once

#include "files/HitFileError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using TByteStream = std::vector<std::uint8_t>;
// Bytes of a container read where they lie, without copying them.
using TByteView = std::span<const std::uint8_t>;

// The bytes of a text as a container's bytes.
inline TByteView ByteView(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

constexpr int GroupMaxMembers = 20;
constexpr int GroupNameChars = 30;
constexpr int GroupDirectorySize = 1508;
constexpr int GroupHeaderSize = 3 + GroupDirectorySize; // where the first member starts
// The largest group file read or written: 16 MiB, room for 20 records of 10,000
// shots with a short comment on every shot. The records read from it take at
// most about three times its size in memory.
constexpr std::size_t MaxGroupFileBytes = std::size_t{16} << 20;

struct TGroupEntry {
    std::int32_t Size = 0;
    std::int32_t Position = 0; // from the first byte of the container holding the entry
    std::string Name;          // UTF-8
    bool operator==(const TGroupEntry&) const = default;
};

struct TGroupDirectory {
    std::string Title; // UTF-8
    std::vector<TGroupEntry> Entries;
    bool operator==(const TGroupDirectory&) const = default;
};

// The name a member text is stored under: its first 30 characters up to any zero
// character, without trailing blanks and control characters.
std::string GroupMemberName(std::string_view text);

// Builds and reads the container. Titles and names are stored as at most 30
// UTF-16 code units; a character above U+FFFF is never split.
class THitFileCombine {
public:
    // Builds a whole container from member texts (UTF-8). Throws THitFileError
    // when there are more than 20 texts, a text is not valid UTF-8 or its name
    // (its first 30 characters) ends in a group extension, so that it would read
    // back as a nested group: the stream is left as it was then.
    bool Pack(TByteStream& stream, const std::vector<std::string>& texts, const std::string& title);
    // Read the directory. Throw THitFileError on a missing file, one larger than
    // MaxGroupFileBytes or a malformed
    // directory: shorter than the header, a count outside 0..20, a name that is
    // not UTF-16 or longer than 30 characters, an entry whose size or position is negative or whose
    // data lies outside the member data or overlaps another entry's.
    bool ReadDirectory(const std::string& fileName, TGroupDirectory& directory);
    bool ReadDirectory(TByteView stream, TGroupDirectory& directory);
    // Read the directory and copy each entry's data into members (one stream per entry).
    bool Unpack(const std::string& fileName, std::vector<TByteStream>& members,
                TGroupDirectory& directory);
    bool Unpack(TByteView stream, std::vector<TByteStream>& members, TGroupDirectory& directory);
    // Writes the directory back at offset 3 of a container. Throws THitFileError
    // for more than 20 entries or a stream shorter than the header.
    void WriteDirectory(TByteStream& stream, const TGroupDirectory& directory);
};
