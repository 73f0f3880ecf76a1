#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

// One object with a literal key and a key made at run time, each holding the text.
std::string ObjectOf(const std::string& text) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("text", text);
    json.Field(text, 1);
    json.EndObject();
    return out.str();
}

TEST(JsonWriter, EscapesValuesAndKeysMadeAtRunTimeInOnePass) {
    const struct {
        std::string Text;
        std::string Escaped;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\"b\\c", "a\\\"b\\\\c"},
        {"\n\r\t", "\\n\\r\\t"},
        {std::string("\x01\x1F\0z", 4), "\\u0001\\u001f\\u0000z"},
        {"\"at both ends\"", "\\\"at both ends\\\""},
        // UTF-8 stays as it is; a byte of no UTF-8 becomes U+FFFD, the rest stays.
        {"的中", "的中"},
        {std::string("a\xFF") + "b", std::string("a\xEF\xBF\xBD") + "b"},
        {"\xE7\x9A", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF\"", "\xEF\xBF\xBD\xEF\xBF\xBD\\\""},
        {"\xF0\x9F\x8E\xAF\x7F", "\xF0\x9F\x8E\xAF\x7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectOf(c.Text), "{\"text\":\"" + c.Escaped + "\",\"" + c.Escaped + "\":1}")
            << c.Text;
}

// The text reaches the stream whole, in order, by the time the outermost
// container ends, however long it grew.
TEST(JsonWriter, HandsTheWholeTextToTheStreamByTheEndOfTheOutermostContainer) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginArray();
    std::string expected = "[";
    for (int i = 0; i < 30000; ++i) {
        json.BeginObject();
        json.Field("i", i);
        json.Field("d", 0.5);
        json.EndObject();
        if (i > 0)
            expected += ',';
        expected += "{\"i\":" + std::to_string(i) + ",\"d\":0.5}";
    }
    json.BeginArray();
    json.EndArray();
    json.Number(-12LL);
    json.Number(std::numeric_limits<double>::infinity());
    json.EndArray();
    expected += ",[],-12,null]";
    EXPECT_EQ(out.str(), expected);
}

} // namespace
