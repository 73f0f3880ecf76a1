// The error every reader and writer of hit and group files raises.
#pragma once

#include <stdexcept>
#include <string>

// Why a file could not be written, so that the program can say it in its own
// words and name the file once.
enum class TWriteFault {
    None,         // not a write failure; the text says what is wrong
    DiskFull,     // no space left, or the user's quota is used up
    NoPermission, // the user may not write there
    ReadOnly,     // the file or its file system is read-only
    NotRegular,   // a device, a pipe, a folder or a socket is in the file's place
    ForeignLink,  // another user's link in a shared folder, which is not followed
    NoFolder,     // the folder to write into does not exist
    Other,        // any other failure of the system; SystemError says which
};

// The text says what is wrong (and where: the file, line or member).
class THitFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A file that was not written: the text names it once, with the reason in
    // English; the file is as it was.
    THitFileError(TWriteFault fault, const std::string& fileName, int systemError = 0);

    TWriteFault Fault() const { return FFault; }
    const std::string& FileName() const { return FFileName; }
    int SystemError() const { return FSystemError; }

private:
    TWriteFault FFault = TWriteFault::None;
    std::string FFileName;
    int FSystemError = 0;
};

// The fault of a failed system call's error number.
TWriteFault WriteFaultOf(int systemError);
