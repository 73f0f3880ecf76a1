#include "files/HitSaveAndLoad.h"

#include "files/CommaText.h"
#include "files/DateText.h"
#include "files/TextCodec.h"
#include "files/TextLines.h"

#include <charconv>
#include <filesystem>
#include <iterator>

namespace {

constexpr std::size_t MemoLineCount = 11;
constexpr std::size_t ShotItemCount = 8;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string AtLine(std::size_t line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// What is written must read back: a file above the reader's bound is refused.
void CheckFileSize(std::size_t size, std::size_t maxBytes) {
    if (size > maxBytes)
        throw THitFileError("ファイルが大きすぎます (" + std::to_string(size) + " bytes; at most " +
                            std::to_string(maxBytes) + ")");
}

// ---- Writing ----

// Every text goes on a line of its own or into a shot line: a line break would
// split it and shift every line after it. what() names the text in the error,
// and is called only when there is one.
template <typename What> void CheckText(std::string_view text, What what) {
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw THitFileError(what() + " holds a line break");
    if (!IsValidUtf8(text))
        throw THitFileError(what() + " is not valid UTF-8");
}

void CheckText(std::string_view text, const char* what) {
    CheckText(text, [what] { return std::string(what); });
}

void CheckWritable(const TShootRec& rec) {
    if (rec.ShtLmtInEnd <= 0 || rec.EndLmtNum <= 0)
        throw THitFileError("shots per end and ends must be positive; the record has " +
                            std::to_string(rec.ShtLmtInEnd) + " x " +
                            std::to_string(rec.EndLmtNum));
    if (static_cast<long long>(rec.ShtLmtInEnd) * rec.EndLmtNum > MaxShotsInRecord)
        throw THitFileError("a record holds at most " + std::to_string(MaxShotsInRecord) +
                            " shots");
    if (rec.Arrows.size() < static_cast<std::size_t>(rec.TotalShots()) + 1)
        throw THitFileError("the record has " + std::to_string(rec.Arrows.size()) +
                            " arrow entries for " + std::to_string(rec.TotalShots()) + " shots");
    CheckText(rec.Memo.FileName, "the file name");
    CheckText(rec.Memo.MemoText, "the memo text");
    CheckText(rec.Memo.Spare, "the spare text");
    CheckText(rec.Memo.Condition, "the condition");
    for (int i = 1; i <= rec.TotalShots(); ++i)
        CheckText(rec.Arrows[i].Comment,
                  [i] { return "the comment of shot " + std::to_string(i); });
}

// Written straight into the text: a record has up to thousands of them, and a
// group's bytes are built to tell whether it changed. Numbers need no quotes.
void AppendShotLine(std::string& text, const TArrowPosRec& arrow) {
    for (const std::int32_t number : {arrow.Index, arrow.PosX, arrow.PosY,
                                      std::int32_t{arrow.Score}, std::int32_t{arrow.Counted},
                                      std::int32_t{arrow.Spare1}, std::int32_t{arrow.Spare2}}) {
        char digits[12];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
        text += ',';
    }
    AppendCommaItem(text, arrow.Comment);
}

// The first eleven lines of a record's file: its memo, name and counts.
std::vector<std::string> MemoLines(const TShootRec& rec) {
    CheckWritable(rec);
    const auto date = DateTimeToText(rec.Memo.Date);
    if (!date)
        throw THitFileError("the date lies outside the years 1 to 9999");
    const TMemoList& memo = rec.Memo;
    std::vector<std::string> lines{memo.FileName,
                                   HitFileVersion,
                                   memo.MemoText,
                                   memo.Spare,
                                   *date,
                                   memo.Condition,
                                   std::to_string(memo.Distance),
                                   FaceTypeToText(memo.FaceType),
                                   std::to_string(memo.RecordKind),
                                   std::to_string(rec.ShtLmtInEnd),
                                   std::to_string(rec.EndLmtNum)};
    return lines;
}

// The memo lines and then the shot lines, each ended by CR LF.
std::string RecordText(const std::vector<std::string>& memoLines, const TShootRec& rec) {
    std::string text = JoinLines(memoLines);
    text.reserve(text.size() + 32 * static_cast<std::size_t>(rec.TotalShots()));
    for (int i = 1; i <= rec.TotalShots(); ++i) {
        AppendShotLine(text, rec.Arrows[i]);
        text += "\r\n";
    }
    return text;
}

// ---- Reading ----

// The number a text holds; what() names the text in the error, and is called
// only when there is one, as most texts read hold their number.
template <typename What> std::int32_t ParseInteger(std::string_view text, What what) {
    text = Trimmed(text);
    const auto value = DecimalInteger(text);
    if (!value)
        throw THitFileError(what() + " '" + std::string(text) +
                            "' is not a 32-bit decimal integer");
    return *value;
}

std::int32_t LineInteger(const std::vector<std::string>& lines, std::size_t line,
                         const char* what) {
    return ParseInteger(lines[line - 1], [&] { return AtLine(line, what); });
}

// Bytes of the record keep the low 8 bits of the number read.
std::uint8_t LowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}

TArrowPosRec ReadShotLine(std::string_view text, std::size_t line) {
    const std::vector<std::string> items = SplitCommaText(text, ShotItemCount);
    if (items.size() < ShotItemCount)
        throw THitFileError(
            AtLine(line, "a shot line needs 8 items; it has " + std::to_string(items.size())));
    auto item = [&](std::size_t i) {
        return ParseInteger(items[i],
                            [&] { return AtLine(line, "item " + std::to_string(i + 1)); });
    };
    return {item(0),          item(1),          item(2),          LowByte(item(3)),
            LowByte(item(4)), LowByte(item(5)), LowByte(item(6)), items[7]};
}

int ReadShotCount(std::int32_t shotsPerEnd, std::int32_t ends) {
    if (shotsPerEnd <= 0 || ends <= 0)
        throw THitFileError("shots per end (" + std::to_string(shotsPerEnd) + ") and ends (" +
                            std::to_string(ends) + ") must be positive");
    const long long shots = static_cast<long long>(shotsPerEnd) * ends;
    if (shots > MaxShotsInRecord)
        throw THitFileError(std::to_string(shotsPerEnd) + " x " + std::to_string(ends) +
                            " shots are more than a record holds (" +
                            std::to_string(MaxShotsInRecord) + ")");
    return static_cast<int>(shots);
}

// The shots placed, from shot 1 up to the first slot stored as never placed.
int PlacedShotCount(const TShootRec& rec) {
    int count = 0;
    while (count < rec.TotalShots() && rec.Arrows[count + 1].Index != 0)
        ++count;
    return count;
}

// Reads a record line by line from a source of lines (Next gives each line, valid
// until the next call, and std::nullopt at the end; CountLines counts ahead without
// converting). Lines after the last shot line are never read, and a fault is
// reported as soon as its line is read.
template <typename LineSource> TShootRec ReadRecord(LineSource& source) {
    const std::size_t memoLines = source.CountLines(MemoLineCount);
    if (memoLines < MemoLineCount)
        throw THitFileError("a hit record needs at least 11 lines; there are " +
                            std::to_string(memoLines));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < MemoLineCount; ++i)
        lines.emplace_back(*source.Next());
    TShootRec rec;
    TMemoList& memo = rec.Memo;
    memo.FileName = TrimmedRight(lines[0]);
    memo.Version = lines[1];
    memo.MemoText = lines[2];
    memo.Spare = lines[3];
    const auto date = TextToDateTime(lines[4]);
    if (!date)
        throw THitFileError(
            AtLine(5, "'" + lines[4] + "' is not a date in the form yyyy/MM/dd H:mm:ss"));
    memo.Date = *date;
    memo.Condition = lines[5];
    memo.Distance = LowByte(LineInteger(lines, 7, "the distance"));
    memo.FaceType = TextToFaceType(lines[7]);
    memo.RecordKind = LowByte(LineInteger(lines, 9, "the record kind"));
    const std::int32_t shotsPerEnd = LineInteger(lines, 10, "shots per end");
    const std::int32_t ends = LineInteger(lines, 11, "ends");
    const int shots = ReadShotCount(shotsPerEnd, ends);
    rec.SetGridSize(shotsPerEnd, ends);
    for (int i = 1; i <= shots; ++i) {
        const auto line = source.Next();
        if (!line)
            throw THitFileError("the record has " + std::to_string(shots) + " shots but only " +
                                std::to_string(i - 1) + " shot lines");
        rec.Arrows[i] = ReadShotLine(*line, MemoLineCount + i);
    }
    rec.ShotCount = PlacedShotCount(rec);
    return rec;
}

// Reads a record from a text in a known encoding.
TShootRec ReadRecordText(std::string_view bytes, TTextEncoding encoding) {
    TEncodedLineReader reader(bytes, encoding);
    return ReadRecord(reader);
}

// The lines of a list as a source of lines for ReadRecord.
class TListLines {
public:
    explicit TListLines(const std::vector<std::string>& lines) : Lines(lines) {}
    std::optional<std::string_view> Next() {
        if (Taken == Lines.size())
            return std::nullopt;
        return Lines[Taken++];
    }
    std::size_t CountLines(std::size_t atMost) const {
        return std::min(atMost, Lines.size() - Taken);
    }

private:
    const std::vector<std::string>& Lines;
    std::size_t Taken = 0;
};

template <typename Action> auto WithContext(const std::string& context, Action action) {
    try {
        return action();
    } catch (const THitFileError& error) {
        throw THitFileError(context + ": " + error.what());
    }
}

std::string_view Extension(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : base.substr(dot);
}

std::string PaddedName(const std::string& name) {
    const std::size_t length = Utf16Length(name);
    return length >= GroupNameChars ? name : name + std::string(GroupNameChars - length, ' ');
}

// ---- Groups ----

TShootRec ReadMemberRecord(TByteView member) {
    // Taken exactly as stored: a leading U+FEFF belongs to the record's name.
    const std::string_view text(reinterpret_cast<const char*>(member.data()), member.size());
    if (!IsValidUtf8(text))
        throw THitFileError("the record text is not valid UTF-8");
    return ReadRecordText(text, TTextEncoding::Utf8);
}

std::string MemberContext(std::size_t index, const std::string& name) {
    return "member " + std::to_string(index + 1) + " '" + name + "'";
}

// A group can be nested when its title marks it as a group (so that it reads back
// as one) and it holds no group itself.
void CheckNestable(const TGroupDirectory& group) {
    if (!IsGroupFileName(group.Title))
        throw THitFileError("the appended group's name '" + group.Title +
                            "' does not end in .hgr or .HGR; it would read back as a record");
    for (const auto& entry : group.Entries)
        if (IsGroupFileName(entry.Name))
            throw THitFileError("the appended group holds the group '" + entry.Name +
                                "'; groups nest one level only");
}

// The data of a directory's entry, where it lies in its container.
TByteView EntryData(TByteView container, const TGroupEntry& entry) {
    return container.subspan(static_cast<std::size_t>(entry.Position),
                             static_cast<std::size_t>(entry.Size));
}

std::vector<TShootRec> ReadNestedGroup(TByteView group) {
    TGroupDirectory directory;
    THitFileCombine().ReadDirectory(group, directory);
    std::vector<TShootRec> records;
    for (std::size_t i = 0; i < directory.Entries.size(); ++i) {
        const std::string& name = directory.Entries[i].Name;
        // Its members are records whatever their names; one that is no record
        // but named as a group is a group nested too deep.
        WithContext(MemberContext(i, name), [&] {
            try {
                records.push_back(ReadMemberRecord(EntryData(group, directory.Entries[i])));
            } catch (const THitFileError&) {
                if (IsGroupFileName(name))
                    throw THitFileError(
                        "a group inside a nested group; groups nest one level only");
                throw;
            }
        });
    }
    return records;
}

} // namespace

THitSaver::THitSaver(const TShootRec& rec) : Rec(rec) {}

std::vector<std::string> THitSaver::Lines() const {
    std::vector<std::string> lines = MemoLines(Rec);
    lines.reserve(MemoLineCount + Rec.TotalShots());
    for (int i = 1; i <= Rec.TotalShots(); ++i)
        AppendShotLine(lines.emplace_back(), Rec.Arrows[i]);
    return lines;
}

std::string THitSaver::FileBytes() const {
    const std::string text = RecordText(MemoLines(Rec), Rec);
    // CP932 maps a few characters onto others (the yen sign onto the backslash,
    // for one); such a text is kept exactly by writing UTF-8 instead.
    const auto cp932 = ConvertText(text, TTextEncoding::Utf8, TTextEncoding::Cp932);
    std::string bytes =
        cp932 && ConvertText(*cp932, TTextEncoding::Cp932, TTextEncoding::Utf8) == text
            ? *cp932
            : std::string(Utf8Mark) + text;
    CheckFileSize(bytes.size(), MaxHitFileBytes);
    return bytes;
}

void THitSaver::SaveToFile(const std::string& fileName) const {
    if (fileName.empty())
        return;
    WriteFileAtomically(fileName, FileBytes());
}

std::string THitLoader::LoadFromFile(const std::string& fileName) {
    std::string bytes = ReadFileBytes(fileName, MaxHitFileBytes);
    WithContext(fileName, [&] { LoadFromBytes(bytes); });
    return bytes;
}

void THitLoader::LoadFromBytes(std::string_view bytes) {
    // The lines the record uses decide the encoding: a text that is no CP932 is
    // read once more as UTF-8.
    const TEncodingGuess guess = GuessEncoding(bytes);
    for (const TTextEncoding encoding : guess.Candidates) {
        try {
            Rec = ReadRecordText(bytes.substr(guess.MarkSize), encoding);
            return;
        } catch (const TTextDecodeError&) {
        }
    }
    throw THitFileError("the text is neither CP932 nor UTF-8 nor UTF-16 with a byte-order mark");
}

void THitLoader::LoadFromList(const std::vector<std::string>& lines) {
    TListLines source(lines);
    Rec = ReadRecord(source);
}

bool IsHitFileName(const std::string& name) {
    const std::string_view extension = Extension(name);
    return extension == ".hit" || extension == ".HIT";
}

bool IsGroupFileName(const std::string& name) {
    const std::string_view extension = Extension(name);
    return extension == ".hgr" || extension == ".HGR";
}

std::string StoredGroupTitle(const std::string& name) {
    if (!IsGroupFileName(name) || !IsValidUtf8(name) || Utf16Length(name) <= GroupNameChars)
        return name;
    const std::string_view extension = Extension(name);
    const std::string_view stem = std::string_view(name).substr(0, name.size() - extension.size());
    return std::string(Utf16Prefix(stem, GroupNameChars - extension.size())) +
           std::string(extension);
}

std::string FoundFileName(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return {};
    return std::filesystem::absolute(path, error).lexically_normal().string();
}

std::string RecordMemberText(const TShootRec& rec) {
    std::vector<std::string> lines = MemoLines(rec);
    CheckText(rec.Memo.Version, "the version");
    lines[0] = PaddedName(rec.Memo.FileName);
    lines[1] = rec.Memo.Version;
    return RecordText(lines, rec);
}

void TFileGrouping::PackRecords(TByteStream& stream, const std::vector<const TShootRec*>& records,
                                const std::string& title) {
    std::vector<std::string> texts;
    for (const TShootRec* rec : records)
        if (rec)
            texts.push_back(WithContext(MemberContext(texts.size(), rec->Memo.FileName),
                                        [&] { return RecordMemberText(*rec); }));
    std::size_t size = GroupHeaderSize;
    for (const std::string& text : texts)
        size += text.size();
    CheckFileSize(size, MaxGroupFileBytes);
    Combine.Pack(stream, texts, title);
}

void TFileGrouping::AppendGroup(TByteStream& stream, const TByteStream& group) {
    if (group.empty())
        return;
    TGroupDirectory directory;
    TGroupDirectory groupDirectory;
    Combine.ReadDirectory(stream, directory);
    WithContext("the appended group", [&] { Combine.ReadDirectory(group, groupDirectory); });
    if (directory.Entries.size() >= GroupMaxMembers)
        throw THitFileError("the group already holds 20 members; no group can be added");
    CheckNestable(groupDirectory);
    CheckFileSize(stream.size() + group.size(), MaxGroupFileBytes);
    directory.Entries.push_back({static_cast<std::int32_t>(group.size()),
                                 static_cast<std::int32_t>(stream.size()), groupDirectory.Title});
    TByteStream appended = stream;
    appended.insert(appended.end(), group.begin(), group.end());
    Combine.WriteDirectory(appended, directory);
    stream = std::move(appended);
}

TGroupContents ReadGroupFile(const std::string& fileName) {
    const std::string bytes = ReadFileBytes(fileName, MaxGroupFileBytes);
    return WithContext(fileName, [&] { return ReadGroupStream(ByteView(bytes)); });
}

namespace {

std::vector<const TShootRec*> Pointers(const std::vector<TShootRec>& records) {
    std::vector<const TShootRec*> pointers;
    for (const TShootRec& rec : records)
        pointers.push_back(&rec);
    return pointers;
}

} // namespace

std::string GroupFileBytes(const std::string& fileName, const std::vector<TShootRec>& records,
                           const std::vector<TNestedGroup>& subGroups) {
    TFileGrouping grouping;
    TByteStream stream;
    grouping.PackRecords(stream, Pointers(records),
                         StoredGroupTitle(std::filesystem::path(fileName).filename().string()));
    for (const TNestedGroup& subGroup : subGroups) {
        TByteStream group;
        grouping.PackRecords(group, Pointers(subGroup.Records), StoredGroupTitle(subGroup.Title));
        grouping.AppendGroup(stream, group);
    }
    return std::string(stream.begin(), stream.end());
}

void WriteGroupFile(const std::string& fileName, const std::vector<TShootRec>& records,
                    const std::vector<TNestedGroup>& subGroups) {
    WriteFileAtomically(fileName, GroupFileBytes(fileName, records, subGroups));
}

TGroupContents ReadGroupStream(TByteView stream) {
    TGroupDirectory directory;
    THitFileCombine().ReadDirectory(stream, directory);
    TGroupContents contents{directory.Title, {}};
    for (std::size_t i = 0; i < directory.Entries.size(); ++i) {
        TGroupContents::Member member;
        member.Name = directory.Entries[i].Name;
        member.IsGroup = IsGroupFileName(member.Name);
        const TByteView data = EntryData(stream, directory.Entries[i]);
        WithContext(MemberContext(i, member.Name), [&] {
            if (member.IsGroup)
                member.Records = ReadNestedGroup(data);
            else
                member.Rec = ReadMemberRecord(data);
        });
        contents.Members.push_back(std::move(member));
    }
    return contents;
}
