// Encodings of the text files, line splitting and UTF-16 name lengths.
#include "files/TextCodec.h"
#include "files/TextLines.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

const std::string Japanese = "例外ショット";
const std::string JapaneseCp932 = "\x97\xe1\x8a\x4f\x83\x56\x83\x87\x83\x62\x83\x67";
const std::string JapaneseUtf16LE = "\x8b\x4f\x16\x59\xb7\x30\xe7\x30\xc3\x30\xc8\x30";
const std::string JapaneseUtf16BE = "\x4f\x8b\x59\x16\x30\xb7\x30\xe7\x30\xc3\x30\xc8";

TEST(TextCodec, ConvertsBetweenCp932Utf8AndUtf16) {
    EXPECT_EQ(ConvertText(Japanese, TTextEncoding::Utf8, TTextEncoding::Cp932), JapaneseCp932);
    EXPECT_EQ(ConvertText(JapaneseCp932, TTextEncoding::Cp932, TTextEncoding::Utf8), Japanese);
    EXPECT_EQ(ConvertText(Japanese, TTextEncoding::Utf8, TTextEncoding::Utf16LE), JapaneseUtf16LE);
    EXPECT_EQ(ConvertText(JapaneseUtf16BE, TTextEncoding::Utf16BE, TTextEncoding::Utf8), Japanese);
    EXPECT_EQ(ConvertText("", TTextEncoding::Utf8, TTextEncoding::Cp932), "");
}

TEST(TextCodec, RefusesWhatTheTargetCannotHoldOrTheSourceDoesNotAllow) {
    EXPECT_FALSE(ConvertText("\xF0\x9F\x98\x80", TTextEncoding::Utf8, TTextEncoding::Cp932));
    EXPECT_FALSE(ConvertText("\x97", TTextEncoding::Cp932, TTextEncoding::Utf8)); // cut pair
    EXPECT_FALSE(
        ConvertText("\x00\xD8"s, TTextEncoding::Utf16LE, TTextEncoding::Utf8));  // lone surrogate
    EXPECT_FALSE(ConvertText("a", TTextEncoding::Utf16LE, TTextEncoding::Utf8)); // odd length
}

TEST(TextCodec, StrictUtf8) {
    for (const char* good : {"", "abc", "例外", "\xF0\x9F\x98\x80", "\xC2\x80", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    for (const char* bad : {"\x80", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xE4\xBE", "\xFF", "a\xE4\xBEz"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

// Valid sequences stay as they are; each byte that starts none becomes U+FFFD.
TEST(TextCodec, InvalidBytesReadAsReplacementCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc 例外", "abc 例外"},
        {"r\x93\xFA.hit", "r\uFFFD\uFFFD.hit"},
        {"a\xE4\xBEz", "a\uFFFD\uFFFDz"},      // a sequence cut short
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xF0\x9F\x98\x80\xFF", "\xF0\x9F\x98\x80\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(WithValidUtf8(bytes), text) << bytes;
}

// Every line of a text file in the first encoding its mark or the fallback allows.
std::optional<std::vector<std::string>> DecodedLines(const std::string& bytes,
                                                     TTextEncoding* chosen = nullptr) {
    const TEncodingGuess guess = GuessEncoding(bytes);
    for (const TTextEncoding encoding : guess.Candidates) {
        TEncodedLineReader reader(std::string_view(bytes).substr(guess.MarkSize), encoding);
        std::vector<std::string> lines;
        try {
            while (auto line = reader.Next())
                lines.emplace_back(*line);
        } catch (const TTextDecodeError&) {
            continue;
        }
        if (chosen)
            *chosen = encoding;
        return lines;
    }
    return std::nullopt;
}

TEST(TextCodec, FileDecodingFollowsTheByteOrderMarkOrFallsBack) {
    struct Case {
        std::string bytes;
        TTextEncoding encoding;
    };
    const auto crLf = [](TTextEncoding encoding) {
        return *ConvertText("\r\n", TTextEncoding::Utf8, encoding);
    };
    const Case cases[] = {
        {JapaneseCp932, TTextEncoding::Cp932},
        {"\xEF\xBB\xBF" + Japanese, TTextEncoding::Utf8},
        {"\xFF\xFE" + JapaneseUtf16LE, TTextEncoding::Utf16LE},
        {"\xFE\xFF" + JapaneseUtf16BE, TTextEncoding::Utf16BE},
        {Japanese, TTextEncoding::Utf8}, // not valid CP932, valid UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        TTextEncoding chosen{};
        EXPECT_EQ(DecodedLines(c.bytes, &chosen), std::vector<std::string>{Japanese});
        EXPECT_EQ(chosen, c.encoding);
        // Three lines, each line end kind once; the text's last line end starts no line.
        const std::string mark = c.bytes.substr(0, GuessEncoding(c.bytes).MarkSize);
        const std::string body = c.bytes.substr(mark.size());
        const std::string lf = crLf(c.encoding).substr(crLf(c.encoding).size() / 2);
        const std::string cr = crLf(c.encoding).substr(0, crLf(c.encoding).size() / 2);
        EXPECT_EQ(DecodedLines(mark + body + crLf(c.encoding) + body + lf + cr + body + cr),
                  (std::vector<std::string>{Japanese, Japanese, "", Japanese}));
    }
    TTextEncoding chosen{};
    EXPECT_EQ(DecodedLines("plain", &chosen), std::vector<std::string>{"plain"});
    EXPECT_EQ(chosen, TTextEncoding::Cp932);
    EXPECT_EQ(DecodedLines(""), std::vector<std::string>{});
}

// UTF-8 without a mark that CP932 would also take (as other characters) is read
// as UTF-8; bytes that are no valid UTF-8 stay CP932.
TEST(TextCodec, ValidUtf8WithoutAMarkIsReadAsUtf8) {
    const std::string text = "日本 弓道";
    ASSERT_TRUE(ConvertText(text, TTextEncoding::Cp932, TTextEncoding::Utf8)); // CP932 too
    TTextEncoding chosen{};
    EXPECT_EQ(DecodedLines(text + "\r\n" + text, &chosen), (std::vector<std::string>{text, text}));
    EXPECT_EQ(chosen, TTextEncoding::Utf8);
    // CP932 text with one character that happens to form valid UTF-8 bytes is
    // still no valid UTF-8 as a whole.
    EXPECT_EQ(DecodedLines(JapaneseCp932 + "\r\n" + "\xC3\xA9", &chosen).value().at(0), Japanese);
    EXPECT_EQ(chosen, TTextEncoding::Cp932);
}

TEST(TextCodec, FileDecodingRefusesBytesValidInNoEncoding) {
    for (const std::string& bytes :
         {"\xEF\xBB\xBF\xFF"s, "\xFF\xFE\x00"s, "\xFE\xFF\xDC\x00"s, "\x80\xFF\xFD"s})
        EXPECT_FALSE(DecodedLines(bytes)) << bytes.size();
}

TEST(TextCodec, LinesAreConvertedOnlyWhenAskedFor) {
    // The second line is valid in no encoding; reading the first never looks at it.
    TEncodedLineReader reader("first\r\n\x80\xFF\xFD\r\n", TTextEncoding::Cp932);
    EXPECT_EQ(reader.Next(), "first");
    EXPECT_THROW(reader.Next(), TTextDecodeError);
}

TEST(TextCodec, Utf16LengthsAndPrefixes) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length(Japanese), 6u);
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"), 3u);
    EXPECT_EQ(Utf16Prefix(Japanese, 2), "例外");
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80z", 2), "a"); // the pair is not split
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80z", 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16Prefix("abc", 10), "abc");
}

TEST(TextLines, SplitsAtEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"", {}},
        {"a,", {"a,"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(JoinLines({}), "");
}

} // namespace
