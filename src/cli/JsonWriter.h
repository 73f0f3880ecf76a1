// A small streaming JSON writer: objects, arrays, strings, numbers. The text is
// gathered in a buffer of its own and handed to the stream in large pieces, the
// last when the outermost object or array ends.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Whether a byte of a JSON string must be written as an escape: a quote, a
// backslash or a control character.
constexpr bool NeedsJsonEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// The name of a value inside an object. A name written in the program (a
// literal) is checked once, when the program is built, to need no escaping
// and to be ASCII, and is then written as it is; a name made at run time is
// escaped as it is written.
class JsonKey {
public:
    template <std::size_t N>
    consteval JsonKey(const char (&name)[N]) : Text(name, N - 1), Escaped(false) {
        for (const char c : Text)
            if (NeedsJsonEscape(c) || static_cast<unsigned char>(c) >= 0x80)
                throw "a literal key must be plain ASCII";
    }
    JsonKey(const std::string& name) : Text(name), Escaped(true) {}

    std::string_view Text;
    bool Escaped; // whether Text is escaped as it is written
};

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : Out(out) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next value's name inside an object.
    void Key(JsonKey name);
    void String(std::string_view value);
    void Number(long long value);
    // Written unrounded: the shortest text that reads back as the same double.
    void Number(double value);
    void StringArray(const std::vector<std::string>& values);
    void Bool(bool value);
    void Null();
    // A named value inside an object.
    void Field(JsonKey name, int value) {
        Key(name);
        Number(static_cast<long long>(value));
    }
    void Field(JsonKey name, double value) {
        Key(name);
        Number(value);
    }
    void Field(JsonKey name, std::string_view value) {
        Key(name);
        String(value);
    }

private:
    void Separate();
    // Ends an object or array; the text goes to the stream once the outermost ends.
    void EndContainer(char close);
    // Hands the text gathered so far to the stream.
    void Flush();
    // The text in quotes, escaped, in one pass over it.
    void WriteQuoted(std::string_view text);

    std::ostream& Out;
    std::string Text;              // written, not yet handed to the stream
    std::vector<bool> First{true}; // per open container: no value written yet
    bool AfterKey = false;
};
