// Feeds bytes to the group file reader. Malformed input must end in THitFileError;
// a group that reads must pack again and read back to the same records.
#include "FuzzChecks.h"

#include <algorithm>
#include <cstdint>

namespace {

TByteStream PackOf(const std::vector<const TShootRec*>& records, const std::string& title) {
    TByteStream stream;
    TFileGrouping().PackRecords(stream, records, title);
    return stream;
}

TByteStream Repack(const TGroupContents& contents) {
    std::vector<const TShootRec*> records;
    for (const auto& member : contents.Members)
        if (!member.IsGroup)
            records.push_back(&member.Rec);
    TByteStream stream = PackOf(records, contents.Title);
    for (const auto& member : contents.Members) {
        if (!member.IsGroup)
            continue;
        std::vector<const TShootRec*> nested;
        for (const auto& rec : member.Records)
            nested.push_back(&rec);
        TFileGrouping().AppendGroup(stream, PackOf(nested, member.Name));
    }
    return stream;
}

// The records in the order Repack writes them: record members first, then each group's.
std::vector<const TShootRec*> RecordsInWritingOrder(const TGroupContents& contents) {
    std::vector<const TShootRec*> records;
    for (const auto& member : contents.Members)
        if (!member.IsGroup)
            records.push_back(&member.Rec);
    for (const auto& member : contents.Members)
        for (const auto& rec : member.Records)
            records.push_back(&rec);
    return records;
}

// The writer refuses a record whose member name ends in a group extension, since
// it would read back as a nested group; a crafted file may hold one under another name.
bool NamedLikeAGroup(const TShootRec* rec) {
    return IsGroupFileName(GroupMemberName(RecordMemberText(*rec)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TGroupContents contents;
    try {
        contents = ReadGroupStream(TByteStream(data, data + size));
    } catch (const THitFileError&) {
        return 0;
    }
    const auto before = RecordsInWritingOrder(contents);
    if (std::any_of(before.begin(), before.end(), NamedLikeAGroup))
        return 0;
    const TGroupContents again = ReadGroupStream(Repack(contents));
    const auto after = RecordsInWritingOrder(again);
    Require(before.size() == after.size(), "group member count after repacking");
    for (std::size_t i = 0; i < before.size(); ++i)
        Require(SameStoredFields(*after[i], *before[i]) &&
                    after[i]->Memo.Version == before[i]->Memo.Version,
                "group record after repacking");
    return 0;
}
