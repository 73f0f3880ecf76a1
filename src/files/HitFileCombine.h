// Group files: a byte-order mark, a fixed 1508-byte directory of up to 20 members,
// then the members' data back to back. A member is a record text or, one level
// deep, a nested group container of the same layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using TByteStream = std::vector<std::uint8_t>;

constexpr int GroupMaxMembers = 20;
constexpr int GroupNameChars = 30;
constexpr int GroupDirectorySize = 1508;
constexpr int GroupHeaderSize = 3 + GroupDirectorySize; // where the first member starts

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

class THitFileCombine {
public:
    // Builds a whole container from member texts (UTF-8). Throws THitFileError
    // when there are more than 20 texts: nothing is written then.
    bool Pack(TByteStream& stream, const std::vector<std::string>& texts, const std::string& title);
    // Throw THitFileError on a missing file or a malformed directory.
    bool ReadDirectory(const std::string& fileName, TGroupDirectory& directory);
    bool ReadDirectory(const TByteStream& stream, TGroupDirectory& directory);
    bool Unpack(const std::string& fileName, std::vector<TByteStream>& members, TGroupDirectory& directory);
    bool Unpack(const TByteStream& stream, std::vector<TByteStream>& members, TGroupDirectory& directory);
    // Writes the directory back at offset 3 of a container.
    void WriteDirectory(TByteStream& stream, const TGroupDirectory& directory);
};
