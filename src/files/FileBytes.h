// Reading a file whole and replacing a file atomically.
#pragma once

#include <string>
#include <string_view>

// The bytes of a regular file. Throws THitFileError when the file is missing,
// is no regular file (a folder, a device or a pipe) or cannot be read.
std::string ReadFileBytes(const std::string& fileName);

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
