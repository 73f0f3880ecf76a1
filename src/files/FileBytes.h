// Reading a file whole and replacing a file atomically.
#pragma once

#include "files/HitFileError.h"

#include <limits>
#include <string>
#include <string_view>

// Why a file could not be read, for callers that tell the user in their own words.
class TFileReadError : public THitFileError {
public:
    enum TCause {
        Missing,    // no file of that name
        Unreadable, // no regular file (a folder, a device or a pipe), or a failed read
        TooLarge,   // larger than the caller reads
    };
    TFileReadError(TCause cause, const std::string& what) : THitFileError(what), Cause(cause) {}
    TCause Cause;
};

// The bytes of a regular file of at most maxBytes bytes, read once into the
// string returned. Throws TFileReadError when the file is missing, is no regular
// file or cannot be read, or holds more than maxBytes ("ファイルが大きすぎます"):
// a file whose size says so is refused before any of it is read, and one that
// grows while it is read as soon as it passes the bound.
std::string ReadFileBytes(const std::string& fileName,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes the bytes to a temporary file in the same folder and renames it over the
// file, so that readers see either the old or the new content and a failed or
// killed write leaves the old file as it was and no temporary file that stays. A
// symbolic link is written through to the file it names, unless another user
// planted it in a sticky folder that everyone may write to (/tmp); an existing
// file keeps its permissions. Throws THitFileError, with its TWriteFault, when
// anything fails, when the path names something other than a regular file (a
// device, a pipe, a folder), and for an existing file without write permission
// (for root too); nothing is changed then.
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);

// Throws THitFileError as WriteFileAtomically does before it writes anything, so
// that work whose result goes to the file can be refused before it starts.
void CheckWritableFile(const std::string& fileName);

// The first step of WriteFileAtomically, kept apart so that several files can be
// replaced together: each is written in full under a temporary name in its folder
// (throwing as WriteFileAtomically does), and only when all are written is each
// renamed into place by Commit. A file not committed is removed with its object.
class TStagedFile {
public:
    TStagedFile(const std::string& fileName, std::string_view bytes);
    ~TStagedFile();
    TStagedFile(const TStagedFile&) = delete;
    TStagedFile& operator=(const TStagedFile&) = delete;
    // Renames the written file over the target. Throws THitFileError.
    void Commit();

private:
    std::string FileName;  // as given, for messages
    std::string Target;    // the file written: the end of any symbolic links
    std::string Folder;    // the target's folder
    std::string Temporary; // the written file's name until it is committed
};
