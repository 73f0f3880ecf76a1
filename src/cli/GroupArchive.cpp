#include "cli/GroupArchive.h"

#include "files/HitSaveAndLoad.h"

#include <climits>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// The name with separators and control characters replaced by "_".
std::string Defused(const std::string& name) {
    std::string plain;
    for (const unsigned char c : name)
        plain += (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) ? '_' : static_cast<char>(c);
    return plain;
}

TByteStream ReadBytes(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw THitFileError(fileName + ": cannot be opened");
    return TByteStream(std::istreambuf_iterator<char>(in), {});
}

// A group file given to pack becomes one nested group, so it may hold records only.
TByteStream NestableGroup(const std::string& fileName) {
    const TGroupContents contents = ReadGroupFile(fileName);
    for (const auto& member : contents.Members)
        if (member.IsGroup)
            throw THitFileError(fileName + ": holds nested groups and cannot be nested again");
    return ReadBytes(fileName);
}

// The longest name a folder entry can have on the file systems we write to.
constexpr std::size_t MaxEntryName = NAME_MAX;

struct PlannedFile {
    fs::path Path; // relative to the folder unpacked into
    const TShootRec* Rec;
};

struct UnpackPlan {
    std::vector<fs::path> Folders; // relative; the folder unpacked into is ""
    std::vector<PlannedFile> Files;
};

std::string EntryName(const std::string& name) {
    const std::string plain = PlainFileName(name);
    if (plain.size() > MaxEntryName)
        throw THitFileError("member name '" + name + "' is longer than a file name can be (" +
                            std::to_string(MaxEntryName) + " bytes)");
    return plain;
}

// A record's file name: its name made plain and ending in ".hit" (or ".HIT"); a
// name that leaves nothing usable before the extension becomes "unnamed.hit".
std::pair<std::string, std::string> RecordFileName(const std::string& name) {
    std::string stem = Defused(name);
    std::string extension = ".hit";
    if (IsHitFileName(stem)) {
        extension = stem.substr(stem.size() - extension.size());
        stem.resize(stem.size() - extension.size());
    }
    if (stem.empty() || stem == "." || stem == "..")
        stem = "unnamed";
    return {stem, extension};
}

// Where unpacking puts every record of a group, relative to the folder unpacked
// into. Pack and unpack both decide by it, so that pack never writes a group that
// unpack refuses: every name must fit a file name. Names that meet in one folder
// are told apart by a number: "name.hit", "name (2).hit", "name (3).hit".
UnpackPlan PlanUnpack(const TGroupContents& contents) {
    UnpackPlan plan{{""}, {}};
    std::set<fs::path> seen;
    auto unique = [&](const fs::path& folder, const std::string& stem, const std::string& extension) {
        for (int n = 1;; ++n) {
            const std::string number = n == 1 ? "" : " (" + std::to_string(n) + ")";
            const fs::path path = folder / EntryName(stem + number + extension);
            if (seen.insert(path).second)
                return path;
        }
    };
    auto planRecord = [&](const fs::path& folder, const TShootRec& rec, const std::string& name) {
        const auto [stem, extension] = RecordFileName(name);
        plan.Files.push_back({unique(folder, stem, extension), &rec});
    };
    for (const auto& member : contents.Members) {
        if (!member.IsGroup) {
            // A record is named as it names itself, as in a nested group: the
            // directory holds only the first 30 characters of its name.
            planRecord("", member.Rec,
                       member.Rec.Memo.FileName.empty() ? member.Name : member.Rec.Memo.FileName);
            continue;
        }
        const std::string title = PlainFileName(member.Name); // ends in a group extension
        const std::size_t dot = title.size() - 4;
        const fs::path folder = unique("", title.substr(0, dot), title.substr(dot));
        plan.Folders.push_back(folder);
        for (const auto& rec : member.Records)
            planRecord(folder, rec, rec.Memo.FileName);
    }
    return plan;
}

// Refuses what unpacking cannot replace: a link (nothing is written through one
// into a place the group names), an entry of the wrong kind in the way (a folder
// where a file goes, also with force, or a file where a folder goes) and, unless
// overwrite is set, an existing file.
void CheckExisting(const fs::path& root, const UnpackPlan& plan, bool overwrite) {
    auto kind = [](const fs::path& path) { return fs::symlink_status(path).type(); };
    for (const auto& folder : plan.Folders) {
        const fs::path path = root / folder;
        if (kind(path) == fs::file_type::symlink)
            throw THitFileError(path.string() +
                                ": is a symbolic link; nothing is written through it");
        if (kind(path) != fs::file_type::not_found && kind(path) != fs::file_type::directory)
            throw THitFileError(path.string() + ": is in the way of a folder to unpack into");
    }
    for (const auto& file : plan.Files) {
        const fs::path path = root / file.Path;
        switch (kind(path)) {
        case fs::file_type::not_found:
            break;
        case fs::file_type::regular:
            if (!overwrite)
                throw THitFileError(path.string() + ": exists (use --force to overwrite)");
            break;
        case fs::file_type::symlink:
            throw THitFileError(path.string() +
                                ": is a symbolic link; nothing is written through it");
        default:
            throw THitFileError(path.string() + ": is no file and cannot be overwritten");
        }
    }
}

// Creates the folders that are missing and removes them again, if they are still
// empty, unless the unpacking was kept.
class CreatedFolders {
public:
    void Create(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path path = folder; !path.empty() && !fs::exists(path); path = path.parent_path())
            missing.push_back(path);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            fs::create_directory(*it);
            Created.push_back(*it);
        }
    }
    void Keep() { Created.clear(); }
    ~CreatedFolders() {
        std::error_code ignored;
        for (auto it = Created.rbegin(); it != Created.rend(); ++it)
            fs::remove(*it, ignored);
    }

private:
    std::vector<fs::path> Created;
};

} // namespace

std::string PlainFileName(const std::string& name) {
    const std::string plain = Defused(name);
    if (plain.empty() || plain == "." || plain == "..")
        throw THitFileError("member name '" + name + "' is not a usable file name");
    return plain;
}

void PackFiles(const std::string& out, const std::vector<std::string>& files) {
    std::vector<TShootRec> records;
    std::vector<TByteStream> groups;
    for (const auto& file : files) {
        if (IsGroupFileName(file)) {
            groups.push_back(NestableGroup(file));
        } else {
            THitLoader loader;
            loader.LoadFromFile(file);
            records.push_back(loader.ShootRec());
        }
    }
    if (records.size() + groups.size() > GroupMaxMembers)
        throw THitFileError(out + ": a group holds at most 20 members, " +
                            std::to_string(records.size() + groups.size()) + " were given");
    std::vector<const TShootRec*> members;
    for (const auto& rec : records)
        members.push_back(&rec);
    TFileGrouping grouping;
    TByteStream stream;
    grouping.PackRecords(stream, members, StoredGroupTitle(fs::path(out).filename().string()));
    for (const auto& group : groups)
        grouping.AppendGroup(stream, group);
    try {
        PlanUnpack(ReadGroupStream(stream));
    } catch (const THitFileError& error) {
        throw THitFileError(out + ": the group could not be unpacked again: " + error.what());
    }
    WriteFileAtomically(out, std::string(stream.begin(), stream.end()));
}

void UnpackFile(const std::string& groupFile, const std::string& dir, bool overwrite) {
    const TGroupContents contents = ReadGroupFile(groupFile);
    const fs::path root(dir);
    const UnpackPlan plan = [&] {
        try {
            return PlanUnpack(contents);
        } catch (const THitFileError& error) {
            throw THitFileError(groupFile + ": " + error.what());
        }
    }();
    CheckExisting(root, plan, overwrite);
    // Every file is written in full before the first is renamed into place, so
    // that a failure (a full disk among others) leaves the folder as it was.
    CreatedFolders folders;
    for (const auto& folder : plan.Folders)
        folders.Create(root / folder);
    std::deque<TStagedFile> staged;
    for (const auto& file : plan.Files)
        staged.emplace_back((root / file.Path).string(), THitSaver(*file.Rec).FileBytes());
    for (auto& file : staged)
        file.Commit();
    folders.Keep();
}
