// Files are read whole only up to the size a record's or a group's file can
// have; anything larger is refused before it is read, and nothing larger is written.
#include "file_fixtures.h"

#include "files/OpenedFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

const std::string TooLargeText = "ファイルが大きすぎます";

void WriteRaw(const std::string& fileName, const std::string& bytes) {
    std::ofstream(fileName, std::ios::binary) << bytes;
}

// Makes the file `size` bytes long; what grows is a hole that takes no disk space.
void Resize(const std::string& fileName, off_t size) {
    ASSERT_EQ(::truncate(fileName.c_str(), size), 0);
}

std::string RecordBytes() {
    return THitSaver(SampleRecord()).FileBytes();
}

std::string GroupBytes() {
    TByteStream stream;
    const TShootRec rec = SampleRecord("member.hit");
    TFileGrouping().PackRecords(stream, {&rec}, "group.hgr");
    return std::string(stream.begin(), stream.end());
}

void ExpectTooLarge(const std::function<void()>& read) {
    try {
        read();
        FAIL() << "not refused";
    } catch (const TFileReadError& error) {
        EXPECT_EQ(error.Cause, TFileReadError::TooLarge);
        EXPECT_NE(std::string(error.what()).find(TooLargeText), std::string::npos) << error.what();
    }
}

// A valid record or group at the start of a file whose size is far above the
// bound (4 GiB and 1 GiB of holes) is refused at once, whatever reads it.
TEST(BoundedRead, SparseFilesAboveTheBoundAreRefusedUnread) {
    TempFolder folder;
    const std::string hit = folder.File("huge.hit");
    const std::string group = folder.File("huge.hgr");
    WriteRaw(hit, RecordBytes());
    WriteRaw(group, GroupBytes());
    Resize(hit, off_t{4} << 30);
    Resize(group, off_t{1} << 30);
    ExpectTooLarge([&] { THitLoader().LoadFromFile(hit); });
    ExpectTooLarge([&] { ReadGroupFile(group); });
    TGroupDirectory directory;
    ExpectTooLarge([&] { THitFileCombine().ReadDirectory(group, directory); });
    std::vector<TByteStream> members;
    ExpectTooLarge([&] { THitFileCombine().Unpack(group, members, directory); });
}

// A file of exactly the bound is read; one byte more is refused.
TEST(BoundedRead, TheBoundItselfIsRead) {
    TempFolder folder;
    const struct {
        std::string Name;
        std::string Bytes;
        std::size_t Bound;
        std::function<void(const std::string&)> Read;
    } cases[] = {
        {"record.hit", RecordBytes(), MaxHitFileBytes,
         [](const std::string& file) { THitLoader().LoadFromFile(file); }},
        {"group.hgr", GroupBytes(), MaxGroupFileBytes,
         [](const std::string& file) { ReadGroupFile(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = folder.File(c.Name);
        // Bytes after a record's last shot line and after a group's members are not read.
        WriteRaw(file, c.Bytes);
        Resize(file, static_cast<off_t>(c.Bound));
        EXPECT_NO_THROW(c.Read(file));
        Resize(file, static_cast<off_t>(c.Bound + 1));
        ExpectTooLarge([&] { c.Read(file); });
    }
}

// A file that says it is empty, as the kernel's own files do, is read up to the
// bound and refused once it passes it.
TEST(BoundedRead, AFileLargerThanItSaysIsRefusedWhenItPassesTheBound) {
    const std::string status = "/proc/self/status";
    EXPECT_NE(ReadFileBytes(status).find("VmRSS"), std::string::npos);
    ExpectTooLarge([&] { ReadFileBytes(status, 64); });
}

// What the reader would refuse is never written: a record or a group above the bound.
TEST(BoundedRead, NothingAboveTheBoundIsWritten) {
    TShootRec rec = SampleRecord();
    rec.Memo.MemoText = std::string(MaxHitFileBytes, 'm');
    try {
        THitSaver(rec).FileBytes();
        FAIL() << "written";
    } catch (const THitFileError& error) {
        EXPECT_NE(std::string(error.what()).find(TooLargeText), std::string::npos);
    }
    TempFolder folder;
    EXPECT_THROW(THitSaver(rec).SaveToFile(folder.File("large.hit")), THitFileError);
    EXPECT_FALSE(std::filesystem::exists(folder.File("large.hit")));

    // Each record fits its own file, together they pass a group's bound.
    rec.Memo.MemoText = std::string(MaxHitFileBytes - 4096, 'm');
    const std::size_t fitting = MaxGroupFileBytes / rec.Memo.MemoText.size();
    const std::vector<TShootRec> records(fitting + 1, rec);
    for (const std::size_t count : {fitting, fitting + 1}) {
        SCOPED_TRACE(count);
        const std::vector<TShootRec> some(records.begin(), records.begin() + count);
        const std::string file = folder.File(std::to_string(count) + ".hgr");
        if (count == fitting) {
            WriteGroupFile(file, some);
            EXPECT_EQ(ReadGroupFile(file).Members.size(), count);
            continue;
        }
        try {
            WriteGroupFile(file, some);
            FAIL() << "written";
        } catch (const THitFileError& error) {
            EXPECT_NE(std::string(error.what()).find(TooLargeText), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }

    // A nested group that makes the group pass the bound is not appended.
    TFileGrouping grouping;
    TByteStream stream;
    TByteStream nested;
    const std::vector<const TShootRec*> half(fitting / 2 + 1, &rec);
    grouping.PackRecords(stream, half, "top.hgr");
    grouping.PackRecords(nested, half, "nested.hgr");
    const TByteStream before = stream;
    EXPECT_THROW(grouping.AppendGroup(stream, nested), THitFileError);
    EXPECT_EQ(stream, before);
}

// One read tells what a file named to be opened holds, or why it does not open.
TEST(OpenedFile, OneReadGivesTheRecordTheGroupOrWhyNot) {
    TempFolder folder;
    // The writer always writes its own version; another one is put in by hand.
    std::string old = RecordBytes();
    old.replace(old.find("\r\n1.2\r\n"), 7, "\r\n1.1\r\n");
    WriteRaw(folder.File("record.hit"), RecordBytes());
    WriteRaw(folder.File("RECORD.HIT"), RecordBytes());
    WriteRaw(folder.File("group.hgr"), GroupBytes());
    WriteRaw(folder.File("record.txt"), RecordBytes());
    WriteRaw(folder.File("mixed.Hit"), RecordBytes());
    WriteRaw(folder.File("garbage.hit"), "not a record\r\n");
    WriteRaw(folder.File("garbage.hgr"), "not a group");
    WriteRaw(folder.File("old.hit"), old);
    WriteRaw(folder.File("huge.hit"), RecordBytes());
    Resize(folder.File("huge.hit"), off_t{4} << 30);
    std::filesystem::create_directory(folder.File("folder.hit"));
    ASSERT_EQ(::symlink(folder.File("gone.hit").c_str(), folder.File("dangling.hit").c_str()), 0);
    const struct {
        const char* Name;
        TOpenedFile::TOutcome Outcome;
        const char* Details; // part of the reader's words
    } cases[] = {
        {"record.hit", TOpenedFile::Record, ""},
        {"RECORD.HIT", TOpenedFile::Record, ""},
        {"group.hgr", TOpenedFile::Group, ""},
        {"missing.hit", TOpenedFile::Missing, "missing.hit: cannot be opened"},
        {"missing.hgr", TOpenedFile::Missing, "missing.hgr: cannot be opened"},
        {"dangling.hit", TOpenedFile::Missing, "dangling.hit: cannot be opened"},
        {"folder.hit", TOpenedFile::Unreadable, "is not a regular file"},
        {"huge.hit", TOpenedFile::TooLarge, "ファイルが大きすぎます"},
        {"garbage.hit", TOpenedFile::BadContent, "needs at least 11 lines"},
        {"garbage.hgr", TOpenedFile::BadContent, "bytes for its header"},
        {"record.txt", TOpenedFile::NotAHitFile, ""},
        {"mixed.Hit", TOpenedFile::NotAHitFile, ""},
        {"old.hit", TOpenedFile::OtherVersion, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOpenedFile opened = ReadFileToOpen(folder.File(c.Name));
        EXPECT_EQ(opened.Outcome, c.Outcome);
        EXPECT_NE(opened.Details.find(c.Details), std::string::npos) << opened.Details;
        EXPECT_EQ(opened.Details.empty(), *c.Details == '\0') << opened.Details;
    }
    ExpectSameStoredFields(ReadFileToOpen(folder.File("record.hit")).Rec, SampleRecord());
    EXPECT_EQ(ReadFileToOpen(folder.File("old.hit")).Rec.Memo.Version, "1.1");
    const TOpenedFile group = ReadFileToOpen(folder.File("group.hgr"));
    ASSERT_EQ(group.Contents.Members.size(), 1u);
    EXPECT_EQ(group.Contents.Members[0].Name, "member.hit");
}

} // namespace
