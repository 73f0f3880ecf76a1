/*
 * Saves shooting records to hit files, packs them into group files, unpacks these again and checks
 * what the reports say about them. Tests of the CliFiles fixture work in a temporary folder of
 * their own: records are built in memory, saved, run through PackFiles and UnpackFile, then loaded
 * back and compared. CraftedGroup writes groups that PackFiles would refuse, so that the refusals
 * of UnpackFile can be reached too. Failure tests compare the folder before and after the call,
 * while report tests hand a saved file to ReportsOfFile and search the text that WriteJson or
 * WriteText makes of it.
 */
#include "../common/PortsmouthRound.h"
#include "../core/file_fixtures.h"
#include "cli/GroupArchive.h"
#include "cli/RecordReport.h"
#include "files/HitSaveAndLoad.h"
#include "files/TextCodec.h"
#include "model/Evaluation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder named after it, so that tests with different names do not meet each
// other's files. The helpers build, save and load records; a test joins its paths onto Dir.
class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = fs::temp_directory_path() /
              ("zendro-cli-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was stopped before TearDown leaves its files behind. They have to go first,
        // since an old unpacked file would make an unforced UnpackFile refuse.
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    // The name given here is that of the file on disk. The name stored inside the record,
    // Memo.FileName, stays as it is, and that is the one unpacking goes by:
    // SmallRecord("../escape") can be saved as source.hit and still carry its own name into a
    // group.
    std::string SaveRecord(const TShootRec& rec, const std::string& name) {
        const std::string path = (Dir / name).string();
        THitSaver(rec).SaveToFile(path);
        return path;
    }

    // Two shots at Arrows[1] and Arrows[2]; the numbering starts at 1. No distance is set, and the
    // evaluation test relies on that as well as on just one of the two shots being counted.
    static TShootRec SmallRecord(const std::string& fileName) {
        TShootRec rec;
        rec.Memo.FileName = fileName;
        rec.Memo.Version = "1.2";
        rec.Memo.RecordKind = Practice;
        rec.SetGridSize(2, 1);
        rec.Arrows[1] = {1, 10, 20, 11, 1, 0, 0, "first, with a comma"};
        rec.Arrows[2] = {2, -300, 150, 7, 0, 0, 0, ""};
        return rec;
    }

    // Each record saved in its own hit file, named prefix and its number.
    std::vector<std::string> SaveRecords(const std::vector<TShootRec>& records,
                                         const std::string& prefix) {
        std::vector<std::string> files;
        // Numbering by position keeps records with the same Memo.FileName in separate files:
        // prefix "r" gives r0.hit, r1.hit and so on, in the order of the records.
        for (std::size_t i = 0; i < records.size(); ++i)
            files.push_back(SaveRecord(records[i], prefix + std::to_string(i) + ".hit"));
        return files;
    }

    // Returns the record by value, so the result outlives the loader it was read with.
    static TShootRec Load(const fs::path& path) {
        THitLoader loader;
        loader.LoadFromFile(path.string());
        return loader.ShootRec();
    }

    fs::path Dir;
};

// Separators of both kinds and the tab each turn into one underscore, while dots and Japanese text
// stay. "../escape.hit" thus becomes ".._escape.hit", which has no separator left and can no
// longer climb out of a folder.
TEST(PlainFileName, KeepsPlainNamesAndDefusesPaths) {
    const std::pair<std::string, std::string> cases[] = {
        {"round1.hit", "round1.hit"},
        {"練習 2022", "練習 2022"},
        {"../escape.hit", ".._escape.hit"},
        {"/etc/passwd", "_etc_passwd"},
        {"a\\b", "a_b"},
        {"tab\there", "tab_here"},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(PlainFileName(name), plain) << name;
    // "." and ".." mean the folder itself and its parent. They hold no separator that could be
    // replaced, so an exception is expected instead of a changed name.
    for (const std::string refused : {"", ".", ".."})
        EXPECT_THROW(PlainFileName(refused), THitFileError) << refused;
}

// The small record lies only in the inner group, and the inner group lies beside the round in the
// outer one, so one unpacking covers both a direct and a nested member.
TEST_F(CliFiles, PackAndUnpackKeepEveryRecordAndNestedGroup) {
    const TShootRec round = PortsmouthRound();
    const std::string a = SaveRecord(round, "portsmouth.hit");
    const std::string b = SaveRecord(SmallRecord("small"), "small.hit");
    const std::string inner = (Dir / "inner.hgr").string();
    PackFiles(inner, {b});
    const std::string outer = (Dir / "outer.hgr").string();
    PackFiles(outer, {a, inner});

    const TGroupContents contents = ReadGroupFile(outer);
    EXPECT_EQ(contents.Title, "outer.hgr");
    // An assertion that ends the test, because the lines below index Members and would read past
    // its end if a member were missing.
    ASSERT_EQ(contents.Members.size(), 2u);
    EXPECT_FALSE(contents.Members[0].IsGroup);
    EXPECT_TRUE(contents.Members[1].IsGroup);
    EXPECT_EQ(contents.Members[1].Name, "inner.hgr");

    const fs::path out = Dir / "out";
    UnpackFile(outer, out.string(), false);
    // The unpacked file takes the name stored in the record, not "portsmouth.hit", under which the
    // record was saved above.
    const TShootRec first = Load(out / "portsmouth-40cm.hit");
    EXPECT_EQ(first.Arrows, round.Arrows);
    EXPECT_EQ(first.Memo.FileName, round.Memo.FileName);
    // A nested group unpacks as a folder bearing the group's title, with its records inside.
    const TShootRec nested = Load(out / "inner.hgr" / "small.hit");
    EXPECT_EQ(nested.Arrows, SmallRecord("small").Arrows);
}

// The directory of a group holds 30 characters of a member's name: two rounds
// whose names differ only after that are packed and unpacked under their own names.
TEST_F(CliFiles, RecordsWithLongNamesUnpackUnderTheirWholeNames) {
    // The two names first differ at character 33. Cut to 30 characters, both would read
    // "2024-05-12_practice_70m_sessio" and could not be told apart.
    const std::string first = "2024-05-12_practice_70m_session_1.hit";
    const std::string second = "2024-05-12_practice_70m_session_2.hit";
    const std::string group = (Dir / "day.hgr").string();
    PackFiles(group,
              {SaveRecord(SmallRecord(first), "a.hit"), SaveRecord(SmallRecord(second), "b.hit")});
    UnpackFile(group, (Dir / "out").string(), false);
    EXPECT_EQ(Load(Dir / "out" / first).Memo.FileName, first);
    EXPECT_EQ(Load(Dir / "out" / second).Memo.FileName, second);
}

TEST_F(CliFiles, UnpackWritesNothingWhenAFileExistsUnlessForced) {
    const std::string group = (Dir / "g.hgr").string();
    PackFiles(group, {SaveRecord(SmallRecord("one"), "one.hit"),
                      SaveRecord(SmallRecord("two"), "two.hit")});
    const fs::path out = Dir / "out";
    // Only the second member finds a file in its way. If unpacking checked each file just before
    // writing it, one.hit would already be there when two.hit is refused.
    fs::create_directories(out);
    { std::ofstream(out / "two.hit") << "keep me"; }
    EXPECT_THROW(UnpackFile(group, out.string(), false), THitFileError);
    EXPECT_FALSE(fs::exists(out / "one.hit")) << "nothing may be written before the refusal";
    std::ifstream kept(out / "two.hit");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep me");

    // The same call with force set replaces the old text by the record.
    UnpackFile(group, out.string(), true);
    EXPECT_EQ(Load(out / "two.hit").Memo.FileName, "two");
}

TEST_F(CliFiles, UnpackNeverWritesOutsideTheFolder) {
    const std::string group = (Dir / "g.hgr").string();
    // Joined to the out folder as it stands, this name would lead to escape.hit in Dir, one level
    // above. The test looks there and also for the changed name within out, so that a record
    // merely dropped does not pass.
    PackFiles(group, {SaveRecord(SmallRecord("../escape"), "source.hit")});
    const fs::path out = Dir / "out";
    UnpackFile(group, out.string(), false);
    EXPECT_FALSE(fs::exists(Dir / "escape.hit"));
    EXPECT_TRUE(fs::exists(out / ".._escape.hit"));
}

TEST_F(CliFiles, UnpackRefusesToWriteThroughASymbolicLink) {
    const std::string group = (Dir / "g.hgr").string();
    PackFiles(group, {SaveRecord(SmallRecord("one"), "one.hit")});
    const fs::path elsewhere = Dir / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path out = Dir / "out";
    fs::create_directories(out);
    // The link points to a file that does not exist yet. fs::exists follows links and would report
    // nothing in the way, so a check resting on it alone would miss the link. Force is set below
    // to show that it does not lift this refusal.
    fs::create_symlink(elsewhere / "one.hit", out / "one.hit");
    EXPECT_THROW(UnpackFile(group, out.string(), true), THitFileError);
    EXPECT_FALSE(fs::exists(elsewhere / "one.hit"));
}

// The names of everything under a folder with the content of each file.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    // A map sorts by name, so two snapshots compare equal whatever order the directory is walked
    // in. Folders get an entry of their own, which makes an empty folder left behind show up as a
    // difference.
    std::map<std::string, std::string> contents;
    // The directory iterator throws on a missing folder; here one counts as empty.
    if (!fs::exists(folder))
        return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadFileBytes(entry.path().string()) : "<folder>";
    return contents;
}

// The name of nested group i of a crafted group.
std::string GroupName(std::size_t i) {
    // Puts an "n" before the number and the extension after it: 0 gives "n0.hgr". The case with a
    // file in the way of a nested group's folder depends on this very name.
    return std::to_string(i).insert(0, 1, 'n').append(".hgr");
}

// A group written without the checks of pack: records first, then nested groups.
std::string CraftedGroup(const fs::path& file, const std::vector<TShootRec>& records,
                         const std::vector<std::vector<TShootRec>>& nested = {}) {
    // The pointers lead into the vector passed in, so that vector must stay alive and unchanged
    // until PackRecords has used them.
    auto pointers = [](const std::vector<TShootRec>& recs) {
        std::vector<const TShootRec*> out;
        for (const auto& rec : recs)
            out.push_back(&rec);
        return out;
    };
    TFileGrouping grouping;
    TByteStream stream;
    // The outer group must be in the stream before nested groups are appended to it. Each nested
    // one is packed into a stream of its own first, which gives one level of nesting. The title is
    // the file's name without its folder.
    grouping.PackRecords(stream, pointers(records), file.filename().string());
    for (std::size_t i = 0; i < nested.size(); ++i) {
        TByteStream group;
        grouping.PackRecords(group, pointers(nested[i]), GroupName(i));
        grouping.AppendGroup(stream, group);
    }
    WriteFileAtomically(file.string(), std::string(stream.begin(), stream.end()));
    return file.string();
}

// Each case fails for a different reason, and most of them only at a later member, when earlier
// ones might already have been written. Whatever the reason, the folder must hold the same names
// and contents as before.
TEST_F(CliFiles, UnpackThatFailsLeavesTheFolderAsItWas) {
    TShootRec big = SmallRecord("big");
    // The large grid serves the last case, where this record's file is meant to run into the size
    // limit of 100'000.
    big.SetGridSize(100, 100);
    // Common file systems take at most 255 bytes in one name, so 300 characters cannot become a
    // file.
    const std::string longName(300, 'n');
    struct Case {
        const char* what;
        std::string group;
        bool force;
        // A plain function pointer: the lambdas given for it can capture nothing and get the
        // folder as their argument.
        void (*prepare)(const fs::path& out);
        rlim_t sizeLimit; // 0: none
    };
    // All the groups are written here, before any size limit is in force, so that a limit can
    // affect only the unpacking.
    const Case cases[] = {
        {"a nested record's name is too long for the file system",
         CraftedGroup(Dir / "long.hgr", {SmallRecord("one"), SmallRecord("two")},
                      {{SmallRecord("three"), SmallRecord(longName)}}),
         true, [](const fs::path&) {}, 0},
        {"a folder where a member's file goes",
         CraftedGroup(Dir / "folder.hgr", {SmallRecord("one"), SmallRecord("two")}), false,
         [](const fs::path& out) { fs::create_directories(out / "two.hit"); }, 0},
        {"a folder where a member's file goes, forced",
         CraftedGroup(Dir / "folder.hgr", {SmallRecord("one"), SmallRecord("two")}), true,
         [](const fs::path& out) { fs::create_directories(out / "two.hit"); }, 0},
        {"a file where a nested group's folder goes",
         CraftedGroup(Dir / "file.hgr", {SmallRecord("one")}, {{SmallRecord("two")}}), true,
         [](const fs::path& out) { std::ofstream(out / "n0.hgr") << "in the way"; }, 0},
        {"the disk fills up, forced over old files",
         CraftedGroup(Dir / "full.hgr", {SmallRecord("one"), big}), true,
         [](const fs::path& out) {
             // The old files hold known text, so the comparison also notices if one.hit was
             // replaced before big.hit failed.
             std::ofstream(out / "one.hit") << "old one";
             std::ofstream(out / "big.hit") << "old big";
         },
         100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = Dir / "out";
        fs::remove_all(out);
        fs::create_directories(out);
        c.prepare(out);
        // Taken after prepare, so that the obstacles it put there belong to the state that must
        // survive.
        const auto before = FolderContents(out);
        if (c.sizeLimit) {
            // The limit object lives in this block alone, so it is gone before the folder is read
            // again and the next case is prepared.
            FileSizeLimit limit(c.sizeLimit);
            EXPECT_THROW(UnpackFile(c.group, out.string(), c.force), THitFileError);
        } else {
            EXPECT_THROW(UnpackFile(c.group, out.string(), c.force), THitFileError);
        }
        EXPECT_EQ(FolderContents(out), before);
    }
}

// Packing and unpacking must agree: each case is refused by PackFiles with a message naming the
// record, and the same records written by CraftedGroup are refused by UnpackFile.
TEST_F(CliFiles, PackRefusesWhatUnpackWouldRefuseNamingTheMember) {
    const std::string longName(300, 'n');
    struct Case {
        const char* what;
        std::vector<TShootRec> records;
        std::vector<TShootRec> nested;
        // Text that the message must contain. The files the test makes have short names without
        // eight n in a row, so a match points to the record's stored name.
        const char* named;
    };
    const Case cases[] = {
        {"a record whose name is too long", {SmallRecord("one"), SmallRecord(longName)}, {},
         "nnnnnnnn"},
        {"a nested record whose name is too long",
         {SmallRecord("one")},
         {SmallRecord(longName)},
         "nnnnnnnn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> files = SaveRecords(c.records, "r");
        if (!c.nested.empty()) {
            const std::vector<std::string> nested = SaveRecords(c.nested, "n");
            const std::string inner = (Dir / "inner.hgr").string();
            fs::remove(inner);
            // Either way inner.hgr exists afterwards, so that the outer PackFiles below meets the
            // overlong name one level down.
            try {
                PackFiles(inner, nested);
            } catch (const THitFileError&) {
                CraftedGroup(inner, c.nested); // the nested group alone is refused too
            }
            files.push_back(inner);
        }
        const std::string group = (Dir / "out.hgr").string();
        try {
            PackFiles(group, files);
            // FAIL records the failure and returns from the test. It throws nothing, so the
            // handler below does not see it, and the remaining cases are not run.
            FAIL() << "packed";
        } catch (const THitFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_FALSE(fs::exists(group));
        // Written without those checks, the same group is refused by unpack.
        const std::string crafted =
            CraftedGroup(Dir / "crafted.hgr", c.records,
                         c.nested.empty() ? std::vector<std::vector<TShootRec>>{}
                                          : std::vector<std::vector<TShootRec>>{c.nested});
        // Force is set, so files already present cannot be the reason for the refusal.
        EXPECT_THROW(UnpackFile(crafted, (Dir / "unpacked").string(), true), THitFileError);
        fs::remove_all(Dir / "unpacked");
    }
}

// Members of one name, or of no usable name, are packed, and unpacked side by
// side under names of their own; a nested group met twice gets two folders.
TEST_F(CliFiles, DuplicateAndEmptyNamesUnpackUnderNamesOfTheirOwn) {
    struct Case {
        const char* what;
        std::vector<TShootRec> records;
        std::vector<TShootRec> nested; // packed as inner.hgr, given twice
        std::vector<std::string> files; // in the order of the records, then the nested ones
    };
    // Names are settled in member order and within one folder. "same" and "same.hit" both ask for
    // same.hit, so later ones get a number before the extension. A record really named "unnamed"
    // has no precedence over those given that name: coming fourth, it gets "unnamed (4).hit". In
    // the last case a.hit at the top and inner.hgr/a.hit do not clash.
    const Case cases[] = {
        {"records of one name",
         {SmallRecord("same"), SmallRecord("same"), SmallRecord("same.hit")},
         {},
         {"same.hit", "same (2).hit", "same (3).hit"}},
        {"records without a usable name",
         {SmallRecord(""), SmallRecord(".."), SmallRecord(".hit"), SmallRecord("unnamed")},
         {},
         {"unnamed.hit", "unnamed (2).hit", "unnamed (3).hit", "unnamed (4).hit"}},
        {"nested records of one name, and one beside the group",
         {SmallRecord("a")},
         {SmallRecord("a"), SmallRecord("a.hit")},
         {"a.hit", "inner.hgr/a.hit", "inner.hgr/a (2).hit", "inner (2).hgr/a.hit",
          "inner (2).hgr/a (2).hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> files = SaveRecords(c.records, "r");
        // Runs parallel to c.files. The last case gives one record and two copies of the nested
        // pair: a, a, a.hit, a, a.hit, matching its five files.
        std::vector<TShootRec> expected = c.records;
        if (!c.nested.empty()) {
            const std::string inner = (Dir / "inner.hgr").string();
            PackFiles(inner, SaveRecords(c.nested, "n"));
            files.insert(files.end(), {inner, inner});
            for (int copy = 0; copy < 2; ++copy)
                expected.insert(expected.end(), c.nested.begin(), c.nested.end());
        }
        const std::string group = (Dir / "out.hgr").string();
        PackFiles(group, files);
        const fs::path out = Dir / "unpacked";
        fs::remove_all(out);
        UnpackFile(group, out.string(), false);
        // Counts files and leaves folders out, which catches a file too many as well as one
        // missing. The last case has seven entries, two of them folders, and so five files.
        std::size_t written = 0;
        for (const auto& [name, content] : FolderContents(out))
            written += content == "<folder>" ? 0 : 1;
        EXPECT_EQ(written, c.files.size());
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            SCOPED_TRACE(c.files[i]);
            ASSERT_TRUE(fs::is_regular_file(out / c.files[i]));
            // Only the file on disk gets the number; the name stored in the record stays as it
            // was. Using at() throws if a case lists more files than records.
            EXPECT_EQ(Load(out / c.files[i]).Memo.FileName, expected.at(i).Memo.FileName);
        }
    }
}

TEST_F(CliFiles, PackRefusesMoreThanTwentyMembersAndWritesNothing) {
    std::vector<std::string> files;
    // One more than the limit. The names all differ and are short, so the count is what is left to
    // refuse.
    for (int i = 0; i < 21; ++i) {
        const std::string name = std::to_string(i);
        files.push_back(SaveRecord(SmallRecord(name), name + ".hit"));
    }
    const std::string group = (Dir / "big.hgr").string();
    EXPECT_THROW(PackFiles(group, files), THitFileError);
    EXPECT_FALSE(fs::exists(group));
}

TEST_F(CliFiles, PackRefusesAGroupThatWouldNestTwoLevels) {
    const std::string inner = (Dir / "inner.hgr").string();
    PackFiles(inner, {SaveRecord(SmallRecord("one"), "one.hit")});
    const std::string middle = (Dir / "middle.hgr").string();
    // One level of nesting must succeed: an exception here is not expected and would fail the
    // test. Only packing middle.hgr again would put a group inside a group inside a group.
    PackFiles(middle, {inner});
    EXPECT_THROW(PackFiles((Dir / "outer.hgr").string(), {middle}), THitFileError);
}

// A group named longer than its title field holds is titled with a shortened name
// that keeps ".hgr", so it can be packed into another group and unpacked again.
TEST_F(CliFiles, AGroupWithALongNameNestsUnderItsShortenedName) {
    const std::string inner = (Dir / "indoor season 2024 weeks 1 to 12.hgr").string();
    PackFiles(inner, {SaveRecord(SmallRecord("one"), "one.hit")});
    // The title has 30 characters: the first 26 of the name, "indoor season 2024 weeks 1", and the
    // 4 of ".hgr". The whole file name would need 36.
    EXPECT_EQ(ReadGroupFile(inner).Title, "indoor season 2024 weeks 1.hgr");
    const std::string outer = (Dir / "outer.hgr").string();
    PackFiles(outer, {inner});
    const TGroupContents contents = ReadGroupFile(outer);
    ASSERT_EQ(contents.Members.size(), 1u);
    EXPECT_TRUE(contents.Members[0].IsGroup);
    EXPECT_EQ(contents.Members[0].Name, "indoor season 2024 weeks 1.hgr");

    const fs::path out = Dir / "out";
    UnpackFile(outer, out.string(), false);
    EXPECT_EQ(Load(out / "indoor season 2024 weeks 1.hgr" / "one.hit").Arrows,
              SmallRecord("one").Arrows);
}

TEST_F(CliFiles, ShowJsonReportsTheRoundAsTheProgramShowsIt) {
    const TShootRec round = PortsmouthRound();
    const std::string path = SaveRecord(round, "portsmouth.hit");
    const auto reports = ReportsOfFile(path);
    ASSERT_EQ(reports.size(), 1u);
    std::ostringstream out;
    WriteJson(out, reports);
    const std::string json = out.str();
    EXPECT_TRUE(json.starts_with("{\"records\":[{\"source\":")) << json.substr(0, 80);
    EXPECT_NE(json.find("\"group\":[]"), std::string::npos);
    EXPECT_NE(json.find("\"shot_count\":60"), std::string::npos);
    // The comma after the number makes the match cover the whole number, so that a longer one
    // beginning with the same digits does not pass.
    EXPECT_NE(json.find("\"total_points\":" + std::to_string(round.TotalPoints()) + ","),
              std::string::npos);
    EXPECT_NE(json.find("\"face\":\"F40\""), std::string::npos);
    EXPECT_NE(json.find("\"date\":\"2022/11/04 19:46:10\""), std::string::npos);
    // The brace right after the empty text requires the comment to be the last entry of its
    // object.
    EXPECT_NE(json.find("\"comment\":\"\"}"), std::string::npos);
    // 20 ends: the running total of the last end is the record's points.
    EXPECT_NE(json.find("," + std::to_string(round.TotalPoints()) + "],\"tally\""),
              std::string::npos);
}

// The "evaluation" object of a record's JSON: its keys in order, and the text
// after each key up to the next one.
std::vector<std::pair<std::string, std::string>> EvaluationFields(const std::string& json) {
    const std::string start = "\"evaluation\":{";
    const std::size_t begin = json.find(start);
    std::vector<std::pair<std::string, std::string>> fields;
    // No such object gives an empty list, which the callers notice by the number of fields.
    if (begin == std::string::npos)
        return fields;
    // The object is taken to end at the first closing brace, so this works as long as no value in
    // it is an object or holds a brace.
    const std::string object =
        json.substr(begin + start.size(), json.find('}', begin) - begin - start.size());
    std::istringstream parts(object);
    std::string part;
    // No value holds a comma but the interval's, which is joined back up.
    while (std::getline(parts, part, ',')) {
        // An interval such as [1.5,2.5] is split into two parts, and the second, 2.5], does not
        // begin with a quote. It goes back onto the field before it, comma included.
        if (part.front() != '"') {
            fields.back().second += "," + part;
            continue;
        }
        const std::size_t colon = part.find("\":");
        // Cuts off the quotes around the key and keeps the value as raw JSON. In "shots":60 the
        // closing quote is at index 6, so the key is the 5 characters from index 1 and the value
        // starts at index 8.
        fields.push_back({part.substr(1, colon - 1), part.substr(colon + 2)});
    }
    return fields;
}

TEST_F(CliFiles, ShowJsonEvaluatesTheRecord) {
    const TShootRec round = PortsmouthRound();
    std::ostringstream out;
    WriteJson(out, ReportsOfFile(SaveRecord(round, "portsmouth.hit")));
    const auto fields = EvaluationFields(out.str());
    const std::vector<std::string> keys = {
        "scheme",          "indoor",   "arrow_diameter_mm", "shots",       "handicap",
        "handicap_exact",  "counted",  "center_x_mm",       "center_y_mm", "offset_mm",
        "clock",           "sigma_mm", "sigma_ci95_mm",     "offset_p",    "group_handicap",
        "expected_centred"};
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(fields.size(), keys.size()) << out.str().substr(out.str().find("\"evaluation\""));
    std::map<std::string, std::string> values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(fields[i].first, keys[i]);
        values[fields[i].first] = fields[i].second;
    }
    // Computed from the record in memory, while the JSON comes from the saved file. The
    // comparisons thus cover saving, loading and number output together, and numbers printed with
    // too few digits would fail them.
    const TEvaluation e = Evaluate(round);
    EXPECT_EQ(values["scheme"], "\"AGB 2023\"");
    EXPECT_EQ(values["indoor"], "true");
    EXPECT_EQ(values["arrow_diameter_mm"], "9.3");
    EXPECT_EQ(values["shots"], "60");
    EXPECT_EQ(values["counted"], "60");
    EXPECT_EQ(values["handicap"], std::to_string(static_cast<int>(*e.handicap)));
    EXPECT_DOUBLE_EQ(std::stod(values["handicap_exact"]), *e.handicap_exact);
    EXPECT_DOUBLE_EQ(std::stod(values["sigma_mm"]), *e.sigma_mm);
    EXPECT_DOUBLE_EQ(std::stod(values["group_handicap"]), *e.group_handicap);
    EXPECT_DOUBLE_EQ(std::stod(values["expected_centred"]), *e.expected_centred);
    const std::string interval = values["sigma_ci95_mm"];
    ASSERT_TRUE(interval.starts_with("[") && interval.ends_with("]")) << interval;
    // std::stod stops at the first character that cannot belong to the number, so the comma ends
    // the lower bound here and the bracket ends the upper one below.
    EXPECT_DOUBLE_EQ(std::stod(interval.substr(1)), (*e.sigma_ci95_mm)[0]);
    EXPECT_DOUBLE_EQ(std::stod(interval.substr(interval.find(',') + 1)), (*e.sigma_ci95_mm)[1]);
}

TEST_F(CliFiles, ShowEvaluationLeavesOutWhatTheRecordCannotGive) {
    // One counted shot, the other an exception, and no distance.
    std::ostringstream out;
    WriteJson(out, ReportsOfFile(SaveRecord(SmallRecord("small"), "small.hit")));
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : EvaluationFields(out.str()))
        values[key] = value;
    // Values that cannot be given are written as null and their keys kept, so the count stays 16.
    // The check comes first because values[key] would add a missing key.
    ASSERT_EQ(values.size(), 16u) << out.str();
    for (const char* key :
         {"handicap", "handicap_exact", "center_x_mm", "center_y_mm", "offset_mm", "clock",
          "sigma_mm", "sigma_ci95_mm", "offset_p", "group_handicap", "expected_centred"})
        EXPECT_EQ(values[key], "null") << key;
    EXPECT_EQ(values["shots"], "2");
    EXPECT_EQ(values["counted"], "1");

    // The text says where a handicap would stand that the distance is not set.
    std::ostringstream text;
    WriteText(text, ReportsOfFile(SaveRecord(SmallRecord("small"), "small.hit")), false);
    EXPECT_NE(text.str().find("ハンディキャップ: 距離が未設定\n"), std::string::npos) << text.str();
}

TEST_F(CliFiles, ShowStartsATemplateEmpty) {
    TShootRec templ = SmallRecord("pattern");
    templ.Memo.RecordKind = Template;
    const auto reports = ReportsOfFile(SaveRecord(templ, "pattern.hit"));
    ASSERT_EQ(reports.size(), 1u);
    // Shown is what the program would display, here an empty round; Stored keeps the template's
    // shots as they are in the file.
    EXPECT_EQ(reports[0].Shown.ShotCount, 0);
    EXPECT_EQ(reports[0].Stored.Arrows, templ.Arrows);
    std::ostringstream out;
    WriteJson(out, reports);
    // One end with two empty cells, as the record's grid has it.
    EXPECT_NE(out.str().find("\"sheet\":[[\"\",\"\"]]"), std::string::npos) << out.str();
    // As the analysis table shows it: end 1 is listed even before the first shot.
    EXPECT_NE(out.str().find("\"analysis_total\":[{\"end\":1,\"official\":0,\"fit_score\":0,"),
              std::string::npos);
    EXPECT_NE(out.str().find("\"total_points\":0"), std::string::npos);
}

TEST_F(CliFiles, ShowCountsOnlyTheShotsOfARoundSavedPartWayThrough) {
    TShootRec partial = PortsmouthRound();
    // Cuts the full round down to its first 7 shots. TotalPoints is later asked of this same
    // record, so the expected points follow the shortened count.
    partial.ShotCount = 7;
    const auto reports = ReportsOfFile(SaveRecord(partial.WithoutTakenBackShots(), "part.hit"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Shown.ShotCount, 7);
    EXPECT_EQ(reports[0].Shown.TotalPoints(), partial.TotalPoints());
    std::ostringstream out;
    WriteJson(out, reports);
    EXPECT_NE(out.str().find("\"shot_count\":7,"), std::string::npos);
    EXPECT_NE(out.str().find("\"M\":0,"), std::string::npos) << "empty slots are no misses";
}

TEST_F(CliFiles, ShowListsGroupMembersWithTheirContainers) {
    const std::string inner = (Dir / "inner.hgr").string();
    PackFiles(inner, {SaveRecord(SmallRecord("b"), "b.hit")});
    const std::string outer = (Dir / "outer.hgr").string();
    PackFiles(outer, {SaveRecord(SmallRecord("a"), "a.hit"), inner});
    const auto reports = ReportsOfFile(outer);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Group, std::vector<std::string>{"outer.hgr"});
    // The containers are listed from the outermost inwards. The extra parentheses keep the macro
    // from splitting its arguments at the comma inside the braces, which the single entry above
    // does not need.
    EXPECT_EQ(reports[1].Group, (std::vector<std::string>{"outer.hgr", "inner.hgr"}));
    EXPECT_EQ(reports[1].Stored.Memo.FileName, "b");
}

// JSON is UTF-8 whatever bytes a file name holds: a file named in CP932, as
// names unpacked from archives made on Windows are ("r" + 日 + ".hit").
TEST_F(CliFiles, ShowJsonOfAFileNamedInAnotherEncodingIsUtf8) {
    // Neither 0x93 nor 0xFA can begin a UTF-8 character, so each is expected as a replacement
    // character of its own, the bytes EF BF BD, twice in a row. The slash in the searched text
    // ties the match to the file's path, as the record itself is named "r.hit".
    const std::string path = SaveRecord(SmallRecord("r.hit"), "r\x93\xFA.hit");
    std::ostringstream out;
    WriteJson(out, ReportsOfFile(path));
    const std::string json = out.str();
    EXPECT_NE(json.find("/r\xEF\xBF\xBD\xEF\xBF\xBD.hit\""), std::string::npos)
        << json.substr(0, 200);
    EXPECT_TRUE(IsValidUtf8(json));
}

} // namespace

namespace {

// A refusal of unpack names the group file it comes from and the member: a
// name no file name can hold (a name that leaves nothing usable, such as ".",
// is unpacked as "unnamed.hit" instead).
TEST_F(CliFiles, UnpackRefusalNamesTheGroupFile) {
    const std::string longName(300, 'a');
    const std::string crafted = CraftedGroup(Dir / "long.hgr", {SmallRecord(longName)});
    try {
        UnpackFile(crafted, (Dir / "out").string(), false);
        FAIL() << "unpacked";
    } catch (const THitFileError& error) {
        const std::string what = error.what();
        // The message must begin with the group's path and a colon, and further on give the
        // member's name in full, all 300 characters.
        EXPECT_TRUE(what.starts_with(crafted + ": ")) << what;
        EXPECT_NE(what.find("member name '" + longName), std::string::npos) << what;
    }
}

// Every column of the text tables keeps a blank before it, whatever the width
// of its number: shots far outside the face give analysis values wider than
// their columns.
TEST_F(CliFiles, ShowTextColumnsNeverRunTogether) {
    TShootRec rec = SmallRecord("far");
    rec.SetGridSize(2, 2);
    // Coordinates of about 20 million in both directions, opposite in sign within each pair, push
    // the means and spreads of the analysis to widths that no ordinary shot reaches.
    rec.Arrows[1] = {1, 20'000'000, -20'000'000, 10, 1, 0, 0, ""};
    rec.Arrows[2] = {2, -20'000'000, 20'000'000, 10, 1, 0, 0, ""};
    rec.Arrows[3] = {3, 19'999'999, 19'999'999, 10, 1, 0, 0, ""};
    rec.Arrows[4] = {4, -19'999'999, -19'999'999, 10, 1, 0, 0, ""};
    std::ostringstream out;
    WriteText(out, ReportsOfFile(SaveRecord(rec, "far.hit")), false);
    std::istringstream lines(out.str());
    std::string line;
    int rows = 0;
    bool inTable = false;
    while (std::getline(lines, line)) {
        // A heading line opens a table, and the first line that is empty or does not end in a
        // digit closes it. Only the rows between are checked.
        if (line.starts_with(" End  Official")) {
            inTable = true;
            continue;
        }
        // The test for an empty line must come first, as back() needs a character. The cast is
        // needed because bytes of Japanese text can be negative as char, which std::isdigit does
        // not accept.
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line.back())))
            inTable = false;
        if (!inTable)
            continue;
        std::istringstream cells(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(cells), {}};
        // Two columns run together would read as one word and give 7 instead of 8. The blank at
        // the front covers the first column, whose number has no neighbour to its left.
        EXPECT_EQ(words.size(), 8u) << line;
        EXPECT_EQ(line.front(), ' ') << line;
        ++rows;
    }
    // Without this count the test would pass even if no table had been found and the checks in the
    // loop had never run.
    EXPECT_EQ(rows, 4) << out.str(); // each of the two ends in both tables
}

} // namespace
