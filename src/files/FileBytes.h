// Reading a file whole and replacing a file atomically.
#pragma once

#include <string>
#include <string_view>

// The bytes of a regular file. Throws THitFileError when the file is missing,
// is no regular file (a folder, a device or a pipe) or cannot be read.
std::string ReadFileBytes(const std::string& fileName);

// Writes the bytes to a temporary file in the same folder and renames it over the
// file, so that readers see either the old or the new content and a failed write
// leaves the old file as it was. An existing file keeps its permissions. Throws
// THitFileError when anything fails.
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);
