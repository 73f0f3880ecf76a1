// Where the writers of the program may write: never over a device, a pipe, a
// folder or a socket, never through another user's link in a shared folder, and
// failures that name the file once with their cause.
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every writer of the core, each writing a small file to the path given.
struct Writer {
    const char* Name;
    std::function<void(const std::string&)> Write;
};

const Writer Writers[] = {
    {"WriteFileAtomically", [](const std::string& path) { WriteFileAtomically(path, "new"); }},
    {"THitSaver", [](const std::string& path) { THitSaver(SampleRecord()).SaveToFile(path); }},
    {"WriteGroupFile", [](const std::string& path) { WriteGroupFile(path, {SampleRecord()}); }},
    {"TStagedFile", [](const std::string& path) { TStagedFile(path, "new").Commit(); }},
    {"CheckWritableFile", [](const std::string& path) { CheckWritableFile(path); }},
};

// The fault a writer raised; None when it wrote.
TWriteFault FaultOf(const Writer& writer, const std::string& path) {
    try {
        writer.Write(path);
    } catch (const THitFileError& error) {
        return error.Fault();
    }
    return TWriteFault::None;
}

// The kind and the identity of a folder entry, links not followed.
struct Entry {
    mode_t Kind;
    ino_t Inode;
    bool operator==(const Entry&) const = default;
};

Entry EntryOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {0, 0};
    return {status.st_mode & S_IFMT, status.st_ino};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A listening Unix socket at path, closed and removed with the object.
class SocketFile {
public:
    explicit SocketFile(const std::string& path) : Fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (::bind(Fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            throw std::runtime_error("no socket at " + path);
    }
    ~SocketFile() { ::close(Fd); }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int Fd;
};

// Something that is not a regular file, at the end of the path or of a link of
// the user's own, stays as it is, and no writer leaves a file beside it.
TEST(WritePlace, DevicesPipesFoldersAndSocketsAreRefusedAndKept) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("pipe.hgr").c_str(), 0644), 0);
    fs::create_directory(folder.File("folder.hit"));
    const SocketFile socket(folder.File("socket.hit"));
    fs::create_symlink(folder.File("pipe.hgr"), folder.File("link-to-pipe.hgr"));
    std::vector<std::string> paths = {"pipe.hgr", "folder.hit", "socket.hit", "link-to-pipe.hgr"};
    // Only root can make a device node: the device /dev/full is, as a copy here,
    // so that a writer that failed the test could not replace the system's own.
    if (::mknod(folder.File("full.pdf").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        fs::create_symlink(folder.File("full.pdf"), folder.File("link-to-full.hit"));
        paths.insert(paths.end(), {"full.pdf", "link-to-full.hit"});
    }
    const std::vector<std::string> before = Names(folder.Path);
    for (const Writer& writer : Writers) {
        for (const std::string& name : paths) {
            SCOPED_TRACE(std::string(writer.Name) + " " + name);
            const std::string path = folder.File(name);
            const Entry entry = EntryOf(path);
            EXPECT_EQ(FaultOf(writer, path), TWriteFault::NotRegular);
            EXPECT_EQ(EntryOf(path), entry);
        }
    }
    EXPECT_EQ(Names(folder.Path), before);
    EXPECT_EQ(EntryOf(folder.File("pipe.hgr")).Kind, mode_t(S_IFIFO));
}

// The rule of the kernel's protected_symlinks, which the writers apply
// themselves: in a sticky folder everyone may write to, a link is followed only
// when the user or the folder's owner owns it. Links of other users need root
// to be made; those cases are left out for other users.
TEST(WritePlace, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    enum Owner { Me, Other, Third };
    struct Case {
        const char* Name;
        mode_t FolderMode;
        Owner FolderOwner;
        Owner LinkOwner;
        bool Followed;
    };
    const Case cases[] = {
        {"own link in a shared folder", 01777, Me, Me, true},
        {"another user's link in a shared folder", 01777, Me, Other, false},
        {"another user's link in their own shared folder", 01777, Other, Other, true},
        {"a third user's link in another user's shared folder", 01777, Other, Third, false},
        {"another user's link in a shared folder without the sticky bit", 0777, Me, Other, true},
        {"another user's link in a sticky folder only its owner writes", 01755, Me, Other, true},
    };
    const uid_t me = ::geteuid();
    const uid_t uids[] = {me, 4242, 4343};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (me != 0 && (c.FolderOwner != Me || c.LinkOwner != Me))
            continue;
        TempFolder folder;
        const std::string victim = folder.File("victim.hit");
        WriteFileAtomically(victim, "theirs");
        const fs::path shared = folder.Path / "shared";
        fs::create_directory(shared);
        const std::string link = (shared / "round.hit").string();
        fs::create_symlink(victim, link);
        ASSERT_EQ(::lchown(link.c_str(), uids[c.LinkOwner], static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chown(shared.c_str(), uids[c.FolderOwner], static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.FolderMode), 0);
        for (const Writer& writer : Writers) {
            SCOPED_TRACE(writer.Name);
            const TWriteFault fault = FaultOf(writer, link);
            EXPECT_EQ(fault, c.Followed ? TWriteFault::None : TWriteFault::ForeignLink);
            EXPECT_TRUE(fs::is_symlink(link));
            if (!c.Followed) {
                EXPECT_EQ(ReadFileBytes(victim), "theirs");
            }
        }
        if (c.Followed) {
            EXPECT_NE(ReadFileBytes(victim), "theirs");
        }
        EXPECT_EQ(Names(shared), std::vector<std::string>{"round.hit"});
    }
}

// A write that fails says it once: the file and the cause, which the program
// turns into its own words.
TEST(WritePlace, FailuresNameTheFileOnceWithTheirCause) {
    TempFolder folder;
    const std::string missing = folder.File("none/round.hit");
    try {
        WriteFileAtomically(missing, "x");
        FAIL() << "no error";
    } catch (const THitFileError& error) {
        EXPECT_EQ(error.Fault(), TWriteFault::NoFolder);
        EXPECT_EQ(error.FileName(), missing);
        const std::string what = error.what();
        EXPECT_EQ(what.find(missing), 0u) << what;
        EXPECT_EQ(what.find(missing, 1), std::string::npos) << what;
        EXPECT_NE(what.find("its folder does not exist"), std::string::npos) << what;
    }
    const std::pair<int, TWriteFault> causes[] = {
        {ENOSPC, TWriteFault::DiskFull},     {EDQUOT, TWriteFault::DiskFull},
        {EACCES, TWriteFault::NoPermission}, {EPERM, TWriteFault::NoPermission},
        {EROFS, TWriteFault::ReadOnly},      {ENOENT, TWriteFault::NoFolder},
        {EISDIR, TWriteFault::NotRegular},   {EIO, TWriteFault::Other},
    };
    for (const auto& [error, fault] : causes)
        EXPECT_EQ(WriteFaultOf(error), fault) << error;
    const THitFileError full(TWriteFault::DiskFull, "/media/card/small.hit", ENOSPC);
    EXPECT_STREQ(full.what(), "/media/card/small.hit: not written: the disk is full");
}

} // namespace
