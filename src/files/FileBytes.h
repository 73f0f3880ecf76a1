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
// symbolic link is written through to the file it names; an existing file keeps
// its permissions. Throws THitFileError when anything fails, and for an existing
// file without write permission (for root too).
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);
