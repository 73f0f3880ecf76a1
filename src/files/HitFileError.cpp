/*
 * Turns a failed write into an exception whose text reads "name: not written: reason", and keeps
 * the fault, name and error number for callers that word it themselves. WriteFaultOf sorts a
 * system error number into the fault such an exception carries.
 */
#include "files/HitFileError.h"

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// Indexed by TWriteFault; None and Other have the system's own words.
const char* const Reasons[] = {
    nullptr,
    "the disk is full",
    "no permission to write there",
    "it is read-only",
    "it is not a regular file (a device, a pipe or a folder)",
    "it is another user's link in a shared folder, which is not followed",
    "its folder does not exist",
    nullptr,
};
// Other must stay last: a fault inserted before it without its row here then stops the build
// instead of shifting the reasons.
static_assert(std::size(Reasons) == static_cast<std::size_t>(TWriteFault::Other) + 1);

std::string Reason(TWriteFault fault, int systemError) {
    if (const char* reason = Reasons[static_cast<std::size_t>(fault)])
        return reason;
    return systemError ? std::strerror(systemError) : "unknown error";
}

} // namespace

THitFileError::THitFileError(TWriteFault fault, const std::string& fileName, int systemError)
    : std::runtime_error(fileName + ": not written: " + Reason(fault, systemError)),
      FFault(fault), FFileName(fileName), FSystemError(systemError) {}

// ForeignLink is never returned, as no error number stands for it.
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
