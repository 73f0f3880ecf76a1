#include "files/FileBytes.h"

#include "files/HitFileError.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
    // Closes now so that a failure of the final write-back is seen; returns errno or 0.
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int Fd;
};

// The temporary file of an atomic write; removed unless it was renamed into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::string& target) : Path(UniqueName(target)) {}
    ~TTemporaryFile() {
        if (!Kept)
            ::unlink(Path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    const std::string& Name() const { return Path; }
    void Keep() { Kept = true; }

private:
    static std::string UniqueName(const std::string& target) {
        static std::atomic<unsigned> counter{0};
        const std::filesystem::path path(target);
        std::string name = path.filename().string();
        name.insert(0, 1, '.');
        name.append(".tmp-").append(std::to_string(::getpid()));
        name.append("-").append(std::to_string(counter++));
        return (path.parent_path() / name).string();
    }

    std::string Path;
    bool Kept = false;
};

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
void SyncFolder(const std::string& fileName) {
    const std::filesystem::path parent = std::filesystem::path(fileName).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    const TFileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace

std::string ReadFileBytes(const std::string& fileName) {
    // Opened without blocking so that a pipe named by mistake cannot hang the read.
    const TFileHandle file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw THitFileError(Failure(fileName, "cannot be opened", errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw THitFileError(Failure(fileName, "cannot be read", errno));
    if (!S_ISREG(info.st_mode))
        throw THitFileError(fileName + ": is not a regular file");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw THitFileError(Failure(fileName, "cannot be read", errno));
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
    if (fileName.empty())
        throw THitFileError("no file name to write to");
    TTemporaryFile temporary(fileName);
    TFileHandle file(
        ::open(temporary.Name().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0)
        throw THitFileError(Failure(fileName, "cannot be written", errno));
    struct stat old {};
    if (::stat(fileName.c_str(), &old) == 0)
        ::fchmod(file.Get(), old.st_mode & 07777); // best effort: keep the old permissions
    if (const int error = WriteAll(file.Get(), bytes))
        throw THitFileError(Failure(fileName, "cannot be written", error));
    if (::fsync(file.Get()) != 0)
        throw THitFileError(Failure(fileName, "cannot be written", errno));
    if (const int error = file.Close())
        throw THitFileError(Failure(fileName, "cannot be written", error));
    if (::rename(temporary.Name().c_str(), fileName.c_str()) != 0)
        throw THitFileError(Failure(fileName, "cannot be replaced", errno));
    temporary.Keep();
    SyncFolder(fileName);
}
