// Text encodings of the files: CP932 (the hit file's code page), UTF-8 and
// UTF-16 in either byte order, converted with iconv. Text in memory is UTF-8.
#pragma once

#include "files/HitFileError.h"
#include "files/TextLines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TTextEncoding { Cp932, Utf8, Utf16LE, Utf16BE };

// The bytes converted between two iconv encodings; nullopt when the input is not
// valid in the source encoding (incomplete sequences included) or a character
// has no form in the target encoding.
std::optional<std::string> ConvertText(std::string_view bytes, TTextEncoding from,
                                       TTextEncoding to);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The length of the valid UTF-8 sequence that starts at byte i of the text; 0
// when none starts there.
std::size_t ValidSequenceAt(std::string_view text, std::size_t i);
// The text with every byte that starts no valid UTF-8 sequence replaced by U+FFFD.
std::string WithValidUtf8(std::string_view text);

// The encodings a text file may be in, in the order to try them: the one its
// byte-order mark selects (UTF-8, UTF-16 LE or UTF-16 BE); else UTF-8 and then
// CP932 for valid UTF-8 beyond ASCII, CP932 and then UTF-8 for any other text.
struct TEncodingGuess {
    std::size_t MarkSize = 0; // bytes of the byte-order mark
    std::vector<TTextEncoding> Candidates;
};
TEncodingGuess GuessEncoding(std::string_view bytes);

// The error of a line that is not valid in the encoding it is read in.
class TTextDecodeError : public THitFileError {
public:
    using THitFileError::THitFileError;
};

// Reads the lines of an encoded text (its byte-order mark left off) one at a time,
// converting each to UTF-8 only when it is asked for: a reader that needs the
// first lines of a huge text neither splits nor converts nor copies the rest.
// Lines end at carriage return, line feed or the pair of both, as TLineCursor's.
class TEncodedLineReader {
public:
    TEncodedLineReader(std::string_view bytes, TTextEncoding encoding);
    // The next line in UTF-8, without its end, valid until the next call; nullopt
    // once the text is used up. Throws TTextDecodeError when the line is not
    // valid in the encoding.
    std::optional<std::string_view> Next();
    // How many lines are left, counting no further than atMost; nothing is converted.
    std::size_t CountLines(std::size_t atMost) const;

private:
    bool IsWide() const;
    std::optional<std::string_view> NextBytes();
    std::optional<std::string_view> NextWideBytes();

    std::string_view Rest; // the bytes after the lines taken so far
    TTextEncoding Encoding;
    std::string Converted; // the last line that needed converting
};

// The number of UTF-16 code units the UTF-8 text takes. The text must be valid UTF-8.
std::size_t Utf16Length(std::string_view utf8);

// The longest start of a UTF-8 text that holds at most `units` UTF-16 code units
// without splitting a character. The text must be valid UTF-8.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);
