// Comma text: quoting on writing and splitting on reading.
#include "files/CommaText.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

// An item gets quotes when it holds a blank, tab, comma or quote, and a quote inside it is
// doubled. An empty item is written as nothing between its commas.
TEST(CommaText, JoinQuotesOnlyItemsThatNeedIt) {
    struct Case {
        Items items;
        std::string line;
    };
    const Case cases[] = {
        {{"1", "-20", "0", ""}, "1,-20,0,"},
        {{"a b"}, "\"a b\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"例外ショット", "ｱｲ"}, "例外ショット,ｱｲ"},
        {{"", ""}, ","},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(JoinCommaText(c.items), c.line);
    }
}

TEST(CommaText, SplitReadsQuotesBlanksAndTheFinalComma) {
    struct Case {
        std::string line;
        Items items;
    };
    // Blanks around a comma vanish, but a comma at the very end still opens an empty item: ","
    // gives two. In "a, " the blank after the comma takes that item away, so one is left.
    const Case cases[] = {
        {"1,2,3,", {"1", "2", "3", ""}},
        {"1,2,3", {"1", "2", "3"}},
        {"  1 , 2 ,3  ", {"1", "2", "3"}},
        {"a b,c", {"a", "b", "c"}}, // a blank ends a bare item
        {"a,,b", {"a", "", "b"}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"\",x", {"", "x"}},
        {"\"open", {"open"}}, // a missing closing quote ends at the line's end
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"a, ", {"a"}},
        {"", {}},
        {"   ", {}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommaText(c.line), c.items);
    }
}

TEST(CommaText, SplittingStopsAfterTheItemsAskedFor) {
    struct Case {
        std::string line;
        std::size_t maxItems;
        Items items;
    };
    // Without the limit the last row would yield 1,000,001 empty items; Items(8) is eight empty
    // strings.
    const Case cases[] = {
        {"1,2,3,4", 2, {"1", "2"}},
        {"1,2,", 2, {"1", "2"}}, // the final comma's empty item would be the third
        {"1,2,", 3, {"1", "2", ""}},
        {"\"a,b\",c", 1, {"a,b"}},
        {"a", 0, {}},
        {std::string(1000000, ','), 8, Items(8)},
    };
    for (const Case& c : cases) {
        // The trace is cut because the last row is a million characters long.
        SCOPED_TRACE(c.line.substr(0, 20));
        EXPECT_EQ(SplitCommaText(c.line, c.maxItems), c.items);
    }
}

TEST(CommaText, EveryItemSurvivesJoinAndSplit) {
    // The length 6 is needed for the last item: without it the string would end at the NUL, as
    // "nul".
    const Items items{"",     "plain",         " lead", "trail ",     "in side",
                      "\"",   "a\"\"b",        ",",     "x,y",        "\t",
                      "\x01", "例外 ショット", "end,",  "\"quoted\"", std::string("nul\0in", 6)};
    EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
    // Each item also goes first in a pair, so a quote that fails to close before the comma would
    // swallow "z", and the message names the item.
    for (const auto& item : items)
        EXPECT_EQ(SplitCommaText(JoinCommaText({item, "z"})), (Items{item, "z"})) << item;
}

} // namespace
