#include "cli/GroupArchive.h"

#include "files/HitSaveAndLoad.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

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

struct PlannedFile {
    fs::path Path;
    const TShootRec* Rec;
};

void RefuseLink(const fs::path& path) {
    if (fs::is_symlink(fs::symlink_status(path)))
        throw THitFileError(path.string() + ": is a symbolic link; nothing is written through it");
}

} // namespace

std::string PlainFileName(const std::string& name) {
    std::string plain;
    for (const unsigned char c : name)
        plain += (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) ? '_' : static_cast<char>(c);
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
    grouping.PackRecords(stream, members, fs::path(out).filename().string());
    for (const auto& group : groups)
        grouping.AppendGroup(stream, group);
    WriteFileAtomically(out, std::string(stream.begin(), stream.end()));
}

void UnpackFile(const std::string& groupFile, const std::string& dir, bool overwrite) {
    const TGroupContents contents = ReadGroupFile(groupFile);
    const fs::path root(dir);
    std::vector<PlannedFile> plan;
    std::set<fs::path> folders{root};
    auto planRecord = [&](const fs::path& folder, const TShootRec& rec, const std::string& name) {
        std::string fileName = PlainFileName(name);
        if (!IsHitFileName(fileName))
            fileName += ".hit";
        plan.push_back({folder / fileName, &rec});
    };
    for (const auto& member : contents.Members) {
        if (!member.IsGroup) {
            planRecord(root, member.Rec, member.Name);
            continue;
        }
        const fs::path folder = root / PlainFileName(member.Name);
        folders.insert(folder);
        for (const auto& rec : member.Records)
            planRecord(folder, rec, rec.Memo.FileName);
    }

    std::set<fs::path> seen;
    for (const auto& folder : folders)
        RefuseLink(folder);
    for (const auto& file : plan) {
        if (!seen.insert(file.Path).second)
            throw THitFileError(file.Path.string() + ": two members would be written to this file");
        RefuseLink(file.Path);
        if (!overwrite && fs::exists(file.Path))
            throw THitFileError(file.Path.string() + ": exists (use --force to overwrite)");
    }
    for (const auto& folder : folders)
        fs::create_directories(folder);
    for (const auto& file : plan)
        THitSaver(*file.Rec).SaveToFile(file.Path.string());
}
