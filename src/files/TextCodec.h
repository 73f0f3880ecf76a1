// Text encodings of the files: CP932 (the hit file's code page), UTF-8 and
// UTF-16 in either byte order, converted with iconv. Text in memory is UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TTextEncoding { Cp932, Utf8, Utf16LE, Utf16BE };

// The bytes converted between two iconv encodings; nullopt when the input is not
// valid in the source encoding (incomplete sequences included) or a character
// has no form in the target encoding.
std::optional<std::string> ConvertText(std::string_view bytes, TTextEncoding from,
                                       TTextEncoding to);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

struct TDecodedText {
    TTextEncoding Encoding;
    std::string Text; // UTF-8, byte-order mark removed
};
// Decodes the bytes of a text file: a byte-order mark selects UTF-8, UTF-16 LE or
// UTF-16 BE; without one the bytes are CP932, or UTF-8 when they are not valid
// CP932 but valid UTF-8. nullopt when the bytes are valid in none of these.
std::optional<TDecodedText> DecodeTextFile(std::string_view bytes);

// The number of UTF-16 code units the UTF-8 text takes. The text must be valid UTF-8.
std::size_t Utf16Length(std::string_view utf8);

// The longest start of a UTF-8 text that holds at most `units` UTF-16 code units
// without splitting a character. The text must be valid UTF-8.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);
