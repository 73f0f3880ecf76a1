// The command line of zendro-cli: arguments, help, "--", exit codes and lost output.
#include "../core/file_fixtures.h"
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

namespace {

struct TRun {
    int Code = -1;
    std::string Out;
    std::string Err;
};

TRun RunCli(std::vector<std::string> args, std::ostream* out = nullptr) {
    args.insert(args.begin(), "zendro-cli");
    std::vector<const char*> argv;
    for (const auto& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream captured, err;
    TRun run;
    run.Code =
        RunCommandLine(static_cast<int>(argv.size()), argv.data(), out ? *out : captured, err);
    run.Out = captured.str();
    run.Err = err.str();
    return run;
}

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

// The tool itself, its standard output on a device that is always full.
TEST(CommandLine, ShowOntoAFullDeviceExitsWithTwo) {
    TempFolder folder;
    const std::string hit = SavedRecord(folder, "a.hit");
    const std::string errFile = folder.File("err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    const char* argv[] = {ZENDRO_CLI, "show", "--json", hit.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, ZENDRO_CLI, &actions, nullptr, const_cast<char**>(argv), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ReadFileBytes(errFile).find("could not be written"), std::string::npos);
}

} // namespace
