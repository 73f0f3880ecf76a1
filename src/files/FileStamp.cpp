#include "files/FileStamp.h"

#include "files/FileBytes.h"
#include "files/HitFileError.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

TFileStamp::TFileStamp(const std::string& fileName, std::string bytes)
    : FileName(fileName), Bytes(std::move(bytes)) {
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0)
        return; // nothing on disk to compare with later: any file then is compared by bytes
    Device = status.st_dev;
    Inode = status.st_ino;
    Size = status.st_size;
    Modified = status.st_mtim;
}

bool TFileStamp::ChangedOnDisk(const std::string& fileName) const {
    if (FileName.empty() || fileName != FileName)
        return false;
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0)
        return errno != ENOENT;
    if (!S_ISREG(status.st_mode))
        return false; // no file any more: the write refuses it and says why
    if (status.st_dev == Device && status.st_ino == Inode && status.st_size == Size &&
        status.st_mtim.tv_sec == Modified.tv_sec && status.st_mtim.tv_nsec == Modified.tv_nsec)
        return false;
    try {
        return ReadFileBytes(fileName) != Bytes;
    } catch (const THitFileError&) {
        return true;
    }
}
