#include "cli/JsonWriter.h"

#include "files/TextCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void JsonWriter::Separate() {
    if (AfterKey) {
        AfterKey = false;
        return;
    }
    if (!First.back())
        Out << ',';
    First.back() = false;
}

void JsonWriter::BeginObject() {
    Separate();
    Out << '{';
    First.push_back(true);
}

void JsonWriter::EndObject() {
    First.pop_back();
    Out << '}';
}

void JsonWriter::BeginArray() {
    Separate();
    Out << '[';
    First.push_back(true);
}

void JsonWriter::EndArray() {
    First.pop_back();
    Out << ']';
}

void JsonWriter::Key(const std::string& name) {
    Separate();
    Out << JsonEscaped(name) << ':';
    AfterKey = true;
}

void JsonWriter::String(const std::string& value) {
    Separate();
    Out << JsonEscaped(value);
}

void JsonWriter::Number(long long value) {
    Separate();
    Out << value;
}

void JsonWriter::Number(double value) {
    Separate();
    if (!std::isfinite(value)) {
        Out << "null"; // JSON has no infinities; the analysis never yields them
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Out.write(buffer, result.ptr - buffer);
}

void JsonWriter::Bool(bool value) {
    Separate();
    Out << (value ? "true" : "false");
}

void JsonWriter::Null() {
    Separate();
    Out << "null";
}

void JsonWriter::StringArray(const std::vector<std::string>& values) {
    BeginArray();
    for (const auto& value : values)
        String(value);
    EndArray();
}

// JSON is UTF-8: bytes of no UTF-8 (a file name in another encoding) read as U+FFFD.
std::string JsonEscaped(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : WithValidUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                out += code;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}
