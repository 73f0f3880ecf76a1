#include "files/HitFileError.h"

#include <cerrno>
#include <cstring>

namespace {

std::string Reason(TWriteFault fault, int systemError) {
    switch (fault) {
    case TWriteFault::DiskFull:
        return "the disk is full";
    case TWriteFault::NoPermission:
        return "no permission to write there";
    case TWriteFault::ReadOnly:
        return "it is read-only";
    case TWriteFault::NotRegular:
        return "it is not a regular file (a device, a pipe or a folder)";
    case TWriteFault::ForeignLink:
        return "it is another user's link in a shared folder, which is not followed";
    case TWriteFault::NoFolder:
        return "its folder does not exist";
    case TWriteFault::None:
    case TWriteFault::Other:
        break;
    }
    return systemError ? std::strerror(systemError) : "unknown error";
}

} // namespace

THitFileError::THitFileError(TWriteFault fault, const std::string& fileName, int systemError)
    : std::runtime_error(fileName + ": not written: " + Reason(fault, systemError)),
      FFault(fault), FFileName(fileName), FSystemError(systemError) {}

TWriteFault WriteFaultOf(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return TWriteFault::DiskFull;
    case EACCES:
    case EPERM:
        return TWriteFault::NoPermission;
    case EROFS:
    case ETXTBSY:
        return TWriteFault::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return TWriteFault::NoFolder;
    case EISDIR:
        return TWriteFault::NotRegular;
    default:
        return TWriteFault::Other;
    }
}
