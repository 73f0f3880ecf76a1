// What a file held when the program last read or wrote it, so that a save over
// it can tell whether another program changed it meanwhile: its identity, size
// and modification time, and when any of these differ, its bytes (a file
// touched or written back unchanged is no change).
#pragma once

#include <ctime>
#include <string>
#include <sys/types.h>

class TFileStamp {
public:
    // Knows no file: nothing counts as changed.
    TFileStamp() = default;
    // The file fileName as it is on disk now, holding bytes (just read or written).
    TFileStamp(const std::string& fileName, std::string bytes);

    // Whether fileName is the stamped file and now holds other bytes than it did;
    // a file that cannot be read any more counts as changed; one that is gone,
    // or a folder, pipe or device in its place (which no write replaces), not.
    bool ChangedOnDisk(const std::string& fileName) const;

private:
    std::string FileName; // empty when no file is known
    std::string Bytes;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
};
