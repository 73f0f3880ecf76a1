// Hit files: the line format, the encodings, the refusals and the atomic write.
#include "file_fixtures.h"
#include "files/TextCodec.h"
#include "files/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

namespace fs = std::filesystem;

std::string ReadAll(const std::string& fileName) {
    return ReadFileBytes(fileName);
}

// Puts the bytes down as they are, without THitSaver's checks, so a test can create a file the
// saver would refuse. Binary mode keeps \r\n untouched, and the temporary stream closes at the end
// of the statement, so the file is complete on return.
void WriteRaw(const std::string& fileName, const std::string& bytes) {
    std::ofstream(fileName, std::ios::binary) << bytes;
}

// A refusal passes through as the THitFileError thrown by LoadFromBytes, so a returned record
// means the load succeeded.
TShootRec LoadBytes(const std::string& bytes) {
    THitLoader loader;
    loader.LoadFromBytes(bytes);
    return loader.ShootRec();
}

// The memo lines of a 2 x 1 record; shot lines follow.
std::string MemoLines(const std::string& shotsPerEnd = "2", const std::string& ends = "1") {
    return "name\r\n1.2\r\nmemo\r\n\r\n2024/05/01 18:00:00\r\ncond\r\n70\r\nF40\r\n1\r\n" +
           shotsPerEnd + "\r\n" + ends + "\r\n";
}

TEST(HitFileWriting, EmptyTwoShotRecordIsThirteenLinesOfCp932) {
    TShootRec rec;
    // Version 0.9 must not reach the file, which carries 1.2 whatever the record says. Date 0 is
    // day zero of the date count, 1899/12/30, and is written without a time.
    rec.Memo = {"空の記録", "0.9", "", "", 0, "", 0, F80, Practice};
    rec.SetGridSize(2, 1);
    const std::vector<std::string> lines = THitSaver(rec).Lines();
    // Eleven memo lines and one line for each of the 2 x 1 slots make thirteen. An unplaced slot
    // still gets its line: seven zeros and, after the last comma, an empty comment.
    const std::vector<std::string> expected{
        "空の記録",       "1.2",           "", "", "1899/12/30", "", "0", "F80", "0", "2", "1",
        "0,0,0,0,0,0,0,", "0,0,0,0,0,0,0,"};
    EXPECT_EQ(lines, expected);
    // The four characters of the name take two bytes each in CP932, and the last line ends in \r\n
    // like the others.
    EXPECT_EQ(THitSaver(rec).FileBytes(),
              "\x8b\xf3\x82\xcc\x8b\x4c\x98\x5e\r\n1.2\r\n\r\n\r\n1899/12/30\r\n\r\n0\r\nF80\r\n"
              "0\r\n2\r\n1\r\n0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,\r\n");
}

TEST(HitFileWriting, ShotLinesQuoteCommentsThatNeedIt) {
    const std::vector<std::string> lines = THitSaver(SampleRecord()).Lines();
    // 17 lines are 11 memo lines and 6 slots, so lines[11] holds slot 1 and lines[15] the first
    // unplaced slot.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[4], "2024/05/01 18:00:00");
    EXPECT_EQ(lines[7], "F122");
    EXPECT_EQ(lines[11], "1,0,0,11,1,0,0,");
    EXPECT_EQ(lines[12], "2,-120,95,9,1,0,0,例外ショット");
    // The comment a, "b" c holds a comma and quotes, so it is enclosed in quotes and its inner
    // quotes are doubled. Blanks at either end, as in the next shot, call for quotes too.
    EXPECT_EQ(lines[13], "3,1500,-1800,0,0,0,0,\"a, \"\"b\"\" c\"");
    EXPECT_EQ(lines[14], "4,-2500,2600,255,1,7,200,\"  blanks  \"");
    EXPECT_EQ(lines[15], "0,0,0,0,0,0,0,");
}

TEST(HitFileWriting, FaceTypeOutOfRangeIsWrittenAsElseAndReadAsF80) {
    TShootRec rec = SampleRecord();
    // The cast forces in a value that has no text of its own in the file. The round trip loses it:
    // the value goes out as ELSE and comes back as F80, not as 7.
    rec.Memo.FaceType = static_cast<TFaceType>(7);
    const std::vector<std::string> lines = THitSaver(rec).Lines();
    EXPECT_EQ(lines[7], "ELSE");
    THitLoader loader;
    loader.LoadFromList(lines);
    EXPECT_EQ(loader.ShootRec().Memo.FaceType, F80);
}

TEST(HitFileRoundTrip, WriteReadWriteGivesTheSameBytes) {
    TempFolder folder;
    const std::string first = folder.File("a.hit");
    const std::string second = folder.File("b.hit");
    TShootRec rec = SampleRecord();
    rec.Memo.Version = "anything"; // the writer always writes 1.2
    THitSaver(rec).SaveToFile(first);
    THitLoader loader;
    loader.LoadFromFile(first);
    // The loaded record holds what the file said, so the expected version has to follow before the
    // two are compared.
    rec.Memo.Version = "1.2";
    ExpectSameStoredFields(loader.ShootRec(), rec);
    EXPECT_EQ(loader.ShootRec().ShotCount, 4); // the shots placed before the first empty slot
    // The ring count has no line in the file, so it comes back as 0. ShotCount above has none
    // either and is worked out from the shot lines.
    EXPECT_EQ(loader.ShootRec().RingCount, 0);
    THitSaver(loader.ShootRec()).SaveToFile(second);
    EXPECT_EQ(ReadAll(first), ReadAll(second));
    // The file is in CP932 while the record holds UTF-8, so the name is converted before it is
    // compared with the first bytes.
    const auto name = ConvertText(rec.Memo.FileName, TTextEncoding::Utf8, TTextEncoding::Cp932);
    EXPECT_TRUE(ReadAll(first).starts_with(*name + "\r\n1.2\r\n"));
}

TEST(HitFileRoundTrip, TextsCp932CannotCarryAreWrittenAsUtf8WithAMark) {
    for (const char* text : {"¥1000", "emoji 😀", "〜 wave dash", "한국어"}) {
        SCOPED_TRACE(text);
        TShootRec rec = SampleRecord();
        // One such text in a single comment is enough to turn the whole file to UTF-8. The mark
        // tells the reader so, and the text returns unchanged instead of as a look-alike or a
        // question mark.
        rec.Arrows[1].Comment = text;
        const std::string bytes = THitSaver(rec).FileBytes();
        EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
        ExpectSameStoredFields(LoadBytes(bytes), rec);
    }
}

TEST(HitFileReading, EveryEncodingGivesTheSameRecord) {
    const TShootRec rec = SampleRecord();
    const std::string utf8 = JoinLines(THitSaver(rec).Lines());
    // Dereferencing the result presumes that the sample's texts can be carried by each of the
    // encodings asked for below.
    auto to = [&](TTextEncoding encoding) {
        return *ConvertText(utf8, TTextEncoding::Utf8, encoding);
    };
    // The byte order marks are put in front by hand, since the converted text has none. The first
    // and last entries have no mark, so there the reader must tell the encoding from the bytes.
    const std::string encodings[] = {
        to(TTextEncoding::Cp932),
        "\xEF\xBB\xBF" + utf8,
        "\xFF\xFE" + to(TTextEncoding::Utf16LE),
        "\xFE\xFF" + to(TTextEncoding::Utf16BE),
        utf8, // no mark, not valid CP932
    };
    for (const std::string& bytes : encodings) {
        SCOPED_TRACE(bytes.substr(0, 4));
        ExpectSameStoredFields(LoadBytes(bytes), rec);
    }
    // Confirms the premise of the last entry: its bytes do not pass as CP932, so only reading them
    // as UTF-8 can succeed.
    ASSERT_FALSE(ConvertText(utf8, TTextEncoding::Cp932, TTextEncoding::Utf8));
}

// A file in UTF-8 without a mark whose texts CP932 would also take, as other
// characters, keeps its texts.
TEST(HitFileReading, Utf8WithoutAMarkThatPassesAsCp932) {
    // The texts are all replaced or emptied, because a single one that is invalid as CP932 would
    // settle the question and the test would no longer cover the ambiguous case.
    TShootRec rec = SampleRecord("day.hit");
    rec.Memo.MemoText = "日本 弓道";
    rec.Memo.Spare = "";
    rec.Memo.Condition = "弓道";
    for (TArrowPosRec& shot : rec.Arrows)
        shot.Comment = shot.Index == 2 ? "弓道" : "";
    const std::string utf8 = JoinLines(THitSaver(rec).Lines());
    // Without this the test could pass for the wrong reason, with the reader choosing UTF-8 merely
    // because CP932 had failed.
    ASSERT_TRUE(ConvertText(utf8, TTextEncoding::Cp932, TTextEncoding::Utf8));
    ExpectSameStoredFields(LoadBytes(utf8), rec);
}

TEST(HitFileReading, LinesEndInCrLfLfOrCr) {
    const std::string crlf = MemoLines() + "1,1,2,9,1,0,0,x\r\n2,3,4,8,1,0,0,\r\n";
    const TShootRec expected = LoadBytes(crlf);
    for (const char* end : {"\n", "\r"}) {
        std::string text = crlf;
        // The search may go on from the same place, since the one character put in forms no new
        // pair. In \r\n\r\n with \r as the new end, the first step leaves \r\r\n and the next
        // match starts one character further on.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at))
            text.replace(at, 2, end);
        ExpectSameStoredFields(LoadBytes(text), expected);
    }
    // Anchors the comparison: had the \r\n text itself been read wrongly, the three results could
    // still agree with each other.
    EXPECT_EQ(expected.Arrows[1].Comment, "x");
}

TEST(HitFileReading, EdgeCasesOfTheLineFormat) {
    const std::string shots = "1,1,2,9,1,0,0,x\r\n2,3,4,8,1,0,0,\r\n";
    std::string text = "name  \t\r\n" + MemoLines().substr(6) + shots;
    const TShootRec rec = LoadBytes(text);
    EXPECT_EQ(rec.Memo.FileName, "name"); // trailing blanks and control characters go

    // The fields named line7 to line9 go to lines[6] to lines[8], as the list counts from 0.
    struct Case {
        std::string line8, line7, line9;
        TFaceType face;
        std::uint8_t distance, kind;
    };
    // Numbers keep their low 8 bits: 300 - 256 gives 44, 259 - 256 gives 3, -1 + 256 gives 255 and
    // -253 + 256 gives 3. Blanks around a number and a single plus are accepted. Face names must
    // match in letter case, so f40 falls back to F80 just as ELSE does.
    for (const Case& c :
         {Case{"ELSE", "70", "1", F80, 70, 1}, Case{"f40", "300", "259", F80, 44, 3},
          Case{"F60", "-1", "-253", F60, 255, 3}, Case{"F122", " 18 ", "2", F122, 18, 2},
          Case{"F40", "+18", "+2", F40, 18, 2}}) {
        SCOPED_TRACE(c.line8);
        // The lines are made afresh for each case, so that one case's changes do not reach the
        // next.
        std::vector<std::string> lines = THitSaver(rec).Lines();
        lines[6] = c.line7;
        lines[7] = c.line8;
        lines[8] = c.line9;
        THitLoader loader;
        loader.LoadFromList(lines);
        EXPECT_EQ(loader.ShootRec().Memo.FaceType, c.face);
        EXPECT_EQ(loader.ShootRec().Memo.Distance, c.distance);
        EXPECT_EQ(loader.ShootRec().Memo.RecordKind, c.kind);
    }
}

TEST(HitFileReading, ShotItemsBeyondTheEighthAndLinesBeyondTheLastShotAreIgnored) {
    const TShootRec rec =
        LoadBytes(MemoLines() + "7,1,2,256,513,-1,3,c,extra,\"more\"\r\n"
                                "9,-5,6,11,0,0,0,\"a,b\",x\r\nlater line\r\n\r\n");
    // From 256, 513 and -1 the low 8 bits are 0, 1 and 255. The slot comes from the order of the
    // lines, not from the first item: index 7 lands in slot 1 and index 9 in slot 2. In the second
    // line the quoted comma belongs to the comment, and the x after it is a ninth item.
    const TArrowPosRec first{7, 1, 2, 0, 1, 255, 3, "c"}; // low 8 bits; Index as written
    const TArrowPosRec second{9, -5, 6, 11, 0, 0, 0, "a,b"};
    EXPECT_EQ(rec.Arrows[1], first);
    EXPECT_EQ(rec.Arrows[2], second);
    // Shots start at slot 1, so a 2 x 1 record has three entries. The later line adds none.
    EXPECT_EQ(rec.Arrows.size(), 3u);
}

TEST(HitFileReading, MalformedFilesAreRefusedAndTheRecordKept) {
    const std::string shots = "1,1,2,9,1,0,0,\r\n2,3,4,8,1,0,0,\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Several rows would pass if a number were cut to 32 bits: 65536 x 65536 becomes 0, and
    // 4294967298 becomes 2, which even fits the two shot lines. 101 x 100 is 10100, just over the
    // limit, and 2147483648 is one more than an int holds. The odd UTF-16 row needs the s suffix,
    // because a plain literal would end at its zero byte.
    const Case cases[] = {
        {"empty", ""},
        {"ten lines", "a\r\nb\r\nc\r\nd\r\n2024/05/01\r\ne\r\n1\r\nF40\r\n0\r\n2\r\n"},
        {"distance not a number", MemoLines() + shots},
        {"bad date", MemoLines() + shots},
        {"no time after the blank", MemoLines() + shots},
        {"zero shots per end", MemoLines("0", "1") + shots},
        {"negative ends", MemoLines("2", "-1") + shots},
        {"more than 10000 shots", MemoLines("101", "100") + shots},
        {"product overflows 32 bits", MemoLines("65536", "65536") + shots},
        {"shots per end beyond 32 bits", MemoLines("4294967298", "1") + shots},
        {"hex number", MemoLines("0x2", "1") + shots},
        {"plus before a minus", MemoLines("+-2", "1") + shots},
        {"distance with a plus before a minus", MemoLines() + shots},
        {"plus before a blank", MemoLines("+ 2", "1") + shots},
        {"plus before a minus in a shot line", MemoLines() + "+-1,+-7,2,9,1,0,0,\r\n" + shots},
        {"one shot line missing", MemoLines() + "1,1,2,9,1,0,0,\r\n"},
        {"seven items", MemoLines() + "1,1,2,9,1,0,0\r\n2,3,4,8,1,0,0,\r\n"},
        {"item not a number", MemoLines() + "1,1,2,9,1,0,zero,\r\n2,3,4,8,1,0,0,\r\n"},
        {"position beyond 32 bits", MemoLines() + "1,2147483648,2,9,1,0,0,\r\n" + shots},
        {"empty number item", MemoLines() + "1,,2,9,1,0,0,\r\n" + shots},
        {"no encoding fits", "\x80\xFF\xFD\r\n"},
        {"odd UTF-16", "\xFF\xFE\x41\x00\x42"s},
        {"bad UTF-8 after mark", "\xEF\xBB\xBF\xC0\x80"},
    };
    // Four rows still hold a valid text here and are spoiled below, in a copy because cases is
    // const. Three of them are found by position, so a new row must not be put before them without
    // changing the indices 2, 3 and 4.
    std::vector<Case> table(std::begin(cases), std::end(cases));
    table[2].bytes.replace(table[2].bytes.find("\r\n70\r\n"), 6, "\r\nseventy\r\n");
    table[3].bytes.replace(table[3].bytes.find("2024/05/01 18"), 13, "2024/02/30 18");
    table[4].bytes.replace(table[4].bytes.find("2024/05/01 18:00:00"), 19, "2024/05/01 x");
    for (Case& c : table)
        if (c.what == "distance with a plus before a minus"s)
            c.bytes.replace(c.bytes.find("\r\n70\r\n"), 6, "\r\n+-3\r\n");
    THitLoader loader;
    // One loader first takes a good record and then serves all the cases, so a load that changed
    // the record before it found the error would show up against this copy.
    loader.LoadFromBytes(MemoLines() + shots);
    const TShootRec before = loader.ShootRec();
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(loader.LoadFromBytes(c.bytes), THitFileError);
        ExpectSameStoredFields(loader.ShootRec(), before);
    }
}

TEST(HitFileReading, ShotCountStopsAtTheFirstSlotNeverPlaced) {
    struct Case {
        const char* what;
        std::vector<int> placed; // the slots of a 3 x 2 record that hold a shot
        int shotCount;
    };
    // In the last case slots 4 and 5 hold shots but slot 3 does not, so the count stops at 2.
    const Case cases[] = {
        {"complete", {1, 2, 3, 4, 5, 6}, 6},
        {"part way through the second end", {1, 2, 3, 4}, 4},
        {"nothing shot", {}, 0},
        {"a gap: the shots after it are taken back", {1, 2, 4, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TShootRec rec;
        rec.Memo.FileName = "round";
        rec.SetGridSize(3, 2);
        for (const int i : c.placed)
            rec.PlaceArrow(i, {10 * i, 0});
        const TShootRec loaded = LoadBytes(THitSaver(rec).FileBytes());
        EXPECT_EQ(loaded.ShotCount, c.shotCount);
        // The gap affects the count only: the shots after it are still in their slots when the
        // record is read back.
        EXPECT_EQ(loaded.Arrows, rec.Arrows);
    }
}

// Caps the address space a little above what the process uses, so that a reader
// that builds a string per line or item of a huge text runs out of memory.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::size_t headroom) {
        // Keeps the former limits for the destructor, which has to give later tests their memory
        // back.
        getrlimit(RLIMIT_AS, &Old);
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        // The first number in statm is the total size of the process in pages, the same address
        // space that RLIMIT_AS limits.
        statm >> pages;
        rlimit limit = Old;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroom;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &Old); }

private:
    rlimit Old{};
};

TEST(HitFileReading, HugeFilesAreReadOrRefusedAtTheLineThatMatters) {
    constexpr std::size_t huge = 40'000'000;
    const std::string lineBreaks(huge, '\n');
    const std::string commas(huge, ',');
    const std::string shots = "1,1,2,9,1,0,0,\r\n2,3,4,8,1,0,0,\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        // Part of the expected message, which shows how far the reader came before it refused the
        // text.
        const char* error; // empty when the record loads
    };
    const Case cases[] = {
        {"line breaks only", lineBreaks, "line 5: '' is not a date"},
        {"commas only", commas, "needs at least 11 lines; there are 1"},
        {"line breaks after the shots", MemoLines() + shots + lineBreaks, ""},
        {"line breaks instead of shots", MemoLines() + lineBreaks, "line 12: a shot line needs 8"},
        {"commas in a shot line",
         MemoLines() + "1,1,2,9,1,0,0,x" + commas + "\r\n2,3,4,8,1,0,0,\r\n", ""},
        {"commas for a shot line", MemoLines() + commas, "line 12: item 1 '' is not"},
        {"UTF-16 line breaks after the shots",
         "\xFF\xFE" + *ConvertText(MemoLines() + shots + lineBreaks, TTextEncoding::Utf8,
                                   TTextEncoding::Utf16LE),
         ""},
    };
    // The limit is set after the texts are built, so the headroom comes on top of them. A
    // std::string for each of 40,000,000 lines, at the usual 32 bytes on a 64-bit system, would
    // take 1.28 GB, well over the 300 MB allowed.
    const AddressSpaceLimit limit(300'000'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only THitFileError is caught. Running out of memory throws std::bad_alloc, which leaves
        // the test body and fails it.
        try {
            const TShootRec rec = LoadBytes(c.bytes);
            EXPECT_STREQ(c.error, "");
            EXPECT_EQ(rec.Arrows[2].Score, 8);
        } catch (const THitFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
            // An empty text is found in any message, so the check before this one passes for a
            // case that should have loaded. This one catches that.
            EXPECT_STRNE(c.error, "");
        }
    }
}

TEST(HitFileReading, ErrorsSayWhatAndWhere) {
    TempFolder folder;
    const std::string file = folder.File("bad.hit");
    // Without its last comma the first shot line has seven items, since the comma is what starts
    // the eighth, empty one.
    WriteRaw(file, MemoLines() + "1,1,2,9,1,0,0\r\n2,3,4,8,1,0,0,\r\n");
    THitLoader loader;
    try {
        loader.LoadFromFile(file);
        FAIL() << "no error";
    } catch (const THitFileError& error) {
        // LoadFromFile puts the file's name before the message, while the line and its fault read
        // as they do for bytes.
        EXPECT_STREQ(error.what(),
                     (file + ": line 12: a shot line needs 8 items; it has 7").c_str());
    }
    EXPECT_THROW(loader.LoadFromFile(folder.File("missing.hit")), THitFileError);
    EXPECT_THROW(loader.LoadFromFile(folder.Path.string()), THitFileError); // a folder
    EXPECT_THROW(loader.LoadFromFile("/dev/zero"), THitFileError);          // never ends
}

TEST(HitFileWriting, RecordsTheReaderWouldRefuseAreNotWritten) {
    struct Case {
        const char* what;
        void (*spoil)(TShootRec&);
    };
    // The shot limit applies to the writer too: 100 x 101 is 10100. Three entries are too few for
    // the sample's six slots. A date of 3e6 days after 1899/12/30 lies beyond the year 10000, too
    // long for a four-digit year.
    const Case cases[] = {
        {"line break in a comment", [](TShootRec& r) { r.Arrows[2].Comment = "a\nb"; }},
        {"carriage return in the memo", [](TShootRec& r) { r.Memo.MemoText = "a\rb"; }},
        {"line break in the name", [](TShootRec& r) { r.Memo.FileName = "a\r\nb"; }},
        {"invalid UTF-8", [](TShootRec& r) { r.Memo.Condition = "\xC0\xAF"; }},
        {"no shots per end", [](TShootRec& r) { r.ShtLmtInEnd = 0; }},
        {"too many shots", [](TShootRec& r) { r.SetGridSize(100, 101); }},
        {"too few arrow entries", [](TShootRec& r) { r.Arrows.resize(3); }},
        {"date not a number", [](TShootRec& r) { r.Memo.Date = std::nan(""); }},
        {"date beyond 9999", [](TShootRec& r) { r.Memo.Date = 3e6; }},
    };
    TempFolder folder;
    const std::string file = folder.File("keep.hit");
    // A good file stands under the target name first, so the loop can show that a refused record
    // does not touch it.
    THitSaver(SampleRecord()).SaveToFile(file);
    const std::string old = ReadAll(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TShootRec rec = SampleRecord();
        c.spoil(rec);
        EXPECT_THROW(THitSaver(rec).SaveToFile(file), THitFileError);
        EXPECT_EQ(ReadAll(file), old);
    }
    // A default-made directory_iterator is the end, so this counts the entries. Just the one means
    // that no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), {}), 1);
}

TEST(HitFileWriting, EmptyNameWritesNothing) {
    TempFolder folder;
    // A relative or temporary name made from the empty one would land in the working folder, so
    // that is the folder watched here.
    const WorkingFolder inside(folder.Path);
    THitSaver(SampleRecord()).SaveToFile("");
    EXPECT_TRUE(fs::is_empty(folder.Path));
}

// The id of a process that has ended.
pid_t DeadProcess() {
    const pid_t child = fork();
    // The child leaves by _exit, which skips the exit handlers and buffered output it inherited
    // from the test program.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains in the process table and its id still looks
    // alive.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string file = folder.File("round.hit");
    THitSaver(SampleRecord()).SaveToFile(file);
    const std::string old = ReadAll(file);
    TShootRec big = SampleRecord();
    // 100 x 100 is the largest grid allowed, so the record itself is valid. Even an unplaced slot
    // takes 16 bytes, which makes at least 160,000 bytes for the shots and pushes the write past
    // the limit.
    big.SetGridSize(100, 100);
    {
        FileSizeLimit limit(old.size());
        EXPECT_THROW(THitSaver(big).SaveToFile(file), THitFileError);
    }
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), {}), 1);
}

TEST(AtomicWrite, MissingFolderOrAFolderInTheWayIsAnError) {
    TempFolder folder;
    EXPECT_THROW(THitSaver(SampleRecord()).SaveToFile(folder.File("none/a.hit")), THitFileError);
    fs::create_directory(folder.File("dir.hit"));
    EXPECT_THROW(THitSaver(SampleRecord()).SaveToFile(folder.File("dir.hit")), THitFileError);
    // The folder must still be a folder, not replaced by the file. The count below also shows that
    // the absent folder none was not created.
    EXPECT_TRUE(fs::is_directory(folder.File("dir.hit")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), {}), 1);
}

TEST(AtomicWrite, ReadOnlyFolderKeepsTheOldFile) {
    // Permission bits do not hold root back, so the write expected to fail would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const std::string file = folder.File("a.hit");
    WriteFileAtomically(file, "old");
    // Without write permission on the folder no temporary file can be created in it, although the
    // file itself stays writable. The execute bit is kept so that the file can still be opened for
    // the last check.
    fs::permissions(folder.Path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomically(file, "new"), THitFileError);
    EXPECT_EQ(ReadAll(file), "old");
}

TEST(AtomicWrite, ReplacesTheContentAndKeepsThePermissions) {
    TempFolder folder;
    const std::string file = folder.File("a.hit");
    WriteFileAtomically(file, "first");
    // The content goes through a temporary file that takes the old one's place, so these
    // permissions last only if the writer carries them over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileAtomically(file, "second");
    EXPECT_EQ(ReadAll(file), "second");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicWrite, ATargetNameOfTheLongestLengthCanBeSaved) {
    TempFolder folder;
    // 255 bytes is the usual limit for one name, so a temporary name made by adding to the
    // target's would be too long.
    const std::string file = folder.File(std::string(251, 'a') + ".hit"); // 255 bytes
    THitSaver(SampleRecord()).SaveToFile(file);
    // The first save creates the file and the second replaces it, so the long name goes through
    // both.
    THitSaver(SampleRecord()).SaveToFile(file);
    // The expected memo goes through the format as well, so that both sides hold the version the
    // writer puts in.
    EXPECT_EQ(LoadBytes(ReadAll(file)).Memo, LoadBytes(THitSaver(SampleRecord()).FileBytes()).Memo);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), {}), 1);
}

TEST(AtomicWrite, ALinkIsWrittenThroughToItsFile) {
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    const std::string real = folder.File("real/round.hit");
    WriteFileAtomically(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target counts from the link's own folder, not from the working folder, and the
    // writer must resolve it so.
    fs::create_symlink("real/round.hit", folder.File("link.hit"));
    fs::create_symlink(folder.File("link.hit"), folder.File("link2.hit")); // a chain
    WriteFileAtomically(folder.File("link2.hit"), "new");
    // Putting the new file in place under the link's own name would turn the link into a plain
    // file and leave the real one old.
    EXPECT_TRUE(fs::is_symlink(folder.File("link.hit")));
    EXPECT_TRUE(fs::is_symlink(folder.File("link2.hit")));
    EXPECT_EQ(ReadAll(real), "new");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A link to a file not yet there creates that file.
    fs::create_symlink("real/later.hit", folder.File("dangling.hit"));
    WriteFileAtomically(folder.File("dangling.hit"), "later");
    EXPECT_EQ(ReadAll(folder.File("real/later.hit")), "later");
}

TEST(AtomicWrite, AReadOnlyFileIsRefusedAndKept) {
    TempFolder folder;
    const std::string file = folder.File("kept.hit");
    WriteFileAtomically(file, "old");
    // Replacing a file by renaming needs write permission on the folder only, so the system would
    // not object. The writer has to check the file's permissions itself.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        WriteFileAtomically(file, "new");
        FAIL() << "no error";
    } catch (const THitFileError& error) {
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST(AtomicWrite, KilledSavesLeaveNothingThatStays) {
    TempFolder folder;
    const std::string file = folder.File("round.hit");
    const std::string big(5'000'000, 'x');
    // The delays spread the kills over different moments of a 5 MB save, from before the first
    // write to somewhere within a later one.
    for (const int delayMs : {0, 1, 2, 5, 10, 20}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves until it is killed and must not leave the loop, or it would run the
        // remaining tests a second time.
        if (child == 0) {
            for (;;)
                WriteFileAtomically(file, big);
        }
        usleep(static_cast<useconds_t>(delayMs * 1000));
        kill(child, SIGKILL);
        // Collecting the child makes its id a dead one, which is how a later save knows that its
        // leftovers may go.
        waitpid(child, nullptr, 0);
    }
    // What a killed writer may leave, it leaves under a name the next save removes.
    const std::string stale = folder.File(".zendro-" + std::to_string(DeadProcess()) + "-0.tmp");
    WriteFileAtomically(stale, "cut sh");
    // The parent of the test program stands in for another writer that is still running, so its
    // temporary file has to stay.
    const std::string alive = folder.File(".zendro-" + std::to_string(getppid()) + "-0.tmp");
    WriteFileAtomically(alive, "still being written");
    // Earlier versions named theirs after the file they replaced: those beside
    // the file saved go too, unless their writer still runs.
    const std::string dead = std::to_string(DeadProcess());
    WriteFileAtomically(folder.File(".round.hit.tmp-" + dead + "-3"), "cut");
    const std::string older = ".round.hit.tmp-" + std::to_string(getppid()) + "-0";
    WriteFileAtomically(folder.File(older), "still being written");
    const std::string another = ".other.hit.tmp-" + dead + "-0";
    // The writer is dead, but the name belongs to other.hit. Saving round.hit leaves it alone.
    WriteFileAtomically(folder.File(another), "of another file");
    WriteFileAtomically(file, "done");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorted by bytes, the names with a leading dot
    // come before round.hit.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{another, older, fs::path(alive).filename().string(),
                                               "round.hit"}));
}

TEST(FileNames, ExtensionsInExactLetterCase) {
    struct Case {
        const char* name;
        bool hit, group;
    };
    // The extension counts in all lower or all upper case, not mixed. The test is on the end of
    // the whole name: .hgr alone is a group file, while dir.hit/a and a.hit.bak are not hit files.
    for (const Case& c :
         {Case{"a.hit", true, false}, Case{"A.HIT", true, false}, Case{"a.Hit", false, false},
          Case{"a.hIT", false, false}, Case{"g.hgr", false, true}, Case{"g.HGR", false, true},
          Case{"g.Hgr", false, false}, Case{"dir.hit/a", false, false},
          Case{"dir/a.b.hit", true, false}, Case{"a.hit.bak", false, false},
          Case{"hit", false, false}, Case{"", false, false}, Case{".hgr", false, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsHitFileName(c.name), c.hit);
        EXPECT_EQ(IsGroupFileName(c.name), c.group);
    }
}

TEST(FileNames, FoundFileNameGivesTheAbsolutePathOfAnExistingEntry) {
    TempFolder folder;
    WriteFileAtomically(folder.File("Round.hit"), "x");
    EXPECT_EQ(FoundFileName(folder.File("Round.hit")), folder.File("Round.hit"));
    fs::create_directory(folder.File("sub"));
    // From here on relative names start in this folder. The dots in the first one must be
    // resolved, as the result is compared with the plain absolute path.
    const WorkingFolder inside(folder.Path);
    EXPECT_EQ(FoundFileName("./sub/../Round.hit"), folder.File("Round.hit"));
    EXPECT_EQ(FoundFileName("Round.hit"), folder.File("Round.hit"));
    EXPECT_EQ(FoundFileName("round.hit"), ""); // the file system tells letter case apart
    EXPECT_EQ(FoundFileName("missing.hit"), "");
    EXPECT_EQ(FoundFileName(""), "");
}

} // namespace
