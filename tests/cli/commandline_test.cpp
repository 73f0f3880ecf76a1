// The command line of zendro-cli: arguments, help, "--", exit codes and lost output.
#include "../core/file_fixtures.h"
#include "RunCli.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

namespace {

// A stream buffer that takes `room` bytes and refuses everything after them, as a
// full disk or a closed pipe does.
class TFullBuffer : public std::streambuf {
public:
    explicit TFullBuffer(std::size_t room) : Room(room) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || Room == 0)
            return traits_type::eof();
        --Room;
        return c;
    }

private:
    std::size_t Room;
};

std::string SavedRecord(const TempFolder& folder, const std::string& name) {
    const std::string path = folder.File(name);
    THitSaver(SampleRecord()).SaveToFile(path);
    return path;
}

TEST(CommandLine, WrongArgumentsGiveOneLineAndExitCodeTwo) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    const std::vector<std::string> cases[] = {
        {},
        {"frob"},
        {"show"},
        {"show", "--bogus", hit},
        {"show", "--x.hit"},
        {"pack", folder.File("out.hgr")},
        {"unpack", folder.File("g.hgr")},
        {"unpack", folder.File("g.hgr"), folder.File("dir"), "extra"},
        {"show", folder.File("missing.hit")},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Code, 2);
        EXPECT_TRUE(run.Err.starts_with("zendro-cli")) << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CommandLine, EveryCommandHasItsHelp) {
    for (const std::string command : {"show", "pack", "unpack"}) {
        SCOPED_TRACE(command);
        const TRun run = RunCli({command, "--help"});
        EXPECT_EQ(run.Code, 0);
        EXPECT_TRUE(run.Out.find("Usage: zendro-cli " + command) != std::string::npos) << run.Out;
        EXPECT_EQ(run.Err, "");
    }
    const TRun top = RunCli({"--help"});
    EXPECT_EQ(top.Code, 0);
    for (const char* command : {"show", "pack", "unpack"})
        EXPECT_NE(top.Out.find(command), std::string::npos) << command;
}

TEST(CommandLine, DoubleDashEndsTheOptionsSoANameMayStartWithADash) {
    TempFolder folder;
    const WorkingFolder inside(folder.Path);
    SavedRecord(folder, "--x.hit");
    const TRun run = RunCli({"show", "--json", "--", "--x.hit"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("{\"records\":[{\"source\":\"--x.hit\"")) << run.Out;

    EXPECT_EQ(RunCli({"pack", "--", "-g.hgr", "--x.hit"}).Code, 0);
    EXPECT_EQ(RunCli({"unpack", "--", "-g.hgr", "-out"}).Code, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.Path / "-out" / "練習 2024-05-01.hit"));
}

TEST(CommandLine, OutputThatCannotBeWrittenWholeIsAFailure) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", "--json", hit}, {"show", hit}, {"--help"}}) {
        SCOPED_TRACE(args.front());
        TFullBuffer full(100);
        std::ostream out(&full);
        const TRun run = RunCli(args, &out);
        EXPECT_EQ(run.Code, 2);
        EXPECT_NE(run.Err.find("could not be written"), std::string::npos) << run.Err;
    }
}

// Runs the tool itself with its standard output going to `out` and its errors
// into errFile; its exit code, or -1 when it did not exit.
int SpawnCli(std::vector<std::string> args, const char* out, const std::string& errFile) {
    args.insert(args.begin(), ZENDRO_CLI);
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZENDRO_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The tool itself, its standard output on a device that is always full.
TEST(CommandLine, ShowOntoAFullDeviceExitsWithTwo) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    const std::string errFile = folder.File("err.txt");
    EXPECT_EQ(SpawnCli({"show", "--json", hit}, "/dev/full", errFile), 2);
    EXPECT_NE(ReadFileBytes(errFile).find("could not be written"), std::string::npos);
}

// --version and --help answer on standard output, nothing on standard error, and
// exit with 0; the version is the one the build gives the project.
TEST(CommandLine, VersionAndHelpGoToStandardOutput) {
    const TRun version = RunCli({"--version"});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "zendro-cli " ZENDRO_VERSION "\n");
    EXPECT_EQ(version.Err, "");

    TempFolder folder;
    const std::string outFile = folder.File("out.txt");
    const std::string errFile = folder.File("err.txt");
    for (const auto& [argument, begins] :
         {std::pair{"--version", "zendro-cli " ZENDRO_VERSION "\n"},
          std::pair{"--help", "Shows, packs and unpacks"}}) {
        SCOPED_TRACE(argument);
        std::ofstream(outFile, std::ios::trunc).close();
        std::filesystem::remove(errFile);
        EXPECT_EQ(SpawnCli({argument}, outFile.c_str(), errFile), 0);
        EXPECT_TRUE(ReadFileBytes(outFile).starts_with(begins)) << ReadFileBytes(outFile);
        EXPECT_EQ(ReadFileBytes(errFile), "");
    }
}

// `pdf a.hit b.hit`, the arguments swapped, must leave the record a.hit as it was.
TEST(CommandLine, PdfRefusesToWriteOverAHitOrGroupFile) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    const std::string other = SavedRecord(folder, "b.hit");
    ASSERT_EQ(RunCli({"pack", folder.File("g.hgr"), other}).Code, 0);
    for (const std::string& out : {hit, folder.File("g.hgr"), folder.File("G.HGR")}) {
        SCOPED_TRACE(out);
        const bool existed = std::filesystem::exists(out);
        const std::string before = existed ? ReadFileBytes(out) : "";
        const std::string errFile = folder.File("err.txt");
        std::filesystem::remove(errFile);
        EXPECT_EQ(SpawnCli({"pdf", out, other}, "/dev/null", errFile), 2);
        const std::string err = ReadFileBytes(errFile);
        EXPECT_TRUE(err.starts_with("zendro-cli pdf: ")) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(std::filesystem::exists(out), existed);
        if (existed) {
            EXPECT_EQ(ReadFileBytes(out), before);
        }
    }
    // A record is read whatever its extension's letter case, or without one:
    // given as OUT too, it is never written over either.
    for (const std::string name : {"round.Hit", "round"}) {
        SCOPED_TRACE(name);
        const std::string record = SavedRecord(folder, name);
        const std::string before = ReadFileBytes(record);
        EXPECT_EQ(SpawnCli({"pdf", record, record}, "/dev/null", folder.File("err.txt")), 2);
        EXPECT_EQ(ReadFileBytes(record), before);
    }
}

// `pack a.hit b.hit`, the group's name forgotten, must leave the record a.hit
// as it was; a group file without its extension would not open either.
TEST(CommandLine, PackWritesOnlyToAGroupFile) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    const std::string other = SavedRecord(folder, "b.hit");
    const std::string before = ReadFileBytes(hit);
    for (const std::string& out : {hit, folder.File("group")}) {
        SCOPED_TRACE(out);
        const std::string errFile = folder.File("err.txt");
        EXPECT_EQ(SpawnCli({"pack", out, other}, "/dev/null", errFile), 2);
        const std::string err = ReadFileBytes(errFile);
        EXPECT_TRUE(err.starts_with("zendro-cli pack: ")) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    EXPECT_EQ(ReadFileBytes(hit), before);
    EXPECT_FALSE(std::filesystem::exists(folder.File("group")));
    EXPECT_EQ(RunCli({"pack", folder.File("G.HGR"), other}).Code, 0);
}

// A pipe, a device or a link to one as OUT: the tool refuses in one line that
// names the file once, exits with 2, and the entry stays what it was.
TEST(CommandLine, PackAndPdfKeepDevicesAndPipes) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    ASSERT_EQ(::mkfifo(folder.File("pipe.hgr").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(folder.File("pipe.pdf").c_str(), 0644), 0);
    std::filesystem::create_symlink(folder.File("pipe.hgr"), folder.File("link.pdf"));
    std::vector<std::string> outs = {"pipe.hgr", "pipe.pdf", "link.pdf"};
    // Root may make device nodes: a copy of /dev/full here, so that a tool that
    // failed the test could not replace the system's own.
    if (::mknod(folder.File("device.pdf").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        std::filesystem::create_symlink(folder.File("device.pdf"), folder.File("device.hgr"));
        outs.insert(outs.end(), {"device.pdf", "device.hgr"});
    }
    for (const std::string& name : outs) {
        SCOPED_TRACE(name);
        const std::string out = folder.File(name);
        struct stat before {};
        ASSERT_EQ(::lstat(out.c_str(), &before), 0);
        const std::string command = name.ends_with(".hgr") ? "pack" : "pdf";
        const std::string errFile = folder.File("err.txt");
        std::filesystem::remove(errFile);
        EXPECT_EQ(SpawnCli({command, out, hit}, "/dev/null", errFile), 2);
        const std::string err = ReadFileBytes(errFile);
        EXPECT_EQ(err, "zendro-cli " + command + ": " + out +
                           ": not written: it is not a regular file (a device, a pipe or a "
                           "folder)\n");
        struct stat after {};
        ASSERT_EQ(::lstat(out.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

} // namespace
