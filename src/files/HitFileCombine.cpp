/*
 * Builds and reads a group container held in memory as one run of bytes: a mark, a directory at
 * fixed offsets and the member data that the directory's sizes and positions point into. Pack
 * appends the texts behind an empty header, noting where each one starts, and then has
 * WriteDirectory fill the header in. Reading goes the other way: ReadDirectory checks the header
 * and each entry against the stream, and Unpack relies on those checks when it copies the members
 * out. The overloads taking a file name load the bytes first and pass a view of them on. Results
 * are built in locals and handed over last, so a call that throws leaves the caller's objects as
 * they were.
 */
#include "files/HitFileCombine.h"

#include "files/FileBytes.h"
#include "files/HitSaveAndLoad.h"
#include "files/TextCodec.h"
#include "files/TextLines.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint8_t Utf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr std::size_t DirectoryOffset = 3;
constexpr std::size_t CountOffset = DirectoryOffset + 64;
// 20 entries of 72 bytes from offset 71 end at 71 + 1440 = 1511, which is GroupHeaderSize; a
// change to one of these numbers must keep that sum.
constexpr std::size_t EntriesOffset = DirectoryOffset + 68;
constexpr std::size_t EntrySize = 72;
constexpr std::size_t NameBytes = 64;
constexpr std::size_t NameUnits = NameBytes / 2;
// Sizes and positions are stored as signed 32-bit numbers, so no offset in a container may pass
// this.
constexpr std::int64_t MaxContainerSize = std::numeric_limits<std::int32_t>::max();

// Little-endian, built from the highest byte down: E7 05 00 00 gives 0x5E7 = 1511. It checks no
// bounds, so callers must know that four bytes are there.
std::int32_t ReadInt32(TByteView stream, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | stream[offset + i];
    return static_cast<std::int32_t>(value);
}

void WriteInt32(TByteStream& stream, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        stream[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// A zero-ended UTF-16 LE name of at most 30 characters in 64 bytes.
std::string ReadName(TByteView stream, std::size_t offset, const std::string& what) {
    std::size_t units = 0;
    // The count is tested first, so the scan stays inside the 64 bytes even when no zero ends the
    // name. A unit ends the name only if both its bytes are zero: 'A' is 41 00 and goes on.
    while (units < NameUnits && (stream[offset + 2 * units] | stream[offset + 2 * units + 1]) != 0)
        ++units;
    if (units > GroupNameChars)
        throw THitFileError(what + " is longer than 30 characters");
    // A writer that cut the name at 30 units may have cut a character above
    // U+FFFF in half: its first half is left out.
    const auto unitAt = [&](std::size_t i) {
        return stream[offset + 2 * i] | stream[offset + 2 * i + 1] << 8;
    };
    if (units == GroupNameChars && unitAt(units - 1) >= 0xD800 && unitAt(units - 1) <= 0xDBFF)
        --units;
    const std::string_view bytes(reinterpret_cast<const char*>(stream.data() + offset), 2 * units);
    auto name = ConvertText(bytes, TTextEncoding::Utf16LE, TTextEncoding::Utf8);
    if (!name)
        throw THitFileError(what + " is not valid UTF-16");
    return *name;
}

// A name as its field holds it: up to a zero character, which would end it on
// reading, and at most 30 characters.
std::string_view StoredName(std::string_view name) {
    // Without a zero character find gives npos, and substr then keeps the whole name. The result
    // is a view into the caller's text.
    return Utf16Prefix(name.substr(0, name.find('\0')), GroupNameChars);
}

// Writes the stored form of a name; the rest of its 64 bytes stays zero.
void WriteName(TByteStream& stream, std::size_t offset, const std::string& name,
               const std::string& what) {
    // The whole name is checked before it is cut, so bad bytes behind the 30th character are
    // refused too.
    const auto bytes = IsValidUtf8(name) ? ConvertText(StoredName(name), TTextEncoding::Utf8,
                                                       TTextEncoding::Utf16LE)
                                         : std::nullopt;
    if (!bytes)
        throw THitFileError(what + " is not valid UTF-8");
    // At most 30 units are 60 bytes, so at least 4 zero bytes remain to end the name, provided the
    // caller cleared the field.
    std::copy(bytes->begin(), bytes->end(), stream.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string EntryWhat(std::size_t index) {
    return "group entry " + std::to_string(index + 1);
}

TGroupEntry ReadEntry(TByteView stream, std::size_t index) {
    const std::size_t offset = EntriesOffset + index * EntrySize;
    TGroupEntry entry{ReadInt32(stream, offset), ReadInt32(stream, offset + 4),
                      ReadName(stream, offset + 8, EntryWhat(index) + "'s name")};
    if (entry.Size < 0 || entry.Position < 0)
        throw THitFileError(EntryWhat(index) + " has a negative size or position");
    // Added in 64 bits, since a position and a size of 2,000,000,000 each would overflow 32. An
    // empty member may sit right at the end of the stream.
    if (entry.Position < GroupHeaderSize || static_cast<std::int64_t>(entry.Position) + entry.Size >
                                                static_cast<std::int64_t>(stream.size()))
        throw THitFileError(EntryWhat(index) + " lies outside the group's member data");
    return entry;
}

// Members lie back to back; entries that share bytes would make one byte count
// for several members, so such a directory is refused.
void CheckNoOverlap(std::vector<TGroupEntry> entries) {
    // Sorts its own copy, so the directory keeps its order. Once sorted, comparing neighbours is
    // enough: after a member at 1511 of 10 bytes the next may start at 1521, but not at 1520.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.Position < b.Position; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].Position <
            static_cast<std::int64_t>(entries[i - 1].Position) + entries[i - 1].Size)
            throw THitFileError("the data of two group entries overlap");
}

template <typename Action> auto WithFileName(const std::string& fileName, Action action) {
    try {
        return action();
    } catch (const THitFileError& error) {
        // Rethrown as a plain THitFileError, whatever derived type was caught.
        throw THitFileError(fileName + ": " + error.what());
    }
}

std::string ReadGroupBytes(const std::string& fileName) {
    return ReadFileBytes(fileName, MaxGroupFileBytes);
}

} // namespace

std::string GroupMemberName(std::string_view text) {
    // Trimmed after the cut, so blanks that the cut leaves at the end go as well.
    return std::string(TrimmedRight(StoredName(text)));
}

bool THitFileCombine::Pack(TByteStream& stream, const std::vector<std::string>& texts,
                           const std::string& title) {
    if (texts.size() > GroupMaxMembers)
        throw THitFileError("a group holds at most 20 members; " + std::to_string(texts.size()) +
                            " were given");
    // The header's room is taken up first, so that packed.size() is the position of the next
    // member from the start: texts of 100 and 50 bytes land at 1511 and 1611.
    TByteStream packed(GroupHeaderSize, 0);
    TGroupDirectory directory{title, {}};
    for (const auto& text : texts) {
        const std::string what = "member " + std::to_string(directory.Entries.size() + 1);
        if (!IsValidUtf8(text))
            throw THitFileError(what + " is not valid UTF-8");
        const std::string name = GroupMemberName(text);
        // Tested on the shortened name, as that is what a reader will see: an extension beyond the
        // 30th character does no harm, while one that the cut leaves at the end does.
        if (IsGroupFileName(name))
            throw THitFileError(what + " would be stored under the name '" + name +
                                "', which marks a nested group");
        // Must come before the casts below, which would otherwise cut off a larger size or
        // position.
        if (static_cast<std::int64_t>(packed.size() + text.size()) > MaxContainerSize)
            throw THitFileError(what + " makes the group larger than 2 GiB");
        // Recorded before the text is appended, while packed.size() is still this member's start.
        directory.Entries.push_back({static_cast<std::int32_t>(text.size()),
                                     static_cast<std::int32_t>(packed.size()), name});
        packed.insert(packed.end(), text.begin(), text.end());
    }
    std::copy(std::begin(Utf8Mark), std::end(Utf8Mark), packed.begin());
    WriteDirectory(packed, directory);
    stream = std::move(packed);
    return true;
}

bool THitFileCombine::ReadDirectory(const std::string& fileName, TGroupDirectory& directory) {
    // Read outside WithFileName, so that a TFileReadError keeps its type and cause.
    const std::string bytes = ReadGroupBytes(fileName);
    return WithFileName(fileName, [&] { return ReadDirectory(ByteView(bytes), directory); });
}

bool THitFileCombine::ReadDirectory(TByteView stream, TGroupDirectory& directory) {
    // The reads below use fixed offsets without checks of their own; this test and the limit on
    // the count keep them inside the header.
    if (stream.size() < static_cast<std::size_t>(GroupHeaderSize))
        throw THitFileError("a group needs " + std::to_string(GroupHeaderSize) +
                            " bytes for its header; it has " + std::to_string(stream.size()));
    TGroupDirectory read{ReadName(stream, DirectoryOffset, "the group title"), {}};
    const std::int32_t count = ReadInt32(stream, CountOffset);
    if (count < 0 || count > GroupMaxMembers)
        throw THitFileError("the group directory counts " + std::to_string(count) +
                            " entries; 0 to 20 are possible");
    for (std::int32_t i = 0; i < count; ++i)
        read.Entries.push_back(ReadEntry(stream, static_cast<std::size_t>(i)));
    CheckNoOverlap(read.Entries);
    directory = std::move(read);
    return true;
}

bool THitFileCombine::Unpack(const std::string& fileName, std::vector<TByteStream>& members,
                             TGroupDirectory& directory) {
    const std::string bytes = ReadGroupBytes(fileName);
    // The view points into the local bytes, which is enough because the members are copied out
    // before this returns.
    return WithFileName(fileName, [&] { return Unpack(ByteView(bytes), members, directory); });
}

bool THitFileCombine::Unpack(TByteView stream, std::vector<TByteStream>& members,
                             TGroupDirectory& directory) {
    TGroupDirectory read;
    ReadDirectory(stream, read);
    std::vector<TByteStream> data;
    for (const auto& entry : read.Entries) {
        // ReadEntry has made sure that this range lies within the stream. A nested group comes out
        // as its raw bytes, with positions counted from its own start, so it can be unpacked by a
        // further call.
        const auto begin = stream.begin() + entry.Position;
        data.emplace_back(begin, begin + entry.Size);
    }
    members = std::move(data);
    directory = std::move(read);
    return true;
}

void THitFileCombine::WriteDirectory(TByteStream& stream, const TGroupDirectory& directory) {
    if (directory.Entries.size() > GroupMaxMembers)
        throw THitFileError("a group holds at most 20 members; the directory has " +
                            std::to_string(directory.Entries.size()));
    if (stream.size() < static_cast<std::size_t>(GroupHeaderSize))
        throw THitFileError("the stream is too short to hold a group directory");
    // Worked on as a copy, because WriteName may throw halfway through; the stream is touched only
    // by the last copy.
    TByteStream bytes(stream.begin(), stream.begin() + GroupHeaderSize);
    // Clears old entries and the tails of longer old names, which WriteName does not overwrite;
    // the three bytes before the directory are kept.
    std::fill(bytes.begin() + DirectoryOffset, bytes.end(), 0);
    WriteName(bytes, DirectoryOffset, directory.Title, "the group title");
    WriteInt32(bytes, CountOffset, static_cast<std::int32_t>(directory.Entries.size()));
    for (std::size_t i = 0; i < directory.Entries.size(); ++i) {
        const auto& entry = directory.Entries[i];
        // The second entry starts at 71 + 72 = 143: its size is there, its position at 147 and its
        // name from 151 to 214.
        const std::size_t offset = EntriesOffset + i * EntrySize;
        WriteInt32(bytes, offset, entry.Size);
        WriteInt32(bytes, offset + 4, entry.Position);
        WriteName(bytes, offset + 8, entry.Name, EntryWhat(i) + "'s name");
    }
    std::copy(bytes.begin(), bytes.end(), stream.begin());
}
