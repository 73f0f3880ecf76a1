// Hit files: one shoot record as lines of text; group member texts; file-name tests.
#pragma once

#include "model/HitDataType.h"

#include <stdexcept>
#include <string>
#include <vector>

// Raised by every reader and writer of hit and group files; the text says what is wrong.
class THitFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a record as a hit file (CP932, CR LF). Writing is atomic: a temporary
// file in the same folder is renamed over the old one.
class THitSaver {
public:
    explicit THitSaver(const TShootRec& rec);
    // Does nothing for an empty name; throws THitFileError when the file cannot be written.
    void SaveToFile(const std::string& fileName) const;
    // The lines of the file, without line ends (UTF-8).
    std::vector<std::string> Lines() const;

private:
    TShootRec Rec;
};

// Reads a hit file or a group member's lines into a record.
class THitLoader {
public:
    // Throws THitFileError when the file is missing or unreadable.
    void LoadFromFile(const std::string& fileName);
    // Lines in UTF-8, without line ends. Throws THitFileError.
    void LoadFromList(const std::vector<std::string>& lines);
    const TShootRec& ShootRec() const { return Rec; }
    TShootRec& ShootRec() { return Rec; }

private:
    TShootRec Rec;
};

bool IsHitFileName(const std::string& name);
bool IsGroupFileName(const std::string& name);
// The existing file a path names, as the file system spells it; empty when none.
std::string FoundFileName(const std::string& path);
