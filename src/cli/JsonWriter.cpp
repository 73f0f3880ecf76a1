#include "cli/JsonWriter.h"

#include "files/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The size from which the gathered text goes to the stream.
constexpr std::size_t FlushSize = 1 << 16;

// The escape of a byte that needs one; code is room for a \u escape.
std::string_view Escape(unsigned char c, char (&code)[8]) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {code, static_cast<std::size_t>(std::snprintf(code, sizeof code, "\\u%04x", c))};
    }
}

} // namespace

void JsonWriter::Separate() {
    if (AfterKey) {
        AfterKey = false;
        return;
    }
    if (!First.back())
        Text += ',';
    First.back() = false;
    if (Text.size() >= FlushSize)
        Flush();
}

void JsonWriter::Flush() {
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    Text.clear();
}

void JsonWriter::BeginObject() {
    Separate();
    Text += '{';
    First.push_back(true);
}

void JsonWriter::EndObject() {
    EndContainer('}');
}

void JsonWriter::BeginArray() {
    Separate();
    Text += '[';
    First.push_back(true);
}

void JsonWriter::EndArray() {
    EndContainer(']');
}

void JsonWriter::EndContainer(char close) {
    First.pop_back();
    Text += close;
    if (First.size() == 1)
        Flush();
}

void JsonWriter::Key(JsonKey name) {
    Separate();
    if (name.Escaped) {
        WriteQuoted(name.Text);
    } else {
        Text += '"';
        Text += name.Text;
        Text += '"';
    }
    Text += ':';
    AfterKey = true;
}

void JsonWriter::String(std::string_view value) {
    Separate();
    WriteQuoted(value);
}

void JsonWriter::Number(long long value) {
    Separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Text.append(buffer, result.ptr);
}

void JsonWriter::Number(double value) {
    Separate();
    if (!std::isfinite(value)) {
        Text += "null"; // JSON has no infinities; the analysis never yields them
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Text.append(buffer, result.ptr);
}

void JsonWriter::Bool(bool value) {
    Separate();
    Text += value ? "true" : "false";
}

void JsonWriter::Null() {
    Separate();
    Text += "null";
}

void JsonWriter::StringArray(const std::vector<std::string>& values) {
    BeginArray();
    for (const auto& value : values)
        String(value);
    EndArray();
}

// JSON is UTF-8: bytes of no UTF-8 (a file name in another encoding) read as U+FFFD.
// Runs of bytes that need nothing are taken as they are, straight from the text.
void JsonWriter::WriteQuoted(std::string_view text) {
    Text += '"';
    std::size_t taken = 0; // the bytes before this are written
    const auto replace = [&](std::size_t at, std::string_view by) {
        Text.append(text.substr(taken, at - taken));
        Text.append(by);
        taken = at + 1;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (NeedsJsonEscape(text[i])) {
                char code[8];
                replace(i, Escape(c, code));
            }
            ++i;
            continue;
        }
        const std::size_t length = ValidSequenceAt(text, i);
        if (length == 0)
            replace(i, "\xEF\xBF\xBD");
        i += std::max<std::size_t>(length, 1);
    }
    Text.append(text.substr(taken));
    Text += '"';
}
