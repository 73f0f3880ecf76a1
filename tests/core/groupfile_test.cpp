// Group files: the container's byte layout, member texts, nesting and refusals.
#include "file_fixtures.h"
#include "files/TextLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::string_literals;

// Byte 67: the count follows the three-byte mark and the 64-byte title.
constexpr std::size_t CountAt = 3 + 64;
// Byte 71, right after the four-byte count. Twenty entries of 72 bytes from here end at 71 + 1440
// = 1511, the position of the first member's data.
constexpr std::size_t FirstEntryAt = 3 + 68;

std::size_t EntryAt(std::size_t index) {
    // An entry is a four-byte size, a four-byte position and a 64-byte name, so EntryAt(1) is 143
    // and its name starts at 151.
    return FirstEntryAt + 72 * index;
}

// Assembles four little-endian bytes. The top byte is made unsigned before the shift because a
// byte of 0x80 or more moved up 24 bits does not fit an int; FF FF FF FF thus comes out as -1.
// Reading past the end throws from at() instead of returning stray memory.
std::int32_t Int32At(const TByteStream& stream, std::size_t offset) {
    return static_cast<std::int32_t>(stream.at(offset) | stream.at(offset + 1) << 8 |
                                     stream.at(offset + 2) << 16 |
                                     static_cast<std::uint32_t>(stream.at(offset + 3)) << 24);
}

// The inverse of Int32At, used to spoil a valid directory. The shift works on the unsigned value,
// so -1 becomes four FF bytes; the stream must already reach offset + 3, or at() throws.
void SetInt32(TByteStream& stream, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        stream.at(offset + i) =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> 8 * i);
}

// A 64-byte name field holding an ASCII name as UTF-16 LE.
TByteStream NameField(const std::string& ascii) {
    // Starting from zeros supplies both the high byte of each ASCII character and the padding
    // after the name. The loop writes without a bounds check, so a name may have at most 32
    // characters.
    TByteStream field(64, 0);
    for (std::size_t i = 0; i < ascii.size(); ++i)
        field[2 * i] = static_cast<std::uint8_t>(ascii[i]);
    return field;
}

// The range is not checked: offset + size must lie within the stream. That is why the layout tests
// assert the total size first and stop there if it is wrong.
TByteStream Bytes(const TByteStream& stream, std::size_t offset, std::size_t size) {
    return TByteStream(stream.begin() + offset, stream.begin() + offset + size);
}

std::string Text(const TByteStream& stream, std::size_t offset, std::size_t size) {
    return std::string(stream.begin() + offset, stream.begin() + offset + size);
}

// The version is cleared so that the record looks newly created, which leaves the second line of
// its member text empty. Tests that need a version set it afterwards.
TShootRec Named(const std::string& name) {
    TShootRec rec = SampleRecord(name);
    rec.Memo.Version = "";
    return rec;
}

TByteStream PackOf(const std::vector<TShootRec>& records, const std::string& title) {
    // The pointers refer to the caller's records, which must stay in place until PackRecords
    // returns; nothing here copies them.
    std::vector<const TShootRec*> pointers;
    for (const auto& rec : records)
        pointers.push_back(&rec);
    TByteStream stream;
    TFileGrouping().PackRecords(stream, pointers, title);
    return stream;
}

// Writes what was read: the record members, then each nested group.
TByteStream RepackOf(const TGroupContents& contents) {
    // Records are gathered first and groups appended afterwards, so the result can equal the
    // original bytes only if the original also had its groups behind its records.
    std::vector<TShootRec> records;
    for (const auto& member : contents.Members)
        if (!member.IsGroup)
            records.push_back(member.Rec);
    TByteStream stream = PackOf(records, contents.Title);
    for (const auto& member : contents.Members)
        if (member.IsGroup)
            TFileGrouping().AppendGroup(stream, PackOf(member.Records, member.Name));
    return stream;
}

TEST(GroupLayout, AGroupWithoutRecordsIsTheMarkTheTitleAndACountOfZero) {
    const TByteStream stream = PackOf({}, "empty.hgr");
    // 3 + 64 + 4 + 20 * 72 = 1511: the directory has its full size even when it lists nothing.
    ASSERT_EQ(stream.size(), 1511u);
    EXPECT_EQ(Bytes(stream, 0, 3), (TByteStream{0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(Bytes(stream, 3, 64), NameField("empty.hgr"));
    EXPECT_EQ(Int32At(stream, CountAt), 0);
    EXPECT_EQ(Bytes(stream, FirstEntryAt, 1440), TByteStream(1440, 0));
}

TEST(GroupLayout, RecordMembersLieBackToBackAfterTheDirectory) {
    const std::vector<TShootRec> records{Named("short"), Named("second.hit")};
    const TByteStream stream = PackOf(records, "g.hgr");
    const std::string first = RecordMemberText(records[0]);
    const std::string second = RecordMemberText(records[1]);
    ASSERT_EQ(stream.size(), 1511 + first.size() + second.size());
    EXPECT_EQ(Int32At(stream, CountAt), 2);
    EXPECT_EQ(Int32At(stream, EntryAt(0)), static_cast<std::int32_t>(first.size()));
    // Positions count from the start of the container, not from the end of the directory, so the
    // first member is at 1511 and the second at 1511 plus the first one's size.
    EXPECT_EQ(Int32At(stream, EntryAt(0) + 4), 1511);
    EXPECT_EQ(Bytes(stream, EntryAt(0) + 8, 64), NameField("short"));
    EXPECT_EQ(Int32At(stream, EntryAt(1)), static_cast<std::int32_t>(second.size()));
    EXPECT_EQ(Int32At(stream, EntryAt(1) + 4), static_cast<std::int32_t>(1511 + first.size()));
    EXPECT_EQ(Bytes(stream, EntryAt(1) + 8, 64), NameField("second.hit"));
    // Entries 2 to 19 are unused and must be zero through all their 72 bytes, not just in their
    // size.
    EXPECT_EQ(Bytes(stream, EntryAt(2), 72 * 18), TByteStream(72 * 18, 0));
    EXPECT_EQ(Text(stream, 1511, first.size()), first);
    EXPECT_EQ(Text(stream, 1511 + first.size(), second.size()), second);
}

TEST(GroupLayout, MemberTextPadsTheNameAndCarriesTheRecordsVersion) {
    TShootRec rec = Named("short");
    const std::vector<std::string> lines = SplitLines(RecordMemberText(rec));
    // A member text is what THitSaver gives for the record except for its first two lines, which
    // hold the padded name and the record's own version.
    std::vector<std::string> expected = THitSaver(rec).Lines();
    expected[0] = "short" + std::string(25, ' ');
    expected[1] = ""; // a record created new has no version
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(RecordMemberText(rec).ends_with("\r\n"));

    rec.Memo.Version = "1.2";
    rec.Memo.FileName = "例外ショット";
    // Padding counts characters, not bytes: these six characters take 18 bytes in UTF-8 and still
    // get 24 spaces to reach 30.
    EXPECT_EQ(SplitLines(RecordMemberText(rec))[0], "例外ショット" + std::string(24, ' '));
    EXPECT_EQ(SplitLines(RecordMemberText(rec))[1], "1.2");
    // The 30-character width is a minimum for the text's first line. A name of 31 characters is
    // written whole and without padding; the cut to 30 applies to the directory entry.
    rec.Memo.FileName = std::string(31, 'n');
    EXPECT_EQ(SplitLines(RecordMemberText(rec))[0], rec.Memo.FileName);
}

TEST(GroupLayout, MemberNamesAsStored) {
    struct Case {
        std::string text, name;
    };
    // The stored name comes from the member's first line: at most 30 characters, ending at a zero
    // byte, with trailing blanks dropped. The s suffix on the third text matters, since a plain
    // literal would end at its embedded zero and the case would test nothing.
    for (const Case& c : {Case{"name" + std::string(26, ' ') + "\r\nrest", "name"},
                          Case{std::string(40, 'x'), std::string(30, 'x')},
                          Case{"cut\0here"s, "cut"}, Case{"", ""}, Case{"\t \r\n", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroupMemberName(c.text), c.name);
    }
}

TEST(GroupLayout, TitlesAndNamesKeepTheirFirstThirtyCharacters) {
    const std::string longName = "abcdefghijklmnopqrstuvwxyz0123456789"; // 36 characters
    // The emoji needs two UTF-16 units and would take the 30th and 31st, so it is left out whole
    // and the stored name has 29 characters.
    const std::string emojiAt30 = std::string(29, 'e') + "😀tail";
    const TByteStream stream =
        PackOf({Named(longName), Named(emojiAt30), Named("例外ショット")}, longName.substr(0, 35));
    TGroupDirectory directory;
    THitFileCombine().ReadDirectory(stream, directory);
    EXPECT_EQ(directory.Title, longName.substr(0, 30));
    EXPECT_EQ(Bytes(stream, 3, 64), NameField(longName.substr(0, 30)));
    ASSERT_EQ(directory.Entries.size(), 3u);
    EXPECT_EQ(directory.Entries[0].Name, longName.substr(0, 30));
    EXPECT_EQ(directory.Entries[1].Name, std::string(29, 'e')); // the pair is not split
    EXPECT_EQ(directory.Entries[2].Name, "例外ショット");
}

// A group's name longer than the title field loses characters before its
// extension, never the extension that marks it as a group.
TEST(GroupLayout, LongGroupNamesKeepTheirExtensionInTheTitle) {
    // 26 characters plus the four of the extension: the longest group name that fits unchanged.
    const std::string thirty = std::string(26, 'n') + ".hgr";
    struct Case {
        std::string name, title;
    };
    // A long group name keeps 26 characters plus its extension, in the letter case it was given.
    // The 33-character "Indoor season 2024 weeks 1-12.hgr" loses "-12". With 25 letters before an
    // emoji, the pair would end at unit 27, so it is dropped and 25 letters remain. The ".hit"
    // name passes through at its full 44 characters because the cut to 30 happens later, when the
    // title is packed.
    for (const Case& c : {
             Case{"sub.hgr", "sub.hgr"},
             Case{thirty, thirty},
             Case{"Indoor season 2024 weeks 1-12.hgr", "Indoor season 2024 weeks 1.hgr"},
             Case{std::string(30, 'u') + ".HGR", std::string(26, 'u') + ".HGR"},
             Case{std::string(25, 'e') + "😀tail.hgr", std::string(25, 'e') + ".hgr"},
             Case{"屋内シーズン二〇二四年第一週から第十二週までの記録と反省.hgr",
                  "屋内シーズン二〇二四年第一週から第十二週までの記録と.hgr"},
             // Not a group name: stored as its first 30 characters, like any title.
             Case{std::string(40, 'r') + ".hit", std::string(40, 'r') + ".hit"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredGroupTitle(c.name), c.title);
    }
}

// A group file whose name and whose sub-group's name are too long for the title
// field is written and reads back with the sub-group and its records.
TEST(GroupRoundTrip, LongGroupNamesAreWrittenAndReadBack) {
    TempFolder folder;
    const std::string file = folder.File("outdoor season 2024 all rounds shot.hgr");
    const std::vector<TShootRec> inner{Named("inner one"), Named("inner two")};
    WriteGroupFile(file, {Named("abcde")}, {{"Indoor season 2024 weeks 1-12.hgr", inner}});
    const TGroupContents contents = ReadGroupFile(file);
    // The title is taken from the file's name without its folder and shortened by the same rule:
    // 26 characters, then ".hgr".
    EXPECT_EQ(contents.Title, "outdoor season 2024 all ro.hgr");
    // Records come before groups in the written file, so the sub-group is member 1. The assertion
    // guards the indexing that follows.
    ASSERT_EQ(contents.Members.size(), 2u);
    EXPECT_TRUE(contents.Members[1].IsGroup);
    EXPECT_EQ(contents.Members[1].Name, "Indoor season 2024 weeks 1.hgr");
    ASSERT_EQ(contents.Members[1].Records.size(), 2u);
    ExpectSameStoredFields(contents.Members[1].Records[0], inner[0]);
    ExpectSameStoredFields(contents.Members[1].Records[1], inner[1]);
}

TEST(GroupRoundTrip, RecordsAndNestedGroupsReadBackAndRepackByteForByte) {
    TempFolder folder;
    const std::string file = folder.File("top.hgr");
    TShootRec withVersion = Named("read.hit");
    withVersion.Memo.Version = "1.2";
    TByteStream stream = PackOf({Named("abcde"), withVersion}, "top.hgr");
    // Taken before the append, because the nested container's bytes start exactly where the stream
    // ended until then.
    const std::size_t nestedAt = stream.size();
    const TByteStream nested = PackOf({Named("inner one"), Named("inner two")}, "sub.hgr");
    TFileGrouping().AppendGroup(stream, nested);
    WriteFileAtomically(file, std::string(stream.begin(), stream.end()));

    EXPECT_EQ(Int32At(stream, CountAt), 3);
    EXPECT_EQ(Int32At(stream, EntryAt(2)), static_cast<std::int32_t>(nested.size()));
    EXPECT_EQ(Int32At(stream, EntryAt(2) + 4), static_cast<std::int32_t>(nestedAt));
    EXPECT_EQ(Bytes(stream, EntryAt(2) + 8, 64), NameField("sub.hgr"));
    EXPECT_EQ(Int32At(stream, nestedAt + EntryAt(0) + 4), 1511); // counted from the nested start

    const TGroupContents contents = ReadGroupFile(file);
    EXPECT_EQ(contents.Title, "top.hgr");
    ASSERT_EQ(contents.Members.size(), 3u);
    EXPECT_EQ(contents.Members[0].Name, "abcde");
    ExpectSameStoredFields(contents.Members[0].Rec, Named("abcde"));
    ExpectSameStoredFields(contents.Members[1].Rec, withVersion);
    EXPECT_TRUE(contents.Members[2].IsGroup);
    EXPECT_EQ(contents.Members[2].Name, "sub.hgr");
    ASSERT_EQ(contents.Members[2].Records.size(), 2u);
    ExpectSameStoredFields(contents.Members[2].Records[1], Named("inner two"));
    // Reading must lose nothing that packing writes: names, versions, titles and order all have to
    // survive for the bytes to match.
    EXPECT_EQ(RepackOf(contents), stream);
}

// A group file written from records and nested groups is the stream packed by
// hand, titled with the file's own name; a refused group leaves the old file.
TEST(GroupRoundTrip, WriteGroupFileWritesThePackedGroupUnderItsFileName) {
    TempFolder folder;
    const std::string file = folder.File("written.hgr");
    const std::vector<TShootRec> records{Named("abcde"), Named("second")};
    const std::vector<TShootRec> inner{Named("inner one"), Named("inner two")};
    WriteGroupFile(file, records, {{"sub.hgr", inner}});
    TByteStream expected = PackOf(records, "written.hgr");
    TFileGrouping().AppendGroup(expected, PackOf(inner, "sub.hgr"));
    const std::string written = ReadFileBytes(file);
    EXPECT_EQ(TByteStream(written.begin(), written.end()), expected);

    // The nested name has no group extension, so the call is refused; the bytes on disk must still
    // be those of the first write.
    EXPECT_THROW(WriteGroupFile(file, {}, {{"not a group", inner}}), THitFileError);
    EXPECT_EQ(ReadFileBytes(file), written);
}

TEST(GroupRoundTrip, FileVariantsOfReadDirectoryAndUnpack) {
    TempFolder folder;
    const std::string file = folder.File("g.hgr");
    // Pack takes plain UTF-8 texts that need not be records. The empty one checks that a member of
    // size zero keeps its own entry.
    const std::vector<std::string> texts{"first text\r\n", "", "第二\r\n"};
    TByteStream stream;
    THitFileCombine combine;
    ASSERT_TRUE(combine.Pack(stream, texts, "g.hgr"));
    WriteFileAtomically(file, std::string(stream.begin(), stream.end()));
    TGroupDirectory fromFile, fromStream;
    std::vector<TByteStream> members;
    EXPECT_TRUE(combine.ReadDirectory(file, fromFile));
    EXPECT_TRUE(combine.Unpack(stream, members, fromStream));
    EXPECT_EQ(fromFile, fromStream);
    EXPECT_EQ(fromFile.Entries[0].Name, "first text");
    // "first text\r\n" is 12 bytes, so the empty member sits at 1523 with size 0. The third member
    // starts at the same position, which does not count as an overlap.
    EXPECT_EQ(fromFile.Entries[1], (TGroupEntry{0, static_cast<std::int32_t>(1511 + 12), ""}));
    ASSERT_EQ(members.size(), 3u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(std::string(members[i].begin(), members[i].end()), texts[i]);
    // Emptied so that the three members counted below come from the file variant alone.
    members.clear();
    EXPECT_TRUE(combine.Unpack(file, members, fromFile));
    EXPECT_EQ(members.size(), 3u);
    EXPECT_THROW(combine.ReadDirectory(folder.File("missing.hgr"), fromFile), THitFileError);
    EXPECT_THROW(ReadGroupFile(folder.File("missing.hgr")), THitFileError);
}

TEST(GroupRoundTrip, NullRecordsAreSkipped) {
    const TShootRec a = Named("a"), b = Named("b");
    TByteStream stream;
    // A null pointer takes no directory entry and adds nothing to the count, so the bytes equal
    // those of the two real records packed alone.
    TFileGrouping().PackRecords(stream, {nullptr, &a, nullptr, &b}, "g.hgr");
    EXPECT_EQ(stream, PackOf({a, b}, "g.hgr"));
}

TEST(GroupLimits, MoreThanTwentyMembersAreRefusedAndNothingIsWritten) {
    const std::vector<TShootRec> twenty(20, Named("r"));
    std::vector<TShootRec> twentyOne = twenty;
    twentyOne.push_back(Named("last"));
    // The target already holds a group, so a refusal that had cleared or partly overwritten it
    // would show in the comparison.
    TByteStream stream = PackOf({Named("kept")}, "kept.hgr");
    const TByteStream before = stream;
    std::vector<const TShootRec*> pointers;
    for (const auto& rec : twentyOne)
        pointers.push_back(&rec);
    EXPECT_THROW(TFileGrouping().PackRecords(stream, pointers, "g.hgr"), THitFileError);
    EXPECT_EQ(stream, before);
    EXPECT_THROW(THitFileCombine().Pack(stream, std::vector<std::string>(21, "t"), "g"),
                 THitFileError);
    EXPECT_EQ(stream, before);

    TByteStream full = PackOf(twenty, "full.hgr");
    const TByteStream fullBefore = full;
    // The limit counts records and groups together: a container with twenty records has no entry
    // left for a nested group.
    EXPECT_THROW(TFileGrouping().AppendGroup(full, PackOf({Named("x")}, "sub.hgr")), THitFileError);
    EXPECT_EQ(full, fullBefore);
}

TEST(GroupLimits, NothingIsWrittenThatWouldReadBackAsAnotherKindOfMember) {
    const std::string thirtyEndingInHgr = std::string(26, 'r') + ".hgr";
    // The check looks at the name as it will be stored, not as given. The third name is cut after
    // 30 characters and then ends in ".hgr"; the fourth ends at its zero byte. In either case the
    // entry would mark a group while the data is a record.
    for (const std::string& name :
         {"a.hgr"s, "a.HGR"s, thirtyEndingInHgr + "more", "a.hgr\0 ends the stored name"s}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(PackOf({Named("fine.hit"), Named(name)}, "g.hgr"), THitFileError);
    }
    // Mixed case does not mark a group. The second name has 31 characters, so its stored form ends
    // in ".hg" and it remains a record.
    EXPECT_NO_THROW(PackOf({Named("a.Hgr"), Named("x" + thirtyEndingInHgr)}, "g.hgr"));

    TByteStream stream = PackOf({Named("a")}, "g.hgr");
    const TByteStream before = stream;
    // The opposite mistake: groups whose stored title would read back as a record. PackRecords
    // simply cuts the 31-character title to 30, which ends in ".hg"; keeping the extension is done
    // on the WriteGroupFile path, not here.
    for (const std::string& title : {"sub"s, "sub.Hgr"s, "x" + thirtyEndingInHgr}) {
        SCOPED_TRACE(title);
        EXPECT_THROW(TFileGrouping().AppendGroup(stream, PackOf({Named("b")}, title)),
                     THitFileError);
        EXPECT_EQ(stream, before);
    }
}

TEST(GroupLimits, AppendingAnEmptyStreamChangesNothing) {
    TByteStream stream = PackOf({Named("a")}, "g.hgr");
    const TByteStream before = stream;
    // An empty stream has no header and would be refused as a container, but here it means there
    // is nothing to append.
    TFileGrouping().AppendGroup(stream, {});
    EXPECT_EQ(stream, before);
}

TEST(GroupLimits, GroupsNestOneLevelOnly) {
    TByteStream middle = PackOf({}, "mid.hgr");
    TFileGrouping().AppendGroup(middle, PackOf({Named("deep")}, "inner.hgr"));
    TByteStream top = PackOf({}, "top.hgr");
    const TByteStream before = top;
    EXPECT_THROW(TFileGrouping().AppendGroup(top, middle), THitFileError);
    EXPECT_EQ(top, before);

    // The same container put together by hand is refused on reading.
    THitFileCombine combine;
    TGroupDirectory directory;
    combine.ReadDirectory(top, directory);
    // The container has no members yet, so 1511 is also its current size and the place where the
    // inserted bytes will start.
    directory.Entries.push_back({static_cast<std::int32_t>(middle.size()), 1511, "mid.hgr"});
    top.insert(top.end(), middle.begin(), middle.end());
    combine.WriteDirectory(top, directory);
    try {
        ReadGroupStream(top);
        // Without this, a read that raised no error would skip the catch block and let the test
        // pass.
        FAIL() << "no error";
    } catch (const THitFileError& error) {
        // Member numbers in messages count from 1, and the path runs from the outer member to the
        // inner one, so the text tells where in the nesting the trouble lies.
        EXPECT_STREQ(error.what(), "member 1 'mid.hgr': member 1 'inner.hgr': a group inside a "
                                   "nested group; groups nest one level only");
    }
}

TEST(GroupReading, MalformedContainersAreRefused) {
    TByteStream valid = PackOf({Named("a"), Named("b")}, "g.hgr");
    // These two values are captured by reference in the cases below and are read from the valid
    // container before anything is changed.
    const std::int32_t firstSize = Int32At(valid, EntryAt(0));
    const std::int32_t secondAt = Int32At(valid, EntryAt(1) + 4);
    struct Case {
        const char* what;
        std::function<void(TByteStream&)> spoil;
    };
    // Each case breaks one rule. Moving the second position back by one byte makes it share the
    // first member's last byte. DC00 in the title is a low surrogate without its high half; D83D
    // in the name is a high half followed by zero, refused here at unit 0 though tolerated at the
    // 30th unit. Filling 62 title bytes leaves the ending zero intact but gives 31 characters. The
    // 'x' lands just before the first member's last line break.
    const Case cases[] = {
        {"empty", [](TByteStream& s) { s.clear(); }},
        {"shorter than the header", [](TByteStream& s) { s.resize(1510); }},
        {"negative count", [](TByteStream& s) { SetInt32(s, CountAt, -1); }},
        {"count above 20", [](TByteStream& s) { SetInt32(s, CountAt, 21); }},
        {"huge count", [](TByteStream& s) { SetInt32(s, CountAt, 0x7FFFFFFF); }},
        {"negative size", [](TByteStream& s) { SetInt32(s, EntryAt(0), -1); }},
        {"negative position", [](TByteStream& s) { SetInt32(s, EntryAt(0) + 4, -1511); }},
        {"position inside the header", [](TByteStream& s) { SetInt32(s, EntryAt(0) + 4, 100); }},
        {"data beyond the end", [](TByteStream& s) { s.resize(s.size() - 1); }},
        {"huge size", [](TByteStream& s) { SetInt32(s, EntryAt(1), 0x7FFFFFFF); }},
        {"overlapping entries", [&](TByteStream& s) { SetInt32(s, EntryAt(1) + 4, secondAt - 1); }},
        {"same data twice", [](TByteStream& s) { SetInt32(s, EntryAt(1) + 4, 1511); }},
        {"title not UTF-16", [](TByteStream& s) { s[3] = 0x00, s[4] = 0xDC; }},
        {"name not UTF-16",
         [](TByteStream& s) { s[EntryAt(0) + 8] = 0x3D, s[EntryAt(0) + 9] = 0xD8; }},
        {"name without its zero",
         [](TByteStream& s) { std::fill_n(s.begin() + EntryAt(0) + 8, 64, 'n'); }},
        {"title of 31 characters", [](TByteStream& s) { std::fill_n(s.begin() + 3, 62, 0x30); }},
        {"member not UTF-8", [](TByteStream& s) { s[1511] = 0xFF; }},
        {"member not a record", [&](TByteStream& s) { s[1511 + firstSize - 3] = 'x'; }},
        {"member cut short", [&](TByteStream& s) { SetInt32(s, EntryAt(0), firstSize - 20); }},
    };
    // The untouched container must read without error, or the refusals below would prove nothing
    // about the changes.
    ASSERT_NO_THROW(ReadGroupStream(valid));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TByteStream spoiled = valid;
        c.spoil(spoiled);
        EXPECT_THROW(ReadGroupStream(spoiled), THitFileError);
    }
}

TEST(GroupRoundTrip, ANameStartingWithAByteOrderMarkCharacterKeepsIt) {
    // These three bytes are U+FEFF in UTF-8, the same as a file's opening mark. A reader that
    // stripped the mark from any text would shorten the name, so both the group member and the
    // single-record file are checked.
    const TShootRec rec = Named("\xEF\xBB\xBFmarked");
    const TGroupContents contents = ReadGroupStream(PackOf({rec}, "g.hgr"));
    ExpectSameStoredFields(contents.Members.at(0).Rec, rec);
    THitLoader loader;
    loader.LoadFromBytes(THitSaver(rec).FileBytes());
    EXPECT_EQ(loader.ShootRec().Memo.FileName, rec.Memo.FileName);
}

TEST(GroupReading, PackRefusesTextsThatAreNotUtf8) {
    TByteStream stream;
    // C0 AF is an overlong form, which UTF-8 forbids. It stands second so that the check on the
    // empty stream also shows that the good first text was not written.
    EXPECT_THROW(THitFileCombine().Pack(stream, {"ok", "\xC0\xAF"}, "g"), THitFileError);
    EXPECT_THROW(THitFileCombine().Pack(stream, {"ok"}, "\xFF"), THitFileError);
    EXPECT_TRUE(stream.empty());
}

// A writer that keeps the first 30 UTF-16 code units of a name splits a
// character above U+FFFF that straddles the limit: the field then ends in the
// high half of the pair. The group must still open, and the record keep its name.
TEST(GroupCompat, ANameCutInsideASurrogatePairAtThirtyUnitsStillReads) {
    // 29 ASCII characters, then U+20BB7 (two code units: D842 DFB7), then more.
    const std::string fileName = std::string(29, 'a') + "\xF0\xA0\xAE\xB7" + "b";
    // Packing leaves the pair out whole, so units 29 and 30 of the stored name are zero and the
    // high half can be placed by hand.
    TByteStream stream = PackOf({Named(fileName)}, "g.hgr");
    // Unit 29 of the first entry's name: the high surrogate, the zero after it.
    const std::size_t unit29 = FirstEntryAt + 8 + 2 * 29;
    // D842 in little-endian order; the unit after it stays zero and still ends the name.
    stream[unit29] = 0x42;
    stream[unit29 + 1] = 0xD8;

    TGroupContents contents;
    ASSERT_NO_THROW(contents = ReadGroupStream(stream));
    ASSERT_EQ(contents.Members.size(), 1u);
    EXPECT_FALSE(contents.Members[0].IsGroup);
    // The full name comes from the member's text, which was not cut. The directory name is checked
    // by its first 29 characters alone, leaving open what the half pair turns into.
    EXPECT_EQ(contents.Members[0].Rec.Memo.FileName, fileName);
    EXPECT_TRUE(contents.Members[0].Name.starts_with(std::string(29, 'a')));
}

// The same cut in the title of a group whose file name is long.
TEST(GroupCompat, ATitleCutInsideASurrogatePairAtThirtyUnitsStillReads) {
    // 29 characters leave unit 29 of the title free for the half pair.
    TByteStream stream = PackOf({Named("a")}, std::string(29, 't'));
    const std::size_t unit29 = 3 + 2 * 29;
    stream[unit29] = 0x42;
    stream[unit29 + 1] = 0xD8;

    TGroupContents contents;
    ASSERT_NO_THROW(contents = ReadGroupStream(stream));
    EXPECT_TRUE(contents.Title.starts_with(std::string(29, 't')));
    ASSERT_EQ(contents.Members.size(), 1u);
}

// Inside a nested group every member is a record text, whatever its name says:
// a record whose name ends in ".hgr" is read as a record there, not refused.
TEST(GroupCompat, ARecordNamedLikeAGroupInsideANestedGroupIsReadAsARecord) {
    // The nested container, built with a name of the same length and then renamed
    // in its text and its directory entry to "r.hgr".
    TByteStream nested = PackOf({Named("r.hgx")}, "s.hgr");
    // PackRecords refuses a record named "r.hgr", hence the rename afterwards. The search finds
    // the name in the member text but not in the directory, where a zero byte follows each letter.
    // Changing one byte keeps all sizes and positions right.
    for (std::size_t i = 0; i + 5 <= nested.size(); ++i)
        if (std::equal(nested.begin() + i, nested.begin() + i + 5, "r.hgx"))
            nested[i + 4] = 'r';
    // The fifth character of the entry's name: 71 + 8 + 8 = byte 87.
    nested[FirstEntryAt + 8 + 2 * 4] = 'r';

    // The top container holding it as its one nested group.
    TByteStream top = PackOf({}, "g.hgr");
    THitFileCombine combine;
    TGroupDirectory directory;
    combine.ReadDirectory(top, directory);
    // The position is the container's size before the insertion, so this entry must be made before
    // the bytes are added.
    directory.Entries.push_back(
        {static_cast<std::int32_t>(nested.size()), static_cast<std::int32_t>(top.size()), "s.hgr"});
    top.insert(top.end(), nested.begin(), nested.end());
    combine.WriteDirectory(top, directory);

    TGroupContents contents;
    ASSERT_NO_THROW(contents = ReadGroupStream(top));
    ASSERT_EQ(contents.Members.size(), 1u);
    ASSERT_TRUE(contents.Members[0].IsGroup);
    ASSERT_EQ(contents.Members[0].Records.size(), 1u);
    EXPECT_EQ(contents.Members[0].Records[0].Memo.FileName, "r.hgr");
}

} // namespace
