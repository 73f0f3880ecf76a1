// Shared pieces of the file tests: a temporary folder and sample records.
#pragma once

#include "files/HitSaveAndLoad.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zendro-files-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        Path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string File(const std::string& name) const { return (Path / name).string(); }
    std::filesystem::path Path;
};

// Makes a folder the working folder until the end of the scope.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder)
        : Old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(Old); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path Old;
};

// The file size limit makes the write itself fail half-way, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }

private:
    rlimit Old{};
    void (*OldHandler)(int);
};

// A record of every kind of content a hit file carries: Japanese texts, comments
// that need quotes, negative positions, outside scores, exception shots and spares.
inline TShootRec SampleRecord(const std::string& fileName = "練習 2024-05-01.hit") {
    TShootRec rec;
    rec.Memo = {fileName, "1.2", "メモ: 風強し, \"注意\"", "spare text", 45413.75, "晴れ 18℃", 70,
                F122,     Game};
    rec.SetGridSize(3, 2);
    const TArrowPosRec shots[] = {
        {1, 0, 0, ScoreX, 1, 0, 0, ""},
        {2, -120, 95, 9, 1, 0, 0, "例外ショット"},
        {3, 1500, -1800, ScoreMiss, 0, 0, 0, "a, \"b\" c"},
        {4, -2500, 2600, ScoreOutside, 1, 7, 200, "  blanks  "},
    };
    for (const TArrowPosRec& shot : shots)
        rec.Arrows[shot.Index] = shot;
    return rec;
}

// Every field a hit file stores; ShotCount, RingCount and the rest are not stored.
inline void ExpectSameStoredFields(const TShootRec& actual, const TShootRec& expected) {
    EXPECT_EQ(actual.Memo, expected.Memo);
    EXPECT_EQ(actual.ShtLmtInEnd, expected.ShtLmtInEnd);
    EXPECT_EQ(actual.EndLmtNum, expected.EndLmtNum);
    EXPECT_EQ(actual.Arrows, expected.Arrows);
}
