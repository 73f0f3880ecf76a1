#include "files/FileBytes.h"

#include "files/HitFileError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string Failure(const std::string& fileName, const std::string& what, int error) {
    return fileName + ": " + what + " (" + std::strerror(error) + ")";
}

// A file descriptor closed when it goes out of scope.
class TFileHandle {
public:
    explicit TFileHandle(int fd) : Fd(fd) {}
    ~TFileHandle() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    int Get() const { return Fd; }

private:
    int Fd;
};

// Temporary files of ours are named ".zendro-PID-N.tmp": short, so that a target
// name of up to 255 bytes still fits, and marked with the writing process, so that
// a later save can tell those whose writer is gone. Earlier versions named them
// ".NAME.tmp-PID-N" after the file NAME they replaced.
constexpr std::string_view TemporaryPrefix = ".zendro-";
constexpr std::string_view TemporarySuffix = ".tmp";

std::string TemporaryName() {
    static std::atomic<unsigned> counter{0};
    return std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(counter++) + std::string(TemporarySuffix);
}

// The process number at the start of "PID-N" (the rest given), else 0.
pid_t LeadingPid(std::string_view text) {
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    return error == std::errc() && end != text.data() && end != text.data() + text.size() &&
                   *end == '-' && pid > 0
               ? pid
               : 0;
}

// The process that wrote a temporary file of ours, given the prefix of the older
// names beside the file saved; 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view olderPrefix) {
    if (name.starts_with(TemporaryPrefix) && name.ends_with(TemporarySuffix))
        return LeadingPid(name.substr(TemporaryPrefix.size()));
    return name.starts_with(olderPrefix) ? LeadingPid(name.substr(olderPrefix.size())) : 0;
}

// Removes the temporary files that writers killed before their rename left beside
// the target; files of running processes are theirs to finish.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& target) {
    std::string olderPrefix(1, '.');
    olderPrefix.append(target).append(".tmp-");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const pid_t pid = WriterOf(entry.path().filename().string(), olderPrefix);
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink(entry.path().c_str());
    }
}

// The temporary file of an atomic write in the target's folder. It is written
// unnamed (O_TMPFILE) where the file system allows, so that a writer killed
// while writing leaves nothing behind, and gets its short name only when it is
// complete, just before the rename; a named one is removed unless it was renamed.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::filesystem::path& folder) : Folder(folder) {
        Fd = ::open(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (Fd < 0)
            Fd = ::open(NewName().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    ~TTemporaryFile() {
        if (Fd >= 0)
            ::close(Fd);
        if (!Path.empty())
            ::unlink(Path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    int Get() const { return Fd; }
    // Closes now so that a failure of the final write-back is seen; returns errno or 0.
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result == 0 ? 0 : errno;
    }
    // Gives an unnamed file its name in the folder; returns errno or 0.
    int Link() {
        if (!Path.empty())
            return 0;
        const std::string self = "/proc/self/fd/" + std::to_string(Fd);
        const std::string name = NewName();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            Path.clear();
            return errno;
        }
        return 0;
    }
    // The name of the complete file, which the caller now owns.
    std::string Release() { return std::exchange(Path, {}); }

private:
    std::string NewName() {
        Path = (Folder / TemporaryName()).string();
        return Path;
    }

    std::filesystem::path Folder;
    std::string Path; // empty while unnamed and once released
    int Fd = -1;
};

// Whether a link may be followed by the rule of the kernel's protected_symlinks:
// in a sticky folder that everyone may write to (/tmp), only links of the user or
// of the folder's owner, so that another user cannot plant one there that turns
// a save into a write over a file of theirs choosing.
bool MayFollow(const std::filesystem::path& link, const struct stat& linkStatus) {
    const std::filesystem::path parent = link.parent_path();
    struct stat folder {};
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The file a save writes: the end of a chain of symbolic links, as editors do, so
// that the link stays and the file it names gets the new content. What the chain
// ends in must be a regular file or nothing yet: a save never replaces a device,
// a pipe or a folder.
std::filesystem::path WriteTarget(const std::string& fileName) {
    std::filesystem::path target = fileName;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return target; // a new file; a missing folder shows when it is written
            throw THitFileError(WriteFaultOf(errno), fileName, errno);
        }
        if (S_ISREG(status.st_mode))
            return target;
        if (!S_ISLNK(status.st_mode))
            throw THitFileError(TWriteFault::NotRegular, fileName);
        if (links == 40)
            throw THitFileError(TWriteFault::Other, fileName, ELOOP);
        if (!MayFollow(target, status))
            throw THitFileError(TWriteFault::ForeignLink, fileName);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            throw THitFileError(WriteFaultOf(error.value()), fileName, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// Refuses to replace an existing file without write permission: root may write
// anything, but a file without any write permission is refused for everyone, as
// its owner meant it to be kept.
void CheckReplaceable(const std::string& target, const struct stat& old,
                      const std::string& fileName) {
    if ((old.st_mode & 0222) == 0)
        throw THitFileError(TWriteFault::ReadOnly, fileName);
    if (::access(target.c_str(), W_OK) != 0)
        throw THitFileError(errno == EACCES ? TWriteFault::ReadOnly : WriteFaultOf(errno),
                            fileName, errno);
}

// Where a save of fileName writes, with what is there now.
struct TWritePlace {
    std::string Target;
    bool Exists = false;
    struct stat Old {};
};

// The place a save of fileName replaces, checked before anything is written.
TWritePlace WritePlace(const std::string& fileName) {
    if (fileName.empty())
        throw THitFileError("no file name to write to");
    TWritePlace place;
    place.Target = WriteTarget(fileName).string();
    place.Exists = ::stat(place.Target.c_str(), &place.Old) == 0;
    if (place.Exists)
        CheckReplaceable(place.Target, place.Old, fileName);
    return place;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Flushes the folder's entry of the renamed file; a failure here loses nothing
// that the rename has not already made visible, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const TFileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace

namespace {

TFileReadError TooLarge(const std::string& fileName, std::size_t maxBytes) {
    return TFileReadError(TFileReadError::TooLarge, fileName +
                                                        ": ファイルが大きすぎます (more than " +
                                                        std::to_string(maxBytes) + " bytes)");
}

} // namespace

std::string ReadFileBytes(const std::string& fileName, std::size_t maxBytes) {
    // Opened without blocking so that a pipe named by mistake cannot hang the read.
    const TFileHandle file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw TFileReadError(errno == ENOENT || errno == ENOTDIR ? TFileReadError::Missing
                                                                 : TFileReadError::Unreadable,
                             Failure(fileName, "cannot be opened", errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw TFileReadError(TFileReadError::Unreadable,
                             Failure(fileName, "cannot be read", errno));
    if (!S_ISREG(info.st_mode))
        throw TFileReadError(TFileReadError::Unreadable, fileName + ": is not a regular file");
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes)
        throw TooLarge(fileName, maxBytes);
    // Read straight into the string, with a byte to spare so that a file that grew
    // is seen; a file that says it is empty (as some system files do) may grow
    // up to the bound.
    const std::size_t limit = std::min(maxBytes, std::numeric_limits<std::size_t>::max() - 1);
    std::string bytes(size + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                throw TooLarge(fileName, maxBytes);
            bytes.resize(std::min(std::max<std::size_t>(2 * got, 65536), limit) + 1);
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw TFileReadError(TFileReadError::Unreadable,
                                 Failure(fileName, "cannot be read", errno));
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    bytes.resize(got);
    return bytes;
}

TStagedFile::TStagedFile(const std::string& fileName, std::string_view bytes) : FileName(fileName) {
    const TWritePlace place = WritePlace(fileName);
    Target = place.Target;
    const std::filesystem::path target(Target);
    Folder = target.has_parent_path() ? target.parent_path().string() : ".";
    RemoveStaleTemporaries(Folder, target.filename().string());
    auto failed = [&](int error) { return THitFileError(WriteFaultOf(error), fileName, error); };
    TTemporaryFile temporary(Folder);
    if (temporary.Get() < 0)
        throw failed(errno);
    if (place.Exists)
        ::fchmod(temporary.Get(), place.Old.st_mode & 07777); // best effort: keep the old permissions
    if (const int error = WriteAll(temporary.Get(), bytes))
        throw failed(error);
    if (::fsync(temporary.Get()) != 0)
        throw failed(errno);
    if (const int error = temporary.Link())
        throw failed(error);
    if (const int error = temporary.Close())
        throw failed(error);
    Temporary = temporary.Release();
}

TStagedFile::~TStagedFile() {
    if (!Temporary.empty())
        ::unlink(Temporary.c_str());
}

void TStagedFile::Commit() {
    if (::rename(Temporary.c_str(), Target.c_str()) != 0)
        throw THitFileError(WriteFaultOf(errno), FileName, errno);
    Temporary.clear();
    SyncFolder(Folder);
}

void WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
    TStagedFile(fileName, bytes).Commit();
}

void CheckWritableFile(const std::string& fileName) {
    WritePlace(fileName);
}
